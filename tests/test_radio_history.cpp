// The radio's listening history through the controller: adding entries with the album rule and
// the limit of 100, the file after every change and what a later run reads back from it (once,
// before anything is added), titles and addresses holding commas, the list with its covers, the
// kind of item saved, and playing an entry again.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "NifSim.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"
#include "TestSupport.h"

namespace {

using tavreltest::modelRows;

const char *const kHistoryFile = "/var/cache/himalayanhistorylist";

class RadioHistoryTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        tavreltest::resetPhone();
        QFile::remove(s_root->file(kHistoryFile));
        newRun();
        lib()->iPlayType = 2;
        lib()->iAlbumsId = 0;
        lib()->bSearchSoundPlay = false;
        s_control->registerCallBack();   // the phone's start reports
        tavreltest::processQueued();
    }

    static HiamlayanLib_Tavrel *lib() { return HiamlayanLib_Tavrel::instance(); }

    // What the library holds at the start of a run: nothing read yet.
    static void newRun()
    {
        radioState = {};
        lib()->lstHistoryTracks.clear();
        lib()->mapHistoryAlbumId.clear();
    }

    static void add(const QString &name, const QString &id, const QString &album, const QString &playtime = "0",
                    const QString &type = "0")
    {
        s_control->QML_AddHistoryItem(name, id, "http://img.radio/album/" + album + "_middle.jpg", type, album, playtime);
    }

    // The history as QML shows it: title, id, cover name, type, album id, position.
    static QStringList shown() { return modelRows(s_control->xmHistoryTracksListModel(), ","); }
    static QStringList fileLines()
    {
        QStringList lines = QString::fromUtf8(s_root->read(kHistoryFile)).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// A notification of the phone with a JSON text.
void notify(const char *registration, const QJsonObject &o)
{
    const std::string text = json(o);
    ASSERT_TRUE(nifsim::notifyJson(registration, 0, text.data(), int(text.size()))) << registration;
    tavreltest::processQueued();
}

// A page of the tracks of album 4001 with its title, as the album-track list holds it.
void albumTracks(const QString &title, int total)
{
    tavrel::controller()->QML_NIF_XM_RequestAlbumsBrowseList("4001", 1, 20);
    tavreltest::ControllerTest::answerLast(
        "NIF_XM_GetAlbumsBrowse",
        json({{"code", "0"}, {"page", 1}, {"total", total}, {"count", 2},
              {"tracks", QJsonArray{QJsonObject{{"id", 90001}, {"album_id", 4001}, {"album_title", title}},
                                    QJsonObject{{"id", 90002}, {"album_id", 4001}, {"album_title", title}}}}}),
        true);
}

// The phone reports that track `id` started, with its two covers.
void trackStarts(const char *id)
{
    notify("NIF_XM_StartPlayTrackPlugIn",
           QJsonObject{{"code", "0"}, {"track_id", id}, {"track_title", "t"}, {"duration", "1200"},
                       {"cover_url_small", "http://img.radio/t/small.jpg"},
                       {"cover_url_large", QStringLiteral("http://img.radio/t/%1_large.jpg").arg(id)}});
}

// The line of an entry as the file holds it, for an entry made by add().
QString line(const QString &name, const QString &id, const QString &album, const QString &playtime = "0",
             const QString &type = "0")
{
    return QStringList{name, id, "http://img.radio/album/" + album + "_middle.jpg", type, album, playtime}.join(',');
}

// The row of such an entry in the history list.
QString row(const QString &name, const QString &id, const QString &album, const QString &playtime = "0",
            const QString &type = "0")
{
    return QStringList{name, id, album + "_middle", type, album, playtime}.join(',');
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Adding

TEST_F(RadioHistoryTest, AnEntryGoesToTheFrontOnceForItsAlbumAndTheFileFollows)
{
    struct Step {
        const char *name;
        QString title, id, album, playtime, type;
        QStringList expected;   // the list, newest first, as rows
    };
    const Step steps[] = {
        {"a track", "三国演义", "7001", "5001", "125", "0", {row("三国演义", "7001", "5001", "125")}},
        {"a station: its id twice, position 0", "辽宁之声", "88", "88", "0", "1",
         {row("辽宁之声", "88", "88", "0", "1"), row("三国演义", "7001", "5001", "125")}},
        {"another track of the first album moves it to the front",
         "三国演义",
         "7002",
         "5001",
         "30",
         "0",
         {row("三国演义", "7002", "5001", "30"), row("辽宁之声", "88", "88", "0", "1")}},
        {"an empty title changes nothing", "", "7003", "6001", "0", "0",
         {row("三国演义", "7002", "5001", "30"), row("辽宁之声", "88", "88", "0", "1")}},
        {"an empty id changes nothing", "水浒", "", "6001", "0", "0",
         {row("三国演义", "7002", "5001", "30"), row("辽宁之声", "88", "88", "0", "1")}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        add(s.title, s.id, s.album, s.playtime, s.type);
        EXPECT_EQ(shown(), s.expected);
    }
    EXPECT_EQ(fileLines(), (QStringList{line("三国演义", "7002", "5001", "30"), line("辽宁之声", "88", "88", "0", "1")}));

    // Nothing added leaves the file as it is, even one written by someone else.
    s_root->write(kHistoryFile, "x");
    add("", "1", "2");
    add("t", "", "2");
    EXPECT_EQ(s_root->read(kHistoryFile), QByteArray("x"));
}

TEST_F(RadioHistoryTest, TheHundredAndFirstAlbumDropsTheOldest)
{
    for (int i = 1; i <= 100; ++i)
        add("album " + QString::number(i), QString::number(7000 + i), QString::number(5000 + i));
    ASSERT_EQ(shown().size(), 100);
    // An album already held keeps the list at 100.
    add("album 50", "7999", "5050", "61");
    ASSERT_EQ(shown().size(), 100);
    EXPECT_EQ(shown().front(), row("album 50", "7999", "5050", "61"));
    add("album 101", "7101", "5101");
    const QStringList list = shown();
    ASSERT_EQ(list.size(), 100);
    EXPECT_EQ(list.front(), row("album 101", "7101", "5101"));
    EXPECT_EQ(list.last(), row("album 2", "7002", "5002"));   // album 1 was the oldest
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.front(), line("album 101", "7101", "5101"));
    EXPECT_EQ(lines.last(), line("album 2", "7002", "5002"));
}

// ---------------------------------------------------------------------------------------------
// Loading

TEST_F(RadioHistoryTest, AFileIsReadBackByItsRules)
{
    QByteArray hundredAndTwenty;
    QStringList firstHundred;
    for (int i = 1; i <= 120; ++i) {
        hundredAndTwenty += (line("a" + QString::number(i), QString::number(i), QString::number(5000 + i)) + '\n').toUtf8();
        if (i <= 100)
            firstHundred << row("a" + QString::number(i), QString::number(i), QString::number(5000 + i));
    }
    struct Case {
        const char *name;
        QByteArray file;   // null: no file
        QStringList expected;
    };
    const Case cases[] = {
        {"120 lines: the first 100", hundredAndTwenty, firstHundred},
        {"an album twice: the first line of it",
         (line("a", "1", "5001") + '\n' + line("b", "2", "5001") + '\n' + line("c", "3", "5003") + '\n').toUtf8(),
         {row("a", "1", "5001"), row("c", "3", "5003")}},
        {"a track twice: the first line of it",
         (line("a", "1", "5001") + '\n' + line("b", "1", "5002") + '\n').toUtf8(),
         {row("a", "1", "5001")}},
        {"lines of too few parts or without a title are skipped",
         "a,1,u,0,5001\n,2,u,0,5002,0\n\nc,3,http://img.radio/c.png,1,5003,0\n",
         {"c,3,c,1,5003,0"}},
        // A title holding commas, written as it is: read back when the other fields are as
        // the system writes them.
        {"a title holding commas", "桃园,结义,1,http://img.radio/x.jpg,0,5001,125\n", {"桃园,结义,1,x,0,5001,125"}},
        {"a title of commas only", ",,1,u.jpg,1,88,0\n", {",,1,u,1,88,0"}},
        {"more than six parts with a type of neither kind", "a,b,1,u,2,5001,125\n", {}},
        {"more than six parts without a position", "a,b,1,u,0,5001,1.5\n", {}},
        {"more than six parts, a position of no digits", "a,b,1,u,0,5001,\n", {}},
        {"six parts are read as they stand", "a,1,u,x,5001,y\n", {"a,1,u,x,5001,y"}},
        {"no line end at the end", "a,1,u,0,5001,3", {"a,1,u,0,5001,3"}},
        {"an empty file", "", {}},
        {"no file", QByteArray(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        if (c.file.isNull())
            QFile::remove(s_root->file(kHistoryFile));
        else
            s_root->write(kHistoryFile, c.file);
        s_control->QML_LoadHistoryList();
        EXPECT_EQ(shown(), c.expected);
    }
}

TEST_F(RadioHistoryTest, TheFileIsReadOnceARunAndBeforeTheFirstEntryIsAdded)
{
    const QByteArray stored = (line("a", "1", "5001") + '\n' + line("b", "2", "5002") + '\n').toUtf8();
    s_root->write(kHistoryFile, stored);
    // An entry added before the screens load the history keeps the stored ones.
    add("c", "3", "5003");
    EXPECT_EQ(shown(), (QStringList{row("c", "3", "5003"), row("a", "1", "5001"), row("b", "2", "5002")}));
    EXPECT_EQ(fileLines(), (QStringList{line("c", "3", "5003"), line("a", "1", "5001"), line("b", "2", "5002")}));
    EXPECT_EQ(lib()->mapHistoryAlbumId.value("1"), QStringLiteral("5001"));
    // That was the run's one load: the screens' load adds nothing twice.
    s_control->QML_LoadHistoryList();
    EXPECT_EQ(shown().size(), 3);

    // Also after a load of the screens, the later ones do nothing.
    newRun();
    s_root->write(kHistoryFile, stored);
    s_control->QML_LoadHistoryList();
    ASSERT_EQ(shown().size(), 2);
    s_root->write(kHistoryFile, (line("z", "9", "5009") + '\n').toUtf8());
    s_control->QML_LoadHistoryList();
    EXPECT_EQ(shown(), (QStringList{row("a", "1", "5001"), row("b", "2", "5002")}));
}

TEST_F(RadioHistoryTest, CommasAndLineBreaksDoNotCostEntries)
{
    struct Entry {
        QString name, id, url, type, album, playtime;
    };
    const Entry entries[] = {
        {"桃园,结义", "7001", "http://img.radio/a,b/c,d.jpg", "0", "5001", "125"},
        {"第一回\n宴桃园", "7002", "http://img.radio/x.jpg", "0", "50\r02", "3"},
        // Fields that cannot be told apart with a comma stay in the list, out of the file.
        {"ids", "1,2", "http://img.radio/i.jpg", "0", "5003", "0"},
        {"album ids", "7004", "http://img.radio/i.jpg", "0", "50,04", "0"},
        {"types", "7005", "http://img.radio/i.jpg", "0,1", "5005", "0"},
        {"positions", "7006", "http://img.radio/i.jpg", "0", "5006", "1,5"},
    };
    for (const Entry &e : entries)
        s_control->QML_AddHistoryItem(e.name, e.id, e.url, e.type, e.album, e.playtime);
    EXPECT_EQ(shown().size(), 6);
    EXPECT_EQ(fileLines(), (QStringList{"第一回 宴桃园,7002,http://img.radio/x.jpg,0,50 02,3",
                                        "桃园,结义,7001,http://img.radio/a%2Cb/c%2Cd.jpg,0,5001,125"}));
    // The next run reads both back.
    newRun();
    s_control->QML_LoadHistoryList();
    EXPECT_EQ(shown(), (QStringList{"第一回 宴桃园,7002,x,0,50 02,3", "桃园,结义,7001,c%2Cd,0,5001,125"}));
}

// ---------------------------------------------------------------------------------------------
// The list, its covers, the kind saved

TEST_F(RadioHistoryTest, CoversAreAskedForEveryEntryThenTheEndFollows)
{
    add("a", "1", "5001");
    s_control->QML_AddHistoryItem("b", "2", QStringLiteral("http://img.radio/live/88.png"), "1", "2", "0");
    QSignalSpy end(s_control, &CTavrelControl::signal_GetHistoryListIconEnd);
    s_control->QML_NIF_NET_DeleteImage();
    nifsim::clearLog();
    s_control->QML_GetHistoryListIcon();
    std::vector<std::string> sent;
    const std::string head = "NIF_NEWS_GetImage(";
    for (const std::string &call : nifsim::callsTo("NIF_NEWS_GetImage"))
        sent.push_back(call.substr(head.size(), call.rfind(", ") - head.size()));
    EXPECT_EQ(sent, (std::vector<std::string>{"\"http://img.radio/live/88.png\", 28",
                                              "\"http://img.radio/album/5001_middle.jpg\", 38"}));
    EXPECT_EQ(end.count(), 1);

    // Without entries: the end alone.
    newRun();
    QFile::remove(s_root->file(kHistoryFile));
    s_control->QML_LoadHistoryList();
    nifsim::clearLog();
    s_control->QML_GetHistoryListIcon();
    EXPECT_TRUE(nifsim::callsTo("NIF_NEWS_GetImage").empty());
    EXPECT_EQ(end.count(), 2);
}

TEST_F(RadioHistoryTest, PlayTypeTwoForgetsTheAlbumTitleOfTheAlbumTracksHeld)
{
    EXPECT_EQ(s_control->QML_GetPlayType(), 2);
    const auto albumTracks = [](const char *title) {
        s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20);
        const QJsonObject answer{{"code", "0"},  {"page", 1}, {"total", 30}, {"count", 1},
                                 {"tracks", QJsonArray{QJsonObject{{"id", 9001}, {"album_id", 4012}, {"album_title", title}}}}};
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_GetAlbumsBrowse"),
                                   QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()));
        tavreltest::processQueued();
    };
    albumTracks("大侦探");
    EXPECT_EQ(lib()->albumsBrowseAlbumTitle(), QStringLiteral("大侦探"));
    s_control->QML_SetPlayType(0);
    EXPECT_EQ(s_control->QML_GetPlayType(), 0);
    EXPECT_EQ(lib()->albumsBrowseAlbumTitle(), QStringLiteral("大侦探"));
    s_control->QML_SetPlayType(2);
    EXPECT_EQ(lib()->albumsBrowseAlbumTitle(), QString());
    // The album tracks stay; their total is what went.
    EXPECT_TRUE(lib()->albumsBrowseHoldsTrack(9001));
    EXPECT_FALSE(lib()->albumsBrowseHoldsTrack(9002));
    s_control->QML_SetPlayType(1);
    EXPECT_EQ(lib()->albumsBrowseAlbumTitle(), QString());
    // The next album-track answer brings a title again.
    albumTracks("三国演义");
    EXPECT_EQ(lib()->albumsBrowseAlbumTitle(), QStringLiteral("三国演义"));
}

// ---------------------------------------------------------------------------------------------
// What the phone's start reports save

TEST_F(RadioHistoryTest, AStartReportSavesTheItemPlayingByItsKind)
{
    // The track's title comes from the album tracks held, or from the searched tracks played;
    // its album from the file, the searched tracks or the album kept for the screens.
    struct Case {
        const char *name;
        std::function<void()> before;
        const char *track;
        QStringList expected;   // the list after the start, as rows
    };
    const auto searched = [] {
        s_control->iSetSrchSoundcnt(0);
        s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
        answerLast("NIF_XM_SearchVoice",
                   json({{"code", "0"}, {"total", 1}, {"count", 1},
                         {"tracks", QJsonArray{QJsonObject{{"id", 7001}, {"album_id", 5001}, {"album_title", "三国演义"}}}}}),
                   true);
        s_control->xmSearchTracksListModel();
        s_control->QML_SetPlaySearchTrackListModel();
        s_control->QML_setSearchSoundPlay(true);
    };
    const Case cases[] = {
        {"a track of the album tracks held, at the last position reported",
         [] {
             albumTracks("雾都疑案", 53);
             s_control->QML_NIF_XM_SetAlbumsId(4001);
             notify("NIF_XM_TrackProcessPlugIn", QJsonObject{{"code", "0"}, {"position", "125999"}, {"percentage", "0.1"}});
         },
         "90001", {"雾都疑案,90001,90001_large,0,4001,125"}},
        {"a searched track", searched, "7001", {"三国演义,7001,7001_large,0,5001,0"}},
        {"a searched track the playing list does not hold", searched, "7009", {}},
        {"album tracks of a total of 0 give no title",
         [] {
             albumTracks("雾都疑案", 0);
             s_control->QML_NIF_XM_SetAlbumsId(4001);
         },
         "90001", {}},
        {"no album kept for the screens", [] { albumTracks("雾都疑案", 53); }, "90001", {}},
        {"the album of a track read from the file comes first",
         [] {
             s_root->write(kHistoryFile, "雾都疑案,90002,http://img.radio/a.jpg,0,4999,30\n");
             albumTracks("雾都疑案", 53);
             s_control->QML_NIF_XM_SetAlbumsId(4001);
         },
         "90002", {"雾都疑案,90002,90002_large,0,4999,0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The position held is the last one the phone reported.
        notify("NIF_XM_TrackProcessPlugIn", QJsonObject{{"code", "0"}, {"position", "0"}, {"percentage", "0"}});
        c.before();
        trackStarts(c.track);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(fileLines().size(), c.expected.size());
    }

    // A station: its name, its id twice, its second cover, position 0.
    SetUp();
    notify("NIF_XM_StartPlayRadioPlugIn",
           QJsonObject{{"code", "0"}, {"radio_name", "辽宁之声"}, {"program_name", "早间新闻"}, {"id", 8801},
                       {"cover_url_small", "http://img.radio/live/fm1_small.png"},
                       {"cover_url_large", "http://img.radio/live/fm1_large.png"}});
    EXPECT_EQ(shown(), QStringList{"辽宁之声,8801,fm1_large,1,8801,0"});
    // Saved again as asked, nothing for play type 2 (a replay asked for).
    s_control->QML_SaveHistoryList(0);
    EXPECT_EQ(shown().size(), 1);
    s_control->QML_SetPlayType(2);
    QSignalSpy end(s_control, &CTavrelControl::signal_SaveHistoryListEnd);
    s_control->QML_SaveHistoryList();
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(lib()->lstHistoryTracks.front().name, QStringLiteral("辽宁之声"));

    // What was saved, the next run reads back.
    newRun();
    s_control->QML_LoadHistoryList();
    EXPECT_EQ(shown(), QStringList{"辽宁之声,8801,fm1_large,1,8801,0"});
}

TEST_F(RadioHistoryTest, TheTrackPlayingIsLookedForAmongTheAlbumTracksHeld)
{
    albumTracks("雾都疑案", 53);
    struct Case {
        const char *id;
        bool held;
    };
    for (const Case &c : {Case{"90002", true}, Case{"90001", true}, Case{"90003", false}, Case{"abc", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.id);
        s_control->QML_SetTrackId(c.id);
        EXPECT_EQ(s_control->QML_IsTrackidInAlbum(), c.held);
    }
}

// ---------------------------------------------------------------------------------------------
// Playing an entry again

TEST_F(RadioHistoryTest, AReplayStartsWhereTheEntryEndedWithinTheServicesInteger)
{
    struct Case {
        const char *name;
        QString playtime, type;
        std::string start;   // milliseconds, as sent
        int live;
        int playApp;
    };
    const Case cases[] = {
        {"a station starts at 0", "125", "1", "0", 1, 3},
        {"a track at 125 s", "125", "0", "125000", 0, 2},
        {"any type but 1 is a track", "7", "x", "7000", 0, 2},
        {"blanks and a sign, as a number is read", " +12 ", "0", "12000", 0, 2},
        {"no number", "1.5", "0", "0", 0, 2},
        {"empty", "", "0", "0", 0, 2},
        {"the last second the integer holds", "2147483", "0", "2147483000", 0, 2},
        {"one second more", "2147484", "0", std::to_string(INT_MAX), 0, 2},
        {"beyond a long integer", "99999999999999999999999", "0", std::to_string(INT_MAX), 0, 2},
        {"below the smallest", "-2147484", "0", std::to_string(INT_MIN), 0, 2},
        {"far below", "-99999999999999999999999", "0", std::to_string(INT_MIN), 0, 2},
        {"negative within", "-5", "0", "-5000", 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nifsim::clearLog();
        iAlbumid = 7;
        iCurrentPlayApp = 0;
        iPlayStatus = 1;
        s_control->QML_NIF_XM_PlayHistory(QStringLiteral("5001"), QStringLiteral("7001"), c.playtime, c.type);
        const int reqID = iReqId;
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_XM_PlayHistory(\"5001\", 4, \"7001\", 4, " + c.start +
                                                               ", " + std::to_string(c.live) + ", " +
                                                               std::to_string(reqID) + ")"});
        EXPECT_EQ(iCurrentPlayApp, c.playApp);
        EXPECT_EQ(iPlayStatus, 0);   // until the phone reports the start
        EXPECT_EQ(iAlbumid, c.live ? -1 : 7);
        EXPECT_FALSE(isPending(reqID));
    }
}

TEST_F(RadioHistoryTest, AReplayIsAnsweredWithTheAlbumsTracks)
{
    // The ids go with their lengths in characters.
    s_control->QML_NIF_XM_PlayHistory(QStringLiteral("专辑"), QStringLiteral("9001"), "0", "0");
    EXPECT_EQ(nifsim::callLog().back(),
              "NIF_XM_PlayHistory(\"专辑\", 2, \"9001\", 4, 0, 0, " + std::to_string(iReqId) + ")");
    QSignalSpy end(s_control, &CTavrelControl::signal_AlbumsBrowseListEnd);
    const QJsonObject answer{{"code", "0"}, {"page", 1}, {"total", 2}, {"count", 2},
                             {"tracks", QJsonArray{QJsonObject{{"id", 9001}, {"album_id", 4012}, {"track_title", "a"}},
                                                   QJsonObject{{"id", 9002}, {"album_id", 4012}, {"track_title", "b"}}}}};
    ASSERT_TRUE(nifsim::answerFromThread(nifsim::lastRequestId("NIF_XM_PlayHistory"),
                                         QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()));
    tavreltest::processQueued();
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end.front().at(0).toInt(), 0);
    EXPECT_EQ(end.front().at(1).toInt(), 2);
    EXPECT_EQ(s_control->QML_getAlbumid(), 4012);
}
