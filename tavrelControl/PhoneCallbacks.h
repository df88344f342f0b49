// Phone-link callbacks of the controller, one group per feature. Each is called on a service
// thread: it copies what it received and hands the rest of its work to the controller's thread.
#pragma once

#include "NIF.h"

// ==== link session ====

// ==== version and upgrade ====

// ==== map view ====
void NIF_Map_PickUpMapNameCB(void *context, char *name);
void NIF_Map_UpdateCarAngleCB(void *context, int angle);

// Last car heading reported by the phone. Controller's thread only.
extern int iAngle;

// ==== destination and route ====
void NIF_Cus_GetDestAndViaInforCB(void *context, tagNIF_Dest_t *pstDest);
void NIF_Cus_CalcRouteFinishCB(void *context, int iResult);
void NIF_Cus_GetRouteTimeAndDistanceCB(void *context, tagNIF_CusInfo_t *pstInfo);
void NIF_Cus_StartRerouteCB(void *context);
void NIF_Cus_EndRerouteCB(void *context);

// Route state. Controller's thread only.
extern int isCusStatus;               // 1 while a route calculation is under way
extern unsigned short usCusCalcCond;  // selected calculation condition, 0..3
extern int siFalseCount;              // failed results counted since the last reset
// Guidance state a route calculation resets.
extern int iGuideOffsetvalue;
extern bool bLaneIsShow;

// ==== guidance, lanes, junction views and warnings ====

// ==== place search, districts, history and marks ====

// ==== traffic ====

// ==== online radio ====

// ==== online music ====

// ==== news ====
