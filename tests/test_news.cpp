// News through the controller: channels, pages of titles and their image rows, the selected
// item's texts, pictures and laid-out body, reading aloud with its finish notice, and the line
// count. Each request goes to the stand-in phone, which the test answers by its identifier with
// a JSON text (from a service thread of its own where the thread matters); the test checks the
// calls, the signals and the model rows.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/ImageFiles.h"
#include "core/LinkSessionState.h"
#include "core/ModelRows.h"
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "news/NewsLib_Tavrel.h"
#include "NIF.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavreltest::modelRows;

// The tests act through the controller and look at the library directly for state that the
// controller does not hand out, such as the bodies and the image rows.
NewsLib_Tavrel *news() { return NewsLib_Tavrel::instance(); }

// The key is what a page request sends to the phone; the name is what the user is shown.
struct Channel {
    const char *key;
    const char *name;
};

std::string json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// The status is text, and "0" marks success. Callers can pass another status to build a failed
// answer.
std::string channelsJson(const std::vector<Channel> &channels, const char *result = "0")
{
    QJsonArray list;
    for (const Channel &c : channels)
        list.append(QJsonObject{{"key", QString::fromUtf8(c.key)}, {"name", QString::fromUtf8(c.name)}});
    return json(QJsonObject{{"result", result}, {"channels", list}});
}

// A piece of a body: a text, or an image (mark and address).
QJsonObject textPiece(const QString &text, const char *info = "t")
{
    return QJsonObject{{"info", info}, {"mark", ""}, {"url", ""}, {"text", text}};
}
QJsonObject imagePiece(const char *url, const char *info = "i")
{
    // The picture carries a text as well, so that a detail row or reading text that wrongly
    // included it would be noticed.
    return QJsonObject{{"info", info}, {"mark", "img"}, {"url", url}, {"text", "not shown"}};
}

struct Item {
    QString title;
    std::vector<const char *> images;
    QJsonArray pieces;
};

// The index numbers the identifier, source and time, so a value can be traced to its item.
// Numbering restarts at 0 on each page; across pages the titles tell items apart.
QJsonObject itemObject(const Item &item, int index)
{
    QJsonArray images;
    for (const char *url : item.images)
        images.append(QJsonObject{{"width", "640"}, {"height", "480"}, {"url", url}});
    const QString n = QString::number(index);
    return QJsonObject{{"id", "id" + n},         {"title", item.title}, {"source", "source" + n},
                       {"time", "time" + n},     {"images", images},    {"pieces", item.pieces}};
}

// The total of pages travels as text, so a test can also send one that is no number or does not
// fit an int.
std::string pageJson(const std::vector<Item> &items, const char *totalPages = "5", const char *result = "0")
{
    QJsonArray list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list.append(itemObject(items[i], int(i)));
    return json(QJsonObject{{"result", result}, {"total_page", totalPages}, {"news", list}});
}

// `count` items titled "<prefix>0", "<prefix>1", ..., each with one image and one text piece.
std::vector<Item> items(const QString &prefix, int count)
{
    std::vector<Item> out;
    for (int i = 0; i < count; ++i)
        out.push_back({prefix + QString::number(i), {"http://img/pic/a.jpg"}, {textPiece(prefix + "body")}});
    return out;
}

// One wide character takes three bytes in UTF-8, which makes lengths in bytes and in characters
// differ.
const QString kWide = QString::fromUtf8("中");

// The debug lines `action` writes (the Qt debug stream), in order.
std::vector<std::string> s_debugLines;
std::vector<std::string> debugLinesOf(const std::function<void()> &action)
{
    s_debugLines.clear();
    // The handler has to be a plain function pointer, so the lambda cannot capture anything and
    // collects its lines in a variable at namespace scope.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtDebugMsg)
            s_debugLines.push_back(text.toStdString());
    });
    action();
    // The earlier handler is put back before returning, so messages logged afterwards go their
    // usual way.
    qInstallMessageHandler(previous);
    return s_debugLines;
}

