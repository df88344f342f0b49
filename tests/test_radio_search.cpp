// Radio search through the controller: the keyword each request sends, the paging rule, the
// answers of the stand-in phone (from the test's thread and from a service thread of its own),
// the result lists over pages, the playing list and its look-ups, the covers, and the keyword
// history with its file.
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
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "NifSim.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"
#include "TestSupport.h"

namespace {

using tavreltest::modelRows;

const char *const kKeywordFile = "/var/cache/xmsearchkeywordlist";

std::string text(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// A page of results as the phone sends it: `n` entries from `first` on, under `key`.
std::string resultPage(const char *key, const QJsonArray &entries, int page, int total, const char *code = "0")
{
    return text(QJsonObject{{"code", code}, {"message", "ok"}, {"keyword", "三国"}, {"page", page},
                            {"total", total}, {"count", entries.size()}, {key, entries}});
}

QJsonArray foundAlbums(int n, int first)
{
    QJsonArray list;
    for (int id = first; id < first + n; ++id)
        list.append(QJsonObject{{"album_title", QStringLiteral("专辑%1").arg(id)},
                                {"album_intro", QStringLiteral("简介%1").arg(id) + QString(50, QLatin1Char('x'))},
                                {"cover_url_small", "http://img.radio/album/small.jpg"},
                                {"cover_url_middle", QStringLiteral("http://img.radio/album/%1_middle.jpg").arg(id)},
                                {"id", id}});
    return list;
}

QJsonArray foundTracks(int n, int first, int albumId = 5001)
{
    QJsonArray list;
    for (int id = first; id < first + n; ++id)
        list.append(QJsonObject{{"track_title", QStringLiteral("第%1回").arg(id)},
                                {"track_intro", QString(45, QChar(0x8BF4))},
                                {"cover_url_middle", QStringLiteral("http://img.radio/track/%1_middle.jpg").arg(id)},
                                {"id", id},
                                {"album_id", albumId + id % 2},
                                {"album_title", QStringLiteral("专辑%1").arg(albumId + id % 2)}});
    return list;
}

std::string albumPage(int page, int total, int n, int first) { return resultPage("albums", foundAlbums(n, first), page, total); }
std::string trackPage(int page, int total, int n, int first) { return resultPage("tracks", foundTracks(n, first), page, total); }

class RadioSearchTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        tavreltest::resetPhone();
        radioState = {};
        lib()->iSrchAblumscnt = 0;
        lib()->iSrchSoundcnt = 0;
        lib()->removeSearchAlbumsListModel();
        lib()->removeSearchTracksListModel();
        tavreltest::processQueued();
    }

    static HiamlayanLib_Tavrel *lib() { return HiamlayanLib_Tavrel::instance(); }

