// Lanes ahead, junction close-up views and speed camera warnings.
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "display/TavrelImage.h"
#include "navigation/CrossView.h"
#include "navigation/NaviCallbacks.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using LaneFn = void (*)(void *, tagNIF_LaneData_t *);
using CrossViewFn = void (*)(void *, int *, tagNIF_CrossView_t *);
using EEyeFn = void (*)(void *, int);

using LaneBytes = std::array<unsigned char, 8>;

// Fixture for tests that play the service's part: they fire a callback by its registration name
// and watch the signals, getters and globals it changes. The controller is shared between tests,
// so lanes or a junction view left by one would still be there in the next. SetUp therefore brings
// the controller to a known state through its own callbacks before each test starts.
class LanesTest : public tavreltest::ControllerTest
{
protected:

    void SetUp() override
    {
        nifsim::reset();
        ctl->registerCallBack();
        // No junction view shown, no lanes: zero bitmasks, then no lane data while guiding.
        nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, nullptr, nullptr);
        // Without guiding status 1 the flag-0 notification below would leave the display flag as
        // the previous test set it.
        nifsim::setResult("NIF_Gid_iGetNaviStatus", 1);
        // The order matters. Flag 1 makes the controller take the zero bytes, which clears all
        // bitmasks; flag 0 then drops the lane flags but would not have touched the bitmasks by
        // itself. The other way round would end with lanes marked as present.
        for (int iLaneFlag : {1, 0}) {
            tagNIF_LaneData_t none = lanes(iLaneFlag, 0);
            nifsim::fire<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &none);
        }
        // The signals caused above are still queued. Delivered later, they would be counted by the
        // first spy a test creates.
        tavreltest::processQueued();
        // A second reset and registration remove the traces of the setup itself, so the
        // registration test sees one round of registrations and not two.
        nifsim::reset();
        ctl->registerCallBack();
    }

    // Builds a record with all direction bytes zero, so a test sets just the lanes it cares about.
    // The count is stored unchecked because some tests pass negative or oversized counts on
    // purpose.
    static tagNIF_LaneData_t lanes(int iLaneFlag, int iLaneCnt)
    {
        tagNIF_LaneData_t st;
        std::memset(&st, 0, sizeof st);
        st.iLaneFlag = iLaneFlag;
        st.iLaneCnt = iLaneCnt;
        return st;
    }

    // The lane index starts at 0 and must stay below 16, while the QML getters count from 1. Lane
    // 2 here is therefore index 3 there.
    static void setLane(tagNIF_LaneData_t &st, int lane, const LaneBytes &bytes)
    {
        std::memcpy(st.abLaneDir[lane], bytes.data(), bytes.size());
    }

    // Fires a lane notification and returns the arguments of the lane signal it caused.
    QVariantList notifyLanes(tagNIF_LaneData_t st)
    {
        // The spy must exist before the callback fires. A missing or a doubled signal both give an
        // empty list, which the callers' size checks or value comparisons then report.
        QSignalSpy spy(ctl, &CTavrelControl::signal_UpdateLaneInfo);
        nifsim::fire<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &st);
        tavreltest::waitUntil([&] { return spy.count() == 1; });
        return spy.count() == 1 ? spy.at(0) : QVariantList();
    }

    // Asks for the lanes the way QML does. The answer comes back through the same signal during
    // the call itself, so nothing has to be waited for. Its first argument is the stored display
    // flag, which can differ from the flag of the last notification.
    QVariantList laneShow()
    {
        QSignalSpy spy(ctl, &CTavrelControl::signal_UpdateLaneInfo);
        ctl->QML_GetLaneShow();
        return spy.count() == 1 ? spy.at(0) : QVariantList();
    }

    // Read when the fixture object is built, so the base class must have its controller ready by
    // then.
    CTavrelControl *const ctl = s_control;
};


// A junction view of the service: its own pixel buffer and record.
struct ServiceView {
    std::vector<char> pixels = std::vector<char>(CTavrelImage::BufferSize, '\0');
    // Value initialisation zeroes the whole record, which the name copy in the constructor relies
    // on for its terminator.
    tagNIF_CrossView_t view{};
    int iShow = 1;

