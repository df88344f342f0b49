// Radio playback through the controller: every command with the play state it sets before the
// call, whatever the phone answers; the phone's start reports, current-track and
// current-station answers, progress, player states and failures, fired or answered through the
// stand-in phone (from service threads of their own), with their signals, time texts and the
// state they leave; the pause a start report repeats; the covers of the item playing; the
// values the player screens keep; the history's save gate.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "NifSim.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/PlayTimeTexts.h"
#include "radio/RadioCallbacks.h"
#include "session/SessionCallbacks.h"
#include "TestSupport.h"

namespace {

using Lib = HiamlayanLib_Tavrel;

Lib *lib() { return Lib::instance(); }

// Compact output is one line of UTF-8, so the same string can be sent, searched for in a log line
// and measured with size() as the byte length the service reports.
std::string text(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// ---- what the phone sends ----

QJsonObject trackStart(const QString &title, const QJsonValue &duration = "1325", const QString &intro = "简介",
                       const char *code = "0")
{
    // The status travels as text, and "0" is the value the tests use for success; a caller passes
    // another code to build a failed report. The duration is a QJsonValue, so a test can send it
    // as text, as a number or as null.
    return QJsonObject{{"code", code},
                       {"message", ""},
                       {"track_id", "9001"},
                       {"track_title", title},
                       {"track_tags", "悬疑"},
                       {"track_intro", intro},
                       {"cover_url_small", "http://img.radio/track/9001_small.jpg"},
                       {"duration", duration}};
}

QJsonObject stationStart(const QString &name, const QString &programme, const char *code = "0")
{
    // Unlike a track's identifier, which is sent as text, the station's is a JSON number here.
    return QJsonObject{{"code", code},
                       {"message", ""},
                       {"radio_name", name},
                       {"program_name", programme},
                       {"cover_url_small", "http://img.radio/live/88_small.png"},
                       {"id", 88}};
}

QJsonObject progress(const QJsonValue &position, const QJsonValue &percentage = "0.25", const char *code = "0")
{
    // Position and percentage can also be text, number or null. The position counts milliseconds,
    // so "61500" is one minute and one second.
    return QJsonObject{{"code", code}, {"message", ""}, {"position", position}, {"percentage", percentage}};
}

QJsonObject playerState(const QJsonValue &state, const char *code = "0")
{
    // The state goes in as given, because the controller is expected to pass it on without
    // interpreting it.
    return QJsonObject{{"code", code}, {"message", ""}, {"state", state}};
}

// Fires the JSON notification registered as `name` from a service thread of its own (an empty
// text as the service sends it: null, length 0), then lets the controller's thread handle it.
void notify(const char *name, const std::string &json, bool empty = false)
{
    // Capturing by reference is sound only because the thread is joined before this function
    // returns; name, json and empty outlive it.
    std::thread service([&] {
        EXPECT_TRUE(nifsim::notifyJson(name, 0, empty ? nullptr : json.data(), empty ? 0 : json.size())) << name;
    });
    // The join has to come first: only then has the notification been delivered, so that the next
    // call finds the work it left for the controller's thread.
    service.join();
    tavreltest::processQueued();
}

// Every emission of the playback signals and of the phone's pause, in the order they came, as
// "name(arg, arg)".
class Heard
{
public:
    // Connects at construction, so only what is emitted while the object lives is recorded. Tests
    // create it before the command or report they watch, and call take() to drop what the
    // preparation emitted.
    explicit Heard(CTavrelControl *c)
    {
        using C = CTavrelControl;
        // Connection order does not affect the record: lines are appended as the signals are
        // emitted, so comparing the whole list also checks the order between different signals.
        hear(c, &C::signal_StartPlayTrackInfoEnd, "StartPlayTrackInfoEnd");
        hear(c, &C::signal_StartPlayRadioInfoEnd, "StartPlayRadioInfoEnd");
        hear(c, &C::signal_TrackProcessPlugInEnd, "TrackProcessPlugInEnd");
        hear(c, &C::signal_TrackProcessPlugInEndNoResult, "TrackProcessPlugInEndNoResult");
        hear(c, &C::signal_RadioProcessPlugInEnd, "RadioProcessPlugInEnd");
        hear(c, &C::signal_RadioProcessPlugInEndNoResult, "RadioProcessPlugInEndNoResult");
        hear(c, &C::signal_CurrentTrackDataEndNoResult, "CurrentTrackDataEndNoResult");
        hear(c, &C::signal_CurrentRadioDataEndNoResult, "CurrentRadioDataEndNoResult");
        hear(c, &C::signal_TrackStatusInfoEnd, "TrackStatusInfoEnd");
        hear(c, &C::signal_RadioStatusInfoEnd, "RadioStatusInfoEnd");
        hear(c, &C::signal_XM_PlayFailed, "XM_PlayFailed");
        hear(c, &C::signal_SourceCtrlPause, "SourceCtrlPause");
        hear(c, &C::signal_SaveHistoryListEnd, "SaveHistoryListEnd");
        hear(c, &C::signal_GetPlayStatus, "GetPlayStatus");
    }
    ~Heard()
    {
        // The slots hold a pointer to this object while the controller lives on into later tests.
        // A connection left in place would write into a destroyed vector at the next signal.
        for (const QMetaObject::Connection &c : m_connections)
            QObject::disconnect(c);
    }

    // What was heard since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        // Swapping with an empty vector hands over the lines and clears the record in one step, so
        // a second call straight afterwards returns nothing.
        out.swap(m_lines);
        return out;
    }

private:
    static std::string str(const QString &s) { return s.toStdString(); }
    static std::string str(int v) { return std::to_string(v); }
    // QString::number prints up to six significant digits without trailing zeros, so 0.46 becomes
    // "0.46" and 1.0 becomes "1". The expected lines rely on that form.
    static std::string str(double v) { return QString::number(v).toStdString(); }

    // The argument types are deduced from the signal, so one template serves every signature whose
    // arguments have a str() overload; a signal with another type fails to compile until an
    // overload is added.
    template <typename... Args>
    void hear(CTavrelControl *c, void (CTavrelControl::*signal)(Args...), const char *name)
    {
        // No receiver object is given, so the lambda runs directly in the emitting thread and
        // nothing is queued. The vector has no lock, which means the signals must come from the
        // test's own thread, as they do when processQueued handles the reports.
        m_connections.push_back(QObject::connect(c, signal, [this, name](Args... args) {
            std::string line = std::string(name) + "(";
            // The fold below visits the arguments from left to right and puts a comma before all
            // but the first. Arguments "01:01" and 0.46 give "TrackProcessPlugInEnd(01:01, 0.46)";
            // a signal without arguments gives "XM_PlayFailed()".
            bool first = true;
            ((line += (first ? "" : ", ") + str(args), first = false), ...);
            m_lines.push_back(line + ")");
        }));
    }

    std::vector<std::string> m_lines;
    // Kept only so that the destructor can undo the connections.
    std::vector<QMetaObject::Connection> m_connections;
};

using Lines = std::vector<std::string>;

// The controller, the library object and the play state are shared by the tests of the process, so
// SetUp puts back the values these tests depend on rather than building new objects.
class RadioPlaybackTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        tavreltest::resetPhone();
        radioState = {};
        iCurrentPlayApp = 0;
        // With 0 no source command has come from the phone, and a start report then raises no
        // repeated pause. A 2 left behind would add SourceCtrlPause to the expected signals of
        // other tests.
        iSourceCtrlType = 0;
        // Track reports set this to 0 and station reports to 1, so starting from 2 shows whether a
        // report touched it at all.
        lib()->iPlayType = 2;
        lib()->bSearchSoundPlay = false;
        lib()->qsTrackPlayTime.clear();
        lib()->dPercentage = 0;
        s_control->registerCallBack();
        // Handles whatever was still queued before the test body runs, so a late signal of an
        // earlier test is not heard by this one.
        tavreltest::processQueued();
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Commands

// The play state a command leaves, in the order of the columns of the design's table.
struct PlayState {
    // A play, next or previous command sets 0, and the start report raises it to 1. The history is
    // kept only at 1.
    int playStatus;
    // 2 while tracks play, 3 while a station plays, and 0 after a stop command.
    int playApp;
    // Held as a number and not as bool so that a table row can also carry k_, which a bool could
    // not represent.
    int pauseTrack;   // 0 or 1
    int pauseRadio;
    int playMode;
    // Station commands set -1 and the station's start report turns it into 1; for tracks it holds
    // the album's own identifier.
    int albumId;
};

PlayState playStateNow()
{
    // The values are listed in the order of the struct's members. All are plain integers, so two
    // swapped entries would compile and only show as wrong comparisons.
    return {iPlayStatus, iCurrentPlayApp, bPauseTrack ? 1 : 0, bPauseRadio ? 1 : 0, iPlayMode, iAlbumid};
}

void setPlayState(const PlayState &s)
{
    // Writes the globals directly, without any command, so a test can start from combinations the
    // commands themselves would not leave.
    iPlayStatus = s.playStatus;
    iCurrentPlayApp = s.playApp;
    bPauseTrack = s.pauseTrack != 0;
    bPauseRadio = s.pauseRadio != 0;
    iPlayMode = s.playMode;
    iAlbumid = s.albumId;
}

bool operator==(const PlayState &a, const PlayState &b)
{
    // Needed by EXPECT_EQ. A member added to PlayState must be added here too, or a difference in
    // it goes unnoticed.
    return a.playStatus == b.playStatus && a.playApp == b.playApp && a.pauseTrack == b.pauseTrack &&
           a.pauseRadio == b.pauseRadio && a.playMode == b.playMode && a.albumId == b.albumId;
}

std::ostream &operator<<(std::ostream &os, const PlayState &s)
{
    // GoogleTest finds this operator for failure messages and for PrintToString in the trace;
    // without it a PlayState would print as raw bytes.
    return os << "{status " << s.playStatus << ", app " << s.playApp << ", track paused " << s.pauseTrack
              << ", station paused " << s.pauseRadio << ", mode " << s.playMode << ", album " << s.albumId << "}";
}

// The marker must be a value no command sets. Neither 0 nor -1 would do, since both appear in the
// table as real results.
constexpr int k_ = INT_MIN;   // the command leaves this value as it was

TEST_F(RadioPlaybackTest, CommandsSetThePlayStateBeforeTheCallWhateverTheResult)
{
    struct Row {
        const char *service;
        std::function<int(CTavrelControl *)> call;
        // Carries its own trailing separator, so the identifier can be appended directly: "4, 1, "
        // becomes "(4, 1, <identifier>)", and a command without arguments uses an empty string.
        std::string logged;   // the arguments before the identifier
        PlayState sets;       // k_ where the command leaves the value
        bool pending;         // the identifier waits for an answer
    };
    using C = CTavrelControl;
    // The two pause flags are independent: track commands leave the station's flag alone and
    // station commands the track's. Stopping a track also puts the play mode back to 0, while
    // stopping a station leaves the mode. Player state queries change nothing and their
    // identifiers are not put on the waiting list.
    const Row rows[] = {
        {"NIF_XM_TrackPlay", [](C *c) { return c->QML_NIF_XM_RequestTrackPlay(4, 1); }, "4, 1, ", {0, 2, 0, k_, 0, k_}, false},
        // A negative index plays the first track; isSave goes as it is.
        {"NIF_XM_TrackPlay", [](C *c) { return c->QML_NIF_XM_RequestTrackPlay(-3, 7); }, "0, 7, ", {0, 2, 0, k_, 0, k_}, false},
        {"NIF_XM_PauseTrackPlay", [](C *c) { return c->QML_NIF_XM_RequestPauseTrackPlay(); }, "", {k_, k_, 1, k_, k_, k_}, false},
        {"NIF_XM_ResumeTrackPlay", [](C *c) { return c->QML_NIF_XM_RequesResumeTrackPlay(); }, "", {k_, 2, 0, k_, k_, k_}, false},
        {"NIF_XM_PlayNextTrack", [](C *c) { return c->QML_NIF_XM_RequestPlayNextTrack(); }, "", {0, k_, 0, k_, k_, k_}, false},
        {"NIF_XM_PlayPrevTrack", [](C *c) { return c->QML_NIF_XM_RequestPlayPrevTrack(); }, "", {0, k_, 0, k_, k_, k_}, false},
        {"NIF_XM_FastForword", [](C *c) { return c->QML_NIF_XM_RequestFastForword(); }, "", {k_, k_, k_, k_, k_, k_}, false},
        {"NIF_XM_FastBackword", [](C *c) { return c->QML_NIF_XM_RequestFastBackword(); }, "", {k_, k_, k_, k_, k_, k_}, false},
        {"NIF_XM_SetTrackPlayMode", [](C *c) { return c->QML_NIF_XM_RequestSetTrackPlayMode(3); }, "3, ", {k_, k_, k_, k_, 3, k_}, false},
        {"NIF_XM_SeekToTime", [](C *c) { return c->QML_NIF_XM_RequestSeekToTime(95); }, "95, ", {k_, k_, k_, k_, k_, k_}, false},
        {"NIF_XM_CurrentTrack", [](C *c) { return c->QML_NIF_XM_RequestCurrentTrack(); }, "", {k_, 2, k_, k_, k_, k_}, true},
        {"NIF_XM_StopTracePlay", [](C *c) { return c->QML_NIF_XM_RequestStopTracePlay(); }, "", {k_, 0, k_, k_, 0, k_}, false},
        {"NIF_XM_RadioPlay", [](C *c) { return c->QML_NIF_XM_RequestRadioPlay(2, 0); }, "2, 0, ", {0, 3, k_, 0, k_, -1}, false},
        {"NIF_XM_RadioPlay", [](C *c) { return c->QML_NIF_XM_RequestRadioPlay(-1, 1); }, "0, 1, ", {0, 3, k_, 0, k_, -1}, false},
        {"NIF_XM_PauseRadioPlay", [](C *c) { return c->QML_NIF_XM_RequestPauseRadioPlay(); }, "", {k_, k_, k_, 1, k_, k_}, false},
        {"NIF_XM_ResumeRadioPlay", [](C *c) { return c->QML_NIF_XM_RequestResumeRadioPlay(); }, "", {k_, 3, k_, 0, k_, k_}, false},
        {"NIF_XM_PlayNextRadio", [](C *c) { return c->QML_NIF_XM_RequestPlayNextRadio(); }, "", {0, k_, k_, 0, k_, -1}, false},
        {"NIF_XM_PlayPrevRadion", [](C *c) { return c->QML_NIF_XM_RequestPlayPrevRadion(); }, "", {0, k_, k_, 0, k_, -1}, false},
        {"NIF_XM_CurrentRadio", [](C *c) { return c->QML_NIF_XM_RequestCurrentRadio(); }, "", {k_, 3, k_, k_, k_, k_}, true},
        {"NIF_XM_StopLivePlay", [](C *c) { return c->QML_NIF_XM_RequestStopLivePlay(); }, "", {k_, 0, k_, k_, k_, k_}, false},
        {"NIF_XM_TrackPlayerState", [](C *c) { return c->QML_NIF_XM_GetTrackPlayStatus(); }, "", {k_, k_, k_, k_, k_, k_}, false},
        {"NIF_XM_RadioPlayerState", [](C *c) { return c->QML_NIF_XM_GetRadioPlayStatus(); }, "", {k_, k_, k_, k_, k_, k_}, false},
    };
    // From a fresh state and from one where every value differs from what any command sets.
    const PlayState starts[] = {{0, 0, 0, 0, 0, 0}, {1, 4, 1, 1, 5, 77}};
    // What the play state is while the service handles the call.
    static PlayState s_atCall;
    // The lambda captures nothing, so what it sees has to go into the static above. Taking the
    // state here and not after the call is what proves that it is set before the service is
    // reached.
    nifsim::setCallObserver([](const nifsim::CallInfo &, void *) { s_atCall = playStateNow(); }, nullptr);
    // Decremented before each use, so the calls get -6, -7 and so on. A different value per call
    // shows that the command returns this call's result and not a fixed or earlier one.
    int result = -5;
    for (const Row &row : rows) {
        // From the all-zero start, setting 0 cannot be told from leaving a value alone; the second
        // start separates the two. Stopping a track from {1, 4, 1, 1, 5, 77} must give {1, 0, 1,
        // 1, 0, 77}.
        for (const PlayState &start : starts) {
            SCOPED_TRACE(row.service + std::string(", from ") + ::testing::PrintToString(start));
            setPlayState(start);
            // Cleared for every call, because the log is compared as a whole below and a second
            // service call by the same command has to show up.
            nifsim::clearLog();
            nifsim::setResult(row.service, --result);   // failures (negative) included
            const int before = iReqId;
            EXPECT_EQ(row.call(s_control), result);
            const PlayState &s = row.sets;
            // Chooses between the value the command sets and the one it found. Playing a station
            // from the second start gives {0, 3, 1, 0, 5, -1}: the track's pause flag and the mode
            // are carried over.
            const auto pick = [](int sets, int was) { return sets == k_ ? was : sets; };
            const PlayState expected = {pick(s.playStatus, start.playStatus), pick(s.playApp, start.playApp),
                                        pick(s.pauseTrack, start.pauseTrack), pick(s.pauseRadio, start.pauseRadio),
                                        pick(s.playMode, start.playMode),     pick(s.albumId, start.albumId)};
            // Checked twice with the same expectation: at the call, and after the failed result
            // came back. A command that undid its state on failure would pass the first check and
            // not the second.
            EXPECT_EQ(s_atCall, expected);
            EXPECT_EQ(playStateNow(), expected);
            // One identifier, taken by this command.
            EXPECT_EQ(iReqId, before + 1);
            EXPECT_EQ(nifsim::callLog(),
                      Lines{std::string(row.service) + "(" + row.logged + std::to_string(iReqId.load()) + ")"});
            const std::vector<int> waiting = pending();
            // The newest identifier is last in the list. The list is tested for emptiness first
            // because back() on an empty vector is undefined.
            EXPECT_EQ(!waiting.empty() && waiting.back() == iReqId, row.pending);
            // The list is also changed from service threads, so it is cleared under its mutex.
            // Clearing it keeps an unanswered current query from remaining in the list for the
            // next round.
            std::lock_guard<std::mutex> lock(tavrel::pendingListMutex());
            vecReqID.clear();
        }
    }
    // Removed again so that commands of later tests no longer run the observer.
    nifsim::setCallObserver(nullptr, nullptr);
}

// Only the two current queries and the player states are answered through a callback.
TEST_F(RadioPlaybackTest, OnlyTheQueriesAreAnsweredThroughACallback)
{
    using C = CTavrelControl;
    // A vector and not a map, because the order of the calls matters: the expected identifiers are
    // compared with the pending ones in sequence.
    const std::vector<std::pair<const char *, std::function<void(C *)>>> answered = {
        {"NIF_XM_CurrentTrack", [](C *c) { c->QML_NIF_XM_RequestCurrentTrack(); }},
        {"NIF_XM_CurrentRadio", [](C *c) { c->QML_NIF_XM_RequestCurrentRadio(); }},
        {"NIF_XM_TrackPlayerState", [](C *c) { c->QML_NIF_XM_GetTrackPlayStatus(); }},
        {"NIF_XM_RadioPlayerState", [](C *c) { c->QML_NIF_XM_GetRadioPlayStatus(); }},
    };
    for (const auto &a : answered)
        a.second(s_control);
    // These three come after the queries on purpose: had any of them registered a callback, its
    // identifier would appear as an extra entry in the comparison below.
    s_control->QML_NIF_XM_RequestTrackPlay(0, 0);
    s_control->QML_NIF_XM_RequestRadioPlay(0, 0);
    s_control->QML_NIF_XM_RequestSeekToTime(5);
    std::vector<int> expected;
    for (const auto &a : answered)
        expected.push_back(nifsim::lastRequestId(a.first));
    // The stand-in lists every request with a callback still unanswered.
    EXPECT_EQ(nifsim::pendingRequests(), expected);
}

// ---------------------------------------------------------------------------------------------
// Time texts

TEST(PlayTimeTexts, DurationsAndPositionsAreMinutesAndSecondsOfAtLeastTwoDigits)
{
    struct Seconds {
        int seconds;
        const char *text;
    };
    // Minutes are seconds / 60 and are not carried into hours: 3725 gives 62 and a remainder of 5.
    // C++ division truncates toward zero and the remainder takes the dividend's sign, so -65 gives
    // -1 and -5, and -5 gives 0 and -5. The minus sign counts toward the two-character width.
    const Seconds durations[] = {
        {3725, "62:05"}, {59, "00:59"}, {6005, "100:05"}, {0, "00:00"}, {60, "01:00"},
        // Negative times print their truncated parts as printf does.
        {-5, "00:-5"}, {-65, "-1:-5"}, {-600, "-10:00"},
        {INT_MAX, "35791394:07"}, {INT_MIN, "-35791394:-8"},
    };
    for (const Seconds &d : durations)
        EXPECT_EQ(tavrel::playTimeText(d.seconds).toStdString(), d.text) << d.seconds;

    // Milliseconds are first truncated to whole seconds, also toward zero, so both 999 and -999
    // read as 00:00. 61500 becomes 61 seconds and then 01:01; INT_MAX becomes 2147483 seconds,
    // which is 35791 minutes and 23 seconds.
    const Seconds positions[] = {
        {61500, "01:01"}, {999, "00:00"}, {1000, "00:01"}, {-999, "00:00"}, {-1000, "00:-1"},
        {INT_MAX, "35791:23"}, {INT_MIN, "-35791:-23"},
    };
    for (const Seconds &p : positions)
        EXPECT_EQ(tavrel::playPositionText(p.seconds).toStdString(), p.text) << p.seconds << " ms";

    // The live position is a long, and its minutes and seconds come back as two separate texts and
    // not as one joined with a colon.
    struct Live {
        long milliseconds;
        const char *minutes, *seconds;
    };
    // The width of long depends on the platform, so the largest value has two expectations. With 8
    // bytes it is 9223372036854775 whole seconds, that is 153722867280912 minutes and 55 seconds;
    // with 4 bytes it equals INT_MAX.
    const Live live[] = {
        {3600000, "60", "00"}, {61500, "01", "01"}, {999, "00", "00"}, {-61500, "-1", "-1"}, {0, "00", "00"},
        {LONG_MAX, sizeof(long) == 8 ? "153722867280912" : "35791", sizeof(long) == 8 ? "55" : "23"},
    };
    for (const Live &l : live) {
        const tavrel::LivePlayTime t = tavrel::livePlayTime(l.milliseconds);
        EXPECT_EQ(t.minutes.toStdString(), l.minutes) << l.milliseconds;
        EXPECT_EQ(t.seconds.toStdString(), l.seconds) << l.milliseconds;
    }
}

// ---------------------------------------------------------------------------------------------
// Start reports

TEST_F(RadioPlaybackTest, ATrackStartShowsTheTrackRaisesThePlayStateAndSavesTheHistory)
{
    Heard heard(s_control);
    s_control->QML_NIF_XM_RequestTrackPlay(2, 1);
    // Makes sure the command left 0, so that the 1 checked after the report can only have come
    // from the report.
    ASSERT_EQ(iPlayStatus, 0);
    // 150 characters of one UTF-16 unit each, longer than the 100 units that are shown.
    const QString intro = QString(QStringLiteral("介")).repeated(150);
    notify("NIF_XM_StartPlayTrackPlugIn", text(trackStart(QStringLiteral("第一集"), "3725", intro)));
    // The order is part of the check: the track's details are shown first, and the history save
    // ends after them.
    EXPECT_EQ(heard.take(), (Lines{"StartPlayTrackInfoEnd(第一集, 悬疑, " + intro.left(100).toStdString() + ", 62:05)",
                                  "SaveHistoryListEnd()"}));
    EXPECT_EQ(iPlayStatus, 1);
    EXPECT_EQ(lib()->iPlayType, 0);
    // The name and identifier are read back from the controller after handling, so the report is
    // kept and not merely passed on with the signal.
    EXPECT_EQ(s_control->QML_GetCurTrackName(), QStringLiteral("第一集"));
    EXPECT_EQ(s_control->QML_GetTrackId(), QStringLiteral("9001"));
    // The start leaves the rest of the play state as the command left it.
    EXPECT_EQ(iCurrentPlayApp, 2);

    // A duration sent as a number is read the same way; a shorter introduction stays whole.
    notify("NIF_XM_StartPlayTrackPlugIn", text(trackStart("t", 59, "短")));
    EXPECT_EQ(heard.take(), (Lines{"StartPlayTrackInfoEnd(t, 悬疑, 短, 00:59)", "SaveHistoryListEnd()"}));
}

TEST_F(RadioPlaybackTest, AnIntroductionIsNeverCutInsideACharacter)
{
    Heard heard(s_control);
    // 99 characters, then one of two UTF-16 units across the cut.
    const QString intro = QString(QLatin1Char('a')).repeated(99) + QString::fromUcs4(U"😀") + QStringLiteral("bc");
    // The introduction has 103 units: 99 letters, a surrogate pair at units 100 and 101, and two
    // more letters. Cutting at 100 would leave half a pair, so the cut moves back and 99 letters
    // remain.
    notify("NIF_XM_StartPlayTrackPlugIn", text(trackStart("t", "0", intro)));
    const Lines lines = heard.take();
    // Stops the test here when nothing was heard, since front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "StartPlayTrackInfoEnd(t, 悬疑, " + std::string(99, 'a') + ", 00:00)");
}

TEST_F(RadioPlaybackTest, AStationStartShowsTheStationAndMarksTheAlbumIdAsAStation)
{
    Heard heard(s_control);
    s_control->QML_NIF_XM_RequestRadioPlay(0, 1);
    // The command alone leaves -1, an id for which the history gate stays closed unless the item
    // was a searched one. Only the start report below opens it.
    EXPECT_EQ(s_control->QML_getAlbumid(), -1);
    notify("NIF_XM_StartPlayRadioPlugIn", text(stationStart(QStringLiteral("辽宁之声"), QStringLiteral("早间新闻"))));
    EXPECT_EQ(heard.take(), (Lines{"StartPlayRadioInfoEnd(辽宁之声, 早间新闻)", "SaveHistoryListEnd()"}));
    // 1 takes the place of the -1, so the album id is above 0 and the history gate lets a started
    // station through.
    EXPECT_EQ(s_control->QML_getAlbumid(), 1);
    EXPECT_EQ(iPlayStatus, 1);
    EXPECT_EQ(lib()->iPlayType, 1);
    EXPECT_EQ(iCurrentPlayApp, 3);
}

// Whether the phone's source was paused is decided when the start report arrives.
TEST_F(RadioPlaybackTest, AStartArrivingWhileTheSourceIsPausedIsPausedAgain)
{
    struct Case {
        const char *name;
        // The phone's last source command: 1 is play, 2 is pause, 3 is stop, and 0 means none has
        // come.
        int atArrival;
        int beforeHandled;   // the phone's next source command, before the controller's thread runs
        bool pausedAgain;
    };
    // The two middle cases decide the matter, since the command changes between arrival and
    // handling: 2 then 1 must still pause, and 1 then 2 must not. In the others both moments
    // agree.
    const Case cases[] = {
        {"paused", 2, 2, true},
        {"paused, played before handled", 2, 1, true},
        {"played", 1, 1, false},
        {"played, paused before handled", 1, 2, false},
        {"stopped", 3, 3, false},
        {"no command yet", 0, 0, false},
    };
    struct Start {
        const char *notification;
        std::string json;
        std::string shown;
    };
    const Start starts[] = {
        {"NIF_XM_StartPlayTrackPlugIn", text(trackStart("t", "61")), "StartPlayTrackInfoEnd(t, 悬疑, 简介, 01:01)"},
        {"NIF_XM_StartPlayRadioPlugIn", text(stationStart("s", "p")), "StartPlayRadioInfoEnd(s, p)"},
    };
    Heard heard(s_control);
    for (const Start &start : starts) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(start.notification) + ", " + c.name);
            iSourceCtrlType = c.atArrival;
            // notify() is not used here, because it also runs the controller's queue and would
            // leave no gap in which to change the source command.
            std::thread service([&] {
                nifsim::notifyJson(start.notification, 0, start.json.data(), start.json.size());
            });
            service.join();
            // Set after the join and before the queue runs, which is the window in question. Code
            // that read the value while handling the report would give the wrong result in the two
            // changing cases.
            iSourceCtrlType = c.beforeHandled;
            tavreltest::processQueued();
            // The repeated pause belongs between the item's details and the end of the history
            // save, so it is inserted there and not added at the end.
            Lines expected{start.shown};
            if (c.pausedAgain)
                expected.push_back("SourceCtrlPause()");
            expected.push_back("SaveHistoryListEnd()");
            EXPECT_EQ(heard.take(), expected);
        }
    }
}

