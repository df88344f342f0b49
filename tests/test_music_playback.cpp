// Music playback through the controller: the play request with its three lists, the transport
// commands with their identifiers and state, the play and progress notices the phone sends
// (through their registrations, from a service thread too), fast forward and back, the player
// status, the recommended song list with its covers, and the picture of the song playing.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "MusicTestSupport.h"
#include "music/BaiduMusicLib_Tavrel.h"

namespace {

using musictest::compactTitles;
using musictest::songList;
using musictest::titlesOf;
using tavreltest::modelRows;

// The play texts of success and failure have the same fields, so the registration a text arrives
// through does not decide its meaning; the tests below cross the two on purpose.
const char *const kSuccess = "NIF_Baidu_OnPlaySuccessPlugIn";
const char *const kFailure = "NIF_Baidu_OnPlayFailPlugIn";
const char *const kPosition = "NIF_Baidu_PositionPlugIn";

// Index and duration (milliseconds) go into the text unchecked, so a test can report rows outside
// the list or negative times. A result other than 0, positive or negative, makes it a failure.
std::string playNotice(int index, long long duration, int result = 0)
{
    return R"({"result":)" + std::to_string(result) + R"(,"message":"m","index":)" + std::to_string(index) +
           R"(,"duration":)" + std::to_string(duration) + "}";
}

// The position is in milliseconds, like the duration of a play notice; the two are divided to give
// the fraction played.
std::string progressNotice(long long position, int result = 0)
{
    return R"({"result":)" + std::to_string(result) + R"(,"position":)" + std::to_string(position) + "}";
}

// rfind with position 0 can match at the very start alone, so this does not search through the
// rest of the text.
bool startsWith(const std::string &text, const std::string &start) { return text.rfind(start, 0) == 0; }

class MusicPlaybackTest : public musictest::MusicTest
{
protected:
    // A property name the controller does not have gives an invalid QVariant and so a null pointer
    // here: keep the names in step with its properties.
    static QObject *model(const char *property) { return s_control->property(property).value<QObject *>(); }
    // Column 1 alone is taken, the title, which is enough to tell which list was copied into the
    // playing list.
    static QStringList playingTitles() { return modelRows(model("bdmPlayingMusicListModel"), "|", 1); }

    // Search results 1..n (page 1) and recommended songs 101..101+m-1 held.
    void holdLists(int searchSongs, int recommended)
    {
        // Search titles count from 1 and recommended ones from 101, so with the short lists used
        // here a title tells which list it came from.
        search(1, songList(1, searchSongs));
        s_control->QML_NIF_Baidu_RequestSongList();
        // The answer goes to the latest request of that name, so the request has to be made first.
        answerLast("NIF_Baidu_RequestSongList", songList(101, recommended));
    }

    // A song playing: the play notice with its index and duration.
    void playing(int index, int duration)
    {
        // The temporary string lives until the end of the full expression, so its c_str() is valid
        // during the call but must not be kept beyond it.
        notice(kSuccess, playNotice(index, duration).c_str());
    }

    // The position the phone reports.
    void at(long long position) { notice(kPosition, progressNotice(position).c_str()); }
};

} // namespace

// ---- the play request ----

