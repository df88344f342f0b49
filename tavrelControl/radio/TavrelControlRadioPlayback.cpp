// Online radio playback on the controller: the commands to the phone's player with the play
// state they keep, what the phone reports back (a start, progress, a player's state, a
// failure), the time texts of the player screens, the cover of the item playing and the gate
// of the listening history's save.
//
// Every answer and notification is a row of kPlaybackRoutes (the road of core/AnswerRoutes.h);
// HiamlayanLib_Tavrel keeps the records and reads their words.
#include "controller/TavrelControl.h"

#include <climits>
#include <cstdio>

#include "core/AnswerRoutes.h"
#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/PlayTimeTexts.h"
#include "radio/RadioCallbacks.h"

namespace {

using Lib = HiamlayanLib_Tavrel;
using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::AnswerState;
using tavrel::EndCount;
using tavrel::Gate;

Lib *radio() { return Lib::instance(); }
CTavrelControl *ctrl() { return tavrel::controller(); }

// The application playing (iCurrentPlayApp) and the kind of item the history saves (iPlayType).
constexpr int kNothingPlaying = 0;
constexpr int kTrackPlaying = 2;
constexpr int kStationPlaying = 3;
constexpr int kTrackPlayType = 0;
constexpr int kStationPlayType = 1;
// iAlbumid while a station is asked for, and once it started.
constexpr int kStationAsked = -1;
constexpr int kStationStarted = 1;
// iSourceCtrlType after the phone's pause of the link's audio source.
constexpr int kSourcePaused = 2;
// The screens show this many characters of a track's introduction.
constexpr int kIntroCharacters = 100;

// The first kIntroCharacters characters of `intro`; a character of two UTF-16 units at the cut
// is left out whole rather than halved.
QString introOf(const QString &intro)
{
    int cut = qMin(intro.size(), kIntroCharacters);
    if (cut < intro.size() && cut > 0 && intro.at(cut - 1).isHighSurrogate())
        --cut;
    return intro.left(cut);
}

} // namespace

// ---- finish functions, on the controller's thread ----

// The answers that show a track keep its title on the controller.
class RadioPlaybackAnswers
{
public:
    // A track started, or the phone named the track playing: its texts reach the screens.
    static void showTrack()
    {
        const Lib::PlayingTrack track = radio()->playingTrack();
        const QString duration = tavrel::playTimeText(track.duration);
        CTavrelControl *c = ctrl();
        c->qsCurTrackName = track.title;
        qsTrackId = track.id;
        emit c->signal_StartPlayTrackInfoEnd(track.title, track.tag, introOf(track.intro), duration);
    }
};

namespace {

void showStation()
{
    const Lib::PlayingStation station = radio()->playingStation();
    emit ctrl()->signal_StartPlayRadioInfoEnd(station.name, station.programme);
}

// A start report: shown, paused again when the phone's source was paused as it arrived, then
// the play state rises and the history keeps the item.
template <bool SourcePaused>
void trackStarted(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty) {
        emit ctrl()->signal_TrackProcessPlugInEndNoResult();
        return;
    }
    if (!o.succeeded())
        return;
    RadioPlaybackAnswers::showTrack();
    if (SourcePaused)
        emit ctrl()->signal_SourceCtrlPause();
    iPlayStatus = 1;
    radio()->iPlayType = kTrackPlayType;
    ctrl()->QML_SaveHistoryList(1);
}

template <bool SourcePaused>
void stationStarted(const AnswerOutcome &o)
{
    if (!o.succeeded())
        return;   // an empty report ends in nothing
    showStation();
    if (SourcePaused)
        emit ctrl()->signal_SourceCtrlPause();
    iPlayStatus = 1;
    iAlbumid = kStationStarted;
    radio()->iPlayType = kStationPlayType;
    ctrl()->QML_SaveHistoryList(1);
}

// The track or station playing, as asked: shown, nothing else.
void currentTrackAnswered(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty) {
        emit ctrl()->signal_CurrentTrackDataEndNoResult();
        std::fputs("signal_CurrentTrackDataEndNoResult", stdout);
        return;
    }
    if (o.succeeded())
        RadioPlaybackAnswers::showTrack();
}

void currentStationAnswered(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty)
        emit ctrl()->signal_CurrentRadioDataEndNoResult();
    else if (o.succeeded())
        showStation();
}