// Nothing of the play state moves for a start report without data, one that does not parse or
// one whose status failed; only an empty track start says so.
TEST_F(RadioPlaybackTest, StartReportsThatCarryNoStartChangeNothing)
{
    struct Notification {
        const char *name;
        std::string failed;     // a report whose status failed
        // What an empty report raises: the no-result signal for a track, nothing for a station.
        Lines whenEmpty;
    };
    const Notification notifications[] = {
        {"NIF_XM_StartPlayTrackPlugIn", text(trackStart("failed", "10", "i", "5")), {"TrackProcessPlugInEndNoResult()"}},
        {"NIF_XM_StartPlayRadioPlugIn", text(stationStart("failed", "p", "5")), {}},
    };
    // Unscoped on purpose, so a value converts to a number for the trace text.
    enum Kind { Empty, NotParsed, FailedStatus };
    Heard heard(s_control);
    // Gives the controller a known track and station to hold, against which a wrongly accepted
    // report would show.
    notify("NIF_XM_StartPlayTrackPlugIn", text(trackStart("held", "10")));
    notify("NIF_XM_StartPlayRadioPlugIn", text(stationStart("held", "p")));
    // Drops the signals of the two preparing reports.
    heard.take();
    for (const Notification &n : notifications) {
        for (Kind kind : {Empty, NotParsed, FailedStatus}) {
            SCOPED_TRACE(std::string(n.name) + ", case " + std::to_string(kind));
            // These three values all differ from what a successful start would leave: it would
            // raise the status to 1, set the kind to 0 or 1 and, for a station, set the album id
            // to 1.
            iPlayStatus = 0;
            iAlbumid = 4012;
            lib()->iPlayType = 2;
            // For the empty case the text passed is ignored, because notify() sends a null pointer
            // with length 0. The unparsable case is an object that breaks off after its first key.
            notify(n.name, kind == NotParsed ? std::string("{\"code\":") : n.failed, kind == Empty);
            EXPECT_EQ(heard.take(), kind == Empty ? n.whenEmpty : Lines{});
            EXPECT_EQ(iPlayStatus, 0);
            EXPECT_EQ(iAlbumid, 4012);
            EXPECT_EQ(lib()->iPlayType, 2);
            // The failed track report carries the title "failed", so reading "held" shows that it
            // did not replace the stored one.
            EXPECT_EQ(s_control->QML_GetCurTrackName(), QStringLiteral("held"));
        }
    }
    // The held reports are those before: the current answers' covers are still theirs.
    nifsim::clearLog();
    // Asks for the cover of the track held; the one image request counted below shows that its
    // address is still there.
    s_control->QML_NIF_XM_RequestPlayTrackIcon();
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_GetImage").size(), 1u);
    s_control->QML_NIF_NET_DeleteImage();
}

