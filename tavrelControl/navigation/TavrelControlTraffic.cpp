// Traffic display: the phone knows the traffic along the route. The head unit fetches its
// segments into the traffic bar model, forwards the road-block and segment-update
// notifications, and passes the show and avoid switches through.
#include "controller/TavrelControl.h"

#include <algorithm>
#include <memory>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"

namespace {

// Answer of a fetch whose route has no segments between its start and end index.
constexpr int kTmcNoSegments = 2;

// Most segments fetched at once. The span comes from the phone; a route's traffic bar has far
// fewer segments, and a span beyond this is fetched only up to it rather than allocated whole.
constexpr int kMaxTmcSegments = 65536;

// Whether the switch a getter of the phone reports is on; the call's result is not used.
bool switchOn(int (*get)(int *))
{
    int status = 0;
    get(&status);
    return status != 0;
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_TMC_RoadBlockPlugInDataCB(char *beginRoad, char *endRoad)
{
    const QString qBeginRoad = tavrel::terminatedText(beginRoad);
    const QString qEndRoad = tavrel::terminatedText(endRoad);
    tavrel::onControllerThread([qBeginRoad, qEndRoad] {
        emit tavrel::controller()->signal_TMC_GetRoadBlockInfo(qBeginRoad, qEndRoad);
    });
}

void NIF_TMC_SegmentUpdateDataCB(void *)
{
    tavrel::onControllerThread([] { emit tavrel::controller()->signal_TMC_SegmentUpdateDataCB(); });
}

// ---- traffic bar ----

int CTavrelControl::QML_NIF_Tmc_Get()
{
    int iEnd = 0;
    int iStart = 0;
    int iCarRunDist = 0;
    int iCusDist = 0;
    const int info = NIF_Tmc_GetInfo(&iEnd, &iStart, &iCarRunDist, &iCusDist);
    if (info != 0)
        return info;
    emit signal_TMC_GetInfo(iCarRunDist, iCusDist);

    const long long span = static_cast<long long>(iEnd) - iStart;   // no overflow for any two ints
    if (span <= 0)
        return kTmcNoSegments;   // the model keeps its rows
    const int count = static_cast<int>(std::min<long long>(span, kMaxTmcSegments));

    // The buffer lives only during the fetch and is released on every path.
    CALLib_Tavrel &lib = *pALLib;
    std::unique_ptr<TmcBarEntry[]> buffer(new TmcBarEntry[count]());
    lib.pTmcData = buffer.get();
    lib.iTmcDataCnt = 0;
    const int result = NIF_Tmc_GetData(iStart, count, lib.pTmcData, &lib.iTmcDataCnt);
    if (result == 0) {
        // The phone's count may exceed the entries asked for: only the buffer's are read.
        lib.iTmcDataCnt = std::clamp(lib.iTmcDataCnt, 0, count);
        lib.buildTmcBarListModel(lib.pTmcData, lib.iTmcDataCnt);
        emit signal_TMC_GetData();
    }
    lib.pTmcData = nullptr;
    return result;
}

// ---- switches ----

bool CTavrelControl::QML_NIF_Tmc_GetShowSwitch() { return switchOn(NIF_Tmc_GetShowSwitch); }

int CTavrelControl::QML_NIF_Tmc_SetShowSwitch(bool bflag)
{
    const int result = NIF_Tmc_SetShowSwitch(bflag);
    emit signal_TMC_SetShowStatus();
    return result;
}

bool CTavrelControl::QML_NIF_Tmc_GetAvoidSwitch() { return switchOn(NIF_Tmc_GetAvoidSwitch); }

int CTavrelControl::QML_NIF_Tmc_SetAvoidSwitch(bool bflag) { return NIF_Tmc_SetAvoidSwitch(bflag); }