void trackProgressed(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty) {
        emit ctrl()->signal_TrackProcessPlugInEndNoResult();
        return;
    }
    if (!o.succeeded())
        return;
    Lib *lib = radio();
    lib->qsTrackPlayTime = tavrel::playPositionText(lib->trackPosition());
    lib->dPercentage = lib->trackPercentage();
    lib->iPlayType = kTrackPlayType;
    emit ctrl()->signal_TrackProcessPlugInEnd(lib->qsTrackPlayTime, lib->dPercentage);
}

// The live position goes to the screens only (QML_GetRadioPlayTime keeps its own text).
void stationProgressed(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty) {
        emit ctrl()->signal_RadioProcessPlugInEndNoResult();
        return;
    }
    if (!o.succeeded())
        return;
    const tavrel::LivePlayTime time = tavrel::livePlayTime(radio()->stationPosition());
    radio()->iPlayType = kStationPlayType;
    emit ctrl()->signal_RadioProcessPlugInEnd(time.minutes, time.seconds);
}

void trackStateAnswered(const AnswerOutcome &o)
{
    if (o.succeeded())
        emit ctrl()->signal_TrackStatusInfoEnd(radio()->trackPlayerState());
}

void stationStateAnswered(const AnswerOutcome &o)
{
    if (o.succeeded())
        emit ctrl()->signal_RadioStatusInfoEnd(radio()->radioPlayerState());
}

// Either failure: its text is not read and the play state stays.
void playFailed(const AnswerOutcome &)
{
    emit ctrl()->signal_XM_PlayFailed();
}

// ---- the routes: one row per answer ----

// None of the playback answers is judged stale. The current-track and current-station answers
// were pending and leave the list; the notifications and the player states never were.
enum PlaybackRoute {
    TrackStartRoute,
    TrackStartWhilePausedRoute,   // a start arriving while the phone's source is paused
    CurrentTrackRoute,
    StationStartRoute,
    StationStartWhilePausedRoute,
    CurrentStationRoute,
    TrackProgressRoute,
    StationProgressRoute,
    TrackStateRoute,
    StationStateRoute,
    TrackFailedRoute,
    StationFailedRoute,
};

#define STATE_LOG(callback) \
    "-----[Tavrel]------" callback "---return reqID is %d, location ID is %d,jsonLength is %d,context %s.\n"

// A start report that reads is shown and saved, and paused again on the route taken while the
// phone's source is paused; an empty one of a track says "no result"; one that does not read
// ends in nothing.
constexpr tavrel::AnswerEnds kTrackStartEnds = {
    EndCount::NoneOrMore,
    "signal_StartPlayTrackInfoEnd signal_SaveHistoryListEnd signal_TrackProcessPlugInEndNoResult",
    "signal_TrackProcessPlugInEndNoResult"};
constexpr tavrel::AnswerEnds kTrackStartWhilePausedEnds = {
    EndCount::NoneOrMore,
    "signal_StartPlayTrackInfoEnd signal_SourceCtrlPause signal_SaveHistoryListEnd "
    "signal_TrackProcessPlugInEndNoResult",
    "signal_TrackProcessPlugInEndNoResult"};
constexpr tavrel::AnswerEnds kStationStartEnds = {EndCount::NoneOrMore,
                                                  "signal_StartPlayRadioInfoEnd signal_SaveHistoryListEnd", ""};
constexpr tavrel::AnswerEnds kStationStartWhilePausedEnds = {
    EndCount::NoneOrMore, "signal_StartPlayRadioInfoEnd signal_SourceCtrlPause signal_SaveHistoryListEnd", ""};

