// Link session: connection and disconnection, sound state and voice source, the phone's
// playback-source commands, the data pipe, and the session state QML reads and sets.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/LinkSessionState.h"
#include "InteractionSim.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

// Fixture for the link callbacks. Tests fire them through nifsim, directly or from another thread,
// and then check the signals, the QML getters and the messages recorded by interactionsim. The
// session state lives in globals that outlast a test, so SetUp writes them back by hand.
class LinkSessionTest : public tavreltest::ControllerTest
{
protected:

    void SetUp() override
    {
        nifsim::reset();
        s_control->registerCallBack();
        // Drops host messages recorded by earlier tests; several tests here require that nothing,
        // or an exact number, was sent.
        interactionsim::reset();
        // Assigned directly rather than through a disconnection callback, which would send the
        // host a message and queue a signal.
        bIsSSPLinkStatus = false;
        iSSPLinkWaringStatus = 0;
        bMapShowCancel = false;
        iSourceCtrlType = 0;
        iCurrentPlayApp = 0;
    }

};


using SessionCB = void (*)(void *);
using ValueCB = void (*)(void *, int);
using SourceCtrlCB = void (*)(int);

// What `action` printed on standard output, once the work it queued has run.
std::string printed(const std::function<void()> &action)
{
    // The queue is run inside the capture, so lines printed by queued work count as well as those
    // printed in the callback.
    return tavreltest::printedBy([&] {
        action();
        tavreltest::processQueued();
    });
}

} // namespace

TEST_F(LinkSessionTest, SessionNotificationsAreRegisteredFirstAndInOrder)
{
    const std::vector<std::string> expected = {
        "NIF_PlugInConnectionNotify",          "NIF_PlugInDisconnectionNotify",
        "NIF_PlugInPlaySoundStateNotify",      "NIF_PlugInNaviVoiceFromTermNotify",
        "NIF_Link_PlugInSourceCtrlPlayNotify", "NIF_Link_PlugInSourceCtrlPauseNotify",
        "NIF_Link_PlugInSourceCtrlStopNotify", "NIF_PlugInPipeChgNotify",
    };
    const std::vector<std::string> names = tavreltest::registrationNames();
    // Stops the test if there are too few names; the range built below would otherwise run past
    // the end of the vector.
    ASSERT_GE(names.size(), expected.size());
    // Only the beginning is compared, so further registrations may follow these eight.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
    // NIF_Init comes before every registration.
    const std::vector<std::string> log = nifsim::callLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "NIF_Init()");
    // The source-control registrations take the callback alone; the others context 0.
    for (const nifsim::Registration &r : nifsim::registrations())
        EXPECT_EQ(r.context, nullptr) << r.name;
}

TEST_F(LinkSessionTest, ConnectionFromAServiceThreadReachesQmlOnTheControllerThread)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_sspLinkStatusChanged);
    QThread *emittedOn = nullptr;
    // Connected without a receiver object, the lambda runs in the emitting thread, so it records
    // where the signal was really emitted.
    const auto connection = QObject::connect(s_control, &CTavrelControl::signal_sspLinkStatusChanged,
                                             [&](bool) { emittedOn = QThread::currentThread(); });

    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInConnectionNotify", nullptr));
    // A second connection while already connected is signalled again; repeats are not filtered
    // out.
    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInConnectionNotify", nullptr));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 2; }));
    // The lambda refers to a local variable while the controller lives on, so the connection has
    // to end before the test does.
    QObject::disconnect(connection);

    EXPECT_EQ(emittedOn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(s_control->QML_GetSppLinkStatus());
    // A connection reaches the host only when QML reports it.
    EXPECT_TRUE(interactionsim::sentMessages().empty());
}

