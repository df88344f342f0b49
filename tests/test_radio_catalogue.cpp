// The radio catalogue through the controller: each request goes to the stand-in phone with its
// arguments as the service takes them; the test answers it by its identifier (from the test's
// thread or a service thread of its own) with a JSON text and checks the end signals, the lists
// QML reads, their paging and the cover downloads.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/RequestIds.h"
#include "core/SystemPaths.h"
#include "hmi/ListModel.h"
#include "NifSim.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"
#include "TestSupport.h"

namespace {

using tavreltest::modelRows;

// ---- answers as the phone sends them ----

std::string text(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// An answer of `key` entries, with its status code and, for paged kinds, page and total.
QJsonObject answer(const char *key, const QJsonArray &entries, const char *code = "0")
{
    // The status code goes out as text, not as a number. The count follows from the entries, so a
    // fixture cannot contradict itself; the total of a paged answer is separate and may be larger.
    return QJsonObject{{"code", code}, {"message", "ok"}, {"count", entries.size()}, {key, entries}};
}

// The total covers all pages of the list and is not derived from the entries: a page of 20 albums
// can carry a total of 45. Tests use this to tell the total from the number of rows received.
QJsonObject paged(const char *key, const QJsonArray &entries, int page, int total, const char *code = "0")
{
    QJsonObject o = answer(key, entries, code);
    o["page"] = page;
    o["total"] = total;
    return o;
}

// Ids run upwards from firstId and reappear in the name and the cover address. categories(3, 10)
// gives ids 10, 11 and 12 with covers c10_small.png and so on, which the lists show as c10_small.
QJsonArray categories(int n, int firstId = 1)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(QJsonObject{{"category_name", QStringLiteral("分类%1").arg(firstId + i)},
                                {"id", firstId + i},
                                {"cover_url_small", QStringLiteral("http://img.radio/cat/c%1_small.png").arg(firstId + i)}});
    return list;
}

// Entries carry nothing but a name, since the tag signal and the tag list use no other field here.
QJsonArray tags(const QStringList &names)
{
    QJsonArray list;
    for (const QString &n : names)
        list.append(QJsonObject{{"tag_name", n}});
    return list;
}

// The track count is sent as text and comes from the id modulo 50, so it can be predicted per row:
// album 200 has "0" and album 107 has "7". Title, intro and cover also contain the id, so a
// mixed-up column shows in a comparison.
QJsonArray albums(int n, int firstId)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i) {
        const int id = firstId + i;
        list.append(QJsonObject{{"id", id},
                                {"album_title", QStringLiteral("专辑%1").arg(id)},
                                {"album_intro", QStringLiteral("intro%1").arg(id)},
                                {"include_track_count", QString::number(id % 50)},
                                {"cover_url_middle", QStringLiteral("http://img.radio/album/%1_middle.jpg").arg(id)}});
    }
    return list;
}

// All tracks of one call name the same album, which lets a test check that the album id is taken
// from the answer. Track ids count up from firstId, durations from 60.
QJsonArray tracks(int n, int firstId, int albumId)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i) {
        const int id = firstId + i;
        list.append(QJsonObject{{"track_title", QStringLiteral("第%1集").arg(id)},
                                {"id", id},
                                {"duration", 60 + i},
                                {"cover_url_small", QStringLiteral("http://img.radio/track/t%1.jpg").arg(id)},
                                {"album_title", QStringLiteral("专辑%1").arg(albumId)},
                                {"album_id", albumId}});
    }
    return list;
}

// Mind the argument order: page and total come before the number of entries and the first id.
// albumPage(2, 45, 20, 200) is page 2 of 45 albums, holding albums 200 to 219.
std::string albumPage(int page, int total, int n, int firstId)
{
    return text(paged("albums", albums(n, firstId), page, total));
}

// Takes its arguments in the same order as albumPage; the album defaults to 4012, the one the
// browsing tests ask for.
std::string trackPage(int page, int total, int n, int firstId, int albumId = 4012)
{
    return text(paged("tracks", tracks(n, firstId, albumId), page, total));
}

// Each pair is title, then key. A rank lacking a key cannot be written this way, so the test that
// needs one appends the object by hand.
QJsonArray ranks(const std::vector<std::pair<QString, QString>> &nameAndKey)
{
    QJsonArray list;
    for (const auto &r : nameAndKey)
        list.append(QJsonObject{{"rank_title", r.first}, {"rank_key", r.second}});
    return list;
}

// The page number is fixed at 1. Whether such a page replaces or extends the shown rank albums is
// decided by the flag passed with the request, so the tests need no other page number.
std::string rankAlbumPage(int n, int firstId, int total = 100)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(QJsonObject{{"album_title", QStringLiteral("榜%1").arg(firstId + i)},
                                {"id", firstId + i},
                                {"cover_url_middle", QStringLiteral("http://img.radio/rank/r%1.jpg").arg(firstId + i)}});
    return text(paged("albums", list, 1, total));
}

class RadioCatalogueTest : public tavreltest::ControllerTest
{
protected:
    // The controller and the radio library are shared between tests, so what an earlier test left
    // behind is cleared here. Events are processed last, after the phone and the state have been
    // reset, so that leftovers in the queue are delivered now and not into the signal spies of the
    // next test.
    void SetUp() override
    {
        tavreltest::resetPhone();
        radioState = {};
        // This is the value a replacing rank album request sets. With false, the first rank page
        // of a test would be added to rows shown by an earlier one.
        lib()->bRemoveRankAlbumListView = true;
        tavreltest::processQueued();
    }