    // The record points into this object's own pixels. A copied ServiceView would still point at
    // the original's buffer, so the tests keep each one in place and pass pointers to it.
    ServiceView(const char *name, int iTolDist, int iRestDist, char fill = 'a')
    {
        std::fill(pixels.begin(), pixels.end(), fill);
        view.pImageData = pixels.data();
        // Copies at most one byte less than the field holds; the last byte stays zero, so even a
        // long name ends inside the field.
        std::strncpy(view.acViewName, name, sizeof view.acViewName - 1);
        view.iTolDist = iTolDist;
        view.iRestDist = iRestDist;
    }
};

} // namespace

// ---- lanes ----

TEST_F(LanesTest, LaneArrowsBecomeBitmasksAndFlags)
{
    // Byte n of a lane adds its value times 2^n to the mask, so directions 0 and 2 give 1 + 4 = 5.
    // A lane is simple when its bytes sum to exactly 1. It is recommended when it shares a
    // direction with the recommended ones: 5 and 4 meet in bit 2, 8 and 4 do not meet.
    struct Case {
        LaneBytes lane;
        LaneBytes recmd;
        int iMask;
        bool bSimple;
        bool bRecmd;
        int iRecmdMask;
    };
    const Case cases[] = {
        {{1, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 5, false, false, 0},
        {{1, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, 5, false, true, 4},
        {{0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, 8, true, false, 4},
        {{0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}, 128, true, true, 128},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 1}, 255, false, true, 129},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, 0, false, false, 255},
        // The bytes are summed as they come: 2 in direction 0 counts as two arrows.
        {{2, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 2, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.iMask << ", recommended " << c.iRecmdMask);
        tagNIF_LaneData_t st = lanes(1, 3);
        setLane(st, 2, c.lane);   // the third lane
        std::memcpy(st.abRecmdDir, c.recmd.data(), c.recmd.size());

        const QVariantList args = notifyLanes(st);

        // The arguments are the lane flag, the count, sixteen lane bitmasks from index 2 on, and
        // the recommended directions at index 18.
        ASSERT_EQ(args.size(), 19);
        EXPECT_EQ(args.at(0).toBool(), true);
        EXPECT_EQ(args.at(1).toInt(), 3);
        EXPECT_EQ(args.at(2 + 2).toInt(), c.iMask);
        EXPECT_EQ(args.at(18).toInt(), c.iRecmdMask);
        EXPECT_EQ(ctl->QML_getLaneSimpleIndex(3), c.bSimple);
        EXPECT_EQ(ctl->QML_getLaneMoreRecmdIndex(3), c.bRecmd);
        // The neighbouring lane has only zero bytes; a true here would mean the getter is off by
        // one.
        EXPECT_FALSE(ctl->QML_getLaneSimpleIndex(2));
    }
}

TEST_F(LanesTest, AllSixteenLanesTravelInTheNineteenParameterSignal)
{
    tagNIF_LaneData_t st = lanes(1, 16);
    // Gives lanes recognisable masks. Lane index 3 gets direction 3, mask 8; index 9 gets
    // directions 1 and 0, mask 3; index 8 gets direction 0 twice, which is still mask 1.
    for (int i = 0; i < 16; ++i) {
        LaneBytes bytes{};
        bytes[i % 8] = 1;
        if (i >= 8)
            bytes[0] = 1;
        setLane(st, i, bytes);
    }
    st.abRecmdDir[6] = 1;
    // While guiding, the stored display flag follows the notification. That is what allows the QML
    // answer to equal the notified list in all 19 arguments.
    nifsim::setResult("NIF_Gid_iGetNaviStatus", 1);

    const QVariantList notified = notifyLanes(st);
    const QVariantList shown = laneShow();

    ASSERT_EQ(notified.size(), 19);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(notified.at(2 + i).toInt(), (1 << (i % 8)) | (i >= 8 ? 1 : 0)) << "lane " << i + 1;
    EXPECT_EQ(notified.at(18).toInt(), 64);
    EXPECT_EQ(shown, notified);
    EXPECT_TRUE(ctl->QML_getLaneMoreRecmdIndex(7));
    EXPECT_TRUE(ctl->QML_getLaneSimpleIndex(1));
    EXPECT_TRUE(ctl->QML_getLaneSimpleIndex(9));     // direction 0 only
    EXPECT_FALSE(ctl->QML_getLaneSimpleIndex(10));   // directions 0 and 1
}

TEST_F(LanesTest, NotificationWithoutLaneDataClearsTheFlagsButKeepsTheBitmasks)
{
    tagNIF_LaneData_t st = lanes(1, 2);
    // Direction 1 in both the lane and the recommendation gives mask 2 on each side, and makes
    // lane 1 simple and recommended at first.
    setLane(st, 0, {0, 1, 0, 0, 0, 0, 0, 0});
    st.abRecmdDir[1] = 1;
    notifyLanes(st);
    ASSERT_TRUE(ctl->QML_getLaneSimpleIndex(1));
    ASSERT_TRUE(ctl->QML_getLaneMoreRecmdIndex(1));

    struct Case {
        int iLaneFlag;
        bool bHasLane;
    };
    // Any flag other than 0 is reported as having lanes, but only flag 1 makes the controller read
    // the direction bytes. The lane count is taken over in all three cases.
    for (const Case &c : {Case{0, false}, Case{2, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.iLaneFlag);
        tagNIF_LaneData_t other = lanes(c.iLaneFlag, 4);
        setLane(other, 0, {1, 1, 1, 0, 0, 0, 0, 0});   // not taken: the flag is not 1
        const QVariantList args = notifyLanes(other);
        ASSERT_EQ(args.size(), 19);
        EXPECT_EQ(args.at(0).toBool(), c.bHasLane);
        EXPECT_EQ(args.at(1).toInt(), 4);
        EXPECT_EQ(args.at(2).toInt(), 2);    // old bitmask of lane 1
        EXPECT_EQ(args.at(18).toInt(), 2);   // old recommended directions
        // Getters working from the kept masks alone would still answer true, since mask 2 has one
        // arrow and meets the recommended 2.
        EXPECT_FALSE(ctl->QML_getLaneSimpleIndex(1));
        EXPECT_FALSE(ctl->QML_getLaneMoreRecmdIndex(1));
    }
}

TEST_F(LanesTest, LaneDisplayFlagFollowsTheNotificationOnlyWhileGuiding)
{
    nifsim::setResult("NIF_Gid_iGetNaviStatus", 1);
    notifyLanes(lanes(1, 2));
    EXPECT_TRUE(laneShow().value(0).toBool());

    nifsim::setResult("NIF_Gid_iGetNaviStatus", 0);
    // The signal carries the flag of the record just received, while laneShow() reports the stored
    // one. That is why the two differ here.
    const QVariantList notified = notifyLanes(lanes(0, 0));
    EXPECT_FALSE(notified.value(0).toBool());
    EXPECT_TRUE(laneShow().value(0).toBool());   // not guiding: the display flag stays

    nifsim::setResult("NIF_Gid_iGetNaviStatus", 1);
    notifyLanes(lanes(0, 0));
    EXPECT_FALSE(laneShow().value(0).toBool());
}

TEST_F(LanesTest, LaneCountOutsideTheSixteenHeldLanesIsBounded)
{
    // The count is clamped to 0..16, so 17 becomes 16 and -3 becomes 0. Code that loops up to the
    // reported count then stays within the sixteen masks.
    for (auto c : {std::pair<int, int>{16, 16}, {17, 16}, {1000, 16}, {-3, 0}, {INT_MIN, 0}}) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(notifyLanes(lanes(1, c.first)).value(1).toInt(), c.second);
    }
}

TEST_F(LanesTest, NullLaneRecordIsIgnored)
{
    tagNIF_LaneData_t st = lanes(1, 1);
    setLane(st, 0, {1, 0, 0, 0, 0, 0, 0, 0});
    notifyLanes(st);
    // Empties the log so that the check below sees only calls made because of the null record.
    nifsim::clearLog();

    QSignalSpy spy(ctl, &CTavrelControl::signal_UpdateLaneInfo);
    nifsim::fire<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, nullptr);
    // Runs anything the callback might have queued; otherwise a count of 0 could just mean the
    // signal is late.
    tavreltest::processQueued();

    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(nifsim::callLog().empty());
    EXPECT_TRUE(ctl->QML_getLaneSimpleIndex(1));
}

