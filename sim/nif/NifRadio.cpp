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
