// Place search and the search district: the requests sent to the phone, the paging of results,
// the result pages and category lists arriving through their notifications, and the district
// the searches are confined to.
#include <QSignalSpy>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "NaviTestSupport.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavreltest::kind;
using tavreltest::page;

// Returns the logged calls as whole strings with their arguments, such as
// "NIF_Poi_RequestPoiResult(1, 0, 20)", so a test compares the function, the argument values and
// the number of calls in one step. Calls logged before the last clearLog() are not in the result.
std::vector<std::string> calls(const std::string &fn) { return nifsim::callsTo(fn + "("); }

// The end signals of a result page, by name, counted.
struct PageSignals {
    // The spies count from construction on, so build this after SetUp() and after any earlier
    // search whose signals should not count, but before the page under test is fired.
    explicit PageSignals(CTavrelControl *c)
        : end(c, &CTavrelControl::searchEnd), pageEnd(c, &CTavrelControl::searchPageEnd),
          rdPageEnd(c, &CTavrelControl::searchRDPageEnd), noResult(c, &CTavrelControl::searchEndNoResult)
    {
    }
    // The one signal emitted, or a description of what went wrong.
    std::string emitted() const
    {
        // Each emission adds its name, joined with "+". Comparing the result with one name
        // therefore also proves that no other end signal came and that this one came once: a
        // doubled searchEnd would read "searchEnd+searchEnd", and silence reads "none".
        std::string names;
        for (const auto &[name, spy] : {std::pair<const char *, const QSignalSpy *>{"searchEnd", &end},
                                        {"searchPageEnd", &pageEnd},
                                        {"searchRDPageEnd", &rdPageEnd},
                                        {"searchEndNoResult", &noResult}})
            for (int i = 0; i < spy->count(); ++i)
                names += (names.empty() ? "" : "+") + std::string(name);
        return names.empty() ? "none" : names;
    }
    QSignalSpy end, pageEnd, rdPageEnd, noResult;
};

// Gives each test a known start: empty stores, zeroed search state and a chosen district. Result
// pages go in through arrive(), and the tests then read the outcome from the library's stores, the
// controller's signals and the simulator's call log.
class PoiSearchTest : public tavreltest::ControllerTest
{
protected:
    // Table tests also call this by hand for each row, so it has to restore everything a row may
    // have changed. Work still queued from before is run before the search state and the stores
    // are cleared; run later, it could write into the fresh state.
    void SetUp() override
    {
        c = s_control;
        lib = CALLib_Tavrel::instance();
        nifsim::reset();
        c->registerCallBack();
        nifsim::clearLog();
        tavreltest::processQueued();
        poiSearchState = {};
        tavreltest::clearNaviStores(*lib);
        // The search district 2101.
        KindEntry city = kind("沈阳", 2101);
        // The district is set the way QML does it, by picking entry 0 of a held city list. That is
        // why the keyword and category requests below carry 2101 as their first argument.
        lib->stNCity.assign(&city, 1);
        c->QML_SSPLink_strSetAreaInfoByNCityList(0);
        // Picking a city sends NIF_Poi_SetSearchDist to the phone. Clearing the log again keeps
        // that call out of what the tests compare.
        nifsim::clearLog();
    }

    // Fires the search-finished notification with a page of `count` results from `first` on.
    void arrive(int ok, int first, int count, int total, bool fromThread = false)
    {
        // Entries are named after their overall position, so a page with first = 40 starts with
        // "r40". A test can then tell from a stored name whether the page landed at the right
        // place.
        std::vector<PoiEntry> entries = page("r", first, count);
        tagNIF_PoiResult_t result{};
        // A page without entries is sent with a null pointer, while iCount still carries the count
        // asked for, even a negative one.
        result.pstEntry = entries.empty() ? nullptr : entries.data();
        result.iCount = count;
        result.iTotal = total;
        // An arbitrary marker that the tests look for in the store, to show that this field is
        // copied along with the counts.
        result.iReserved = 77;
        // Both ways leave work for the controller's thread, so callers run processQueued() before
        // they check signals. The thread variant lets a test change the search state between the
        // arrival and that work.
        if (fromThread)
            nifsim::fireFromThread<NIF_Poi_SrchFinishCB>("NIF_Poi_PlugInSrchFinishNotify", nullptr, ok, &result);
        else
            nifsim::fire<NIF_Poi_SrchFinishCB>("NIF_Poi_PlugInSrchFinishNotify", nullptr, ok, &result);
    }

    CTavrelControl *c = nullptr;
    CALLib_Tavrel *lib = nullptr;
};

// ---- result page requests ----