    static QStringList keywords() { return rows(s_control->xmSearchKeywordListModel()); }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Requests

TEST_F(RadioSearchTest, EveryRequestSendsTheKeywordKeptCutBetweenCharacters)
{
    struct Case {
        const char *name;
        QString keyword;
        std::string sent;
    };
    const Case cases[] = {
        {"short", QStringLiteral("三国"), "三国"},
        {"60 bytes of ASCII", QString(60, QLatin1Char('k')), std::string(49, 'k')},
        // 49 bytes would end inside the 17th character: it is left out whole, 48 bytes are sent.
        {"three-byte characters", QString(20, QChar(0x4E09)), QString(16, QChar(0x4E09)).toStdString()},
        // 49 bytes end exactly after a character: all of them.
        {"49 bytes exactly", QString(16, QChar(0x4E09)) + "a", QString(QString(16, QChar(0x4E09)) + "a").toStdString()},
        {"four-byte character across the end", QString(46, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8E\xB5"),
         std::string(46, 'a')},
        {"empty", QString(), ""},
        {"a NUL inside ends it", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), "ab"},
    };
    // Every request after the first sends the keyword the first one kept.
    struct Later {
        const char *service;
        std::function<int()> call;
        std::string pageAndCount;
    };
    const Later later[] = {
        {"NIF_XM_SearchAlbums", [] { return s_control->QML_NIF_XM_RequestSearchAlbumsNoKeywd(2, 30); }, "2, 30"},
        {"NIF_XM_SearchVoice", [] { return s_control->QML_NIF_XM_RequestSearchTrack(1, 10); }, "1, 10"},
        {"NIF_XM_SearchAlbums", [] { return s_control->QML_NIF_XM_RequestSearchAlbumspage(1); }, "1, 20"},
        {"NIF_XM_SearchVoice", [] { return s_control->QML_NIF_XM_RequestSearchTrackpage(1); }, "1, 20"},
    };
    nifsim::setResult("NIF_XM_SearchAlbums", 11);
    nifsim::setResult("NIF_XM_SearchVoice", 12);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nifsim::clearLog();
        EXPECT_EQ(s_control->QML_NIF_XM_RequestSearchAlbums(c.keyword, 1, 35), 11);
        const std::string sent = "(\"" + c.sent + "\", " + std::to_string(c.sent.size()) + ", ";
        EXPECT_EQ(nifsim::callLog(),
                  std::vector<std::string>{"NIF_XM_SearchAlbums" + sent + "1, 35, " + std::to_string(iReqId) + ")"});
        EXPECT_TRUE(isPending(iReqId));
        for (const Later &l : later) {
            SCOPED_TRACE(l.service);
            nifsim::clearLog();
            EXPECT_EQ(l.call(), std::string(l.service) == "NIF_XM_SearchAlbums" ? 11 : 12);
            EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{l.service + sent + l.pageAndCount + ", " +
                                                                   std::to_string(iReqId) + ")"});
            EXPECT_TRUE(isPending(iReqId));
        }
    }
}

TEST_F(RadioSearchTest, APageBeyondTheResultsIsRefusedAndKeepsItsIdentifierPending)
{
    struct Case {
        const char *name;
        int results;
        int page;
        bool sent;
    };
    const Case cases[] = {
        {"45 results, page 3", 45, 3, true},
        {"45 results, page 4", 45, 4, false},
        {"40 results, page 3 (60 - 40 is not more than a page)", 40, 3, true},
        {"40 results, page 4", 40, 4, false},
        {"a new search, page 1", 0, 1, true},
        {"a new search, page 2", 0, 2, false},
        {"page 0", 0, 0, true},
        {"a negative page", 5, -3, true},
        {"the largest page", 45, INT_MAX, false},
        {"the largest count", INT_MAX, INT_MAX, false},
        {"the smallest page", 45, INT_MIN, true},
    };
    struct Kind {
        const char *service;
        int (CTavrelControl::*page)(int);
        void (CTavrelControl::*setCount)(int);
        void (CTavrelControl::*refused)();
    };
    const Kind kinds[] = {
        {"NIF_XM_SearchAlbums", &CTavrelControl::QML_NIF_XM_RequestSearchAlbumspage, &CTavrelControl::iSetSrchAblumscnt,
         &CTavrelControl::signal_GetSearchAlbumsListPageNoRes},
        {"NIF_XM_SearchVoice", &CTavrelControl::QML_NIF_XM_RequestSearchTrackpage, &CTavrelControl::iSetSrchSoundcnt,
         &CTavrelControl::signal_SearchTracksLisPageNoRes},
    };
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
    for (const Kind &k : kinds) {
        QSignalSpy refused(s_control, k.refused);
        nifsim::setResult(k.service, 5);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.service) + ", " + c.name);
            (s_control->*k.setCount)(c.results);
            nifsim::clearLog();
            refused.clear();
            EXPECT_EQ((s_control->*k.page)(c.page), c.sent ? 5 : -1);
            EXPECT_EQ(nifsim::callsTo(k.service).size(), c.sent ? 1u : 0u);
            EXPECT_EQ(refused.count(), c.sent ? 0 : 1);
            EXPECT_TRUE(isPending(iReqId));   // taken either way
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Answers and the result lists