// ---------------------------------------------------------------------------------------------
// Current track and station

TEST_F(RadioPlaybackTest, CurrentAnswersShowWhatPlaysAndChangeNothingElse)
{
    Heard heard(s_control);
    // As with ignored start reports, the three values are chosen so that handling an answer like a
    // start would change at least one of them.
    iPlayStatus = 0;
    lib()->iPlayType = 2;
    iAlbumid = 4012;

    s_control->QML_NIF_XM_RequestCurrentTrack();
    // Read directly after the request, because answers are matched by identifier and the requests
    // that follow take new ones.
    const int trackReq = nifsim::lastRequestId("NIF_XM_CurrentTrack");
    s_control->QML_NIF_XM_RequestCurrentRadio();
    const int stationReq = nifsim::lastRequestId("NIF_XM_CurrentRadio");
    s_control->QML_NIF_XM_RequestSeekToTime(10);   // a newer request: the answers are shown all the same
    // Both answers arrive before the queue runs. That makes it possible to check the waiting list
    // between arrival and handling.
    ASSERT_TRUE(nifsim::answerFromThread(trackReq, text(trackStart(QStringLiteral("正在播放"), "6005"))));
    ASSERT_TRUE(nifsim::answerFromThread(stationReq, text(stationStart("s", "p"))));
    EXPECT_TRUE(pending().empty());   // both left the pending list when they arrived
    tavreltest::processQueued();
    // Shown in the order they arrived and with the same signals as a start, but without
    // SaveHistoryListEnd. 6005 seconds reads 100:05.
    EXPECT_EQ(heard.take(), (Lines{"StartPlayTrackInfoEnd(正在播放, 悬疑, 简介, 100:05)", "StartPlayRadioInfoEnd(s, p)"}));
    EXPECT_EQ(s_control->QML_GetCurTrackName(), QStringLiteral("正在播放"));
    EXPECT_EQ(s_control->QML_GetTrackId(), QStringLiteral("9001"));
    // No start: the play state, the kind of item and the album id stay; no history save.
    EXPECT_EQ(iPlayStatus, 0);
    EXPECT_EQ(lib()->iPlayType, 2);
    EXPECT_EQ(iAlbumid, 4012);
}

