// Map view: scale levels with the saved common settings, pinch zoom, orientation, panning,
// colours, the texts and images of the map controls, and the two map notifications.
#include <QSignalSpy>
#include <QString>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

CTavrelControl *controller()
{
    // Function-local statics are initialised in order, so root is in place before instance() is
    // called below, and it lasts until the process ends.
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

// Builds the exact log line of a save, to be compared as text: saved(14, 2) gives
// "NIF_Map_SaveCommonStatus({iScaleLevel=14, iAzimuthMode=2})".
std::string saved(int level, int mode)
{
    return "NIF_Map_SaveCommonStatus({iScaleLevel=" + std::to_string(level) +
           ", iAzimuthMode=" + std::to_string(mode) + "})";
}

class MapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = controller();
        // The order matters: old scripts go first, then the callbacks are registered for the
        // notification tests to fire, and the log is cleared last so that nothing logged during
        // registration counts as a call of the test.
        nifsim::reset();
        c->registerCallBack();
        nifsim::clearLog();
        // The pinch state sits in a singleton and would carry over from the test before. A start
        // level of -1 means that no pinch has begun, and 1.0 is the factor a new pinch compares
        // its first step with.
        CALLib_Tavrel::instance()->iPinchStartLevel = -1;
        CALLib_Tavrel::instance()->fPinchLastFactor = 1.0f;
        routeState = {};
        mapState = {};
        // The phone's saved settings: level 9, orientation 2.
        nifsim::setRecord("NIF_Map_GetCommonStatus", MapCommonStatus{9, 2});
    }

    CTavrelControl *c = nullptr;
};

// ---- scale and the saved settings ----