TEST_F(PoiSearchTest, PageRequestsFollowTheTotalAndTheSearchKind)
{
    // One page request: the search state before it, then the request, stored page and signal
    // expected after it.
    struct Case {
        const char *what;
        int kind;          // g_iSearchKind
        int ard;           // iSrchArd
        bool road;         // bSrhRoad
        int along;         // iClickAlongBtn
        int total;         // of the store the search uses
        int page;          // P asked for
        const char *sent;  // the request sent, or null
        int storedPage;    // page index of the search's store afterwards
        int startIdx;      // signal_updateStartIdx value, or INT_MIN for none
    };
    // Pages hold 20 results, and the last one asks for just the rest: with a total of 45, page 2
    // starts at 40 and requests 45 - 40 = 5. A page starting at or past the total is refused, and
    // the stored page steps back to P - 1, which is also signalled: page 3 would start at 60, so 2
    // is stored. The same rule gives -1 when there are no results. INT_MAX * 20 does not fit an
    // int, yet that page must be refused like the others.
    const Case cases[] = {
        {"total 45, first page", 0, 0, false, 1, 45, 0, "NIF_Poi_RequestPoiResult(1, 0, 20)", 0, INT_MIN},
        {"total 45, last page", 0, 0, false, 1, 45, 2, "NIF_Poi_RequestPoiResult(1, 40, 5)", 2, INT_MIN},
        {"total 45, no such page", 0, 0, false, 1, 45, 3, nullptr, 2, 2},
        {"total 40, page starting at the total", 1, 0, false, 1, 40, 2, nullptr, 1, 1},
        {"total 40, full last page", 1, 0, false, 1, 40, 1, "NIF_Poi_RequestPoiResult(1, 20, 20)", 1, INT_MIN},
        {"kind 4", 4, 0, false, 1, 100, 4, "NIF_Poi_RequestPoiResult(0, 80, 20)", 4, INT_MIN},
        {"kind 7", 7, 0, false, 1, 21, 1, "NIF_Poi_RequestPoiResult(4, 20, 1)", 1, INT_MIN},
        {"road search, kind 6", 6, 0, true, 1, 30, 1, "NIF_Poi_RequestPoiResult(3, 20, 10)", 1, INT_MIN},
        {"around, quick category", 0, 2, false, 3, 60, 2, "NIF_Poi_RequestPoiResult(2, 40, 20)", 2, INT_MIN},
        {"along the route", 9, 3, false, 5, 60, 1, "NIF_Poi_RequestPoiResult(5, 20, 20)", 1, INT_MIN},
        {"kind 5 has no pages", 5, 0, false, 1, 60, 1, nullptr, 0, INT_MIN},
        {"no results at all", 0, 0, false, 1, 0, 0, nullptr, -1, -1},
        {"a page index far beyond the int range of its start", 0, 0, false, 1, 45, INT_MAX, nullptr, INT_MAX - 1,
         INT_MAX - 1},
    };
    // Rows change page members, totals and search state, so each one starts again from SetUp().
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        SetUp();
        PoiSearchState &st = poiSearchState;
        c->QML_SSPLink_iSetSearchKind(tc.kind, tc.road);
        st.iSrchArd = tc.ard;
        c->QML_setClickAlongBtn(tc.along);
        // A road search takes precedence over an around search here, and the plain store is the
        // fallback. The total has to be put in the store the request will read, or the page would
        // be measured against 0 and refused.
        PoiResultStore &store = tc.road ? lib->stSrchRDRslt : tc.ard ? lib->stSrchADRslt : lib->stSrchRslt;
        store.iTotal = tc.total;
        // The page member and the page global of the store the request type pages.
        const int paged = tc.ard ? 2 : tc.kind == 6 ? 1 : 0;
        // Index 0 is the plain page, 1 the road page and 2 the around page. moveGetters below uses
        // the same order, so the single index paged picks a member and its getter together.
        std::atomic<int> *pageMembers[] = {&lib->iSrchRsltPage, &lib->iSrchRDRsltPage, &lib->iSrchADRsltPage};
        const std::function<int()> moveGetters[] = {[this] { return c->QML_SSPLink_GetSrchRsltMove(); },
                                                    [this] { return c->QML_SSPLink_GetSrchRDRsltMove(); },
                                                    [this] { return c->QML_SSPLink_GetSrchADRsltMove(); }};
        // A non-zero result tells a request that was sent, whose 7 is handed back to QML, from a
        // refused one, which returns 0.
        nifsim::setResult("NIF_Poi_RequestPoiResult", 7);
        QSignalSpy startIdx(c, &CTavrelControl::signal_updateStartIdx);

        const int result = c->QML_NIF_Poi_RequestPoiResult(tc.page);

        const std::vector<std::string> sent = calls("NIF_Poi_RequestPoiResult");
        EXPECT_EQ(sent, tc.sent ? std::vector<std::string>{tc.sent} : std::vector<std::string>());
        EXPECT_EQ(result, tc.sent ? 7 : 0);
        // The member and its QML getter must agree, also after a refusal has stepped the page
        // back.
        EXPECT_EQ(pageMembers[paged]->load(), tc.storedPage);
        EXPECT_EQ(moveGetters[paged](), tc.storedPage);
        // The signal accompanies a refused page. A page that is sent must not emit it, and neither
        // does kind 5, which sends nothing and leaves its page at 0.
        ASSERT_EQ(startIdx.count(), tc.startIdx == INT_MIN ? 0 : 1);
        if (tc.startIdx != INT_MIN) {
            EXPECT_EQ(startIdx[0][0].toInt(), tc.startIdx);
        }
        // A road page asked for sends the next page to the road store; no page clears that.
        EXPECT_EQ(st.btype.load(), tc.road && tc.sent != nullptr);
    }
}

// ---- result pages arriving ----

