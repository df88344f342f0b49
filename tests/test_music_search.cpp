// Music search through the controller: the requests with their keyword, page and count, the
// paging rule, the answers (from the test's thread and from a service thread of the phone's
// own), the result model over pages, the list text the phone is later sent, and the keyword
// history with its file.
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MusicTestSupport.h"
#include "hmi/ListModel.h"

namespace {

using musictest::compactTitles;
using musictest::songList;
using musictest::titlesOf;
using tavreltest::modelRows;

const char *const kKeywordFile = "/var/cache/baidumusicsearchkeywordlist";

class MusicSearchTest : public musictest::MusicTest
{
protected:
    static QStringList resultTitles() { return modelRows(s_control->property("bdmSearchMusicListModel").value<QObject *>(), "|", 1); }
    static QStringList keywords() { return modelRows(s_control->property("bdmSearchKeywordListModel").value<QObject *>(), "|"); }
    // What the phone is sent when QML plays from the search results.
    QStringList searchListTitles()
    {
        s_control->QML_NIF_Baidu_PlayItem(0, 0);
        return titlesOf(lastPlayedList());
    }
};

QStringList titles(int first, int count)
{
    QStringList t;
    for (int n = first; n < first + count; ++n)
        t << "song " + QString::number(n);
    return t;
}

} // namespace

// ---- requests ----

TEST_F(MusicSearchTest, SearchSendsTheKeywordCutBetweenCharactersWithPageAndCount)
{
    const QString han49 = QString(16, QChar(0x5468)) + "ab";   // 16 * 3 + 2 = 50 bytes
    struct Case {
        const char *name;
        QString keyword;
        std::string sent;
    };
    const Case cases[] = {
        {"short", QStringLiteral("七里香"), "七里香"},
        {"ASCII beyond 49 bytes", QString(60, QLatin1Char('k')), std::string(49, 'k')},
        // 49 bytes would end inside the 17th character: it is left out whole.
        {"three-byte characters", QString(17, QChar(0x5468)), QString(16, QChar(0x5468)).toStdString()},
        {"49 bytes exactly", han49.left(17), QString(han49.left(17)).toStdString()},
        {"empty", QString(), ""},
        {"a NUL inside ends it", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), "ab"},
    };
    nifsim::setResult("NIF_Baidu_SearchMusicAsync", 7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nifsim::clearLog();
        std::string printed;
        int result = 0;
        printed = tavreltest::printedBy([&] { result = s_control->QML_NIF_Baidu_RequestSearchMusic(c.keyword, 1, 35); });
        const int reqID = iReqId;
        EXPECT_EQ(result, 7);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Baidu_SearchMusicAsync(\"" + c.sent + "\", " +
                                                               std::to_string(c.sent.size()) + ", 1, 35, " +
                                                               std::to_string(reqID) + ")"});
        EXPECT_EQ(printed, "-----------[Tavrel]--------NIF_Baidu_SearchMusicAsync-----reqID is " +
                               std::to_string(reqID) + ".\n");
        EXPECT_EQ(pending().back(), reqID);

        // A further page sends the same keyword, 20 songs a page.
        nifsim::clearLog();
        printed = tavreltest::printedBy([&] { result = s_control->QML_NIF_Baidu_RequestSearchMusicPage(1); });
        EXPECT_EQ(result, 7);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Baidu_SearchMusicAsync(\"" + c.sent + "\", " +
                                                               std::to_string(c.sent.size()) + ", 1, 20, " +
                                                               std::to_string(reqID + 1) + ")"});
        EXPECT_EQ(printed, "--------[Tavrel]---------------NIF_Baidu_SearchMusicAsync--------------\n");
        EXPECT_EQ(pending().back(), reqID + 1);
    }
    // Page and count go as QML gave them.
    nifsim::clearLog();
    s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("x"), 0, -3);
    EXPECT_EQ(nifsim::callsTo("NIF_Baidu_SearchMusicAsync").at(0),
              "NIF_Baidu_SearchMusicAsync(\"x\", 1, 0, -3, " + std::to_string(iReqId) + ")");
}