class NewsTest : public tavreltest::ControllerTest
{
protected:
    // The controller outlives a single test, so what it holds is emptied here through its own
    // calls. The page must be 1 before the titles are read, since a read on a later page would
    // keep the old rows.
    void SetUp() override
    {
        tavreltest::resetPhone();
        iCurrentPlayApp = 0;
        // No answer held, no titles, images, bodies or channels, no detail.
        s_control->QML_SET_NEWS_Page(1);
        // The first read takes up an answer that may still be held, and the second, with none
        // held, empties the titles, images and bodies. The channels are read twice for the same
        // reason.
        s_control->GetnewTitleListModel();
        s_control->GetnewTitleListModel();
        s_control->GetchannelListModel();
        s_control->GetchannelListModel();
        // With no item selected, building the detail empties both its rows and the reading text.
        s_control->QML_SET_NewsDataIndex(-1);
        s_control->GetNewsDetailModel();
        // Signals still queued are delivered now, before a test sets up its spies.
        tavreltest::processQueued();
    }

    // Answers the newest request made through `fn` and lets the controller's thread handle it.
    static void answer(const char *fn, const std::string &text, bool fromThread = false)
    {
        // The request is found by function name, so requests of another kind made later do not get
        // the answer.
        const int reqID = nifsim::lastRequestId(fn);
        // An assertion leaves this helper alone and not the calling test, which goes on after
        // recording the failure.
        ASSERT_TRUE(fromThread ? nifsim::answerFromThread(reqID, text) : nifsim::answer(reqID, text));
        tavreltest::processQueued();
    }

    // The channels in the channel model, through a real answer.
    void showChannels(const std::vector<Channel> &channels)
    {
        // Three steps are needed: the request gives the answer an identifier to match, the answer
        // is held, and reading the model turns it into rows.
        s_control->QML_NIF_NEWS_RequestNewsChannels();
        answer("NIF_NEWS_GetNewsChannels", channelsJson(channels));
        s_control->GetchannelListModel();
    }

    // Page `page` of channel 0 answered with `text`, then the title property read.
    void showPage(int page, const std::string &text)
    {
        // The page is set separately because this request does not change it. The read at the end
        // uses it to decide whether the rows are replaced or added to.
        s_control->QML_SET_NEWS_Page(page);
        s_control->QML_NIF_NEWS_RequestNewsDetail(0, page);
        answer("NIF_NEWS_RequestNews", text);
        s_control->GetnewTitleListModel();
    }

    // Rows of the title, image and body stores, as counts.
    static std::vector<int> heldCounts()
    {
        // Titles, images and bodies are matched by row, so a page of news has to change all three
        // counts alike.
        return {news()->getNewsDataInfo()->rowCount(), news()->getNewsUrlInfo()->rowCount(),
                int(news()->newsContents().size())};
    }

