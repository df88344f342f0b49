/* Phone-link service: session and playback source. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- notifications ---- */

/* The phone connected, disconnected, or its data pipe changed. */
typedef void (*NIF_SessionCB)(void *context);
/* The phone's sound state (`value` is its status) or its navigation voice source (`value` is
 * the voice kind). */
typedef void (*NIF_SessionValueCB)(void *context, int value);
/* A playback-source command of the phone (play, pause or stop); the command is meant when the
 * argument is 1. */
typedef void (*NIF_Link_SourceCtrlCB)(int value);

int NIF_PlugInConnectionNotify(void *context, NIF_SessionCB callback);
int NIF_PlugInDisconnectionNotify(void *context, NIF_SessionCB callback);
int NIF_PlugInPlaySoundStateNotify(void *context, NIF_SessionValueCB callback);
int NIF_PlugInNaviVoiceFromTermNotify(void *context, NIF_SessionValueCB callback);
int NIF_Link_PlugInSourceCtrlPlayNotify(NIF_Link_SourceCtrlCB callback);
int NIF_Link_PlugInSourceCtrlPauseNotify(NIF_Link_SourceCtrlCB callback);
int NIF_Link_PlugInSourceCtrlStopNotify(NIF_Link_SourceCtrlCB callback);
int NIF_PlugInPipeChgNotify(void *context, NIF_SessionCB callback);

#ifdef __cplusplus
}
#endif