// 35 songs, then a page of 12: the last page. Asking for a page after it sends nothing.
TEST_F(MusicSearchTest, PagesAppendUntilAShortPageEndsTheSearch)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_Baidu_SearchMusicEnd);
    search(1, songList(1, 35));
    EXPECT_EQ(resultTitles(), titles(1, 35));
    EXPECT_EQ(end.count(), 1);
    // The nine columns: title, album, artist, artist id, small and large picture, cover, id,
    // album id.
    EXPECT_EQ(modelRows(s_control->property("bdmSearchMusicListModel").value<QObject *>(), "|").value(0),
              "song 1|album 1|artist 1|p1|http://img/small1.jpg|http://img/large1.jpg|http://img/cover1.jpg|s1|a1");

    nifsim::clearLog();
    s_control->QML_NIF_Baidu_RequestSearchMusicPage(2);
    EXPECT_EQ(nifsim::callsTo("NIF_Baidu_SearchMusicAsync").at(0),
              "NIF_Baidu_SearchMusicAsync(\"song\", 4, 2, 20, " + std::to_string(iReqId) + ")");
    answerLast("NIF_Baidu_SearchMusicAsync", songList(36, 12), /*fromThread=*/true);
    EXPECT_EQ(resultTitles(), titles(1, 47));
    EXPECT_EQ(end.count(), 2);

    nifsim::clearLog();
    const int before = iReqId;
    EXPECT_EQ(s_control->QML_NIF_Baidu_RequestSearchMusicPage(3), -1);
    EXPECT_EQ(end.count(), 3);
    EXPECT_TRUE(nifsim::callLog().empty());
    EXPECT_EQ(iReqId, before);   // nothing sent, no identifier taken
    EXPECT_EQ(resultTitles(), titles(1, 47));

    // A new search starts anew.
    search(1, songList(100, 2));
    EXPECT_EQ(resultTitles(), titles(100, 2));
}

// All pages of a search make one JSON array, in arrival order, whatever the first text held.
TEST_F(MusicSearchTest, TheListTextIsOneJsonArrayOverAllPages)
{
    search(1, songList(1, 20));
    search(2, songList(21, 20));
    search(3, songList(41, 3));
    EXPECT_EQ(searchListTitles(), compactTitles(1, 43));
    const std::string text = lastPlayedList();
    EXPECT_EQ(text.substr(0, 2), "[{");
    EXPECT_EQ(text.substr(text.size() - 2), "}]");
    EXPECT_EQ(text.find(' '), std::string::npos);   // spaces go, also inside titles
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // A first page whose text holds no array of songs before its first "}]" is kept whole; a
    // later page then starts an array of its own instead of joining that text.
    std::string odd = songList(1, 20);
    odd.replace(0, 1, R"({"note":"}]",)");
    search(1, odd);
    s_control->QML_NIF_Baidu_PlayItem(0, 0);
    EXPECT_EQ(lastPlayedList().substr(0, 12), R"({"note":"}]")");
    search(2, songList(21, 3));
    EXPECT_EQ(searchListTitles(), compactTitles(21, 3));
}

// What an answer leaves behind: only a parsed page with result 0 changes what is shown.
TEST_F(MusicSearchTest, FailedEmptyAndSongLessAnswers)
{
    struct Case {
        const char *name;
        int page;
        std::string json;        // "" for an empty answer
        bool end;                // signal_Baidu_SearchMusicEnd, else ...EndNoResult
        QStringList rows;        // the result model afterwards
    };
    const Case cases[] = {
        {"failed result code", 2, songList(50, 20, 3), false, titles(1, 20)},
        {"negative result code", 1, songList(50, 20, -1), false, titles(1, 20)},
        {"unparsable", 1, R"({"result":0,"songs":[)", false, titles(1, 20)},
        {"not an object", 1, R"([{"title":"x"}])", false, titles(1, 20)},
        {"empty", 1, "", false, titles(1, 20)},
        {"no songs, later page", 2, songList(50, 0), true, titles(1, 20)},
        {"no songs, first page", 1, songList(50, 0), true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        search(1, songList(1, 20));
        QSignalSpy end(s_control, &CTavrelControl::signal_Baidu_SearchMusicEnd);
        QSignalSpy none(s_control, &CTavrelControl::signal_Baidu_SearchMusicEndNoResult);
        if (c.page == 1)
            s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("song"), 1, 20);
        else
            s_control->QML_NIF_Baidu_RequestSearchMusicPage(c.page);
        const int reqID = iReqId;
        ASSERT_TRUE(c.json.empty() ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, c.json));
        tavreltest::processQueued();
        EXPECT_EQ(end.count(), c.end ? 1 : 0);
        EXPECT_EQ(none.count(), c.end ? 0 : 1);
        EXPECT_EQ(resultTitles(), c.rows);
        const std::vector<int> left = pending();
        EXPECT_EQ(std::count(left.begin(), left.end(), reqID), 0);
        // The list text of the songs shown before stays.
        EXPECT_EQ(searchListTitles(), compactTitles(1, 20));
    }
    // A later page may follow a failed one: the failure did not change the page's song count.
    search(1, songList(1, 20));
    search(2, songList(21, 20, 5));
    nifsim::clearLog();
    EXPECT_NE(s_control->QML_NIF_Baidu_RequestSearchMusicPage(3), -1);
}

