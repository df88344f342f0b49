/* Phone-link service: destination, via points and route. */
#pragma once

#include <stddef.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records ---- */

/* Kinds of point in the destination list. */
#define NIF_DEST_TYPE_VIA1 1
#define NIF_DEST_TYPE_VIA2 2
#define NIF_DEST_TYPE_VIA3 3
#define NIF_DEST_TYPE_DEST 5

/* One point of the destination list (268 bytes). */
typedef struct DestEntry {
    char acName[256];   /*   0: UTF-8, NUL-terminated when shorter than the field */
    int bIsValid;       /* 256: non-zero when the point is set */
    int bIsArrived;     /* 260: non-zero when the point has been reached */
    int iType;          /* 264: 1, 2, 3 via point 1, 2, 3; 5 destination; other values: skip */
} DestEntry;

/* The destination list: five points, no header (1340 bytes). */
#define NIF_DEST_ENTRY_COUNT 5
typedef struct tagNIF_Dest_t {
    DestEntry astEntry[NIF_DEST_ENTRY_COUNT];
} tagNIF_Dest_t;

/* Length and time of the chosen route (12 bytes). */
typedef struct tagNIF_CusInfo_t {
    int iTolDist;     /* 0: metres */
    int iTolTime_h;   /* 4: hours */
    int iTolTime_m;   /* 8: minutes */
} tagNIF_CusInfo_t;

/* Calculation state of one of the four routes (12 bytes). */
typedef struct RouteCalcEntry {
    int iReserved;        /* 0: not read */
    int bIsCalcEnd;       /* 4: calculation of this route has finished */
    int bIsCalcSuccess;   /* 8: a route was found */
} RouteCalcEntry;

/* State of the four routes of one calculation, by calculation condition 0..3 (48 bytes). */
#define NIF_ROUTE_COUNT 4
typedef struct RouteCalcStatus {
    RouteCalcEntry astRoute[NIF_ROUTE_COUNT];
} RouteCalcStatus;

/* A position in the coordinate units of the phone's records (8 bytes). */
typedef struct NaviPos {
    int iLon;   /* 0 */
    int iLat;   /* 4 */
} NaviPos;

/* Size of the name buffer handed to NIF_Cus_SetDestByPos, terminator included. */
#define NIF_DEST_BY_POS_NAME_SIZE 255

/* ---- notifications ---- */

typedef void (*NIF_Cus_DestAndViaCB)(void *context, tagNIF_Dest_t *dest);
/* End of the calculation of one route: 1 found, 0 failed. */
typedef void (*NIF_Cus_CalcFinishCB)(void *context, int result);
typedef void (*NIF_Cus_RouteInfoCB)(void *context, tagNIF_CusInfo_t *info);
typedef void (*NIF_Cus_RerouteCB)(void *context);

int NIF_Cus_PlugInGetDestAndViaInfoNotify(void *context, NIF_Cus_DestAndViaCB callback);
int NIF_Cus_PlugInCalcFinishNotify(void *context, NIF_Cus_CalcFinishCB callback);
int NIF_Cus_PlugInSelectOneCusNotify(void *context, NIF_Cus_RouteInfoCB callback);
int NIF_Cus_PlugInStartRerouteNotify(void *context, NIF_Cus_RerouteCB callback);
int NIF_Cus_PlugInEndRerouteNotify(void *context, NIF_Cus_RerouteCB callback);

/* ---- synchronous calls (0 on success) ---- */

/* Names are UTF-8 bytes followed by their length in bytes. */
int NIF_Cus_SetDest(const char *name, int len);
int NIF_Cus_SetVia(unsigned short index, const char *name, int len);
int NIF_Cus_DelDest(void);
int NIF_Cus_DelVia(unsigned short index);
/* The list arrives through the destination and via-point notification. */
int NIF_Cus_GetDestAndViaInfo(void);
/* `name`: NUL-terminated UTF-8 in a buffer of NIF_DEST_BY_POS_NAME_SIZE bytes. */
int NIF_Cus_SetDestByPos(NaviPos *pos, char *name);
int NIF_Cus_StartCalc(int first, int second);
int NIF_Cus_CancelRoute(void);
/* Takes the route of calculation condition `cond`; its length and time arrive through the
 * select notification. */
int NIF_Cus_SelectOneCus(unsigned short cond);
int NIF_Cus_GetCusStatus(RouteCalcStatus *status);

#ifdef __cplusplus
}

/* Layout of the records as the service lays them out; they hold no pointers, so the layout is
 * the same on a 32-bit build. */
static_assert(sizeof(DestEntry) == 268, "DestEntry size");
static_assert(offsetof(DestEntry, acName) == 0, "DestEntry.acName");
static_assert(offsetof(DestEntry, bIsValid) == 256, "DestEntry.bIsValid");
static_assert(offsetof(DestEntry, bIsArrived) == 260, "DestEntry.bIsArrived");
static_assert(offsetof(DestEntry, iType) == 264, "DestEntry.iType");
static_assert(sizeof(tagNIF_Dest_t) == 5 * 268, "tagNIF_Dest_t size");

static_assert(sizeof(tagNIF_CusInfo_t) == 12, "tagNIF_CusInfo_t size");
static_assert(offsetof(tagNIF_CusInfo_t, iTolDist) == 0, "tagNIF_CusInfo_t.iTolDist");
static_assert(offsetof(tagNIF_CusInfo_t, iTolTime_h) == 4, "tagNIF_CusInfo_t.iTolTime_h");
static_assert(offsetof(tagNIF_CusInfo_t, iTolTime_m) == 8, "tagNIF_CusInfo_t.iTolTime_m");

static_assert(sizeof(RouteCalcEntry) == 12, "RouteCalcEntry size");
static_assert(offsetof(RouteCalcEntry, bIsCalcEnd) == 4, "RouteCalcEntry.bIsCalcEnd");
static_assert(offsetof(RouteCalcEntry, bIsCalcSuccess) == 8, "RouteCalcEntry.bIsCalcSuccess");
static_assert(sizeof(RouteCalcStatus) == 48, "RouteCalcStatus size");

static_assert(sizeof(NaviPos) == 8, "NaviPos size");
static_assert(offsetof(NaviPos, iLon) == 0, "NaviPos.iLon");
static_assert(offsetof(NaviPos, iLat) == 4, "NaviPos.iLat");
#endif