TEST_F(MusicPlaybackTest, PlayingChoosesTheListByTypeAndSendsItsText)
{
    // Different lengths (3 and 2) as well as different titles, so a mix-up of the two lists shows
    // in both.
    holdLists(3, 2);
    // 9 has no meaning of its own; it shows that the service's return value is handed back to QML
    // unchanged.
    nifsim::setResult("NIF_Baidu_PlayItem", 9);
    struct Case {
        const char *name;
        int index, type;
        QStringList playing;     // the playing list afterwards (titles)
        QStringList sent;        // titles of the list text sent
    };
    const QStringList search3 = {"song 1", "song 2", "song 3"}, recommended = {"song 101", "song 102"};
    // The order of the rows matters: type 1 plays whatever the row before left in the playing
    // list, first the search results, later the recommended songs. Index 5 lies outside the two
    // recommended songs and is still sent and kept as given.
    const Case cases[] = {
        {"search results", 2, 0, search3, compactTitles(1, 3)},
        {"the list playing", 0, 1, search3, compactTitles(1, 3)},
        {"recommended songs", 1, 2, recommended, compactTitles(101, 2)},
        {"the list playing again", 5, 1, recommended, compactTitles(101, 2)},
        {"any other type is the recommended list", 0, -4, recommended, compactTitles(101, 2)},
        {"back to the search results", 1, 0, search3, compactTitles(1, 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set to something the play request has to change (paused to not paused, 2
        // to 4), so the checks below cannot pass on what an earlier row left.
        bPauseBaidu = true;
        iCurrentPlayApp = 2;
        nifsim::clearLog();
        EXPECT_EQ(s_control->QML_NIF_Baidu_PlayItem(c.index, c.type), 9);
        // Read after the call, because the request takes its identifier inside it.
        const int reqID = iReqId;
        EXPECT_EQ(playingTitles(), c.playing);
        EXPECT_EQ(titlesOf(lastPlayedList()), c.sent);
        const std::string text = lastPlayedList();
        // The length sent is counted in bytes of the UTF-8 text, and comparing the whole log also
        // shows that nothing else was called.
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Baidu_PlayItem(" + std::to_string(c.index) + ", \"" +
                                                               text + "\", " + std::to_string(text.size()) + ", " +
                                                               std::to_string(reqID) + ")"});
        EXPECT_EQ(pending().back(), reqID);
        EXPECT_EQ(s_control->QML_Baidu_GetCurIndex(), c.index);
        EXPECT_EQ(iCurrentPlayApp, 4);
        EXPECT_FALSE(s_control->QML_Baidu_GetSongPauseFlag());
    }
    // The playing list is a copy: all nine cells of every row, the recommended cover as its name.
    EXPECT_EQ(modelRows(model("bdmPlayingMusicListModel"), "|"), modelRows(model("bdmSearchMusicListModel"), "|"));
    // Type 2 replaces the playing list whole: the rows of the search results compared just above
    // must be gone.
    s_control->QML_NIF_Baidu_PlayItem(0, 2);
    EXPECT_EQ(modelRows(model("bdmPlayingMusicListModel"), "|"), modelRows(model("bdmRequestSongListModel"), "|"));
}

// After a two-page search every song of both pages plays, in one array.
TEST_F(MusicPlaybackTest, PlayingTheSearchResultsAfterTwoPagesTakesBothPages)
{
    search(1, songList(1, 20));
    search(2, songList(21, 4));
    // Index 22 counts from 0 over both pages: it is song 23, the third song of the second page.
    s_control->QML_NIF_Baidu_PlayItem(22, 0);
    EXPECT_EQ(playingTitles().size(), 24);
    EXPECT_EQ(titlesOf(lastPlayedList()), compactTitles(1, 24));
}

// ---- commands ----

TEST_F(MusicPlaybackTest, CommandsTakeAnIdentifierAndSetThePlayerState)
{
    // One row is one command, run from the same starting state; the expected values tell which
    // parts of that state it changes and which it must leave alone.
    struct Case {
        const char *name;
        std::function<int()> call;
        std::string sent;          // the service call, without its identifier; "" for none
        bool pending;
        int playApp;               // iCurrentPlayApp afterwards (starting from 2)
        bool paused, playing;      // bPauseBaidu and bBaiduMusicPlay afterwards (from true, true)
    };
    // Near twins differ here: "status" and "player states" make the same service call, but the
    // first alone leaves its identifier pending. Next and previous end the pause yet leave
    // iCurrentPlayApp at 2, while resume sets it to 4. Stop clears the playing flag and keeps the
    // pause flag.
    const Case cases[] = {
        {"stop", [] { return s_control->QML_NIF_Baidu_StopMusic(); }, "NIF_Baidu_StopMusic(", false, 0, true, false},
        {"pause", [] { return s_control->QML_NIF_Baidu_PausePlay(); }, "NIF_Baidu_PausePlay(", false, 2, true, true},
        {"resume", [] { return s_control->QML_NIF_Baidu_ResumePlay(); }, "NIF_Baidu_ResumePlay(", false, 4, false, true},
        {"next", [] { return s_control->QML_NIF_Baidu_PlayNextImp(); }, "NIF_Baidu_PlayNextImp(", true, 2, false, true},
        {"previous", [] { return s_control->QML_NIF_Baidu_PlayPreviousImp(); }, "NIF_Baidu_PlayPreviousImp(", true, 2,
         false, true},
        {"seek", [] { return s_control->QML_NIF_Baidu_Seek(61000); }, "NIF_Baidu_Seek(61000, ", false, 2, true, true},
        {"status", [] { return s_control->QML_NIF_Baidu_Status(); }, "NIF_Baidu_Status(", true, 2, true, true},
        {"player states", [] { return s_control->QML_NIF_Baidu_GetPlayerStates(); }, "NIF_Baidu_Status(", false, 2, true,
         true},
        {"song list", [] { return s_control->QML_NIF_Baidu_RequestSongList(); }, "NIF_Baidu_RequestSongList(", true, 2,
         true, true},
        // These send nothing and give 0; the position's identifier stays pending.
        {"position", [] { return s_control->QML_NIF_Baidu_Position(); }, "", true, 2, true, true},
        {"reset play", [] { return s_control->QML_NIF_Baidu_ResetPlay(); }, "", false, 2, true, true},
        {"current position", [] { return s_control->QML_NIF_Baidu_GetCurrentPosition(); }, "", false, 2, true, true},
    };
    // One result for the whole group, different from 0, separates a passed-on service result (-6)
    // from the 0 of the commands that send nothing.
    for (const char *fn : {"NIF_Baidu_StopMusic", "NIF_Baidu_PausePlay", "NIF_Baidu_ResumePlay", "NIF_Baidu_PlayNextImp",
                           "NIF_Baidu_PlayPreviousImp", "NIF_Baidu_Seek", "NIF_Baidu_Status", "NIF_Baidu_RequestSongList"})
        nifsim::setResult(fn, -6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, since rows such as "stop" and "resume" change these values and
        // the next row's expectations start from 2, true, true.
        iCurrentPlayApp = 2;
        bPauseBaidu = true;
        bBaiduMusicPlay = true;
        nifsim::clearLog();
        const int before = iReqId;
        EXPECT_EQ(c.call(), c.sent.empty() ? 0 : -6);
        // One identifier is taken per command, also by those that send nothing; a caller may
        // therefore not read a new iReqId as proof of a request.
        EXPECT_EQ(iReqId, before + 1);
        if (c.sent.empty())
            EXPECT_TRUE(nifsim::callLog().empty());
        else
            EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{c.sent + std::to_string(before + 1) + ")"});
        const std::vector<int> left = pending();
        // The identifier is counted rather than the list compared, because the identifiers of
        // earlier rows are still pending.
        EXPECT_EQ(std::count(left.begin(), left.end(), before + 1), c.pending ? 1 : 0);
        EXPECT_EQ(iCurrentPlayApp, c.playApp);
        EXPECT_EQ(s_control->QML_Baidu_GetSongPauseFlag(), c.paused);
        EXPECT_EQ(s_control->QML_Baidu_GetIsPlay(), c.playing);
    }
}

// ---- notices ----

TEST_F(MusicPlaybackTest, APlayNoticeNamesTheSongFromTheRowThePhoneReports)
{
    // Four songs make rows 0 to 3, so index 4 below is the first one past the end.
    holdLists(4, 1);
    s_control->QML_NIF_Baidu_PlayItem(0, 0);
    // Kept for the notice, which carries the identifier of the play request it belongs to; that is
    // what takes it off the pending list.
    const int played = iReqId;
    QSignalSpy success(s_control, &CTavrelControl::signal_Baidu_PlayItemSuccess);
    QSignalSpy failed(s_control, &CTavrelControl::signal_Baidu_PlayItemFailed);

    // From a service thread; the notice's identifier leaves the pending list.
    notice(kSuccess, playNotice(2, 245000).c_str(), played, /*fromThread=*/true);
    ASSERT_EQ(success.count(), 1);
    // The request asked for row 0 but the notice says row 2, counted from 0, hence "song 3": the
    // phone's index wins. 245000 ms are 245 s, 4 * 60 + 5, shown as 04:05.
    EXPECT_EQ(success.takeFirst(), (QList<QVariant>{"song 3", "artist 3", "04:05"}));
    EXPECT_EQ(s_control->QML_Baidu_GetCurIndex(), 2);
    EXPECT_TRUE(s_control->QML_Baidu_GetIsPlay());
    EXPECT_TRUE(pending().empty());

    // Asked again, the same.
    s_control->QML_Baidu_GetPlayInfo();
    // takeFirst also removes the signal, so the count of 1 checked in the loop below is the new
    // notice's alone.
    EXPECT_EQ(success.takeFirst(), (QList<QVariant>{"song 3", "artist 3", "04:05"}));

    // An index outside the playing list: the song has no title or artist.
    for (int index : {4, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        notice(kSuccess, playNotice(index, 1000).c_str());
        ASSERT_EQ(success.count(), 1);
        // The signal still comes and the duration is still taken (1000 ms, 00:01); just the two
        // texts are empty. The extreme integers make sure that both ends of the range are checked
        // before a row is read.
        EXPECT_EQ(success.takeFirst(), (QList<QVariant>{"", "", "00:01"}));
    }
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(MusicPlaybackTest, FailedNoticesOfEitherRegistrationLeaveThePlayAsTheRequestLeftIt)
{
    // The order builds the state to be kept: the good notice leaves a duration of 60000 and the
    // playing flag set, stop clears that flag, and the play request sets index 2 and
    // iCurrentPlayApp 4. The failing texts carry index 0 and duration 5000, so taking over either
    // would show.
    holdLists(3, 1);
    playing(1, 60000);
    s_control->QML_NIF_Baidu_StopMusic();
    s_control->QML_NIF_Baidu_PlayItem(2, 0);
    QSignalSpy success(s_control, &CTavrelControl::signal_Baidu_PlayItemSuccess);
    QSignalSpy failed(s_control, &CTavrelControl::signal_Baidu_PlayItemFailed);
    struct Case {
        const char *name;
        const char *registration;
        const char *json;   // null: no text
    };
    // These strings must outlive the table below, which holds just pointers into them. The codes 1
    // and -3 show that a failure may have either sign.
    const std::string failure = playNotice(0, 5000, 1), failureBySuccess = playNotice(0, 5000, -3);
    const Case cases[] = {
        {"failure notice", kFailure, failure.c_str()},
        {"a failure code on the success registration", kSuccess, failureBySuccess.c_str()},
        {"unparsable", kFailure, R"({"result":)"},
        {"no text", kSuccess, nullptr},
        {"an array", kFailure, "[]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        notice(c.registration, c.json);
        EXPECT_EQ(failed.count(), 1);
        // Cleared per row so that the count of 1 stands for one signal per failing text, not a
        // running total.
        failed.clear();
        EXPECT_EQ(success.count(), 0);
        EXPECT_EQ(s_control->QML_Baidu_GetCurIndex(), 2);
        EXPECT_FALSE(s_control->QML_Baidu_GetIsPlay());
        EXPECT_EQ(iCurrentPlayApp, 4);
    }
    // The last good notice's duration stays for the total time.
    s_control->QML_Baidu_GetPlayInfo();
    ASSERT_EQ(success.count(), 1);
    // 60000 ms give 01:00; had a failed notice's 5000 been kept, this would read 00:05.
    EXPECT_EQ(success.at(0).at(2).toString(), "01:00");

    // A success notice on the failure registration is a success: the text tells them apart.
    notice(kFailure, playNotice(0, 1000).c_str());
    // One signal came from asking for the play information above, the second from this notice.
    EXPECT_EQ(success.count(), 2);
}

TEST_F(MusicPlaybackTest, TimesAreMinutesAndSeconds)
{
    struct Case {
        int ms;
        const char *text;
    };
    // Part seconds are cut, not rounded (59999 gives 00:59), and negative times show as zero.
    // Minutes run on without hours: 6000000 ms are 100:00, and INT_MAX ms are 2147483 s, or 35791
    // * 60 + 23.
    const Case cases[] = {{245000, "04:05"}, {59999, "00:59"}, {6000000, "100:00"}, {0, "00:00"},
                          {999, "00:00"},    {60000, "01:00"}, {-5000, "00:00"},   {INT_MAX, "35791:23"}};
    QSignalSpy success(s_control, &CTavrelControl::signal_Baidu_PlayItemSuccess);
    QSignalSpy progress(s_control, &CTavrelControl::signal_Baidu_PlayProgressInfoEnd);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ms);
        playing(0, c.ms);
        ASSERT_EQ(success.count(), 1);
        EXPECT_EQ(success.takeFirst().at(2).toString(), c.text);
        // The same value goes through the progress notice too, so total time and play time are
        // held to one format.
        at(c.ms);
        ASSERT_EQ(progress.count(), 1);
        EXPECT_EQ(progress.takeFirst().at(0).toString(), c.text);
        EXPECT_EQ(s_control->QML_Baidu_GetPlayTime(), c.text);
    }
}

TEST_F(MusicPlaybackTest, ProgressNoticesGiveThePlayTimeAndTheFractionPlayed)
{
    QSignalSpy progress(s_control, &CTavrelControl::signal_Baidu_PlayProgressInfoEnd);
    struct Case {
        const char *name;
        int duration;
        std::string json;   // "" for no text
        bool signalled;
        const char *time;
        double fraction;
    };
    // The fraction is position by duration: 30000 / 120000 is 0.25, a duration of 0 gives 0.0
    // instead of a division, and 3000 / 1000 stays 3.0, not capped at 1. The last three rows
    // expect the values of "past the end", so the order of the rows matters.
    const Case cases[] = {
        {"a quarter", 120000, progressNotice(30000), true, "00:30", 0.25},
        {"no duration", 0, progressNotice(30000), true, "00:30", 0.0},
        {"past the end", 1000, progressNotice(3000), true, "00:03", 3.0},
        {"failed: the last values stay", 120000, progressNotice(60000, 2), false, "00:03", 3.0},
        {"unparsable", 120000, "{", false, "00:03", 3.0},
        {"no text", 120000, "", false, "00:03", 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The duration changes before the notice, yet the failing rows still expect 3.0: the
        // fraction is worked out when a good progress notice arrives, not when it is read. From
        // the new duration it would be 3000 / 120000, or 0.025.
        playing(0, c.duration);
        // A notice that never was pending leaves the pending list alone.
        s_control->QML_NIF_Baidu_Position();
        const int position = iReqId;
        notice(kPosition, c.json.empty() ? nullptr : c.json.c_str(), position, /*fromThread=*/true);
        EXPECT_EQ(progress.count(), c.signalled ? 1 : 0);
        if (c.signalled) {
            EXPECT_EQ(progress.at(0).at(0).toString(), c.time);
            EXPECT_DOUBLE_EQ(progress.at(0).at(1).toDouble(), c.fraction);
        }
        progress.clear();
        EXPECT_EQ(s_control->QML_Baidu_GetPlayTime(), c.time);
        EXPECT_DOUBLE_EQ(s_control->QML_Baidu_GetPercentage(), c.fraction);
        const std::vector<int> left = pending();
        // The identifier taken by the position call is still there once, whether the notice was
        // good or not.
        EXPECT_EQ(std::count(left.begin(), left.end(), position), 1);
    }
}

// ---- fast forward and back ----

TEST_F(MusicPlaybackTest, FastForwardAndBackStepFifteenSecondsWithinTheSong)
{
    struct Case {
        const char *name;
        long long position;   // as the phone reports it
        int duration;
        bool forward;
        int seek;             // -1: nothing sent
    };
    // Forward is position + 15000, at most the duration: 110000 gives 125000, cut to 120000. Back
    // is position - 15000, at least 0: 14999 gives -1, raised to 0. Nothing is sent for a forward
    // target below 0 (-20000 + 15000) or for back from a negative position. INT_MAX - 10 plus the
    // step does not fit an int, and the target must still come out as the duration.
    const Case cases[] = {
        {"forward near the end", 110000, 120000, true, 120000},
        {"forward", 100000, 120000, true, 115000},
        {"forward to the end exactly", 105000, 120000, true, 120000},
        {"forward from 0", 0, 120000, true, 15000},
        {"forward at a negative position", -20000, 120000, true, -1},
        {"forward at a negative position, short song", -1, 0, true, 0},
        {"forward near the integer's limit", INT_MAX - 10, 120000, true, 120000},
        {"back at 14999", 14999, 120000, false, 0},
        {"back at 15000", 15000, 120000, false, 0},
        {"back at 20000", 20000, 120000, false, 5000},
        {"back at 0", 0, 120000, false, 0},
        {"back at a negative position", -1, 120000, false, -1},
    };
    nifsim::setResult("NIF_Baidu_Seek", 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Duration and position are both set anew per row, as the step is worked out from the two
        // together.
        playing(0, c.duration);
        at(c.position);
        nifsim::clearLog();
        const int before = iReqId;
        const int result = c.forward ? s_control->QML_NIF_Baidu_FastForword() : s_control->QML_NIF_Baidu_FastBackword();
        if (c.seek < 0) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(nifsim::callLog().empty());
            // Unlike the commands that send nothing in the table further up, a step that is not
            // sent takes no identifier either.
            EXPECT_EQ(iReqId, before);
        } else {
            EXPECT_EQ(result, 3);
            EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Baidu_Seek(" + std::to_string(c.seek) + ", " +
                                                                   std::to_string(before + 1) + ")"});
        }
    }
    // The steps do not move the position: only the next notice does.
    playing(0, 120000);
    // Both steps start from 50000, so the second one asks for 65000 again; a position moved by the
    // first step would give 80000.
    at(50000);
    s_control->QML_NIF_Baidu_FastForword();
    nifsim::clearLog();
    s_control->QML_NIF_Baidu_FastForword();
    EXPECT_EQ(nifsim::callsTo("NIF_Baidu_Seek").at(0), "NIF_Baidu_Seek(65000, " + std::to_string(iReqId) + ")");
}

// ---- player status ----

TEST_F(MusicPlaybackTest, StatusAnswersPassThePhonesValueAndStayPending)
{
    QSignalSpy status(s_control, &CTavrelControl::signal_MusicStatusInfoEnd);
    QSignalSpy none(s_control, &CTavrelControl::signal_MusicStatusNoResult);
    struct Case {
        const char *name;
        std::string json;   // "" for no text
        int statusSignals, noneSignals;
        int value;
    };
    // A failed or unparsable text raises neither signal; the no-result signal belongs to an answer
    // without text. The value -77 shows that the status is passed on without a check of its range.
    const Case cases[] = {
        {"playing", R"({"result":0,"status":1})", 1, 0, 1},
        {"any value", R"({"result":0,"status":-77})", 1, 0, -77},
        {"failed", R"({"result":4,"status":1})", 0, 0, 0},
        {"unparsable", "{", 0, 0, 0},
        {"no text", "", 0, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_control->QML_NIF_Baidu_Status();
        // Read before the next call, which takes an identifier of its own and would otherwise be
        // the one answered.
        const int reqID = iReqId;
        s_control->QML_NIF_Baidu_ResetPlay();   // a newer request: the answer is taken all the same
        ASSERT_TRUE(c.json.empty() ? nifsim::answerEmpty(reqID) : nifsim::answerFromThread(reqID, c.json));
        // The answer may come from another thread, so its effect waits in the event queue; the
        // signals can be counted once that has run.
        tavreltest::processQueued();
        EXPECT_EQ(status.count(), c.statusSignals);
        EXPECT_EQ(none.count(), c.noneSignals);
        if (c.statusSignals) {
            EXPECT_EQ(status.at(0).at(0).toInt(), c.value);
        }
        status.clear();
        none.clear();
        const std::vector<int> left = pending();
        EXPECT_EQ(std::count(left.begin(), left.end(), reqID), 1);
    }
    // Cancelling ends what stays pending.
    EXPECT_EQ(s_control->QML_NIF_NET_CancelRequest(), 0);
    EXPECT_TRUE(pending().empty());
}

// ---- recommended songs and pictures ----

TEST_F(MusicPlaybackTest, RecommendedSongsShowTheirCoversByFileName)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_Baidu_RequestSongListEnd);
    // toObject() gives copies, so the changed songs have to be written back into the array before
    // the root object is built from it.
    QJsonArray songs{musictest::song(1), musictest::song(2), musictest::song(3)};
    QJsonObject second = songs[1].toObject(), third = songs[2].toObject();
    second["cover"] = "http://img/c/abc";      // a last segment of 3 characters stays whole
    third["cover"] = "no-folder.png";
    songs[1] = second;
    songs[2] = third;
    const QJsonObject root{{"result", 0}, {"songs", songs}};
    s_control->QML_NIF_Baidu_RequestSongList();
    const int reqID = iReqId;
    answerLast("NIF_Baidu_RequestSongList", QJsonDocument(root).toJson().toStdString(), /*fromThread=*/true);
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(pending().empty()) << reqID;
    // The seventh column holds the cover's file name without folder and extension: cover1.jpg
    // gives cover1, and an address without a slash, no-folder.png, gives no-folder. The other
    // picture columns keep their full addresses.
    EXPECT_EQ(modelRows(model("bdmRequestSongListModel"), "|"),
              (QStringList{"song 1|album 1|artist 1|p1|http://img/small1.jpg|http://img/large1.jpg|cover1|s1|a1",
                           "song 2|album 2|artist 2|p2|http://img/small2.jpg|http://img/large2.jpg|abc|s2|a2",
                           "song 3|album 3|artist 3|p3|http://img/small3.jpg|http://img/large3.jpg|no-folder|s3|a3"}));

    // One download per song, its address with its length, in song order.
    nifsim::clearLog();
    EXPECT_EQ(s_control->QML_Baidu_RequestSongListIcon(), 3);
    const std::vector<std::string> downloads = nifsim::callsTo("NIF_NEWS_GetImage");
    ASSERT_EQ(downloads.size(), 3u);
    EXPECT_TRUE(startsWith(downloads[0], "NIF_NEWS_GetImage(\"http://img/cover1.jpg\", 21, ")) << downloads[0];
    EXPECT_TRUE(startsWith(downloads[1], "NIF_NEWS_GetImage(\"http://img/c/abc\", 16, ")) << downloads[1];
    EXPECT_TRUE(startsWith(downloads[2], "NIF_NEWS_GetImage(\"no-folder.png\", 13, ")) << downloads[2];
    // No picture is answered here, so the requests are cancelled rather than left pending behind
    // the test.
    s_control->QML_NIF_NET_CancelRequest();
}