TEST_F(PoiSearchTest, ArrivingPagesGoToTheirStoreAndEndWithTheirSignal)
{
    // The values index the stores array at the end of the loop, so both must keep the same order.
    enum Store { Plain, Road, Around };
    // One arriving page: the search state at its arrival, what the phone reports, and where the
    // page must end up. A firstEntry of -1 means that no entry is written.
    struct Case {
        const char *what;
        int kind, ard;
        bool btype;
        int plainPage, roadPage, aroundPage;
        int ok, count;
        Store store;
        int firstEntry;          // where the page's first result is stored
        const char *signal;
        int storedCount;         // count of the chosen store afterwards
    };
    // A page is stored from entry page * 20 on, so page 2 starts at 40 and around page 4 at 80.
    // Page 0 ends with searchEnd and later ones with searchPageEnd, or searchRDPageEnd for kind 5.
    // With btype set, the page goes to the road store and ends with searchEnd even when it is a
    // later one. Both btype and kind 5 win over an around search that is still set.
    const Case cases[] = {
        {"plain, first page", 0, 0, false, 0, 0, 0, 1, 20, Plain, 0, "searchEnd", 20},
        {"plain, later page", 4, 0, false, 2, 0, 0, 1, 5, Plain, 40, "searchPageEnd", 5},
        {"kind 5, first road page", 5, 0, false, 3, 0, 0, 1, 20, Road, 0, "searchEnd", 20},
        {"kind 5, later road page", 5, 0, false, 0, 1, 0, 1, 20, Road, 20, "searchRDPageEnd", 20},
        {"road page asked for (kind 6)", 6, 0, true, 0, 1, 0, 1, 10, Road, 20, "searchEnd", 10},
        {"kind 6 without a road page asked for", 6, 0, false, 1, 0, 0, 1, 20, Plain, 20, "searchPageEnd", 20},
        {"kind 5 while an around search is set", 5, 2, false, 0, 1, 0, 1, 20, Road, 20, "searchRDPageEnd", 20},
        {"road page asked for while an around search is set", 0, 2, true, 0, 2, 0, 1, 20, Road, 40, "searchEnd", 20},
        {"around, first page", 0, 2, false, 1, 0, 0, 1, 20, Around, 0, "searchEnd", 20},
        {"along the route, later page", 0, 3, false, 0, 0, 4, 1, 20, Around, 80, "searchPageEnd", 20},
        {"empty page", 0, 0, false, 0, 0, 0, 1, 0, Plain, -1, "searchEndNoResult", 0},
        {"failed search", 0, 0, false, 0, 0, 0, 0, 20, Plain, -1, "searchEndNoResult", 0},
        {"page 5: one entry of room left", 0, 0, false, 5, 0, 0, 1, 20, Plain, 100, "searchPageEnd", 20},
        {"page 6: beyond the store", 0, 0, false, 6, 0, 0, 1, 20, Plain, -1, "searchPageEnd", 20},
        {"negative count", 0, 0, false, 0, 0, 0, 1, -3, Plain, -1, "searchEndNoResult", 0},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        SetUp();
        PoiSearchState &st = poiSearchState;
        // The state is written straight into the globals, without a request, so that combinations
        // such as btype together with an around search can be set up at will.
        st.g_iSearchKind = tc.kind;
        st.iSrchArd = tc.ard;
        st.btype = tc.btype;
        lib->iSrchRsltPage = tc.plainPage;
        lib->iSrchRDRsltPage = tc.roadPage;
        lib->iSrchADRsltPage = tc.aroundPage;
        PageSignals ends(c);

        // Rows that store nothing still send entries where their count is positive, so an empty
        // store there means the library declined them.
        arrive(tc.ok, tc.firstEntry < 0 ? 0 : tc.firstEntry, tc.count, 120);
        tavreltest::processQueued();

        EXPECT_EQ(ends.emitted(), tc.signal);
        // An arrival uses up the btype mark. If it stayed set, the following page would go to the
        // road store as well, whatever kind of search it belonged to.
        EXPECT_FALSE(st.btype.load());
        // Listed in the order of the Store enum.
        PoiResultStore *stores[] = {&lib->stSrchRslt, &lib->stSrchRDRslt, &lib->stSrchADRslt};
        for (int s = Plain; s <= Around; ++s) {
            const PoiResultStore &store = *stores[s];
            // A failed search leaves its own store alone too. A successful page with a count of 0
            // or -3 is different: it still writes total 120 and the reserved value, with a count
            // of 0.
            if (s != tc.store || tc.ok == 0) {
                EXPECT_EQ(store.iTotal, 0) << "store " << s << " untouched";
                continue;
            }
            // iCount is the size the phone gave for this page, not the number of entries kept. On
            // page 5 it is 20 although one entry fits, and on page 6 it is 20 although none does.
            EXPECT_EQ(store.iCount, tc.storedCount);
            EXPECT_EQ(store.iTotal, 120);
            EXPECT_EQ(store.iReserved, 77);
            // Counts the named entries across the whole store, so that an entry written outside
            // the expected range shows up. This relies on SetUp() having emptied the names.
            int written = 0;
            for (const PoiEntry &e : store.astEntry)
                written += e.acName[0] != '\0';
            if (tc.firstEntry < 0) {
                EXPECT_EQ(written, 0);
            } else {
                EXPECT_EQ(tavrel::fixedText(store.astEntry[tc.firstEntry].acName),
                          QString("r%1").arg(tc.firstEntry));
                // The store holds 101 entries. Page 5 starts at 100, which leaves min(20, 101 -
                // 100) = 1 entry to write.
                EXPECT_EQ(written, std::min(tc.count, PoiResultStore::iCapacity - tc.firstEntry));
            }
        }
    }
}

// The entry pointer decides whether a page is empty: with a null pointer, a successful answer
// claiming 20 results is handled like a page of none.
TEST_F(PoiSearchTest, APageWithoutEntriesIsEmptyWhateverItsCount)
{
    // A first search leaves its results in the store.
    arrive(1, 0, 20, 20);
    tavreltest::processQueued();
    ASSERT_EQ(tavreltest::modelRows(c->comListModel(), "|").size(), 20);

    // Created after the first search, so the searchEnd of that search is not counted.
    PageSignals ends(c);
    // Built by hand because arrive() would supply 20 real entries for a count of 20.
    tagNIF_PoiResult_t result{};
    result.pstEntry = nullptr;
    result.iCount = 20;
    result.iTotal = 40;
    nifsim::fire<NIF_Poi_SrchFinishCB>("NIF_Poi_PlugInSrchFinishNotify", nullptr, 1, &result);
    tavreltest::processQueued();

    EXPECT_EQ(ends.emitted(), "searchEndNoResult");
    // The claimed count must not reach the store. Readers that trust iCount would otherwise go on
    // showing the 20 entries of the first search.
    EXPECT_EQ(lib->stSrchRslt.iCount, 0);
    EXPECT_EQ(tavreltest::modelRows(c->comListModel(), "|").size(), 0) << "the earlier search's results shown";
    EXPECT_EQ(iSrchTolnum.load(), 20) << "no results counted for the empty page";
}

