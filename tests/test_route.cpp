// Destination, via points and route calculation: the calls to the phone, the route status flag
// with the end-of-calculation rule, and the route notifications.
#include <QSignalSpy>
#include <QString>
#include <QVariant>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "HmiSim.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "NaviTestSupport.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavreltest::setText;

// Drives the controller's destination, via point and route calculation methods against a simulated
// phone and host. Direct calls are checked through the phone's call log and the returned results.
// Notifications are fired by their registered name, some from a service thread, and the resulting
// signals are checked after queued events have run. isCusStatus tells whether a calculation is
// going on and siFalseCount counts its failures; starting, cancelling, results and recalculation
// act on them. One controller serves all the tests, so SetUp registers the callbacks again and
// clears the shared state each time.
CTavrelControl *controller()
{
    // Local statics are initialised in order on the first call, so the temporary root exists
    // before the controller is created. Swapping the two lines would create the controller without
    // it.
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

// The stored places that QML_NIF_Cus_SetDestByPos reads, as the navigation library holds them.
template <typename Store>
void holdPlaces(Store &store, int count, const std::vector<std::string> &names)
{
    // Assigning a fresh store wipes the entries of the previous test, not just the count.
    store = Store();
    // The count is set apart from the names, so a test can claim more entries than it fills, or
    // more than the store has room for.
    store.iCount = count;
    // Each entry gets its own position, so a wrong index shows in the call: entry 1 is at 1001,
    // 2001. The names must fit in the store, as the loop does not check.
    for (std::size_t i = 0; i < names.size(); ++i) {
        store.astEntry[i].iLon = 1000 + static_cast<int>(i);
        store.astEntry[i].iLat = 2000 + static_cast<int>(i);
        setText(store.astEntry[i].acName, names[i]);
    }
}

// Starts from a zeroed entry, so fields not given here are 0. The two flags come back next to the
// name in the destination signal.
DestEntry destEntry(int type, const std::string &name, int valid, int arrived)
{
    DestEntry e{};
    setText(e.acName, name);
    e.iType = type;
    e.bIsValid = valid;
    e.bIsArrived = arrived;
    return e;
}

class RouteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = controller();
        nifsim::reset();
        hmisim::setCurrentFormId(0);
        // Must come after the simulator's reset, because the tests fire notifications through the
        // callbacks registered here.
        c->registerCallBack();
        // Drops what registering may have logged, so that tests can compare the whole log with
        // just their own calls.
        nifsim::clearLog();
        routeState = {};
        guidanceState = {};
        laneState = {};
        holdPlaces(CALLib_Tavrel::instance()->stUserMark, 0, {});
        holdPlaces(CALLib_Tavrel::instance()->stHistoryDest, 0, {});
    }
    // The calculation sequences leave another form set, and the current form decides how results
    // are handled, so it is put back for whatever runs next.
    void TearDown() override { hmisim::setCurrentFormId(0); }

    CTavrelControl *c = nullptr;
};

TEST_F(RouteTest, NotificationsAreRegisteredInTableOrder)
{
    const std::vector<std::string> ours = {
        "NIF_Map_PlugInPickUpNotify",          "NIF_Map_PlugInCarAngleNotify",
        "NIF_Cus_PlugInGetDestAndViaInfoNotify", "NIF_Cus_PlugInCalcFinishNotify",
        "NIF_Cus_PlugInSelectOneCusNotify",    "NIF_Cus_PlugInStartRerouteNotify",
        "NIF_Cus_PlugInEndRerouteNotify",
    };
    std::vector<std::string> seen;
    for (const nifsim::Registration &r : nifsim::registrations()) {
        // rfind with position 0 matches only at the start of the name. Registrations of other
        // groups are passed over, so the order is checked among these seven alone.
        if (r.name.rfind("NIF_Map_", 0) == 0 || r.name.rfind("NIF_Cus_", 0) == 0) {
            seen.push_back(r.name);
            EXPECT_EQ(r.context, nullptr) << r.name;
            EXPECT_NE(r.callback, nullptr) << r.name;
        }
    }
    EXPECT_EQ(seen, ours);
}