TEST_F(LanesTest, LaneIndexesOutsideOneToSixteenAnswerFalse)
{
    tagNIF_LaneData_t st = lanes(1, 16);
    // With direction 0 set in every lane and recommended, each valid index answers true to both
    // getters. A false can then only come from the range check.
    for (int i = 0; i < 16; ++i)
        setLane(st, i, {1, 0, 0, 0, 0, 0, 0, 0});
    st.abRecmdDir[0] = 1;
    notifyLanes(st);

    for (int index : {1, 16})
        EXPECT_TRUE(ctl->QML_getLaneSimpleIndex(index) && ctl->QML_getLaneMoreRecmdIndex(index)) << index;
    for (int index : {0, -1, 17, 100, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(ctl->QML_getLaneSimpleIndex(index)) << index;
        EXPECT_FALSE(ctl->QML_getLaneMoreRecmdIndex(index)) << index;
    }
}

TEST_F(LanesTest, LaneNotificationFromAServiceThreadReachesTheControllersThread)
{
    tagNIF_LaneData_t st = lanes(1, 1);
    setLane(st, 0, {0, 0, 1, 0, 0, 0, 0, 0});
    QSignalSpy spy(ctl, &CTavrelControl::signal_UpdateLaneInfo);
    QThread *emittedOn = nullptr;
    QObject receiver;   // the connection ends with the test
    // A direct connection runs the lambda in whichever thread emits, so it records the emitting
    // thread and not the receiver's.
    QObject::connect(ctl, &CTavrelControl::signal_UpdateLaneInfo, &receiver,
                     [&emittedOn] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);

    ASSERT_TRUE(nifsim::fireFromThread<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &st));
    // The signal has not been delivered yet. If the callback had kept the pointer, the mask would
    // be built from 0xff bytes instead of giving 4 for direction 2.
    std::memset(&st, 0xff, sizeof st);   // the service's record is gone
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 1; }));

    EXPECT_EQ(spy.at(0).at(2).toInt(), 4);
    EXPECT_EQ(emittedOn, ctl->thread());
}

