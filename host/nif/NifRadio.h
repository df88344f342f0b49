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

/* ---- playback: the phone plays, the head unit commands ----
 * Commands take the request identifier first and end with a null context and callback; nothing
 * answers them. The current track and station and the two player states are requests whose
 * answer arrives as callback(context, reqID, json, len). */

/* Plays track `trackIndex` (from 0) of the list shown; `isSave` is the phone's. */
int NIF_XM_TrackPlay(int reqID, int trackIndex, int isSave, void *context, NIF_JsonCB callback);
int NIF_XM_PauseTrackPlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_ResumeTrackPlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_PlayNextTrack(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_PlayPrevTrack(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_FastForword(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_FastBackword(int reqID, void *context, NIF_JsonCB callback);
/* The play mode's values are the phone's. */
int NIF_XM_SetTrackPlayMode(int reqID, int playMode, void *context, NIF_JsonCB callback);
/* Goes to `second` seconds into the track. */
int NIF_XM_SeekToTime(int reqID, int second, void *context, NIF_JsonCB callback);
/* The track now playing (kind 18). */
int NIF_XM_CurrentTrack(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_StopTracePlay(int reqID, void *context, NIF_JsonCB callback);
/* Plays live station `radioIndex` (from 0) of the list shown; `isSave` is the phone's. */
int NIF_XM_RadioPlay(int reqID, int radioIndex, int isSave, void *context, NIF_JsonCB callback);
int NIF_XM_PauseRadioPlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_ResumeRadioPlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_PlayNextRadio(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_PlayPrevRadion(int reqID, void *context, NIF_JsonCB callback);
/* The live station now playing (kind 16). */
int NIF_XM_CurrentRadio(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_StopLivePlay(int reqID, void *context, NIF_JsonCB callback);
/* The state of the track player and of the live player (kind 30; the values are the phone's). */
int NIF_XM_TrackPlayerState(int reqID, void *context, NIF_JsonCB callback);
int NIF_XM_RadioPlayerState(int reqID, void *context, NIF_JsonCB callback);

/* ---- playback notifications: registered once, each called as callback(context, reqID, json,
 * len) whenever the event occurs ---- */

/* Position of the live station playing (kind 17). */
int NIF_XM_RadioProcessPlugIn(void *context, NIF_JsonCB callback);
/* Position and share played of the track playing (kind 17). */
int NIF_XM_TrackProcessPlugIn(void *context, NIF_JsonCB callback);
/* A track has started (kind 18). */
int NIF_XM_StartPlayTrackPlugIn(void *context, NIF_JsonCB callback);
/* A live station has started (kind 16). */
int NIF_XM_StartPlayRadioPlugIn(void *context, NIF_JsonCB callback);
/* A track or a live station could not be played; the text carries nothing the head unit uses. */
int NIF_XM_PlayOnFailedCallbackPlugIn(void *context, NIF_JsonCB callback);
int NIF_XM_PlayRadioOnFailedCallbackPlugIn(void *context, NIF_JsonCB callback);

/* ---- search ---- */

/* One page of the albums found for a keyword (kind 14): the keyword (`len` bytes of UTF-8), the
 * page (from 1) and the number of albums a page holds. */
int NIF_XM_SearchAlbums(int reqID, const char *keyword, int len, int page, int count, void *context,
                        NIF_JsonCB callback);
/* One page of the single tracks found for a keyword (kind 15), as NIF_XM_SearchAlbums. */
int NIF_XM_SearchVoice(int reqID, const char *keyword, int len, int page, int count, void *context,
                       NIF_JsonCB callback);

/* ---- listening history ---- */

/* Plays an entry of the listening history again: the album ids and the id of the track (or
 * station) to start with, each UTF-8 text whose length counts its characters, the start in
 * milliseconds and whether it is a live station (1) or a track of an album (0). The phone
 * answers with the tracks of the album (kind 8), as to NIF_XM_GetAlbumsBrowse. */
int NIF_XM_PlayHistory(int reqID, const char *albumIds, int albumIdsLen, const char *sourceId, int sourceIdLen,
                       int startMs, int isLive, void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