    static HiamlayanLib_Tavrel *lib() { return HiamlayanLib_Tavrel::instance(); }

};

// Arguments of one QSignalSpy emission as texts joined by ", ".
std::string args(const QList<QVariant> &emission)
{
    std::string out;
    // The separator goes before every argument but the first. An empty last argument therefore
    // leaves a trailing separator: status 0, count 0 and an empty tag name read "0, 0, ".
    for (int i = 0; i < emission.size(); ++i)
        out += (i ? ", " : "") + emission[i].toString().toStdString();
    return out;
}

// Reading also empties the spy, so each call returns what was emitted since the previous one.
// Tests that use count() without calling this see a running total instead.
std::vector<std::string> emissions(QSignalSpy &spy)
{
    std::vector<std::string> out;
    for (const QList<QVariant> &e : spy)
        out.push_back(args(e));
    spy.clear();
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Requests

TEST_F(RadioCatalogueTest, RequestsSendTheirArgumentsAsTheServiceTakesThem)
{
    struct Row {
        const char *name;
        const char *service;
        std::function<int(CTavrelControl *)> call;
        std::string logged;   // the call's arguments before the identifier
    };
    // The two rows with "é2" show that ids are encoded differently: the tag request sends é as the
    // single byte E9, the album request as two UTF-8 bytes. The literal "\xe9" "2" is split
    // because the hex escape would otherwise take in the digit 2.
    const std::vector<Row> rows = {
        {"on-demand list", "NIF_XM_GetCategoriesList", [](CTavrelControl *c) { return c->qml_XM_RefreshDemandList(); },
         ""},
        {"categories", "NIF_XM_GetCategoriesList",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestCategoriesList(); }, ""},
        // The length after an id is always 4: a shorter id is read up to its end, a longer one
        // only as far as the four bytes.
        {"tags", "NIF_XM_GetTagList", [](CTavrelControl *c) { return c->QML_NIF_XM_RequestTagList("3"); },
         "\"3\", 4"},
        {"tags, long id", "NIF_XM_GetTagList",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestTagList("123456"); }, "\"1234\", 4"},
        {"tags, Latin-1 id", "NIF_XM_GetTagList",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestTagList(QStringLiteral("é2")); }, "\"\xe9" "2\", 4"},
        // The tag name's length counts its characters.
        {"albums", "NIF_XM_GetAlbumsList",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestAlbumsList("3", QStringLiteral("相声评书"), 2, 20); },
         "\"3\", 4, \"相声评书\", 4, 2, 20"},
        {"albums, UTF-8 id", "NIF_XM_GetAlbumsList",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestAlbumsList(QStringLiteral("é2"), "rock", 1, 10); },
         "\"é2\", 4, \"rock\", 4, 1, 10"},
        {"album tracks", "NIF_XM_GetAlbumsBrowse",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestAlbumsBrowseList("4012", 3, 20); },
         "\"4012\", 4, 3, 20"},
        {"album tracks, short id", "NIF_XM_GetAlbumsBrowse",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestAlbumsBrowseList("7", 1, 20); }, "\"7\", 4, 1, 20"},
        {"rank lists", "NIF_XM_GetRankList", [](CTavrelControl *c) { return c->QML_NIF_XM_RequestRankList(); }, ""},
        {"provinces", "NIF_XM_GetLiveProvince", [](CTavrelControl *c) { return c->QML_NIF_XM_RequestLiveProvince(); },
         ""},
        {"cities", "NIF_XM_GetLiveCity", [](CTavrelControl *c) { return c->QML_NIF_XM_RequestLiveCity(210000); },
         "210000"},
        {"stations", "NIF_XM_GetLiveRadioOfCity",
         [](CTavrelControl *c) { return c->QML_NIF_XM_RequestLiveRadioOfCity(2101, 2, 15); }, "2101, 2, 15"},
    };
    // Each row gets its own result, starting at 41, so a call that returned a constant or the
    // result of an earlier row would be noticed.
    int result = 40;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nifsim::clearLog();
        nifsim::setResult(row.service, ++result);
        EXPECT_EQ(row.call(s_control), result);   // the service's result, unchanged
        // Read after the call, because the request itself takes the new identifier; before it,
        // iReqId would still hold the previous one.
        const int reqID = iReqId;
        const std::string id = std::to_string(reqID);
        // Comparing the whole log also proves that one request makes exactly one call. The
        // separator is added only if there are arguments before the identifier, so a row without
        // any expects the name followed by the identifier alone in brackets.
        EXPECT_EQ(nifsim::callLog(),
                  std::vector<std::string>{std::string(row.service) + "(" + row.logged + (row.logged.empty() ? "" : ", ") +
                                           id + ")"});
        EXPECT_EQ(nifsim::lastRequestId(row.service), reqID);
        // The request must also be registered as waiting, as the newest entry, under the
        // identifier that was sent. The emptiness check is an ASSERT because back() on an empty
        // vector is undefined.
        const std::vector<int> waiting = pending();
        ASSERT_FALSE(waiting.empty());
        EXPECT_EQ(waiting.back(), reqID);
    }
}

