// Online radio on the controller: the phone-link callbacks of the radio requests (called on a
// service thread) and the radio state of the browse screens.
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
inline bool &iSrchSingleflag = radioState.iSrchSingleflag;
inline bool &g_bFirstLoad = radioState.g_bFirstLoad;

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

// Search answers: each hands its answer to the controller's thread.
void NIF_XM_SearchAlbumsListDataCB(void *context, int reqID, char *json, int len);
void NIF_XM_SearchTracksListDataCB(void *context, int reqID, char *json, int len);