TEST_F(RadioPlaybackTest, EmptyCurrentAnswersSayNoResultAndOnlyTheTrackLogsIt)
{
    Heard heard(s_control);
    s_control->QML_NIF_XM_RequestCurrentTrack();
    // The answer and its handling both run inside the capture, so output from either step is
    // included. A failing ASSERT leaves only this lambda; the test itself goes on.
    const std::string trackLog = tavreltest::printedBy([] {
        ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_CurrentTrack")));
        tavreltest::processQueued();
    });
    EXPECT_EQ(trackLog, "signal_CurrentTrackDataEndNoResult");   // without a line end
    s_control->QML_NIF_XM_RequestCurrentRadio();
    const std::string stationLog = tavreltest::printedBy([] {
        ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_CurrentRadio")));
        tavreltest::processQueued();
    });
    // The two queries differ here: the station's empty answer raises its signal as the track's
    // does but prints nothing.
    EXPECT_EQ(stationLog, "");
    EXPECT_EQ(heard.take(), (Lines{"CurrentTrackDataEndNoResult()", "CurrentRadioDataEndNoResult()"}));
    EXPECT_TRUE(pending().empty());
}

// ---------------------------------------------------------------------------------------------
// Progress

TEST_F(RadioPlaybackTest, TrackProgressIsShownAndKept)
{
    Heard heard(s_control);
    // Begins with the station's value, so the 0 expected further down must come from the progress
    // report.
    lib()->iPlayType = 1;
    // Both values are sent as text; the position becomes 01:01 and the percentage the number 0.46.
    notify("NIF_XM_TrackProcessPlugIn", text(progress("61500", "0.46")));
    EXPECT_EQ(heard.take(), Lines{"TrackProcessPlugInEnd(01:01, 0.46)"});
    EXPECT_EQ(s_control->QML_GetTrackPlayTime(), QStringLiteral("01:01"));
    EXPECT_DOUBLE_EQ(s_control->QML_GetPercentage(), 0.46);
    EXPECT_EQ(lib()->iPlayType, 0);

    // The same fields as JSON numbers. 999 ms is less than a whole second and shows 00:00, and a
    // percentage of 1 prints without decimals.
    notify("NIF_XM_TrackProcessPlugIn", text(progress(999, 1)));
    EXPECT_EQ(heard.take(), Lines{"TrackProcessPlugInEnd(00:00, 1)"});
    // Without data: no result, the kept values stay; a failed status is not shown.
    notify("NIF_XM_TrackProcessPlugIn", "", true);
    notify("NIF_XM_TrackProcessPlugIn", text(progress("5000", "0.5", "1")));
    notify("NIF_XM_TrackProcessPlugIn", "[");
    // Three reports went in and a single signal came out, the one for the empty report. The failed
    // and the unparsable ones stay silent.
    EXPECT_EQ(heard.take(), Lines{"TrackProcessPlugInEndNoResult()"});
    // The values are still those of the last report shown, 999 ms and 1, and not the 5000 ms and
    // 0.5 of the failed one.
    EXPECT_EQ(s_control->QML_GetTrackPlayTime(), QStringLiteral("00:00"));
    EXPECT_DOUBLE_EQ(s_control->QML_GetPercentage(), 1.0);
}