TEST_F(LinkSessionTest, DisconnectionClearsTheSessionAndTellsTheHostEvenWhenAlreadyDisconnected)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_sspLinkStatusChanged);

    ASSERT_TRUE(nifsim::fire<SessionCB>("NIF_PlugInConnectionNotify", nullptr));
    // Sets the warning so that its return to 0 after the disconnection can be seen.
    s_control->QML_SetSppLinkWarningStatus();
    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInDisconnectionNotify", nullptr));
    // Signal 0 belongs to the connection and signal 1 to the disconnection, hence the index 1
    // below.
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 2; }));
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_FALSE(s_control->QML_GetSppLinkStatus());
    EXPECT_EQ(s_control->QML_GetSppLinkWarningStatus(), 0);

    // The link is already down here, yet both the signal and the host message must come again.
    ASSERT_TRUE(nifsim::fire<SessionCB>("NIF_PlugInDisconnectionNotify", nullptr));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 3; }));
    EXPECT_FALSE(spy.at(2).at(0).toBool());

    const std::vector<interactionsim::Message> sent = interactionsim::sentMessages();
    // One message for each of the two disconnections and none for the connection. The payload is a
    // single zero byte, so the expected string needs its explicit length.
    ASSERT_EQ(sent.size(), 2u);
    for (const interactionsim::Message &m : sent) {
        EXPECT_EQ(m.id, 68);
        EXPECT_EQ(m.bytes, std::string(1, '\0'));
    }
}

TEST_F(LinkSessionTest, WarningStatusIsSetByQmlOnly)
{
    EXPECT_EQ(s_control->QML_GetSppLinkWarningStatus(), 0);
    // A connection must leave the warning at 0; it changes to 1 only through the QML call below.
    ASSERT_TRUE(nifsim::fire<SessionCB>("NIF_PlugInConnectionNotify", nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(s_control->QML_GetSppLinkWarningStatus(), 0);
    s_control->QML_SetSppLinkWarningStatus();
    EXPECT_EQ(s_control->QML_GetSppLinkWarningStatus(), 1);
}

TEST_F(LinkSessionTest, SoundStateIsHandedToQml)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_playSoundStatusChanged);
    ASSERT_TRUE(nifsim::fireFromThread<ValueCB>("NIF_PlugInPlaySoundStateNotify", nullptr, 3));
    // The value is passed on unchanged, with no range check, so -1 arrives as -1.
    ASSERT_TRUE(nifsim::fire<ValueCB>("NIF_PlugInPlaySoundStateNotify", nullptr, -1));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 2; }));
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), -1);
    EXPECT_TRUE(interactionsim::sentMessages().empty());
}

TEST_F(LinkSessionTest, VoiceSourceIsReportedToTheHostAsZeroOnlyForKindTwo)
{
    struct Case {
        int voiceKind;
        qint32 reported;
    };
    const Case cases[] = {{2, 0}, {0, 1}, {1, 1}, {3, 1}, {-2, 1}};
    for (const Case &c : cases) {
        // Cleared for each kind; otherwise the wait below would end at once on the previous case's
        // message.
        interactionsim::clearSent();
        ASSERT_TRUE(nifsim::fireFromThread<ValueCB>("NIF_PlugInNaviVoiceFromTermNotify", nullptr, c.voiceKind));
        ASSERT_TRUE(tavreltest::waitUntil([] { return !interactionsim::sentMessages().empty(); }))
            << "voice kind " << c.voiceKind;
        const std::vector<interactionsim::Message> sent = interactionsim::sentMessages();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, 53);
        // The message carries a 32-bit value with the lowest byte first: kind 2 gives 0 0 0 0, any
        // other kind 1 0 0 0. The length is passed explicitly below because the bytes contain
        // zeros.
        const char le[4] = {char(c.reported), 0, 0, 0};
        EXPECT_EQ(sent[0].bytes, std::string(le, 4)) << "voice kind " << c.voiceKind;
    }
}

