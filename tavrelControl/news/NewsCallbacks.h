// Phone-link callbacks of the news requests and the finish notice of reading aloud, called on a
// service thread.
#pragma once

#include "NIF.h"

// ==== news ====
// Request callbacks: each hands its answer to the controller's thread.
void NIF_NEWS_ChannelsDataCB(void *context, int reqID, char *json, int len);
void NIF_NEWS_DetailNewsDataCB(void *context, int reqID, char *json, int len);
// The phone has finished reading aloud.
void NIF_NEWS_PlayFinishCB(void *context, int value);
