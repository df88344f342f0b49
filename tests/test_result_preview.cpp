// Selection of a result and its preview: the entry's texts and position taken from its store,
// the phone's map opened there, the preview list, and stepping through the results.
#include <QSignalSpy>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "NaviTestSupport.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavreltest::page;
using tavreltest::poi;
using tavreltest::setText;

// Selects entries out of the stored results, marks and history, and checks the preview and map
// calls that follow from the selection. The selected texts and position are kept in the shared
// CALLib_Tavrel instance, so the preview list and the map calls work from whatever was selected
// last. Tests fill the stores, call the controller, then compare the selection, the list rows and
// the simulated phone's call log. Controller, library and poiSearchState are shared between tests,
// so SetUp must put them back to a known start before each one.
class ResultPreviewTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        c = s_control;
        lib = CALLib_Tavrel::instance();
        nifsim::reset();
        poiSearchState = {};
        tavreltest::clearNaviStores(*lib);
        lib->iLabelLanguage = 0;
        lib->iComPoiCount = 0;
        lib->iComhhCount = 0;
        // The selection, the counts and both indexes are held outside the fixture, so values left
        // by an earlier test would otherwise show up in the next one.
        select("", "", "", 0, 0);
        c->QML_SetIndexOpenMap(0);
        c->QML_SetIndexOpenMapSec(0);
    }

    // Writes the selection straight into the library without going through a store. Tests use it
    // to plant a known selection, either as input for the preview or as a marker that a later call
    // must replace or keep.
    void select(const QString &title, const QString &address, const QString &tel, int lon, int lat)
    {
        lib->qsComTitle = title;
        lib->qsComAdd = address;
        lib->qsComTel = tel;
        lib->iIndexLon = lon;
        lib->iIndexLat = lat;
    }

    // The selection as "title|address|telephone|lon,lat".
    std::string selection() const
    {
        // Joining texts and position in one string lets a single comparison catch an entry whose
        // title was taken but whose position, address or telephone was not.
        return (c->QML_getcomTitle() + "|" + c->QML_getcomAdd() + "|" + c->QML_getcomTel()).toStdString() + "|" +
               std::to_string(lib->getIndexLon()) + "," + std::to_string(lib->getIndexLat());
    }

    // Goes through the property, and each read of it rebuilds the rows. The stepping test reads
    // lib->openMapListModel directly instead, so that it sees the rows the step itself built.
    QStringList previewRows() { return tavreltest::modelRows(c->property("openMapListModel").value<QObject *>(), "|"); }

    // Fills a result store with `count` results r<n> over its pages.
    static void fill(PoiResultStore &store, int count)
    {
        // The page records only point into this vector, so it has to outlive the loop that stores
        // them.
        std::vector<PoiEntry> all = page("r", 0, count);
        // Pages hold 20 entries. A count of 45 would give pages 0, 1 and 2 with 20, 20 and 5
        // entries, each carrying the total of 45; a count of 0 stores nothing.
        for (int first = 0; first < count; first += 20) {
            tagNIF_PoiResult_t result{all.data() + first, std::min(20, count - first), count, 0};
            store.storePage(first / 20, result);
        }
    }

    // Both pointers refer to shared objects that the fixture does not own; they are null until
    // SetUp has run.
    CTavrelControl *c = nullptr;
    CALLib_Tavrel *lib = nullptr;
};

// ---- selection ----

