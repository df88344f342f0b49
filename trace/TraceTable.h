// Every function of the platform's libraries that the trace recorder wraps, one row each, with
// its signature given once. The recorder (libtavrel-trace.so) defines each row's function and
// the player (tavrel-host --replay) reads each row's events back by the same signature.
//
// A row is ROW(kind, library, name, return type, (parameter types), rules):
//  - kind Call: a call the library makes. With a NIF_JsonCB parameter that is not null it is a
//    request, answered later through that callback (the parameter before it is the context);
//    with a null one, a command; otherwise a synchronous call. Texts and records are recorded
//    once the call has returned, with what the service wrote into them.
//  - kind Notify: the registration of a callback, its last parameter; every delivery of the
//    callback is recorded.
//  - library: the platform library that defines the function (Nif, Q51t, Interaction).
//  - rules: how the arguments are read where their types alone do not say it (TraceRules).
//
// Arguments are read by type (trace/FORMAT.md):
//  - integers and floating point numbers: their value;
//  - char * followed by an int: that many bytes of text (none when null or negative), unless
//    the rules say that int counts something else (Rules::terminated);
//    char * otherwise: a NUL-terminated text, read to its terminator and never beyond the
//    row's text limit (kTextLimit unless the rules name one: the size of the service's field);
//  - int *: the int it points to; a pointer to a record described in TraceRecords.h: the
//    record's bytes and the entries it points to; void **: whether it points to a pointer;
//  - void *: with Rules::payload, when followed by an int, that many bytes of payload; else a
//    pointer that is not followed (the context), as are callbacks.
//
// A platform header that gains a function gains its row here (in its group, in the header's
// order); the test trace_symbols fails while a function a stand-in exports has no row.
#pragma once

#include <cstdint>

#include "NIF.h"
#include "XXXAndNaviIntercation.h"
#include "q51tmsg.h"

namespace tavrel::trace {

enum class Kind : std::uint8_t { Call, Notify };
enum class Library : std::uint8_t { Nif, Q51t, Interaction };

// The most bytes a NUL-terminated text without a field size is read to: the bound the library
// itself reads such texts to (8 KiB).
constexpr std::uint32_t kTextLimit = 8192;
// JSON texts the library parses are read whole, up to this many bytes.
constexpr std::uint32_t kJsonTextLimit = 4u << 20;

struct Rules {
    // Bound of the row's NUL-terminated texts; 0: kTextLimit.
    std::uint32_t textLimit = 0;
    // void * followed by an int is a payload of that many bytes (the host's messages).
    bool payload = false;
    // A record pointer between an int count and an int * is an array filled by the service: as
    // many entries as the int * says afterwards, at most the count asked for.
    bool range = false;
    // Bit i set: parameter i (from 0) is a NUL-terminated text although an int follows it (an
    // int that counts its characters, not its bytes).
    std::uint32_t terminated = 0;
};

constexpr Rules kPlain{};
constexpr Rules kPayload{0, true, false, 0};
constexpr Rules kRange{0, false, true, 0};
constexpr Rules textLimit(std::uint32_t bytes) { return Rules{bytes, false, false, 0}; }
constexpr Rules terminatedText(int parameter) { return Rules{0, false, false, 1u << parameter}; }
// Parameters of these bits (bit i: parameter i) are NUL-terminated texts.
constexpr Rules terminatedTexts(std::uint32_t parameters) { return Rules{0, false, false, parameters}; }

} // namespace tavrel::trace

// ---- the rows, one group per platform header ----

#define TAVREL_TRACE_GENERAL(ROW) \
    ROW(Call, Nif, NIF_Init, int, (), kPlain) \
    ROW(Call, Nif, NIF_Reset, int, (), kPlain) \
    ROW(Call, Nif, NIF_NaviUseNet, int, (int), kPlain)