// ---- destination and via points ----

TEST_F(RouteTest, PointsGoToThePhoneAsUtf8WithTheirByteLength)
{
    nifsim::setResult("NIF_Cus_SetVia", 4);
    EXPECT_EQ(c->QML_NIF_Cus_SetDest(QString::fromUtf8("café")), 0);
    // The length counts UTF-8 bytes, not characters: two characters of three bytes each give 6,
    // and the é in the call above takes two bytes, making 5.
    EXPECT_EQ(c->QML_NIF_Cus_SetVia(2, QString::fromUtf8("北京")), 4);
    EXPECT_EQ(c->QML_NIF_Cus_DelDest(), 0);
    EXPECT_EQ(c->QML_NIF_Cus_DelVia(65536 + 3), 0);   // narrowed to 16 bits
    EXPECT_EQ(c->QML_NIF_Cus_GetDestAndViaInfo(), 0);
    EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{
                                     "NIF_Cus_SetDest(\"café\", 5)",
                                     "NIF_Cus_SetVia(2, \"北京\", 6)",
                                     "NIF_Cus_DelDest()",
                                     "NIF_Cus_DelVia(3)",
                                     "NIF_Cus_GetDestAndViaInfo()",
                                 }));
}

TEST_F(RouteTest, DestinationByStoredPlaceChecksTheIndex)
{
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    holdPlaces(lib->stUserMark, 2, {"Office", "Gym"});
    holdPlaces(lib->stHistoryDest, 1, {"Airport"});
    // An index or type without a stored place does not suppress the call: the phone still gets it,
    // with a zero position and an empty name.
    const std::string none = "NIF_Cus_SetDestByPos({iLon=0, iLat=0}, \"\")";
    struct Case {
        int index;
        int type;
        std::string sent;
    };
    // Type 0 reads the user marks and type 1 the history. Index 1 is therefore valid for the two
    // marks but not for the single history entry.
    const std::vector<Case> cases = {
        {0, 0, "NIF_Cus_SetDestByPos({iLon=1000, iLat=2000}, \"Office\")"},
        {1, 0, "NIF_Cus_SetDestByPos({iLon=1001, iLat=2001}, \"Gym\")"},
        {0, 1, "NIF_Cus_SetDestByPos({iLon=1000, iLat=2000}, \"Airport\")"},
        {2, 0, none},     // beyond the held marks
        {-1, 0, none},
        {1, 1, none},     // beyond the held history
        {100000, 1, none},
        {0, 2, none},     // no store of that type
        {0, -1, none},
    };
    // Set to 1 beforehand so that a call clearing the flag would be noticed.
    isCusStatus = 1;
    for (const Case &k : cases) {
        SCOPED_TRACE("index " + std::to_string(k.index) + " type " + std::to_string(k.type));
        nifsim::clearLog();
        EXPECT_EQ(c->QML_NIF_Cus_SetDestByPos(k.index, k.type), 0);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{k.sent});
    }
    EXPECT_EQ(isCusStatus, 1);   // the route status is not changed

    nifsim::setResult("NIF_Cus_SetDestByPos", 9);
    EXPECT_EQ(c->QML_NIF_Cus_SetDestByPos(0, 0), 9);
}

