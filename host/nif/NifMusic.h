/* Phone-link service: online music. The phone plays; the head unit searches, chooses the list
 * and the song, sends transport commands and is told what plays. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- requests with a JSON answer, delivered later as callback(context, reqID, json, len) ---- */

/* Songs matching `keyword` (`len` bytes of UTF-8): page `page` of `count` songs. */
int NIF_Baidu_SearchMusicAsync(int reqID, const char *keyword, int len, int page, int count, void *context,
                               NIF_JsonCB callback);
/* The state of the phone's player. */
int NIF_Baidu_Status(int reqID, void *context, NIF_JsonCB callback);
/* The phone's recommended song list. */
int NIF_Baidu_RequestSongList(int reqID, void *context, NIF_JsonCB callback);

/* ---- commands (callback and context null); the outcome of a play arrives as a notice ---- */

/* Plays song `index` of the list `list` (`len` bytes of UTF-8: the list's JSON array of songs,
 * as a search or song list answer gave it). */
int NIF_Baidu_PlayItem(int reqID, int index, const char *list, int len, void *context, NIF_JsonCB callback);
int NIF_Baidu_StopMusic(int reqID, void *context, NIF_JsonCB callback);
int NIF_Baidu_PausePlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_Baidu_ResumePlay(int reqID, void *context, NIF_JsonCB callback);
int NIF_Baidu_PlayNextImp(int reqID, void *context, NIF_JsonCB callback);
int NIF_Baidu_PlayPreviousImp(int reqID, void *context, NIF_JsonCB callback);
/* Moves the play position to `position` milliseconds. */
int NIF_Baidu_Seek(int reqID, int position, void *context, NIF_JsonCB callback);

/* ---- notices, JSON texts delivered as callback(context, reqID, json, len) ---- */

/* The play position of the song playing. */
int NIF_Baidu_PositionPlugIn(void *context, NIF_JsonCB callback);
/* A song started to play (its index in the list and its duration), or could not be played. */
int NIF_Baidu_OnPlaySuccessPlugIn(void *context, NIF_JsonCB callback);
int NIF_Baidu_OnPlayFailPlugIn(void *context, NIF_JsonCB callback);

#ifdef __cplusplus
}
#endif