TEST_F(MapTest, ScaleSettersClampOnlyWhereToldAndSaveWithReadModifyWrite)
{
    struct Case {
        const char *what;
        // Held as a function so that the call runs in the loop below, after the service has been
        // scripted for its case.
        std::function<int()> call;
        const char *failing;              // a service call scripted to fail with 5, or null
        std::vector<std::string> calls;   // the NIF_Map_ calls made, in order
        int result;
    };
    // A save reads the stored record, replaces one field and writes both back, which is why the
    // stored orientation 2 turns up in each saved() here. Level 20 shows the difference between
    // the setters: SetScale clamps it to 14 and saves 14, while Follow passes and saves 20. The
    // live call comes first, and its failure stops the save.
    const std::vector<Case> cases = {
        {"SetScale below 0, live only", [&] { return c->QML_NIF_Map_SetScale(-3, false); }, nullptr,
         {"NIF_Map_SetScale(0)"}, 0},
        {"SetScale above 14, saved", [&] { return c->QML_NIF_Map_SetScale(20, true); }, nullptr,
         {"NIF_Map_SetScale(14)", "NIF_Map_GetCommonStatus(ptr)", saved(14, 2)}, 0},
        {"SetScale failing is not saved", [&] { return c->QML_NIF_Map_SetScale(4, true); }, "NIF_Map_SetScale",
         {"NIF_Map_SetScale(4)"}, 5},
        {"SetScale returns the save's result", [&] { return c->QML_NIF_Map_SetScale(4, true); },
         "NIF_Map_SaveCommonStatus", {"NIF_Map_SetScale(4)", "NIF_Map_GetCommonStatus(ptr)", saved(4, 2)}, 5},
        {"Follow passes the level unclamped", [&] { return c->QML_NIF_Map_FollowCarWithScale(20, true); },
         nullptr, {"NIF_Map_FollowCarWithScale(20)", "NIF_Map_GetCommonStatus(ptr)", saved(20, 2)}, 0},
        {"Follow failing is not saved", [&] { return c->QML_NIF_Map_FollowCarWithScale(3, true); },
         "NIF_Map_FollowCarWithScale", {"NIF_Map_FollowCarWithScale(3)"}, 5},
        {"Follow live only", [&] { return c->QML_NIF_Map_FollowCarWithScale(3, false); }, nullptr,
         {"NIF_Map_FollowCarWithScale(3)"}, 0},
        {"GetCommonScaleStatus writes, unclamped", [&] { return c->QML_NIF_Map_GetCommonScaleStatus(-7); },
         nullptr, {"NIF_Map_GetCommonStatus(ptr)", saved(-7, 2)}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Drops the failure scripted by the previous case. The settings record goes with it and
        // has to be set again.
        nifsim::resetScript();
        nifsim::setRecord("NIF_Map_GetCommonStatus", MapCommonStatus{9, 2});
        if (k.failing)
            nifsim::setResult(k.failing, 5);
        nifsim::clearLog();
        EXPECT_EQ(k.call(), k.result);
        EXPECT_EQ(nifsim::callsTo("NIF_Map_"), k.calls);
    }
}

TEST_F(MapTest, GettersReadTheSavedValueOrTheLiveMap)
{
    // The live map and the saved settings hold different values, 6 and 1 against 9 and 2, so a
    // getter that read the wrong source would be caught.
    nifsim::setResult("NIF_Map_GetCurScale", 6);
    nifsim::setResult("NIF_Map_GetAzimuth", 1);
    EXPECT_EQ(c->QML_NIF_Map_GetCurScale(false), 6);
    EXPECT_EQ(c->QML_NIF_Map_GetAzimuth(false), 1);
    EXPECT_EQ(c->QML_NIF_Map_GetCurScale(true), 9);
    EXPECT_EQ(c->QML_NIF_Map_GetAzimuth(true), 2);

    // A failed read of the saved settings leaves the zeroed record; its result is not returned.
    nifsim::resetScript();
    // The error code 3 differs from the expected 0, so a getter that handed back the code in place
    // of the field would fail here.
    nifsim::setResult("NIF_Map_GetCommonStatus", 3);
    EXPECT_EQ(c->QML_NIF_Map_GetCurScale(true), 0);
    EXPECT_EQ(c->QML_NIF_Map_GetAzimuth(true), 0);
}

// ---- pinch zoom ----

TEST_F(MapTest, PinchStepsFollowTheLevelRule)
{
    // One call of FreeZoom within a gesture. The factor is measured from the start of the pinch,
    // not from the step before.
    struct Step {
        float factor;
        int result;   // the level set, or -1
    };
    struct Case {
        const char *what;
        int startLevel;   // what NIF_Map_GetCurScale reports when the pinch begins
        std::vector<Step> steps;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The wanted scale is the start level's distance divided by the factor, and a level is left
    // once a tenth of the interval beside it is passed. From 200 m, 1.04 gives 192 m, still above
    // 190 (200 less a tenth of 100), so level 3 stays; 1.06 gives 189 m and level 2. Zooming out,
    // the limit is 230 m: 0.9 gives 222 m and stays, 0.85 gives 235 m and moves to level 4. A
    // factor more than 0.1 from the last accepted one is a jump. In float, 1.1f - 1.0f lies
    // slightly above 0.1f, so that limit must allow for rounding.
    const std::vector<Case> cases = {
        {"zoom in from 200 m leaves a tenth below the level", 3, {{1.0f, 3}, {1.04f, 3}, {1.06f, 2}}},
        {"zoom out from 200 m leaves a tenth above the level", 3, {{0.95f, 3}, {0.9f, 3}, {0.85f, 4}}},
        {"a jump is rejected, later steps compare with the last accepted factor", 5,
         {{1.0f, 5}, {1.08f, 4}, {1.25f, -1}, {1.15f, 4}}},
        {"a step of exactly 0.1 is no jump", 5, {{1.1f, 4}, {1.2f, 4}}},
        {"beyond 800 km gives level 14", 14, {{0.95f, 14}}},
        {"below 25 m gives level 0", 0, {{1.05f, 0}}},
        {"exactly 25 m has no interval", 0, {{1.0f, -1}}},
        {"a step without an interval still keeps its factor", 0, {{1.05f, 0}, {1.0f, -1}, {1.12f, -1}, {1.08f, 0}}},
        {"a start outside the levels rejects every step", -1, {{1.0f, -1}, {1.05f, -1}}},
        {"a start beyond the levels rejects every step", 15, {{1.0f, -1}}},
        {"a factor that is no number is rejected and forgotten", 3,
         {{nan, -1}, {1.25f, -1}, {1.06f, 2}}},
        {"a long spread from 100 m reaches level 0 step by step", 2,
         {{1.04f, 2}, {1.1f, 1}, {1.2f, 1}, {1.3f, 1}, {1.4f, 1}, {1.5f, 1}, {1.6f, 1}, {1.7f, 1},
          {1.8f, 1}, {1.9f, 1}, {2.0f, 1}, {2.1f, 1}, {2.2f, 0}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The start level is read when the pinch begins, so it must be scripted before the start
        // call. That call also sets the last factor back to 1.0, which keeps the cases independent
        // of each other.
        nifsim::setResult("NIF_Map_GetCurScale", k.startLevel);
        c->QML_startPinchScale();
        for (const Step &s : k.steps) {
            SCOPED_TRACE("factor " + std::to_string(s.factor));
            // Removes the scale query made by the start call, or the calls of the previous step,
            // so that the log holds this step alone.
            nifsim::clearLog();
            EXPECT_EQ(c->QML_NIF_Map_FreeZoom(s.factor), s.result);
            // The level is set on every accepted step, changed or not; nothing is saved.
            const std::vector<std::string> expected =
                s.result < 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{"NIF_Map_SetScale(" + std::to_string(s.result) + ")"};
            EXPECT_EQ(nifsim::callsTo("NIF_Map_"), expected);
        }
    }
}

TEST_F(MapTest, PinchFactorsOfZeroOrBelowAreRejectedEvenWithinAStep)
{
    // A gesture that has shrunk to a factor of 0.05: 0 and -0.04 are no jump from there, but
    // ask for no scale bar at all; they are rejected and the factor stays.
    nifsim::setResult("NIF_Map_GetCurScale", 3);
    c->QML_startPinchScale();
    // Written after the start call, which would put the factor back to 1.0. Getting to 0.05 by
    // real steps of at most 0.1 would take ten of them.
    CALLib_Tavrel::instance()->fPinchLastFactor = 0.05f;
    // The first two lie 0.05 and 0.09 from the last factor, within the jump limit, so a check of
    // the sign or zero has to reject them. Negative zero compares equal to 0.0f, so a test for
    // "below zero" alone would let it through to the division.
    for (float factor : {0.0f, -0.04f, -0.0f}) {
        SCOPED_TRACE(factor);
        nifsim::clearLog();
        EXPECT_EQ(c->QML_NIF_Map_FreeZoom(factor), -1);
        EXPECT_TRUE(nifsim::callsTo("NIF_Map_").empty());
        EXPECT_EQ(CALLib_Tavrel::instance()->fPinchLastFactor, 0.05f);
    }
    // 200 m / 0.1 is 2 km: level 6.
    EXPECT_EQ(c->QML_NIF_Map_FreeZoom(0.1f), 6);
}

TEST_F(MapTest, PinchBeforeAnyStartCallsNothingAndAFailedSetIsMinusOne)
{
    // A factor of 1.0 is no jump, so the rejection comes from the start level of -1 left by SetUp.
    EXPECT_EQ(c->QML_NIF_Map_FreeZoom(1.0f), -1);
    EXPECT_TRUE(nifsim::callLog().empty());

    nifsim::setResult("NIF_Map_GetCurScale", 3);
    c->QML_startPinchScale();
    // A non-zero result from the service turns into -1 for the caller, the same value as for a
    // rejected step; the difference is that the service was called.
    nifsim::setResult("NIF_Map_SetScale", 2);
    EXPECT_EQ(c->QML_NIF_Map_FreeZoom(1.06f), -1);
    // The step was accepted all the same: the next one is compared with 1.06.
    nifsim::setResult("NIF_Map_SetScale", 0);
    // 1.15 is 0.09 from 1.06 but 0.15 from 1.0, so it passes only if the failed step kept its
    // factor. 200 m / 1.15 is 174 m, hence level 2.
    EXPECT_EQ(c->QML_NIF_Map_FreeZoom(1.15f), 2);

    // A new pinch starts over from factor 1.0.
    nifsim::setResult("NIF_Map_GetCurScale", 3);
    c->QML_startPinchScale();
    // Had the start call left the factor at 1.15, this step would be no change at all and would be
    // accepted.
    EXPECT_EQ(c->QML_NIF_Map_FreeZoom(1.15f), -1);
}

// ---- orientation ----

TEST_F(MapTest, ChangeAzimuthCyclesTheMode)
{
    struct Case {
        int current;
        bool sram;
        int next;
    };
    // The modes run 0, 1, 2 and back to 0; a current value outside that range, such as 7 or -1,
    // also leads to 0.
    const std::vector<Case> cases = {
        {0, false, 1}, {1, false, 2}, {2, false, 0}, {7, false, 0}, {-1, false, 0},
        {0, true, 1}, {1, true, 2}, {2, true, 0}, {7, true, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.current) + (k.sram ? " saved" : " live"));
        nifsim::resetScript();
        // The source that should not be read holds 99, which is outside the cycle and would lead
        // to 0. Where 0 is the right answer anyway, the list of calls tells the two sources apart.
        nifsim::setResult("NIF_Map_GetAzimuth", k.sram ? 99 : k.current);
        nifsim::setRecord("NIF_Map_GetCommonStatus", MapCommonStatus{9, k.sram ? k.current : 99});
        nifsim::clearLog();
        EXPECT_EQ(c->QML_NIF_Map_ChangeAzimuth(k.sram), k.next);
        const std::string set = "NIF_Map_SetAzimuth(" + std::to_string(k.next) + ")";
        std::vector<std::string> expected;
        // With the saved mode the settings are read twice, once to learn the current mode and once
        // inside the save, and the save comes before the live map is set.
        if (k.sram)
            expected = {"NIF_Map_GetCommonStatus(ptr)", "NIF_Map_GetCommonStatus(ptr)", saved(9, k.next), set};
        else
            expected = {"NIF_Map_GetAzimuth()", set};
        EXPECT_EQ(nifsim::callsTo("NIF_Map_"), expected);
    }
}

TEST_F(MapTest, SetAzimuthSavesFirstAndReturnsTheSaveOrMinusOne)
{
    // Without a save there is no result to return, so -1 comes back although the live call was
    // made. It is not a sign of failure here.
    EXPECT_EQ(c->QML_NIF_Map_SetAzimuth(1, false), -1);
    EXPECT_EQ(nifsim::callsTo("NIF_Map_"), std::vector<std::string>{"NIF_Map_SetAzimuth(1)"});

    nifsim::clearLog();
    // A failing save does not hold back the live call, unlike the scale setters, where a failing
    // live call prevents the save.
    nifsim::setResult("NIF_Map_SaveCommonStatus", 4);
    nifsim::setResult("NIF_Map_SetAzimuth", 8);   // not used
    EXPECT_EQ(c->QML_NIF_Map_SetAzimuth(258, true), 4);   // narrowed to a byte: 2
    EXPECT_EQ(nifsim::callsTo("NIF_Map_"),
              (std::vector<std::string>{"NIF_Map_GetCommonStatus(ptr)", saved(9, 2), "NIF_Map_SetAzimuth(2)"}));
}

// ---- panning, mode and colours ----

TEST_F(MapTest, PassThroughCallsHandBackTheServiceResult)
{
    struct Case {
        const char *fn;
        std::function<int()> call;
        const char *logged;
    };
    const std::vector<Case> cases = {
        {"NIF_Map_ScrollByTouch", [&] { return c->QML_NIF_Map_ScrollByTouch(10, -20); },
         "NIF_Map_ScrollByTouch(10, -20)"},
        {"NIF_Map_Scroll_LongPress", [&] { return c->QML_NIF_Map_Scroll_LongPress(300, 40); },
         "NIF_Map_Scroll_LongPress(300, 40)"},
        {"NIF_Map_Scroll_LongPress_Exit", [&] { return c->QML_NIF_Map_Scroll_LongPress_Exit(); },
         "NIF_Map_Scroll_LongPress_Exit()"},
        {"NIF_Map_ScrollStart", [&] { return c->QML_NIF_Map_StartDragMap(); }, "NIF_Map_ScrollStart()"},
        {"NIF_Map_ScrollMove", [&] { return c->QML_NIF_Map_DragAndMoveMap(-5, 7); }, "NIF_Map_ScrollMove(-5, 7)"},
        {"NIF_Map_ScrollEnd", [&] { return c->QML_NIF_Map_EndDragMap(); }, "NIF_Map_ScrollEnd()"},
        {"NIF_Map_SaveColorStatus", [&] { return c->QML_NIF_Map_SaveColorStatus(2); }, "NIF_Map_SaveColorStatus(2)"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.fn);
        nifsim::clearLog();
        // An arbitrary value that differs from the usual 0, so a wrapper that dropped the
        // service's result would be noticed.
        nifsim::setResult(k.fn, 17);
        EXPECT_EQ(k.call(), 17);
        // Compares the whole log, not just the NIF_Map_ calls: one service call with the arguments
        // in order, and nothing besides.
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{k.logged});
    }
}

TEST_F(MapTest, MapModeAndColourStatus)
{
    c->QML_NIF_Map_SetMapMode(3);
    EXPECT_EQ(nifsim::callsTo("NIF_Map_SetMapMode"), std::vector<std::string>{"NIF_Map_SetMapMode(3)"});
    // 0x10005 is 65541; its low 16 bits leave 5.
    nifsim::setResult("NIF_Map_GetMapMode", 0x10005);
    EXPECT_EQ(c->QML_NIF_Map_GetMapMode(), 5);   // narrowed to 16 bits

    // The colour status is the int the service writes; 1 when it writes none.
    nifsim::setResult("NIF_Map_GetColorStatus", 9);
    EXPECT_EQ(c->QML_NIF_Map_GetColorStatus(), 1);
    nifsim::setRecord("NIF_Map_GetColorStatus", 0);
    EXPECT_EQ(c->QML_NIF_Map_GetColorStatus(), 0);
}

TEST_F(MapTest, ColourChangeTimesGoOutAndComeBackAsOneSignal)
{
    // Both halves are sent even though the first one fails with 1, and the caller gets the result
    // of the second, 6.
    nifsim::setResult("NIF_Map_SaveColorChangeTime_Night2Day", 1);
    nifsim::setResult("NIF_Map_SaveColorChangeTime_Day2Night", 6);
    EXPECT_EQ(c->QML_NIF_Map_SaveColorChangeTime(6, 30, 18, 45), 6);
    EXPECT_EQ(nifsim::callsTo("NIF_Map_SaveColorChangeTime"),
              (std::vector<std::string>{"NIF_Map_SaveColorChangeTime_Night2Day({iHour=6, iMinute=30, iReserved=0})",
                                        "NIF_Map_SaveColorChangeTime_Day2Night({iHour=18, iMinute=45, iReserved=0})"}));

    QSignalSpy spy(c, &CTavrelControl::signal_GetColorChangeTime);
    // The reserved fields carry 123 and 456 to show that they do not reach the signal, whose four
    // values are the hours and minutes, night to day first.
    nifsim::setRecord("NIF_Map_GetColorChangeTime_Night2Day", ColorChangeTime{7, 5, 123});
    nifsim::setRecord("NIF_Map_GetColorChangeTime_Day2Night", ColorChangeTime{19, 10, 456});
    nifsim::setResult("NIF_Map_GetColorChangeTime_Night2Day", 2);
    nifsim::setResult("NIF_Map_GetColorChangeTime_Day2Night", 3);
    // As with saving, the second call's result is returned. The signal is emitted although both
    // reads report a non-zero result.
    EXPECT_EQ(c->QML_NIF_Map_GetColorChangeTime(), 3);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0], (QVariantList{7, 5, 19, 10}));
}

