// Online radio group of the phone-link service stand-in.
#include <cstring>
#include <string>

#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

namespace {

// An id handed over with a length: the service takes `len` bytes and reads the id up to its
// terminator among them. Logged as the id, then the length as given.
Call &idArgument(Call &call, const char *bytes, int len)
{
    if (!bytes || len < 0)
        return call.text(bytes, len).arg(len);
    const std::string taken(bytes, static_cast<std::size_t>(len));
    return call.text(taken.c_str(), static_cast<int>(std::strlen(taken.c_str()))).arg(len);
}

} // namespace

extern "C" int NIF_XM_GetCategoriesList(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_GetCategoriesList").request(reqID, context, callback);
}

// Logged as NIF_XM_GetTagList("3", 4, <reqID>).
extern "C" int NIF_XM_GetTagList(int reqID, const char *categoriesId, int len, void *context, NIF_JsonCB callback)
{
    Call call("NIF_XM_GetTagList");
    return idArgument(call, categoriesId, len).request(reqID, context, callback);
}

// Logged as NIF_XM_GetAlbumsList("3", 4, "相声", 2, 1, 20, <reqID>). The tag name's length
// counts characters, so the text is read up to its terminator.
extern "C" int NIF_XM_GetAlbumsList(int reqID, const char *categoriesId, int len, const char *tagName, int tagLen,
                                    int page, int count, void *context, NIF_JsonCB callback)
{
    Call call("NIF_XM_GetAlbumsList");
    return idArgument(call, categoriesId, len)
        .text(tagName)
        .arg(tagLen)
        .arg(page)
        .arg(count)
        .request(reqID, context, callback);
}

// Logged as NIF_XM_GetAlbumsBrowse("4012", 4, 1, 20, <reqID>).
extern "C" int NIF_XM_GetAlbumsBrowse(int reqID, const char *albumId, int len, int page, int count, void *context,
                                      NIF_JsonCB callback)
{
    Call call("NIF_XM_GetAlbumsBrowse");
    return idArgument(call, albumId, len).arg(page).arg(count).request(reqID, context, callback);
}

extern "C" int NIF_XM_GetRankList(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_GetRankList").request(reqID, context, callback);
}

// Logged as NIF_XM_GetRankAlbum("hot_albums", 10, 1, 20, <reqID>).
extern "C" int NIF_XM_GetRankAlbum(int reqID, const char *rankKey, int len, int page, int count, void *context,
                                   NIF_JsonCB callback)
{
    return Call("NIF_XM_GetRankAlbum").text(rankKey, len).arg(len).arg(page).arg(count).request(reqID, context,
                                                                                                   callback);
}

extern "C" int NIF_XM_GetLiveProvince(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_GetLiveProvince").request(reqID, context, callback);
}

extern "C" int NIF_XM_GetLiveCity(int reqID, int provinceCode, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_GetLiveCity").arg(provinceCode).request(reqID, context, callback);
}

extern "C" int NIF_XM_GetLiveRadioOfCity(int reqID, int cityCode, int page, int count, void *context,
                                         NIF_JsonCB callback)
{
    return Call("NIF_XM_GetLiveRadioOfCity").arg(cityCode).arg(page).arg(count).request(reqID, context, callback);
}

// ---- playback: commands and requests, logged with their identifier last ----