TEST_F(MusicPlaybackTest, SongListAnswersThatFailChangeNothing)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_Baidu_RequestSongListEnd);
    s_control->QML_NIF_Baidu_RequestSongList();
    // A good answer first: without rows to lose, an unchanged model would prove nothing.
    answerLast("NIF_Baidu_RequestSongList", songList(1, 2));
    const QStringList shown = modelRows(model("bdmRequestSongListModel"), "|");
    ASSERT_EQ(shown.size(), 2);
    end.clear();
    // Three ways to fail: a song list with result code 2, a text cut off in the middle, and an
    // answer without any text.
    for (const std::string &json : {songList(5, 1, 2), std::string("{\"songs\":"), std::string()}) {
        SCOPED_TRACE(json);
        s_control->QML_NIF_Baidu_RequestSongList();
        if (json.empty()) {
            // An empty answer goes through a call of its own, so the queue has to be run here by
            // hand before the checks.
            ASSERT_TRUE(nifsim::answerEmpty(iReqId));
            tavreltest::processQueued();
        } else {
            answerLast("NIF_Baidu_RequestSongList", json);
        }
        EXPECT_EQ(end.count(), 0);
        EXPECT_EQ(modelRows(model("bdmRequestSongListModel"), "|"), shown);
    }
    // A list without songs is a list: an empty model, and an empty array to play.
    s_control->QML_NIF_Baidu_RequestSongList();
    answerLast("NIF_Baidu_RequestSongList", R"({"result": 0, "songs": [ ]})");
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(modelRows(model("bdmRequestSongListModel"), "|"), QStringList{});
    s_control->QML_NIF_Baidu_PlayItem(0, 2);
    // With no song in the array the whole text is sent, blanks removed, instead of a bare array.
    EXPECT_EQ(lastPlayedList(), R"({"result":0,"songs":[]})");
    EXPECT_EQ(s_control->QML_Baidu_RequestSongListIcon(), 0);
}

