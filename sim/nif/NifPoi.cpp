// Place search, districts, history and marks group of the phone-link service stand-in. The
// getters return their scripted result (nifsim::setResult) and fill the caller's record with
// the scripted one (nifsim::setRecord); the district handed to NIF_Poi_SetSearchDist is written
// into the log line, its name read within its field.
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


} // namespace

extern "C" {

NIF_NOTIFY(NIF_Poi_PlugInSrchFinishNotify, NIF_Poi_SrchFinishCB)
NIF_NOTIFY(NIF_Poi_PlugInGetQuickKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetBigKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetMiddleKindNotify, NIF_Poi_KindListCB)
NIF_NOTIFY(NIF_Poi_PlugInGetNationwideCityNotify, NIF_Poi_NationwideCityCB)
NIF_NOTIFY(NIF_Poi_PlugInSrchDistInfoNotify, NIF_Poi_SrchDistCB)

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

// ---- marks ----

int NIF_Poi_GetUserMarkCount(void)
{
    return Call("NIF_Poi_GetUserMarkCount").done();
}

} // extern "C"
