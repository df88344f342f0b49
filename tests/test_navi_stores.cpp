// Navigation stores of CALLib_Tavrel and the list models built from them, read through the
// controller's properties as QML reads them.
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/FixedText.h"
#include "hmi/ListModel.h"
#include "navigation/ALLib_Tavrel.h"
#include "NaviTestSupport.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

// The temporary root is declared first, so it is constructed before the controller is obtained.
// Both are function statics made on the first call, so the tests share one controller, and what
// one test leaves in it has to be cleared by the fixture's SetUp.
CTavrelControl *controller()
{
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

// Every row of a model as its cells joined by "|".
QStringList rows(const QObject *model) { return tavreltest::modelRows(model, "|"); }

// Reads a model property as QML does.
QObject *readModel(const char *property)
{
    // Reading a result property is not passive: its getter brings the model up to date from the
    // store. The tests therefore read the property again whenever they want the rows rebuilt or a
    // page appended.
    return controller()->property(property).value<QObject *>();
}

using tavreltest::page;
using tavreltest::poi;
using tavreltest::setText;

// Hands a page to the store the way a phone result arrives. The result borrows the caller's
// entries through a pointer, so the vector has to stay alive during the call. The total is passed
// separately from the number of entries, so that a page can claim more or fewer results than it
// carries.
void storePage(PoiResultStore &store, int pageIndex, std::vector<PoiEntry> &entries, int total)
{
    // Value initialisation zeroes whatever fields are not set below.
    tagNIF_PoiResult_t result{};
    result.pstEntry = entries.data();
    result.iCount = static_cast<int>(entries.size());
    result.iTotal = total;
    store.storePage(pageIndex, result);
}

class NaviStores : public ::testing::Test
{
protected:
    // The order matters: the stores are cleared first, and the reads that follow then rebuild the
    // three result models from empty stores, dropping rows of an earlier test. One test also calls
    // this between its cases to start each from the same state.
    void SetUp() override
    {
        c = controller();
        lib = CALLib_Tavrel::instance();
        nifsim::reset();
        tavreltest::clearNaviStores(*lib);
        for (const char *model : {"comListModel", "roadListModel", "srchardListModel"})
            readModel(model);   // page 0 of an empty store: no rows
        // Reading the traffic bar's property does not rebuild it, so unlike the result lists it
        // has to be emptied by an explicit build without entries.
        lib->buildTmcBarListModel(nullptr, 0);
    }

    CTavrelControl *c = nullptr;
    CALLib_Tavrel *lib = nullptr;
};

TEST_F(NaviStores, LibraryIsTheControllersAndModelsHaveTheirColumns)
{
    struct Case {
        const char *property;
        int columns;
    };
    const Case cases[] = {
        {"comListModel", 5},     {"roadListModel", 5},   {"srchardListModel", 5},
        {"srchdistListModel", 2}, {"addrNCityListModel", 2}, {"comPoiListModel", 2},
        {"bigPoiListModel", 2},  {"midPoiListModel", 2}, {"userMarkListModel", 2},
        {"historyListModel", 3}, {"tmcBarListModel", 3},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.property);
        // The cast gives null both for a missing object and for one of another class, and the
        // assertion then leaves the test before the pointer is used.
        auto *model = qobject_cast<CListModel *>(readModel(tc.property));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->columnCount(), tc.columns);
        EXPECT_EQ(model->rowCount(), 0);   // empty stores give empty models
    }
    // This model is reached through the library's member, not through a controller property as in
    // the table above.
    EXPECT_EQ(lib->openMapListModel->columnCount(), 2);
    // -1 is the state in which result names are shown plainly, without a crossing text.
    EXPECT_EQ(lib->iCrossRoadIndex, -1);
}

TEST_F(NaviStores, ResultDistanceText)
{
    struct Case {
        int distance;
        const char *text;
    };
    // From 1000 on the text is in kilometres with one decimal, cut and not rounded: 1299 gives
    // 1.2km. A zero decimal is dropped, so 10050 gives 10km. Below 1000, zero and negative values
    // included, the number is shown unchanged in metres.
    const Case cases[] = {
        {1550, "1.5km"}, {1000, "1km"},  {1234, "1.2km"}, {1299, "1.2km"}, {10050, "10km"},
        {999, "999m"},   {80, "80m"},    {0, "0m"},       {-5, "-5m"},     {123456, "123.4km"},
    };
    for (const Case &tc : cases)
        EXPECT_EQ(CALLib_Tavrel::distanceText(tc.distance), QString::fromUtf8(tc.text)) << tc.distance;
}