// ---- texts and images ----

TEST_F(MapTest, ScaleTexts)
{
    // Levels 0 to 14 have their own text. Values on either side of that range fall back to "200m",
    // the text of level 3.
    const std::vector<std::pair<int, QString>> cases = {
        {0, "25m"},    {1, "50m"},    {2, "100m"},    {3, "200m"},    {4, "500m"},
        {5, "1km"},    {6, "2km"},    {7, "5km"},     {8, "10km"},    {9, "20km"},
        {10, "50km"},  {11, "100km"}, {12, "200km"},  {13, "500km"},  {14, "800km"},
        {15, "200m"},  {-1, "200m"},  {1000, "200m"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(c->QML_converScaleLevelToString(k.first), k.second) << k.first;
}

TEST_F(MapTest, OrientationAndCompassImages)
{
    const QString dir = "../../images/Tavrel/P4Q_Direction-Mark_";
    struct Case {
        bool valid;
        int azimuth;
        QString button;
        QString ring;
    };
    // The button looks at validity for mode 0 alone, and modes other than 0 and 1 get the 3D
    // image. The ring ignores validity for mode 2, and other modes get the 2D ring, with "_d" when
    // not valid. So mode -1, not valid, pairs a 3D button with the greyed 2D ring name.
    const std::vector<Case> cases = {
        {true, 0, "north-up.png", "2D_round.png"},  {false, 0, "north-up_d.png", "2D_round_d.png"},
        {true, 1, "2D.png", "2D_round.png"},        {false, 1, "2D.png", "2D_round_d.png"},
        {true, 2, "3D.png", "3D_round.png"},        {false, 2, "3D.png", "3D_round.png"},
        {true, 5, "3D.png", "2D_round.png"},        {false, -1, "3D.png", "2D_round_d.png"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.azimuth) + (k.valid ? " valid" : " not valid"));
        EXPECT_EQ(c->QML_converAzimuthToImagePath(k.valid, 123, k.azimuth), dir + k.button);
        EXPECT_EQ(c->QML_getDirectionRingImagePath(k.valid, k.azimuth), dir + k.ring);
    }
}

// ---- notifications ----

TEST_F(MapTest, PickedNameReachesQmlOnlyWhileNoRouteIsCalculated)
{
    QSignalSpy spy(c, &CTavrelControl::signal_PickUpMapName);
    char name[] = "天安门";
    // Fired from another thread, so the signal reaches the spy through this thread's event loop,
    // which wait() runs for up to two seconds.
    ASSERT_TRUE(nifsim::fireFromThread<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", nullptr, name));
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy[0][0].toString(), QString::fromUtf8("天安门"));

    isCusStatus = 1;
    nifsim::fire<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", nullptr, name);
    // A null name is ignored.
    nifsim::fire<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", nullptr, static_cast<char *>(nullptr));
    // Delivers whatever is still queued before counting; without it a wrongly sent name could
    // arrive after the check and go unnoticed.
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 1);
}

