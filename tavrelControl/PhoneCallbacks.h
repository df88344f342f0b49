// Phone-link callbacks of the controller, one group per feature. Each is called on a service
// thread: it copies what it received and hands the rest of its work to the controller's thread.
#pragma once

#include "NIF.h"

// ==== link session ====

// ==== version and upgrade ====

// ==== map view ====

// ==== destination and route ====

// ==== guidance, lanes, junction views and warnings ====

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
