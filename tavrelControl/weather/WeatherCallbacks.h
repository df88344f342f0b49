// Phone-link callbacks of the weather requests, called on a service thread.
#pragma once

#include "NIF.h"

// ==== weather ====
// Request callbacks: each hands its answer to the controller's thread.
void NIF_WEATHER_DetailInformationCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_GetCurrentCityCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_SearchHotCitysCB(void *context, int reqID, char *json, int len);
void NIF_WEATHER_SearchCitysCB(void *context, int reqID, char *json, int len);