const AnswerRoute kPlaybackRoutes[] = {
    {"NIF_XM_StartPlayTrackPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kStartPlayTrack,
     Lib::startPlayTrackRecord, trackStarted<false>, kTrackStartEnds, {},
     "NIF_XM_StartPlayTrackPlugInDataCB, source not paused"},
    {"NIF_XM_StartPlayTrackPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kStartPlayTrack,
     Lib::startPlayTrackRecord, trackStarted<true>, kTrackStartWhilePausedEnds, {},
     "NIF_XM_StartPlayTrackPlugInDataCB, source paused"},
    {"NIF_XM_CurrentTrackDataCB", nullptr, Gate::Any, tavrel::FullPrologue, &Lib::kStartPlayTrack,
     Lib::startPlayTrackRecord, currentTrackAnswered,
     {EndCount::AtMostOne, "signal_StartPlayTrackInfoEnd signal_CurrentTrackDataEndNoResult",
      "signal_CurrentTrackDataEndNoResult"}},
    {"NIF_XM_StartPlayRadioPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kCurrentRadio,
     Lib::currentRadioRecord, stationStarted<false>, kStationStartEnds, {},
     "NIF_XM_StartPlayRadioPlugInDataCB, source not paused"},
    {"NIF_XM_StartPlayRadioPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kCurrentRadio,
     Lib::currentRadioRecord, stationStarted<true>, kStationStartWhilePausedEnds, {},
     "NIF_XM_StartPlayRadioPlugInDataCB, source paused"},
    {"NIF_XM_CurrentRadioDataCB", nullptr, Gate::Any, tavrel::FullPrologue, &Lib::kCurrentRadio,
     Lib::currentRadioRecord, currentStationAnswered,
     {EndCount::AtMostOne, "signal_StartPlayRadioInfoEnd signal_CurrentRadioDataEndNoResult",
      "signal_CurrentRadioDataEndNoResult"}},
    {"NIF_XM_TrackProcessPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kPlayProcess,
     Lib::trackProcessRecord, trackProgressed,
     {EndCount::AtMostOne, "signal_TrackProcessPlugInEnd signal_TrackProcessPlugInEndNoResult",
      "signal_TrackProcessPlugInEndNoResult"}},
    {"NIF_XM_RadioProcessPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, &Lib::kPlayProcess,
     Lib::radioProcessRecord, stationProgressed,
     {EndCount::AtMostOne, "signal_RadioProcessPlugInEnd signal_RadioProcessPlugInEndNoResult",
      "signal_RadioProcessPlugInEndNoResult"}},
    {"NIF_XM_GetTrackStatusDataCB", STATE_LOG("NIF_XM_GetTrackStatusDataCB"), Gate::Any, tavrel::KeepPending,
     &Lib::kPlayerStatus, Lib::trackStatusRecord, trackStateAnswered,
     {EndCount::AtMostOne, "signal_TrackStatusInfoEnd", ""}},
    {"NIF_XM_GetRadioStatusDataCB", STATE_LOG("NIF_XM_GetRadioStatusDataCB"), Gate::Any, tavrel::KeepPending,
     &Lib::kPlayerStatus, Lib::radioStatusRecord, stationStateAnswered,
     {EndCount::AtMostOne, "signal_RadioStatusInfoEnd", ""}},
    {"NIF_XM_PlayOnFailedPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, nullptr, nullptr, playFailed,
     {EndCount::One, "signal_XM_PlayFailed"}},
    {"NIF_XM_PlayRadioOnFailedPlugInDataCB", nullptr, Gate::Any, tavrel::KeepPending, nullptr, nullptr, playFailed,
     {EndCount::One, "signal_XM_PlayFailed"}},
};
const tavrel::RegisteredRoutes kPlaybackRoutesRegistered("radio playback", kPlaybackRoutes);

#undef STATE_LOG

// Whether the phone's source was paused when a start report arrived is decided then, on the
// service's thread, by the route the report takes.
PlaybackRoute startRoute(PlaybackRoute plain, PlaybackRoute whilePaused)
{
    return iSourceCtrlType == kSourcePaused ? whilePaused : plain;
}

// ---- commands: what each sets before the service call ----

constexpr int kKeep = INT_MIN;         // left as it is
constexpr int kFromArgument = INT_MAX;  // the command's own argument (the play mode)

enum class Pause { Keep, TrackPlays, TrackPaused, StationPlays, StationPaused };

struct PlayCommand {
    int (*call)(int reqID, int first, int second);
    tavrel::Answer answer;   // Expected: the identifier joins the pending list
    int playStatus;          // iPlayStatus
    int playApp;             // iCurrentPlayApp
    Pause pause;             // bPauseTrack or bPauseRadio
    int playMode;            // iPlayMode
    int albumId;             // iAlbumid
};

using tavrel::Answer;

const PlayCommand kTrackPlay = {
    [](int id, int index, int isSave) { return NIF_XM_TrackPlay(id, index, isSave, nullptr, nullptr); },
    Answer::NotExpected, 0, kTrackPlaying, Pause::TrackPlays, 0, kKeep};
const PlayCommand kPauseTrack = {[](int id, int, int) { return NIF_XM_PauseTrackPlay(id, nullptr, nullptr); },
                                 Answer::NotExpected, kKeep, kKeep, Pause::TrackPaused, kKeep, kKeep};
