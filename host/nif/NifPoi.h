/* Phone-link service: place search, districts, history and marks. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records (little-endian; texts UTF-8, NUL-terminated within their field when the phone
 * keeps to it: read them only up to the field's size) ---- */

/* One place of a search result. */
typedef struct {
    char acName[255];      /* 0-254 */
    char acAddress[255];   /* 255-509 */
    char acTel[201];       /* 510-710 */
    /* 711: padding */
    int32_t iDistance;     /* 712: metres from the car */
    int32_t iLon;          /* 716 */
    int32_t iLat;          /* 720 */
} PoiEntry;

/* One page of search results. */
typedef struct {
    PoiEntry *pstEntry;    /* 0 */
    int32_t iCount;        /* 4: entries in this page */
    int32_t iTotal;        /* 8: results of the whole search */
    int32_t iReserved;     /* 12: not used */
} tagNIF_PoiResult_t;

/* A category, a city or a search district: name and code. */
typedef struct {
    char acName[64];       /* 0-63 */
    int32_t iCode;         /* 64 */
} KindEntry;

typedef struct {
    int32_t iCount;        /* 0 */
    KindEntry *pstEntry;   /* 4 */
} tagNIF_PoiKindList_t;

/* Nationwide cities. */
typedef struct {
    int32_t iCount;        /* 0 */
    KindEntry *pstEntry;   /* 4 */
} tagNIF_DistList_t;

/* One district search result: three levels, level 3 the most precise; a code of 0 means the
 * level is absent. Level i (0-based) lies at byte 68 * i. */
typedef struct {
    KindEntry stLevel[3];  /* 0, 68, 136 */
} SrchDistEntry;

typedef struct {
    int32_t iCount;            /* 0 */
    SrchDistEntry *pstEntry;   /* 4 */
} tagNIF_SrchDistList_t;

/* A user mark (saved point). */
typedef struct {
    int32_t iId;           /* 0 */
    char acName[256];      /* 4-259 */
    int32_t iLon;          /* 260 */
    int32_t iLat;          /* 264 */
} MarkEntry;

typedef struct {
    int32_t iCount;        /* 0 */
    MarkEntry *pstEntry;   /* 4 */
} tagNIF_MarkResult_t;

/* A destination of the history. */
typedef struct {
    int32_t iId;           /* 0 */
    char acName[255];      /* 4-258 */
    char acTime[17];       /* 259-275: date, a space, time of day */
    int32_t iLon;          /* 276 */
    int32_t iLat;          /* 280 */
} HistoryDestEntry;

typedef struct {
    int32_t iCount;               /* 0 */
    HistoryDestEntry *pstEntry;   /* 4 */
} tagNIF_HistoryDestResult_t;

/* ---- notifications: place search and districts ---- */

/* One page of results of the last search; `ok` 0: the search failed. */
typedef void (*NIF_Poi_SrchFinishCB)(void *context, int ok, tagNIF_PoiResult_t *page);
/* A category list (quick, big or middle categories). */
typedef void (*NIF_Poi_KindListCB)(void *context, tagNIF_PoiKindList_t *list);
typedef void (*NIF_Poi_NationwideCityCB)(void *context, tagNIF_DistList_t *list);
typedef void (*NIF_Poi_SrchDistCB)(void *context, tagNIF_SrchDistList_t *list);

int NIF_Poi_PlugInSrchFinishNotify(void *context, NIF_Poi_SrchFinishCB callback);
int NIF_Poi_PlugInGetQuickKindNotify(void *context, NIF_Poi_KindListCB callback);
int NIF_Poi_PlugInGetBigKindNotify(void *context, NIF_Poi_KindListCB callback);
int NIF_Poi_PlugInGetMiddleKindNotify(void *context, NIF_Poi_KindListCB callback);
int NIF_Poi_PlugInGetNationwideCityNotify(void *context, NIF_Poi_NationwideCityCB callback);
int NIF_Poi_PlugInSrchDistInfoNotify(void *context, NIF_Poi_SrchDistCB callback);

/* ---- calls: place search (0 on success; the results arrive through the search-finished
 * notification, a page of at most 20 at a time) ---- */

/* Keywords are UTF-8 bytes followed by their length in bytes; `areaCode` is the district the
 * search is confined to. */
