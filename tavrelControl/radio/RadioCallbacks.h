// Online radio on the controller: the phone-link callbacks of the radio requests and playback
// notifications (called on a service thread), and the radio state of the browse and player
// screens.
#pragma once

#include <QString>

#include "NIF.h"

// ==== online radio ====
// Radio state of the controller, one struct so that it is reset in one assignment
// (radioState = {}). Controller's thread only.
struct RadioState {
    // Album id of the first track of the last album-browse answer with tracks; 0 after an
    // album-browse request for page 1.
    int iAlbumid = 0;
    // The city, city code and province code QML stores and reads back for the live screens.
    QString qSCityName = QStringLiteral("沈阳市");
    int iCityCodeNum = 2101;
    int iProvinceCodeNum = 210100;

    // ---- playback ----
    // 0 once a play, next or previous command was sent, 1 once the phone reported the start of
    // a track or station (the history saves only then).
    int iPlayStatus = 0;
    // A track, or a live station, was paused from the head unit.
    bool bPauseTrack = false;
    bool bPauseRadio = false;
    // The track play mode last asked for (0 after a new track play or a stop).
    int iPlayMode = 0;
    // Id of the track playing (from the phone's start report, or stored by QML).
    QString qsTrackId;
    // A play time QML stores and reads back.
    QString qsPlayTime;

    // ---- search and the listening history ----
    // A flag QML stores and reads back about the search; nothing else reads it.
    bool iSrchSingleflag = false;
    // The listening history has not been read yet in this run: the first QML_LoadHistoryList,
    // or the first entry added or saved, reads it, once.
    bool g_bFirstLoad = true;
};
extern RadioState radioState;
inline int &iAlbumid = radioState.iAlbumid;
inline QString &qSCityName = radioState.qSCityName;
inline int &iCityCodeNum = radioState.iCityCodeNum;
inline int &iProvinceCodeNum = radioState.iProvinceCodeNum;
inline int &iPlayStatus = radioState.iPlayStatus;
inline bool &bPauseTrack = radioState.bPauseTrack;
inline bool &bPauseRadio = radioState.bPauseRadio;
inline int &iPlayMode = radioState.iPlayMode;
inline QString &qsTrackId = radioState.qsTrackId;
inline QString &qsPlayTime = radioState.qsPlayTime;
inline bool &iSrchSingleflag = radioState.iSrchSingleflag;
inline bool &g_bFirstLoad = radioState.g_bFirstLoad;

// Whether the listening history keeps the item playing: only once the phone reported its start
// (iPlayStatus 1), and only a track of an album or a station (iAlbumid above 0) or a track
// played from the search results. Controller's thread.
bool historySaveAllowed();

// Request callbacks: each hands its answer to the controller's thread.
void NIF_XM_OnDemandListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_CategoriesListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_TagListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_AlbumsListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_AlbumsBrowseDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_LiveProvinceListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_LiveCityListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_LiveRadioOfCityListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_RankListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_RankAlbumListDataCB(void *context, int reqID, char *json, int len);

// Playback: the current-track, current-station and player-state answers, each handed to the
// controller's thread.
void NIF_XM_CurrentTrackDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_CurrentRadioDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_GetTrackStatusDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_GetRadioStatusDataCB(void *context, int reqID, char *json, int len);
// Playback notifications, registered at start: progress, a start, a failure.
void NIF_XM_RadioProcessPlugInDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_TrackProcessPlugInDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_StartPlayTrackPlugInDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_StartPlayRadioPlugInDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_PlayOnFailedPlugInDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_PlayRadioOnFailedPlugInDataCB(void *context, int reqID, char *json, int len);

// Search answers: each hands its answer to the controller's thread.
void NIF_XM_SearchAlbumsListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_SearchTracksListDataCB(void *context, int reqID, char *json, int len);
