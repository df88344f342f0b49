/* Phone-link service: online radio (the audio catalogue reached through the phone).
 *
 * Every request takes the request identifier first and ends with the context and the callback;
 * the answer arrives later as callback(context, reqID, json, len) on a service thread, a JSON
 * text the JSON message library turns into a record of the kind named beside each request. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- catalogue browsing ---- */

/* The categories (kind 5), or the on-demand list (kind 6002): the same request, told apart by
 * the callback it is answered through. */
int NIF_XM_GetCategoriesList(int reqID, void *context, NIF_JsonCB callback);
/* The tags of a category (kind 6). `categoriesId` is `len` bytes of Latin-1. */
int NIF_XM_GetTagList(int reqID, const char *categoriesId, int len, void *context, NIF_JsonCB callback);
/* One page of the albums of a category and tag (kind 7): the category id (`len` bytes of
 * UTF-8), the tag name (UTF-8; `tagLen` counts its characters), the page (from 1) and the
 * number of albums a page holds. */
int NIF_XM_GetAlbumsList(int reqID, const char *categoriesId, int len, const char *tagName, int tagLen, int page,
                         int count, void *context, NIF_JsonCB callback);
/* One page of the tracks of an album (kind 8): the album id (`len` bytes of UTF-8), the page
 * (from 1) and the number of tracks a page holds. */
int NIF_XM_GetAlbumsBrowse(int reqID, const char *albumId, int len, int page, int count, void *context,
                           NIF_JsonCB callback);
/* The rank lists (kind 12). */
int NIF_XM_GetRankList(int reqID, void *context, NIF_JsonCB callback);
/* One page of the albums of a rank (kind 13), named by its rank key (`len` bytes). */
int NIF_XM_GetRankAlbum(int reqID, const char *rankKey, int len, int page, int count, void *context,
                        NIF_JsonCB callback);
/* The provinces of the live stations (kind 9). */
int NIF_XM_GetLiveProvince(int reqID, void *context, NIF_JsonCB callback);
/* The cities of a province (kind 10). */
int NIF_XM_GetLiveCity(int reqID, int provinceCode, void *context, NIF_JsonCB callback);
/* One page of the live stations of a city (kind 11). */
int NIF_XM_GetLiveRadioOfCity(int reqID, int cityCode, int page, int count, void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