#define TAVREL_TRACE_SESSION(ROW) \
    ROW(Notify, Nif, NIF_PlugInConnectionNotify, int, (void *, NIF_SessionCB), kPlain) \
    ROW(Notify, Nif, NIF_PlugInDisconnectionNotify, int, (void *, NIF_SessionCB), kPlain) \
    ROW(Notify, Nif, NIF_PlugInPlaySoundStateNotify, int, (void *, NIF_SessionValueCB), kPlain) \
    ROW(Notify, Nif, NIF_PlugInNaviVoiceFromTermNotify, int, (void *, NIF_SessionValueCB), kPlain) \
    ROW(Notify, Nif, NIF_Link_PlugInSourceCtrlPlayNotify, int, (NIF_Link_SourceCtrlCB), kPlain) \
    ROW(Notify, Nif, NIF_Link_PlugInSourceCtrlPauseNotify, int, (NIF_Link_SourceCtrlCB), kPlain) \
    ROW(Notify, Nif, NIF_Link_PlugInSourceCtrlStopNotify, int, (NIF_Link_SourceCtrlCB), kPlain) \
    ROW(Notify, Nif, NIF_PlugInPipeChgNotify, int, (void *, NIF_SessionCB), kPlain)

#define TAVREL_TRACE_VERSION(ROW) \
    ROW(Call, Nif, NIF_Ver_CheckUpgradePkg, int, (int, const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Ver_GetUpgradePkg, int, (int, const char *, int), kPlain) \
    ROW(Notify, Nif, NIF_Ver_PlugInCheckUpgradePkgNotify, int, (void *, NIF_Ver_CheckUpgradePkgNotifyCB), \
        textLimit(NIF_VER_NO_SIZE)) \
    ROW(Notify, Nif, NIF_Ver_PlugInGetUpgradePkgProgressNotify, int, (void *, NIF_Ver_GetUpgradePkgNotifyCB), \
        textLimit(NIF_VER_NO_SIZE)) \
    ROW(Notify, Nif, NIF_Ver_PlugInUpgradePkgDownloadFinishNotify, int, (void *, NIF_Ver_DownloadFinishNotifyCB), \
        textLimit(NIF_VER_NO_SIZE))

#define TAVREL_TRACE_MAP(ROW) \
    ROW(Notify, Nif, NIF_Map_PlugInPickUpNotify, int, (void *, NIF_Map_PickUpNameCB), kPlain) \
    ROW(Notify, Nif, NIF_Map_PlugInCarAngleNotify, int, (void *, NIF_Map_CarAngleCB), kPlain) \
    ROW(Call, Nif, NIF_Map_FollowCarWithScale, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Map_GetCurScale, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_SetScale, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Map_GetCommonStatus, int, (MapCommonStatus *), kPlain) \
    ROW(Call, Nif, NIF_Map_SaveCommonStatus, int, (MapCommonStatus *), kPlain) \
    ROW(Call, Nif, NIF_Map_GetAzimuth, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_SetAzimuth, int, (unsigned char), kPlain) \
    ROW(Call, Nif, NIF_Map_ScrollByTouch, int, (int, int), kPlain) \
    ROW(Call, Nif, NIF_Map_Scroll_LongPress, int, (int, int), kPlain) \
    ROW(Call, Nif, NIF_Map_Scroll_LongPress_Exit, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_ScrollStart, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_ScrollMove, int, (int, int), kPlain) \
    ROW(Call, Nif, NIF_Map_ScrollEnd, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_SetMapMode, int, (unsigned short), kPlain) \
    ROW(Call, Nif, NIF_Map_GetMapMode, int, (), kPlain) \
    ROW(Call, Nif, NIF_Map_SaveColorStatus, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Map_GetColorStatus, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Map_SaveColorChangeTime_Night2Day, int, (ColorChangeTime *), kPlain) \
    ROW(Call, Nif, NIF_Map_SaveColorChangeTime_Day2Night, int, (ColorChangeTime *), kPlain) \
    ROW(Call, Nif, NIF_Map_GetColorChangeTime_Night2Day, int, (ColorChangeTime *), kPlain) \
    ROW(Call, Nif, NIF_Map_GetColorChangeTime_Day2Night, int, (ColorChangeTime *), kPlain) \
    ROW(Call, Nif, NIF_Map_OpenMapByPointWithScale, int, (struct NaviPos *, int), kPlain) \
    ROW(Call, Nif, NIF_Map_ShowOpenMapMark, int, (struct NaviPos *), kPlain) \
    ROW(Call, Nif, NIF_Map_ClearOpenMapMark, int, (), kPlain)

#define TAVREL_TRACE_ROUTE(ROW) \
    ROW(Notify, Nif, NIF_Cus_PlugInGetDestAndViaInfoNotify, int, (void *, NIF_Cus_DestAndViaCB), kPlain) \
    ROW(Notify, Nif, NIF_Cus_PlugInCalcFinishNotify, int, (void *, NIF_Cus_CalcFinishCB), kPlain) \
    ROW(Notify, Nif, NIF_Cus_PlugInSelectOneCusNotify, int, (void *, NIF_Cus_RouteInfoCB), kPlain) \
    ROW(Notify, Nif, NIF_Cus_PlugInStartRerouteNotify, int, (void *, NIF_Cus_RerouteCB), kPlain) \
    ROW(Notify, Nif, NIF_Cus_PlugInEndRerouteNotify, int, (void *, NIF_Cus_RerouteCB), kPlain) \
    ROW(Call, Nif, NIF_Cus_SetDest, int, (const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Cus_SetVia, int, (unsigned short, const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Cus_DelDest, int, (), kPlain) \
    ROW(Call, Nif, NIF_Cus_DelVia, int, (unsigned short), kPlain) \
    ROW(Call, Nif, NIF_Cus_GetDestAndViaInfo, int, (), kPlain) \
    ROW(Call, Nif, NIF_Cus_SetDestByPos, int, (NaviPos *, char *), textLimit(NIF_DEST_BY_POS_NAME_SIZE)) \
    ROW(Call, Nif, NIF_Cus_StartCalc, int, (int, int), kPlain) \
    ROW(Call, Nif, NIF_Cus_CancelRoute, int, (), kPlain) \
    ROW(Call, Nif, NIF_Cus_SelectOneCus, int, (unsigned short), kPlain) \
    ROW(Call, Nif, NIF_Cus_GetCusStatus, int, (RouteCalcStatus *), kPlain)

#define TAVREL_TRACE_GUIDE(ROW) \
    ROW(Notify, Nif, NIF_Gid_PlugInArriveNotify, int, (void *, NIF_Gid_ArriveCB), kPlain) \
    ROW(Notify, Nif, NIF_Gid_PlugInCurrPosNameNotify, int, (void *, NIF_Gid_CurrPosNameCB), kPlain) \
    ROW(Notify, Nif, NIF_Gid_PlugInTourUpdateNotify, int, (void *, NIF_Gid_TourUpdateCB), kPlain) \
    ROW(Notify, Nif, NIF_Gid_PlugInUpdateCrossViewNotify, int, (void *, NIF_Gid_CrossViewCB), kPlain) \
    ROW(Notify, Nif, NIF_Gid_PlugInUpdateEEyeNotify, int, (void *, NIF_Gid_EEyeCB), kPlain) \
    ROW(Notify, Nif, NIF_Gid_PlugInLaneNotify, int, (void *, NIF_Gid_LaneCB), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetSimpleGuidePoint, int, (SimpleGuidePoint *), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetTourInfo, int, (int *, int *, int *), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetTourData, int, (int, int, TourDataEntry *, int *), kRange) \
    ROW(Call, Nif, NIF_Gid_StartGuide, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_StopGuide, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_iGetNaviStatus, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_TouchGuide, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_StartDemo, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_StopDemo, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_DemoPause, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_DemoContinue, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_DemoSpeedUp, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_DemoSpeedDown, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_DemoGetSpeed, int, (), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetMagViewStatus, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetVoiceGuideStatus, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetEEyeStatus, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Gid_GetRouteInfoStatus, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Gid_SaveMagViewStatus, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Gid_SaveVoiceGuideStatus, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Gid_SaveEEyeStatus, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Gid_SetRouteInfoStatus, int, (int), kPlain)

#define TAVREL_TRACE_POI(ROW) \
    ROW(Notify, Nif, NIF_Poi_PlugInSrchFinishNotify, int, (void *, NIF_Poi_SrchFinishCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetQuickKindNotify, int, (void *, NIF_Poi_KindListCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetBigKindNotify, int, (void *, NIF_Poi_KindListCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetMiddleKindNotify, int, (void *, NIF_Poi_KindListCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetNationwideCityNotify, int, (void *, NIF_Poi_NationwideCityCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInSrchDistInfoNotify, int, (void *, NIF_Poi_SrchDistCB), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchByKeyword, int, (int, const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchByKindCode, int, (int, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchAroundByKindCode, int, (unsigned char, int, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchAlongRouteByKindCode, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchRoadCross, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchRoadByKeyword, int, (int, const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_RequestPoiResult, int, (int, int, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetQuickKind, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetBigKind, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetMiddleKind, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SetAroundSrchRange, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetAroundSrchRange, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetNationwideCityList, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_SrchDistInfo, int, (const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_SetSearchDist, int, (KindEntry *), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetSearchDist, int, (KindEntry *), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetVehicleDist, int, (KindEntry *), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetUserMarkNotify, int, (void *, NIF_Poi_UserMarkCB), kPlain) \
    ROW(Notify, Nif, NIF_Poi_PlugInGetHistoryDestNotify, int, (void *, NIF_Poi_HistoryDestCB), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetUserMarkCount, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetMark, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_SetMark, int, (const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_DelMark, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_ClearMark, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetHistoryDest, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_DelHistoryDest, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Poi_ClearHistoryDest, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_SetHome, int, (const char *, int), kPlain) \
    ROW(Call, Nif, NIF_Poi_IsHomeExist, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_GoHome, int, (), kPlain) \
    ROW(Call, Nif, NIF_Poi_SetHistorySearch, int, (HistorySearchRecord *), kPlain) \
    ROW(Call, Nif, NIF_Poi_GetHistorySearch, int, (HistorySearchRecord *), kPlain)

#define TAVREL_TRACE_TRAFFIC(ROW) \
    ROW(Notify, Nif, NIF_Tmc_PlugInRoadBlockNotify, int, (void *, NIF_Tmc_RoadBlockCB), kPlain) \
    ROW(Notify, Nif, NIF_Tmc_PlugInSegmentUpdateNotify, int, (void *, NIF_Tmc_SegmentUpdateCB), kPlain) \
    ROW(Call, Nif, NIF_Tmc_GetInfo, int, (int *, int *, int *, int *), kPlain) \
    ROW(Call, Nif, NIF_Tmc_GetData, int, (int, int, TmcBarEntry *, int *), kRange) \
    ROW(Call, Nif, NIF_Tmc_GetShowSwitch, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Tmc_SetShowSwitch, int, (int), kPlain) \
    ROW(Call, Nif, NIF_Tmc_GetAvoidSwitch, int, (int *), kPlain) \
    ROW(Call, Nif, NIF_Tmc_SetAvoidSwitch, int, (int), kPlain)

#define TAVREL_TRACE_NEWS(ROW) \
    ROW(Call, Nif, NIF_NEWS_GetNewsChannels, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_RequestNews, int, (int, const char *, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_PlayVoice, int, (int, const char *, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_PauseVoice, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_ResumeVoice, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_StopVoice, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_NEWS_PlayFinishPlugIn, int, (void *, NIF_NEWS_PlayFinishNotifyCB), kPlain) \
    ROW(Call, Nif, NIF_NEWS_GetImage, int, (int, const char *, int, void *, NIF_JsonCB), kPlain)

// The tag name of NIF_XM_GetAlbumsList and the two ids of NIF_XM_PlayHistory are followed by
// the count of their characters.
#define TAVREL_TRACE_RADIO(ROW) \
    ROW(Call, Nif, NIF_XM_GetCategoriesList, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetTagList, int, (int, const char *, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetAlbumsList, int, \
        (int, const char *, int, const char *, int, int, int, void *, NIF_JsonCB), terminatedText(3)) \
    ROW(Call, Nif, NIF_XM_GetAlbumsBrowse, int, (int, const char *, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetRankList, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetRankAlbum, int, (int, const char *, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetLiveProvince, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetLiveCity, int, (int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_GetLiveRadioOfCity, int, (int, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_TrackPlay, int, (int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PauseTrackPlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_ResumeTrackPlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PlayNextTrack, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PlayPrevTrack, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_FastForword, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_FastBackword, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_SetTrackPlayMode, int, (int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_SeekToTime, int, (int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_CurrentTrack, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_StopTracePlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_RadioPlay, int, (int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PauseRadioPlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_ResumeRadioPlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PlayNextRadio, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PlayPrevRadion, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_CurrentRadio, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_StopLivePlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_TrackPlayerState, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_RadioPlayerState, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_RadioProcessPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_TrackProcessPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_StartPlayTrackPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_StartPlayRadioPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_PlayOnFailedCallbackPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_XM_PlayRadioOnFailedCallbackPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_SearchAlbums, int, (int, const char *, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_SearchVoice, int, (int, const char *, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_XM_PlayHistory, int, \
        (int, const char *, int, const char *, int, int, int, void *, NIF_JsonCB), \
        terminatedTexts((1u << 1) | (1u << 3)))

#define TAVREL_TRACE_WEATHER(ROW) \
    ROW(Call, Nif, NIF_WEATHER_CancelRequest, int, (int), kPlain) \
    ROW(Call, Nif, NIF_WEATHER_RequestWeather, int, (int, const char *, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_WEATHER_GetCurrentCity, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_WEATHER_RequestSearchCitys, int, (int, const char *, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_WEATHER_RequestHotCitys, int, (int, void *, NIF_JsonCB), kPlain)

#define TAVREL_TRACE_MUSIC(ROW) \
    ROW(Call, Nif, NIF_Baidu_SearchMusicAsync, int, (int, const char *, int, int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_Status, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_RequestSongList, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_PlayItem, int, (int, int, const char *, int, void *, NIF_JsonCB), \
        textLimit(tavrel::trace::kJsonTextLimit)) \
    ROW(Call, Nif, NIF_Baidu_StopMusic, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_PausePlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_ResumePlay, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_PlayNextImp, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_PlayPreviousImp, int, (int, void *, NIF_JsonCB), kPlain) \
    ROW(Call, Nif, NIF_Baidu_Seek, int, (int, int, void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_Baidu_PositionPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_Baidu_OnPlaySuccessPlugIn, int, (void *, NIF_JsonCB), kPlain) \
    ROW(Notify, Nif, NIF_Baidu_OnPlayFailPlugIn, int, (void *, NIF_JsonCB), kPlain)

#define TAVREL_TRACE_JSON_MESSAGES(ROW) \
    ROW(Call, Q51t, q51t_parse_json_msg, int, (const char *, void **, int), textLimit(tavrel::trace::kJsonTextLimit)) \
    ROW(Call, Q51t, q51t_delete_json_msg, void, (void *), kPlain)

#define TAVREL_TRACE_INTERACTION(ROW) \
    ROW(Call, Interaction, NAVI_RegisterInteractionMsg, int, (int, int), kPlain) \
    ROW(Call, Interaction, NAVI_SEND_MSG_TO_XXX, int, (int, void *, int), kPayload) \
    ROW(Notify, Interaction, RegisterClientCallBackAndStartClientThread, int, (NAVI_ClientCallBack), kPayload)

// Every row.
#define TAVREL_TRACE_ROWS(ROW) \
    TAVREL_TRACE_GENERAL(ROW) \
    TAVREL_TRACE_SESSION(ROW) \
    TAVREL_TRACE_VERSION(ROW) \
    TAVREL_TRACE_MAP(ROW) \
    TAVREL_TRACE_ROUTE(ROW) \
    TAVREL_TRACE_GUIDE(ROW) \
    TAVREL_TRACE_POI(ROW) \
    TAVREL_TRACE_TRAFFIC(ROW) \
    TAVREL_TRACE_NEWS(ROW) \
    TAVREL_TRACE_RADIO(ROW) \
    TAVREL_TRACE_WEATHER(ROW) \
    TAVREL_TRACE_MUSIC(ROW) \
    TAVREL_TRACE_JSON_MESSAGES(ROW) \
    TAVREL_TRACE_INTERACTION(ROW)

namespace tavrel::trace {

// Every row's number, as `Row::name`.
struct Row {
    enum : std::uint16_t {
#define TAVREL_TRACE_ROW_ENUM(kind, lib, name, ret, params, rules) name,
        TAVREL_TRACE_ROWS(TAVREL_TRACE_ROW_ENUM)
#undef TAVREL_TRACE_ROW_ENUM
        Count
    };
};

struct RowInfo {
    const char *name;
    Kind kind;
    Library library;
    Rules rules;
};

// The rows in table order, indexed by Row::name.
inline constexpr RowInfo kRows[] = {
#define TAVREL_TRACE_ROW_INFO(kind, lib, name, ret, params, rules) {#name, Kind::kind, Library::lib, rules},
    TAVREL_TRACE_ROWS(TAVREL_TRACE_ROW_INFO)
#undef TAVREL_TRACE_ROW_INFO
};
static_assert(sizeof kRows / sizeof kRows[0] == Row::Count, "one row each");

inline std::uint32_t textLimitOf(const Rules &rules)
{
    return rules.textLimit ? rules.textLimit : kTextLimit;
}

// The shared library that defines a row's function, under the platform's name.
inline const char *libraryName(Library library)
{
    switch (library) {
    case Library::Nif: return "libNIF.so";
    case Library::Q51t: return "libq51tmsg.so";
    case Library::Interaction: return "libXXXAndNaviIntercation.so.1";
    }
    return "";
}

} // namespace tavrel::trace

// ---- the parameter lists of the rows, as a definition names them: (int, char *) gives
// "int p1, char *p2" and "p1, p2" ----

#define TAVREL_TRACE_CAT_(a, b) a##b
#define TAVREL_TRACE_CAT(a, b) TAVREL_TRACE_CAT_(a, b)
#define TAVREL_TRACE_COUNT_(_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, n, ...) n
#define TAVREL_TRACE_COUNT(...) TAVREL_TRACE_COUNT_(0, ##__VA_ARGS__, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)

#define TAVREL_TRACE_PARAMS_0()
#define TAVREL_TRACE_PARAMS_1(a) a p1
#define TAVREL_TRACE_PARAMS_2(a, b) a p1, b p2
#define TAVREL_TRACE_PARAMS_3(a, b, c) a p1, b p2, c p3
#define TAVREL_TRACE_PARAMS_4(a, b, c, d) a p1, b p2, c p3, d p4
#define TAVREL_TRACE_PARAMS_5(a, b, c, d, e) a p1, b p2, c p3, d p4, e p5
#define TAVREL_TRACE_PARAMS_6(a, b, c, d, e, f) a p1, b p2, c p3, d p4, e p5, f p6
#define TAVREL_TRACE_PARAMS_7(a, b, c, d, e, f, g) a p1, b p2, c p3, d p4, e p5, f p6, g p7
#define TAVREL_TRACE_PARAMS_8(a, b, c, d, e, f, g, h) a p1, b p2, c p3, d p4, e p5, f p6, g p7, h p8
#define TAVREL_TRACE_PARAMS_9(a, b, c, d, e, f, g, h, i) a p1, b p2, c p3, d p4, e p5, f p6, g p7, h p8, i p9
#define TAVREL_TRACE_PARAMS_10(a, b, c, d, e, f, g, h, i, j) \
    a p1, b p2, c p3, d p4, e p5, f p6, g p7, h p8, i p9, j p10

#define TAVREL_TRACE_NAMES_0()
#define TAVREL_TRACE_NAMES_1(a) p1
#define TAVREL_TRACE_NAMES_2(a, b) p1, p2
#define TAVREL_TRACE_NAMES_3(a, b, c) p1, p2, p3
#define TAVREL_TRACE_NAMES_4(a, b, c, d) p1, p2, p3, p4
#define TAVREL_TRACE_NAMES_5(a, b, c, d, e) p1, p2, p3, p4, p5
#define TAVREL_TRACE_NAMES_6(a, b, c, d, e, f) p1, p2, p3, p4, p5, p6
#define TAVREL_TRACE_NAMES_7(a, b, c, d, e, f, g) p1, p2, p3, p4, p5, p6, p7
#define TAVREL_TRACE_NAMES_8(a, b, c, d, e, f, g, h) p1, p2, p3, p4, p5, p6, p7, p8
#define TAVREL_TRACE_NAMES_9(a, b, c, d, e, f, g, h, i) p1, p2, p3, p4, p5, p6, p7, p8, p9
#define TAVREL_TRACE_NAMES_10(a, b, c, d, e, f, g, h, i, j) p1, p2, p3, p4, p5, p6, p7, p8, p9, p10

// (types) -> "type p1, type p2, ..." and "p1, p2, ...".
#define TAVREL_TRACE_PARAMS(...) TAVREL_TRACE_CAT(TAVREL_TRACE_PARAMS_, TAVREL_TRACE_COUNT(__VA_ARGS__))(__VA_ARGS__)
#define TAVREL_TRACE_NAMES(...) TAVREL_TRACE_CAT(TAVREL_TRACE_NAMES_, TAVREL_TRACE_COUNT(__VA_ARGS__))(__VA_ARGS__)