    // The image rows, each with the entries it holds.
    static std::vector<QStringList> imageRows()
    {
        // Rows hold different numbers of addresses, so the number of cells is asked for each row
        // and not taken from the model's columns.
        const CListModel *images = news()->getNewsUrlInfo();
        std::vector<QStringList> rows;
        for (int row = 0; row < images->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < images->getIndexColunm(images->index(row, 0)); ++c)
                cells << tavrel::modelCell(images, row, c);
            rows.push_back(cells);
        }
        return rows;
    }

    // The detail rows of item `index`.
    QStringList detailOf(int index)
    {
        // The item has to be selected first. Reading the detail then lays out its body and also
        // sets the text that reading aloud sends.
        s_control->QML_SET_NewsDataIndex(index);
        return modelRows(s_control->GetNewsDetailModel(), "|");
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Channels

TEST_F(NewsTest, ChannelAnswerShowsOnTheFirstReadOfTheModelOnly)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_GetChannelsDataEnd);
    // An unusual return value shows that the phone's result is passed on unchanged.
    nifsim::setResult("NIF_NEWS_GetNewsChannels", 4);
    EXPECT_EQ(s_control->QML_NIF_NEWS_RequestNewsChannels(), 4);
    // The identifier just used is still the newest one, so it has to be copied before another
    // request moves it on.
    const int reqID = iReqId;
    EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_NEWS_GetNewsChannels(" + std::to_string(reqID) + ")"});
    // This list holds the identifiers that await an answer. The answer below takes its own out
    // again.
    EXPECT_EQ(vecReqID, std::vector<int>{reqID});

    // The answer comes from another thread, as a service would send it, and its signal is seen
    // once the queued events have been processed.
    answer("NIF_NEWS_GetNewsChannels", channelsJson({{"news_guonei", "国内"}, {"news_tiyu", "体育"}}), true);
    EXPECT_EQ(end.count(), 1);
    EXPECT_TRUE(vecReqID.empty());
    // The answer is held until the model is read.
    EXPECT_EQ(s_control->QML_GetNewsChannelcount(), 0);
    // The name comes before the key in the model, the reverse of their order in the JSON text.
    EXPECT_EQ(modelRows(s_control->GetchannelListModel(), "|"), (QStringList{"国内|news_guonei", "体育|news_tiyu"}));
    EXPECT_EQ(news()->channelNum(), 2);
    EXPECT_EQ(s_control->QML_GetNewsChannelcount(), 2);
    // Released once read: the next read shows an empty model.
    EXPECT_EQ(modelRows(s_control->GetchannelListModel(), "|"), QStringList());
    EXPECT_EQ(s_control->QML_GetNewsChannelcount(), 0);
}

// A stale answer is dropped without a signal, one that does not parse leaves the held channels:
// either way the channels of the answer before show.
TEST_F(NewsTest, ChannelAnswersThatAreDroppedOrDoNotParseLeaveTheHeldChannels)
{
    s_control->QML_NIF_NEWS_RequestNewsChannels();
    // The answer is deliberately not read into the model, so it is still held when the later ones
    // arrive.
    answer("NIF_NEWS_GetNewsChannels", channelsJson({{"news_guonei", "国内"}}));

    QSignalSpy end(s_control, &CTavrelControl::signal_GetChannelsDataEnd);
    QSignalSpy noRes(s_control, &CTavrelControl::signal_GetChannelsDataNoRes);
    s_control->QML_NIF_NEWS_RequestNewsChannels();
    // Kept so that the older request can be answered after a newer one has taken the next
    // identifier.
    const int stale = iReqId;
    s_control->QML_NIF_NEWS_StopVoice();   // a newer request
    ASSERT_TRUE(nifsim::answer(stale, channelsJson({{"news_tiyu", "体育"}})));
    tavreltest::processQueued();
    EXPECT_EQ(end.count() + noRes.count(), 0);

    s_control->QML_NIF_NEWS_RequestNewsChannels();
    // The JSON breaks off inside the list. This signals that there is no result, yet the channels
    // held before must remain for the next read.
    answer("NIF_NEWS_GetNewsChannels", R"({"result":"0","channels":[)");
    EXPECT_EQ(noRes.count(), 1);
    EXPECT_EQ(modelRows(s_control->GetchannelListModel(), "|"), QStringList{"国内|news_guonei"});
}

TEST_F(NewsTest, RemovingTheChannelsEmptiesTheModel)
{
    showChannels({{"news_guonei", "国内"}});
    ASSERT_EQ(s_control->QML_GetNewsChannelcount(), 1);
    // Removal acts on the model at once, without a read in between.
    s_control->QML_RemoveNewsChannel();
    EXPECT_EQ(s_control->QML_GetNewsChannelcount(), 0);
}

// ---------------------------------------------------------------------------------------------
// Page requests

