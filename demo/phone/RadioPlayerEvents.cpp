// Steps of the online radio's player: the phone plays the track of the album shown or the live
// station of the city shown that the head unit asks for (phone/RadioShown.h), tells the head
// unit that it started (or that it cannot play it), moves the position on by a second every
// second with a progress notification, and at a track's end goes on as its play mode says; it
// obeys pause, resume, stop, next, previous, seeks and steps forward and back, and answers the
// head unit's questions for the item playing and the player's state.
//
// The play modes are the phone's: 0 the album in order (the player stops after its last
// track), 1 the track again, 2 the album again from its first track after its last. The
// player's states: 0 stopped (or nothing chosen yet), 1 playing, 2 paused.
#include "phone/PhoneEvents.h"
#include "phone/RadioShown.h"

#include <QJsonDocument>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// The position moves on by this much, this often.
constexpr int kTickMs = 1000;
// How far forward and back the phone's steps go.
constexpr int kStepMs = 15000;

enum class Playing { Nothing, Track, Station };
enum PlayMode { InOrder = 0, RepeatTrack = 1, RepeatAlbum = 2 };
enum PlayerState { Stopped = 0, Running = 1, Paused = 2 };

struct Player {
    Playing what = Playing::Nothing;
    int index = -1;          // in the list shown
    QJsonObject item;        // the track or station playing
    int durationMs = 0;      // a track's
    int positionMs = 0;
    PlayerState state = Stopped;
    int mode = InOrder;
    // Every start, pause and stop begins a new run of ticks; a tick of an older run ends it.
    int run = 0;
};

