// Guidance: the next guide point, the guide point list and its paging, the current road name,
// arrival, start and stop of guidance, the simulated drive and the guidance switches.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <QtGlobal>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "navigation/NaviCallbacks.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using TourUpdateFn = void (*)(void *);
using PosNameFn = void (*)(void *, char *);
using ArriveFn = void (*)(void *, int, char *);

// Fixture of the guidance tests. It makes no controller of its own but works on the base class's
// s_control, so values a test leaves behind, such as the guide offset, have to be put back in
// SetUp.
class GuidanceTest : public tavreltest::ControllerTest
{
protected:

    void SetUp() override
    {
        nifsim::reset();
        ctl->registerCallBack();
        ctl->QML_setGuideOffsetvalue(0);
        nifsim::clearLog();
    }

    // NIF_Gid_GetTourInfo answers these three values.
    static void scriptTourInfo(int iCount, int iFirstDataIdx, int iCarRunDist)
    {
        const int values[3] = {iCount, iFirstDataIdx, iCarRunDist};
        nifsim::setRecord("NIF_Gid_GetTourInfo", values);
    }

    // The route's whole guide point list, as the stand-in answers NIF_Gid_GetTourData from it;
    // a reported count other than 0 is what the phone claims to have written.
    static void scriptTourData(const std::vector<TourDataEntry> &entries, int iReportedGot = 0)
    {
        const int header[2] = {static_cast<int>(entries.size()), iReportedGot};
        std::string bytes(reinterpret_cast<const char *>(header), sizeof header);
        // Entries go in as raw memory, so TourDataEntry has to stay a plain struct without
        // pointers or members that own memory.
        bytes.append(reinterpret_cast<const char *>(entries.data()), entries.size() * sizeof(TourDataEntry));
        nifsim::setRecord("NIF_Gid_GetTourData", bytes.data(), bytes.size());
    }

    static TourDataEntry entry(int iPointKind, const char *name, int iDist)
    {
        // The struct is zeroed before it is filled: strncpy writes at most sizeof acName - 1
        // bytes, so the last byte stays 0 and the name is terminated even when it had to be cut.
        TourDataEntry e;
        std::memset(&e, 0, sizeof e);
        e.iPointKind = iPointKind;
        std::strncpy(e.acName, name, sizeof e.acName - 1);
        e.iDist = iDist;
        return e;
    }

    // Ten guide points, named P0..P9, 1000 m apart.
    static std::vector<TourDataEntry> tenPoints()
    {
        std::vector<TourDataEntry> v;
        // Index, kind and distance run together, which lets a test work out what it should see:
        // index 4 is P4, kind 5, at 5000 m.
        for (int i = 0; i < 10; ++i)
            v.push_back(entry(i + 1, ("P" + std::to_string(i)).c_str(), 1000 * (i + 1)));
        return v;
    }

    CTavrelControl *const ctl = s_control;
};


// How often `text` stands in `out`.
int occurrences(const std::string &out, const std::string &text)
{
    int n = 0;
    for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
        ++n;
    return n;
}

// Debug messages written while keepDebugMessage is installed.
QStringList s_debugMessages;

// qInstallMessageHandler takes a plain function, which cannot carry a capture, hence the list at
// file scope. Messages of other types are dropped while this handler is installed.
void keepDebugMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        s_debugMessages << message;
}

// The arguments of a signal that was sent exactly once. For no signal or several the list is
// empty, so a comparison with expected arguments fails and one check covers both the count and the
// values.
QVariantList only(const QSignalSpy &spy)
{
    return spy.count() == 1 ? spy.at(0) : QVariantList();
}

} // namespace

// ---- guide point list paging ----

struct PagingCase {
    int iCount, iFirstDataIdx, iStartOffset, iValue;
    // What is expected after the call: the new offset and the arguments of signal_FlipUp and
    // signal_FlipDown. bFlipUp is true while points lie beyond the window, bFlipDown while the
    // window has left the next point.
    int iOffset;
    bool bFlipUp, bFlipDown;
};

