/* Phone-link service library: every request to the phone and every callback from it.
 *
 * Styles of call:
 *  - request with a JSON answer: (int reqID, arguments..., void *context, NIF_JsonCB callback);
 *    returns at once, the answer arrives later on a service thread as
 *    callback(context, reqID, json, len);
 *  - command: the same shape with a null callback and context;
 *  - synchronous call: fills a caller-supplied record and returns 0 on success;
 *  - notification: registered once, called on a service thread whenever the event occurs.
 * Texts handed to the service are UTF-8 bytes followed by their length in bytes. */
#pragma once

#include "nif/NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

int NIF_Init(void);
/* The phone resets its navigation data. */
int NIF_Reset(void);
/* Tells the service whether the head unit's navigation uses the phone's network (1) or not (0). */
int NIF_NaviUseNet(int bUse);

#ifdef __cplusplus
}
#endif

/* One header per service group. */
#include "nif/NifSession.h"
#include "nif/NifVersion.h"
#include "nif/NifMap.h"
#include "nif/NifRoute.h"
#include "nif/NifGuide.h"
#include "nif/NifPoi.h"
#include "nif/NifTraffic.h"
#include "nif/NifNews.h"
#include "nif/NifRadio.h"
#include "nif/NifWeather.h"
#include "nif/NifMusic.h"