// A call that carries nothing but its identifier (a command, or a request with its callback).
#define NIF_PLAIN_CALL(fn)                                          \
    extern "C" int fn(int reqID, void *context, NIF_JsonCB callback) \
    {                                                                \
        return Call(#fn).request(reqID, context, callback);          \
    }

NIF_PLAIN_CALL(NIF_XM_PauseTrackPlay)
NIF_PLAIN_CALL(NIF_XM_ResumeTrackPlay)
NIF_PLAIN_CALL(NIF_XM_PlayNextTrack)
NIF_PLAIN_CALL(NIF_XM_PlayPrevTrack)
NIF_PLAIN_CALL(NIF_XM_FastForword)
NIF_PLAIN_CALL(NIF_XM_FastBackword)
NIF_PLAIN_CALL(NIF_XM_CurrentTrack)
NIF_PLAIN_CALL(NIF_XM_StopTracePlay)
NIF_PLAIN_CALL(NIF_XM_PauseRadioPlay)
NIF_PLAIN_CALL(NIF_XM_ResumeRadioPlay)
NIF_PLAIN_CALL(NIF_XM_PlayNextRadio)
NIF_PLAIN_CALL(NIF_XM_PlayPrevRadion)
NIF_PLAIN_CALL(NIF_XM_CurrentRadio)
NIF_PLAIN_CALL(NIF_XM_StopLivePlay)
NIF_PLAIN_CALL(NIF_XM_TrackPlayerState)
NIF_PLAIN_CALL(NIF_XM_RadioPlayerState)

#undef NIF_PLAIN_CALL

// Logged as NIF_XM_TrackPlay(3, 1, <reqID>).
extern "C" int NIF_XM_TrackPlay(int reqID, int trackIndex, int isSave, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_TrackPlay").arg(trackIndex).arg(isSave).request(reqID, context, callback);
}
// Logged as NIF_XM_RadioPlay(2, 0, <reqID>).
extern "C" int NIF_XM_RadioPlay(int reqID, int radioIndex, int isSave, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_RadioPlay").arg(radioIndex).arg(isSave).request(reqID, context, callback);
}
// Logged as NIF_XM_SetTrackPlayMode(2, <reqID>).
extern "C" int NIF_XM_SetTrackPlayMode(int reqID, int playMode, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_SetTrackPlayMode").arg(playMode).request(reqID, context, callback);
}
// Logged as NIF_XM_SeekToTime(95, <reqID>).
extern "C" int NIF_XM_SeekToTime(int reqID, int second, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_SeekToTime").arg(second).request(reqID, context, callback);
}

// ---- playback notifications: fired by tests with nifsim::notifyJson() ----

NIF_NOTIFY(NIF_XM_RadioProcessPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_XM_TrackProcessPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_XM_StartPlayTrackPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_XM_StartPlayRadioPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_XM_PlayOnFailedCallbackPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_XM_PlayRadioOnFailedCallbackPlugIn, NIF_JsonCB)

// ---- search ----

// Logged as NIF_XM_SearchAlbums("郭德纲", 9, 1, 20, <reqID>): the keyword's bytes as given.
extern "C" int NIF_XM_SearchAlbums(int reqID, const char *keyword, int len, int page, int count, void *context,
                                   NIF_JsonCB callback)
{
    return Call("NIF_XM_SearchAlbums").text(keyword, len).arg(len).arg(page).arg(count).request(reqID, context,
                                                                                                   callback);
}

extern "C" int NIF_XM_SearchVoice(int reqID, const char *keyword, int len, int page, int count, void *context,
                                  NIF_JsonCB callback)
{
    return Call("NIF_XM_SearchVoice").text(keyword, len).arg(len).arg(page).arg(count).request(reqID, context,
                                                                                                  callback);
}

// ---- listening history ----

// Logged as NIF_XM_PlayHistory("4012", 4, "9001", 4, 125000, 0, <reqID>). The lengths count
// characters, so the texts are read up to their terminators.
extern "C" int NIF_XM_PlayHistory(int reqID, const char *albumIds, int albumIdsLen, const char *sourceId,
                                  int sourceIdLen, int startMs, int isLive, void *context, NIF_JsonCB callback)
{
    return Call("NIF_XM_PlayHistory")
        .text(albumIds)
        .arg(albumIdsLen)
        .text(sourceId)
        .arg(sourceIdLen)
        .arg(startMs)
        .arg(isLive)
        .request(reqID, context, callback);
}