TEST_F(RouteTest, StoredPlaceCountsBeyondTheStoreAndFullNamesStayInside)
{
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    // A count above the store's room holds only the room's entries.
    holdPlaces(lib->stHistoryDest, 70, {});
    // Index 49 is the last entry with room in the store. Index 50 is below the count of 70 but
    // must still be treated as not held.
    lib->stHistoryDest.astEntry[49].iLon = 7;
    c->QML_NIF_Cus_SetDestByPos(49, 1);
    c->QML_NIF_Cus_SetDestByPos(50, 1);
    EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{"NIF_Cus_SetDestByPos({iLon=7, iLat=0}, \"\")",
                                                           "NIF_Cus_SetDestByPos({iLon=0, iLat=0}, \"\")"}));

    // A name that fills its whole field is read within it and sent terminated in 255 bytes.
    holdPlaces(lib->stUserMark, 1, {""});
    // Fills the field to its last byte, leaving no terminator. The name sent is cut to 254
    // characters, which with the terminator make 255 bytes.
    std::memset(lib->stUserMark.astEntry[0].acName, 'n', sizeof lib->stUserMark.astEntry[0].acName);
    nifsim::clearLog();
    c->QML_NIF_Cus_SetDestByPos(0, 0);
    EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Cus_SetDestByPos({iLon=1000, iLat=2000}, \"" +
                                                          std::string(254, 'n') + "\")"});
}

// ---- route calculation ----

TEST_F(RouteTest, StartAndCancelSetTheStatusOnlyOnSuccess)
{
    // Non-zero guide offset and a shown lane make the clearing visible. Both are cleared even
    // though the start fails with 2; only the status depends on the result.
    iGuideOffsetvalue = 40;
    bLaneIsShow = true;
    nifsim::setResult("NIF_Cus_StartCalc", 2);
    EXPECT_EQ(c->QML_NIF_Cus_StartCalc(), 2);
    EXPECT_EQ(isCusStatus, 0);
    EXPECT_EQ(iGuideOffsetvalue, 0);
    EXPECT_FALSE(bLaneIsShow);

    bLaneIsShow = true;
    nifsim::setResult("NIF_Cus_StartCalc", 0);
    EXPECT_EQ(c->QML_NIF_Cus_StartCalc(), 0);
    EXPECT_EQ(isCusStatus, 1);
    EXPECT_FALSE(bLaneIsShow);
    EXPECT_EQ(nifsim::callsTo("NIF_Cus_StartCalc"),
              (std::vector<std::string>{"NIF_Cus_StartCalc(0, 1)", "NIF_Cus_StartCalc(0, 1)"}));

    // A refused cancel leaves the status at 1, since the route is still there; only result 0
    // clears it.
    nifsim::setResult("NIF_Cus_CancelRoute", 1);
    EXPECT_EQ(c->QML_NIF_Cus_CancelRoute(), 1);
    EXPECT_EQ(c->QML_GetCusStatus(), 1);
    nifsim::setResult("NIF_Cus_CancelRoute", 0);
    EXPECT_EQ(c->QML_NIF_Cus_CancelRoute(), 0);
    EXPECT_EQ(c->QML_GetCusStatus(), 0);

    c->QML_SetCusStatus(1);
    EXPECT_EQ(isCusStatus, 1);
}

TEST_F(RouteTest, CalculationConditionIsOneToThreeOrZero)
{
    // 65537 would become 1 if cut to 16 bits. Expecting 0 shows that the range is checked on the
    // full value.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {-1, 0},
                                                    {65537, 0}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.first);
        // Sets a valid condition first, so a rejected value has to give 0 and cannot pass by
        // leaving the old one in place.
        c->QML_SetCurrentType(2);
        c->QML_SetCurrentType(k.first);
        EXPECT_EQ(c->QML_GetCurrentType(), k.second);
        nifsim::clearLog();
        c->QML_NIF_Cus_SelectOneCus();
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Cus_SelectOneCus(" + std::to_string(k.second) + ")"});
    }
}

