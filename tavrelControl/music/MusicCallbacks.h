// Phone-link callbacks of the online music answers and notices, called on a service thread, and
// the music player's state of the controller.
#pragma once

#include <QString>

#include "NIF.h"

// ==== online music ====
// Answers of the search, the player status and the recommended song list.
void NIF_Baidu_SearchMusicCB(void *context, int reqID, char *json, int len);
void NIF_Baidu_StatusCB(void *context, int reqID, char *json, int len);
void NIF_Baidu_RequestSongListCB(void *context, int reqID, char *json, int len);
// Notices: a song started or could not be played (both registrations), and the play position.
void NIF_Baidu_PlayItemCB(void *context, int reqID, char *json, int len);
void NIF_Baidu_ProcessPlugInDataCB(void *context, int reqID, char *json, int len);

// Music player state of the controller, one struct so that it is reset in one assignment
// (musicState = {}). Controller's thread only.
struct MusicState {
    // Music plays: set by a play notice that reports success, cleared by stop, or as QML sets it.
    bool bBaiduMusicPlay = false;
    // The user paused music.
    bool bPauseBaidu = false;
    // Total time of the song playing, "mm:ss".
    QString qsBaiduPlayTotaltime = QStringLiteral("00:00");
};
extern MusicState musicState;
inline bool &bBaiduMusicPlay = musicState.bBaiduMusicPlay;
inline bool &bPauseBaidu = musicState.bPauseBaidu;
inline QString &qsBaiduPlayTotaltime = musicState.qsBaiduPlayTotaltime;