// The running count of plain results may reach 100 but not pass it. Beyond that, pages are turned
// away until QML resets the count.
TEST_F(PoiSearchTest, MoreThanAHundredResultsOfOneKindEndWithoutResults)
{
    PoiSearchState &st = poiSearchState;
    PageSignals ends(c);
    // Five pages of 20 bring the count to exactly 100, which is still accepted. They are queued
    // without processing in between, so each page has to be placed by the page number set when it
    // arrived. Page 0 gives the one searchEnd and pages 1 to 4 give searchPageEnd.
    for (int p = 0; p < 5; ++p) {
        lib->iSrchRsltPage = p;
        arrive(1, p * 20, 20, 200);
    }
    tavreltest::processQueued();
    EXPECT_EQ(st.iSrchTolnum.load(), 100);
    EXPECT_EQ(ends.end.count(), 1);
    EXPECT_EQ(ends.pageEnd.count(), 4);

    // The sixth page takes the plain count past 100: nothing is stored.
    lib->iSrchRsltPage = 5;
    // The count goes from 100 to 120. Page 5 would have room for one entry, at index 100, so the
    // empty name there shows that the limit stopped the page and not the size of the store.
    arrive(1, 100, 20, 200);
    tavreltest::processQueued();
    EXPECT_EQ(ends.noResult.count(), 1);
    EXPECT_EQ(lib->stSrchRslt.astEntry[100].acName[0], '\0');

    // While the plain count is past 100, around pages end the same way.
    st.iSrchArd = 2;
    // One around result would be far below any limit of its own; the plain count alone turns it
    // away.
    arrive(1, 0, 1, 1);
    tavreltest::processQueued();
    EXPECT_EQ(ends.noResult.count(), 2);
    EXPECT_EQ(lib->stSrchADRslt.iTotal, 0);

    // Once QML resets the counters, pages are stored again; around results count apart.
    c->QML_SSPLink_vsetiSrchTolnum();
    // The two counts have separate resets. iSrchArd is still 2, so the next page is an around
    // page: its 20 results raise iSrchArdTolnum, and iSrchTolnum stays at 0.
    c->QML_SSPLink_vsetiSrchArdTolnum();
    arrive(1, 0, 20, 20);
    tavreltest::processQueued();
    EXPECT_EQ(ends.end.count(), 2);
    EXPECT_EQ(tavrel::fixedText(lib->stSrchADRslt.astEntry[0].acName), QStringLiteral("r0"));
    EXPECT_EQ(st.iSrchArdTolnum.load(), 20);
    EXPECT_EQ(st.iSrchTolnum.load(), 0);
}

// Store, position and end signal are settled when the phone delivers the page, not when the queued
// work runs. A handler that read the search state late would put the page among the results of
// another search.
TEST_F(PoiSearchTest, APageIsPlacedByTheSearchStateOfItsArrival)
{
    PageSignals ends(c);
    // A plain first page arrives on a service thread; before the controller's thread gets to
    // it, QML turns to a road search of kind 5 on a later page.
    arrive(1, 0, 20, 45, /*fromThread=*/true);
    // With these values a page would go to entry 20 of the road store and end with
    // searchRDPageEnd. The page already waiting must not be affected by them.
    poiSearchState.g_iSearchKind = 5;
    lib->iSrchRsltPage = 1;
    lib->iSrchRDRsltPage = 1;
    tavreltest::processQueued();

    EXPECT_EQ(ends.emitted(), "searchEnd");
    EXPECT_EQ(tavrel::fixedText(lib->stSrchRslt.astEntry[0].acName), QStringLiteral("r0"));
    EXPECT_EQ(lib->stSrchRslt.iCount, 20);
    // Nothing may have leaked into the road search that QML has switched to.
    EXPECT_EQ(lib->stSrchRDRslt.iTotal, 0);
    EXPECT_EQ(poiSearchState.iSrchTolnum.load(), 20);
}

// ---- searches ----

TEST_F(PoiSearchTest, KeywordSearchesRefuseASingleByteAndKeepToTheDistrict)
{
    // One keyword and the exact request it must lead to.
    struct Case {
        QString text;
        const char *sent;   // null: refused
    };
    // The last argument is the length in UTF-8 bytes, and the refusal goes by bytes as well. "中"
    // is one character but 3 bytes, so it is sent, while "a" is 1 byte and refused. An empty text
    // has length 0 and is sent.
    const Case cases[] = {
        {QStringLiteral("a"), nullptr},
        {QStringLiteral("中"), "NIF_Poi_SrchByKeyword(2101, \"中\", 3)"},
        {QStringLiteral("ab"), "NIF_Poi_SrchByKeyword(2101, \"ab\", 2)"},
        {QString(), "NIF_Poi_SrchByKeyword(2101, \"\", 0)"},
    };
    QSignalSpy refused(c, &CTavrelControl::signal_SrchInPutNoValid);
    nifsim::setResult("NIF_Poi_SrchByKeyword", 3);
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.text.toStdString());
        nifsim::clearLog();
        refused.clear();
        // A page left over from an earlier search makes the reset visible. The page goes back to 0
        // even when the keyword is refused.
        lib->iSrchRsltPage = 4;
        const int result = c->QML_NIF_Poi_SrchByKeyword(tc.text);
        EXPECT_EQ(lib->iSrchRsltPage.load(), 0);
        EXPECT_EQ(refused.count(), tc.sent ? 0 : 1);
        EXPECT_EQ(result, tc.sent ? 3 : 0);
        EXPECT_EQ(calls("NIF_Poi_SrchByKeyword"), tc.sent ? std::vector<std::string>{tc.sent} : std::vector<std::string>());
    }

    // Road searches page through their own member. The length is again in bytes: three characters
    // of 3 bytes each make 9.
    lib->iSrchRDRsltPage = 2;
    c->QML_NIF_Poi_SrchRoadByKeyword(QStringLiteral("长江路"));
    EXPECT_EQ(lib->iSrchRDRsltPage.load(), 0);
    EXPECT_EQ(calls("NIF_Poi_SrchRoadByKeyword"),
              std::vector<std::string>{"NIF_Poi_SrchRoadByKeyword(2101, \"长江路\", 9)"});
}