TEST_F(RouteTest, CalcStatusSignalsTheFlagsOfTheFourRoutesWhateverTheResult)
{
    QSignalSpy spy(c, &CTavrelControl::signal_CalcRouteStatus);
    RouteCalcStatus status{};
    // The 99 is a marker that must not turn up in the signal; only the two flags after it are
    // passed on.
    status.astRoute[0] = {99, 1, 1};
    status.astRoute[1] = {99, 1, 0};
    status.astRoute[2] = {99, 0, 0};
    status.astRoute[3] = {99, 1, 1};
    nifsim::setRecord("NIF_Cus_GetCusStatus", status);
    EXPECT_EQ(c->QML_NIF_Cus_GetCusStatus(), 0);
    // A non-zero result is returned to the caller, but the flags are signalled all the same, so
    // two signals are expected in total.
    nifsim::setResult("NIF_Cus_GetCusStatus", 6);
    EXPECT_EQ(c->QML_NIF_Cus_GetCusStatus(), 6);
    ASSERT_EQ(spy.count(), 2);
    // Two flags per route, in route order: the second pair, 1 and 0, belongs to astRoute[1].
    const QVariantList flags = {1, 1, 1, 0, 0, 0, 1, 1};
    EXPECT_EQ(spy[0], flags);
    EXPECT_EQ(spy[1], flags);
}

TEST_F(RouteTest, EndOfCalculationSequences)
{
    struct Case {
        const char *what;
        int status;   // isCusStatus before the results
        int count;    // siFalseCount before the results
        int form;     // the host's current form
        std::vector<int> results;
        QVariantList emitted;   // signal_CalcRouteFinish arguments, in order
        int statusAfter;
        int countAfter;
    };
    // Result 0 is a failure and 1 a success. The fourth failure ends the calculation: starting
    // from a count of 3, a single 0 brings it to 4, so status and count go back to 0. A success
    // ends it at once, but is signalled only while the status is 1. On form 24 every result is
    // signalled as true unless it is 0, so -3 gives true, and neither status nor count moves.
    const std::vector<Case> cases = {
        {"four failures end the calculation", 1, 0, 0, {0, 0, 0, 0}, {false, false, false, false}, 0, 0},
        {"three failures keep it going", 1, 0, 0, {0, 0, 0}, {false, false, false}, 1, 3},
        {"a success after two failures ends it", 1, 0, 0, {0, 0, 1}, {false, false, true}, 0, 0},
        {"later successes are silent", 1, 0, 0, {1, 1}, {true}, 0, 0},
        {"a success while idle emits nothing", 0, 0, 0, {1}, {}, 0, 0},
        {"going home: one failure ends it", 1, 3, 0, {0}, {false}, 0, 0},
        {"other results are ignored", 1, 1, 0, {2, -1, 7}, {}, 1, 1},
        {"failures count while idle too", 0, 0, 0, {0, 0}, {false, false}, 0, 2},
        {"form 24 passes every result on and changes nothing", 1, 2, 24, {0, 1, 2, -3}, {false, true, true, true}, 1, 2},
        {"another form follows the rule", 1, 0, 23, {1}, {true}, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Status and count are planted for each case, as the previous one leaves its own values
        // behind.
        isCusStatus = k.status;
        siFalseCount = k.count;
        hmisim::setCurrentFormId(k.form);
        QSignalSpy spy(c, &CTavrelControl::signal_CalcRouteFinish);
        for (int r : k.results)
            ASSERT_TRUE(nifsim::fire<NIF_Cus_CalcFinishCB>("NIF_Cus_PlugInCalcFinishNotify", nullptr, r));
        // The results are handled through queued events, so these must run before signals and
        // state are compared.
        tavreltest::processQueued();
        QVariantList emitted;
        // Each recorded signal is a list of arguments; taking the first of each gives one flat
        // list in the order of emission.
        for (const QList<QVariant> &args : spy)
            emitted << args[0];
        EXPECT_EQ(emitted, k.emitted);
        EXPECT_EQ(isCusStatus, k.statusAfter);
        EXPECT_EQ(siFalseCount, k.countAfter);
    }
}

TEST_F(RouteTest, CalculationStartedHereEndsThroughResultsFromAServiceThread)
{
    QSignalSpy spy(c, &CTavrelControl::signal_CalcRouteFinish);
    ASSERT_EQ(c->QML_NIF_Cus_StartCalc(), 0);
    // Four failures are needed, since three would leave the calculation going with a count of 3.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(nifsim::fireFromThread<NIF_Cus_CalcFinishCB>("NIF_Cus_PlugInCalcFinishNotify", nullptr, 0));
    // Status and count are read only after the fourth signal has arrived, because the results come
    // from another thread.
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 4; }));
    EXPECT_EQ(c->QML_GetCusStatus(), 0);
    EXPECT_EQ(siFalseCount, 0);
}