TEST_F(GuidanceTest, GuideListPagingKeepsTheWindowInsideTheComingPoints)
{
    // The window shows three points, so the offset ends up between 0 and iCount - iFirstDataIdx -
    // 3. With 10 points and the next one at 2 the limit is 10 - 2 - 3 = 5: a start of 1 and a step
    // of 10 give 11, which becomes 5. With 4 points the limit is -1, so the offset is 0 and both
    // flags are false. INT_MAX and INT_MIN check that extreme steps end at the same two limits.
    const PagingCase cases[] = {
        {10, 2, 0, 1, 1, true, true},
        {10, 2, 0, 10, 5, false, true},    // clamped to the last three points
        {10, 2, 1, 10, 5, false, true},
        {10, 2, 3, 1, 4, true, true},
        {10, 2, 4, 1, 5, false, true},     // the window reaches the last point
        {10, 2, 2, -5, 0, true, false},    // never before the next point
        {10, 2, 0, 0, 0, true, false},
        {4, 2, 0, 0, 0, false, false},     // two points left: no paging at all
        {4, 2, 0, 1, 0, false, false},
        {10, 9, 0, 0, 0, false, false},    // only the last point left
        {10, 2, 0, INT_MAX, 5, false, true},
        {10, 2, 3, INT_MIN, 0, true, false},
    };
    scriptTourData(tenPoints());
    for (const PagingCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.iCount << ", first " << c.iFirstDataIdx << ", offset "
                                        << c.iStartOffset << ", step " << c.iValue);
        scriptTourInfo(c.iCount, c.iFirstDataIdx, 0);
        ctl->QML_setGuideOffsetvalue(c.iStartOffset);
        nifsim::clearLog();
        QSignalSpy up(ctl, &CTavrelControl::signal_FlipUp);
        QSignalSpy down(ctl, &CTavrelControl::signal_FlipDown);

        ctl->QML_getGuideInfo(c.iValue);

        EXPECT_EQ(ctl->QML_getGuideOffsetvalue(), c.iOffset);
        EXPECT_EQ(only(up), QVariantList{c.bFlipUp});
        EXPECT_EQ(only(down), QVariantList{c.bFlipDown});
        // The list is read from the next point's index plus the new offset: the row with step 10
        // from offset 0 reads from 2 + 5 = 7, which gives points 7, 8 and 9. Three are asked for
        // even when fewer are left.
        EXPECT_EQ(nifsim::callsTo("NIF_Gid_GetTourData"),
                  std::vector<std::string>{"NIF_Gid_GetTourData(" + std::to_string(c.iFirstDataIdx + c.iOffset) +
                                           ", 3, ptr, ptr)"});
    }
}

TEST_F(GuidanceTest, GuideListShowsThreePointsWithTheirDistanceFromTheCar)
{
    std::vector<TourDataEntry> points = tenPoints();
    // Offset 1 on a next point of 2 puts the window on indexes 3, 4 and 5. With 1000 m driven the
    // distances are 3234 - 1000 = 2234 m, shown as 2.2 km, then 1000 - 1000 = 0 m, and 6000 - 1000
    // = 5000 m, shown as 5.0 km.
    points[3] = entry(10, "环城高速", 3234);
    points[4] = entry(99, "P4", 1000);
    scriptTourData(points);
    scriptTourInfo(10, 2, 1000);
    ctl->QML_setGuideOffsetvalue(1);
    QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);
    QSignalSpy middle(ctl, &CTavrelControl::signal_GetMiddleRouteInfo);
    QSignalSpy small(ctl, QOverload<int, QString, QString, QString>::of(&CTavrelControl::signal_GetSmallRouteInfo));

    ctl->QML_getGuideInfo(0);

    EXPECT_EQ(only(big), (QVariantList{3, 10, QStringLiteral("环城高速"), QStringLiteral("2.2"), QStringLiteral("km")}));
    // A point the car has passed shows 0 m.
    EXPECT_EQ(only(middle), (QVariantList{99, QStringLiteral("P4"), QStringLiteral("0"), QStringLiteral("m")}));
    EXPECT_EQ(only(small), (QVariantList{6, QStringLiteral("P5"), QStringLiteral("5.0"), QStringLiteral("km")}));
}

