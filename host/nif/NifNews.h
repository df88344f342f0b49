/* Phone-link service: news, reading aloud and image download. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- news: requests with a JSON answer, delivered later as callback(context, reqID, json, len) ---- */

/* The phone's news channels. */
int NIF_NEWS_GetNewsChannels(int reqID, void *context, NIF_JsonCB callback);
/* Page `pageNum` of the news of the channel with this key (`len` bytes of UTF-8). */
int NIF_NEWS_RequestNews(int reqID, const char *channelKey, int len, int pageNum, void *context, NIF_JsonCB callback);

/* ---- reading aloud: commands (context and callback null) ---- */

/* Reads `text` (`len` bytes of UTF-8) aloud on the phone. */
int NIF_NEWS_PlayVoice(int reqID, const char *text, int len, void *context, NIF_JsonCB callback);
int NIF_NEWS_PauseVoice(int reqID, void *context, NIF_JsonCB callback);
int NIF_NEWS_ResumeVoice(int reqID, void *context, NIF_JsonCB callback);
int NIF_NEWS_StopVoice(int reqID, void *context, NIF_JsonCB callback);

/* ---- notification ---- */

/* The phone has finished reading aloud; the number carries nothing the head unit uses. */
typedef void (*NIF_NEWS_PlayFinishNotifyCB)(void *context, int value);
int NIF_NEWS_PlayFinishPlugIn(void *context, NIF_NEWS_PlayFinishNotifyCB callback);

/* ---- image download ---- */

/* Asks the phone for the bytes of the image at `url` (`len` bytes of UTF-8). The answer
 * arrives as callback(context, reqID, data, len) with `len` bytes of image data. */
int NIF_NEWS_GetImage(int reqID, const char *url, int len, void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