TEST_F(NaviStores, FirstPageIsRebuiltAndLaterPagesAreAppendedOnce)
{
    // Arguments are the name prefix, the first number and the count. Entry n carries its number in
    // each field, so entry 7 reads p7, 107m, 1007, 2007 and addr7, and a cell taken from a
    // neighbouring entry would show.
    std::vector<PoiEntry> first = page("p", 0, 20);
    storePage(lib->stSrchRslt, 0, first, 45);

    const QStringList once = rows(readModel("comListModel"));
    ASSERT_EQ(once.size(), 20);
    EXPECT_EQ(rows(readModel("comListModel")), once);   // page 0 reads the same rows again
    // Every column comes from the same entry.
    EXPECT_EQ(once[7], QStringLiteral("p7|107m|1007|2007|addr7"));

    std::vector<PoiEntry> second = page("p", 20, 20);
    // The page number decides what the next read does: 0 rebuilds the rows, a later page adds to
    // them. It has to be set before the property is read, or the second page would not be
    // appended.
    lib->iSrchRsltPage = 1;
    storePage(lib->stSrchRslt, 1, second, 45);
    QStringList appended = rows(readModel("comListModel"));
    ASSERT_EQ(appended.size(), 40);
    EXPECT_EQ(appended.mid(0, 20), once);
    EXPECT_EQ(appended[21], QStringLiteral("p21|121m|1021|2021|addr21"));
    // Appending uses up the page: the count drops to 0, and the next read finds nothing left to
    // add. Page 0 is not used up in this way, since reading it twice gives the same rows.
    EXPECT_EQ(lib->stSrchRslt.iCount, 0);
    EXPECT_EQ(rows(readModel("comListModel")).size(), 40);   // a second read adds nothing

    // A new search starts again at page 0 and replaces the rows.
    std::vector<PoiEntry> fresh = page("q", 0, 3);
    lib->iSrchRsltPage = 0;
    storePage(lib->stSrchRslt, 0, fresh, 3);
    EXPECT_EQ(rows(readModel("comListModel")).size(), 3);
}

TEST_F(NaviStores, EachResultListReadsItsOwnStoreAndPage)
{
    struct Case {
        const char *property;
        PoiResultStore *store;
        std::atomic<int> *page;
        const char *tag;
        bool crossing;   // only the plain results show crossings
    };
    // Each case pairs a property with the store and page number it must read. The entry names
    // carry a tag of their own, so rows from another list's store would be recognised.
    const Case cases[] = {
        {"comListModel", &lib->stSrchRslt, &lib->iSrchRsltPage, "com", true},
        {"roadListModel", &lib->stSrchRDRslt, &lib->iSrchRDRsltPage, "road", false},
        {"srchardListModel", &lib->stSrchADRslt, &lib->iSrchADRsltPage, "ard", false},
    };
    // The road index is set for all three lists, to show that two of them ignore it.
    lib->iCrossRoadIndex = 0;
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.property);
        std::vector<PoiEntry> p0 = page(tc.tag, 0, 20);
        // Entries 40 and 41 form page 2. Page 1 is skipped on purpose: the list then has 20 + 2 =
        // 22 rows, and row 21 holds entry 41.
        std::vector<PoiEntry> p2 = page(tc.tag, 40, 2);
        storePage(*tc.store, 0, p0, 42);
        EXPECT_EQ(rows(readModel(tc.property)).size(), 20);
        storePage(*tc.store, 2, p2, 42);
        *tc.page = 2;
        const QStringList r = rows(readModel(tc.property));
        ASSERT_EQ(r.size(), 22);
        EXPECT_EQ(r[0].contains(QStringLiteral("交叉口")), tc.crossing) << r[0].toStdString();
        // A crossing text puts the road part in front of the result's name, so checking the
        // beginning of the cell makes sense for the plain lists alone.
        if (!tc.crossing) {
            EXPECT_TRUE(r[21].startsWith(QString::fromUtf8(tc.tag) + "41|")) << r[21].toStdString();
        }
        *tc.page = 0;
    }
}