const PlayCommand kResumeTrack = {[](int id, int, int) { return NIF_XM_ResumeTrackPlay(id, nullptr, nullptr); },
                                  Answer::NotExpected, kKeep, kTrackPlaying, Pause::TrackPlays, kKeep, kKeep};
const PlayCommand kNextTrack = {[](int id, int, int) { return NIF_XM_PlayNextTrack(id, nullptr, nullptr); },
                                Answer::NotExpected, 0, kKeep, Pause::TrackPlays, kKeep, kKeep};
const PlayCommand kPrevTrack = {[](int id, int, int) { return NIF_XM_PlayPrevTrack(id, nullptr, nullptr); },
                                Answer::NotExpected, 0, kKeep, Pause::TrackPlays, kKeep, kKeep};
const PlayCommand kFastForward = {[](int id, int, int) { return NIF_XM_FastForword(id, nullptr, nullptr); },
                                  Answer::NotExpected, kKeep, kKeep, Pause::Keep, kKeep, kKeep};
const PlayCommand kFastBackward = {[](int id, int, int) { return NIF_XM_FastBackword(id, nullptr, nullptr); },
                                   Answer::NotExpected, kKeep, kKeep, Pause::Keep, kKeep, kKeep};
const PlayCommand kPlayMode = {
    [](int id, int mode, int) { return NIF_XM_SetTrackPlayMode(id, mode, nullptr, nullptr); }, Answer::NotExpected,
    kKeep, kKeep, Pause::Keep, kFromArgument, kKeep};
const PlayCommand kSeek = {[](int id, int second, int) { return NIF_XM_SeekToTime(id, second, nullptr, nullptr); },
                           Answer::NotExpected, kKeep, kKeep, Pause::Keep, kKeep, kKeep};
const PlayCommand kCurrentTrack = {
    [](int id, int, int) { return NIF_XM_CurrentTrack(id, nullptr, NIF_XM_CurrentTrackDataCB); }, Answer::Expected,
    kKeep, kTrackPlaying, Pause::Keep, kKeep, kKeep};
const PlayCommand kStopTrack = {[](int id, int, int) { return NIF_XM_StopTracePlay(id, nullptr, nullptr); },
                                Answer::NotExpected, kKeep, kNothingPlaying, Pause::Keep, 0, kKeep};
const PlayCommand kStationPlay = {
    [](int id, int index, int isSave) { return NIF_XM_RadioPlay(id, index, isSave, nullptr, nullptr); },
    Answer::NotExpected, 0, kStationPlaying, Pause::StationPlays, kKeep, kStationAsked};
const PlayCommand kPauseStation = {[](int id, int, int) { return NIF_XM_PauseRadioPlay(id, nullptr, nullptr); },
                                   Answer::NotExpected, kKeep, kKeep, Pause::StationPaused, kKeep, kKeep};
const PlayCommand kResumeStation = {[](int id, int, int) { return NIF_XM_ResumeRadioPlay(id, nullptr, nullptr); },
                                    Answer::NotExpected, kKeep, kStationPlaying, Pause::StationPlays, kKeep, kKeep};
const PlayCommand kNextStation = {[](int id, int, int) { return NIF_XM_PlayNextRadio(id, nullptr, nullptr); },
                                  Answer::NotExpected, 0, kKeep, Pause::StationPlays, kKeep, kStationAsked};
const PlayCommand kPrevStation = {[](int id, int, int) { return NIF_XM_PlayPrevRadion(id, nullptr, nullptr); },
                                  Answer::NotExpected, 0, kKeep, Pause::StationPlays, kKeep, kStationAsked};
const PlayCommand kCurrentStation = {
    [](int id, int, int) { return NIF_XM_CurrentRadio(id, nullptr, NIF_XM_CurrentRadioDataCB); }, Answer::Expected,
    kKeep, kStationPlaying, Pause::Keep, kKeep, kKeep};
const PlayCommand kStopStation = {[](int id, int, int) { return NIF_XM_StopLivePlay(id, nullptr, nullptr); },
                                  Answer::NotExpected, kKeep, kNothingPlaying, Pause::Keep, kKeep, kKeep};
// The player states answer through their callbacks without joining the pending list.
const PlayCommand kTrackState = {
    [](int id, int, int) { return NIF_XM_TrackPlayerState(id, nullptr, NIF_XM_GetTrackStatusDataCB); },
    Answer::NotExpected, kKeep, kKeep, Pause::Keep, kKeep, kKeep};