TEST_F(RadioCatalogueTest, AlbumTracksForPageOneClearTheAlbumIdBeforeTheAnswer)
{
    // An arbitrary id is planted so that keeping it for page 2 and clearing it for page 1 can be
    // told apart.
    iAlbumid = 77;
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 2, 20);
    EXPECT_EQ(s_control->QML_getAlbumid(), 77);
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20);
    EXPECT_EQ(s_control->QML_getAlbumid(), 0);

    // The answer's first track names the album.
    answerLast("NIF_XM_GetAlbumsBrowse", trackPage(1, 3, 3, 9001, 4012));
    EXPECT_EQ(s_control->QML_getAlbumid(), 4012);
    // Not from a failed answer, nor from one without tracks or without a total.
    for (const std::string &json : {text(paged("tracks", tracks(2, 1, 5), 1, 2, "3")),
                                    text(paged("tracks", QJsonArray(), 1, 2)),
                                    text(paged("tracks", tracks(2, 1, 5), 1, 0))}) {
        SCOPED_TRACE(json);
        // Page 2 is requested on purpose: a request for page 1 would clear the id itself and hide
        // what the answer does. The tracks in these answers belong to album 5, so wrongly taking
        // the id from them would show as 5 instead of 4012.
        s_control->QML_NIF_XM_RequestAlbumsBrowseList("5", 2, 20);
        answerLast("NIF_XM_GetAlbumsBrowse", json);
        EXPECT_EQ(s_control->QML_getAlbumid(), 4012);
    }
}

TEST_F(RadioCatalogueTest, RankAlbumsAreAskedByTheKeyOfAHeldRankOnly)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_RankListEnd);
    // An empty rank answer comes first, so that no rank is held whatever earlier tests received.
    // The ASSERT stops the test if that starting point was not reached.
    s_control->QML_NIF_XM_RequestRankList();
    answerLast("NIF_XM_GetRankList", text(answer("ranks", QJsonArray())));
    ASSERT_EQ(emissions(end), std::vector<std::string>{"0"});

    // No rank held: nothing sent, no identifier taken, -1.
    struct Refused {
        const char *name;
        int index;
    };
    for (const Refused &r : {Refused{"no ranks", 0}, Refused{"negative", -1}}) {
        SCOPED_TRACE(r.name);
        nifsim::clearLog();
        const int before = iReqId;
        // The flag is set to true while the refused call passes false. If a refusal still stored
        // its argument, the check at the end of the loop would see false.
        lib()->bRemoveRankAlbumListView = true;
        EXPECT_EQ(s_control->QML_NIF_XM_GetRankAlbum(r.index, 1, 20, false), -1);
        EXPECT_TRUE(nifsim::callLog().empty());
        EXPECT_EQ(iReqId, before);
        EXPECT_TRUE(lib()->bRemoveRankAlbumListView);
    }

    s_control->QML_NIF_XM_RequestRankList();
    QJsonArray held = ranks({{"热播榜", "hot_albums"}, {"新品榜", "新品"}});
    // The third rank has a title but no key. It is held and listed like the others and can be
    // chosen by its index, 2.
    held.append(QJsonObject{{"rank_title", "无键榜"}});
    answerLast("NIF_XM_GetRankList", text(answer("ranks", held)), true);
    EXPECT_EQ(rows(s_control->xmRankListModel()), (QStringList{"热播榜", "新品榜", "无键榜"}));
    // With three ranks held, 3 is the first index past the end. A refusal must look the same as
    // with no ranks: -1, no call and no identifier used up.
    for (const Refused &r : {Refused{"past the end", 3}, Refused{"negative", -1}}) {
        SCOPED_TRACE(r.name);
        nifsim::clearLog();
        const int before = iReqId;
        EXPECT_EQ(s_control->QML_NIF_XM_GetRankAlbum(r.index, 1, 20, false), -1);
        EXPECT_TRUE(nifsim::callLog().empty());
        EXPECT_EQ(iReqId, before);
    }

    // The key goes with its length in bytes.
    nifsim::clearLog();
    nifsim::setResult("NIF_XM_GetRankAlbum", 3);
    // Index 1 selects the second rank. Its key has two characters of three UTF-8 bytes each, so
    // the length sent is 6. This differs from the tag name of an album request, whose length
    // counts characters.
    EXPECT_EQ(s_control->QML_NIF_XM_GetRankAlbum(1, 2, 20, false), 3);
    EXPECT_FALSE(lib()->bRemoveRankAlbumListView);
    EXPECT_EQ(nifsim::callLog(),
              std::vector<std::string>{"NIF_XM_GetRankAlbum(\"新品\", 6, 2, 20, " + std::to_string(iReqId) + ")"});
    // The last argument is not sent to the service; it is kept in the library's flag and decides
    // later whether the answer replaces the shown albums or extends them.
    s_control->QML_NIF_XM_GetRankAlbum(0, 1, 20, true);
    EXPECT_TRUE(lib()->bRemoveRankAlbumListView);
    EXPECT_EQ(nifsim::callsTo("NIF_XM_GetRankAlbum").back(),
              "NIF_XM_GetRankAlbum(\"hot_albums\", 10, 1, 20, " + std::to_string(iReqId) + ")");
    // A rank without a key asks with an empty one.
    s_control->QML_NIF_XM_GetRankAlbum(2, 1, 20, true);
    EXPECT_EQ(nifsim::callsTo("NIF_XM_GetRankAlbum").back(),
              "NIF_XM_GetRankAlbum(\"\", 0, 1, 20, " + std::to_string(iReqId) + ")");
}