QByteArray compact(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// What the phone reports of the item playing: the start notification's text, which is also its
// answer to the head unit's current-track and current-station questions.
QJsonObject trackReport(const QJsonObject &track)
{
    QJsonObject report{{"answer", "track_start"}, {"code", "0"}, {"message", ""}};
    const char *const keep[][2] = {{"id", "track_id"},
                                   {"track_title", "track_title"},
                                   {"track_tags", "track_tags"},
                                   {"track_intro", "track_intro"},
                                   {"cover_url_small", "cover_url_small"},
                                   {"album_id", "album_id"},
                                   {"cover_url_large", "cover_url_large"},
                                   {"duration", "duration"}};
    for (const auto &k : keep)
        report.insert(QLatin1String(k[1]), track.value(QLatin1String(k[0])));
    // The large cover (the one the listening history keeps) is the small one where the data
    // names none.
    if (report.value(QStringLiteral("cover_url_large")).toString().isEmpty())
        report.insert(QStringLiteral("cover_url_large"), track.value(QStringLiteral("cover_url_small")));
    return report;
}

QJsonObject stationReport(const QJsonObject &station)
{
    QJsonObject report{{"answer", "radio_start"}, {"code", "0"}, {"message", ""}};
    for (const char *key : {"radio_name", "radio_desc", "cover_url_small", "program_name", "id"})
        report.insert(QLatin1String(key), station.value(QLatin1String(key)));
    report.insert(QStringLiteral("cover_url_large"), station.value(QStringLiteral("cover_url_small")));
    return report;
}

void sendProgress(Phone &phone)
{
    const Player &player = phone.state<Player>();
    if (player.what == Playing::Track) {
        const double percent = player.durationMs > 0 ? 100.0 * player.positionMs / player.durationMs : 0.0;
        phone.notifyJson("NIF_XM_TrackProcessPlugIn", 0,
                         compact({{"code", "0"}, {"message", ""}, {"position", QString::number(player.positionMs)},
                                  {"percentage", QString::number(percent, 'f', 1)}}));
    } else if (player.what == Playing::Station) {
        phone.notifyJson("NIF_XM_RadioProcessPlugIn", 0,
                         compact({{"code", "0"}, {"message", ""}, {"position", QString::number(player.positionMs)}}));
    }
}

void tick(Phone &phone, int run);

// Starts a new run of ticks, which moves the position on while the player runs.
void keepTicking(Phone &phone)
{
    Player &player = phone.state<Player>();
    const int run = ++player.run;
    if (player.state == Running)
        phone.schedule(kTickMs, [&phone, run] { tick(phone, run); });
}

void stopPlaying(Phone &phone, PlayerState state)
{
    phone.state<Player>().state = state;
    keepTicking(phone);
}

// Plays track `index` of the album shown, or tells the head unit it cannot.
void startTrack(Phone &phone, int index)
{
    Player &player = phone.state<Player>();
    const QJsonArray &tracks = phone.state<radiophone::Shown>().tracks;
    if (index < 0 || index >= tracks.size()) {
        stopPlaying(phone, Stopped);
        phone.notifyJson("NIF_XM_PlayOnFailedCallbackPlugIn", 0, compact({{"code", "1"}, {"message", "no such track"}}));
        return;
    }
    player.what = Playing::Track;
    player.index = index;
    player.item = tracks[index].toObject();
    player.durationMs = std::max(0, player.item.value(QStringLiteral("duration")).toInt()) * 1000;
    player.positionMs = 0;
    player.state = Running;
    phone.notifyJson("NIF_XM_StartPlayTrackPlugIn", 0, compact(trackReport(player.item)));
    keepTicking(phone);
}

void startStation(Phone &phone, int index)
{
    Player &player = phone.state<Player>();
    const QJsonArray &stations = phone.state<radiophone::Shown>().stations;
    if (index < 0 || index >= stations.size()) {
        stopPlaying(phone, Stopped);
        phone.notifyJson("NIF_XM_PlayRadioOnFailedCallbackPlugIn", 0,
                         compact({{"code", "1"}, {"message", "no such station"}}));
        return;
    }
    player.what = Playing::Station;
    player.index = index;
    player.item = stations[index].toObject();
    player.durationMs = 0;
    player.positionMs = 0;
    player.state = Running;
    phone.notifyJson("NIF_XM_StartPlayRadioPlugIn", 0, compact(stationReport(player.item)));
    keepTicking(phone);
}

// A track ended: the next one as the play mode says, or the player stops at the album's end.
void trackEnded(Phone &phone)
{
    const Player &player = phone.state<Player>();
    const int tracks = phone.state<radiophone::Shown>().tracks.size();
    if (player.mode == RepeatTrack)
        startTrack(phone, player.index);
    else if (player.index + 1 < tracks)
        startTrack(phone, player.index + 1);
    else if (player.mode == RepeatAlbum && tracks > 0)
        startTrack(phone, 0);
    else
        stopPlaying(phone, Stopped);
}

void tick(Phone &phone, int run)
{
    Player &player = phone.state<Player>();
    if (run != player.run || player.state != Running)
        return;
    player.positionMs += kTickMs;
    if (player.what == Playing::Track)
        player.positionMs = std::min(player.positionMs, player.durationMs);
    sendProgress(phone);
    if (player.what == Playing::Track && player.positionMs >= player.durationMs) {
        trackEnded(phone);
        return;
    }
    phone.schedule(kTickMs, [&phone, run] { tick(phone, run); });
}

// ---- the steps: one per command of the head unit (phone.json's answers) ----

// {"event": "radioTrackPlay", "index": "{#0}"} and {"event": "radioStationPlay", "index": "{#0}"}.
// A track the head unit chooses plays in album order, as the head unit's play mode then is.
void radioTrackPlay(Phone &phone, const Step &s)
{
    phone.state<Player>().mode = InOrder;
    startTrack(phone, s.number("index"));
}
void radioStationPlay(Phone &phone, const Step &s) { startStation(phone, s.number("index")); }

// {"event": "radioPause"}, {"event": "radioResume"}, {"event": "radioStop"}: the position stops,
// moves on again, or goes back to the start of a track.
void radioPause(Phone &phone, const Step &)
{
    if (phone.state<Player>().state == Running)
        stopPlaying(phone, Paused);
}

void radioResume(Phone &phone, const Step &)
{
    Player &player = phone.state<Player>();
    if (player.what == Playing::Nothing)
        return;
    if (player.what == Playing::Track && player.positionMs >= player.durationMs)
        player.positionMs = 0;
    player.state = Running;
    keepTicking(phone);
}

// A stop also ends the play mode chosen, as the head unit's.
void radioStop(Phone &phone, const Step &)
{
    phone.state<Player>().mode = InOrder;
    phone.state<Player>().positionMs = 0;
    stopPlaying(phone, Stopped);
}

// {"event": "radioNext"} and {"event": "radioPrevious"}: the next or previous item of the list
// shown (the first one again from the first); past the last one the phone cannot play.
void radioNext(Phone &phone, const Step &)
{
    const Player &player = phone.state<Player>();
    if (player.what == Playing::Track)
        startTrack(phone, player.index + 1);
    else if (player.what == Playing::Station)
        startStation(phone, player.index + 1);
}

void radioPrevious(Phone &phone, const Step &)
{
    const Player &player = phone.state<Player>();
    if (player.what == Playing::Track)
        startTrack(phone, std::max(0, player.index - 1));
    else if (player.what == Playing::Station)
        startStation(phone, std::max(0, player.index - 1));
}

// {"event": "radioSeek", "second": "{#0}"} and {"event": "radioStep", "forward": 1}: the track's
// position moves there (within the track) and is told at once.
void movePosition(Phone &phone, int positionMs)
{
    Player &player = phone.state<Player>();
    if (player.what != Playing::Track)
        return;
    player.positionMs = std::clamp(positionMs, 0, player.durationMs);
    sendProgress(phone);
}

void radioSeek(Phone &phone, const Step &s)
{
    movePosition(phone, int(std::clamp<qint64>(qint64(s.number("second")) * 1000, 0, INT_MAX)));
}

void radioStep(Phone &phone, const Step &s)
{
    const int at = phone.state<Player>().positionMs;
    movePosition(phone, s.number("forward") ? at + std::min(kStepMs, INT_MAX - at) : at - kStepMs);
}

// {"event": "radioPlayMode", "mode": "{#0}"}
void radioPlayMode(Phone &phone, const Step &s)
{
    const int mode = s.number("mode");
    if (mode < InOrder || mode > RepeatAlbum) {
        phone.report(QStringLiteral("%1: play mode %2 is none of the phone's (0, 1, 2)").arg(s.where).arg(mode));
        return;
    }
    phone.state<Player>().mode = mode;
}

// The newest request made through `call`, while it still awaits its answer; -1 without one.
int awaiting(const std::string &call)
{
    const int reqID = nifsim::lastRequestId(call);
    const std::vector<int> pending = nifsim::pendingRequests();
    return std::find(pending.begin(), pending.end(), reqID) != pending.end() ? reqID : -1;
}

// {"event": "radioCurrent", "call": "NIF_XM_CurrentTrack"}: the answer to the head unit's
// question for the track (or, through NIF_XM_CurrentRadio, the station) playing: its report, or
// nothing while none of that kind plays.
void radioCurrent(Phone &phone, const Step &s)
{
    const std::string call = s.text("call").toStdString();
    const int reqID = awaiting(call);
    if (reqID < 0)
        return;
    const Player &player = phone.state<Player>();
    const bool station = call == "NIF_XM_CurrentRadio";
    if (player.what != (station ? Playing::Station : Playing::Track)) {
        nifsim::answerEmpty(reqID);
        return;
    }
    nifsim::answer(reqID, compact(station ? stationReport(player.item) : trackReport(player.item)).toStdString());
}

// {"event": "radioPlayerState", "call": "NIF_XM_TrackPlayerState"}: the state of the player
// asked about (the track player, or through NIF_XM_RadioPlayerState the live one).
void radioPlayerState(Phone &phone, const Step &s)
{
    const std::string call = s.text("call").toStdString();
    const int reqID = awaiting(call);
    if (reqID < 0)
        return;
    const Player &player = phone.state<Player>();
    const Playing asked = call == "NIF_XM_RadioPlayerState" ? Playing::Station : Playing::Track;
    const int state = player.what == asked ? player.state : Stopped;
    nifsim::answer(reqID, compact({{"answer", "player_state"}, {"code", "0"}, {"message", ""},
                                   {"state", QString::number(state)}})
                              .toStdString());
}

const phone::EventKind kRadioPlayerEvents[] = {
    {"radioTrackPlay", {"index"}, &radioTrackPlay},
    {"radioStationPlay", {"index"}, &radioStationPlay},
    {"radioPause", {}, &radioPause},
    {"radioResume", {}, &radioResume},
    {"radioStop", {}, &radioStop},
    {"radioNext", {}, &radioNext},
    {"radioPrevious", {}, &radioPrevious},
    {"radioSeek", {"second"}, &radioSeek},
    {"radioStep", {"forward"}, &radioStep},
    {"radioPlayMode", {"mode"}, &radioPlayMode},
    {"radioCurrent", {"call"}, &radioCurrent},
    {"radioPlayerState", {"call"}, &radioPlayerState},
};
const phone::EventRegistrar kRegistrar(kRadioPlayerEvents);

} // namespace