TEST_F(RadioPlaybackTest, LiveProgressHandsOverMinutesAndSecondsAndKeepsNoText)
{
    Heard heard(s_control);
    // Begins with the track's value, so the change to 1 is visible.
    lib()->iPlayType = 0;
    s_control->QML_NIF_XM_RequestRadioPlay(0, 0);
    notify("NIF_XM_RadioProcessPlugIn", text(progress("3600000", QJsonValue())));
    notify("NIF_XM_RadioProcessPlugIn", text(progress("61500", QJsonValue())));
    // Two arguments, not one text: 3600000 ms is handed over as 60 and 00, with no hours.
    EXPECT_EQ(heard.take(), (Lines{"RadioProcessPlugInEnd(60, 00)", "RadioProcessPlugInEnd(01, 01)"}));
    EXPECT_EQ(lib()->iPlayType, 1);
    // For tracks the corresponding text is kept after a progress report; for a live station it
    // stays empty.
    EXPECT_EQ(s_control->QML_GetRadioPlayTime(), QString());
    notify("NIF_XM_RadioProcessPlugIn", "", true);
    notify("NIF_XM_RadioProcessPlugIn", text(progress("1000", QJsonValue(), "-1")));
    // Only the empty report is answered. A negative code counts as a failed status just as a
    // positive one does.
    EXPECT_EQ(heard.take(), Lines{"RadioProcessPlugInEndNoResult()"});
}