TEST_F(RadioCatalogueTest, KeptValuesStartAsDesignedAndReadBackWhatQmlStored)
{
    // Before QML stores anything.
    EXPECT_EQ(s_control->QML_GetCityName(), QStringLiteral("沈阳市"));
    // The starting values have to be read before the setters below run, since the getters return
    // whatever was stored last.
    EXPECT_EQ(s_control->QML_GetCityCode(), 2101);
    EXPECT_EQ(s_control->QML_GetProvinceCode(), 210100);
    EXPECT_EQ(s_control->QML_getAlbumid(), 0);

    // Cleared before the setters, so that the check at the end covers exactly the storing and
    // reading in between.
    nifsim::clearLog();
    s_control->QML_SetCityName(QStringLiteral("大连市"));
    s_control->QML_SetCityCode(2102);
    s_control->QML_SetProvinceCode(210200);
    s_control->QML_NIF_XM_SetCategoriesId(12);
    s_control->QML_NIF_XM_SetAlbumsId(4012);
    s_control->QML_NIF_XM_SetIsNeedShowLoading(true);
    EXPECT_EQ(s_control->QML_GetCityName(), QStringLiteral("大连市"));
    EXPECT_EQ(s_control->QML_GetCityCode(), 2102);
    EXPECT_EQ(s_control->QML_GetProvinceCode(), 210200);
    EXPECT_EQ(s_control->QML_NIF_XM_GetCategoriesId(), 12);
    EXPECT_EQ(s_control->QML_NIF_XM_GetAlbumsId(), 4012);
    EXPECT_TRUE(s_control->QML_NIF_XM_GetIsNeedShowLoading());
    // Both values are stored in turn, because a getter stuck at either one would pass a single
    // check.
    s_control->QML_NIF_XM_SetIsNeedShowLoading(false);
    EXPECT_FALSE(s_control->QML_NIF_XM_GetIsNeedShowLoading());
    // Storing sends nothing.
    EXPECT_TRUE(nifsim::callLog().empty());
}

// ---------------------------------------------------------------------------------------------
// Answers and their lists

TEST_F(RadioCatalogueTest, CategoriesWithAFailedStatusAreShownAndReportedAsFailed)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_CategoriesListEnd);
    s_control->QML_NIF_XM_RequestCategoriesList();
    // The answer is well formed but its status is "2". The signal then carries -1 as its result
    // and still counts the three entries, because a failed status does not stop the record from
    // being held.
    answerLast("NIF_XM_GetCategoriesList", text(answer("categories", categories(3, 10), "2")), true);
    EXPECT_EQ(emissions(end), std::vector<std::string>{"-1, 3"});
    s_control->QML_SetCategoriesListModel();
    // A row joins name, id and cover name. The cover is the last part of the address without its
    // ending, so c10_small.png is shown as c10_small.
    EXPECT_EQ(rows(s_control->xmCategoriesListModel()),
              (QStringList{"分类10|10|c10_small", "分类11|11|c11_small", "分类12|12|c12_small"}));

    // An answer that does not parse keeps the record and its count.
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("NIF_XM_GetCategoriesList", "{\"code\":");
    EXPECT_EQ(emissions(end), std::vector<std::string>{"-1, 3"});
    // Building again from the kept record gives three rows, not six: this builder replaces the
    // rows it finds.
    s_control->QML_SetCategoriesListModel();
    EXPECT_EQ(rows(s_control->xmCategoriesListModel()).size(), 3);
}

TEST_F(RadioCatalogueTest, AStaleOrEmptyAnswerChangesNoListAndEmitsNothing)
{
    s_control->QML_NIF_XM_RequestLiveProvince();
    answerLast("NIF_XM_GetLiveProvince",
               text(answer("provinces", QJsonArray{QJsonObject{{"province_name", "辽宁"}, {"province_code", 210000},
                                                               {"id", 21}}})));
    // Kept as the reference for both halves of the test: neither the stale nor the empty answer
    // may alter these rows.
    const QStringList shown = rows(s_control->xmLiveProvinceListModel());
    ASSERT_EQ(shown, QStringList{"21|210000|辽宁"});

    QSignalSpy end(s_control, &CTavrelControl::signal_LiveProvinceListEnd);
    s_control->QML_NIF_XM_RequestLiveProvince();
    // The identifier has to be saved now, because the next request takes a new one and makes this
    // one stale, even though it asks for another kind of list.
    const int older = nifsim::lastRequestId("NIF_XM_GetLiveProvince");
    s_control->QML_NIF_XM_RequestLiveCity(210000);   // the user moved on
    // The late answer is valid and has no provinces. Had it been accepted, it would have emptied
    // the list and raised the signal, so both checks below would fail.
    ASSERT_TRUE(nifsim::answerFromThread(older, text(answer("provinces", QJsonArray()))));
    // Queued work has to run before the counts are checked; otherwise zero emissions would merely
    // mean that the answer had not been handled yet.
    tavreltest::processQueued();
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(rows(s_control->xmLiveProvinceListModel()), shown);

    // This request is current, so nothing is stale here: it is the empty text alone that makes the
    // answer pass without a signal.
    s_control->QML_NIF_XM_RequestLiveProvince();
    ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_GetLiveProvince")));
    tavreltest::processQueued();
    EXPECT_EQ(end.count(), 0);
    EXPECT_EQ(rows(s_control->xmLiveProvinceListModel()), shown);
}