// A search answer is never stale, and it appends or replaces as the page QML asked for last
// when it arrived, not when the controller's thread got to it.
TEST_F(MusicSearchTest, AnswersAreTakenAsTheyComeByThePageAtTheirArrival)
{
    search(1, songList(1, 20));
    s_control->QML_NIF_Baidu_RequestSearchMusicPage(2);
    const int page2 = iReqId;
    s_control->QML_NIF_WEATHER_RequestWeatherHotCitys();   // a newer request of another feature
    ASSERT_TRUE(nifsim::answerFromThread(page2, songList(21, 5)));
    // Before the controller's thread takes the page, QML starts a new search.
    s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("new"), 1, 35);
    const int fresh = iReqId;
    tavreltest::processQueued();
    EXPECT_EQ(resultTitles(), titles(1, 25));
    EXPECT_EQ(searchListTitles(), compactTitles(1, 25));

    ASSERT_TRUE(nifsim::answer(fresh, songList(70, 2)));
    tavreltest::processQueued();
    EXPECT_EQ(resultTitles(), titles(70, 2));
}

// A page number of 0 empties the model like a new search, but adds its songs to the list text.
TEST_F(MusicSearchTest, PageZeroEmptiesTheModelAndJoinsTheListText)
{
    search(1, songList(1, 3));
    s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("song"), 0, 35);
    answerLast("NIF_Baidu_SearchMusicAsync", songList(4, 2));
    EXPECT_EQ(resultTitles(), titles(4, 2));
    EXPECT_EQ(searchListTitles(), compactTitles(1, 5));
}

TEST_F(MusicSearchTest, CallbackLogsItsLineAndReShowingEmitsTheEndSignalOnly)
{
    s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("x"), 1, 20);
    const int reqID = iReqId;
    s_control->QML_NIF_Baidu_Status();
    const std::string json = R"({"result":0,"count":0,"songs":[]})";
    const std::string printed = tavreltest::printedBy([&] {
        ASSERT_TRUE(nifsim::answer(reqID, json));
        tavreltest::processQueued();
    });
    EXPECT_EQ(printed, "-----[Tavrel]------NIF_Baidu_SearchMusicCB---return reqID is " + std::to_string(reqID) +
                           ", location ID is " + std::to_string(reqID + 1) + ",jsonLength is " +
                           std::to_string(json.size()) + ",context " + json + "\n");

    search(1, songList(1, 2));
    QSignalSpy end(s_control, &CTavrelControl::signal_Baidu_SearchMusicEnd);
    nifsim::clearLog();
    s_control->QML_ReSearchMusicListModel();
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(nifsim::callLog().empty());
    EXPECT_EQ(resultTitles(), titles(1, 2));
}

// ---- keyword history ----