TEST_F(NaviStores, PagesAtTheEndOfTheStoreStayInsideIt)
{
    struct Case {
        int page;
        int count;
        int expectedRows;   // rows the page adds
    };
    // The store holds entries 0..100: page 5 reaches only entry 100; page 6 and negative pages
    // lie outside it.
    const Case cases[] = {{4, 20, 20}, {5, 20, 1}, {5, 101, 1}, {6, 20, 0}, {-1, 20, 0}, {1000000000, 20, 0}};
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.page);
        // Each case needs an empty store, page 0 and no rows, because the row counts below are
        // measured from there.
        SetUp();
        // One row from page 0 is shown first. It must survive each later page, which is why the
        // expected size is 1 plus the rows added.
        std::vector<PoiEntry> earlier = page("s", 0, 1);
        // A total of 200 lies beyond the store's 101 entries, so the store's size is the limit
        // being tested and not the search's total.
        storePage(lib->stSrchRslt, 0, earlier, 200);
        ASSERT_EQ(rows(readModel("comListModel")).size(), 1);

        std::vector<PoiEntry> entries = page("e", 0, tc.count);
        storePage(lib->stSrchRslt, tc.page, entries, 200);
        // The count is limited to the store's 101 entries whatever the page, even for a page that
        // adds no rows.
        EXPECT_EQ(lib->stSrchRslt.iCount, tc.count > 101 ? 101 : tc.count);
        lib->iSrchRsltPage = tc.page;
        const QStringList r = rows(readModel("comListModel"));
        EXPECT_EQ(r.size(), 1 + tc.expectedRows);
        // The first entry of page 5 lands in the store's last place, so the added row must be e0
        // and not a later entry of the page.
        if (tc.expectedRows == 1) {
            EXPECT_TRUE(r.last().startsWith(QStringLiteral("e0|")));
        }
    }
}

TEST_F(NaviStores, CrossingTextNamesTheChosenRoad)
{
    // The roads go into the road results and the crossing into the plain results. The index chosen
    // below points into the first store, while the rows come from the second.
    std::vector<PoiEntry> roads = {poi("R0", 1, 0, 0, ""), poi("R1", 1, 0, 0, ""), poi("中山路", 1, 0, 0, "")};
    storePage(lib->stSrchRDRslt, 0, roads, 3);
    std::vector<PoiEntry> crossings = {poi("解放路", 30, 5, 6, "a")};
    storePage(lib->stSrchRslt, 0, crossings, 1);

    struct Case {
        int road;
        const char *firstCell;
    };
    // -1 alone means that no road was chosen. Another index outside the three roads, such as -7 or
    // 500, still produces the crossing text, with nothing before the joining word.
    const Case cases[] = {
        {2, "中山路与解放路的交叉口"},
        {-1, "解放路"},
        // A road index outside the road results reads no road name.
        {3, "与解放路的交叉口"},
        {500, "与解放路的交叉口"},
        {-7, "与解放路的交叉口"},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.road);
        lib->iCrossRoadIndex = tc.road;
        // The list is on page 0, so each read rebuilds its row with the current road index and the
        // stores need no refilling.
        const QStringList r = rows(readModel("comListModel"));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].section(QLatin1Char('|'), 0, 0), QString::fromUtf8(tc.firstCell));
    }
}

TEST_F(NaviStores, ResultCellsAreCutToTheirWidthAndNamesReadWithinTheirField)
{
    PoiEntry full = poi("", 1, 1, 1, "");
    // Filling all of the field leaves no zero byte, so a reader that looks for a terminator
    // without a limit would run past the field.
    std::memset(full.acName, 'N', sizeof full.acName);   // no terminator in the field
    std::memset(full.acAddress, 'A', sizeof full.acAddress);
    std::vector<PoiEntry> entries = {full};
    // Entries written straight into the store, as the phone sent them.
    lib->stSrchRslt.astEntry[0] = full;
    // Writing the entry directly bypasses storePage, so the count and the total have to be set by
    // hand for the row to be shown.
    lib->stSrchRslt.iCount = 1;
    lib->stSrchRslt.iTotal = 1;
    EXPECT_EQ(rows(readModel("comListModel")),
              QStringList{QString(15, 'N') + "|1m|1|1|" + QString(15, 'A')});
    // The cut to 15 characters belongs to the list's cells. The stored name itself is read to the
    // full 255 bytes of its field.
    EXPECT_EQ(tavrel::fixedText(lib->stSrchRslt.astEntry[0].acName), QString(255, 'N'));

    // Copied into the store, a text stays terminated within its field.
    storePage(lib->stSrchRslt, 0, entries, 1);
    // Copying gives up the last byte for the terminator, leaving 254 of the 255 characters.
    EXPECT_EQ(tavrel::fixedText(lib->stSrchRslt.astEntry[0].acName), QString(254, 'N'));
    EXPECT_EQ(lib->stSrchRslt.astEntry[0].acName[254], '\0');
}