TEST_F(ResultPreviewTest, SelectionTakesTheEntrysTextsAndPositionFromItsStore)
{
    // The first page is full and the second holds one entry, so list index 20 is entry 0 of page
    // 1. Both pages give the total of 21.
    std::vector<PoiEntry> plain = page("p", 0, 20);
    std::vector<PoiEntry> plain2 = {poi("天安门", 5, 116397, 39909, "长安街", "010-1;010-2")};
    tagNIF_PoiResult_t r0{plain.data(), 20, 21, 0};
    tagNIF_PoiResult_t r1{plain2.data(), 1, 21, 0};
    lib->stSrchRslt.storePage(0, r0);
    lib->stSrchRslt.storePage(1, r1);
    std::vector<PoiEntry> around = {poi("加油站", 5, 7, 8, "北路", "123")};
    tagNIF_PoiResult_t ra{around.data(), 1, 1, 0};
    lib->stSrchADRslt.storePage(0, ra);
    // This is the only road held, so road index 0 finds a name and road index 5 does not.
    std::vector<PoiEntry> roads = {poi("长江路", 0, 0, 0, "")};
    tagNIF_PoiResult_t rr{roads.data(), 1, 1, 0};
    lib->stSrchRDRslt.storePage(0, rr);
    MarkEntry mark{};
    mark.iId = 4;
    setText(mark.acName, "家");
    mark.iLon = 11;
    mark.iLat = 12;
    lib->stUserMark.assign(&mark, 1);
    HistoryDestEntry dest{};
    setText(dest.acName, "公司");
    setText(dest.acTime, "2026-12-22 08:00");
    dest.iLon = 21;
    dest.iLat = 22;
    lib->stHistoryDest.assign(&dest, 1);

    using Select = void (*)(CTavrelControl *, int);
    // The lambdas capture nothing, which lets them convert to the plain function pointer type
    // Select. That puts four different selecting methods into one case table, with the controller
    // passed in as an argument.
    const Select plainResult = [](CTavrelControl *c, int i) { c->QML_getSrchRsltListInfo(i); };
    const Select aroundResult = [](CTavrelControl *c, int i) { c->QML_getSrchArdRsltListInfo(i); };
    const Select userMark = [](CTavrelControl *c, int i) { c->QML_getpoiListInfo(i); };
    const Select historyDest = [](CTavrelControl *c, int i) { c->QML_gethhListInfo(i); };
    struct Case {
        const char *what;
        Select selectIt;
        int index;
        // Goes into iCrossRoadIndex before the selection. With -1 the entry's own name is the
        // title; with 0 or more the title becomes a crossing with that road.
        int crossRoad;
        const char *expected;
    };
    // For index 20 with road 0 the title is the road's name, 与, the entry's name and 的交叉口. Road 5
    // is not held, so its name is left out and the title starts with 与p3; address, telephone and
    // position still come from the entry.
    const Case cases[] = {
        {"plain result of the second page", plainResult, 20, -1,
         "天安门|长安街|010-1;010-2|116397,39909"},
        {"crossing of the chosen road", plainResult, 20, 0,
         "长江路与天安门的交叉口|长安街|010-1;010-2|116397,39909"},
        {"crossing of a road not held", plainResult, 3, 5,
         "与p3的交叉口|addr3|010-1|1003,2003"},
        {"around result", aroundResult, 0, -1, "加油站|北路|123|7,8"},
        {"user mark", userMark, 0, -1, "家|||11,12"},
        {"history destination", historyDest, 0, -1, "公司|||21,22"},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        // Starts from another title and position, so a call that selects nothing is seen as a
        // mismatch.
        select("old", "", "", 1, 1);
        lib->iCrossRoadIndex = tc.crossRoad;
        tc.selectIt(c, tc.index);
        EXPECT_EQ(selection(), tc.expected);
        // The property and the getter have to give the same title after each kind of selection.
        EXPECT_EQ(c->property("comTitle").toString(), c->QML_getcomTitle());
    }

    // Outside the held entries nothing is selected: the selection stays.
    const Case outside[] = {
        {"past the total", plainResult, 21, -1, nullptr},
        {"negative", plainResult, -1, -1, nullptr},
        {"past the store", aroundResult, INT_MAX, -1, nullptr},
        {"past the marks", userMark, 1, -1, nullptr},
        {"past the history", historyDest, 100, -1, nullptr},
    };
    lib->iCrossRoadIndex = -1;
    select("kept", "a", "t", 3, 4);
    // Index 21 is the first one past 21 entries numbered 0 to 20. The expected text is null in
    // these cases because each is compared with the planted selection instead.
    for (const Case &tc : outside) {
        SCOPED_TRACE(tc.what);
        tc.selectIt(c, tc.index);
        EXPECT_EQ(selection(), "kept|a|t|3,4");
    }
}

// ---- preview list ----