TEST_F(RadioCatalogueTest, TagAnswersCarryTheFirstTagName)
{
    struct Row {
        const char *name;
        std::string json;
        std::string emitted;
        QStringList shown;
    };
    // The rows depend on their order. The failed answer replaces the held tags with one tag, and
    // the unparsable one after it must leave that tag in place. Signals carry result, count and
    // first tag name; for both failures the count is 0 and the name empty, although the list still
    // shows a tag.
    const Row rows_[] = {
        {"tags", text(answer("tags", tags({"悬疑", "历史", "科幻"}))), "0, 3, 悬疑", {"悬疑", "历史", "科幻"}},
        {"no tags", text(answer("tags", QJsonArray())), "0, 0, ", {}},
        // A failed status holds the record all the same; the screens learn only of the failure.
        {"failed status", text(answer("tags", tags({"评书"}), "1")), "-1, 0, ", {"评书"}},
        {"does not parse", "[", "-1, 0, ", {"评书"}},
    };
    QSignalSpy end(s_control, &CTavrelControl::signal_TagListEnd);
    for (const Row &r : rows_) {
        SCOPED_TRACE(r.name);
        s_control->QML_NIF_XM_RequestTagList("3");
        answerLast("NIF_XM_GetTagList", r.json, true);
        EXPECT_EQ(emissions(end), std::vector<std::string>{r.emitted});
        // The list is rebuilt on every read, never extended.
        EXPECT_EQ(rows(s_control->xmTagListModel()), r.shown);
        EXPECT_EQ(rows(s_control->xmTagListModel()), r.shown);
    }
}

TEST_F(RadioCatalogueTest, AlbumPagesAppendUntilAFirstPageReplacesThem)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_AlbumsListEnd);
    // One full round as the screen makes it: ask, receive, build. The build has to follow the
    // answer, because it works on the page held at that moment.
    const auto page = [this](int p, int n, int firstId, bool fromThread = false) {
        s_control->QML_NIF_XM_RequestAlbumsList("3", QStringLiteral("悬疑"), p, 20);
        answerLast("NIF_XM_GetAlbumsList", albumPage(p, 45, n, firstId), fromThread);
        s_control->QML_SetAlbumsList();
    };
    page(1, 20, 100);
    EXPECT_EQ(emissions(end), std::vector<std::string>{"0, 20"});
    // The total comes from the answer and stays apart from the 20 albums received, so the screen
    // can tell that more pages exist.
    EXPECT_EQ(s_control->QML_GetAlbumsListtotalnum(), 45);
    page(2, 20, 200, true);
    // Page 1 gave rows 0 to 19, so row 20 is the first album of page 2. That row's track count is
    // 0 because the fixture derives it from 200 modulo 50.
    QStringList shown = firstCells(s_control->xmAlbumsListModel());
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown.front(), QStringLiteral("专辑100"));
    EXPECT_EQ(shown.at(20), QStringLiteral("专辑200"));
    EXPECT_EQ(rows(s_control->xmAlbumsListModel()).at(20), QStringLiteral("专辑200|200|200_middle|0|intro200"));

    // Building again after page 2 shows page 2 twice.
    s_control->QML_SetAlbumsList();
    // The builder appends whatever page is held unless it is the first one: 40 rows plus page 2
    // again makes 60. Callers therefore have to build once for each answer.
    EXPECT_EQ(firstCells(s_control->xmAlbumsListModel()).size(), 60);

    // A first page clears the old rows even when it is shorter, so five rows remain and none of
    // the earlier 60.
    page(1, 5, 300);
    EXPECT_EQ(firstCells(s_control->xmAlbumsListModel()),
              (QStringList{"专辑300", "专辑301", "专辑302", "专辑303", "专辑304"}));
}

TEST_F(RadioCatalogueTest, AlbumTrackPagesAreShownOnceEach)
{
    QSignalSpy end(s_control, &CTavrelControl::signal_AlbumsBrowseListEnd);
    // Unlike the album round, this one stops before building, so that the counters can be checked
    // right after the answer and the build can be repeated. Page 2 is answered from another
    // thread.
    const auto page = [this](int p, int n, int firstId) {
        s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", p, 20);
        answerLast("NIF_XM_GetAlbumsBrowse", trackPage(p, 53, n, firstId), p == 2);
    };
    page(1, 20, 1);
    EXPECT_EQ(emissions(end), std::vector<std::string>{"0, 20"});
    EXPECT_EQ(s_control->QML_GetAlbumsBrowseListtotalnum(), 53);
    // The loaded number adds up the tracks received so far, 20 and then 40, and moves with the
    // answer, before any list is built.
    EXPECT_EQ(lib()->iAlbumsBrowseLoadedNum, 20);
    EXPECT_EQ(s_control->QML_GetAlbumCurrentPage(), 1);
    s_control->QML_SetAlbumsBrowseList();
    EXPECT_EQ(rows(s_control->xmAlbumsBrowseListModel()).front(), QStringLiteral("第1集|1|60|t1|专辑4012"));

    page(2, 20, 21);
    EXPECT_EQ(lib()->iAlbumsBrowseLoadedNum, 40);
    EXPECT_EQ(s_control->QML_GetAlbumCurrentPage(), 2);
    // The second build must change nothing. Here a page already shown is not added again, in
    // contrast to the album list, where a repeated build duplicates the last page.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        s_control->QML_SetAlbumsBrowseList();
        const QStringList shown = firstCells(s_control->xmAlbumsBrowseListModel());
        ASSERT_EQ(shown.size(), 40);
        EXPECT_EQ(shown.at(20), QStringLiteral("第21集"));
    }

    // A new page 1 starts the list afresh.
    page(1, 20, 500);
    // The loaded number restarts with page 1 and does not go on to 60.
    EXPECT_EQ(lib()->iAlbumsBrowseLoadedNum, 20);
    s_control->QML_SetAlbumsBrowseList();
    const QStringList fresh = firstCells(s_control->xmAlbumsBrowseListModel());
    ASSERT_EQ(fresh.size(), 20);
    EXPECT_EQ(fresh.front(), QStringLiteral("第500集"));
}