// ---- junction views ----

TEST_F(LanesTest, JunctionProgressRunsFromZeroToTwoHundredFiftySix)
{
    // Progress is 256 * (total - rest) / total, cut toward zero: 3 and 1 give 170.67, so 170. The
    // upper end stops at 256, but negative results pass, down to INT_MIN. The extreme rows need
    // the difference taken in a type wider than int, because INT_MAX - INT_MIN does not fit one.
    struct Case {
        int iTolDist, iRestDist, iProgress;
    };
    const Case cases[] = {
        {500, 500, 0},
        {500, 250, 128},
        {500, 0, 256},
        {500, -10, 256},           // 261 clamped
        {1000, 1, 255},            // 255.744 truncated
        {3, 1, 170},
        {500, 510, -5},            // -5.12 truncated toward zero
        {-500, -250, 128},
        {INT_MAX, INT_MIN, 256},
        {1, INT_MAX, INT_MIN},     // far below the int range
    };
    for (const Case &c : cases)
        EXPECT_EQ(tavrel::crossViewProgress(c.iTolDist, c.iRestDist), c.iProgress)
            << c.iTolDist << " / " << c.iRestDist;
}

TEST_F(LanesTest, JunctionViewShowsOnceAndUpdatesWithNameDistanceAndProgress)
{
    QSignalSpy show(ctl, &CTavrelControl::signal_ShowCrossView);
    QSignalSpy hide(ctl, &CTavrelControl::signal_HideCrossView);
    QSignalSpy update(ctl, &CTavrelControl::signal_CrossViewSupdate);

    // The text shown comes from the total distance, so both updates say 1.5 km although the rest
    // drops from 750 to 0. Only the progress moves, from 128 to 256.
    ServiceView first("人民路口", 1500, 750);
    ServiceView second("人民路口", 1500, 0);
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &first.iShow, &first.view);
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &second.iShow, &second.view);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return update.count() == 2; }));

    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(hide.count(), 0);
    EXPECT_EQ(iCrossShowFlag, 1);
    EXPECT_EQ(update.at(0), (QVariantList{QStringLiteral("人民路口"), QStringLiteral("1.5"), QStringLiteral("km"), 128}));
    EXPECT_EQ(update.at(1), (QVariantList{QStringLiteral("人民路口"), QStringLiteral("1.5"), QStringLiteral("km"), 256}));

    // Gone, then back: shown again.
    int iHidden = 0;
    // A flag of 0 hides the view even though the record and image are complete. It also ends the
    // shown state, so the following notification emits the show signal again.
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &iHidden, &first.view);
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &first.iShow, &first.view);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return update.count() == 3; }));
    EXPECT_EQ(hide.count(), 1);
    EXPECT_EQ(show.count(), 2);
}