TEST_F(PoiSearchTest, CategorySearchesSendTheCodeOfTheChosenListEntry)
{
    // No code occurs twice in the three lists, so the code in a request shows both which list and
    // which entry was used.
    const KindEntry quick[] = {kind("餐饮", 11), kind("加油站", 12)};
    const KindEntry middle[] = {kind("中餐", 21), kind("西餐", 22), kind("快餐", 23)};
    const KindEntry big[] = {kind("生活", 31)};
    lib->stQuickKind.assign(quick, 2);
    lib->stMiddleKind.assign(middle, 3);
    lib->stBigKind.assign(big, 1);
    // Around searches are sent for four ranges only, and 1000 is one of them. Without a valid
    // range the around requests below would be missing.
    nifsim::setRecord("NIF_Poi_GetAroundSrchRange", 1000);

    struct Case {
        const char *what;
        int selector;   // g_iSearchKind for the plain search, iSrchArd for around and along
        int index;
        int code;
    };
    // Selector 0 reads the quick list and 1 the middle list, so middle index 2 gives 23. An
    // unknown selector, or an index outside the list, gives code 0, and the search is still sent
    // with it.
    const Case cases[] = {
        {"quick", 0, 1, 12}, {"middle", 1, 2, 23}, {"other list", 7, 0, 0},
        {"index past the list", 1, 3, 0}, {"negative index", 0, -1, 0},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        nifsim::clearLog();
        poiSearchState.g_iSearchKind = tc.selector;
        lib->iSrchRsltPage = 3;
        c->QML_NIF_Poi_SrchByKindCode(tc.index);
        EXPECT_EQ(lib->iSrchRsltPage.load(), 0);
        EXPECT_EQ(calls("NIF_Poi_SrchByKindCode"),
                  std::vector<std::string>{"NIF_Poi_SrchByKindCode(2101, " + std::to_string(tc.code) + ")"});

        // The around and along-route searches choose by iSrchArd: 2 quick, 3 middle.
        poiSearchState.iSrchArd = tc.selector == 0 ? 2 : tc.selector == 1 ? 3 : 0;
        // The mode set here is the first argument of the around request and the range the second,
        // as in "(4, 1000, 12)".
        c->QML_SSPLink_iSetSrhArdMode(4);
        lib->iSrchADRsltPage = 3;
        c->QML_NIF_Poi_SrchAroundByKindCode(tc.index);
        EXPECT_EQ(lib->iSrchADRsltPage.load(), 0);
        EXPECT_EQ(calls("NIF_Poi_SrchAroundByKindCode"),
                  std::vector<std::string>{"NIF_Poi_SrchAroundByKindCode(4, 1000, " + std::to_string(tc.code) + ")"});
        // The around search has just put this page back to 0, so it is set again to show that the
        // along-route search resets it too.
        lib->iSrchADRsltPage = 3;
        c->QML_NIF_Poi_SrchAlongRouteByKindCode(tc.index);
        EXPECT_EQ(lib->iSrchADRsltPage.load(), 0);
        EXPECT_EQ(calls("NIF_Poi_SrchAlongRouteByKindCode"),
                  std::vector<std::string>{"NIF_Poi_SrchAlongRouteByKindCode(" + std::to_string(tc.code) + ")"});
    }

    // The middle categories under a big one: its code, 0 outside the list.
    nifsim::clearLog();
    c->QML_NIF_Poi_GetMiddleKind(0);
    c->QML_NIF_Poi_GetMiddleKind(1);
    EXPECT_EQ(calls("NIF_Poi_GetMiddleKind"),
              (std::vector<std::string>{"NIF_Poi_GetMiddleKind(31)", "NIF_Poi_GetMiddleKind(0)"}));
}

