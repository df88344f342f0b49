/* Phone-link service: map view. */
#pragma once

#include <stddef.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records ---- */

/* Common map settings the phone saves (8 bytes). */
typedef struct MapCommonStatus {
    int iScaleLevel;    /* 0: saved scale level, 0 (most detailed) to 14 */
    int iAzimuthMode;   /* 4: saved map orientation: 0 north up, 1 2D, 2 3D */
} MapCommonStatus;

/* A time of day at which the map changes its colours (12 bytes). */
typedef struct ColorChangeTime {
    int iHour;       /* 0 */
    int iMinute;     /* 4 */
    int iReserved;   /* 8: sent as 0, not read */
} ColorChangeTime;

/* ---- notifications ---- */

/* Name of the map point the user picked: NUL-terminated UTF-8. */
typedef void (*NIF_Map_PickUpNameCB)(void *context, char *name);
/* Heading of the car. */
typedef void (*NIF_Map_CarAngleCB)(void *context, int angle);

int NIF_Map_PlugInPickUpNotify(void *context, NIF_Map_PickUpNameCB callback);
int NIF_Map_PlugInCarAngleNotify(void *context, NIF_Map_CarAngleCB callback);

/* ---- synchronous calls (0 on success unless told otherwise) ---- */

int NIF_Map_FollowCarWithScale(int scaleLevel);
/* The live map's scale level. */
int NIF_Map_GetCurScale(void);
int NIF_Map_SetScale(int scaleLevel);
int NIF_Map_GetCommonStatus(MapCommonStatus *status);
int NIF_Map_SaveCommonStatus(MapCommonStatus *status);
/* The live map's orientation. */
int NIF_Map_GetAzimuth(void);
int NIF_Map_SetAzimuth(unsigned char mode);

int NIF_Map_ScrollByTouch(int x, int y);
int NIF_Map_Scroll_LongPress(int x, int y);
int NIF_Map_Scroll_LongPress_Exit(void);
int NIF_Map_ScrollStart(void);
int NIF_Map_ScrollMove(int diffX, int diffY);
int NIF_Map_ScrollEnd(void);

int NIF_Map_SetMapMode(unsigned short mode);
/* The map mode. */
int NIF_Map_GetMapMode(void);

int NIF_Map_SaveColorStatus(int color);
int NIF_Map_GetColorStatus(int *color);
int NIF_Map_SaveColorChangeTime_Night2Day(ColorChangeTime *time);
int NIF_Map_SaveColorChangeTime_Day2Night(ColorChangeTime *time);
int NIF_Map_GetColorChangeTime_Night2Day(ColorChangeTime *time);
int NIF_Map_GetColorChangeTime_Day2Night(ColorChangeTime *time);

/* Preview of a place (NaviPos, nif/NifRoute.h): the map centred there at scale level `scale`,
 * and a marker on it. */
struct NaviPos;
int NIF_Map_OpenMapByPointWithScale(struct NaviPos *pos, int scale);
int NIF_Map_ShowOpenMapMark(struct NaviPos *pos);
int NIF_Map_ClearOpenMapMark(void);

#ifdef __cplusplus
}

/* Layout of the records as the service lays them out; they hold no pointers, so the layout is
 * the same on a 32-bit build. */
static_assert(sizeof(MapCommonStatus) == 8, "MapCommonStatus size");
static_assert(offsetof(MapCommonStatus, iScaleLevel) == 0, "MapCommonStatus.iScaleLevel");
static_assert(offsetof(MapCommonStatus, iAzimuthMode) == 4, "MapCommonStatus.iAzimuthMode");

static_assert(sizeof(ColorChangeTime) == 12, "ColorChangeTime size");
static_assert(offsetof(ColorChangeTime, iHour) == 0, "ColorChangeTime.iHour");
static_assert(offsetof(ColorChangeTime, iMinute) == 4, "ColorChangeTime.iMinute");
static_assert(offsetof(ColorChangeTime, iReserved) == 8, "ColorChangeTime.iReserved");
#endif