TEST_F(LanesTest, JunctionNotificationWithoutFlagRecordOrImageHidesTheView)
{
    struct Case {
        const char *what;
        bool bFlag, bRecord, bImage;
        int iShow;
    };
    const Case cases[] = {
        {"no flag", false, true, true, 1},
        {"no record", true, false, true, 1},
        {"flag 0", true, true, true, 0},
        {"no image", true, true, false, 1},
        {"nothing", false, false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a visible view; otherwise there would be nothing to hide and the
        // flag could not be seen going from 1 to 0.
        ServiceView shown("A", 100, 50);
        nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &shown.iShow, &shown.view);
        tavreltest::processQueued();
        ASSERT_EQ(iCrossShowFlag, 1);

        // Created after the first view was delivered, so they count only what the incomplete
        // notification causes.
        QSignalSpy show(ctl, &CTavrelControl::signal_ShowCrossView);
        QSignalSpy hide(ctl, &CTavrelControl::signal_HideCrossView);
        QSignalSpy update(ctl, &CTavrelControl::signal_CrossViewSupdate);
        ServiceView view("B", 100, 50);
        view.iShow = c.iShow;
        if (!c.bImage)
            view.view.pImageData = nullptr;
        nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, c.bFlag ? &view.iShow : nullptr,
                                  c.bRecord ? &view.view : nullptr);
        ASSERT_TRUE(tavreltest::waitUntil([&] { return hide.count() == 1; }));
        EXPECT_EQ(iCrossShowFlag, 0);
        EXPECT_EQ(show.count(), 0);
        EXPECT_EQ(update.count(), 0);
    }
}

TEST_F(LanesTest, JunctionViewWithoutApproachLengthShowsTheImageWithoutUpdate)
{
    QSignalSpy show(ctl, &CTavrelControl::signal_ShowCrossView);
    QSignalSpy update(ctl, &CTavrelControl::signal_CrossViewSupdate);
    // With a total distance of 0 there is no progress to divide out, so the controller sends no
    // update but still shows the picture.
    ServiceView view("C", 0, 0, 'z');
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &view.iShow, &view.view);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return show.count() == 1; }));
    tavreltest::processQueued();
    EXPECT_EQ(update.count(), 0);
    ASSERT_NE(pcImageBuffer, nullptr);
    EXPECT_EQ(pcImageBuffer[0], 'z');
}

TEST_F(LanesTest, JunctionImageIsCopiedIntoTheControllersBufferBeforeTheServiceReleasesIt)
{
    QSignalSpy update(ctl, &CTavrelControl::signal_CrossViewSupdate);
    {
        ServiceView view("D", 800, 200, 'p');
        // Different first and last bytes show that the copy covers the full BufferSize, not just
        // its start.
        view.pixels.back() = 'q';
        ASSERT_TRUE(nifsim::fireFromThread<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr,
                                                        &view.iShow, &view.view));
        // The service reuses its buffer once the callback returned.
        std::fill(view.pixels.begin(), view.pixels.end(), 'x');
        // Clearing and shrinking asks the vector to give its memory back before the queued signal
        // runs, so only a copy taken inside the callback can still hold the picture.
        view.pixels.clear();
        view.pixels.shrink_to_fit();
    }
    ASSERT_TRUE(tavreltest::waitUntil([&] { return update.count() == 1; }));
    char *const shown = pcImageBuffer;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown[0], 'p');
    EXPECT_EQ(shown[CTavrelImage::BufferSize - 1], 'q');

    // The next view brings its own buffer and the display items are pointed at it: the
    // pointer they hold is the live buffer with the whole new picture (the sanitizer build
    // also sees any read of a released one).
    ServiceView next("D", 800, 100, 'r');
    nifsim::fireFromThread<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &next.iShow, &next.view);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return update.count() == 2; }));
    ASSERT_NE(pcImageBuffer, nullptr);
    EXPECT_EQ(std::count(pcImageBuffer, pcImageBuffer + CTavrelImage::BufferSize, 'r'), CTavrelImage::BufferSize);
}