TEST_F(RadioSearchTest, OnlyAnAnswerWithResultsEndsTheSearch)
{
    struct Case {
        const char *name;
        std::string json;   // empty: no text
        bool results;
    };
    const Case cases[] = {
        {"results", albumPage(1, 45, 20, 1), true},
        {"status 0 and a total of 0", albumPage(1, 0, 0, 1), false},
        {"a total of 0 with entries", albumPage(1, 0, 2, 1), false},
        {"failed status", resultPage("albums", foundAlbums(2, 1), 1, 2, "3"), false},
        {"does not parse", "{\"code\":", false},
        {"empty", "", false},
    };
    struct Kind {
        const char *service;
        std::function<void()> ask;
        const char *key;
        void (CTavrelControl::*end)();
        void (CTavrelControl::*noResult)();
    };
    const Kind kinds[] = {
        {"NIF_XM_SearchAlbums", [] { s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20); },
         "albums", &CTavrelControl::signal_SearchAlbumsListEnd, &CTavrelControl::signal_GetSearchAlbumsListNoRes},
        {"NIF_XM_SearchVoice", [] { s_control->QML_NIF_XM_RequestSearchTrack(1, 20); }, "tracks",
         &CTavrelControl::signal_SearchTracksListEnd, &CTavrelControl::signal_SearchTracksListEndNoResult},
    };
    for (const Kind &k : kinds) {
        QSignalSpy end(s_control, k.end);
        QSignalSpy noResult(s_control, k.noResult);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.service) + ", " + c.name);
            // The same text for tracks, under their own key.
            std::string json = c.json;
            const std::string albums = "\"albums\"";
            if (std::string(k.key) == "tracks" && json.find(albums) != std::string::npos)
                json.replace(json.find(albums), albums.size(), "\"tracks\"");
            k.ask();
            const int reqID = nifsim::lastRequestId(k.service);
            ASSERT_TRUE(json.empty() ? nifsim::answerEmpty(reqID) : nifsim::answerFromThread(reqID, json));
            tavreltest::processQueued();
            EXPECT_EQ(end.count(), c.results ? 1 : 0);
            EXPECT_EQ(noResult.count(), c.results ? 0 : 1);
            EXPECT_FALSE(isPending(reqID));
            end.clear();
            noResult.clear();
        }
        // An answer to an older request ends nothing.
        k.ask();
        const int older = nifsim::lastRequestId(k.service);
        k.ask();
        ASSERT_TRUE(nifsim::answerFromThread(older, cases[0].json));
        tavreltest::processQueued();
        EXPECT_EQ(end.count() + noResult.count(), 0);
    }
}