TEST_F(NaviStores, DistrictPlaceTextByLevelsPresent)
{
    struct Case {
        int code1, code2, code3;
        const char *place;
        const char *code;
    };
    // The place runs from the smallest level to the largest, and the code is that of the smallest
    // level present. A gap is not bridged: with the first and third codes but no second, both
    // cells stay empty.
    const Case cases[] = {
        {21, 2101, 210102, "区 - 市 - 省", "210102"},
        {21, 2101, 0, "市 - 省", "2101"},
        {0, 2101, 210102, "区 - 市", "210102"},
        {21, 0, 0, "省", "21"},
        {0, 2101, 0, "市", "2101"},
        {0, 0, 210102, "区", "210102"},
        {21, 0, 210102, "", ""},
        {0, 0, 0, "", ""},
        {-1, 0, 0, "省", "-1"},   // any non-zero code counts as present
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(std::to_string(tc.code1) + "," + std::to_string(tc.code2) + "," + std::to_string(tc.code3));
        SrchDistEntry e{};
        setText(e.stLevel[0].acName, "省");
        setText(e.stLevel[1].acName, "市");
        setText(e.stLevel[2].acName, "区");
        e.stLevel[0].iCode = tc.code1;
        e.stLevel[1].iCode = tc.code2;
        e.stLevel[2].iCode = tc.code3;
        // Assigning replaces the previous case's entry, so the list has one row each time.
        lib->stSrchDist.assign(&e, 1);
        EXPECT_EQ(rows(readModel("srchdistListModel")),
                  QStringList{QString::fromUtf8(tc.place) + "|" + QString::fromUtf8(tc.code)});
    }
}

TEST_F(NaviStores, DistrictCellsUseTheirWidths)
{
    SrchDistEntry e{};
    // Two limits apply in turn: the read stops at the end of the 64-byte field, and the cell then
    // keeps 45 of those characters.
    std::memset(e.stLevel[0].acName, 'x', sizeof e.stLevel[0].acName);   // 64 bytes, unterminated
    e.stLevel[0].iCode = 1;
    lib->stSrchDist.astEntry[0] = e;
    lib->stSrchDist.iCount = 1;
    EXPECT_EQ(rows(readModel("srchdistListModel")), QStringList{QString(45, 'x') + "|1"});
}

TEST_F(NaviStores, CategoryAndCityListsShowEveryHeldEntry)
{
    struct Case {
        const char *property;
        // Pointers to the first entry and to the count let stores of different capacity go through
        // the same checks, and let the count be set to values that assign would not leave.
        KindEntry *entries;
        int32_t *count;
        int capacity;
    };
    const Case cases[] = {
        {"comPoiListModel", lib->stQuickKind.astEntry, &lib->stQuickKind.iCount, 101},
        {"bigPoiListModel", lib->stBigKind.astEntry, &lib->stBigKind.iCount, 101},
        {"midPoiListModel", lib->stMiddleKind.astEntry, &lib->stMiddleKind.iCount, 101},
        {"addrNCityListModel", lib->stNCity.astEntry, &lib->stNCity.iCount, 404},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.property);
        // The whole store is filled, so a count raised beyond the first three entries reveals
        // known rows.
        for (int i = 0; i < tc.capacity; ++i) {
            setText(tc.entries[i].acName, "k" + std::to_string(i));
            tc.entries[i].iCode = 500 + i;
        }
        *tc.count = 3;
        EXPECT_EQ(rows(readModel(tc.property)), (QStringList{"k0|500", "k1|501", "k2|502"}));
        // A count beyond the store shows the store's entries only; a negative count none.
        *tc.count = tc.capacity + 50;
        const QStringList all = rows(readModel(tc.property));
        ASSERT_EQ(all.size(), tc.capacity);
        // The last row is that of the last place in the store: k100|600 for 101 entries, k403|903
        // for 404.
        EXPECT_EQ(all.last(), QString("k%1|%2").arg(tc.capacity - 1).arg(500 + tc.capacity - 1));
        *tc.count = -4;
        EXPECT_TRUE(rows(readModel(tc.property)).isEmpty());
    }
}

