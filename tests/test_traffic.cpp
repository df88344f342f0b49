// Traffic display: fetching the traffic bar, the two switches, and the road-block and
// segment-update notifications.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QThread>
#include <QVariant>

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
#include "NifSim.h"
#include "TestSupport.h"

namespace {

CTavrelControl *controller()
{
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

// The stand-in's script of NIF_Tmc_GetData: the route's segments and the count to report.
struct TmcDataScript {
    int iTotal;
    // Zero leaves the count to the simulator: a route of one segment asked for 6 entries then
    // yields 1. A nonzero value such as 1000 or -8 is reported instead, to test how the fetch
    // bounds a count that does not match the entries.
    int iReportedGot;
    // segments() fills this by index without checking, so a case may list at most 64 statuses.
    TmcBarEntry astEntry[64];
};

// Entry i runs from 10 * i to 10 * i + 5, so a row in the bar shows which segment it came from:
// "30|35|2" can only be index 3 with status 2.
TmcDataScript segments(const std::vector<int> &statuses, int reported = 0)
{
    TmcDataScript s{};
    s.iTotal = static_cast<int>(statuses.size());
    s.iReportedGot = reported;
    for (std::size_t i = 0; i < statuses.size(); ++i)
        s.astEntry[i] = {static_cast<uint32_t>(10 * i), static_cast<uint32_t>(10 * i + 5), statuses[i]};
    return s;
}

// The end comes before the start, in the order of the pointers NIF_Tmc_GetInfo fills. So {5, 2, 1,
// 2} means segments 2 up to but not including 5, and the fetch asks for 5 - 2 = 3 entries from
// index 2.
void scriptInfo(int end, int start, int carRunDist, int routeDist)
{
    const int info[4] = {end, start, carRunDist, routeDist};
    nifsim::setRecord("NIF_Tmc_GetInfo", info, sizeof info);
}

// Reads the bar through the property rather than through the library object, so a test sees the
// same rows as a reader of the property. Each row is start, end and status joined by "|".
QStringList barRows(CTavrelControl *c)
{
    return tavreltest::modelRows(c->property("tmcBarListModel").value<QObject *>(), "|");
}

// The controller and the library object outlive a single test, so SetUp() has to put back the
// simulator, the log and the bar rows before each one.
class TrafficTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = controller();
        lib = CALLib_Tavrel::instance();
        // The reset comes before registerCallBack(), so it cannot undo the registrations that the
        // notification tests fire at.
        nifsim::reset();
        c->registerCallBack();
        startOver();
    }

    // No script, an empty log, and a bar of earlier rows, to see which paths keep it.
    void startOver()
    {
        nifsim::resetScript();
        nifsim::clearLog();
        // The row needs a status that the bar shows. Statuses 0 and 3 get no row in the first
        // fetch case, and an empty bar could not tell kept rows from cleared ones.
        const TmcBarEntry earlier[] = {{1, 2, 1}};
        lib->buildTmcBarListModel(earlier, 1);
    }

    CTavrelControl *c = nullptr;
    CALLib_Tavrel *lib = nullptr;
};

// Must match the entry that startOver() puts in the bar.
const QStringList kEarlierRows = {"1|2|1"};

// ---- fetching the traffic bar ----