TEST_F(RadioCatalogueTest, LiveCitiesAndStationsAreRebuiltWhenRead)
{
    s_control->QML_NIF_XM_RequestLiveCity(210000);
    QJsonArray cities{QJsonObject{{"city_code", 2101}, {"city_name", "沈阳市"}, {"province_code", 210000}},
                      QJsonObject{{"city_code", 2102}, {"city_name", "大连市"}, {"province_code", 210000}}};
    QSignalSpy cityEnd(s_control, &CTavrelControl::signal_LiveCityListEnd);
    answerLast("NIF_XM_GetLiveCity", text(answer("cities", cities)), true);
    EXPECT_EQ(emissions(cityEnd), std::vector<std::string>{"0, 2"});
    // No builder is called for cities: reading the model is what creates the rows from the held
    // answer.
    EXPECT_EQ(rows(s_control->xmLiveCityListModel()), (QStringList{"2101|沈阳市|210000", "2102|大连市|210000"}));

    QJsonArray radios;
    for (int i = 0; i < 3; ++i)
        radios.append(QJsonObject{{"program_name", QStringLiteral("节目%1").arg(i)},
                                  {"cover_url_small", QStringLiteral("http://img.radio/live/%1_small.png").arg(80 + i)},
                                  {"radio_desc", QStringLiteral("新闻%1").arg(i)},
                                  {"radio_name", QStringLiteral("电台%1").arg(i)},
                                  {"id", 80 + i}});
    QSignalSpy stationEnd(s_control, &CTavrelControl::signal_LiveRadioOfCityListEnd);
    s_control->QML_NIF_XM_RequestLiveRadioOfCity(2101, 1, 20);
    answerLast("NIF_XM_GetLiveRadioOfCity", text(paged("radios", radios, 1, 3)));
    EXPECT_EQ(emissions(stationEnd), std::vector<std::string>{"0, 3"});
    EXPECT_EQ(s_control->QML_GetRadiocount(), 0);   // not read yet
    EXPECT_EQ(rows(s_control->xmLiveRadioOfCityListModel()).front(), QStringLiteral("80|电台0|新闻0|80_small|节目0"));
    // The station count is set by reading the model, not by the answer, although the signal
    // already reported 3. Code that needs the count has to read the list first.
    EXPECT_EQ(s_control->QML_GetRadiocount(), 3);
    // Removing the channels resets the count but leaves the held answer alone, so the next read
    // brings all three stations back.
    s_control->QML_RemoveRadioChannel();
    EXPECT_EQ(s_control->QML_GetRadiocount(), 0);
    EXPECT_EQ(rows(s_control->xmLiveRadioOfCityListModel()).size(), 3);
}

