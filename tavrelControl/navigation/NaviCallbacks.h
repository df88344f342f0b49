// Phone-link callbacks of the navigation: map view, destination and route, guidance, lanes and
// junction views, place search with its districts, history and marks, and traffic, with the
// state each keeps. Each callback is called on a service thread: it copies what it received and
// hands the rest of its work to the controller's thread.
#pragma once

#include <QString>

#include <atomic>

#include "NIF.h"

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
void NIF_Poi_SearchFinishCB(void *context, int ok, tagNIF_PoiResult_t *page);
void NIF_Poi_GetPOICommonCateoryCB(void *context, tagNIF_PoiKindList_t *list);
void NIF_Poi_GetPOIBigCateoryCB(void *context, tagNIF_PoiKindList_t *list);
void NIF_Poi_GetPOIMiddleCateoryCB(void *context, tagNIF_PoiKindList_t *list);
void NIF_Poi_GetNationwideCityCB(void *context, tagNIF_DistList_t *list);
void NIF_Poi_SrchDistInfoCB(void *context, tagNIF_SrchDistList_t *list);
void NIF_Poi_GetUserMarkListCB(void *context, tagNIF_MarkResult_t *pstResult);
void NIF_Poi_GetDestHistoryListCB(void *context, tagNIF_HistoryDestResult_t *pstResult);

// Place search state: the flags the screens steer the search with and the counters of the
// results received. The search-finished notification reads and writes some of it on arrival,
// on the service's thread: those members are atomics (and so are the page indexes of the result
// stores in CALLib_Tavrel). Everything else is touched on the controller's thread only. One
// struct, so that a test resets it in one assignment (poiSearchState = {}).

struct PoiSearchState {
    // Kind of the current search: 0 category of the quick list, 1 of the middle list; 4 to 7
    // choose the store and the paging type of the phone.
    std::atomic<int> g_iSearchKind{0};
    // 2: around or along-route search with a quick category, 3: with a middle category.
    std::atomic<int> iSrchArd{0};
    // The result pages being requested belong to a road search.
    bool bSrhRoad = false;
    // Set when a road page is requested: the next page that arrives goes to the road store.
    std::atomic<bool> btype{false};
    unsigned char ucSrhArdflag = 0;
    // Around-range button: 1..4 for 500 m, 1 km, 5 km, 10 km; 5 along the route.
    int iClickAlongBtn = 1;
    // Results received since QML last reset them, plain and around searches.
    std::atomic<int> iSrchTolnum{0};
    std::atomic<int> iSrchArdTolnum{0};
    // Page index last requested of the plain, road and around stores, as QML reads it back.
    int iSrchRsltMoveIndex = 0;
    int iSrchRDRsltMoveIndex = 0;
    int iSrchADRsltMoveIndex = 0;
    // Kept for the screens only.
    int g_iSearchMode = 0;
    int iSearchType = 0;
    int iToKeyCrossMain = 0;
    int iToSrchArea = 0;
    int iToOpenMap = 0;

    PoiSearchState() = default;
    PoiSearchState(const PoiSearchState &) = delete;
    // Takes every value of `other`.
    PoiSearchState &operator=(const PoiSearchState &other);

    // An around or along-route search is under way.
    bool isAround() const
    {
        const int ard = iSrchArd;
        return ard == 2 || ard == 3;
    }
};
extern PoiSearchState poiSearchState;
inline std::atomic<int> &g_iSearchKind = poiSearchState.g_iSearchKind;
inline std::atomic<int> &iSrchArd = poiSearchState.iSrchArd;
inline bool &bSrhRoad = poiSearchState.bSrhRoad;
inline std::atomic<bool> &btype = poiSearchState.btype;
inline unsigned char &ucSrhArdflag = poiSearchState.ucSrhArdflag;
inline int &iClickAlongBtn = poiSearchState.iClickAlongBtn;
inline std::atomic<int> &iSrchTolnum = poiSearchState.iSrchTolnum;
inline std::atomic<int> &iSrchArdTolnum = poiSearchState.iSrchArdTolnum;
inline int &iSrchRsltMoveIndex = poiSearchState.iSrchRsltMoveIndex;
inline int &iSrchRDRsltMoveIndex = poiSearchState.iSrchRDRsltMoveIndex;
inline int &iSrchADRsltMoveIndex = poiSearchState.iSrchADRsltMoveIndex;
inline int &g_iSearchMode = poiSearchState.g_iSearchMode;
inline int &iSearchType = poiSearchState.iSearchType;
inline int &iToKeyCrossMain = poiSearchState.iToKeyCrossMain;
inline int &iToSrchArea = poiSearchState.iToSrchArea;
inline int &iToOpenMap = poiSearchState.iToOpenMap;

// ==== traffic ====
void NIF_TMC_RoadBlockPlugInDataCB(char *beginRoad, char *endRoad);
void NIF_TMC_SegmentUpdateDataCB(void *context);