const PlayCommand kStationState = {
    [](int id, int, int) { return NIF_XM_RadioPlayerState(id, nullptr, NIF_XM_GetRadioStatusDataCB); },
    Answer::NotExpected, kKeep, kKeep, Pause::Keep, kKeep, kKeep};

void keep(int &value, int wanted)
{
    if (wanted != kKeep)
        value = wanted;
}

// Takes an identifier, sets what `command` sets, then calls the service and returns its result.
int send(const PlayCommand &command, int first = 0, int second = 0)
{
    const int reqID = tavrel::takeRequestId(command.answer);
    keep(iPlayStatus, command.playStatus);
    keep(iCurrentPlayApp, command.playApp);
    keep(iPlayMode, command.playMode == kFromArgument ? first : command.playMode);
    keep(iAlbumid, command.albumId);
    switch (command.pause) {
    case Pause::Keep: break;
    case Pause::TrackPlays: bPauseTrack = false; break;
    case Pause::TrackPaused: bPauseTrack = true; break;
    case Pause::StationPlays: bPauseRadio = false; break;
    case Pause::StationPaused: bPauseRadio = true; break;
    }
    return command.call(reqID, first, second);
}

// A negative index plays the first item.
int listIndex(int index)
{
    return index < 0 ? 0 : index;
}

} // namespace

// ---- callbacks, on a service thread ----

void NIF_XM_StartPlayTrackPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[startRoute(TrackStartRoute, TrackStartWhilePausedRoute)], c, reqID, json, len);
}
void NIF_XM_CurrentTrackDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[CurrentTrackRoute], c, reqID, json, len);
}
void NIF_XM_StartPlayRadioPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[startRoute(StationStartRoute, StationStartWhilePausedRoute)], c, reqID, json,
                       len);
}
void NIF_XM_CurrentRadioDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[CurrentStationRoute], c, reqID, json, len);
}
void NIF_XM_TrackProcessPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[TrackProgressRoute], c, reqID, json, len);
}
void NIF_XM_RadioProcessPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[StationProgressRoute], c, reqID, json, len);
}
void NIF_XM_GetTrackStatusDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[TrackStateRoute], c, reqID, json, len);
}
void NIF_XM_GetRadioStatusDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[StationStateRoute], c, reqID, json, len);
}
void NIF_XM_PlayOnFailedPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[TrackFailedRoute], c, reqID, json, len);
}
void NIF_XM_PlayRadioOnFailedPlugInDataCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kPlaybackRoutes[StationFailedRoute], c, reqID, json, len);
}

// ---- commands ----

int CTavrelControl::QML_NIF_XM_RequestTrackPlay(int trackIndex, int isSave)
{
    return send(kTrackPlay, listIndex(trackIndex), isSave);
}
int CTavrelControl::QML_NIF_XM_RequestPauseTrackPlay() { return send(kPauseTrack); }
int CTavrelControl::QML_NIF_XM_RequesResumeTrackPlay() { return send(kResumeTrack); }
int CTavrelControl::QML_NIF_XM_RequestPlayNextTrack() { return send(kNextTrack); }
int CTavrelControl::QML_NIF_XM_RequestPlayPrevTrack() { return send(kPrevTrack); }
int CTavrelControl::QML_NIF_XM_RequestFastForword() { return send(kFastForward); }
int CTavrelControl::QML_NIF_XM_RequestFastBackword() { return send(kFastBackward); }
int CTavrelControl::QML_NIF_XM_RequestSetTrackPlayMode(int playMode) { return send(kPlayMode, playMode); }
int CTavrelControl::QML_NIF_XM_RequestSeekToTime(int second) { return send(kSeek, second); }
int CTavrelControl::QML_NIF_XM_RequestCurrentTrack() { return send(kCurrentTrack); }
int CTavrelControl::QML_NIF_XM_RequestStopTracePlay() { return send(kStopTrack); }
int CTavrelControl::QML_NIF_XM_RequestRadioPlay(int radioIndex, int isSave)
{
    return send(kStationPlay, listIndex(radioIndex), isSave);
}
int CTavrelControl::QML_NIF_XM_RequestPauseRadioPlay() { return send(kPauseStation); }
int CTavrelControl::QML_NIF_XM_RequestResumeRadioPlay() { return send(kResumeStation); }
int CTavrelControl::QML_NIF_XM_RequestPlayNextRadio() { return send(kNextStation); }
int CTavrelControl::QML_NIF_XM_RequestPlayPrevRadion() { return send(kPrevStation); }
int CTavrelControl::QML_NIF_XM_RequestCurrentRadio() { return send(kCurrentStation); }
int CTavrelControl::QML_NIF_XM_RequestStopLivePlay() { return send(kStopStation); }
int CTavrelControl::QML_NIF_XM_GetTrackPlayStatus() { return send(kTrackState); }
int CTavrelControl::QML_NIF_XM_GetRadioPlayStatus() { return send(kStationState); }