TEST_F(GuidanceTest, QmlHandlersGetTheGuidePointsWithTheirNames)
{
    scriptTourData(tenPoints());
    scriptTourInfo(10, 2, 1000);
    // Declared before the component and the item, so that it is destroyed after them; both need
    // the engine while they live.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("tavrelControl"), ctl);
    QQmlComponent component(&engine);
    // argumentCount starts at -1, so a handler that did not run differs from one called without
    // arguments. The Connections object sits in a property because QtObject has no default
    // property to take child objects.
    component.setData("import QtQuick 2.15\n"
                      "QtObject {\n"
                      "  property int argumentCount: -1\n"
                      "  property string smallName\n"
                      "  property var handler: Connections {\n"
                      "    target: tavrelControl\n"
                      "    function onSignal_GetSmallRouteInfo(iPointKind, qName, qDist, qDistType) {\n"
                      "      argumentCount = arguments.length; smallName = qName\n"
                      "    }\n"
                      "  }\n"
                      "}\n",
                      QUrl());
    QScopedPointer<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();

    QSignalSpy small(ctl, QOverload<int, QString, QString, QString>::of(&CTavrelControl::signal_GetSmallRouteInfo));
    ctl->QML_getGuideInfo(0);

    ASSERT_EQ(small.count(), 1);
    EXPECT_EQ(item->property("argumentCount").toInt(), 4);
    EXPECT_EQ(item->property("smallName").toString(), small[0][1].toString());
    // Two empty names would also compare equal, so the name must have some text as well; here it
    // should be P4, the third point from index 2.
    EXPECT_FALSE(item->property("smallName").toString().isEmpty());
}

TEST_F(GuidanceTest, GuideListNearTheEndShowsOnlyThePointsReturned)
{
    scriptTourData(tenPoints());
    // Two points are left from index 8. After 8500 m, P8 at 9000 m is 500 m away and P9 at 10000 m
    // is 1500 m away, shown as 1.5 km. The window has no third point, so the small signal is not
    // sent.
    scriptTourInfo(10, 8, 8500);
    QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);
    QSignalSpy middle(ctl, &CTavrelControl::signal_GetMiddleRouteInfo);
    QSignalSpy small(ctl, QOverload<int, QString, QString, QString>::of(&CTavrelControl::signal_GetSmallRouteInfo));

    ctl->QML_getGuideInfo(0);

    EXPECT_EQ(only(big), (QVariantList{2, 9, QStringLiteral("P8"), QStringLiteral("500"), QStringLiteral("m")}));
    EXPECT_EQ(only(middle), (QVariantList{10, QStringLiteral("P9"), QStringLiteral("1.5"), QStringLiteral("km")}));
    EXPECT_EQ(small.count(), 0);
}

TEST_F(GuidanceTest, GuideListTakesNoMoreThanTheThreePointsAskedForWhateverCountThePhoneReports)
{
    struct Case {
        int iReportedGot;
        int iBig, iMiddle, iSmall;   // signals expected of each kind
        int iGuideCount;             // the count signal_GetBigRouteInfo carries
    };
    // Three points are asked for, so a reported 50 has to be cut to 3; going by the reported count
    // would read beyond the three entries asked for.
    const Case cases[] = {
        {50, 1, 1, 1, 3},
        {INT_MAX, 1, 1, 1, 3},
        {-2, 0, 0, 0, 0},   // a negative count shows nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iReportedGot);
        scriptTourData(tenPoints(), c.iReportedGot);
        scriptTourInfo(10, 2, 0);
        ctl->QML_setGuideOffsetvalue(0);
        QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);
        QSignalSpy middle(ctl, &CTavrelControl::signal_GetMiddleRouteInfo);
        QSignalSpy small(ctl,
                         QOverload<int, QString, QString, QString>::of(&CTavrelControl::signal_GetSmallRouteInfo));

        ctl->QML_getGuideInfo(0);

        EXPECT_EQ(big.count(), c.iBig);
        EXPECT_EQ(middle.count(), c.iMiddle);
        EXPECT_EQ(small.count(), c.iSmall);
        // The negative row sends nothing and its spies are empty, so at(0) may be used just in the
        // rows that expect signals.
        if (c.iBig == 1) {
            EXPECT_EQ(big.at(0).at(0).toInt(), c.iGuideCount);
            EXPECT_EQ(small.at(0).at(1).toString(), QStringLiteral("P4"));
        }
    }
}