// The phone's range decides both whether an around search is sent and which range button counts as
// pressed.
TEST_F(PoiSearchTest, AroundSearchOnlyForTheFourRangesAndTheRangeButton)
{
    struct Case {
        int range;
        bool sent;
        int button;   // QML_getClickAlongBtn
    };
    // The four accepted ranges map to buttons 1 to 4. Any other range refuses the search and falls
    // back to button 1.
    const Case cases[] = {{500, true, 1}, {1000, true, 2}, {5000, true, 3}, {10000, true, 4},
                          {2000, false, 1}, {750, false, 1}, {0, false, 1}};
    nifsim::setResult("NIF_Poi_SrchAroundByKindCode", 9);
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.range);
        nifsim::clearLog();
        nifsim::setRecord("NIF_Poi_GetAroundSrchRange", tc.range);
        const int result = c->QML_NIF_Poi_SrchAroundByKindCode(0);
        EXPECT_EQ(result, tc.sent ? 9 : 0);
        EXPECT_EQ(calls("NIF_Poi_SrchAroundByKindCode").size(), tc.sent ? 1u : 0u);
        // The range is handed to QML as the phone reports it, even a value such as 750 that the
        // search itself refuses.
        EXPECT_EQ(c->QML_NIF_Poi_GetAroundSrchRange(), tc.range);

        // Asking for button 3 does not make it 3: with a range of 500 the button reads 1. The
        // range wins over the argument here.
        c->QML_setClickAlongBtn(3);
        EXPECT_EQ(c->QML_getClickAlongBtn(), tc.button);
        EXPECT_EQ(poiSearchState.iClickAlongBtn, tc.button);
    }
    // Along the route the button is kept without asking the range.
    nifsim::clearLog();
    c->QML_setClickAlongBtn(5);
    EXPECT_EQ(c->QML_getClickAlongBtn(), 5);
    EXPECT_TRUE(calls("NIF_Poi_GetAroundSrchRange").empty());

    // The phone's result reaches the caller unchanged, including a negative one.
    nifsim::setResult("NIF_Poi_SetAroundSrchRange", -4);
    EXPECT_EQ(c->QML_NIF_Poi_SetAroundSrchRange(5000), -4);
    EXPECT_EQ(calls("NIF_Poi_SetAroundSrchRange"), std::vector<std::string>{"NIF_Poi_SetAroundSrchRange(5000)"});
}