// ---- play state and kept values ----

void CTavrelControl::QML_GetPlayStatus() { emit signal_GetPlayStatus(); }
bool CTavrelControl::QML_GetIsTrackPause() { return bPauseTrack; }
bool CTavrelControl::QML_GetIsRadioPause() { return bPauseRadio; }
int CTavrelControl::QML_GetTrackPlayMode() { return iPlayMode; }
QString CTavrelControl::QML_GetTrackPlayTime() { return pHiamlayanLib->qsTrackPlayTime; }
double CTavrelControl::QML_GetPercentage() { return pHiamlayanLib->dPercentage; }
QString CTavrelControl::QML_GetRadioPlayTime() { return pHiamlayanLib->qsRadioPlayTime; }
void CTavrelControl::QML_XM_SetPlayBtnStates(bool isPlay) { pHiamlayanLib->bPlayBtnStates = isPlay; }
int CTavrelControl::QML_XM_GetPlayBtnStates() { return pHiamlayanLib->bPlayBtnStates ? 1 : 0; }
QString CTavrelControl::QML_GetCurTrackName() { return qsCurTrackName; }
void CTavrelControl::QML_SetTrackId(QString id) { qsTrackId = id; }
QString CTavrelControl::QML_GetTrackId() { return qsTrackId; }
void CTavrelControl::QML_SetPlayTime(QString time) { qsPlayTime = time; }
QString CTavrelControl::QML_GetPlayTime() { return qsPlayTime; }
void CTavrelControl::QML_SetRaidoPlayIndex(int index) { pHiamlayanLib->iRaidoPlayIndex = index; }
int CTavrelControl::QML_GetRaidoPlayIndex() { return pHiamlayanLib->iRaidoPlayIndex; }
void CTavrelControl::QML_SetRaidoPlayId(QString id) { pHiamlayanLib->qsRaidoPlayId = id; }
QString CTavrelControl::QML_GetRaidoPlayId() { return pHiamlayanLib->qsRaidoPlayId; }
void CTavrelControl::QML_SetTrackPlayIndex(int index) { pHiamlayanLib->iTrackPlayIndex = index; }
int CTavrelControl::QML_GetTrackPlayIndex() { return pHiamlayanLib->iTrackPlayIndex; }
bool CTavrelControl::QML_GetIsHistoryPlay() { return pHiamlayanLib->bIsHistoryPlay; }

void CTavrelControl::QML_SetIsHistoryPlay(bool play)
{
    pHiamlayanLib->bIsHistoryPlay = play;
    if (!play)
        return;
    pHiamlayanLib->iAlbumsBrowseLoadedNum = 0;
    pHiamlayanLib->model(Lib::AlbumsBrowseListModel)->removeAll();
}

// ---- covers of the item playing ----

void CTavrelControl::QML_NIF_XM_RequestPlayTrackIcon()
{
    if (!pHiamlayanLib->holdsPlayingTrack())
        return;
    const QString url = pHiamlayanLib->playingTrack().coverUrl;
    QML_NIF_NET_GetImageForPlayer(url, url.size());
}

void CTavrelControl::QML_NIF_XM_RequestPlayRadioIcon()
{
    if (!pHiamlayanLib->holdsPlayingStation())
        return;
    const QString url = pHiamlayanLib->playingStation().coverUrl;
    QML_NIF_NET_GetImageForPlayer(url, url.size());
}

// ---- the listening history's save gate ----

bool historySaveAllowed()
{
    return iPlayStatus != 0 && (iAlbumid > 0 || HiamlayanLib_Tavrel::instance()->bSearchSoundPlay);
}

void CTavrelControl::QML_SaveHistoryList(int refresh)
{
    if (historySaveAllowed())
        pHiamlayanLib->saveHistoryList();
    if (refresh != 0)
        emit signal_SaveHistoryListEnd();
}

void CTavrelControl::QML_SaveHistoryList() { QML_SaveHistoryList(1); }