TEST_F(NewsTest, PageRequestsSendTheChannelKeyInBytesAndThePageNumber)
{
    // The second key tells bytes from characters: four characters of three bytes and an underscore
    // make 13 bytes, though it is five characters long.
    showChannels({{"news_guonei", "国内"}, {"新闻_体育", "体育"}});
    nifsim::clearLog();
    nifsim::setResult("NIF_NEWS_RequestNews", 6);
    // A page other than the requested ones, so that a request changing it would be noticed.
    s_control->QML_SET_NEWS_Page(4);

    EXPECT_EQ(s_control->QML_NIF_NEWS_RequestNewsDetail(1, 3), 6);
    const int first = iReqId;
    EXPECT_EQ(s_control->QML_GetNewsClassIndex(), 1);
    EXPECT_EQ(s_control->QML_GET_NEWS_NewsClass(), QStringLiteral("体育"));
    EXPECT_EQ(news()->QML_GetNewsPage(), 4);   // the page to replace or follow by stays as set
    // A channel row that does not exist: an empty key.
    EXPECT_EQ(s_control->QML_NIF_NEWS_RequestNewsDetail(7, 1), 6);
    EXPECT_EQ(s_control->QML_GET_NEWS_NewsClass(), QString());
    EXPECT_EQ(nifsim::callLog(),
              (std::vector<std::string>{"NIF_NEWS_RequestNews(\"新闻_体育\", 13, 3, " + std::to_string(first) + ")",
                                        "NIF_NEWS_RequestNews(\"\", 0, 1, " + std::to_string(first + 1) + ")"}));
    // Both identifiers are still waiting: a second request does not remove the first from the
    // list.
    EXPECT_EQ(vecReqID, (std::vector<int>{first, first + 1}));
}

TEST_F(NewsTest, AnotherPageOfTheSelectedChannelBeyondTheTotalIsSignalledAndRequestedAllTheSame)
{
    showChannels({{"news_guonei", "国内"}, {"news_tiyu", "体育"}});
    showPage(1, pageJson(items("a", 2), "3"));
    ASSERT_EQ(news()->QML_GetTotalPageNum(), 3);
    // This selects the second channel. The page requests below name no channel and must use its
    // key.
    s_control->QML_NIF_NEWS_RequestNewsDetail(1, 1);
    nifsim::clearLog();

    QSignalSpy beyond(s_control, &CTavrelControl::signal_GetNewsDataPageNoRes);
    struct Case {
        int page;
        bool beyond;
    };
    // The total is 3, so page 3 is still inside and page 4 is signalled as beyond it. Page -1 is
    // not above the total and gives no signal. All three are stored as the current page and sent
    // to the phone.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.page);
        s_control->QML_NIF_NEWS_RequestNewsDetailPage(c.page);
        EXPECT_EQ(beyond.count(), c.beyond ? 1 : 0);
        // Cleared so that each case counts its own signals.
        beyond.clear();
        EXPECT_EQ(news()->QML_GetNewsPage(), c.page);
        EXPECT_EQ(nifsim::callsTo("NIF_NEWS_RequestNews").back(),
                  "NIF_NEWS_RequestNews(\"news_tiyu\", 9, " + std::to_string(c.page) + ", " + std::to_string(iReqId) + ")");
    }
}

// ---------------------------------------------------------------------------------------------
// News page answers and the title, image and body rows