TEST_F(GuidanceTest, GuidePointNameFillingItsWholeFieldIsReadUpToTheFieldOnly)
{
    std::vector<TourDataEntry> points = tenPoints();
    std::memset(points[0].acName, 'N', sizeof points[0].acName);   // no terminator
    points[0].iDist = 0x41414141;                                   // "AAAA" right behind the name
    scriptTourData(points);
    scriptTourInfo(10, 0, 0);
    QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);

    ctl->QML_getGuideInfo(0);

    ASSERT_EQ(big.count(), 1);
    // Each byte of 0x41414141 is 'A', whatever the byte order, so a read running past the field
    // would add letters A to the 256 letters N and the comparison would fail.
    EXPECT_EQ(big.at(0).at(2).toString(), QString(256, QLatin1Char('N')));
}

TEST_F(GuidanceTest, FailedPhoneCallsEndTheGuideListSilently)
{
    scriptTourData(tenPoints());
    scriptTourInfo(10, 2, 0);
    ctl->QML_setGuideOffsetvalue(2);
    QSignalSpy up(ctl, &CTavrelControl::signal_FlipUp);
    QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);

    // Without tour info there is nothing to page in: the offset stays 2, no flip signal is sent
    // and the point list is not asked for.
    nifsim::setResult("NIF_Gid_GetTourInfo", -1);
    ctl->QML_getGuideInfo(1);
    EXPECT_EQ(up.count(), 0);
    EXPECT_EQ(ctl->QML_getGuideOffsetvalue(), 2);
    EXPECT_TRUE(nifsim::callsTo("NIF_Gid_GetTourData").empty());

    // The window still moves when only the point list cannot be read.
    nifsim::setResult("NIF_Gid_GetTourInfo", 0);
    // Offset and flip signals do not depend on reading the list, so its failure leaves them in
    // place: 2 + 1 = 3, below the limit of 5.
    nifsim::setResult("NIF_Gid_GetTourData", -1);
    ctl->QML_getGuideInfo(1);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(ctl->QML_getGuideOffsetvalue(), 3);
    EXPECT_EQ(big.count(), 0);

    // No entries returned.
    nifsim::setResult("NIF_Gid_GetTourData", 0);
    scriptTourData({});
    ctl->QML_getGuideInfo(0);
    EXPECT_EQ(big.count(), 0);
}

// ---- next guide point notification ----

TEST_F(GuidanceTest, TourUpdateFromAServiceThreadStoresAndSendsTheNextGuidePoint)
{
    SimpleGuidePoint point;
    std::memset(&point, 0, sizeof point);
    point.iPointKind = 5;
    point.iDistFromCar = 800;
    point.iRestTime_h = 1;
    point.iRestTime_m = 25;
    point.iRestDist = 12345;
    nifsim::setRecord("NIF_Gid_GetSimpleGuidePoint", point);
    scriptTourData(tenPoints());
    scriptTourInfo(10, 2, 0);

    QSignalSpy data(ctl, &CTavrelControl::signal_UpdateGuideData);
    QSignalSpy big(ctl, &CTavrelControl::signal_GetBigRouteInfo);
    QThread *emittedOn = nullptr;
    QObject receiver;   // the connection ends with the test
    // With a direct connection the lambda runs in the thread that emits, which is what the test
    // wants to know. A queued one would run in the receiver's thread and hide it.
    QObject::connect(ctl, &CTavrelControl::signal_UpdateGuideData, &receiver,
                     [&emittedOn] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);

    ASSERT_TRUE(nifsim::fireFromThread<TourUpdateFn>("NIF_Gid_PlugInTourUpdateNotify", nullptr));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return data.count() == 1; }));

    // 800 m stays in metres, while 12345 m becomes a whole 12 km, without the decimal that 5.0 km
    // has in the guide point list. The last two values are the hours and minutes left.
    const QVariantList expected{5, QStringLiteral("800"), QStringLiteral("m"), QStringLiteral("12"),
                                QStringLiteral("km"), 1, 25};
    EXPECT_EQ(only(data), expected);
    EXPECT_EQ(emittedOn, ctl->thread());
    EXPECT_EQ(big.count(), 1);   // the guide point list follows

    // A screen opened later gets the same values again; a failed read changes nothing.
    nifsim::setResult("NIF_Gid_GetSimpleGuidePoint", -1);
    nifsim::fire<TourUpdateFn>("NIF_Gid_PlugInTourUpdateNotify", nullptr);
    tavreltest::processQueued();
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(big.count(), 1);

    // Reading the guide point is still scripted to fail here, so the values sent again have to
    // come from those stored at the first notification.
    ctl->QML_GetGuideDataInfo();
    ASSERT_EQ(data.count(), 2);
    EXPECT_EQ(data.at(1), expected);
    EXPECT_EQ(big.count(), 2);
}