TEST_F(RadioCatalogueTest, RankStatusesAndRankAlbumPages)
{
    QSignalSpy rankEnd(s_control, &CTavrelControl::signal_RankListEnd);
    const QJsonArray list = ranks({{"热播榜", "hot"}});
    // Only the exact text "-1" is reported as -2. Other codes are passed on as success, including
    // "5", "-1 " with a trailing space and "-10", which merely begins the same way.
    const struct {
        const char *code;
        const char *emitted;
    } statuses[] = {{"0", "0"}, {"5", "0"}, {"-1", "-2"}, {"-1 ", "0"}, {"-10", "0"}};
    for (const auto &s : statuses) {
        SCOPED_TRACE(s.code);
        s_control->QML_NIF_XM_RequestRankList();
        answerLast("NIF_XM_GetRankList", text(answer("ranks", list, s.code)));
        EXPECT_EQ(emissions(rankEnd), std::vector<std::string>{s.emitted});
    }
    s_control->QML_NIF_XM_RequestRankList();
    answerLast("NIF_XM_GetRankList", "not json");
    // Text that is not JSON gives -1, which keeps it apart from the -2 of a refused status.
    EXPECT_EQ(emissions(rankEnd), std::vector<std::string>{"-1"});
    EXPECT_EQ(rows(s_control->xmRankListModel()), QStringList{"热播榜"});   // the record held before

    QSignalSpy albumEnd(s_control, &CTavrelControl::signal_RankAlbumListEnd);
    QSignalSpy noResult(s_control, &CTavrelControl::signal_RankAlbumListEndNoResult);
    // ASSERT_GE leaves just this lambda, and it compiles because the lambda returns nothing. A
    // negative result would mean that the request was refused and there is no call to answer. The
    // flag given here takes effect in the build at the end.
    const auto rankPage = [&](bool replace, const std::string &json) {
        ASSERT_GE(s_control->QML_NIF_XM_GetRankAlbum(0, 1, 20, replace), 0);
        answerLast("NIF_XM_GetRankAlbum", json, true);
        s_control->QML_SetRankAlbumListModel();
    };
    // Each rank page below carries a different id, so the rows show which pages were kept: 1 and
    // 2, then 3 added, then 9 alone after a replacing request.
    rankPage(true, rankAlbumPage(2, 1, 7));
    EXPECT_EQ(emissions(albumEnd), std::vector<std::string>{"0"});
    EXPECT_EQ(noResult.count(), 0);
    EXPECT_EQ(s_control->QML_GetRankAlbumsListtotalnum(), 7);
    EXPECT_EQ(rows(s_control->xmRankAlbumListModel()), (QStringList{"榜1|1|r1", "榜2|2|r2"}));
    rankPage(false, rankAlbumPage(1, 3));
    EXPECT_EQ(firstCells(s_control->xmRankAlbumListModel()), (QStringList{"榜1", "榜2", "榜3"}));
    rankPage(true, rankAlbumPage(1, 9));
    EXPECT_EQ(firstCells(s_control->xmRankAlbumListModel()), QStringList{"榜9"});
    // The first emission was taken out above, which leaves one for each of the two later pages.
    EXPECT_EQ(emissions(albumEnd), (std::vector<std::string>{"0", "0"}));

    // An empty answer reports -2; "no result" follows only while no albums are held.
    s_control->QML_NIF_XM_GetRankAlbum(0, 2, 20, false);
    ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_GetRankAlbum")));
    tavreltest::processQueued();
    EXPECT_EQ(emissions(albumEnd), std::vector<std::string>{"-2"});
    // The record still holds album 9 from the last good page, so the extra signal is not raised.
    EXPECT_EQ(noResult.count(), 0);
    // This answer can be parsed, so its empty album list replaces the held one although its status
    // is a failure. From here on no albums are held, and every further failure also raises the "no
    // result" signal.
    rankPage(false, text(paged("albums", QJsonArray(), 2, 7, "-1")));
    EXPECT_EQ(emissions(albumEnd), std::vector<std::string>{"-2"});
    // This spy is not emptied between the steps, so the counts 1 and 2 are running totals.
    EXPECT_EQ(noResult.count(), 1);
    s_control->QML_NIF_XM_GetRankAlbum(0, 2, 20, false);
    ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_GetRankAlbum")));
    tavreltest::processQueued();
    EXPECT_EQ(emissions(albumEnd), std::vector<std::string>{"-2"});
    EXPECT_EQ(noResult.count(), 2);
    // The failed page added nothing.
    EXPECT_EQ(firstCells(s_control->xmRankAlbumListModel()), QStringList{"榜9"});
}

TEST_F(RadioCatalogueTest, OnDemandAndCategoriesShareOneRecordAndEachReadsOnlyItsOwnKind)
{
    QSignalSpy onDemand(s_control, &CTavrelControl::signal_OnDemandListEnd);
    QSignalSpy categoriesEnd(s_control, &CTavrelControl::signal_CategoriesListEnd);
    s_control->qml_XM_RefreshDemandList();
    // Both requests go to the same service, and the answer is read by what was asked for. For the
    // on-demand kind a status and a message are enough; there are no categories in it.
    answerLast("NIF_XM_GetCategoriesList", R"({"code":"0","message":"每日精选"})", true);
    EXPECT_EQ(onDemand.count(), 1);
    // The on-demand list repeats the message of the answer in 50 equal rows.
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QStringLiteral("每日精选");
    EXPECT_EQ(rows(s_control->xmOnDemandListModel()), fifty);

    // The on-demand answer replaced the categories: their list and covers have nothing to show,
    // and a categories answer that does not parse counts none.
    s_control->QML_SetCategoriesListModel();
    nifsim::clearLog();
    // Cover requests follow the held record. It is of the on-demand kind now, so there are no
    // category covers to ask for and no image call may appear.
    s_control->QML_NIF_XM_RequestCategoriesIcon();
    EXPECT_TRUE(nifsim::callsTo("NIF_NEWS_GetImage").empty());
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("NIF_XM_GetCategoriesList", "{");
    // The count is 0 here, whereas an unparsable answer after a categories answer repeats the old
    // count: entries are counted only while the record is of the categories kind.
    EXPECT_EQ(emissions(categoriesEnd), std::vector<std::string>{"-1, 0"});

    // Categories now: the on-demand list keeps its rows, its builder has no record of its kind.
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("NIF_XM_GetCategoriesList", text(answer("categories", categories(2))));
    EXPECT_EQ(emissions(categoriesEnd), std::vector<std::string>{"0, 2"});
    // Reading the on-demand list while categories are held must not clear it or fill it with
    // categories. The rows built earlier simply stay.
    EXPECT_EQ(rows(s_control->xmOnDemandListModel()), fifty);
    s_control->QML_SetCategoriesListModel();
    EXPECT_EQ(rows(s_control->xmCategoriesListModel()), (QStringList{"分类1|1|c1_small", "分类2|2|c2_small"}));

    // The on-demand answer of an empty text is signalled all the same, and changes nothing.
    s_control->qml_XM_RefreshDemandList();
    ASSERT_TRUE(nifsim::answerEmpty(nifsim::lastRequestId("NIF_XM_GetCategoriesList")));
    tavreltest::processQueued();
    // This is the exception among the lists: an empty text raises the on-demand signal, while
    // provinces, for instance, stay silent. A receiver therefore cannot take the signal as proof
    // of new data.
    EXPECT_EQ(onDemand.count(), 2);
    // Rebuilding shows that the empty text did not replace the shared record: both categories are
    // still there.
    s_control->QML_SetCategoriesListModel();
    EXPECT_EQ(rows(s_control->xmCategoriesListModel()).size(), 2);
}

