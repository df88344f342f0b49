/* Phone-link service: traffic. */
#pragma once

#include <stdint.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One traffic segment of the route: its place along the route as the phone counts it, and its
 * status (only 1 and 2 are shown). */
typedef struct {
    uint32_t uiFirst;      /* 0 */
    uint32_t uiSecond;     /* 4 */
    int32_t iStatus;       /* 8 */
} TmcBarEntry;

/* ---- notifications ---- */

/* A road block: the names of the roads where it begins and where it ends, NUL-terminated
 * UTF-8 without a field size. The callback takes no context. */
typedef void (*NIF_Tmc_RoadBlockCB)(char *beginRoad, char *endRoad);
/* The traffic segments of the route changed. */
typedef void (*NIF_Tmc_SegmentUpdateCB)(void *context);

int NIF_Tmc_PlugInRoadBlockNotify(void *context, NIF_Tmc_RoadBlockCB callback);
int NIF_Tmc_PlugInSegmentUpdateNotify(void *context, NIF_Tmc_SegmentUpdateCB callback);

/* ---- synchronous calls (0 on success) ---- */

/* The traffic bar of the route: segment indexes from `start` up to `end`, the metres the car has
 * driven and the route's length. */
int NIF_Tmc_GetInfo(int *end, int *start, int *carRunDist, int *routeDist);
/* Up to `count` segments from index `start` into `entries`; `*got` receives how many were
 * written. */
int NIF_Tmc_GetData(int start, int count, TmcBarEntry *entries, int *got);

/* Switches: traffic shown on the map, congestion avoided when planning. The getters set
 * *status non-zero when the switch is on. */
int NIF_Tmc_GetShowSwitch(int *status);
int NIF_Tmc_SetShowSwitch(int flag);
int NIF_Tmc_GetAvoidSwitch(int *status);
int NIF_Tmc_SetAvoidSwitch(int flag);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(TmcBarEntry) == 12, "TmcBarEntry size");
#else
_Static_assert(sizeof(TmcBarEntry) == 12, "TmcBarEntry size");
#endif