TEST_F(ResultPreviewTest, PreviewListCutsTitleAndAddressAndSplitsTelephones)
{
    struct Case {
        const char *what;
        QString title, address, tel;
        int language;
        QStringList rows;
    };
    // Has exactly 30 characters, so cutting at 14 gives rows of 14, 14 and 2.
    const QString thirty = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉");
    // Only the first row of a section carries the label. A telephone text that starts with ; stays
    // whole, while one that ends with ; gives a last row without text. In the emoji case 13
    // letters and the emoji make 14 characters but 15 UTF-16 units; the cut must come after the
    // emoji, or its two units would be torn apart.
    const Case cases[] = {
        {"title of 30 characters", thirty, "", "", 0,
         {"名称:|一二三四五六七八九十甲乙丙丁", "|戊己庚辛壬癸子丑寅卯辰巳午未", "|申酉"}},
        {"title of exactly 14", thirty.left(14), "", "", 0, {"名称:|一二三四五六七八九十甲乙丙丁"}},
        {"all three sections", "天安门", "长安街", "010-1;010-2", 0,
         {"名称:|天安门", "地址:|长安街", "电话:|010-1", "|010-2"}},
        {"telephone starting with ;", "", "", ";010-1;010-2", 0, {"电话:|;010-1;010-2"}},
        {"telephone ending with ;", "", "", "010-1;", 0, {"电话:|010-1", "|"}},
        {"empty texts give no rows", "", "", "", 0, {}},
        {"English labels", "Tower", "Road 1", "1;2", 1, {"Name:|Tower", "Add:|Road 1", "Tel:|1", "|2"}},
        {"a character of two UTF-16 units counts once", QString(13, 'a') + QStringLiteral("😀b"), "", "", 0,
         {"名称:|" + QString(13, 'a') + QStringLiteral("😀"), "|b"}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        select(tc.title, tc.address, tc.tel, 0, 0);
        // Language 0 gives the Chinese labels and 1 the English ones.
        lib->iLabelLanguage = tc.language;
        EXPECT_EQ(previewRows(), tc.rows);
        EXPECT_EQ(previewRows(), tc.rows);   // every read rebuilds the same rows
    }
}

// ---- map preview ----

TEST_F(ResultPreviewTest, MapPreviewShowsTheSelectedPlace)
{
    select("天安门", "", "", 116397, 39909);
    // Three different results show that each method returns what its own phone call gave.
    nifsim::setResult("NIF_Map_OpenMapByPointWithScale", 2);
    nifsim::setResult("NIF_Map_ShowOpenMapMark", 3);
    nifsim::setResult("NIF_Map_ClearOpenMapMark", 4);
    EXPECT_EQ(c->QML_NIF_Map_OpenMapByPointWithScale(6), 2);
    EXPECT_EQ(c->QML_NIF_Map_ShowOpenMapMark(), 3);
    EXPECT_EQ(c->QML_NIF_Map_ClearOpenMapMark(), 4);
    EXPECT_EQ(nifsim::callLog(),
              (std::vector<std::string>{"NIF_Map_OpenMapByPointWithScale({iLon=116397, iLat=39909}, 6)",
                                        "NIF_Map_ShowOpenMapMark({iLon=116397, iLat=39909})",
                                        "NIF_Map_ClearOpenMapMark()"}));
}

// ---- stepping ----

TEST_F(ResultPreviewTest, SteppingMovesWithinTheListAndReportsWhereItCanGo)
{
    fill(lib->stSrchRslt, 3);
    fill(lib->stSrchADRslt, 4);
    // The latitude stays 0 here and in the history entries below, which is why the mark and
    // history cases expect a latitude of 0.
    MarkEntry marks[2] = {};
    for (int i = 0; i < 2; ++i) {
        setText(marks[i].acName, "m" + std::to_string(i));
        marks[i].iLon = 50 + i;
    }
    lib->stUserMark.assign(marks, 2);
    HistoryDestEntry dests[5] = {};
    for (int i = 0; i < 5; ++i) {
        setText(dests[i].acName, "h" + std::to_string(i));
        dests[i].iLon = 60 + i;
    }
    lib->stHistoryDest.assign(dests, 5);

    struct Case {
        const char *what;
        // Step type 1 goes back and 2 goes forward; 0 and 9 leave the index alone. List type 4
        // walks the user marks, 5 the history, and 0 to 3 and 6 to 8 the plain results.
        int itype, srchType;
        bool openMap;
        int received;      // iSrchTolnum, or iSrchArdTolnum for the around results
        int start;         // index before the step
        int index;         // index after the step
        // The flags do not follow from the index alone: at index 0 of three results, going back
        // reports false and true, but step type 9 reports true and true.
        bool up, down;
        const char *title; // selected entry, or "" when nothing is selected
        int lon, lat;
    };
    // Going back in the history from index 4 of 5 lands on 3. Entries remain on both sides, so
    // both flags are true, and the entry is h3 with longitude 60 + 3 = 63.
    const Case cases[] = {
        {"previous at the first result", 1, 0, true, 3, 0, 0, false, true, "r0", 1000, 2000},
        {"previous to the first result", 1, 2, true, 3, 1, 0, false, true, "r0", 1000, 2000},
        {"previous in the middle", 1, 8, true, 3, 2, 1, true, true, "r1", 1001, 2001},
        {"next in the middle", 2, 1, true, 3, 0, 1, true, true, "r1", 1001, 2001},
        {"next to the last result", 2, 3, true, 3, 1, 2, true, false, "r2", 1002, 2002},
        {"next at the last result", 2, 6, true, 3, 2, 2, true, false, "r2", 1002, 2002},
        {"refresh of the only result", 0, 7, true, 1, 0, 0, false, false, "r0", 1000, 2000},
        {"refresh in the middle", 0, 0, true, 3, 1, 1, true, true, "r1", 1001, 2001},
        {"other step type", 9, 0, true, 3, 0, 0, true, true, "r0", 1000, 2000},
        {"next of the user marks", 2, 4, true, 0, 0, 1, true, false, "m1", 51, 0},
        {"previous of the history", 1, 5, true, 0, 4, 3, true, true, "h3", 63, 0},
        {"around results", 2, 0, false, 4, 2, 3, true, false, "r3", 1003, 2003},
        {"around, previous at the first", 1, 0, false, 4, 0, 0, false, true, "r0", 1000, 2000},
        {"unknown list: last index 0", 2, 9, true, 3, 0, 0, true, false, "", 0, 0},
        {"negative list type", 0, -1, true, 3, 0, 0, false, false, "", 0, 0},
    };
    QSignalSpy flags(c, &CTavrelControl::signal_sspLinksrchresultup);
    nifsim::setResult("NIF_Map_GetCurScale", 7);
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        PoiSearchState &st = poiSearchState;
        st.iSrchTolnum = tc.openMap ? tc.received : 0;
        // The total of the other list is set to 0, so a step that used the wrong total would stop
        // at the wrong index.
        st.iSrchArdTolnum = tc.openMap ? 0 : tc.received;
        // Marks and history take their length from these two counts, which is why their cases have
        // 0 in received.
        lib->iComPoiCount = 2;
        lib->iComhhCount = 5;
        select("", "", "", 0, 0);
        // The other index must not move.
        c->QML_SetIndexOpenMap(tc.openMap ? tc.start : 42);
        c->QML_SetIndexOpenMapSec(tc.openMap ? 42 : tc.start);
        flags.clear();
        // Clears only the log: the scale of 7 set before the loop must last through all cases.
        nifsim::clearLog();

        c->QML_changeIndexOpenMap(tc.itype, tc.srchType, tc.openMap);

        EXPECT_EQ(c->QML_GetIndexOpenMap(), tc.openMap ? tc.index : 42);
        EXPECT_EQ(c->QML_GetIndexOpenMapSec(), tc.openMap ? 42 : tc.index);
        // Stops the test here if no signal came, because the next check reads the first one.
        ASSERT_EQ(flags.count(), 1);
        EXPECT_EQ(flags[0], (QVariantList{tc.up, tc.down}));
        EXPECT_EQ(c->QML_getcomTitle(), QString::fromUtf8(tc.title));
        // The step rebuilt the preview list, and the map shows the place at its current scale.
        const QStringList rows = tavreltest::modelRows(lib->openMapListModel, "|");
        if (*tc.title) {
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_EQ(rows[0], "名称:|" + QString::fromUtf8(tc.title));
        } else {
            EXPECT_TRUE(rows.isEmpty());
        }
        // The map is opened once per step even when nothing was selected; the position is then 0,
        // 0 from the cleared selection.
        EXPECT_EQ(nifsim::callsTo("NIF_Map_OpenMapByPointWithScale("),
                  std::vector<std::string>{"NIF_Map_OpenMapByPointWithScale({iLon=" + std::to_string(tc.lon) +
                                           ", iLat=" + std::to_string(tc.lat) + "}, 7)"});
    }
}

} // namespace
