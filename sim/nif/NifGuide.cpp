// Guidance group of the phone-link service stand-in.
//
// Scripts (nifsim::setRecord) of the synchronous calls:
//  - NIF_Gid_GetSimpleGuidePoint: a SimpleGuidePoint;
//  - NIF_Gid_GetTourInfo: three ints, the count of guide points, the index of the next one and
//    the metres driven;
//  - NIF_Gid_GetTourData: the whole guide point list of the route, an int with the number of
//    entries followed by that many TourDataEntry records; the call answers the entries from
//    `start` on, at most `count`;
//  - the four switch getters: one int, the switch's status.
#include <algorithm>
#include <cstring>
#include <vector>

#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

namespace {

template <typename Fn>
int registerNotify(const char *name, void *context, Fn callback)
{
    return Call(name).ptr(context).registration(context, reinterpret_cast<void (*)()>(callback));
}

// A getter that writes one scripted int through `status`.
int statusCall(const char *name, int *status)
{
    int value = 0;
    const int result = Call(name).ptr(status).done(&value, sizeof value);
    if (status)
        *status = value;
    return result;
}

// Most entries a scripted route list may hold.
constexpr int kMaxTourEntries = 64;

struct TourDataScript {
    int iTotal;
    TourDataEntry astEntry[kMaxTourEntries];
};

} // namespace

extern "C" {

int NIF_Gid_PlugInArriveNotify(void *context, NIF_Gid_ArriveCB callback)
{
    return registerNotify("NIF_Gid_PlugInArriveNotify", context, callback);
}

int NIF_Gid_PlugInCurrPosNameNotify(void *context, NIF_Gid_CurrPosNameCB callback)
{
    return registerNotify("NIF_Gid_PlugInCurrPosNameNotify", context, callback);
}

int NIF_Gid_PlugInTourUpdateNotify(void *context, NIF_Gid_TourUpdateCB callback)
{
    return registerNotify("NIF_Gid_PlugInTourUpdateNotify", context, callback);
}

int NIF_Gid_PlugInUpdateCrossViewNotify(void *context, NIF_Gid_CrossViewCB callback)
{
    return registerNotify("NIF_Gid_PlugInUpdateCrossViewNotify", context, callback);
}

int NIF_Gid_PlugInUpdateEEyeNotify(void *context, NIF_Gid_EEyeCB callback)
{
    return registerNotify("NIF_Gid_PlugInUpdateEEyeNotify", context, callback);
}

int NIF_Gid_PlugInLaneNotify(void *context, NIF_Gid_LaneCB callback)
{
    return registerNotify("NIF_Gid_PlugInLaneNotify", context, callback);
}

int NIF_Gid_GetSimpleGuidePoint(SimpleGuidePoint *point)
{
    return Call("NIF_Gid_GetSimpleGuidePoint").ptr(point).done(point, point ? sizeof *point : 0);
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
    std::vector<TourDataScript> script(1);   // zeroed, on the heap
    const int result = Call("NIF_Gid_GetTourData").arg(start).arg(count).ptr(entries).ptr(got)
                           .done(script.data(), sizeof(TourDataScript));
    const int total = std::clamp(script[0].iTotal, 0, kMaxTourEntries);
    int n = 0;
    if (entries && start >= 0 && start < total && count > 0)
        n = std::min(count, total - start);
    if (n > 0)
        std::memcpy(entries, &script[0].astEntry[start], sizeof(TourDataEntry) * static_cast<size_t>(n));
    if (got)
        *got = n;
    return result;
}

int NIF_Gid_StartGuide(void) { return Call("NIF_Gid_StartGuide").done(); }
int NIF_Gid_StopGuide(void) { return Call("NIF_Gid_StopGuide").done(); }
int NIF_Gid_iGetNaviStatus(void) { return Call("NIF_Gid_iGetNaviStatus").done(); }
int NIF_Gid_TouchGuide(void) { return Call("NIF_Gid_TouchGuide").done(); }

int NIF_Gid_StartDemo(void) { return Call("NIF_Gid_StartDemo").done(); }
int NIF_Gid_StopDemo(void) { return Call("NIF_Gid_StopDemo").done(); }
int NIF_Gid_DemoPause(void) { return Call("NIF_Gid_DemoPause").done(); }
int NIF_Gid_DemoContinue(void) { return Call("NIF_Gid_DemoContinue").done(); }
int NIF_Gid_DemoSpeedUp(void) { return Call("NIF_Gid_DemoSpeedUp").done(); }
int NIF_Gid_DemoSpeedDown(void) { return Call("NIF_Gid_DemoSpeedDown").done(); }
int NIF_Gid_DemoGetSpeed(void) { return Call("NIF_Gid_DemoGetSpeed").done(); }

int NIF_Gid_GetMagViewStatus(int *status) { return statusCall("NIF_Gid_GetMagViewStatus", status); }
int NIF_Gid_GetVoiceGuideStatus(int *status) { return statusCall("NIF_Gid_GetVoiceGuideStatus", status); }
int NIF_Gid_GetEEyeStatus(int *status) { return statusCall("NIF_Gid_GetEEyeStatus", status); }
int NIF_Gid_GetRouteInfoStatus(int *status) { return statusCall("NIF_Gid_GetRouteInfoStatus", status); }

int NIF_Gid_SaveMagViewStatus(int flag) { return Call("NIF_Gid_SaveMagViewStatus").arg(flag).done(); }
int NIF_Gid_SaveVoiceGuideStatus(int flag) { return Call("NIF_Gid_SaveVoiceGuideStatus").arg(flag).done(); }
int NIF_Gid_SaveEEyeStatus(int flag) { return Call("NIF_Gid_SaveEEyeStatus").arg(flag).done(); }
int NIF_Gid_SetRouteInfoStatus(int flag) { return Call("NIF_Gid_SetRouteInfoStatus").arg(flag).done(); }

} // extern "C"
