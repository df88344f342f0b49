// Phone-link callbacks of the controller, one group per feature. Each is called on a service
// thread: it copies what it received and hands the rest of its work to the controller's thread.
#pragma once

#include "NIF.h"

// ==== link session ====
void NIF_ConnectionCB(void *context);
void NIF_DisconnetCB(void *context);
void NIF_PlaySoundStateCB(void *context, int iStatus);
void NIF_SoundSourceCB(void *context, int iVoiceKind);
void NIF_Link_SourceCtrlPlayCB(int iValue);
void NIF_Link_SourceCtrlPauseCB(int iValue);
void NIF_Link_SourceCtrlStopCB(int iValue);
void NIF_PipeChangeCB(void *context);

// ==== images and files ====
// Answers of image downloads: `len` bytes of image data.
void NIF_NET_GetImageDataCB(void *context, int reqID, char *data, int len);
void NIF_NET_GetImageDataCBForPlayer(void *context, int reqID, char *data, int len);

// ==== version and upgrade ====
void NIF_Ver_CheckUpgradePkgCB(void *context, int bHasUpgradePkg, int iProdKind, char *upgradeVerNo,
                               unsigned int iPkgSize, int bIsLocal);
void NIF_Ver_GetUpgradePkgCB(void *context, int iProdKind, char *upgradeVerNo, float fProgress, int bSucc,
                             int bFinish);
void NIF_Ver_DownloadCompleteCB(void *context, int iProdKind, char *upgradeVerNo, unsigned int iPkgSize);

// ==== map view ====
void NIF_Map_PickUpMapNameCB(void *context, char *name);
void NIF_Map_UpdateCarAngleCB(void *context, int angle);

// Map view state. Controller's thread only.
struct MapState {
    int iAngle = 0;   // last car heading reported by the phone
};
extern MapState mapState;
inline int &iAngle = mapState.iAngle;

// ==== destination and route ====
void NIF_Cus_GetDestAndViaInforCB(void *context, tagNIF_Dest_t *pstDest);
void NIF_Cus_CalcRouteFinishCB(void *context, int iResult);
void NIF_Cus_GetRouteTimeAndDistanceCB(void *context, tagNIF_CusInfo_t *pstInfo);
void NIF_Cus_StartRerouteCB(void *context);
void NIF_Cus_EndRerouteCB(void *context);

// Route state, one struct so that a test resets it in one assignment (routeState = {}).
// Controller's thread only.
struct RouteState {
    int isCusStatus = 0;               // 1 while a route calculation is under way
    unsigned short usCusCalcCond = 0;  // selected calculation condition, 0..3
    int siFalseCount = 0;              // failed results counted since the last reset
};
extern RouteState routeState;
inline int &isCusStatus = routeState.isCusStatus;
inline unsigned short &usCusCalcCond = routeState.usCusCalcCond;
inline int &siFalseCount = routeState.siFalseCount;
// (A route calculation also resets guidance state declared below: iGuideOffsetvalue, bLaneIsShow.)

// ==== guidance, lanes, junction views and warnings ====
#include <QString>

void NIF_Gid_UpdateTourInforCB(void *context);
void NIF_Gid_UpdateCurrPosNameCB(void *context, char *name);
void NIF_Gid_GuidePointArriveCB(void *context, int iDestType, char *text);
void NIF_Gid_UpdateCrossViewCB(void *context, int *piShowFlag, tagNIF_CrossView_t *pstView);
void NIF_Gid_UpdateEEyeAndWarningCB(void *context, int iValue);
void NIF_Gid_UpdateLaneNotifyCB(void *context, tagNIF_LaneData_t *pstLane);

// Last guidance and lane state, kept for screens opened later: one struct per feature, so that
// a test resets it in one assignment (guidanceState = {}, laneState = {}). Controller's thread
// only.
struct GuidanceState {
    int isPointKind = -1;
    QString qsDistFromCar, qsDistType, qsRestDist, qsRestType;
    int isRestTime_h = 0, isRestTime_m = 0;
    int iGuideOffsetvalue = 0;
    QString qCurrentName;
};
extern GuidanceState guidanceState;
inline int &isPointKind = guidanceState.isPointKind;
inline QString &qsDistFromCar = guidanceState.qsDistFromCar;
inline QString &qsDistType = guidanceState.qsDistType;
inline QString &qsRestDist = guidanceState.qsRestDist;
inline QString &qsRestType = guidanceState.qsRestType;
inline int &isRestTime_h = guidanceState.isRestTime_h;
inline int &isRestTime_m = guidanceState.isRestTime_m;
inline int &iGuideOffsetvalue = guidanceState.iGuideOffsetvalue;
inline QString &qCurrentName = guidanceState.qCurrentName;

struct LaneState {
    int iCrossShowFlag = 0;
    bool bLaneIsShow = false;
    int iLaneCnt = 0;
    int iLaneInfo[16] = {};
    int iLaneRecmdInfo = 0;
    unsigned char bLaneSimple[16] = {};
    unsigned char bLaneMoreRecmd[16] = {};
};
extern LaneState laneState;
inline int &iCrossShowFlag = laneState.iCrossShowFlag;
inline bool &bLaneIsShow = laneState.bLaneIsShow;
inline int &iLaneCnt = laneState.iLaneCnt;
inline int (&iLaneInfo)[16] = laneState.iLaneInfo;
inline int &iLaneRecmdInfo = laneState.iLaneRecmdInfo;
inline unsigned char (&bLaneSimple)[16] = laneState.bLaneSimple;
inline unsigned char (&bLaneMoreRecmd)[16] = laneState.bLaneMoreRecmd;

// ==== place search, districts, history and marks ====

// ==== traffic ====

// ==== online radio ====

// ==== online music ====

// ==== news ====

// ==== weather ====
// Request callbacks: each hands its answer to the controller's thread.
void NIF_WEATHER_DetailInformationCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_GetCurrentCityCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_SearchHotCitysCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_SearchCitysCB(void *context, int reqID, char *json, int len);