// ---- destination list ----

TEST_F(RouteTest, DestinationListFillsTheSlotsByType)
{
    struct Case {
        const char *what;
        std::vector<DestEntry> entries;   // up to five, the rest empty
        // Three values per slot, name, valid and arrived, for types 1, 2, 3 and then 5. A slot
        // without an entry gives an empty name and two zeros.
        QVariantList signalled;
    };
    const QString empty;
    // Slots follow the type, not the position in the record: entries of types 3, 4, 1, 5, 2 come
    // out as A, B, C, Dest. Types 0, 4 and 6 have no slot and are passed over.
    const std::vector<Case> cases = {
        {"destination only", {destEntry(5, "Home", 1, 0)},
         {empty, 0, 0, empty, 0, 0, empty, 0, 0, "Home", 1, 0}},
        {"every slot, type 4 skipped",
         {destEntry(3, "C", 1, 0), destEntry(4, "skip", 1, 1), destEntry(1, "A", 1, 1), destEntry(5, "Dest", 1, 0),
          destEntry(2, "B", 0, 0)},
         {"A", 1, 1, "B", 0, 0, "C", 1, 0, "Dest", 1, 0}},
        {"a later entry of a type wins", {destEntry(1, "first", 1, 0), destEntry(1, "second", 0, 1)},
         {"second", 0, 1, empty, 0, 0, empty, 0, 0, empty, 0, 0}},
        {"no usable entry", {destEntry(0, "zero", 1, 1), destEntry(6, "six", 1, 1)},
         {empty, 0, 0, empty, 0, 0, empty, 0, 0, empty, 0, 0}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Entries not filled stay at type 0, which has no slot, so they cannot overwrite anything.
        tagNIF_Dest_t dest{};
        for (std::size_t i = 0; i < k.entries.size(); ++i)
            dest.astEntry[i] = k.entries[i];
        QSignalSpy spy(c, &CTavrelControl::signal_NIF_Cus_GetDestAndViaInforCB);
        nifsim::fire<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest);
        // Cleared before the queued events run, so a callback that kept only the pointer would
        // signal empty slots.
        dest = tagNIF_Dest_t{};   // the service's record is gone once the callback returns
        tavreltest::processQueued();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy[0], k.signalled);
    }
}

TEST_F(RouteTest, DestinationListFromAServiceThreadWithAFullNameAndANullList)
{
    QSignalSpy spy(c, &CTavrelControl::signal_NIF_Cus_GetDestAndViaInforCB);
    // The cast gives the null a pointer type, as a bare nullptr would be deduced as its own type
    // in the template. A null list must produce no signal.
    nifsim::fire<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr,
                                       static_cast<tagNIF_Dest_t *>(nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 0);

    tagNIF_Dest_t dest{};
    dest.astEntry[4] = destEntry(5, "", 1, 1);
    // The name must be read no further than its field, so exactly 256 characters are expected
    // below.
    std::memset(dest.astEntry[4].acName, 'd', sizeof dest.astEntry[4].acName);   // no terminator
    ASSERT_TRUE(nifsim::fireFromThread<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest));
    ASSERT_TRUE(spy.wait(2000));
    // Positions 9 to 11 are the last slot, the destination's name, valid flag and arrived flag.
    EXPECT_EQ(spy[0][9].toString(), QString(256, 'd'));
    EXPECT_EQ(spy[0][10].toInt(), 1);
    EXPECT_EQ(spy[0][11].toInt(), 1);
}

