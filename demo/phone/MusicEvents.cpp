// Steps of the online music: the phone's player. It plays the list the head unit sends with a
// song to play, tells the head unit each song that starts (or that it cannot play), moves the
// position on by a second every second with a position notice, and at a song's end goes on with
// the next one of the list; it obeys pause, resume, stop, next, previous and seeks.
//
// The songs' durations come from the list itself: the phone's song lists carry a "duration" (in
// milliseconds) with every song, and the head unit sends a list back as it received it.
#include "phone/PhoneEvents.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

using phone::Phone;
using phone::Step;

// The position moves on by this much, this often.
constexpr int kTickMs = 1000;
// A song of a list without a duration.
constexpr int kDefaultDurationMs = 240000;

struct PlayerState {
    QJsonArray songs;       // the list playing
    int index = -1;         // its song playing, -1 before the first
    int durationMs = 0;
    int positionMs = 0;
    bool playing = false;
    // Every start, pause and stop begins a new run of ticks; a tick of an older run ends it.
    int run = 0;
};

void notice(Phone &phone, const char *registration, const QJsonObject &text)
{
    phone.notifyJson(registration, 0, QJsonDocument(text).toJson(QJsonDocument::Compact));
}

void sendPosition(Phone &phone)
{
    const PlayerState &player = phone.state<PlayerState>();
    notice(phone, "NIF_Baidu_PositionPlugIn", {{"result", 0}, {"position", player.positionMs}});
}

void tick(Phone &phone, int run);

void keepTicking(Phone &phone)
{
    PlayerState &player = phone.state<PlayerState>();
    const int run = ++player.run;
    if (player.playing)
        phone.schedule(kTickMs, [&phone, run] { tick(phone, run); });
}

// Starts song `index` of the list playing, or tells the head unit it cannot be played.
void startSong(Phone &phone, int index)
{
    PlayerState &player = phone.state<PlayerState>();
    if (index < 0 || index >= player.songs.size()) {
        player.playing = false;
        keepTicking(phone);
        notice(phone, "NIF_Baidu_OnPlayFailPlugIn",
               {{"result", 1}, {"message", QStringLiteral("no such song")}, {"index", index}, {"duration", 0}});
        return;
    }
    const QJsonObject song = player.songs[index].toObject();
    player.index = index;
    player.durationMs = std::max(0, song.value(QStringLiteral("duration")).toInt(kDefaultDurationMs));
    player.positionMs = 0;
    player.playing = true;
    notice(phone, "NIF_Baidu_OnPlaySuccessPlugIn",
           {{"result", 0}, {"message", QStringLiteral("playing")}, {"index", index}, {"duration", player.durationMs}});
    keepTicking(phone);
}

void tick(Phone &phone, int run)
{
    PlayerState &player = phone.state<PlayerState>();
    if (run != player.run || !player.playing)
        return;
    player.positionMs = std::min(player.positionMs + kTickMs, player.durationMs);
    sendPosition(phone);
    if (player.positionMs < player.durationMs) {
        phone.schedule(kTickMs, [&phone, run] { tick(phone, run); });
        return;
    }
    // The song ended: the next one of the list, or the end of the list.
    if (player.index + 1 < player.songs.size()) {
        startSong(phone, player.index + 1);
    } else {
        player.playing = false;
        keepTicking(phone);
    }
}

// {"event": "musicPlay", "index": "{#0}", "list": "{0}"}: plays song `index` of the list (a JSON
// array of songs) the head unit sent.
void musicPlay(Phone &phone, const Step &s)
{
    const QJsonDocument list = QJsonDocument::fromJson(s.text("list").toUtf8());
    if (!list.isArray())
        phone.report(s.where + QStringLiteral(": the list to play is no JSON array of songs"));
    phone.state<PlayerState>().songs = list.array();
    startSong(phone, s.number("index"));
}

// {"event": "musicPause"} and {"event": "musicResume"}: the position stops, or moves on again.
void musicPause(Phone &phone, const Step &)
{
    phone.state<PlayerState>().playing = false;
    keepTicking(phone);
}

void musicResume(Phone &phone, const Step &)
{
    PlayerState &player = phone.state<PlayerState>();
    player.playing = player.index >= 0 && player.positionMs < player.durationMs;
    keepTicking(phone);
}

// {"event": "musicStop"}: the song stops and goes back to its start.
void musicStop(Phone &phone, const Step &)
{
    PlayerState &player = phone.state<PlayerState>();
    player.playing = false;
    player.positionMs = 0;
    keepTicking(phone);
}

// {"event": "musicNext"} and {"event": "musicPrevious"}: the next song of the list (none after
// the last), or the one before (the first song again from the first).
void musicNext(Phone &phone, const Step &)
{
    const PlayerState &player = phone.state<PlayerState>();
    if (player.index >= 0)
        startSong(phone, player.index + 1);
}

void musicPrevious(Phone &phone, const Step &)
{
    const PlayerState &player = phone.state<PlayerState>();
    if (player.index >= 0)
        startSong(phone, std::max(0, player.index - 1));
}

// {"event": "musicSeek", "position": "{#0}"}: the position moves there (within the song) and is
// told at once.
void musicSeek(Phone &phone, const Step &s)
{
    PlayerState &player = phone.state<PlayerState>();
    if (player.index < 0)
        return;
    player.positionMs = std::clamp(s.number("position"), 0, player.durationMs);
    sendPosition(phone);
}

const phone::EventKind kMusicEvents[] = {
    {"musicPlay", {"index", "list"}, &musicPlay},
    {"musicPause", {}, &musicPause},
    {"musicResume", {}, &musicResume},
    {"musicStop", {}, &musicStop},
    {"musicNext", {}, &musicNext},
    {"musicPrevious", {}, &musicPrevious},
    {"musicSeek", {"position"}, &musicSeek},
};
const phone::EventRegistrar kRegistrar(kMusicEvents);

} // namespace