// A crossing search names a road by its index in the held road results, so the index has to be
// checked against them before it is sent or remembered.
TEST_F(PoiSearchTest, CrossingSearchOnlyForAHeldRoad)
{
    std::vector<PoiEntry> roads = page("road", 0, 3);
    // The fields are entries, count, total and reserved. With three roads held, the valid indexes
    // are 0 to 2.
    tagNIF_PoiResult_t result{roads.data(), 3, 3, 0};
    lib->stSrchRDRslt.storePage(0, result);
    nifsim::setResult("NIF_Poi_SrchRoadCross", 5);

    // The crossings are listed as plain results, so a sent search must start them again at page 0.
    lib->iSrchRsltPage = 2;
    EXPECT_EQ(c->QML_NIF_Poi_SrchRoadCross(2), 5);
    EXPECT_EQ(lib->iCrossRoadIndex, 2);
    EXPECT_EQ(lib->iSrchRsltPage.load(), 0);
    EXPECT_EQ(calls("NIF_Poi_SrchRoadCross"), std::vector<std::string>{"NIF_Poi_SrchRoadCross(2)"});

    // A road outside the held results: nothing is sent and the crossing road stays.
    for (int index : {3, -1, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(c->QML_NIF_Poi_SrchRoadCross(index), -1);
        EXPECT_EQ(lib->iCrossRoadIndex, 2);
    }
    EXPECT_EQ(calls("NIF_Poi_SrchRoadCross").size(), 1u);

    // Back to the result list without crossings.
    c->QML_SSPLink_ToSrchRslt(0);
    EXPECT_EQ(lib->iCrossRoadIndex, 2);
    c->QML_SSPLink_ToSrchRslt(1);
    EXPECT_EQ(lib->iCrossRoadIndex, -1);
}

// ---- category lists ----

TEST_F(PoiSearchTest, CategoryListsAreKeptWithinTheirStoreAndEndWithTheirSignals)
{
    // The three lists share one test, which takes the store and the two signals as pointers.
    // lastFirst marks the list whose last kept entry is moved to the front.
    struct Case {
        const char *what;
        const char *registration;
        KindStore *store;
        void (CTavrelControl::*held)();
        void (CTavrelControl::*none)();
        bool lastFirst;
    };
    const Case cases[] = {
        {"quick", "NIF_Poi_PlugInGetQuickKindNotify", &lib->stQuickKind, &CTavrelControl::comPoiEnd,
         &CTavrelControl::comPoiEndNoResult, true},
        {"big", "NIF_Poi_PlugInGetBigKindNotify", &lib->stBigKind, &CTavrelControl::bigPoiEnd,
         &CTavrelControl::bigPoiEndNoResult, false},
        {"middle", "NIF_Poi_PlugInGetMiddleKindNotify", &lib->stMiddleKind, &CTavrelControl::midPoiEnd,
         &CTavrelControl::midPoiEndNoResult, false},
    };
    // heldCount() sets the bound, so the text covers the entries in use and not leftovers behind
    // them.
    auto names = [](const KindStore &store) {
        std::string out;
        for (int i = 0; i < store.heldCount(); ++i)
            out += (i ? "," : "") + tavrel::fixedText(store.astEntry[i].acName).toStdString();
        return out;
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        QSignalSpy held(c, tc.held);
        QSignalSpy none(c, tc.none);
        KindEntry pqr[] = {kind("p", 1), kind("q", 2), kind("r", 3)};
        tagNIF_PoiKindList_t list{3, pqr};
        // From a service thread of its own, as the phone calls.
        ASSERT_TRUE(nifsim::fireFromThread<NIF_Poi_KindListCB>(tc.registration, nullptr, &list));
        // The notification came from another thread, so the test waits with a running event loop
        // until the controller's thread has emitted the signal.
        ASSERT_TRUE(held.wait(2000));
        // In the quick list p,q,r becomes r,p,q: the last entry moves to the front and the others
        // shift down by one.
        EXPECT_EQ(names(*tc.store), tc.lastFirst ? "r,p,q" : "p,q,r");
        EXPECT_EQ(tc.store->astEntry[0].iCode, tc.lastFirst ? 3 : 1);

        // A list longer than the store keeps its first 101 entries.
        std::vector<KindEntry> many;
        for (int i = 0; i < 150; ++i)
            many.push_back(kind("k" + std::to_string(i), i));
        tagNIF_PoiKindList_t longList{150, many.data()};
        nifsim::fire<NIF_Poi_KindListCB>(tc.registration, nullptr, &longList);
        tavreltest::processQueued();
        EXPECT_EQ(tc.store->iCount, 101);
        // The list is cut before the last entry is moved. Entries 0 to 100 are kept, then number
        // 100 goes to the front and 99 ends up last. In the opposite order, entry 0 would hold
        // 149.
        EXPECT_EQ(tc.store->astEntry[0].iCode, tc.lastFirst ? 100 : 0);
        EXPECT_EQ(tc.store->astEntry[100].iCode, tc.lastFirst ? 99 : 100);
        EXPECT_EQ(held.count(), 2);

        // Empty, null and negative lists keep nothing.
        tagNIF_PoiKindList_t empty{0, pqr};
        tagNIF_PoiKindList_t negative{-5, pqr};
        tagNIF_PoiKindList_t noEntries{3, nullptr};
        // The four ways to get nothing: a count of 0 with a valid pointer, a negative count, a
        // count without entries, and no list at all. Each must give its own no-result signal and
        // leave the store empty, although 101 entries were held before.
        for (tagNIF_PoiKindList_t *l : {&empty, &negative, &noEntries, static_cast<tagNIF_PoiKindList_t *>(nullptr)})
            nifsim::fire<NIF_Poi_KindListCB>(tc.registration, nullptr, l);
        tavreltest::processQueued();
        EXPECT_EQ(none.count(), 4);
        EXPECT_EQ(tc.store->heldCount(), 0);
        EXPECT_EQ(held.count(), 2);
    }
    // The models show what the stores hold.
    KindEntry pqr[] = {kind("p", 1), kind("q", 2), kind("r", 3)};
    tagNIF_PoiKindList_t list{3, pqr};
    nifsim::fire<NIF_Poi_KindListCB>("NIF_Poi_PlugInGetQuickKindNotify", nullptr, &list);
    tavreltest::processQueued();
    // The stores were emptied by the loop, so these rows can only come from the list just sent.
    // The model shows the quick list in its moved order, as name and code.
    EXPECT_EQ(tavreltest::modelRows(c->property("comPoiListModel").value<QObject *>(), "|"),
              (QStringList{"r|3", "p|1", "q|2"}));
}

// ---- search district ----

TEST_F(PoiSearchTest, CityAndDistrictListsAreKeptWithinTheirStores)
{
    QSignalSpy cities(c, &CTavrelControl::addrNCityEnd);
    QSignalSpy districts(c, &CTavrelControl::searchDistEnd);
    QSignalSpy noDistricts(c, &CTavrelControl::searchDistEndNoResult);

    std::vector<KindEntry> many;
    // Codes follow the position, so the last city kept, at index 403, must have code 1000 + 403 =
    // 1403.
    for (int i = 0; i < 500; ++i)
        many.push_back(kind("c" + std::to_string(i), 1000 + i));
    tagNIF_DistList_t cityList{500, many.data()};
    ASSERT_TRUE(nifsim::fireFromThread<NIF_Poi_NationwideCityCB>("NIF_Poi_PlugInGetNationwideCityNotify", nullptr,
                                                                 &cityList));
    ASSERT_TRUE(cities.wait(2000));
    EXPECT_EQ(lib->stNCity.iCount, 404);
    EXPECT_EQ(lib->stNCity.astEntry[403].iCode, 1403);
    EXPECT_EQ(tavreltest::modelRows(c->property("addrNCityListModel").value<QObject *>(), "|").size(), 404);

    // An empty city list still ends in addrNCityEnd().
    tagNIF_DistList_t noCities{0, nullptr};
    nifsim::fire<NIF_Poi_NationwideCityCB>("NIF_Poi_PlugInGetNationwideCityNotify", nullptr, &noCities);
    tavreltest::processQueued();
    // Unlike the district list below, an empty city list has the same end signal as a filled one,
    // so QML has to look at the list itself to tell them apart.
    EXPECT_EQ(cities.count(), 2);
    EXPECT_EQ(lib->stNCity.heldCount(), 0);

    // Only the first level of each entry is filled. Of the 150 districts, the store and its model
    // keep 101.
    std::vector<SrchDistEntry> found(150);
    for (int i = 0; i < 150; ++i) {
        tavreltest::setText(found[i].stLevel[0].acName, "d" + std::to_string(i));
        found[i].stLevel[0].iCode = 21 + i;
    }
    tagNIF_SrchDistList_t distList{150, found.data()};
    nifsim::fire<NIF_Poi_SrchDistCB>("NIF_Poi_PlugInSrchDistInfoNotify", nullptr, &distList);
    tavreltest::processQueued();
    EXPECT_EQ(districts.count(), 1);
    EXPECT_EQ(lib->stSrchDist.iCount, 101);
    EXPECT_EQ(tavreltest::modelRows(c->property("srchdistListModel").value<QObject *>(), "|").size(), 101);

    // The entry pointer is valid here, so the count of 0 alone makes the list empty.
    tagNIF_SrchDistList_t noDist{0, found.data()};
    nifsim::fire<NIF_Poi_SrchDistCB>("NIF_Poi_PlugInSrchDistInfoNotify", nullptr, &noDist);
    tavreltest::processQueued();
    EXPECT_EQ(noDistricts.count(), 1);
    EXPECT_EQ(lib->stSrchDist.heldCount(), 0);

    // Comparing the complete log after clearing it also shows that neither request causes a
    // further call. The district text is followed by its length in bytes, 6 for two characters.
    nifsim::clearLog();
    c->QML_NIF_Poi_GetNationwideCityList();
    c->QML_NIF_Poi_SrchDistInfo(QStringLiteral("和平"));
    EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{"NIF_Poi_GetNationwideCityList()",
                                                           "NIF_Poi_SrchDistInfo(\"和平\", 6)"}));
}