// ---- time and distance, recalculation, relays ----

TEST_F(RouteTest, RouteTimeAndDistanceAreFormatted)
{
    struct Case {
        int dist;
        QString number;
        QString unit;
    };
    // Negative distances become 0 m. 1234 m is shown with one decimal as 1.2 km, while 10500 m is
    // shown in whole kilometres, with 10.5 rounded up to 11.
    const std::vector<Case> cases = {{-5, "0", "m"}, {500, "500", "m"}, {1234, "1.2", "km"}, {10500, "11", "km"}};
    QSignalSpy spy(c, &CTavrelControl::signal_RouteTimeAndDistance);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.dist);
        // The 2 and 35 are passed on unchanged after the formatted distance and its unit.
        tagNIF_CusInfo_t info = {k.dist, 2, 35};
        spy.clear();
        ASSERT_TRUE(nifsim::fireFromThread<NIF_Cus_RouteInfoCB>("NIF_Cus_PlugInSelectOneCusNotify", nullptr, &info));
        ASSERT_TRUE(spy.wait(2000));
        EXPECT_EQ(spy[0], (QVariantList{k.number, k.unit, 2, 35}));
    }
    // Without this the signal of the last case would still be counted in the null check below.
    spy.clear();
    nifsim::fire<NIF_Cus_RouteInfoCB>("NIF_Cus_PlugInSelectOneCusNotify", nullptr,
                                      static_cast<tagNIF_CusInfo_t *>(nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(RouteTest, RecalculationSetsTheStatusAndSignalsInOrder)
{
    // One list shared by the three handlers records the order across different signals, which
    // separate spies could not show.
    QStringList order;
    auto c1 = QObject::connect(c, &CTavrelControl::signal_StartReroute, [&] { order << "start"; });
    auto c2 = QObject::connect(c, &CTavrelControl::signal_EndReroute, [&] { order << "end"; });
    auto c3 = QObject::connect(c, &CTavrelControl::signal_ChangeGuideStatus,
                               [&](bool on) { order << (on ? "guide on" : "guide off"); });
    QSignalSpy picked(c, &CTavrelControl::signal_PickUpMapName);
    char name[] = "Point";

    // The offset has to survive the start of a recalculation and be cleared only at its end.
    iGuideOffsetvalue = 20;
    nifsim::fire<NIF_Cus_RerouteCB>("NIF_Cus_PlugInStartRerouteNotify", nullptr);
    tavreltest::processQueued();
    EXPECT_EQ(isCusStatus, 1);
    EXPECT_EQ(iGuideOffsetvalue, 20);
    // While recalculating, picked map points are not offered.
    nifsim::fire<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", nullptr, name);
    tavreltest::processQueued();
    EXPECT_EQ(picked.count(), 0);

    nifsim::fire<NIF_Cus_RerouteCB>("NIF_Cus_PlugInEndRerouteNotify", nullptr);
    tavreltest::processQueued();
    EXPECT_EQ(isCusStatus, 0);
    EXPECT_EQ(iGuideOffsetvalue, 0);
    EXPECT_EQ(order, (QStringList{"start", "guide off", "end", "guide on"}));
    // The handlers hold references to the local list, and the controller outlives this test. A
    // connection left in place would write to a list that no longer exists at the next such
    // signal.
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
}

TEST_F(RouteTest, RelaysBetweenScreens)
{
    QSignalSpy start(c, &CTavrelControl::signal_NaviStart);
    QSignalSpy home(c, &CTavrelControl::signal_AddHome);
    c->QML_NaviStart();
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(home.count(), 0);
    c->QML_AddHome();
    EXPECT_EQ(home.count(), 1);
    // Both relays only emit their signal to other screens; nothing is sent to the phone.
    EXPECT_TRUE(nifsim::callLog().empty());
}

} // namespace