TEST_F(LinkSessionTest, SourceCommandsSetTheTypeAndSignalOnlyWhenTheArgumentIsOne)
{
    struct Command {
        const char *registration;
        int type;
        void (CTavrelControl::*signal)();
    };
    const Command commands[] = {
        {"NIF_Link_PlugInSourceCtrlPlayNotify", 1, &CTavrelControl::signal_SourceCtrlPlay},
        {"NIF_Link_PlugInSourceCtrlPauseNotify", 2, &CTavrelControl::signal_SourceCtrlPause},
        {"NIF_Link_PlugInSourceCtrlStopNotify", 3, &CTavrelControl::signal_SourceCtrlStop},
    };
    // These spies live through all rounds, so their sum shows a signal of the wrong kind as well
    // as one too many.
    QSignalSpy play(s_control, &CTavrelControl::signal_SourceCtrlPlay);
    QSignalSpy pause(s_control, &CTavrelControl::signal_SourceCtrlPause);
    QSignalSpy stop(s_control, &CTavrelControl::signal_SourceCtrlStop);
    auto total = [&] { return play.count() + pause.count() + stop.count(); };

    // Holds the type left by the previous command. In the pause round the ignored arguments must
    // leave type 1 and a total of 1; argument 1 then brings type 2 and a total of 2.
    int expectedType = 0;
    int fired = 0;
    for (const Command &c : commands) {
        // A new spy per round starts at 0, so a count of 1 means that this command's own signal
        // came.
        QSignalSpy own(s_control, c.signal);
        // Arguments other than 1 change nothing.
        for (int ignored : {0, 2, -1}) {
            ASSERT_TRUE(nifsim::fireFromThread<SourceCtrlCB>(c.registration, ignored));
            // Lets a signal sent by mistake arrive before the total is compared.
            tavreltest::processQueued();
            EXPECT_EQ(total(), fired) << c.registration << " with " << ignored;
            EXPECT_EQ(s_control->QML_GetSourceCtrlType(), expectedType) << c.registration << " with " << ignored;
        }
        ASSERT_TRUE(nifsim::fireFromThread<SourceCtrlCB>(c.registration, 1));
        ASSERT_TRUE(tavreltest::waitUntil([&] { return own.count() == 1; })) << c.registration;
        ++fired;
        expectedType = c.type;
        EXPECT_EQ(total(), fired);
        EXPECT_EQ(s_control->QML_GetSourceCtrlType(), expectedType);
    }
    EXPECT_TRUE(interactionsim::sentMessages().empty());
}