TEST_F(NaviStores, StoresKeepAtMostTheirCapacityAndCheckIndexes)
{
    std::vector<KindEntry> cities(500);
    for (int i = 0; i < 500; ++i) {
        // The names fill their fields without a terminator, so the check on entry 403 shows that
        // assign shortens a name to leave room for one.
        std::memset(cities[i].acName, 'c', sizeof cities[i].acName);   // unterminated names
        cities[i].iCode = i;
    }
    // The return value is the number kept, not the number offered. A negative count or a null
    // source keeps nothing and also empties the store, as the count of 0 below confirms.
    EXPECT_EQ(lib->stNCity.assign(cities.data(), 500), 404);
    EXPECT_EQ(lib->stNCity.iCount, 404);
    EXPECT_EQ(tavrel::fixedText(lib->stNCity.astEntry[403].acName), QString(63, 'c'));
    EXPECT_EQ(lib->stNCity.assign(cities.data(), -3), 0);
    EXPECT_EQ(lib->stNCity.assign(nullptr, 10), 0);
    EXPECT_EQ(lib->stNCity.iCount, 0);

    std::vector<MarkEntry> marks(120);
    EXPECT_EQ(lib->stUserMark.assign(marks.data(), 120), 100);
    std::vector<HistoryDestEntry> history(80);
    EXPECT_EQ(lib->stHistoryDest.assign(history.data(), 80), 50);

    // City i has code i, so the code of a returned entry proves which place it came from.
    lib->stQuickKind.assign(cities.data(), 3);
    struct Case {
        int index;
        bool held;
    };
    for (const Case &tc : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}, Case{101, false}}) {
        const KindEntry *e = lib->stQuickKind.entryAt(tc.index);
        EXPECT_EQ(e != nullptr, tc.held) << tc.index;
        if (e) {
            EXPECT_EQ(e->iCode, tc.index);
        }
    }

    // Results: held within the store and within the search's total.
    std::vector<PoiEntry> results = page("r", 0, 20);
    // Twenty entries are stored but the search claims five, so index 4 is the last one held.
    storePage(lib->stSrchRslt, 0, results, 5);
    EXPECT_NE(lib->stSrchRslt.entryAt(4), nullptr);
    EXPECT_EQ(lib->stSrchRslt.entryAt(5), nullptr);
    EXPECT_EQ(lib->stSrchRslt.entryAt(-1), nullptr);
    // With a total of 1000 the store's size is the limit. Index 100 is held although the page
    // brought 20 entries: the page's count plays no part in this check.
    storePage(lib->stSrchRslt, 0, results, 1000);
    EXPECT_NE(lib->stSrchRslt.entryAt(100), nullptr);
    EXPECT_EQ(lib->stSrchRslt.entryAt(101), nullptr);
}

