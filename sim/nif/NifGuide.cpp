// Guidance group of the phone-link service stand-in.
//
// Scripts (nifsim::setRecord) of the synchronous calls:
//  - NIF_Gid_GetSimpleGuidePoint: a SimpleGuidePoint;
//  - NIF_Gid_GetTourInfo: three ints, the count of guide points, the index of the next one and
//    the metres driven;
//  - NIF_Gid_GetTourData: the whole guide point list of the route, an int with the number of
//    entries, an int with the count to report (0: the number of entries written; any other
//    value is reported as it stands, as by a phone that misreports), then the entries as
//    TourDataEntry records; the call writes the entries from `start` on, at most `count`;
//  - the four switch getters: one int, the switch's status (unscripted: the int is not written).
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;
using nifsim::core::registerNotify;

namespace {

// Most entries a scripted route list may hold.
constexpr int kMaxTourEntries = 64;

} // namespace

// Calls whose whole work is the log line and the scripted result, one line each.
#define GID_PLAIN(fn) \
    int fn(void) { return Call(#fn).done(); }
#define GID_STATUS(fn) \
    int fn(int *status) { return nifsim::core::fill(#fn, status); }
#define GID_FLAG(fn) \
    int fn(int flag) { return Call(#fn).arg(flag).done(); }

extern "C" {

NIF_NOTIFY(NIF_Gid_PlugInArriveNotify, NIF_Gid_ArriveCB)
NIF_NOTIFY(NIF_Gid_PlugInCurrPosNameNotify, NIF_Gid_CurrPosNameCB)
NIF_NOTIFY(NIF_Gid_PlugInTourUpdateNotify, NIF_Gid_TourUpdateCB)
NIF_NOTIFY(NIF_Gid_PlugInUpdateCrossViewNotify, NIF_Gid_CrossViewCB)
NIF_NOTIFY(NIF_Gid_PlugInUpdateEEyeNotify, NIF_Gid_EEyeCB)
NIF_NOTIFY(NIF_Gid_PlugInLaneNotify, NIF_Gid_LaneCB)

int NIF_Gid_GetSimpleGuidePoint(SimpleGuidePoint *point)
{
    return nifsim::core::fill("NIF_Gid_GetSimpleGuidePoint", point);
}

int NIF_Gid_GetTourInfo(int *count, int *firstDataIdx, int *carRunDist)
{
    int values[3] = {0, 0, 0};
    const int result = Call("NIF_Gid_GetTourInfo").ptr(count).ptr(firstDataIdx).ptr(carRunDist)
                           .done(values, sizeof values);
    if (count)
        *count = values[0];
    if (firstDataIdx)
        *firstDataIdx = values[1];
    if (carRunDist)
        *carRunDist = values[2];
    return result;
}

int NIF_Gid_GetTourData(int start, int count, TourDataEntry *entries, int *got)
{
    return nifsim::core::rangeCall<TourDataEntry, kMaxTourEntries>("NIF_Gid_GetTourData", start, count, entries, got);
}

GID_PLAIN(NIF_Gid_StartGuide)
GID_PLAIN(NIF_Gid_StopGuide)
GID_PLAIN(NIF_Gid_iGetNaviStatus)
GID_PLAIN(NIF_Gid_TouchGuide)
GID_PLAIN(NIF_Gid_StartDemo)
GID_PLAIN(NIF_Gid_StopDemo)
GID_PLAIN(NIF_Gid_DemoPause)
GID_PLAIN(NIF_Gid_DemoContinue)
GID_PLAIN(NIF_Gid_DemoSpeedUp)
GID_PLAIN(NIF_Gid_DemoSpeedDown)
GID_PLAIN(NIF_Gid_DemoGetSpeed)

GID_STATUS(NIF_Gid_GetMagViewStatus)
GID_STATUS(NIF_Gid_GetVoiceGuideStatus)
GID_STATUS(NIF_Gid_GetEEyeStatus)
GID_STATUS(NIF_Gid_GetRouteInfoStatus)

GID_FLAG(NIF_Gid_SaveMagViewStatus)
GID_FLAG(NIF_Gid_SaveVoiceGuideStatus)
GID_FLAG(NIF_Gid_SaveEEyeStatus)
GID_FLAG(NIF_Gid_SetRouteInfoStatus)

} // extern "C"