TEST_F(MusicPlaybackTest, ThePlayersPictureIsTheLargeOneElseTheSmallOne)
{
    // Song 1 has both pictures, song 2 an empty large one, song 3 neither key: an empty address
    // and a missing one both have to count as no picture.
    QJsonArray songs{musictest::song(1), musictest::song(2), musictest::song(3)};
    QJsonObject second = songs[1].toObject(), third = songs[2].toObject();
    second["picture_large"] = "";
    third.remove("picture_large");
    third.remove("picture_small");
    songs[1] = second;
    songs[2] = third;
    search(1, QJsonDocument(QJsonObject{{"result", 0}, {"songs", songs}}).toJson().toStdString());
    // Needed before the notices: their index points into the playing list, which this request
    // fills from the search results.
    s_control->QML_NIF_Baidu_PlayItem(0, 0);
    struct Case {
        int index;
        std::string requested;   // "" for nothing
    };
    // Index 3 is one past the three songs; like the song without pictures it must lead to no
    // download.
    const Case cases[] = {
        {0, "NIF_NEWS_GetImage(\"http://img/large1.jpg\", 21, "},
        {1, "NIF_NEWS_GetImage(\"http://img/small2.jpg\", 21, "},
        {2, ""},
        {3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        playing(c.index, 1000);
        // Cleared after the notice, so that the downloads counted are those of the picture request
        // alone.
        nifsim::clearLog();
        s_control->QML_Baidu_RequestPlayIcon();
        const std::vector<std::string> downloads = nifsim::callsTo("NIF_NEWS_GetImage");
        if (c.requested.empty()) {
            EXPECT_TRUE(downloads.empty());
        } else {
            ASSERT_EQ(downloads.size(), 1u);
            EXPECT_TRUE(startsWith(downloads[0], c.requested)) << downloads[0];
        }
    }
    s_control->QML_NIF_NET_CancelRequest();
}

// ---- values QML keeps ----

TEST_F(MusicPlaybackTest, ThePlayButtonStateReadsAsZeroOrOne)
{
    // The state starts as 1, before QML has set anything. It is set as a bool and read back as an
    // int, and the last step leaves it at 1 again.
    EXPECT_EQ(s_control->QML_Baidu_GetPlayBtnStates(), 1);
    s_control->QML_Baidu_SetPlayBtnStates(false);
    EXPECT_EQ(s_control->QML_Baidu_GetPlayBtnStates(), 0);
    s_control->QML_Baidu_SetPlayBtnStates(true);
    EXPECT_EQ(s_control->QML_Baidu_GetPlayBtnStates(), 1);
}
