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
};
extern RadioState radioState;
inline int &iAlbumid = radioState.iAlbumid;
inline QString &qSCityName = radioState.qSCityName;
inline int &iCityCodeNum = radioState.iCityCodeNum;
inline int &iProvinceCodeNum = radioState.iProvinceCodeNum;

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