int NIF_Poi_SrchByKeyword(int areaCode, const char *keyword, int len);
int NIF_Poi_SrchByKindCode(int areaCode, int kindCode);
/* Around the car: `flag` as the screens set it, `range` in metres (500, 1000, 5000, 10000). */
int NIF_Poi_SrchAroundByKindCode(unsigned char flag, int range, int kindCode);
int NIF_Poi_SrchAlongRouteByKindCode(int kindCode);
/* The crossings of road `roadIndex` of the last road search. */
int NIF_Poi_SrchRoadCross(int roadIndex);
int NIF_Poi_SrchRoadByKeyword(int areaCode, const char *keyword, int len);
/* Results `start` .. `start + count - 1` of the last search of request type `type`. */
int NIF_Poi_RequestPoiResult(int type, int start, int count);
/* The category lists arrive through their notifications. */
int NIF_Poi_GetQuickKind(void);
int NIF_Poi_GetBigKind(void);
int NIF_Poi_GetMiddleKind(int bigKindCode);
int NIF_Poi_SetAroundSrchRange(int range);
int NIF_Poi_GetAroundSrchRange(int *range);

/* ---- calls: search district ---- */

/* The lists arrive through their notifications. */
int NIF_Poi_GetNationwideCityList(void);
int NIF_Poi_SrchDistInfo(const char *keyword, int len);
/* The district searches are confined to, and that of the car's position: a name and a code. */
int NIF_Poi_SetSearchDist(KindEntry *dist);
int NIF_Poi_GetSearchDist(KindEntry *dist);
int NIF_Poi_GetVehicleDist(KindEntry *dist);

/* Keywords of past searches, exchanged whole (464 bytes): a count, then five texts. */
#define NIF_HISTORY_SEARCH_TEXTS 5
#define NIF_HISTORY_SEARCH_TEXT_SIZE 92
typedef struct {
    int32_t iCount;                                                   /* 0 */
    char acText[NIF_HISTORY_SEARCH_TEXTS][NIF_HISTORY_SEARCH_TEXT_SIZE]; /* 4, 96, 188, 280, 372 */
} HistorySearchRecord;

/* ---- notifications: user marks and destination history ---- */

typedef void (*NIF_Poi_UserMarkCB)(void *context, tagNIF_MarkResult_t *result);
typedef void (*NIF_Poi_HistoryDestCB)(void *context, tagNIF_HistoryDestResult_t *result);

int NIF_Poi_PlugInGetUserMarkNotify(void *context, NIF_Poi_UserMarkCB callback);
int NIF_Poi_PlugInGetHistoryDestNotify(void *context, NIF_Poi_HistoryDestCB callback);

/* ---- calls ---- */

/* Number of user marks the phone holds. */
int NIF_Poi_GetUserMarkCount(void);

/* User marks, destination history and home (0 on success). Names are UTF-8 bytes followed by
 * their length in bytes; the lists arrive through the notifications above. */
int NIF_Poi_GetMark(void);
int NIF_Poi_SetMark(const char *name, int len);
int NIF_Poi_DelMark(int id);
int NIF_Poi_ClearMark(void);
int NIF_Poi_GetHistoryDest(void);
int NIF_Poi_DelHistoryDest(int id);
int NIF_Poi_ClearHistoryDest(void);
int NIF_Poi_SetHome(const char *name, int len);
/* Non-zero when a home is saved. */
int NIF_Poi_IsHomeExist(void);
/* Calculates the route home. */
int NIF_Poi_GoHome(void);
/* Remembers the keywords of the record; reads the remembered keywords into the record. */
int NIF_Poi_SetHistorySearch(HistorySearchRecord *record);
int NIF_Poi_GetHistorySearch(HistorySearchRecord *record);

#ifdef __cplusplus
}
#endif

/* Layout checks: the records without pointers on every build, the lists on a 32-bit build. */
#ifdef __cplusplus
#define NIF_POI_ASSERT(cond, what) static_assert(cond, what)
#else
#define NIF_POI_ASSERT(cond, what) _Static_assert(cond, what)
#endif

