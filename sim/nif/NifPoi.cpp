// Place search, districts, history and marks group of the phone-link service stand-in. The
// getters return their scripted result (nifsim::setResult) and fill the caller's record with
// the scripted one (nifsim::setRecord); the district handed to NIF_Poi_SetSearchDist is written
// into the log line, its name read within its field; NIF_Poi_SetHistorySearch writes the record
// it is handed into its log line: the count, then each of the five texts read within its field,
// e.g. {1, "café", "", "", "", ""}. NIF_Poi_GetHistorySearch fills the caller's record with a
// scripted HistorySearchRecord.
#include "NIF.h"
#include "NifSimCore.h"

#include <cstring>
#include <string>

using nifsim::core::Call;
using nifsim::core::fill;
using nifsim::core::registerNotify;

namespace {

std::string summary(const KindEntry *dist)
{
    if (!dist)
        return "null";
    const void *nul = std::memchr(dist->acName, 0, sizeof dist->acName);
    const std::size_t len = nul ? static_cast<const char *>(nul) - dist->acName : sizeof dist->acName;
    return "{acName=\"" + std::string(dist->acName, len) + "\", iCode=" + std::to_string(dist->iCode) + "}";
}

std::string summary(const HistorySearchRecord *record)
{
    if (!record)
        return "null";
    std::string out = "{" + std::to_string(record->iCount);
    for (const char *text : record->acText) {
        const void *nul = std::memchr(text, 0, NIF_HISTORY_SEARCH_TEXT_SIZE);
        const std::size_t len = nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - text)
                                    : NIF_HISTORY_SEARCH_TEXT_SIZE;
        out += ", \"" + std::string(text, len) + "\"";
    }
    return out + "}";
}

} // namespace

// Calls whose whole work is the log line and the scripted result.
#define POI_PLAIN(fn) \
    int fn(void) { return Call(#fn).done(); }
#define POI_ID(fn) \
    int fn(int id) { return Call(#fn).arg(id).done(); }
#define POI_NAME(fn) \
    int fn(const char *name, int len) { return Call(#fn).text(name, len).arg(len).done(); }

extern "C" {

NIF_NOTIFY(NIF_Poi_PlugInSrchFinishNotify, NIF_Poi_SrchFinishCB)
NIF_NOTIFY(NIF_Poi_PlugInGetQuickKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetBigKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetMiddleKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetNationwideCityNotify, NIF_Poi_NationwideCityCB)
NIF_NOTIFY(NIF_Poi_PlugInSrchDistInfoNotify, NIF_Poi_SrchDistCB)
NIF_NOTIFY(NIF_Poi_PlugInGetUserMarkNotify, NIF_Poi_UserMarkCB)
NIF_NOTIFY(NIF_Poi_PlugInGetHistoryDestNotify, NIF_Poi_HistoryDestCB)

// ---- place search ----

int NIF_Poi_SrchByKeyword(int areaCode, const char *keyword, int len)
{
    return Call("NIF_Poi_SrchByKeyword").arg(areaCode).text(keyword, len).arg(len).done();
}

int NIF_Poi_SrchByKindCode(int areaCode, int kindCode)
{
    return Call("NIF_Poi_SrchByKindCode").arg(areaCode).arg(kindCode).done();
}

int NIF_Poi_SrchAroundByKindCode(unsigned char flag, int range, int kindCode)
{
    return Call("NIF_Poi_SrchAroundByKindCode").arg(unsigned(flag)).arg(range).arg(kindCode).done();
}

int NIF_Poi_SrchAlongRouteByKindCode(int kindCode)
{
    return Call("NIF_Poi_SrchAlongRouteByKindCode").arg(kindCode).done();
}

int NIF_Poi_SrchRoadCross(int roadIndex) { return Call("NIF_Poi_SrchRoadCross").arg(roadIndex).done(); }

int NIF_Poi_SrchRoadByKeyword(int areaCode, const char *keyword, int len)
{
    return Call("NIF_Poi_SrchRoadByKeyword").arg(areaCode).text(keyword, len).arg(len).done();
}

int NIF_Poi_RequestPoiResult(int type, int start, int count)
{
    return Call("NIF_Poi_RequestPoiResult").arg(type).arg(start).arg(count).done();
}

int NIF_Poi_GetQuickKind(void) { return Call("NIF_Poi_GetQuickKind").done(); }
int NIF_Poi_GetBigKind(void) { return Call("NIF_Poi_GetBigKind").done(); }
int NIF_Poi_GetMiddleKind(int bigKindCode) { return Call("NIF_Poi_GetMiddleKind").arg(bigKindCode).done(); }
int NIF_Poi_SetAroundSrchRange(int range) { return Call("NIF_Poi_SetAroundSrchRange").arg(range).done(); }
int NIF_Poi_GetAroundSrchRange(int *range) { return fill("NIF_Poi_GetAroundSrchRange", range); }

// ---- search district ----

int NIF_Poi_GetNationwideCityList(void) { return Call("NIF_Poi_GetNationwideCityList").done(); }

int NIF_Poi_SrchDistInfo(const char *keyword, int len)
{
    return Call("NIF_Poi_SrchDistInfo").text(keyword, len).arg(len).done();
}

int NIF_Poi_SetSearchDist(KindEntry *dist) { return Call("NIF_Poi_SetSearchDist").record(summary(dist)).done(); }
int NIF_Poi_GetSearchDist(KindEntry *dist) { return fill("NIF_Poi_GetSearchDist", dist); }
int NIF_Poi_GetVehicleDist(KindEntry *dist) { return fill("NIF_Poi_GetVehicleDist", dist); }

// ---- marks, destination history, home and search keywords ----

POI_PLAIN(NIF_Poi_GetUserMarkCount)
POI_PLAIN(NIF_Poi_GetMark)
POI_NAME(NIF_Poi_SetMark)
POI_ID(NIF_Poi_DelMark)
POI_PLAIN(NIF_Poi_ClearMark)
POI_PLAIN(NIF_Poi_GetHistoryDest)
POI_ID(NIF_Poi_DelHistoryDest)
POI_PLAIN(NIF_Poi_ClearHistoryDest)
POI_NAME(NIF_Poi_SetHome)
POI_PLAIN(NIF_Poi_IsHomeExist)
POI_PLAIN(NIF_Poi_GoHome)

int NIF_Poi_SetHistorySearch(HistorySearchRecord *record)
{
    return Call("NIF_Poi_SetHistorySearch").record(summary(record)).done();
}

int NIF_Poi_GetHistorySearch(HistorySearchRecord *record) { return fill("NIF_Poi_GetHistorySearch", record); }

} // extern "C"