TEST_F(LanesTest, JunctionImageShorterThanAFullPictureIsPaddedWithZeros)
{
    struct Case {
        const char *name;
        int iSize;
    };
    const Case cases[] = {{"short", 10}, {"empty", 0}, {"longer", CTavrelImage::BufferSize + 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A full picture of another colour first: nothing of it may show through.
        tavrel::updateCrossView(true, QByteArray(CTavrelImage::BufferSize, 'o'), QString(), 0, 0);
        tavrel::updateCrossView(true, QByteArray(c.iSize, 's'), QString(), 0, 0);
        ASSERT_NE(pcImageBuffer, nullptr);
        // For 10 bytes, 10 are kept and BufferSize - 10 must be zero. For BufferSize + 7 the
        // surplus is cut off and no padding remains.
        const int iKept = std::min(c.iSize, CTavrelImage::BufferSize);
        EXPECT_EQ(std::count(pcImageBuffer, pcImageBuffer + iKept, 's'), iKept);
        EXPECT_EQ(std::count(pcImageBuffer + iKept, pcImageBuffer + CTavrelImage::BufferSize, '\0'),
                  CTavrelImage::BufferSize - iKept);
    }
}

TEST_F(LanesTest, JunctionNameFillingItsWholeFieldIsReadUpToTheFieldOnly)
{
    QSignalSpy update(ctl, &CTavrelControl::signal_CrossViewSupdate);
    // The total must also be non-zero, since a view without an approach length sends no update to
    // read the name from.
    ServiceView view("", 0x41414141, 0);   // the distance right behind the name reads "AAAA"
    // Overwrites the terminator too, so the reader has to stop at the field's 64 bytes by itself.
    std::memset(view.view.acViewName, 'V', sizeof view.view.acViewName);
    nifsim::fire<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &view.iShow, &view.view);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return update.count() == 1; }));
    EXPECT_EQ(update.at(0).at(0).toString(), QString(64, QLatin1Char('V')));
}

// ---- warnings ----

TEST_F(LanesTest, CameraValuesMapToTheirIconsAndAnythingElseClearsIt)
{
    const QString dir = QStringLiteral("../../images/Navi/TypeD_Location/Location_D-01/");
    struct Case {
        int iValue;
        QString path;
    };
    // Every value produces one signal, unknown ones with an empty path. The signals arrive in the
    // order fired, which lets the loop below match signal i to row i.
    const Case cases[] = {
        {0, QString()},
        {1, dir + QStringLiteral("W52_Location_Electroniceye_Redlight.png")},
        {2, dir + QStringLiteral("W52_Location_Electroniceye_Speed limit.png")},
        {3, dir + QStringLiteral("W52_Location_Electroniceye_Monitor.png")},
        {4, dir + QStringLiteral("W52_Location_Electroniceye_Tunnel electronic eye.png")},
        {5, dir + QStringLiteral("W52_Location_Security monitoring.png")},
        {6, QString()},
        {9, QString()},
        {-1, QString()},
    };
    QSignalSpy spy(ctl, &CTavrelControl::signal_EEyeAndWarningNotify);
    for (const Case &c : cases)
        ASSERT_TRUE(nifsim::fireFromThread<EEyeFn>("NIF_Gid_PlugInUpdateEEyeNotify", nullptr, c.iValue));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == int(sizeof cases / sizeof cases[0]); }));
    for (int i = 0; i < spy.count(); ++i)
        EXPECT_EQ(spy.at(i), QVariantList{cases[i].path}) << "value " << cases[i].iValue;
}

// ---- registrations ----

TEST_F(LanesTest, GuidanceNotificationsAreRegisteredInTheServicesOrder)
{
    std::vector<std::string> names;
    // Keeps only names that start with the prefix, so registrations of other groups may come
    // between these without breaking the order check.
    for (const nifsim::Registration &r : nifsim::registrations())
        if (r.name.rfind("NIF_Gid_", 0) == 0)
            names.push_back(r.name);
    const std::vector<std::string> expected{
        "NIF_Gid_PlugInArriveNotify",         "NIF_Gid_PlugInCurrPosNameNotify",
        "NIF_Gid_PlugInTourUpdateNotify",     "NIF_Gid_PlugInUpdateCrossViewNotify",
        "NIF_Gid_PlugInUpdateEEyeNotify",     "NIF_Gid_PlugInLaneNotify",
    };
    EXPECT_EQ(names, expected);
    for (const nifsim::Registration &r : nifsim::registrations()) {
        if (r.name.rfind("NIF_Gid_", 0) == 0) {
            EXPECT_EQ(r.context, nullptr) << r.name;
        }
    }
}