TEST_F(NewsTest, TheTotalOfPagesIsReadAsDecimalTextWithinAnInt)
{
    struct Case {
        const char *text;
        int total;
    };
    // Leading digits are enough, so "7 pages" gives 7, and text without any gives 0. Numbers too
    // large for an int stop at its limits. The lowest one is written as a subtraction because
    // 2147483648 by itself is no int literal.
    for (const Case c : {Case{"12", 12}, Case{"7 pages", 7}, Case{"many", 0}, Case{"-3", -3},
                         Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        SCOPED_TRACE(c.text);
        showPage(1, pageJson(items("a", 1), c.text));
        EXPECT_EQ(news()->QML_GetTotalPageNum(), c.total);
    }
}


TEST_F(NewsTest, AFirstPageReplacesAndALaterPageFollowsInTitlesImagesAndBodies)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_GetNewsTitleDataEnd);
    showPage(1, pageJson(items("a", 10), "7"));
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(heldCounts(), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(news()->newsNum(), 10);
    EXPECT_EQ(news()->QML_GetTotalPageNum(), 7);

    // Unlike the request that names a channel, this one also sets the page to 2, so the read that
    // follows appends.
    s_control->QML_NIF_NEWS_RequestNewsDetailPage(2);
    answer("NIF_NEWS_RequestNews", pageJson(items("b", 10)), true);
    s_control->GetnewTitleListModel();
    EXPECT_EQ(heldCounts(), (std::vector<int>{20, 20, 20}));
    // Rows 9 and 10 are the seam between the pages: the last item of the first and the first of
    // the second. The body at index 10 must belong to the same item as title row 10.
    EXPECT_EQ(tavrel::modelCell(news()->getNewsDataInfo(), 9, 0), QStringLiteral("a9"));
    EXPECT_EQ(tavrel::modelCell(news()->getNewsDataInfo(), 10, 0), QStringLiteral("b0"));
    EXPECT_EQ(news()->newsContents()[10].value(0).qsPieceText, QStringLiteral("bbody"));
    EXPECT_EQ(s_control->QML_GetNewsTitlecount(), 20);

    // Read again without a new answer: a later page changes nothing, a first page empties all.
    s_control->GetnewTitleListModel();
    EXPECT_EQ(heldCounts(), (std::vector<int>{20, 20, 20}));
    s_control->QML_SET_NEWS_Page(1);
    s_control->GetnewTitleListModel();
    EXPECT_EQ(heldCounts(), (std::vector<int>{0, 0, 0}));
}

TEST_F(NewsTest, TitleRowsCarryTheItemsTextsAndImageCountAndImageRowsTheirAddresses)
{
    // Twelve addresses are more than an image row can take. The first nine are collected as the
    // expected row, while the title row still reports all 12.
    std::vector<const char *> twelve;
    QStringList nine;
    for (const char *url : {"u0", "u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8", "u9", "u10", "u11"}) {
        twelve.push_back(url);
        if (nine.size() < 9)
            nine << url;
    }
    showPage(1, pageJson({{"三张图", {"http://img/1.jpg", "http://img/2.jpg", "http://img/3.jpg"}, {}},
                          {"无图", {}, {}},
                          {"十二张", twelve, {}}}));
    EXPECT_EQ(modelRows(news()->getNewsDataInfo(), "|"),
              (QStringList{"三张图|source0|time0|id0|3", "无图|source1|time1|id1|0", "十二张|source2|time2|id2|12"}));
    // Each image's address, as many as the model has columns; the item without images has one
    // empty entry.
    EXPECT_EQ(imageRows(),
              (std::vector<QStringList>{{"http://img/1.jpg", "http://img/2.jpg", "http://img/3.jpg"}, {""}, nine}));
}