TEST_F(NaviStores, UserMarksFollowThePhonesCountWithinTheHeldMarks)
{
    std::vector<MarkEntry> marks(5);
    for (int i = 0; i < 5; ++i) {
        marks[i].iId = 70 + i;
        setText(marks[i].acName, "mark" + std::to_string(i));
    }
    lib->stUserMark.assign(marks.data(), 5);

    struct Case {
        int phoneCount;
        int rows;
    };
    // The rows are the smaller of the phone's count and the five held marks, and none for a
    // negative count. The library keeps the phone's number as it came: 9 gives 5 rows but a count
    // of 9.
    for (const Case &tc : {Case{3, 3}, Case{5, 5}, Case{9, 5}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(tc.phoneCount);
        nifsim::setResult("NIF_Poi_GetUserMarkCount", tc.phoneCount);
        const QStringList r = rows(readModel("userMarkListModel"));
        EXPECT_EQ(r.size(), tc.rows);
        if (tc.rows) {
            EXPECT_EQ(r[0], QStringLiteral("mark0|70"));
        }
        EXPECT_EQ(lib->iComPoiCount, tc.phoneCount);
    }

    // The log is cleared so that the single call expected below is the one made by reading the
    // count property.
    nifsim::clearLog();
    nifsim::setResult("NIF_Poi_GetUserMarkCount", 7);
    EXPECT_EQ(c->property("compoiCount").toInt(), 7);
    EXPECT_EQ(lib->iComPoiCount, 7);
    EXPECT_EQ(nifsim::callsTo("NIF_Poi_GetUserMarkCount").size(), 1u);

    // Names keep their own length: a long name is not cut.
    setText(marks[0].acName, std::string(200, 'm'));
    // The phone still reports 7 marks while one is held, so one row is shown.
    lib->stUserMark.assign(marks.data(), 1);
    EXPECT_EQ(rows(readModel("userMarkListModel")), QStringList{QString(200, 'm') + "|70"});
}

TEST_F(NaviStores, HistoryDateText)
{
    struct Case {
        const char *time;
        const char *date;
    };
    // The date is what stands before the first space, with its dashes turned into slashes. Digits
    // are neither checked nor padded: 2023-5-6 becomes 2023/5/6, and a text that starts with a
    // space gives an empty date.
    const Case cases[] = {
        {"2023-05-06 12:30", "2023/05/06"},
        {"2023-05-06", "2023/05/06"},
        {"2023-5-6  08:00", "2023/5/6"},
        {" 12:30", ""},
        {"", ""},
        {"a-b c-d e", "a/b"},
    };
    for (const Case &tc : cases)
        EXPECT_EQ(CALLib_Tavrel::historyDateText(QString::fromUtf8(tc.time)), QString::fromUtf8(tc.date))
            << tc.time;
}

TEST_F(NaviStores, HistoryListAndItsRowCount)
{
    std::vector<HistoryDestEntry> history(3);
    const char *times[] = {"2024-01-02 09:15", "2024-12-31 23:59", "2024-02-29"};
    for (int i = 0; i < 3; ++i) {
        history[i].iId = 10 + i;
        setText(history[i].acName, "去处" + std::to_string(i));
        setText(history[i].acTime, times[i]);
    }
    lib->stHistoryDest.assign(history.data(), 3);
    EXPECT_EQ(rows(readModel("historyListModel")),
              (QStringList{"去处0|10|2024/01/02", "去处1|11|2024/12/31", "去处2|12|2024/02/29"}));
    // The row count property is expected to follow the model, so it is compared after each read of
    // the list.
    EXPECT_EQ(c->property("comhhCount").toInt(), 3);

    // A time field filled to its last byte is read within its 17 bytes.
    std::memset(lib->stHistoryDest.astEntry[0].acTime, '1', sizeof lib->stHistoryDest.astEntry[0].acTime);
    // The count is lowered by hand to keep just the altered entry. Its time has neither space nor
    // dash, so all 17 characters appear as the date.
    lib->stHistoryDest.iCount = 1;
    EXPECT_EQ(rows(readModel("historyListModel")), QStringList{"去处0|10|" + QString(17, '1')});
    EXPECT_EQ(c->property("comhhCount").toInt(), 1);

    lib->stHistoryDest.clear();
    EXPECT_TRUE(rows(readModel("historyListModel")).isEmpty());
    EXPECT_EQ(c->property("comhhCount").toInt(), 0);
}

TEST_F(NaviStores, TrafficBarShowsStatusOneAndTwoAndIsNotRebuiltOnRead)
{
    // Statuses 0, 3 and -1 must be left out. The value 4294967295 is the largest unsigned 32-bit
    // number and would print as -1 if it passed through a signed int.
    const TmcBarEntry entries[] = {{1, 2, 0}, {3, 4, 1}, {5, 6, 3}, {4294967295u, 8, 2}, {9, 9, -1}};
    lib->buildTmcBarListModel(entries, 5);
    const QStringList expected = {"3|4|1", "4294967295|8|2"};
    EXPECT_EQ(rows(readModel("tmcBarListModel")), expected);
    EXPECT_EQ(rows(readModel("tmcBarListModel")), expected);
    lib->buildTmcBarListModel(entries, 2);   // only the entries counted
    EXPECT_EQ(rows(readModel("tmcBarListModel")), QStringList{"3|4|1"});
    lib->buildTmcBarListModel(entries, -1);
    EXPECT_TRUE(rows(readModel("tmcBarListModel")).isEmpty());
}

TEST_F(NaviStores, CleanComListModelAndSelectedTitle)
{
    std::vector<PoiEntry> results = page("r", 0, 4);
    storePage(lib->stSrchRslt, 0, results, 4);
    // The pointer is kept because reading the property again would rebuild the rows from the store
    // and hide the effect of the cleaning.
    QObject *model = readModel("comListModel");
    ASSERT_EQ(rows(model).size(), 4);
    c->QML_SSPLINK_cleanComListModel();
    EXPECT_TRUE(rows(model).isEmpty());

    lib->qsComTitle = QStringLiteral("天安门");
    EXPECT_EQ(c->property("comTitle").toString(), QStringLiteral("天安门"));
}

TEST(FixedText, ReadAndCopyWithinTheField)
{
    // Char arrays need no padding, so the second array directly follows the field. A read past the
    // field would pick up XYZ.
    struct Guarded {
        char field[4];
        char after[4];
    };
    Guarded g;
    std::memcpy(g.field, "abcd", 4);
    std::memcpy(g.after, "XYZ", 4);
    EXPECT_EQ(tavrel::fixedText(g.field), QStringLiteral("abcd"));
    EXPECT_EQ(tavrel::fixedTextLength(g.field, sizeof g.field), 4u);
    // The escape ends at the zero, as d is no octal digit. The field holds a, b, zero and d, and
    // the text must stop before the zero.
    std::memcpy(g.field, "ab\0d", 4);
    EXPECT_EQ(tavrel::fixedText(g.field), QStringLiteral("ab"));
    EXPECT_EQ(tavrel::fixedText(nullptr, 10), QString());
    EXPECT_EQ(tavrel::fixedBytes(g.field), QByteArray("ab"));

    const char utf8[6] = {'\xE4', '\xB8', '\xAD', '\xE6', '\x96', '\x87'};   // 中文, no terminator
    EXPECT_EQ(tavrel::fixedText(utf8), QStringLiteral("中文"));

    // Three bytes leave room for two characters and the terminator, hence ab from abcd.
    char target[3];
    std::memset(target, 'z', sizeof target);
    tavrel::copyFixedText(target, "abcd");
    EXPECT_STREQ(target, "ab");
    // A null source is treated as empty text even with a length of 5, and the target is still
    // terminated.
    tavrel::copyFixedText(target, sizeof target, nullptr, 5);
    EXPECT_STREQ(target, "");
    tavrel::copyFixedText(target, QByteArray("q"));
    EXPECT_STREQ(target, "q");
}

// Cuts of UTF-8 text at a byte count: a character the cut would split is left out whole.
TEST(FixedText, Utf8CutsKeepWholeCharacters)
{
    struct Case {
        const char *bytes;
        std::size_t n;          // bytes offered
        std::size_t expected;   // bytes kept
    };
    const Case cases[] = {
        {"abc", 3, 3},
        {"ab\xC3\xA9", 4, 4},           // é whole
        {"ab\xC3\xA9", 3, 2},           // é cut after its lead byte
        {"\xE4\xB8\xAD\xE6\x96\x87", 6, 6},   // 中文 whole
        {"\xE4\xB8\xAD\xE6\x96\x87", 5, 3},   // 文 cut after two of its three bytes
        {"\xE4\xB8\xAD\xE6\x96\x87", 4, 3},   // 文 cut after its lead byte
        {"\xF0\x9F\x98\x80", 3, 0},   // a four-byte character cut short
        {"\xF0\x9F\x98\x80", 4, 4},
        {"x\x80\x80\x80\x80\x80", 6, 6},   // stray continuation bytes: nothing to complete
        {"", 0, 0},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(std::string(tc.bytes, tc.n));
        EXPECT_EQ(tavrel::utf8CompleteLength(tc.bytes, tc.n), tc.expected);
    }
    // A null pointer counts as no bytes, whatever length comes with it.
    EXPECT_EQ(tavrel::utf8CompleteLength(nullptr, 5), 0u);

    // A field filled to its end keeps only whole characters.
    char field[5];
    tavrel::copyFixedUtf8(field, QStringLiteral("a中文").toUtf8());   // 1 + 3 + 3 bytes, room for 4
    EXPECT_STREQ(field, "a\xE4\xB8\xAD");
    // Five of the six bytes end inside the second character, so the prefix falls back to the three
    // bytes of the first.
    EXPECT_EQ(tavrel::utf8Prefix(QStringLiteral("中文").toUtf8(), 5), QStringLiteral("中").toUtf8());
}

} // namespace