// ---------------------------------------------------------------------------------------------
// Covers

TEST_F(RadioCatalogueTest, EachListRequestsOneCoverPerEntryOfItsHeldAnswer)
{
    // All answers are collected before any cover is requested, so each request below must pick its
    // own record out of several held ones. The rank list has to be answered before the rank
    // albums, because a rank album request needs the key of a held rank.
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("NIF_XM_GetCategoriesList", text(answer("categories", categories(2))));
    s_control->QML_NIF_XM_RequestAlbumsList("3", "x", 1, 20);
    answerLast("NIF_XM_GetAlbumsList", albumPage(1, 1, 1, 100));
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20);
    answerLast("NIF_XM_GetAlbumsBrowse", trackPage(1, 2, 2, 7));
    s_control->QML_NIF_XM_RequestLiveRadioOfCity(2101, 1, 20);
    answerLast("NIF_XM_GetLiveRadioOfCity",
               text(paged("radios", QJsonArray{QJsonObject{{"id", 1}, {"cover_url_small", "http://l/88.png"}}}, 1, 1)));
    s_control->QML_NIF_XM_RequestRankList();
    answerLast("NIF_XM_GetRankList", text(answer("ranks", ranks({{"榜", "k"}}))));
    s_control->QML_NIF_XM_GetRankAlbum(0, 1, 20, true);
    answerLast("NIF_XM_GetRankAlbum", rankAlbumPage(1, 5));

    struct Row {
        const char *name;
        void (CTavrelControl::*request)();
        std::vector<std::string> urls;   // as sent, with their lengths in characters
    };
    const Row rows_[] = {
        {"categories", &CTavrelControl::QML_NIF_XM_RequestCategoriesIcon,
         {"\"http://img.radio/cat/c1_small.png\", 33", "\"http://img.radio/cat/c2_small.png\", 33"}},
        {"albums", &CTavrelControl::QML_NIF_XM_RequestAlbumsIcon, {"\"http://img.radio/album/100_middle.jpg\", 37"}},
        {"album tracks", &CTavrelControl::QML_NIF_XM_RequestAlbumsBrowseIcon,
         {"\"http://img.radio/track/t7.jpg\", 29", "\"http://img.radio/track/t8.jpg\", 29"}},
        {"stations", &CTavrelControl::QML_NIF_XM_RequestLiveRadioOfCityIcon, {"\"http://l/88.png\", 15"}},
        {"rank albums", &CTavrelControl::QML_NIF_XM_RequestRankAlbumIcon, {"\"http://img.radio/rank/r5.jpg\", 28"}},
    };
    for (const Row &r : rows_) {
        SCOPED_TRACE(r.name);
        s_control->QML_NIF_NET_DeleteImage();
        nifsim::clearLog();
        (s_control->*r.request)();
        // The loop cuts each logged call down to what stands between the opening bracket and the
        // last separator. This removes the final argument and leaves the address and its length
        // for comparison.
        std::vector<std::string> sent;
        for (const std::string &call : nifsim::callsTo("NIF_NEWS_GetImage"))
            sent.push_back(call.substr(std::string("NIF_NEWS_GetImage(").size(),
                                       call.rfind(", ") - std::string("NIF_NEWS_GetImage(").size()));
        EXPECT_EQ(sent, r.urls);
    }
}

TEST_F(RadioCatalogueTest, CoverNamesAreTheLastSegmentWithoutItsLastFourCharacters)
{
    // Four characters are cut whatever they are, with no search for a dot: "cover_small.jpg" loses
    // its ending, while "abcd" loses everything. The cut counts characters, not bytes, so the
    // Chinese name keeps its four characters.
    const struct {
        const char *url;
        const char *name;
    } cases[] = {
        {"http://img.radio/a/b/cover_small.jpg", "cover_small"},
        {"http://img.radio/a/abcd", ""},   // exactly four characters
        {"http://img.radio/a/abc", "abc"},   // fewer stay whole
        {"cover_large.png", "cover_large"},   // no "/" at all
        {"http://img.radio/封面图片.jpg", "封面图片"},
    };
    // All addresses travel in one answer, each as the cover of its own category, so the names come
    // back in the order of the cases.
    QJsonArray list;
    for (const auto &c : cases)
        list.append(QJsonObject{{"category_name", "n"}, {"id", 1}, {"cover_url_small", c.url}});
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("NIF_XM_GetCategoriesList", text(answer("categories", list)));
    s_control->QML_SetCategoriesListModel();
    QStringList names;
    // A category row is name, id and cover name; section 2 takes the third field up to the end of
    // the row. An empty cover name is kept as an empty text, so the two lists stay aligned.
    for (const QString &row : rows(s_control->xmCategoriesListModel()))
        names << row.section(QLatin1Char('|'), 2);
    QStringList expected;
    for (const auto &c : cases)
        expected << QString::fromUtf8(c.name);
    EXPECT_EQ(names, expected);
}