TEST_F(PoiSearchTest, PickedDistrictBecomesTheSearchDistrictAndIsSetOnThePhone)
{
    auto level = [](const char *name, int code) { return kind(name, code); };
    // One picked entry with its three levels, the district the phone must be sent, and the code
    // later searches must use.
    struct Case {
        const char *what;
        KindEntry levels[3];
        const char *sent;   // the district sent
        int searched;       // the area code a keyword search then carries
    };
    // The deepest level with a non-zero code is taken, and its name and code go together. In the
    // second row level 3 has a name but code 0, so level 2 with 2101 is sent.
    const Case cases[] = {
        {"all three levels", {level("辽宁", 21), level("沈阳", 2101), level("和平区", 210102)},
         "{acName=\"和平区\", iCode=210102}", 210102},
        {"level 2 only", {level("辽宁", 0), level("沈阳", 2101), level("和平区", 0)},
         "{acName=\"沈阳\", iCode=2101}", 2101},
        {"level 1 only", {level("辽宁", 21), level("", 0), level("", 0)}, "{acName=\"辽宁\", iCode=21}", 21},
        {"no level: the district stays and is sent again", {level("a", 0), level("b", 0), level("c", 0)},
         "{acName=\"沈阳\", iCode=2101}", 2101},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        SetUp();   // district 沈阳 2101
        SrchDistEntry entry{};
        for (int i = 0; i < 3; ++i)
            entry.stLevel[i] = tc.levels[i];
        lib->stSrchDist.assign(&entry, 1);
        c->QML_SSPLink_strSetAreaInfoBySrchdistList(0);
        EXPECT_EQ(calls("NIF_Poi_SetSearchDist"), std::vector<std::string>{std::string("NIF_Poi_SetSearchDist(") + tc.sent + ")"});
        // The quick list is empty here, so the category code is 0. What matters is the first
        // argument, which shows that the picked district is also kept for searches and not just
        // sent.
        c->QML_NIF_Poi_SrchByKindCode(0);
        EXPECT_EQ(calls("NIF_Poi_SrchByKindCode"),
                  std::vector<std::string>{"NIF_Poi_SrchByKindCode(" + std::to_string(tc.searched) + ", 0)"});
    }

    // Indexes outside the held entries change and send nothing.
    SetUp();
    SrchDistEntry one{};
    one.stLevel[2] = level("和平区", 210102);
    lib->stSrchDist.assign(&one, 1);
    // Both lists hold one entry, so index 1 is already the first invalid one.
    for (int index : {1, -1, 500}) {
        c->QML_SSPLink_strSetAreaInfoBySrchdistList(index);
        c->QML_SSPLink_strSetAreaInfoByNCityList(index);
    }
    EXPECT_TRUE(calls("NIF_Poi_SetSearchDist").empty());
    c->QML_NIF_Poi_SrchByKindCode(0);
    EXPECT_EQ(calls("NIF_Poi_SrchByKindCode"), std::vector<std::string>{"NIF_Poi_SrchByKindCode(2101, 0)"});

    // A city name filling its whole field is sent cut before the character that does not fit.
    KindEntry full{};
    std::string bytes = "a";
    for (int i = 0; i < 21; ++i)
        bytes += "路";   // 1 + 63 bytes: the field is full, without a terminator
    // The copy takes as many bytes as the field has, so the text must not be shorter than that.
    std::memcpy(full.acName, bytes.data(), sizeof full.acName);
    full.iCode = 3301;
    lib->stNCity.assign(&full, 1);
    nifsim::clearLog();
    c->QML_SSPLink_strSetAreaInfoByNCityList(0);
    std::string expected = "a";
    for (int i = 0; i < 20; ++i)
        expected += "路";
    EXPECT_EQ(calls("NIF_Poi_SetSearchDist"),
              std::vector<std::string>{"NIF_Poi_SetSearchDist({acName=\"" + expected + "\", iCode=3301})"});
}

// The phone's search district is used when it has a name and a code of 10000 or more. Otherwise
// the car's district takes its place as a whole, name and code.
TEST_F(PoiSearchTest, AreaNameFallsBackToTheCarsDistrict)
{
    struct Case {
        const char *what;
        KindEntry phone;
        bool vehicle;   // the car's district is read
    };
    // Each failing row breaks one condition and keeps the other: 2101 has a name but too small a
    // code, while 210102 has a good code but no name.
    const Case cases[] = {
        {"usable district", kind("和平区", 210102), false},
        {"code below 10000", kind("沈阳", 2101), true},
        {"empty name", kind("", 210102), true},
    };
    const KindEntry car = kind("浑南区", 210112);
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        nifsim::resetScript();
        nifsim::clearLog();
        nifsim::setRecord("NIF_Poi_GetSearchDist", tc.phone);
        nifsim::setRecord("NIF_Poi_GetVehicleDist", car);
        const KindEntry &taken = tc.vehicle ? car : tc.phone;
        EXPECT_EQ(c->QML_SSPLink_strGetAreaName(), tavrel::fixedText(taken.acName));
        // The car's district is asked for only when it is needed, so a usable search district must
        // not cause that call.
        EXPECT_EQ(calls("NIF_Poi_GetVehicleDist").size(), tc.vehicle ? 1u : 0u);
        // Reading the name also changes the state: the district it came from becomes the one
        // searches are confined to. After falling back to the car, the search carries 210112.
        c->QML_NIF_Poi_SrchByKindCode(0);
        EXPECT_EQ(calls("NIF_Poi_SrchByKindCode"),
                  std::vector<std::string>{"NIF_Poi_SrchByKindCode(" + std::to_string(taken.iCode) + ", 0)"});
    }
}

} // namespace
