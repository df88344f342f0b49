// Registration of every phone-link notification. The rows keep the order in which the service
// expects them; registerCallBack() walks the table once per start.
#include "controller/TavrelControl.h"

#include "music/MusicCallbacks.h"
#include "navigation/NaviCallbacks.h"
#include "news/NewsCallbacks.h"
#include "radio/RadioCallbacks.h"
#include "session/SessionCallbacks.h"

namespace {

// One row of the table. Registration functions come in two argument shapes, and wrapping each call
// in a function without parameters lets one array hold both and one loop run them.
struct Registration {
    const char *name;
    // Filled from a lambda that captures nothing, since only such a lambda converts to a plain
    // function pointer. The registration function and its callback are therefore written into the
    // lambda body by the macro, and a row cannot carry values known only at run time.
    void (*registerIt)();
};

// A notification registered with context 0, and one of the NIF_Link_ kind, which takes the
// callback alone.
#define NOTIFY(reg, cb) { #reg, [] { reg(0, cb); } }
// The choice between the two macros follows the parameters of the registration function, not the
// section a row sits in. For example, LINK_NOTIFY(NIF_Link_PlugInSourceCtrlStopNotify,
// NIF_Link_SourceCtrlStopCB) gives the name as text and a lambda calling
// NIF_Link_PlugInSourceCtrlStopNotify(NIF_Link_SourceCtrlStopCB), where NOTIFY would put a 0
// before the callback.
#define LINK_NOTIFY(reg, cb) { #reg, [] { reg(cb); } }

// Array order is call order, so moving a row between sections changes when it is registered, and a
// new notification needs just a row here. The last two rows share NIF_Baidu_PlayItemCB and both
// pass context 0, so the registration itself gives that callback nothing to tell success from
// failure by.
const Registration kRegistrations[] = {
    // ---- link session ----
    NOTIFY(NIF_PlugInConnectionNotify, NIF_ConnectionCB),
    NOTIFY(NIF_PlugInDisconnectionNotify, NIF_DisconnetCB),
    NOTIFY(NIF_PlugInPlaySoundStateNotify, NIF_PlaySoundStateCB),
    NOTIFY(NIF_PlugInNaviVoiceFromTermNotify, NIF_SoundSourceCB),
    LINK_NOTIFY(NIF_Link_PlugInSourceCtrlPlayNotify, NIF_Link_SourceCtrlPlayCB),
    LINK_NOTIFY(NIF_Link_PlugInSourceCtrlPauseNotify, NIF_Link_SourceCtrlPauseCB),
    LINK_NOTIFY(NIF_Link_PlugInSourceCtrlStopNotify, NIF_Link_SourceCtrlStopCB),
    NOTIFY(NIF_PlugInPipeChgNotify, NIF_PipeChangeCB),

    // ---- guidance ----
    NOTIFY(NIF_Gid_PlugInArriveNotify, NIF_Gid_GuidePointArriveCB),
    NOTIFY(NIF_Gid_PlugInCurrPosNameNotify, NIF_Gid_UpdateCurrPosNameCB),
    NOTIFY(NIF_Gid_PlugInTourUpdateNotify, NIF_Gid_UpdateTourInforCB),
    NOTIFY(NIF_Gid_PlugInUpdateCrossViewNotify, NIF_Gid_UpdateCrossViewCB),
    NOTIFY(NIF_Gid_PlugInUpdateEEyeNotify, NIF_Gid_UpdateEEyeAndWarningCB),
    NOTIFY(NIF_Gid_PlugInLaneNotify, NIF_Gid_UpdateLaneNotifyCB),

    // ---- map view ----
    NOTIFY(NIF_Map_PlugInPickUpNotify, NIF_Map_PickUpMapNameCB),
    NOTIFY(NIF_Map_PlugInCarAngleNotify, NIF_Map_UpdateCarAngleCB),

    // ---- destination and route ----
    NOTIFY(NIF_Cus_PlugInGetDestAndViaInfoNotify, NIF_Cus_GetDestAndViaInforCB),
    NOTIFY(NIF_Cus_PlugInCalcFinishNotify, NIF_Cus_CalcRouteFinishCB),
    NOTIFY(NIF_Cus_PlugInSelectOneCusNotify, NIF_Cus_GetRouteTimeAndDistanceCB),
    NOTIFY(NIF_Cus_PlugInStartRerouteNotify, NIF_Cus_StartRerouteCB),
    NOTIFY(NIF_Cus_PlugInEndRerouteNotify, NIF_Cus_EndRerouteCB),

    // ---- place search ----
    NOTIFY(NIF_Poi_PlugInSrchFinishNotify, NIF_Poi_SearchFinishCB),
    NOTIFY(NIF_Poi_PlugInGetQuickKindNotify, NIF_Poi_GetPOICommonCateoryCB),
    NOTIFY(NIF_Poi_PlugInGetBigKindNotify, NIF_Poi_GetPOIBigCateoryCB),
    NOTIFY(NIF_Poi_PlugInGetMiddleKindNotify, NIF_Poi_GetPOIMiddleCateoryCB),
    NOTIFY(NIF_Poi_PlugInGetNationwideCityNotify, NIF_Poi_GetNationwideCityCB),
    NOTIFY(NIF_Poi_PlugInSrchDistInfoNotify, NIF_Poi_SrchDistInfoCB),

    // ---- history and marks ----
    NOTIFY(NIF_Poi_PlugInGetHistoryDestNotify, NIF_Poi_GetDestHistoryListCB),
    NOTIFY(NIF_Poi_PlugInGetUserMarkNotify, NIF_Poi_GetUserMarkListCB),

    // ---- radio playback ----
    NOTIFY(NIF_XM_RadioProcessPlugIn, NIF_XM_RadioProcessPlugInDataCB),
    NOTIFY(NIF_XM_TrackProcessPlugIn, NIF_XM_TrackProcessPlugInDataCB),
    NOTIFY(NIF_XM_StartPlayTrackPlugIn, NIF_XM_StartPlayTrackPlugInDataCB),
    NOTIFY(NIF_XM_StartPlayRadioPlugIn, NIF_XM_StartPlayRadioPlugInDataCB),
    NOTIFY(NIF_XM_PlayOnFailedCallbackPlugIn, NIF_XM_PlayOnFailedPlugInDataCB),
    NOTIFY(NIF_XM_PlayRadioOnFailedCallbackPlugIn, NIF_XM_PlayRadioOnFailedPlugInDataCB),

    // ---- traffic ----
    NOTIFY(NIF_Tmc_PlugInRoadBlockNotify, NIF_TMC_RoadBlockPlugInDataCB),
    NOTIFY(NIF_Tmc_PlugInSegmentUpdateNotify, NIF_TMC_SegmentUpdateDataCB),

    // ---- version and upgrade ----
    NOTIFY(NIF_Ver_PlugInCheckUpgradePkgNotify, NIF_Ver_CheckUpgradePkgCB),
    NOTIFY(NIF_Ver_PlugInGetUpgradePkgProgressNotify, NIF_Ver_GetUpgradePkgCB),
    NOTIFY(NIF_Ver_PlugInUpgradePkgDownloadFinishNotify, NIF_Ver_DownloadCompleteCB),

    // ---- news reading ----
    NOTIFY(NIF_NEWS_PlayFinishPlugIn, NIF_NEWS_PlayFinishCB),

    // ---- music playback ----
    NOTIFY(NIF_Baidu_PositionPlugIn, NIF_Baidu_ProcessPlugInDataCB),
    NOTIFY(NIF_Baidu_OnPlaySuccessPlugIn, NIF_Baidu_PlayItemCB),
    NOTIFY(NIF_Baidu_OnPlayFailPlugIn, NIF_Baidu_PlayItemCB),
};

#undef NOTIFY
#undef LINK_NOTIFY

} // namespace

// Keeps no record of having run: a second call goes through NIF_Init() and the whole table again.
void CTavrelControl::registerCallBack()
{
    // Comes before the loop so that no row is registered ahead of the service's initialisation.
    NIF_Init();
    // The rows return nothing, so the loop has no early exit and goes on to the last row whatever
    // a registration reports.
    for (const Registration &row : kRegistrations)
        row.registerIt();
}