TEST_F(MusicSearchTest, KeywordHistoryKeepsTheTenNewestOnceEachAndRewritesItsFile)
{
    s_control->QML_NIF_Baidu_ClearSearchKeywordList();
    EXPECT_EQ(keywords(), QStringList{});
    EXPECT_EQ(s_root->read(kKeywordFile), QByteArray());
    EXPECT_TRUE(s_root->exists(kKeywordFile));

    struct Step {
        const char *name;
        std::function<void()> change;
        QStringList expected;
    };
    const auto add = [](const char *k) { return [k] { s_control->QML_NIF_Baidu_AddSearchKeyword(QString::fromUtf8(k)); }; };
    QStringList eleven;
    for (int i = 11; i >= 2; --i)
        eleven << "k" + QString::number(i);
    const Step steps[] = {
        {"a", add("a"), {"a"}},
        {"b", add("b"), {"b", "a"}},
        {"a again moves to the front", add("a"), {"a", "b"}},
        {"case counts", add("A"), {"A", "a", "b"}},
        {"delete", [] { s_control->QML_NIF_Baidu_DeleteSearchKeyword("a"); }, {"A", "b"}},
        {"delete what is not there", [] { s_control->QML_NIF_Baidu_DeleteSearchKeyword("zz"); }, {"A", "b"}},
        {"clear", [] { s_control->QML_NIF_Baidu_ClearSearchKeywordList(); }, {}},
        {"eleven keywords keep the ten newest",
         [] {
             for (int i = 1; i <= 11; ++i)
                 s_control->QML_NIF_Baidu_AddSearchKeyword("k" + QString::number(i));
         },
         eleven},
        {"a repeated keyword in a full list", add("k5"),
         {"k5", "k11", "k10", "k9", "k8", "k7", "k6", "k4", "k3", "k2"}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_EQ(keywords(), s.expected);
        EXPECT_EQ(s_control->QML_NIF_Baidu_GetSearchKeywordListSize(), s.expected.size());
        EXPECT_EQ(s_root->read(kKeywordFile), s.expected.isEmpty() ? QByteArray() : (s.expected.join('\n') + '\n').toUtf8());
        // What the file holds is what a load gives back.
        s_control->QML_NIF_Baidu_LoadSearchKeywordList();
        EXPECT_EQ(keywords(), s.expected);
    }
}

TEST_F(MusicSearchTest, KeywordFileIsReadBackTenLinesEachOnce)
{
    struct Case {
        const char *name;
        QByteArray file;   // null: no file
        QStringList expected;
    };
    const Case cases[] = {
        {"twelve lines, two equal: the first ten lines, the first of the two",
         "l1\nl2\nl3\nl2\nl5\nl6\nl7\nl8\nl9\nl10\nl11\nl12\n", {"l1", "l2", "l3", "l5", "l6", "l7", "l8", "l9", "l10"}},
        {"an empty line is a keyword", "a\n\nb\n", {"a", "", "b"}},
        {"no line end at the end, CRLF", "周杰伦\r\nlast", {"周杰伦", "last"}},
        {"empty file", "", {}},
        {"no file: the list stays", QByteArray(), {"kept"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_control->QML_NIF_Baidu_ClearSearchKeywordList();
        s_control->QML_NIF_Baidu_AddSearchKeyword("kept");
        if (c.file.isNull())
            QFile::remove(s_root->file(kKeywordFile));
        else
            s_root->write(kKeywordFile, c.file);
        s_control->QML_NIF_Baidu_LoadSearchKeywordList();
        EXPECT_EQ(keywords(), c.expected);
        EXPECT_EQ(s_control->QML_NIF_Baidu_GetSearchKeywordListSize(), c.expected.size());
    }
}

// A line break inside a keyword never makes a keyword of its own in the file.
TEST_F(MusicSearchTest, LineBreaksInAKeywordAreWrittenAsBlanks)
{
    s_control->QML_NIF_Baidu_ClearSearchKeywordList();
    s_control->QML_NIF_Baidu_AddSearchKeyword(QStringLiteral("old"));
    s_control->QML_NIF_Baidu_AddSearchKeyword(QStringLiteral("two\nlines\r"));
    EXPECT_EQ(s_root->read(kKeywordFile), QByteArray("two lines \nold\n"));
    s_control->QML_NIF_Baidu_LoadSearchKeywordList();
    EXPECT_EQ(keywords(), (QStringList{"two lines ", "old"}));
}

// The history is what QML loads: the model follows the list when the property is read again.
TEST_F(MusicSearchTest, KeywordModelFollowsTheListOnlyWhenReadAgain)
{
    s_control->QML_NIF_Baidu_ClearSearchKeywordList();
    QObject *model = s_control->property("bdmSearchKeywordListModel").value<QObject *>();
    s_control->QML_NIF_Baidu_AddSearchKeyword(QStringLiteral("x"));
    EXPECT_EQ(modelRows(model, "|"), QStringList{});
    EXPECT_EQ(s_control->property("bdmSearchKeywordListModel").value<QObject *>(), model);
    EXPECT_EQ(modelRows(model, "|"), QStringList{"x"});
}
