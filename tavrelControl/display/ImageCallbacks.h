// Phone-link callbacks of the image downloads, called on a service thread.
#pragma once

#include "NIF.h"

// ==== images and files ====
// Answers of image downloads: `len` bytes of image data.
void NIF_NET_GetImageDataCB(void *context, int reqID, char *data, int len);
void NIF_NET_GetImageDataCBForPlayer(void *context, int reqID, char *data, int len);