// A number beyond the integer it is read into reads as the nearest value that integer holds;
// text after the digits is not read, and no digits read as 0.
TEST_F(RadioPlaybackTest, TimesBeyondTheirIntegerAreReadAsItsNearestValue)
{
    struct Case {
        const char *notification;
        QJsonObject json;
        std::string shown;
    };
    // Live positions are read into a long, so the limits on the screen depend on its width, while
    // durations and track positions are limited by int on every platform.
    const std::string liveMax = sizeof(long) == 8 ? "RadioProcessPlugInEnd(153722867280912, 55)"
                                                  : "RadioProcessPlugInEnd(35791, 23)";
    const std::string liveMin = sizeof(long) == 8 ? "RadioProcessPlugInEnd(-153722867280912, -55)"
                                                  : "RadioProcessPlugInEnd(-35791, -23)";
    // Reading is lenient: leading blanks are skipped and it ends at the first character that is
    // not a digit, so " 125s" is 125 seconds and shows 02:05. 2147483648 is one above INT_MAX and
    // is held at that limit rather than wrapping to a negative time.
    const Case cases[] = {
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", "99999999999999999999"),
         "StartPlayTrackInfoEnd(t, 悬疑, 简介, 35791394:07)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", "-99999999999999999999"),
         "StartPlayTrackInfoEnd(t, 悬疑, 简介, -35791394:-8)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", "2147483648"), "StartPlayTrackInfoEnd(t, 悬疑, 简介, 35791394:07)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", " 125s"), "StartPlayTrackInfoEnd(t, 悬疑, 简介, 02:05)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", "abc"), "StartPlayTrackInfoEnd(t, 悬疑, 简介, 00:00)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", QJsonValue()), "StartPlayTrackInfoEnd(t, 悬疑, 简介, 00:00)"},
        {"NIF_XM_StartPlayTrackPlugIn", trackStart("t", "-65"), "StartPlayTrackInfoEnd(t, 悬疑, 简介, -1:-5)"},
        {"NIF_XM_TrackProcessPlugIn", progress("99999999999999999999", "0"), "TrackProcessPlugInEnd(35791:23, 0)"},
        {"NIF_XM_TrackProcessPlugIn", progress("-99999999999999999999", "0"), "TrackProcessPlugInEnd(-35791:-23, 0)"},
        {"NIF_XM_TrackProcessPlugIn", progress("-61500", "-0.5"), "TrackProcessPlugInEnd(-1:-1, -0.5)"},
        {"NIF_XM_RadioProcessPlugIn", progress("999999999999999999999999", QJsonValue()), liveMax},
        {"NIF_XM_RadioProcessPlugIn", progress("-999999999999999999999999", QJsonValue()), liveMin},
        {"NIF_XM_RadioProcessPlugIn", progress("-61500", QJsonValue()), "RadioProcessPlugInEnd(-1, -1)"},
    };
    Heard heard(s_control);
    for (const Case &c : cases) {
        SCOPED_TRACE(text(c.json));
        notify(c.notification, text(c.json));
        const Lines lines = heard.take();
        ASSERT_FALSE(lines.empty());
        // Only the first line is compared, because a start report is followed by the history
        // signal and a progress report is not.
        EXPECT_EQ(lines.front(), c.shown);
    }
}

