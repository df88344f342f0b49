// Traffic group of the phone-link service stand-in.
//
// Scripts (nifsim::setRecord) of the synchronous calls:
//  - NIF_Tmc_GetInfo: four ints, the end index, the start index, the metres driven and the
//    route's length (unscripted: all 0);
//  - NIF_Tmc_GetData: the traffic bar of the route, an int with the number of segments, an int
//    with the count to report (0: the number of entries written; any other value is reported
//    as it stands, as by a phone that misreports), then the segments as TmcBarEntry records;
//    the call writes the segments from `start` on, at most `count`;
//  - the two switch getters: one int, the switch's status (unscripted: the int is not written).
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

namespace {

// Most segments a scripted traffic bar may hold.
constexpr int kMaxTmcEntries = 64;

} // namespace

extern "C" {

NIF_NOTIFY(NIF_Tmc_PlugInRoadBlockNotify, NIF_Tmc_RoadBlockCB)
NIF_NOTIFY(NIF_Tmc_PlugInSegmentUpdateNotify, NIF_Tmc_SegmentUpdateCB)

int NIF_Tmc_GetInfo(int *end, int *start, int *carRunDist, int *routeDist)
{
    int values[4] = {0, 0, 0, 0};
    const int result =
        Call("NIF_Tmc_GetInfo").ptr(end).ptr(start).ptr(carRunDist).ptr(routeDist).done(values, sizeof values);
    int *out[4] = {end, start, carRunDist, routeDist};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = values[i];
    return result;
}

int NIF_Tmc_GetData(int start, int count, TmcBarEntry *entries, int *got)
{
    return nifsim::core::rangeCall<TmcBarEntry, kMaxTmcEntries>("NIF_Tmc_GetData", start, count, entries, got);
}

int NIF_Tmc_GetShowSwitch(int *status) { return nifsim::core::fill("NIF_Tmc_GetShowSwitch", status); }
int NIF_Tmc_SetShowSwitch(int flag) { return Call("NIF_Tmc_SetShowSwitch").arg(flag).done(); }
int NIF_Tmc_GetAvoidSwitch(int *status) { return nifsim::core::fill("NIF_Tmc_GetAvoidSwitch", status); }
int NIF_Tmc_SetAvoidSwitch(int flag) { return Call("NIF_Tmc_SetAvoidSwitch").arg(flag).done(); }

} // extern "C"
