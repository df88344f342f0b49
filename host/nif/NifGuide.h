/* Phone-link service: guidance, lanes, junction views and warnings. */
#pragma once

#include <stddef.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records ---- */

/* The next guide point with the remaining distance and time (284 bytes). */
typedef struct SimpleGuidePoint {
    int iPointKind;        /*   0: kind of the next guide point */
    char acName[256];      /*   4: not read by the head unit */
    int iDistFromCar;      /* 260: metres from the car to the next guide point */
    int iReserved1;        /* 264: not read */
    int iRestTime_h;       /* 268: remaining time, hours */
    int iRestTime_m;       /* 272: remaining time, minutes */
    int iReserved2;        /* 276: not read */
    int iRestDist;         /* 280: metres to the destination */
} SimpleGuidePoint;

/* One guide point of the route (268 bytes). */
typedef struct TourDataEntry {
    int iPointKind;        /*   0 */
    char acName[256];      /*   4: UTF-8, NUL-terminated when shorter than the field */
    int iDist;             /* 260: metres of the guide point from the start of the route */
    int iReserved;         /* 264: not read */
} TourDataEntry;

/* Lanes ahead (144 bytes). abLaneDir[i][b] is non-zero when lane i carries an arrow in
 * direction b; abRecmdDir[b] is non-zero when direction b is recommended. */
typedef struct tagNIF_LaneData_t {
    int iLaneFlag;                   /*   0: 1 when lane data are present */
    int iLaneCnt;                    /*   4 */
    unsigned char abLaneDir[16][8];  /*   8 */
    unsigned char abRecmdDir[8];     /* 136 */
} tagNIF_LaneData_t;

/* Close-up view of the next junction (76 bytes on a 32-bit build). pImageData holds
 * 400 x 480 pixels of RGB 5-6-5, rows of 800 bytes; it belongs to the service. */
typedef struct tagNIF_CrossView_t {
    char *pImageData;      /*  0 */
    char acViewName[64];   /*  4: UTF-8, NUL-terminated when shorter than the field */
    int iTolDist;          /* 68: metres of the approach shown by the view */
    int iRestDist;         /* 72: metres still to go to the junction */
} tagNIF_CrossView_t;

/* ---- notifications ---- */

typedef void (*NIF_Gid_TourUpdateCB)(void *context);
typedef void (*NIF_Gid_CurrPosNameCB)(void *context, char *name);
typedef void (*NIF_Gid_ArriveCB)(void *context, int destType, char *text);
typedef void (*NIF_Gid_CrossViewCB)(void *context, int *showFlag, tagNIF_CrossView_t *view);
typedef void (*NIF_Gid_EEyeCB)(void *context, int value);
typedef void (*NIF_Gid_LaneCB)(void *context, tagNIF_LaneData_t *lanes);

int NIF_Gid_PlugInArriveNotify(void *context, NIF_Gid_ArriveCB callback);
int NIF_Gid_PlugInCurrPosNameNotify(void *context, NIF_Gid_CurrPosNameCB callback);
int NIF_Gid_PlugInTourUpdateNotify(void *context, NIF_Gid_TourUpdateCB callback);
int NIF_Gid_PlugInUpdateCrossViewNotify(void *context, NIF_Gid_CrossViewCB callback);
int NIF_Gid_PlugInUpdateEEyeNotify(void *context, NIF_Gid_EEyeCB callback);
int NIF_Gid_PlugInLaneNotify(void *context, NIF_Gid_LaneCB callback);

/* ---- synchronous calls (0 on success) ---- */

int NIF_Gid_GetSimpleGuidePoint(SimpleGuidePoint *point);
/* Number of guide points of the route, index of the next one, metres driven so far. */
int NIF_Gid_GetTourInfo(int *count, int *firstDataIdx, int *carRunDist);
/* Up to `count` guide points from index `start`; `*got` receives how many were written. */
int NIF_Gid_GetTourData(int start, int count, TourDataEntry *entries, int *got);

int NIF_Gid_StartGuide(void);
int NIF_Gid_StopGuide(void);
/* The phone's navigation status; 1 while guiding. */
int NIF_Gid_iGetNaviStatus(void);
int NIF_Gid_TouchGuide(void);

int NIF_Gid_StartDemo(void);
int NIF_Gid_StopDemo(void);
int NIF_Gid_DemoPause(void);
int NIF_Gid_DemoContinue(void);
int NIF_Gid_DemoSpeedUp(void);
int NIF_Gid_DemoSpeedDown(void);
/* 0, 1, 2 for one, two, four times the speed. */
int NIF_Gid_DemoGetSpeed(void);

/* Guidance switches: junction close-up view, voice guidance, speed cameras, route information.
 * The getters set *status non-zero when the switch is on. */
int NIF_Gid_GetMagViewStatus(int *status);
int NIF_Gid_GetVoiceGuideStatus(int *status);
int NIF_Gid_GetEEyeStatus(int *status);
int NIF_Gid_GetRouteInfoStatus(int *status);
int NIF_Gid_SaveMagViewStatus(int flag);
int NIF_Gid_SaveVoiceGuideStatus(int flag);
int NIF_Gid_SaveEEyeStatus(int flag);
int NIF_Gid_SetRouteInfoStatus(int flag);

#ifdef __cplusplus
}

/* Layout of the records as the service lays them out. */
static_assert(sizeof(SimpleGuidePoint) == 284, "SimpleGuidePoint size");
static_assert(offsetof(SimpleGuidePoint, iPointKind) == 0, "SimpleGuidePoint.iPointKind");
static_assert(offsetof(SimpleGuidePoint, iDistFromCar) == 260, "SimpleGuidePoint.iDistFromCar");
static_assert(offsetof(SimpleGuidePoint, iRestTime_h) == 268, "SimpleGuidePoint.iRestTime_h");
static_assert(offsetof(SimpleGuidePoint, iRestTime_m) == 272, "SimpleGuidePoint.iRestTime_m");
static_assert(offsetof(SimpleGuidePoint, iRestDist) == 280, "SimpleGuidePoint.iRestDist");

static_assert(sizeof(TourDataEntry) == 268, "TourDataEntry size");
static_assert(offsetof(TourDataEntry, acName) == 4, "TourDataEntry.acName");
static_assert(offsetof(TourDataEntry, iDist) == 260, "TourDataEntry.iDist");

static_assert(sizeof(tagNIF_LaneData_t) == 144, "tagNIF_LaneData_t size");
static_assert(offsetof(tagNIF_LaneData_t, iLaneCnt) == 4, "tagNIF_LaneData_t.iLaneCnt");
static_assert(offsetof(tagNIF_LaneData_t, abLaneDir) == 8, "tagNIF_LaneData_t.abLaneDir");
static_assert(offsetof(tagNIF_LaneData_t, abRecmdDir) == 136, "tagNIF_LaneData_t.abRecmdDir");

#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4
static_assert(sizeof(tagNIF_CrossView_t) == 76, "tagNIF_CrossView_t size");
static_assert(offsetof(tagNIF_CrossView_t, acViewName) == 4, "tagNIF_CrossView_t.acViewName");
static_assert(offsetof(tagNIF_CrossView_t, iTolDist) == 68, "tagNIF_CrossView_t.iTolDist");
static_assert(offsetof(tagNIF_CrossView_t, iRestDist) == 72, "tagNIF_CrossView_t.iRestDist");
#endif
#endif