// ---------------------------------------------------------------------------------------------
// Player states and failures

TEST_F(RadioPlaybackTest, PlayerStatesAreLoggedNeitherErasedNorJudgedAndCarryTheirState)
{
    Heard heard(s_control);
    const struct {
        const char *service, *callback, *signal;
        // Plain function pointers are enough, since the lambdas in the table capture nothing.
        void (*ask)(CTavrelControl *);
    } rows[] = {
        {"NIF_XM_TrackPlayerState", "NIF_XM_GetTrackStatusDataCB", "TrackStatusInfoEnd",
         [](CTavrelControl *c) { c->QML_NIF_XM_GetTrackPlayStatus(); }},
        {"NIF_XM_RadioPlayerState", "NIF_XM_GetRadioStatusDataCB", "RadioStatusInfoEnd",
         [](CTavrelControl *c) { c->QML_NIF_XM_GetRadioPlayStatus(); }},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.service);
        r.ask(s_control);
        const int reqID = nifsim::lastRequestId(r.service);
        // A catalogue request after it, still waiting: the state answer leaves it waiting and is
        // handled all the same.
        s_control->QML_NIF_XM_RequestCategoriesList();
        // Taken after the catalogue request and before the answer, so any change made by the state
        // answer would show in the later comparison.
        const std::vector<int> waiting = pending();
        const std::string json = text(playerState("7"));
        const std::string log = tavreltest::printedBy([&] {
            ASSERT_TRUE(nifsim::answerFromThread(reqID, json));
            tavreltest::processQueued();
        });
        // The line holds two identifiers: the answered request's own, and the newest one taken,
        // here the catalogue request's. The length is counted in bytes of the JSON text, and the
        // line ends with a full stop and a line end.
        EXPECT_EQ(log, "-----[Tavrel]------" + std::string(r.callback) + "---return reqID is " + std::to_string(reqID) +
                           ", location ID is " + std::to_string(iReqId.load()) + ",jsonLength is " +
                           std::to_string(json.size()) + ",context " + json + ".\n");
        EXPECT_EQ(pending(), waiting);
        // The state was sent as the text "7" and comes out as 7, with no mapping to another value.
        EXPECT_EQ(heard.take(), Lines{std::string(r.signal) + "(7)"});

        // Empty, unreadable or failed: logged, nothing shown.
        r.ask(s_control);
        const int again = nifsim::lastRequestId(r.service);
        const std::string emptyLog = tavreltest::printedBy([&] {
            ASSERT_TRUE(nifsim::answerEmpty(again));
            tavreltest::processQueued();
        });
        // The empty answer is still logged, with length 0 and nothing between "context " and the
        // full stop.
        EXPECT_NE(emptyLog.find("jsonLength is 0,context ."), std::string::npos) << emptyLog;
        for (const std::string &bad : {std::string("{"), text(playerState("7", "2"))}) {
            // Asked anew for each bad answer, so that both have a request of their own to answer.
            r.ask(s_control);
            ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId(r.service), bad));
        }
        tavreltest::processQueued();
        EXPECT_EQ(heard.take(), Lines{});
        // The catalogue request is never answered in this test, so it is removed by hand before
        // the next row compares the list.
        std::lock_guard<std::mutex> lock(tavrel::pendingListMutex());
        vecReqID.clear();
    }
}

TEST_F(RadioPlaybackTest, AFailureIsSignalledAndLeavesThePlayState)
{
    Heard heard(s_control);
    // Playing a track and pausing the station gives a state that is not all zeros, so a failure
    // that reset the play state would be noticed.
    s_control->QML_NIF_XM_RequestTrackPlay(1, 0);
    s_control->QML_NIF_XM_RequestPauseRadioPlay();
    const PlayState before = playStateNow();
    // The body does not matter: an object with an error code, an empty report and plain text each
    // raise the signal once, and the track's and the station's notifications share the same
    // signal.
    notify("NIF_XM_PlayOnFailedCallbackPlugIn", "{\"code\":\"404\"}");
    notify("NIF_XM_PlayRadioOnFailedCallbackPlugIn", "", true);
    notify("NIF_XM_PlayOnFailedCallbackPlugIn", "not json at all");
    EXPECT_EQ(heard.take(), (Lines{"XM_PlayFailed()", "XM_PlayFailed()", "XM_PlayFailed()"}));
    EXPECT_EQ(playStateNow(), before);
}

// ---------------------------------------------------------------------------------------------
// Covers, kept values, the history's gate

TEST_F(RadioPlaybackTest, TheCoverOfTheItemPlayingIsDownloadedForThePlayer)
{
    // The held reports outlast a test, so both are dropped first; otherwise the cover of an
    // earlier test's item would be requested below.
    Lib::startPlayTrackRecord().release();
    Lib::currentRadioRecord().release();
    nifsim::clearLog();
    s_control->QML_NIF_XM_RequestPlayTrackIcon();
    s_control->QML_NIF_XM_RequestPlayRadioIcon();
    EXPECT_TRUE(nifsim::callLog().empty());   // nothing playing reported yet

    notify("NIF_XM_StartPlayTrackPlugIn", text(trackStart("t")));
    notify("NIF_XM_StartPlayRadioPlugIn", text(stationStart("s", "p")));
    s_control->QML_NIF_XM_RequestPlayTrackIcon();
    // Read before the station's cover is requested, because that request takes the next identifier
    // and the answer further down is meant for the track's.
    const int trackReq = iReqId;
    s_control->QML_NIF_XM_RequestPlayRadioIcon();
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_GetImage"),
              (Lines{"NIF_NEWS_GetImage(\"http://img.radio/track/9001_small.jpg\", 37, " + std::to_string(trackReq) + ")",
                     "NIF_NEWS_GetImage(\"http://img.radio/live/88_small.png\", 34, " + std::to_string(iReqId.load()) +
                         ")"}));
    // Attached only now, so it counts just the cover answered below.
    QSignalSpy saved(s_control, &CTavrelControl::signal_ImageSaveFinishedForPlayer);
    ASSERT_TRUE(nifsim::answerFromThread(trackReq, "PNG"));
    tavreltest::processQueued();
    // An ASSERT, since reading the first entry of an empty spy would be out of range.
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toInt(), 0);
    s_control->QML_NIF_NET_DeleteImage();
}

