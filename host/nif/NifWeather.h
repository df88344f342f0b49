/* Phone-link service: weather. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Cancels the request with this identifier, whatever feature sent it. */
int NIF_WEATHER_CancelRequest(int reqID);

#ifdef __cplusplus
}
#endif