TEST_F(GuidanceTest, TourUpdateAndResendLogTheDistance)
{
    SimpleGuidePoint point;
    std::memset(&point, 0, sizeof point);
    point.iDistFromCar = 1234;
    nifsim::setRecord("NIF_Gid_GetSimpleGuidePoint", point);
    nifsim::setResult("NIF_Gid_GetTourInfo", -1);

    testing::internal::CaptureStdout();
    nifsim::fire<TourUpdateFn>("NIF_Gid_PlugInTourUpdateNotify", nullptr);
    // The queued part of the notification has to run before the resend, since that logs the
    // distance the notification stored.
    tavreltest::processQueued();
    ctl->QML_GetGuideDataInfo();
    nifsim::setResult("NIF_Gid_GetSimpleGuidePoint", -1);
    nifsim::fire<TourUpdateFn>("NIF_Gid_PlugInTourUpdateNotify", nullptr);
    tavreltest::processQueued();
    const std::string out = testing::internal::GetCapturedStdout();

    // A failed read logs only the first line of the notification.
    const std::string first = "---[tavrel]--1--NIF_Gid_UpdateTourInforCB---\n";
    const std::string second = "---[tavrel]--2--NIF_Gid_UpdateTourInforCB---distance is 1234.\n";
    // The notification logs the plain metres, 1234, but the resend logs the text made for display,
    // 1.2, from the same distance.
    const std::string resend = "----[tavrel]-----QML_GetGuideDataInfo----distance is 1.2.\n";
    EXPECT_EQ(occurrences(out, first), 2);
    EXPECT_EQ(occurrences(out, second), 1);
    EXPECT_EQ(occurrences(out, resend), 1);
    EXPECT_LT(out.find(first), out.find(second));
    EXPECT_LT(out.find(second), out.find(resend));
}

TEST_F(GuidanceTest, CurrentPositionNameIsKeptAndSent)
{
    QSignalSpy name(ctl, &CTavrelControl::signal_UpdateCurrPosName);
    char text[] = "中山路";
    ASSERT_TRUE(nifsim::fireFromThread<PosNameFn>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, text));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return name.count() == 1; }));
    EXPECT_EQ(name.at(0), QVariantList{QStringLiteral("中山路")});
    EXPECT_EQ(ctl->QML_getInitCurrentName(), QStringLiteral("中山路"));

    // No name at all is ignored.
    nifsim::fire<PosNameFn>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, nullptr);
    tavreltest::processQueued();
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(ctl->QML_getInitCurrentName(), QStringLiteral("中山路"));
}

TEST_F(GuidanceTest, ArrivalForwardsTheDestinationType)
{
    QSignalSpy arrive(ctl, &CTavrelControl::signal_NIF_Gid_GuidePointArriveCB);
    char text[] = "ignored";
    // One call has a text and one has a null pointer; in both the signal carries just the type.
    // Both are made before the wait, so the order of arrival is checked as well.
    nifsim::fire<ArriveFn>("NIF_Gid_PlugInArriveNotify", nullptr, 2, text);
    nifsim::fire<ArriveFn>("NIF_Gid_PlugInArriveNotify", nullptr, 7, nullptr);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return arrive.count() == 2; }));
    EXPECT_EQ(arrive.at(0), QVariantList{2});
    EXPECT_EQ(arrive.at(1), QVariantList{7});
}

// ---- start, stop, demo and switches ----