TEST_F(RadioPlaybackTest, ValuesThePlayerScreensKeepReadBackAsStored)
{
    Heard heard(s_control);
    nifsim::clearLog();
    // Expects the button's initial value, which nothing earlier may have left at false; the test
    // itself sets it back to true for the same reason.
    EXPECT_EQ(s_control->QML_XM_GetPlayBtnStates(), 1);
    s_control->QML_XM_SetPlayBtnStates(false);
    EXPECT_EQ(s_control->QML_XM_GetPlayBtnStates(), 0);
    s_control->QML_XM_SetPlayBtnStates(true);
    EXPECT_EQ(s_control->QML_XM_GetPlayBtnStates(), 1);
    s_control->QML_SetTrackId(QStringLiteral("77"));
    EXPECT_EQ(s_control->QML_GetTrackId(), QStringLiteral("77"));
    s_control->QML_SetPlayTime(QStringLiteral("03:20"));
    EXPECT_EQ(s_control->QML_GetPlayTime(), QStringLiteral("03:20"));
    s_control->QML_SetRaidoPlayIndex(4);
    EXPECT_EQ(s_control->QML_GetRaidoPlayIndex(), 4);
    s_control->QML_SetRaidoPlayId(QStringLiteral("88"));
    EXPECT_EQ(s_control->QML_GetRaidoPlayId(), QStringLiteral("88"));
    s_control->QML_SetTrackPlayIndex(6);
    EXPECT_EQ(s_control->QML_GetTrackPlayIndex(), 6);
    // These are commands and not plain setters: the pause flag and the mode they set are read
    // through the getters below, and they are the two calls expected in the log.
    s_control->QML_NIF_XM_RequestPauseTrackPlay();
    s_control->QML_NIF_XM_RequestSetTrackPlayMode(2);
    EXPECT_TRUE(s_control->QML_GetIsTrackPause());
    EXPECT_FALSE(s_control->QML_GetIsRadioPause());
    EXPECT_EQ(s_control->QML_GetTrackPlayMode(), 2);
    // The phone's own pause leaves the head unit's pause flags alone.
    iSourceCtrlType = 0;
    // Called as the phone would call it, directly and not through a notification; the signal
    // follows when the queue runs.
    NIF_Link_SourceCtrlPauseCB(1);
    tavreltest::processQueued();
    EXPECT_FALSE(s_control->QML_GetIsRadioPause());
    s_control->QML_GetPlayStatus();
    EXPECT_EQ(heard.take(), (Lines{"SourceCtrlPause()", "GetPlayStatus()"}));
    // Storing sends nothing: the phone heard only the two commands.
    EXPECT_EQ(nifsim::callLog(), (Lines{"NIF_XM_PauseTrackPlay(" + std::to_string(iReqId - 1) + ")",
                                        "NIF_XM_SetTrackPlayMode(2, " + std::to_string(iReqId.load()) + ")"}));
}

TEST_F(RadioPlaybackTest, HistoryPlayEmptiesTheAlbumTrackListForAFreshStart)
{
    // The list is filled in three steps: the request, its answer handled by the queue, and
    // QML_SetAlbumsBrowseList, which puts the tracks into the model.
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_GetAlbumsBrowse"),
                               R"({"code":"0","page":1,"total":2,"count":2,"tracks":[{"id":1},{"id":2}]})"));
    tavreltest::processQueued();
    s_control->QML_SetAlbumsBrowseList();
    // The list must hold rows first, or finding it empty later would prove nothing.
    ASSERT_EQ(lib()->model(Lib::AlbumsBrowseListModel)->rowCount(), 2);
    ASSERT_EQ(lib()->iAlbumsBrowseLoadedNum, 2);

    // Switching the flag off must leave the list as it is; only switching it on empties it.
    s_control->QML_SetIsHistoryPlay(false);
    EXPECT_FALSE(s_control->QML_GetIsHistoryPlay());
    EXPECT_EQ(lib()->model(Lib::AlbumsBrowseListModel)->rowCount(), 2);
    s_control->QML_SetIsHistoryPlay(true);
    EXPECT_TRUE(s_control->QML_GetIsHistoryPlay());
    EXPECT_EQ(lib()->model(Lib::AlbumsBrowseListModel)->rowCount(), 0);
    // The count of loaded tracks has to go back to 0 together with the rows, or it would claim
    // tracks the model no longer shows.
    EXPECT_EQ(lib()->iAlbumsBrowseLoadedNum, 0);
    // A page 2 answer now is the first the list shows.
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 2, 20);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_GetAlbumsBrowse"),
                               R"({"code":"0","page":2,"total":30,"count":1,"tracks":[{"id":21}]})"));
    tavreltest::processQueued();
    s_control->QML_SetAlbumsBrowseList();
    // One row remains, with identifier 21, so neither track of page 1 has come back and the page
    // number does not prevent the list from starting there.
    EXPECT_EQ(tavreltest::modelRows(lib()->model(Lib::AlbumsBrowseListModel), "|", 2), QStringList{"|21"});
    // The flag lives in the shared controller and is switched off again for the tests that follow.
    s_control->QML_SetIsHistoryPlay(false);
}

TEST_F(RadioPlaybackTest, TheHistoryKeepsOnlyAStartedAlbumTrackSearchedTrackOrStation)
{
    struct Case {
        int playStatus;
        int albumId;
        bool searched;
        bool kept;
    };
    // An item is kept when the status is 1 and either the album id is above 0 or the track came
    // from a search. A searched track passes even with 0 or -1, but not before it has started.
    const Case cases[] = {
        {0, 4012, false, false}, {0, 1, true, false},    {1, 4012, false, true}, {1, 1, false, true},
        {1, 0, false, false},    {1, -1, false, false},  {1, 0, true, true},     {1, -1, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.playStatus << ", album " << c.albumId << ", searched " << c.searched);
        iPlayStatus = c.playStatus;
        iAlbumid = c.albumId;
        lib()->bSearchSoundPlay = c.searched;
        EXPECT_EQ(historySaveAllowed(), c.kept);
    }

    // Whatever the gate decides, the end signal follows unless refresh is 0.
    Heard heard(s_control);
    // Closes the gate for the calls below, so the signals heard there do not depend on anything
    // being saved.
    iPlayStatus = 0;
    s_control->QML_SaveHistoryList(0);
    EXPECT_EQ(heard.take(), Lines{});
    // Without an argument the end is signalled, so the default is not 0; the -3 after it shows
    // that a negative value signals as well.
    s_control->QML_SaveHistoryList();
    s_control->QML_SaveHistoryList(-3);
    EXPECT_EQ(heard.take(), (Lines{"SaveHistoryListEnd()", "SaveHistoryListEnd()"}));
}
