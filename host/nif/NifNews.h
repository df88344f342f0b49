/* Phone-link service: news, reading aloud and image download. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- image download ---- */

/* Asks the phone for the bytes of the image at `url` (`len` bytes of UTF-8). The answer
 * arrives as callback(context, reqID, data, len) with `len` bytes of image data. */
int NIF_NEWS_GetImage(int reqID, const char *url, int len, void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