TEST_F(RadioSearchTest, ResultListsGrowPageByPageUntilTheCountIsSetToZero)
{
    QObject *albums = s_control->xmSearchAlbumsREListModel();
    s_control->iSetSrchAblumscnt(0);
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", albumPage(1, 45, 20, 1));
    ASSERT_EQ(firstCells(s_control->xmSearchAlbumsListModel()).size(), 20);
    EXPECT_EQ(rows(albums).front(), "专辑1|1|1_middle|简介1" + QString(37, QLatin1Char('x')));
    EXPECT_EQ(s_control->QML_GetXMsSrhAlbumscount(), 20);
    // The list's count became the answer's total: page 3 of 45 is still sent.
    EXPECT_EQ(lib()->iSrchAblumscnt, 45);
    EXPECT_GE(s_control->QML_NIF_XM_RequestSearchAlbumspage(2), 0);
    answerLast("NIF_XM_SearchAlbums", albumPage(2, 45, 20, 21), true);
    // The RE property shows the list as it is; the list property adds the page held.
    EXPECT_EQ(firstCells(s_control->xmSearchAlbumsREListModel()).size(), 20);
    const QStringList two = firstCells(s_control->xmSearchAlbumsListModel());
    ASSERT_EQ(two.size(), 40);
    EXPECT_EQ(two.at(20), QStringLiteral("专辑21"));
    // Each read adds the held page once more.
    EXPECT_EQ(firstCells(s_control->xmSearchAlbumsListModel()).size(), 60);
    // A new search: the count set to 0 makes the next read show its page alone.
    s_control->iSetSrchAblumscnt(0);
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("水浒"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", albumPage(1, 3, 3, 100));
    EXPECT_EQ(firstCells(s_control->xmSearchAlbumsListModel()), (QStringList{"专辑100", "专辑101", "专辑102"}));
    EXPECT_EQ(lib()->iSrchAblumscnt, 3);
    s_control->RemoveXMsSrhAlbumsListModel();
    EXPECT_EQ(s_control->QML_GetXMsSrhAlbumscount(), 0);

    // Tracks the same way, with their six cells.
    s_control->iSetSrchSoundcnt(0);
    s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
    answerLast("NIF_XM_SearchVoice", trackPage(1, 21, 20, 7001), true);
    const QStringList tracks = rows(s_control->xmSearchTracksListModel());
    ASSERT_EQ(tracks.size(), 20);
    EXPECT_EQ(tracks.front(), "第7001回|7001|7001_middle|" + QString(40, QChar(0x8BF4)) + "|5002|专辑5002");
    s_control->QML_NIF_XM_RequestSearchTrackpage(2);
    answerLast("NIF_XM_SearchVoice", trackPage(2, 21, 1, 7021));
    EXPECT_EQ(firstCells(s_control->xmSearchTracksListModel()).size(), 21);
    EXPECT_EQ(s_control->QML_GetXMSrhSoundcount(), 21);
    EXPECT_EQ(lib()->iSrchSoundcnt, 21);
    s_control->RemoveXMsSrhSoundListModel();
    EXPECT_EQ(s_control->QML_GetXMSrhSoundcount(), 0);
}

TEST_F(RadioSearchTest, AFailedAnswerLeavesTheHeldPageAndTheCountAtZeroEmptiesTheList)
{
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", albumPage(1, 2, 2, 1));
    ASSERT_EQ(firstCells(s_control->xmSearchAlbumsListModel()).size(), 2);
    // A text that does not parse keeps the page before it.
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", "[1,");
    s_control->iSetSrchAblumscnt(0);
    EXPECT_EQ(firstCells(s_control->xmSearchAlbumsListModel()), (QStringList{"专辑1", "专辑2"}));
    // A page of no results: the list of a new search is empty.
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("无"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", albumPage(1, 0, 0, 1));
    s_control->iSetSrchAblumscnt(0);
    EXPECT_EQ(firstCells(s_control->xmSearchAlbumsListModel()), QStringList{});
    EXPECT_EQ(lib()->iSrchAblumscnt, 0);
}

TEST_F(RadioSearchTest, ThePlayingListIsACopyThatLaterSearchesLeaveAndLooksTracksUp)
{
    s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
    QJsonArray tracks = foundTracks(3, 7001);
    // The same track twice: the last row of it wins.
    tracks.append(QJsonObject{{"track_title", "重复"}, {"id", 7002}, {"album_id", 6000}, {"album_title", "另一专辑"}});
    answerLast("NIF_XM_SearchVoice", resultPage("tracks", tracks, 1, 4));
    const QStringList shown = rows(s_control->xmSearchTracksListModel());
    s_control->QML_SetPlaySearchTrackListModel();
    EXPECT_EQ(rows(s_control->xmPlayingSearchTracksListModel()), shown);

    // A later search changes the results, not the copy.
    s_control->iSetSrchSoundcnt(0);
    s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
    answerLast("NIF_XM_SearchVoice", trackPage(1, 1, 1, 9999));
    ASSERT_EQ(firstCells(s_control->xmSearchTracksListModel()), QStringList{"第9999回"});
    EXPECT_EQ(rows(s_control->xmPlayingSearchTracksListModel()), shown);

    struct Case {
        const char *id;
        const char *album, *title;
    };
    const Case cases[] = {
        {"7001", "5002", "专辑5002"},
        {"7003", "5002", "专辑5002"},
        {"7002", "6000", "另一专辑"},   // the last row of the track
        {"9999", "", ""},               // only in the later search
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(lib()->searchSoundAlbum(c.id), QString::fromUtf8(c.album));
        EXPECT_EQ(lib()->searchSoundAlbumTitle(c.id), QString::fromUtf8(c.title));
    }
}

TEST_F(RadioSearchTest, CoverRequestsFollowTheHeldPageAndReturnItsResults)
{
    s_control->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20);
    answerLast("NIF_XM_SearchAlbums", albumPage(1, 45, 2, 1));
    s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
    answerLast("NIF_XM_SearchVoice", trackPage(1, 45, 3, 7001));
    struct Case {
        const char *name;
        int (CTavrelControl::*request)();
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"albums", &CTavrelControl::QML_NIF_XM_RequestSrhAblumsIcon,
         {"\"http://img.radio/album/1_middle.jpg\", 35", "\"http://img.radio/album/2_middle.jpg\", 35"}},
        {"tracks", &CTavrelControl::QML_NIF_XM_RequestSrhSoundIcon,
         {"\"http://img.radio/track/7001_middle.jpg\", 38", "\"http://img.radio/track/7002_middle.jpg\", 38",
          "\"http://img.radio/track/7003_middle.jpg\", 38"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_control->QML_NIF_NET_DeleteImage();
        nifsim::clearLog();
        EXPECT_EQ((s_control->*c.request)(), static_cast<int>(c.urls.size()));
        std::vector<std::string> sent;
        const std::string head = "NIF_NEWS_GetImage(";
        for (const std::string &call : nifsim::callsTo("NIF_NEWS_GetImage"))
            sent.push_back(call.substr(head.size(), call.rfind(", ") - head.size()));
        EXPECT_EQ(sent, c.urls);
    }
}

TEST_F(RadioSearchTest, FlagsReadBackWhatQmlStored)
{
    EXPECT_FALSE(s_control->Get_XM_SrchSingleflag());
    s_control->Set_XM_SrchSingleflag(5);
    EXPECT_TRUE(s_control->Get_XM_SrchSingleflag());
    s_control->Set_XM_SrchSingleflag(0);
    EXPECT_FALSE(s_control->Get_XM_SrchSingleflag());
    s_control->QML_setSearchSoundPlay(true);
    EXPECT_TRUE(s_control->QML_getSearchSoundPlay());
    s_control->QML_setSearchSoundPlay(false);
    EXPECT_FALSE(s_control->QML_getSearchSoundPlay());
    QSignalSpy re(s_control, &CTavrelControl::signal_SearchAlbumsREListEnd);
    s_control->QML_RESearchAlbumsListModel();
    EXPECT_EQ(re.count(), 1);
}

// ---------------------------------------------------------------------------------------------
// Keyword history (the rules are those of tavrel::KeywordHistory; here its radio file and list)

TEST_F(RadioSearchTest, KeywordHistoryHasItsOwnFileAndList)
{
    s_control->QML_NIF_XM_ClearSearchKeywordList();
    s_control->QML_NIF_Baidu_ClearSearchKeywordList();
    for (int i = 1; i <= 11; ++i)
        s_control->QML_NIF_XM_AddSearchKeyword("k" + QString::number(i));
    s_control->QML_NIF_XM_AddSearchKeyword(QStringLiteral("k5"));
    s_control->QML_NIF_XM_AddSearchKeyword(QStringLiteral("三国\n演义"));
    s_control->QML_NIF_XM_DeleteSearchKeyword(QStringLiteral("k11"));
    const QStringList expected = {"三国\n演义", "k5", "k10", "k9", "k8", "k7", "k6", "k4", "k3"};
    EXPECT_EQ(keywords(), expected);
    EXPECT_EQ(s_control->QML_NIF_XM_GetSearchKeywordListSize(), 9);
    EXPECT_EQ(s_root->read(kKeywordFile), QByteArray("三国 演义\nk5\nk10\nk9\nk8\nk7\nk6\nk4\nk3\n"));
    EXPECT_EQ(s_control->QML_NIF_Baidu_GetSearchKeywordListSize(), 0);   // music's history is another

    // A load replaces the list with the file's first ten lines, each once.
    s_root->write(kKeywordFile, "a\nb\na\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\n");
    s_control->QML_NIF_XM_LoadSearchKeywordList();
    EXPECT_EQ(keywords(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    s_control->QML_NIF_XM_ClearSearchKeywordList();
    EXPECT_EQ(keywords(), QStringList{});
    EXPECT_EQ(s_root->read(kKeywordFile), QByteArray());
}