TEST_F(LinkSessionTest, PauseCommandIsKeptWhateverApplicationPlays)
{
    QSignalSpy pause(s_control, &CTavrelControl::signal_SourceCtrlPause);
    ASSERT_TRUE(nifsim::fire<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlPauseNotify", 1));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return pause.count() == 1; }));
    // Whichever application QML reports as playing, the stored pause type 2 must neither be reset
    // nor replaced.
    for (int app : {2, 3, 0, 4, 1}) {
        s_control->QML_SetCurrentPlayApp(app);
        EXPECT_EQ(s_control->QML_GetSourceCtrlType(), 2);
    }
    // Connection changes leave the last command as well.
    ASSERT_TRUE(nifsim::fire<SessionCB>("NIF_PlugInDisconnectionNotify", nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(s_control->QML_GetSourceCtrlType(), 2);
}

TEST_F(LinkSessionTest, PipeChangeIsHandedToQml)
{
    QSignalSpy spy(s_control, &CTavrelControl::signalPipeChanged);
    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInPipeChgNotify", nullptr));
    // The wait covers only signals emitted after it starts. It works here because the signal is
    // still queued when the service thread's callback has returned.
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(LinkSessionTest, PlayingApplicationAndMapShowCancelAreStoredAsGiven)
{
    EXPECT_EQ(s_control->QML_GetCurrentPlayApp(), 0);
    // Negative and large numbers are included because the setter keeps what it is given, without
    // limiting it.
    for (int app : {1, 4, 7, -3, 0}) {
        s_control->QML_SetCurrentPlayApp(app);
        EXPECT_EQ(s_control->QML_GetCurrentPlayApp(), app);
    }

    EXPECT_FALSE(s_control->QML_GetMapShowCancel());
    s_control->QML_SetMapShowCancel(true);
    EXPECT_TRUE(s_control->QML_GetMapShowCancel());
    s_control->QML_SetMapShowCancel(false);
    EXPECT_FALSE(s_control->QML_GetMapShowCancel());
}

TEST_F(LinkSessionTest, CallbacksAndGettersLogTheirLines)
{
    struct Row {
        const char *what;
        std::function<void()> action;
        const char *log;
    };
    // The rows build on each other and must keep their order. The source type prints 3 because the
    // stop row ran before it and the ignored stop changed nothing; the map getter prints 1 because
    // the row above set it. An empty text means that nothing may be printed at all.
    const Row rows[] = {
        {"connection", [] { nifsim::fire<SessionCB>("NIF_PlugInConnectionNotify", nullptr); },
         "-----------[tavrel]---------NIF_ConnectionCB---\n"},
        {"disconnection", [] { nifsim::fire<SessionCB>("NIF_PlugInDisconnectionNotify", nullptr); },
         "-----------[tavrel]---------NIF_DisconnetCB---\n"},
        {"sound state", [] { nifsim::fire<ValueCB>("NIF_PlugInPlaySoundStateNotify", nullptr, 1); }, ""},
        {"voice source", [] { nifsim::fire<ValueCB>("NIF_PlugInNaviVoiceFromTermNotify", nullptr, 2); },
         "[Tavrel]-----NIF_SoundSourceCB---iVoiceKind is 2.\n"},
        {"play", [] { nifsim::fire<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlPlayNotify", 1); },
         "-------[tavrel]-----NIF_Link_SourceCtrlPlayCB.\n"},
        {"pause", [] { nifsim::fire<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlPauseNotify", 1); },
         "-------[tavrel]-----NIF_Link_SourceCtrlPauseCB.\n"},
        {"stop", [] { nifsim::fire<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlStopNotify", 1); },
         "-------[tavrel]-----NIF_Link_SourceCtrlStopCB.\n"},
        {"ignored stop", [] { nifsim::fire<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlStopNotify", 0); }, ""},
        {"pipe", [] { nifsim::fire<SessionCB>("NIF_PlugInPipeChgNotify", nullptr); },
         "-------[tavrel]-----NIF_PipeChangeCB.\n"},
        {"source type", [] { s_control->QML_GetSourceCtrlType(); },
         "------[tavrel]-----QML_GetSourceCtrlType---iSourceCtrlType is 3.\n"},
        {"set map show cancel", [] { s_control->QML_SetMapShowCancel(true); },
         "----------[tavrel]-----QML_SetMapShowCancel=1\n"},
        {"get map show cancel", [] { s_control->QML_GetMapShowCancel(); },
         "----------[tavrel]-----QML_GetMapShowCancel=1\n"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(printed(row.action), row.log) << row.what;
}

// The flags a link callback sets are set when it arrives: whatever the controller's thread runs
// before the queued signal (the home application list of a start under way, a host message)
// sees the link state of that moment. The signals still come on the controller's thread.
TEST_F(LinkSessionTest, SessionFlagsAreSetWhenTheCallbackArrives)
{
    // Records what the application list message looks like with the link up, to compare with the
    // one sent later. The flag goes back to false so that only the callback can raise it again.
    bIsSSPLinkStatus = true;
    s_control->sendHomeAppList();
    const std::vector<interactionsim::Message> linked = interactionsim::sentMessages(65);
    ASSERT_EQ(linked.size(), 1u);
    interactionsim::clearSent();
    bIsSSPLinkStatus = false;

    QSignalSpy link(s_control, &CTavrelControl::signal_sspLinkStatusChanged);
    QSignalSpy play(s_control, &CTavrelControl::signal_SourceCtrlPlay);
    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInConnectionNotify", nullptr));
    ASSERT_TRUE(nifsim::fireFromThread<SourceCtrlCB>("NIF_Link_PlugInSourceCtrlPlayNotify", 1));
    // Nothing queued has run yet.
    EXPECT_EQ(link.count(), 0);
    EXPECT_TRUE(s_control->QML_GetSppLinkStatus());
    // Uses printedBy() directly, since printed() would also run the queue and deliver the signals
    // this test still needs to be pending.
    EXPECT_EQ(tavreltest::printedBy([&] { EXPECT_EQ(s_control->QML_GetSourceCtrlType(), 1); }),
              "------[tavrel]-----QML_GetSourceCtrlType---iSourceCtrlType is 1.\n");
    // Sent before the queued connection signal has run. Equal bytes mean the list was built with
    // the flag the callback had already set.
    s_control->sendHomeAppList();
    const std::vector<interactionsim::Message> sent = interactionsim::sentMessages(65);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, linked[0].bytes);

    s_control->QML_SetSppLinkWarningStatus();
    ASSERT_TRUE(nifsim::fireFromThread<SessionCB>("NIF_PlugInDisconnectionNotify", nullptr));
    // Read without running the queue, so the callback itself must have cleared both the link and
    // the warning.
    EXPECT_FALSE(s_control->QML_GetSppLinkStatus());
    EXPECT_EQ(s_control->QML_GetSppLinkWarningStatus(), 0);

    tavreltest::processQueued();
    // Each signal keeps the state of its own callback. The first still says true although the flag
    // is already false when it is delivered.
    ASSERT_EQ(link.count(), 2);
    EXPECT_TRUE(link.at(0).at(0).toBool());
    EXPECT_FALSE(link.at(1).at(0).toBool());
    EXPECT_EQ(play.count(), 1);
}