TEST_F(NewsTest, GettersReadTheSelectedItemOrGiveNothing)
{
    showPage(1, pageJson({{"甲", {"http://img/1.jpg", "http://img/2.jpg"}, {}}, {"乙", {}, {}}}));
    struct Case {
        int index;
        QString title, source, time;
        int images;
    };
    // Two items are held, so index 2 is the first one past the end. Such an index is stored as
    // given, and the getters answer with empty texts and a count of 0.
    const Case cases[] = {
        {0, "甲", "source0", "time0", 2},
        {1, "乙", "source1", "time1", 0},
        {2, "", "", "", 0},
        {-1, "", "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        s_control->QML_SET_NewsDataIndex(c.index);
        EXPECT_EQ(news()->newsIndex(), c.index);
        EXPECT_EQ(s_control->QML_GET_NEWS_NewsDataTitle(), c.title);
        EXPECT_EQ(s_control->QML_GET_NEWS_NewsDatasource(), c.source);
        EXPECT_EQ(s_control->QML_GET_NEWS_NewsDataTime(), c.time);
        EXPECT_EQ(s_control->QML_GET_ImgCnt(), c.images);
    }
    // An image count cell that is no number reads as 0.
    tavrel::setModelCell(news()->getNewsDataInfo(), 0, 4, QStringLiteral("two"));
    s_control->QML_SET_NewsDataIndex(0);
    EXPECT_EQ(s_control->QML_GET_ImgCnt(), 0);
}

TEST_F(NewsTest, RemovingTheTitlesKeepsImagesAndBodiesUntilTheNextFirstPage)
{
    showPage(1, pageJson(items("a", 3)));
    // The titles go alone. Until the next first page the images and bodies therefore have rows
    // without a title row beside them.
    s_control->QML_RemoveNewsTitle();
    EXPECT_EQ(heldCounts(), (std::vector<int>{0, 3, 3}));
    showPage(1, pageJson(items("b", 2)));
    EXPECT_EQ(heldCounts(), (std::vector<int>{2, 2, 2}));
}

TEST_F(NewsTest, NewsAnswersWithoutAResultEndWithoutTitlesAndLogWhy)
{
    showPage(1, pageJson(items("a", 2)));
    QSignalSpy end(s_control, &CTavrelControl::signal_GetNewsTitleDataEnd);
    QSignalSpy noRes(s_control, &CTavrelControl::signal_GetNewsTitleDataNoRes);
    struct Case {
        const char *name;
        std::string answer;   // empty: no text at all
        bool stale;
        const char *logged;   // a line the answer logs, or null
    };
    // None of these answers may change the two rows shown before. The failed status comes with a
    // valid item, so it is the status and not missing content that rejects it.
    const Case cases[] = {
        {"stale", pageJson(items("s", 1)), true, nullptr},
        {"empty", "", false, nullptr},
        {"unparsable", "{\"news\":", false, "[news]parse Json data failed "},
        {"failed status", pageJson(items("f", 1), "5", "2"), false, "[news]net return error code.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s_control->QML_NIF_NEWS_RequestNewsDetail(0, 1);
        const int reqID = iReqId;
        // Pausing takes a new identifier, which makes the page request above out of date before it
        // is answered.
        if (c.stale)
            s_control->QML_NIF_NEWS_PauseVoice();
        const std::string out = tavreltest::printedBy([&] {
            ASSERT_TRUE(c.answer.empty() ? nifsim::answerEmpty(reqID) : nifsim::answerFromThread(reqID, c.answer));
            tavreltest::processQueued();
        });
        // A stale page answer still signals that there is no result, whereas a stale channel
        // answer is dropped without any signal.
        EXPECT_EQ(noRes.count(), 1);
        noRes.clear();
        // The stale and the empty answer have no expected line, so they must print nothing at all.
        if (c.logged)
            EXPECT_NE(out.find(c.logged), std::string::npos) << out;
        else
            EXPECT_EQ(out, "");
    }
    EXPECT_EQ(end.count(), 0);
    // The models keep their rows.
    EXPECT_EQ(heldCounts(), (std::vector<int>{2, 2, 2}));
}

// ---------------------------------------------------------------------------------------------
// The selected item: pictures and the laid-out body

TEST_F(NewsTest, PicturesOfTheSelectedItemAreRequestedWithTheirLengthInCharactersAndLogged)
{
    showPage(1, pageJson({{"甲", {"http://img/pic/one.jpg", "http://img/pic/two.png"}, {}}, {"乙", {}, {}}}));
    nifsim::clearLog();
    s_control->QML_SET_NewsDataIndex(0);
    const std::vector<std::string> debug = debugLinesOf([&] { s_control->QML_GetNewsImage(); });
    // Two pictures use two identifiers in a row, so the first is one below the newest.
    const int first = iReqId - 1;
    // Each address has 22 characters.
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_GetImage"),
              (std::vector<std::string>{"NIF_NEWS_GetImage(\"http://img/pic/one.jpg\", 22, " + std::to_string(first) + ")",
                                        "NIF_NEWS_GetImage(\"http://img/pic/two.png\", 22, " + std::to_string(first + 1) + ")"}));
    // The trailing space belongs to the line. For the empty address tested below, this text is the
    // whole line.
    const std::string line = "-------[tavrel]----------------QML_GetNewsImage---------------------- ";
    EXPECT_EQ(debug, (std::vector<std::string>{line + "http://img/pic/one.jpg", line + "http://img/pic/two.png"}));

    // An item without pictures asks for its one empty entry.
    nifsim::clearLog();
    s_control->QML_SET_NewsDataIndex(1);
    EXPECT_EQ(debugLinesOf([&] { s_control->QML_GetNewsImage(); }), std::vector<std::string>{line});
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_GetImage"),
              std::vector<std::string>{"NIF_NEWS_GetImage(\"\", 0, " + std::to_string(iReqId) + ")"});
    nifsim::clearLog();
    // No such item: nothing.
    s_control->QML_SET_NewsDataIndex(5);
    EXPECT_TRUE(debugLinesOf([&] { s_control->QML_GetNewsImage(); }).empty());
    EXPECT_TRUE(nifsim::callsTo("NIF_NEWS_GetImage").empty());
}