TEST_F(TrafficTest, FetchPaths)
{
    struct Case {
        const char *what;
        int infoResult;
        int info[4];   // end, start, car run distance, route distance
        int dataResult;
        TmcDataScript data;
        // A nonzero result of either service call is passed on as it is, 2 means that there was
        // nothing to ask for, and 0 is a finished fetch.
        int returned;
        // The complete log in order, so an extra data call after a failed info call fails the case
        // as well.
        std::vector<std::string> calls;
        QVariantList infoSignal;   // arguments of signal_TMC_GetInfo; empty: not emitted
        bool dataSignal;
        QStringList rows;
        // Compared only where dataSignal is true; the -1 in the other cases is never looked at.
        int count;   // iTmcDataCnt afterwards, when the data call was made
    };
    const std::string info = "NIF_Tmc_GetInfo(ptr, ptr, ptr, ptr)";
    // In the first case 4 - 0 = 4 entries are asked for and counted, yet only statuses 1 and 2
    // become rows, so the count can exceed the number of rows. In the last case the span from
    // INT_MIN to INT_MAX is 4294967295, which no int holds, so the request has to be limited
    // before it is made.
    const std::vector<Case> cases = {
        {"statuses 0, 1, 3, 2 give the second and fourth", 0, {4, 0, 120, 9000}, 0, segments({0, 1, 3, 2}), 0,
         {info, "NIF_Tmc_GetData(0, 4, ptr, ptr)"}, {120, 9000}, true, {"10|15|1", "30|35|2"}, 4},
        {"from a later start", 0, {5, 2, 1, 2}, 0, segments({1, 1, 2, 1, 2}), 0,
         {info, "NIF_Tmc_GetData(2, 3, ptr, ptr)"}, {1, 2}, true, {"20|25|2", "30|35|1", "40|45|2"}, 3},
        {"a failed info call: nothing else", 3, {4, 0, 1, 2}, 0, segments({1}), 3, {info}, {}, false,
         kEarlierRows, -1},
        {"no segments: 2 and the rows stay", 0, {7, 7, 50, 60}, 0, segments({1}), 2, {info}, {50, 60}, false,
         kEarlierRows, -1},
        {"end before start: 2", 0, {1, 9, 50, 60}, 0, segments({1}), 2, {info}, {50, 60}, false, kEarlierRows, -1},
        {"a failed data call keeps the rows", 0, {2, 0, 5, 6}, 4, segments({2, 2}), 4,
         {info, "NIF_Tmc_GetData(0, 2, ptr, ptr)"}, {5, 6}, false, kEarlierRows, -1},
        {"a count above the entries asked for reads only those", 0, {3, 0, 5, 6}, 0, segments({1, 2, 1, 2}, 1000), 0,
         {info, "NIF_Tmc_GetData(0, 3, ptr, ptr)"}, {5, 6}, true, {"0|5|1", "10|15|2", "20|25|1"}, 3},
        {"a negative count reads none", 0, {3, 0, 5, 6}, 0, segments({1, 2, 1}, -8), 0,
         {info, "NIF_Tmc_GetData(0, 3, ptr, ptr)"}, {5, 6}, true, {}, 0},
        {"fewer entries than asked for", 0, {6, 0, 5, 6}, 0, segments({2}), 0,
         {info, "NIF_Tmc_GetData(0, 6, ptr, ptr)"}, {5, 6}, true, {"0|5|2"}, 1},
        {"a span beyond the int range is asked for up to 65536 entries", 0, {INT_MAX, INT_MIN, 5, 6}, 0,
         segments({}), 0, {info, "NIF_Tmc_GetData(" + std::to_string(INT_MIN) + ", 65536, ptr, ptr)"}, {5, 6}, true,
         {}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        startOver();
        nifsim::setResult("NIF_Tmc_GetInfo", k.infoResult);
        scriptInfo(k.info[0], k.info[1], k.info[2], k.info[3]);
        nifsim::setResult("NIF_Tmc_GetData", k.dataResult);
        nifsim::setRecord("NIF_Tmc_GetData", k.data);
        // No finished fetch expects -1, so a count that the fetch failed to set shows up.
        lib->iTmcDataCnt = -1;
        QSignalSpy infoSpy(c, &CTavrelControl::signal_TMC_GetInfo);
        QSignalSpy dataSpy(c, &CTavrelControl::signal_TMC_GetData);

        EXPECT_EQ(c->QML_NIF_Tmc_Get(), k.returned);
        EXPECT_EQ(nifsim::callLog(), k.calls);
        if (k.infoSignal.isEmpty()) {
            EXPECT_EQ(infoSpy.count(), 0);
        } else {
            // An ASSERT, because the next line indexes the first emission.
            ASSERT_EQ(infoSpy.count(), 1);
            EXPECT_EQ(infoSpy[0], k.infoSignal);
        }
        EXPECT_EQ(dataSpy.count(), k.dataSignal ? 1 : 0);
        EXPECT_EQ(barRows(c), k.rows);
        if (k.dataSignal) {
            EXPECT_EQ(lib->iTmcDataCnt, k.count);
        }
        // The buffer lives only during the fetch (its release on every path is checked by the
        // leak checker of the sanitizer build).
        EXPECT_EQ(lib->pTmcData, nullptr);
    }
}

TEST_F(TrafficTest, ReadingTheBarDoesNotFetchOrRebuild)
{
    // The log was cleared in SetUp(), so its being empty below covers both reads, and the second
    // read shows that the first changed no rows.
    EXPECT_EQ(barRows(c), kEarlierRows);
    EXPECT_EQ(barRows(c), kEarlierRows);
    EXPECT_TRUE(nifsim::callLog().empty());
}

// ---- switches ----

TEST_F(TrafficTest, SwitchesArePassedThrough)
{
    struct Getter {
        const char *fn;
        std::function<bool()> get;
    };
    const std::vector<Getter> getters = {{"NIF_Tmc_GetShowSwitch", [this] { return c->QML_NIF_Tmc_GetShowSwitch(); }},
                                         {"NIF_Tmc_GetAvoidSwitch", [this] { return c->QML_NIF_Tmc_GetAvoidSwitch(); }}};
    for (const Getter &g : getters) {
        SCOPED_TRACE(g.fn);
        nifsim::resetScript();
        EXPECT_FALSE(g.get());   // nothing written: the preset 0
        // The 5 stays in force for all three values below. A getter that returned the call's
        // result would give true for the scripted 0.
        nifsim::setResult(g.fn, 5);     // the call's result is not used
        // The -3 pins down that every nonzero value counts as on, not only 1.
        for (const auto &k : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {-3, true}}) {
            nifsim::setRecord(g.fn, k.first);
            EXPECT_EQ(g.get(), k.second) << k.first;
        }
    }

    QSignalSpy shown(c, &CTavrelControl::signal_TMC_SetShowStatus);
    nifsim::clearLog();
    nifsim::setResult("NIF_Tmc_SetShowSwitch", 7);
    EXPECT_EQ(c->QML_NIF_Tmc_SetShowSwitch(true), 7);   // signalled even when refused
    nifsim::setResult("NIF_Tmc_SetShowSwitch", 0);
    EXPECT_EQ(c->QML_NIF_Tmc_SetShowSwitch(false), 0);
    EXPECT_EQ(shown.count(), 2);
    nifsim::setResult("NIF_Tmc_SetAvoidSwitch", 8);
    EXPECT_EQ(c->QML_NIF_Tmc_SetAvoidSwitch(true), 8);
    EXPECT_EQ(c->QML_NIF_Tmc_SetAvoidSwitch(false), 8);
    // Still 2: setting the avoid switch does not emit the show-status signal.
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{"NIF_Tmc_SetShowSwitch(1)", "NIF_Tmc_SetShowSwitch(0)",
                                                           "NIF_Tmc_SetAvoidSwitch(1)",
                                                           "NIF_Tmc_SetAvoidSwitch(0)"}));
}