NIF_POI_ASSERT(sizeof(PoiEntry) == 724, "PoiEntry size");
NIF_POI_ASSERT(offsetof(PoiEntry, acAddress) == 255, "PoiEntry address");
NIF_POI_ASSERT(offsetof(PoiEntry, acTel) == 510, "PoiEntry telephone");
NIF_POI_ASSERT(offsetof(PoiEntry, iDistance) == 712, "PoiEntry distance");
NIF_POI_ASSERT(offsetof(PoiEntry, iLon) == 716, "PoiEntry longitude");
NIF_POI_ASSERT(offsetof(PoiEntry, iLat) == 720, "PoiEntry latitude");
NIF_POI_ASSERT(sizeof(KindEntry) == 68, "KindEntry size");
NIF_POI_ASSERT(offsetof(KindEntry, iCode) == 64, "KindEntry code");
NIF_POI_ASSERT(sizeof(SrchDistEntry) == 204, "SrchDistEntry size");
NIF_POI_ASSERT(offsetof(SrchDistEntry, stLevel[1].acName) == 68, "SrchDistEntry name 2");
NIF_POI_ASSERT(offsetof(SrchDistEntry, stLevel[1].iCode) == 132, "SrchDistEntry code 2");
NIF_POI_ASSERT(offsetof(SrchDistEntry, stLevel[2].acName) == 136, "SrchDistEntry name 3");
NIF_POI_ASSERT(offsetof(SrchDistEntry, stLevel[2].iCode) == 200, "SrchDistEntry code 3");
NIF_POI_ASSERT(sizeof(MarkEntry) == 268, "MarkEntry size");
NIF_POI_ASSERT(offsetof(MarkEntry, acName) == 4, "MarkEntry name");
NIF_POI_ASSERT(offsetof(MarkEntry, iLon) == 260, "MarkEntry longitude");
NIF_POI_ASSERT(offsetof(MarkEntry, iLat) == 264, "MarkEntry latitude");
NIF_POI_ASSERT(sizeof(HistoryDestEntry) == 284, "HistoryDestEntry size");
NIF_POI_ASSERT(offsetof(HistoryDestEntry, acName) == 4, "HistoryDestEntry name");
NIF_POI_ASSERT(offsetof(HistoryDestEntry, acTime) == 259, "HistoryDestEntry time");
NIF_POI_ASSERT(offsetof(HistoryDestEntry, iLon) == 276, "HistoryDestEntry longitude");
NIF_POI_ASSERT(offsetof(HistoryDestEntry, iLat) == 280, "HistoryDestEntry latitude");
NIF_POI_ASSERT(sizeof(HistorySearchRecord) == 464, "HistorySearchRecord size");
NIF_POI_ASSERT(offsetof(HistorySearchRecord, acText[1]) == 96, "HistorySearchRecord text 2");
NIF_POI_ASSERT(offsetof(HistorySearchRecord, acText[4]) == 372, "HistorySearchRecord text 5");

#if UINTPTR_MAX == 0xffffffff
NIF_POI_ASSERT(sizeof(tagNIF_PoiResult_t) == 16, "tagNIF_PoiResult_t size");
NIF_POI_ASSERT(offsetof(tagNIF_PoiResult_t, iCount) == 4, "tagNIF_PoiResult_t count");
NIF_POI_ASSERT(offsetof(tagNIF_PoiResult_t, iTotal) == 8, "tagNIF_PoiResult_t total");
NIF_POI_ASSERT(offsetof(tagNIF_PoiResult_t, iReserved) == 12, "tagNIF_PoiResult_t reserved");
NIF_POI_ASSERT(sizeof(tagNIF_PoiKindList_t) == 8, "tagNIF_PoiKindList_t size");
NIF_POI_ASSERT(offsetof(tagNIF_PoiKindList_t, pstEntry) == 4, "tagNIF_PoiKindList_t entries");
NIF_POI_ASSERT(sizeof(tagNIF_DistList_t) == 8, "tagNIF_DistList_t size");
NIF_POI_ASSERT(offsetof(tagNIF_DistList_t, pstEntry) == 4, "tagNIF_DistList_t entries");
NIF_POI_ASSERT(sizeof(tagNIF_SrchDistList_t) == 8, "tagNIF_SrchDistList_t size");
NIF_POI_ASSERT(offsetof(tagNIF_SrchDistList_t, pstEntry) == 4, "tagNIF_SrchDistList_t entries");
NIF_POI_ASSERT(sizeof(tagNIF_MarkResult_t) == 8, "tagNIF_MarkResult_t size");
NIF_POI_ASSERT(offsetof(tagNIF_MarkResult_t, pstEntry) == 4, "tagNIF_MarkResult_t entries");
NIF_POI_ASSERT(sizeof(tagNIF_HistoryDestResult_t) == 8, "tagNIF_HistoryDestResult_t size");
NIF_POI_ASSERT(offsetof(tagNIF_HistoryDestResult_t, pstEntry) == 4, "tagNIF_HistoryDestResult_t entries");
#endif

#undef NIF_POI_ASSERT