TEST_F(GuidanceTest, StartAndStopResetTheOffsetAndReportTheStatusWhateverTheResult)
{
    struct Case {
        const char *fn;
        bool bStart;
        int result;
    };
    const Case cases[] = {
        {"NIF_Gid_StartGuide", true, 0},
        {"NIF_Gid_StartGuide", true, -3},
        {"NIF_Gid_StopGuide", false, 0},
        {"NIF_Gid_StopGuide", false, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fn << " returning " << c.result);
        nifsim::setResult(c.fn, c.result);
        ctl->QML_setGuideOffsetvalue(4);
        QSignalSpy status(ctl, &CTavrelControl::signal_ChangeGuideStatus);
        EXPECT_EQ(c.bStart ? ctl->QML_NIF_Gid_StartGuide() : ctl->QML_NIF_Gid_StopGuide(), c.result);
        EXPECT_EQ(ctl->QML_getGuideOffsetvalue(), 0);
        // The status tells which call was made, not whether it worked: StartGuide returning -3
        // still sends true.
        EXPECT_EQ(only(status), QVariantList{c.bStart});
    }
}

struct PassThroughCase {
    int (*method)(CTavrelControl *);
    const char *fn;
};

// A QML method that calls the service function of its name without the QML_ prefix.
#define PASS_THROUGH(fn) {[](CTavrelControl *c) { return c->QML_##fn(); }, #fn}

TEST_F(GuidanceTest, PassThroughCallsReturnTheServiceResult)
{
    const PassThroughCase cases[] = {
        PASS_THROUGH(NIF_Gid_iGetNaviStatus),
        PASS_THROUGH(NIF_Gid_TouchGuide),
        PASS_THROUGH(NIF_Gid_StartDemo),
        PASS_THROUGH(NIF_Gid_StopDemo),
        PASS_THROUGH(NIF_Gid_DemoPause),
        PASS_THROUGH(NIF_Gid_DemoContinue),
        PASS_THROUGH(NIF_Gid_DemoSpeedUp),
        PASS_THROUGH(NIF_Gid_DemoSpeedDown),
    };
    int result = 11;
    for (const PassThroughCase &c : cases) {
        SCOPED_TRACE(c.fn);
        nifsim::clearLog();
        // The result grows with each row, from 12 to 19, so a method that called another row's
        // function, or gave a fixed value, would not match.
        nifsim::setResult(c.fn, ++result);
        EXPECT_EQ(c.method(ctl), result);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{std::string(c.fn) + "()"});
    }
}