// The picked point's name and the current position's name come as terminated UTF-8 without a
// size: long names arrive whole; a name beyond the common bound of such texts is cut there,
// before the character the bound would split.
TEST_F(MapTest, TerminatedNamesArriveWholeAndAreNeverCutInsideACharacter)
{
    const std::size_t bound = tavrel::kTerminatedTextMaxBytes;
    auto repeated = [](const char *piece, std::size_t times) {
        QString text;
        for (std::size_t i = 0; i < times; ++i)
            text += QString::fromUtf8(piece);
        return text;
    };
    struct Case {
        const char *what;
        QString sent;
        QString received;
    };
    // Lengths are counted in UTF-8 bytes. "路" takes three, so bound / 3 whole characters fit and
    // the division drops the split one. A leading "a" shifts the four-byte characters by one,
    // which leaves (bound - 1) / 4 of them. In the last case one byte is left for "é", which needs
    // two, so it is dropped whole.
    const Case cases[] = {
        {"short", QStringLiteral("天安门"), QStringLiteral("天安门")},
        {"100 CJK characters", repeated("路", 100), repeated("路", 100)},
        {"2000 CJK characters", repeated("路", 2000), repeated("路", 2000)},
        {"ASCII to the bound", QString(int(bound), 'x'), QString(int(bound), 'x')},
        {"ASCII beyond the bound", QString(int(bound) + 500, 'x'), QString(int(bound), 'x')},
        {"CJK beyond the bound", repeated("路", 3000), repeated("路", bound / 3)},
        {"four-byte characters beyond the bound", "a" + repeated("😀", 2100), "a" + repeated("😀", (bound - 1) / 4)},
        {"a two-byte character across the bound", QString(int(bound) - 1, 'x') + QStringLiteral("é"),
         QString(int(bound) - 1, 'x')},
    };
    QSignalSpy picked(c, &CTavrelControl::signal_PickUpMapName);
    QSignalSpy position(c, &CTavrelControl::signal_UpdateCurrPosName);
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        QByteArray bytes = tc.sent.toUtf8();   // terminated by QByteArray
        // The spies serve all the cases, so they are emptied for the count of one and the index 0
        // below to refer to this case.
        picked.clear();
        position.clear();
        nifsim::fire<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", nullptr, bytes.data());
        nifsim::fire<NIF_Gid_CurrPosNameCB>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, bytes.data());
        tavreltest::processQueued();
        ASSERT_EQ(picked.count(), 1);
        ASSERT_EQ(position.count(), 1);
        const QString pickedName = picked[0][0].toString();
        const QString positionName = position[0][0].toString();
        // The sizes are compared first because a failure then prints two numbers; the EXPECT_TRUE
        // checks keep thousands of characters out of the output.
        EXPECT_EQ(pickedName.size(), tc.received.size());
        EXPECT_TRUE(pickedName == tc.received);
        EXPECT_TRUE(positionName == tc.received);
        // QString::fromUtf8 puts this character in place of a broken sequence, so finding one
        // would mean that the cut went through a character.
        EXPECT_FALSE(pickedName.contains(QChar::ReplacementCharacter));
    }
}

TEST_F(MapTest, CarAngleIsStoredAndSignalled)
{
    QSignalSpy spy(c, &CTavrelControl::signal_UpdateCarAngle);
    ASSERT_TRUE(nifsim::fireFromThread<NIF_Map_CarAngleCB>("NIF_Map_PlugInCarAngleNotify", nullptr, 275));
    ASSERT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy[0][0].toInt(), 275);
    EXPECT_EQ(c->QML_GetCarAngleForLocation(), 275);

    // The setter overwrites the angle stored by the notification, and a negative value is kept as
    // given, not turned into 330.
    c->QML_SetCarAngleForLocation(-30);
    EXPECT_EQ(c->QML_GetCarAngleForLocation(), -30);
}

} // namespace