TEST_F(NewsTest, DetailShowsTheLinesOfEachTextAndARowForEachPicture)
{
    // Fifty wide characters are laid out as lines of 22, 22 and 6, and each line becomes a row
    // that repeats the piece's info.
    const QString first = kWide.repeated(50);
    const QString second = QStringLiteral("second text");
    showPage(1, pageJson({{"甲", {}, {textPiece(first, "p0"), imagePiece("http://img/pic/a1b2c3.jpg", "p1"),
                                      textPiece(second, "p2"), textPiece("", "p3")}}}));
    // The cells are mark, info, picture name and text. The picture's own text does not appear, and
    // the empty text p3 produces no row.
    EXPECT_EQ(detailOf(0), (QStringList{"|p0||" + kWide.repeated(22), "|p0||" + kWide.repeated(22),
                                        "|p0||" + kWide.repeated(6), "img|p1|a1b2c3|", "|p2||second text"}));
    // The reading text: the texts joined, without the picture.
    EXPECT_EQ(news()->getNewsContent(), first + second);
    EXPECT_EQ(news()->getNewsContentLen(), 61);
    // The picture's name is the one its download is stored under.
    EXPECT_EQ(news()->newsContents()[0][1].qsImgName, tavrel::imageFileName("http://img/pic/a1b2c3.jpg"));
}

TEST_F(NewsTest, DetailOfAnItemNotHeldIsEmptyAndSoIsTheReadingText)
{
    showPage(1, pageJson({{"甲", {}, {textPiece("body")}}}));
    // A filled detail comes first, so the empty results below show that the old rows and the old
    // reading text are removed.
    ASSERT_EQ(detailOf(0), QStringList{"|t||body"});
    for (int index : {1, -1, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(detailOf(index), QStringList());
        EXPECT_EQ(news()->getNewsContent(), QString());
    }
}

// ---------------------------------------------------------------------------------------------
// Reading aloud

TEST_F(NewsTest, VoiceCommandsGoToThePhoneWithAnIdentifierAndSetThePlayingApplication)
{
    showPage(1, pageJson({{"甲", {}, {textPiece(kWide.repeated(100))}}}));
    // Reading the detail prepares the text to be read aloud; without it the play command would
    // send an empty one.
    detailOf(0);
    struct Case {
        const char *name;
        int (CTavrelControl::*command)();
        std::string fn, arguments;   // the call and its arguments before the identifier, as logged
        int playAppBefore, playAppAfter;
    };
    // The length sent is in bytes: 100 characters of three bytes each make 300.
    const std::string play = "\"" + kWide.repeated(100).toStdString() + "\", 300, ";
    // Play and resume make news the playing application, number 1, and stop sets it to 0. Pausing
    // leaves the number alone, so another player's 4 stays.
    const Case cases[] = {
        {"play", &CTavrelControl::QML_NIF_NEWS_PlayVoice, "NIF_NEWS_PlayVoice", play, 0, 1},
        {"pause", &CTavrelControl::QML_NIF_NEWS_PauseVoice, "NIF_NEWS_PauseVoice", "", 1, 1},
        {"pause leaves another player", &CTavrelControl::QML_NIF_NEWS_PauseVoice, "NIF_NEWS_PauseVoice", "", 4, 4},
        {"resume", &CTavrelControl::QML_NIF_NEWS_ResumeVoice, "NIF_NEWS_ResumeVoice", "", 0, 1},
        {"stop", &CTavrelControl::QML_NIF_NEWS_StopVoice, "NIF_NEWS_StopVoice", "", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        nifsim::clearLog();
        nifsim::setResult(c.fn, 9);
        // Set for each case, because the command before has changed it.
        iCurrentPlayApp = c.playAppBefore;
        EXPECT_EQ((s_control->*c.command)(), 9);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{c.fn + "(" + c.arguments + std::to_string(iReqId) + ")"});
        EXPECT_EQ(iCurrentPlayApp, c.playAppAfter);
        EXPECT_TRUE(vecReqID.empty());   // commands are not answered
    }
}

TEST_F(NewsTest, ReadingBeforeAnyDetailSendsAnEmptyText)
{
    s_control->QML_NIF_NEWS_PlayVoice();
    EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_NEWS_PlayVoice(\"\", 0, " + std::to_string(iReqId) + ")"});
    // The playing application is set even though there was nothing to read.
    EXPECT_EQ(iCurrentPlayApp, 1);
}