TEST_F(GuidanceTest, DemoSpeedIsNarrowedAndNamed)
{
    struct Case {
        int iService;
        int iSpeed;
        const char *text;
    };
    // The service's int is cut to 16 bits without sign: 65537 - 65536 = 1, and -1 becomes 65535.
    // Values 0, 1 and 2 are named X 1, X 2 and X 4, and the larger ones tried here are named X 1.
    const Case cases[] = {
        {0, 0, "X 1"}, {1, 1, "X 2"}, {2, 2, "X 4"}, {3, 3, "X 1"},
        {65537, 1, "X 2"}, {-1, 65535, "X 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iService);
        nifsim::setResult("NIF_Gid_DemoGetSpeed", c.iService);
        EXPECT_EQ(ctl->QML_NIF_Gid_DemoGetSpeed(), c.iSpeed);
        s_debugMessages.clear();
        // The handler is in place just for this call and the former one is put back before the
        // checks, so other messages of the program keep their usual way.
        const QtMessageHandler previous = qInstallMessageHandler(keepDebugMessage);
        const QString text = ctl->QML_convertDemoSpeedToString();
        qInstallMessageHandler(previous);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        // A speed outside 0..2 is reported on the debug stream.
        const QStringList expected =
            c.iSpeed > 2 ? QStringList{QStringLiteral("DemoGetSpeed error!!!")} : QStringList{};
        EXPECT_EQ(s_debugMessages, expected);
    }
}

struct SwitchCase {
    bool (*get)(CTavrelControl *);
    const char *getFn;
    int (*save)(CTavrelControl *, bool);
    const char *saveFn;
};

#define SWITCH(getFn, saveFn)                                                   \
    {[](CTavrelControl *c) { return c->QML_##getFn(); }, #getFn,                \
     [](CTavrelControl *c, bool b) { return c->QML_##saveFn(b); }, #saveFn}

TEST_F(GuidanceTest, SwitchesReadTheStatusTheServiceSetsAndSaveTheFlag)
{
    const SwitchCase cases[] = {
        SWITCH(NIF_Gid_GetMagViewStatus, NIF_Gid_SaveMagViewStatus),
        SWITCH(NIF_Gid_GetVoiceGuideStatus, NIF_Gid_SaveVoiceGuideStatus),
        SWITCH(NIF_Gid_GetEEyeStatus, NIF_Gid_SaveEEyeStatus),
        SWITCH(NIF_Gid_GetRouteInfoStatus, NIF_Gid_SetRouteInfoStatus),
    };
    for (const SwitchCase &c : cases) {
        SCOPED_TRACE(c.getFn);
        nifsim::resetScript();
        EXPECT_FALSE(c.get(ctl));   // the service leaves the preset 0
        nifsim::setRecord(c.getFn, 7);
        nifsim::setResult(c.getFn, -1);  // the call's own result is not used
        EXPECT_TRUE(c.get(ctl));
        nifsim::setRecord(c.getFn, 0);
        nifsim::setResult(c.getFn, 0);
        EXPECT_FALSE(c.get(ctl));

        nifsim::clearLog();
        nifsim::setResult(c.saveFn, 4);
        EXPECT_EQ(c.save(ctl, true), 4);
        EXPECT_EQ(c.save(ctl, false), 4);
        EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{std::string(c.saveFn) + "(1)",
                                                                std::string(c.saveFn) + "(0)"}));
    }
}

TEST_F(GuidanceTest, GuidePointKindsMapToTheirImages)
{
    // Both prefixes already hold the start of the file name. Kind 2 therefore gives
    // P4Q_SimpleManeuver_left_up.png in both cases, but under two different folders and with a
    // different number of steps up.
    const QString route = QStringLiteral("../../images/Tavrel/Navi/Type_C_Route/C_03_Route_Route-Guide/P4Q_");
    const QString arrow = QStringLiteral("../images/Tavrel/P4Q_SimpleManeuver/P4Q_SimpleManeuver_");
    struct Case {
        int kind;
        const char *guide;
        const char *navi;
    };
    // The two columns part at kind 9. From there the guide image is specific to the kind, except
    // for 14, while the navi arrow is the straight one, except for 10, which shares the arrow of
    // kind 6. Kinds outside 1..21, here 0, 22 and -1, fall back to the straight image in both.
    const Case cases[] = {
        {1, "SimpleManeuver_GoStraight.png", "GoStraight.png"},
        {2, "SimpleManeuver_left_up.png", "left_up.png"},
        {3, "SimpleManeuver_LeftHanded_rotat.png", "LeftHanded_rotat.png"},
        {4, "SimpleManeuver_left_down.png", "left_down.png"},
        {5, "SimpleManeuver_right_up.png", "right_up.png"},
        {6, "SimpleManeuver_dextroversion.png", "dextroversion.png"},
        {7, "SimpleManeuver_right_down.png", "right_down.png"},
        {8, "SimpleManeuver_Left_turn_back.png", "Left_turn_back.png"},
        {9, "SimpleManeuver_Right_turn_back.png", "GoStraight.png"},
        {10, "JCT.png", "dextroversion.png"},
        {11, "RouteGuide_Via1.png", "GoStraight.png"},
        {12, "RouteGuide_Via2.png", "GoStraight.png"},
        {13, "RouteGuide_Via3.png", "GoStraight.png"},
        {14, "SimpleManeuver_GoStraight.png", "GoStraight.png"},
        {15, "RouteGuide_Dest.png", "GoStraight.png"},
        {16, "in.png", "GoStraight.png"},
        {17, "out.png", "GoStraight.png"},
        {18, "Tunnel.png", "GoStraight.png"},
        {19, "TollGate.png", "GoStraight.png"},
        {20, "SA.png", "GoStraight.png"},
        {21, "Ferry.png", "GoStraight.png"},
        {0, "SimpleManeuver_GoStraight.png", "GoStraight.png"},
        {22, "SimpleManeuver_GoStraight.png", "GoStraight.png"},
        {-1, "SimpleManeuver_GoStraight.png", "GoStraight.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ctl->strGetGuideDir(c.kind, QStringLiteral("any")), route + QLatin1String(c.guide));
        EXPECT_EQ(ctl->strGetNaviDir(c.kind), arrow + QLatin1String(c.navi));
    }
}
