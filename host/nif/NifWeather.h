/* Phone-link service: weather. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Cancels the request with this identifier, whatever feature sent it. */
int NIF_WEATHER_CancelRequest(int reqID);

/* Requests with a JSON answer, delivered later as callback(context, reqID, json, len). */

/* Weather detail, air quality and forecast of the city with this code (`len` bytes). */
int NIF_WEATHER_RequestWeather(int reqID, const char *cityCode, int len, void *context, NIF_JsonCB callback);
/* The city the phone is in. */
int NIF_WEATHER_GetCurrentCity(int reqID, void *context, NIF_JsonCB callback);
/* Cities whose name matches `name` (`len` bytes of UTF-8). */
int NIF_WEATHER_RequestSearchCitys(int reqID, const char *name, int len, void *context, NIF_JsonCB callback);
/* The list of hot cities. */
int NIF_WEATHER_RequestHotCitys(int reqID, void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