// ---- notifications ----

TEST_F(TrafficTest, RoadBlockNamesArriveFromAServiceThreadReadToTheirTerminator)
{
    using RoadBlockFn = NIF_Tmc_RoadBlockCB;
    // The direct connection runs the lambda on whichever thread emits, so this records the
    // emitting thread. A queued connection would hide an emission from the service thread.
    QThread *emittedOn = nullptr;
    QObject receiver;   // the connection ends with the test
    QObject::connect(c, &CTavrelControl::signal_TMC_GetRoadBlockInfo, &receiver,
                     [&emittedOn] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);
    QSignalSpy spy(c, &CTavrelControl::signal_TMC_GetRoadBlockInfo);

    std::string begin = "长安街";
    std::string end = "Ring Road 2";
    ASSERT_TRUE(nifsim::fireFromThread<RoadBlockFn>("NIF_Tmc_PlugInRoadBlockNotify", begin.data(), end.data()));
    // Nine bytes, as long as the three 3-byte characters they replace, overwrite the text in place
    // before the wait below. A hand-off that kept only the pointer would deliver them.
    begin.assign("xxxxxxxxx");   // the names were copied when they arrived
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 1; }));
    EXPECT_EQ(emittedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(spy[0], (QVariantList{QStringLiteral("长安街"), QStringLiteral("Ring Road 2")}));

    // Null names arrive empty.
    ASSERT_TRUE(nifsim::fire<RoadBlockFn>("NIF_Tmc_PlugInRoadBlockNotify", nullptr, nullptr));
    // Even a notification fired on this thread goes through the queue, so it has to be processed
    // before the count is read.
    tavreltest::processQueued();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1], (QVariantList{QString(), QString()}));
}

TEST_F(TrafficTest, LongAndMultiByteRoadNamesAreReadWithinOneBoundBetweenCharacters)
{
    using RoadBlockFn = NIF_Tmc_RoadBlockCB;
    const std::size_t bound = tavrel::kTerminatedTextMaxBytes;
    std::string hundredCjk;
    for (int i = 0; i < 100; ++i)
        hundredCjk += "京";
    struct Case {
        const char *what;
        std::string bytes;   // the name as handed over; a NUL follows unless it reaches the bound
        QString name;
    };
    const std::vector<Case> cases = {
        {"100 three-byte characters arrive whole", hundredCjk, QString(100, QChar(0x4EAC))},
        {"a long name below the bound arrives whole", std::string(bound - 1, 'a'), QString(int(bound - 1), 'a')},
        {"no terminator within the bound: the bound's bytes", std::string(bound, 'b'), QString(int(bound), 'b')},
        {"a character across the bound is left out", std::string(bound - 1, 'c') + "京",
         QString(int(bound - 1), 'c')},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Only the bytes up to the bound (and a terminator within it) exist: a read past them is
        // caught by the address sanitizer.
        std::vector<char> begin(k.bytes.begin(), k.bytes.end());
        begin.push_back('\0');
        // The cut decides what each case tests. With bound - 1 letters the NUL is the last byte;
        // with bound letters it is cut off; with bound - 1 letters and a 3-byte character only the
        // character's first byte remains, which must not appear in the name.
        if (begin.size() > bound)
            begin.resize(bound);
        char end[] = "终点路";
        QSignalSpy spy(c, &CTavrelControl::signal_TMC_GetRoadBlockInfo);
        ASSERT_TRUE(nifsim::fire<RoadBlockFn>("NIF_Tmc_PlugInRoadBlockNotify", begin.data(), end));
        tavreltest::processQueued();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy[0], (QVariantList{k.name, QStringLiteral("终点路")}));
    }
}

TEST_F(TrafficTest, SegmentUpdateIsSignalled)
{
    using SegmentFn = NIF_Tmc_SegmentUpdateCB;
    QSignalSpy spy(c, &CTavrelControl::signal_TMC_SegmentUpdateDataCB);
    // The notification carries no data beyond the context pointer, so only its arrival can be
    // checked.
    ASSERT_TRUE(nifsim::fireFromThread<SegmentFn>("NIF_Tmc_PlugInSegmentUpdateNotify", nullptr));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 1; }));
}

} // namespace