TEST_F(NewsTest, FinishNoticeIsSignalledOnTheControllersThreadAndLeavesTheReaderPlaying)
{
    // The notice reaches the controller through a registered callback, so registration has to come
    // before the notice is fired.
    s_control->registerCallBack();
    s_control->QML_NIF_NEWS_PlayVoice();
    QSignalSpy finished(s_control, &CTavrelControl::signal_News_PlayFinished);
    QThread *emittedOn = nullptr;
    // A lambda connected without a receiver object runs directly in the emitting thread, so the
    // recorded thread is the one the signal was emitted on.
    const auto connection = QObject::connect(s_control, &CTavrelControl::signal_News_PlayFinished,
                                             [&] { emittedOn = QThread::currentThread(); });
    ASSERT_TRUE(nifsim::fireFromThread<NIF_NEWS_PlayFinishNotifyCB>("NIF_NEWS_PlayFinishPlugIn", nullptr, 7));
    tavreltest::processQueued();
    // The lambda refers to a local variable, and the controller lives on after this test, so the
    // connection must not outlast it.
    QObject::disconnect(connection);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(emittedOn, QCoreApplication::instance()->thread());
    // The end of the reading does not reset the playing application; among the voice commands it
    // is stop that does so.
    EXPECT_EQ(iCurrentPlayApp, 1);
    // Nothing more is sent.
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_PlayVoice").size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Line count

TEST_F(NewsTest, LineCountIsTheRoundedRatioOfWidthsPlusOne)
{
    struct Case {
        QString text;   // wide characters are 30 pixels each
        int width;
        int lines;
    };
    // The result is the text's width divided by the box's, rounded, plus one. For 20 characters,
    // 600 / 675 is about 0.89, which rounds to 1 and gives 2 lines; for 33, 990 / 675 is about
    // 1.47 and also gives 2. A width of zero or less gives 1 without dividing.
    const Case cases[] = {
        {kWide.repeated(10), 675, 1},   // 300 pixels
        {kWide.repeated(20), 675, 2},   // 600
        {kWide.repeated(33), 675, 2},   // 990
        {kWide.repeated(37), 675, 3},   // 1110
        {QString(), 675, 1},
        {kWide, 60, 2},                 // exactly a half rounds up
        {kWide.repeated(3), 60, 3},     // 1.5
        {kWide.repeated(10), 0, 1},     // no box width: one line, nothing divided
        {kWide.repeated(10), -5, 1},
        {kWide.repeated(1000), 1, 30001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.text.size()) + " characters in " + std::to_string(c.width));
        EXPECT_EQ(s_control->QML_GetNewsLineCount(c.text, c.width), c.lines);
    }
}
