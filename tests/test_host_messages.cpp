// Host interaction messages: registration, the home application list and the link version,
// the QML senders, and every handler of a message from the host, delivered on the channel's
// client thread.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <cstring>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/LinkSessionState.h"
#include "display/TavrelImage2.h"
#include "HmiSim.h"
#include "InteractionSim.h"
#include "NifSim.h"
#include "session/HostMessageState.h"
#include "TestSupport.h"

namespace {

// Shifting the value, not copying its memory, puts the lowest byte first on a machine of either
// byte order. The cast to quint32 makes the shift of a negative value well defined: -7 becomes F9
// FF FF FF.
std::string le32(qint32 v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return s;
}

// Inverse of le32. The index is not checked, so the string must hold at least offset + 4 bytes.
qint32 readLe32(const std::string &s, size_t offset)
{
    quint32 v = 0;
    // Without the cast to quint8, a byte such as F9 could be sign-extended where char is signed,
    // and its one bits would overwrite the higher bytes of the result.
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(s[offset + i])) << (8 * i);
    return qint32(v);
}

// Text of a NUL-padded field; also checks that the padding is all zero.
std::string field(const std::string &s, size_t offset, size_t size)
{
    // substr returns fewer bytes when the string ends inside the field, and throws when offset
    // lies beyond the end.
    std::string f = s.substr(offset, size);
    // At least one NUL is required, so a 15-byte field holds at most 14 bytes of text. Without a
    // NUL, end is npos: the whole field is returned and the padding search finds nothing, so only
    // the terminator check fails.
    const size_t end = f.find('\0');
    EXPECT_NE(end, std::string::npos) << "field at " << offset << " has no terminator";
    const std::string text = f.substr(0, end);
    EXPECT_EQ(f.find_first_not_of('\0', end), std::string::npos) << "padding at " << offset;
    return text;
}

// What the stand-in host saw at each message the library sent: its id and the number of
// phone-link registrations made by then.
struct SentAt {
    int id;
    size_t registrations;
};

// Observer for interactionsim::setObserver; data must point to a live std::vector<SentAt>. Taking
// the registration count at the moment of each send is what lets a test compare the order of
// events across two separate simulators.
void recordSentAt(int id, const std::string &, void *data)
{
    static_cast<std::vector<SentAt> *>(data)->push_back({id, nifsim::registrations().size()});
}

// Counts the emissions of one signal of the controller and notes the thread of the last.
struct ThreadProbe {
    QThread *thread = nullptr;
    int hits = 0;
    QMetaObject::Connection connection;

    // The connection names no receiver object, so the lambda runs directly in whichever thread
    // emits the signal, and that is the thread noted. The lambda holds this, so a probe must stay
    // at its address for as long as it is connected.
    template <typename Signal>
    ThreadProbe(CTavrelControl *control, Signal signal)
    {
        connection = QObject::connect(control, signal, [this] {
            thread = QThread::currentThread();
            ++hits;
        });
    }
    // Ends the connection before the members go away; a later emission would otherwise write into
    // a destroyed probe, as the controller outlives it.
    ~ThreadProbe() { QObject::disconnect(connection); }
};

class HostMessagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = new tavreltest::TempRoot;
        s_root->write(QStringLiteral("./qml_link/version.ini"), "version=1.0.3\n");
        interactionsim::reset();
        s_control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
        s_control->startApp(nullptr);
    }
    static void TearDownTestSuite() { delete s_root; }

    // Empties the send and call logs so that a test counts only its own messages, and puts the
    // link into the state "not connected, show type 0". The recorded registrations must survive
    // this, since they were made before the first SetUp.
    void SetUp() override
    {
        interactionsim::clearSent();
        nifsim::clearLog();
        bIsSSPLinkStatus = false;
        iLinkShowFlag = 0;
    }

    // Sends a message as the host would and lets the controller's thread handle it.
    static void hostSends(int id, const std::string &bytes)
    {
        // The order matters: only after the client thread has delivered the message can the work
        // it queued for the controller's thread be processed. A failed ASSERT here leaves this
        // helper only; the calling test goes on.
        interactionsim::inject(id, bytes);
        ASSERT_TRUE(interactionsim::waitDelivered());
        tavreltest::processQueued();
    }

    static tavreltest::TempRoot *s_root;
    static CTavrelControl *s_control;
};

tavreltest::TempRoot *HostMessagesTest::s_root = nullptr;
CTavrelControl *HostMessagesTest::s_control = nullptr;

} // namespace

TEST_F(HostMessagesTest, IdsAreRegisteredWithTheirSizesBeforeTheClientThreadStarts)
{
    // Pairs of message id and payload size in bytes. The vectors are compared element by element,
    // so the order of registration counts too: 53 comes before 52, and 57 before 55. A size of 0
    // stands for a message without payload.
    const std::vector<std::pair<int, int>> expected = {
        {50, 4}, {51, 4}, {53, 4}, {52, 4}, {54, 4}, {57, 64}, {55, 4}, {60, 8}, {63, 0}, {64, 0}, {65, 1964},
        {66, 4}, {67, 0}, {68, 1}, {69, 4}, {73, 22}, {75, 0}, {77, 4}, {79, 4}, {82, 1}, {84, 0}};
    EXPECT_EQ(interactionsim::registeredIds(), expected);
    EXPECT_EQ(interactionsim::clientStarts(), 1);
    // The number of ids known when the client thread started must already be the full 21; an id
    // registered afterwards would make it smaller.
    EXPECT_EQ(interactionsim::registeredAtLastClientStart(), int(expected.size()));
}

TEST_F(HostMessagesTest, StartSendsTheHomeListOnceRegisteredAndThenTheVersion)
{
    // Resetting first ties the registrations counted below to this one start.
    nifsim::reset();
    bIsSSPLinkStatus = true;
    std::vector<SentAt> sentAt;
    // The observer writes into a local vector, so it is removed again right after the call, before
    // the vector can go out of scope.
    interactionsim::setObserver(recordSentAt, &sentAt);
    const std::string out = tavreltest::printedBy([] { s_control->startTavrelApp(); });
    interactionsim::setObserver(nullptr, nullptr);

    const size_t registrations = nifsim::registrations().size();
    // Without this check, a start that registers nothing would pass the comparison below as 0 ==
    // 0.
    ASSERT_GT(registrations, 0u);
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_EQ(sentAt[0].id, 65);
    // The count taken when message 65 went out equals the final count, so no registration followed
    // it.
    EXPECT_EQ(sentAt[0].registrations, registrations) << "home list sent before every registration was made";
    EXPECT_EQ(sentAt[1].id, 57);
    EXPECT_NE(out.find("---[tavrel]-----ssplink_start_OK-----\n"), std::string::npos) << out;
    // The list carries the link state of that moment.
    EXPECT_EQ(readLe32(interactionsim::sentMessages(65).at(0).bytes, 4), 1);
}

TEST_F(HostMessagesTest, HomeApplicationListIsLaidOutByteForByte)
{
    struct Entry {
        int id;
        const char *name, *gbk, *icon, *pressed;
    };
    const Entry entries[] = {
        {1, "Navi", "\xB5\xBC\xBA\xBD", "P4Q_icon_Navi_98.png", "P4Q_icon_Navi_98_p.png"},
        {2, "Weather", "\xCC\xEC\xC6\xF8", "P4Q_icon_Weather_98.png", "P4Q_icon_Weather_98_p.png"},
        {3, "News", "\xD0\xC2\xCE\xC5", "P4Q_icon_News_98.png", "P4Q_icon_News_98_p.png"},
        {4, "Radio", "\xB5\xE7\xCC\xA8", "P4Q_icon_Himalayan_98.png", "P4Q_icon_Himalayan_98_p.png"},
        {5, "Music", "\xD2\xF4\xC0\xD6", "P4Q_icon_baidumusic_98.png", "P4Q_icon_baidumusic_98_p.png"},
    };
    // The same list is checked in both link states; only the integer at offset 4 may differ.
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "connected" : "not connected");
        interactionsim::clearSent();
        bIsSSPLinkStatus = linked;
        s_control->sendHomeAppList();
        const auto sent = interactionsim::sentMessages(65);
        ASSERT_EQ(sent.size(), 1u);
        const std::string &m = sent[0].bytes;
        // Must be an ASSERT, as the reads below index the string without a bounds check.
        ASSERT_EQ(m.size(), 1964u);
        EXPECT_EQ(readLe32(m, 0), 5);
        EXPECT_EQ(readLe32(m, 4), linked ? 1 : 0);
        EXPECT_EQ(field(m, 8, 100), "/usr/bin/qml_link/images/Tavrel/Type_I_Home/I_02_Home/");
        for (int i = 0; i < 8; ++i) {
            // The header takes 4 + 4 + 100 = 108 bytes and a slot 15 + 11 + 100 + 100 + 2 + 4 =
            // 232. Slot 4 thus starts at 108 + 4 * 232 = 1036, and the eight slots end at 108 + 8
            // * 232 = 1964, the size of the message.
            const size_t at = 108 + size_t(i) * 232;
            // Five entries are in use; the three slots after them are still sent and must be zero
            // throughout.
            if (i >= 5) {
                EXPECT_EQ(m.substr(at, 232), std::string(232, '\0')) << "slot " << i;
                continue;
            }
            const Entry &e = entries[i];
            EXPECT_EQ(field(m, at, 15), e.name);
            EXPECT_EQ(field(m, at + 15, 11), e.gbk);
            EXPECT_EQ(field(m, at + 26, 100), e.icon);
            EXPECT_EQ(field(m, at + 126, 100), e.pressed);
            // Two padding bytes bring the id to offset 228, a multiple of four. They are checked
            // as well, so that no leftover memory reaches the host.
            EXPECT_EQ(m.substr(at + 226, 2), std::string(2, '\0'));
            EXPECT_EQ(readLe32(m, at + 228), e.id);
        }
    }
}

TEST_F(HostMessagesTest, LinkVersionIsLatin1InSixtyFourZeroFilledBytes)
{
    s_control->sendLocalLinkVersion();
    const auto sent = interactionsim::sentMessages(57);
    ASSERT_EQ(sent.size(), 1u);
    // The text is the one SetUpTestSuite wrote to version.ini. Growing the string to 64 adds 59
    // zero bytes, so the comparison covers the padding too.
    std::string expected = "1.0.3";
    expected.resize(64, '\0');
    EXPECT_EQ(sent[0].bytes, expected);
}

TEST_F(HostMessagesTest, QmlSendersSendTheirPayloads)
{
    bIsSSPLinkStatus = true;
    struct Row {
        const char *method;
        QVariantList args;
        int id;
        std::string bytes;
        const char *log;   // "" for none
    };
    // Expected bytes for type 0x1234 and result -7: 34 12, two zero padding bytes, then F9 FF FF
    // FF. The explicit length 4 is needed because a plain C string would end at the first zero.
    const std::string vr = std::string("\x34\x12\0\0", 4) + le32(-7);
    // Integers travel as four bytes and booleans as one. The connect status row expects 1 because
    // the link flag is set above.
    const Row rows[] = {
        {"QML_CloseTavrel", {}, 51, le32(0), "----------[tavrel]-----QML_CloseTavrel---\n"},
        {"QML_ShowTavrel", {}, 51, le32(1), "----------[tavrel]-----QML_ShowTavrel---\n"},
        {"QML_HideTavrelUpgrade", {}, 54, le32(0), "----------[tavrel]-----QML_HideTavrelUpgrade---\n"},
        {"QML_ShowTavrelUpgrade", {}, 54, le32(1), "----------[tavrel]-----QML_ShowTavrelUpgrade---\n"},
        {"QML_ChangeLinkMapShowStatus", {3}, 50, le32(3),
         "----------[tavrel]-----QML_ChangeLinkMapShowStatus---status is 3.\n"},
        {"QML_NotifyNaviEnterned", {}, 64, "", "-------[Tavrel]------QML_NotifyNaviEnterned-------.\n"},
        {"QML_ChangeToHalfMode", {}, 67, "", ""},
        {"QML_NotifyConnectStatus", {}, 68, std::string(1, '\1'),
         "------[tavrel]-----QML_NotifyConnectStatus---connect status is 1.\n"},
        {"QML_NotifyTavrelDisplayOK", {}, 75, "", "-----[tavrel]-----QML_NotifyTavrelDisplayOK-\n"},
        {"QML_NotifyStartOK", {}, 55, le32(1), "-----[tavrel]-----QML_NotifyStartOK-\n"},
        {"QML_NotifyDisconnectTextIndex", {-2}, 79, le32(-2),
         "-----[tavrel]-----QML_NotifyDisconnectTextIndex---iIndex is -2.\n"},
        {"QML_NotifyFlickForbidFlag", {true}, 82, std::string(1, '\1'),
         "-----[tavrel]-----QML_NotifyFlickForbidFlag---bIsForbid is 1.\n"},
        {"QML_NotifyFlickForbidFlag", {false}, 82, std::string(1, '\0'),
         "-----[tavrel]-----QML_NotifyFlickForbidFlag---bIsForbid is 0.\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.method);
        interactionsim::clearSent();
        bool ok = false;
        const std::string out = tavreltest::printedBy([&] {
            // The methods are called by name, as QML does. invokeMethod returns false when no
            // invokable method matches the name and argument types, so a bool must be passed as
            // bool and not as int. A row with more than one argument would leave ok false and
            // fail.
            switch (row.args.size()) {
            case 0: ok = QMetaObject::invokeMethod(s_control, row.method); break;
            case 1:
                ok = row.args[0].type() == QVariant::Bool
                         ? QMetaObject::invokeMethod(s_control, row.method, Q_ARG(bool, row.args[0].toBool()))
                         : QMetaObject::invokeMethod(s_control, row.method, Q_ARG(int, row.args[0].toInt()));
                break;
            }
        });
        ASSERT_TRUE(ok);
        EXPECT_EQ(out, row.log);
        // Asks for messages of every id, so a sender that also sent something else would fail.
        const auto sent = interactionsim::sentMessages();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, row.id);
        EXPECT_EQ(sent[0].bytes, row.bytes);
    }

    interactionsim::clearSent();
    // Called directly, since the table handles at most one argument. The result comes first in the
    // call but second in the message; 0x1234 is logged as 4660.
    EXPECT_EQ(tavreltest::printedBy([] { s_control->QML_SendVRResult(-7, 0x1234); }),
              "----------[tavrel]-----QML_SendVRResult---usVRType is 4660, iResult is -7.\n");
    ASSERT_EQ(interactionsim::sentMessages(60).size(), 1u);
    EXPECT_EQ(interactionsim::sentMessages(60)[0].bytes, vr);

    // The table above has already called QML_NotifyNaviEnterned, so the log is emptied to leave
    // exactly one call to compare.
    nifsim::clearLog();
    s_control->QML_NotifyNaviEnterned();
    EXPECT_EQ(nifsim::callsTo("NIF_NaviUseNet"), std::vector<std::string>{"NIF_NaviUseNet(1)"});
}

TEST_F(HostMessagesTest, ShowTypeIsKeptAndReachesQmlOnTheControllersThread)
{
    QSignalSpy spy(s_control, &CTavrelControl::signalLinkAppVisibleStatus);
    QThread *signalThread = nullptr;
    // The direct connection is essential: it runs the lambda in the emitting thread. With the
    // default type, an emission from another thread would be queued to the controller's thread,
    // and the check would pass whatever thread emitted.
    const QMetaObject::Connection probe =
        QObject::connect(s_control, &CTavrelControl::signalLinkAppVisibleStatus, s_control,
                         [&] { signalThread = QThread::currentThread(); }, Qt::DirectConnection);
    hostSends(51, le32(2));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 2);
    EXPECT_EQ(iLinkShowFlag, 2);
    EXPECT_EQ(signalThread, s_control->thread());
    // The lambda refers to a local variable, so it must not stay connected after the test.
    QObject::disconnect(probe);

    hostSends(51, le32(0));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][0].toInt(), 0);
    EXPECT_EQ(iLinkShowFlag, 0);
}

TEST_F(HostMessagesTest, VoiceRequestReachesQmlOnlyWhileShownAndConnected)
{
    struct Row {
        int showType;
        bool linked;
        bool toQml;
    };
    // Only show types 1 and 2 let a request through, and only with the link up; 0 and 3 are
    // refused even when connected.
    const Row rows[] = {{1, true, true}, {2, true, true}, {0, true, false}, {3, true, false},
                        {1, false, false}, {2, false, false}};
    QSignalSpy spy(s_control, &CTavrelControl::signalVRMessage);
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "show " << row.showType << " linked " << row.linked);
        spy.clear();
        // The show type is set through message 51, as the host does it, while the link flag is set
        // directly. The send log is then cleared so that only the answer to the voice request
        // remains.
        hostSends(51, le32(row.showType));
        bIsSSPLinkStatus = row.linked;
        interactionsim::clearSent();
        hostSends(60, std::string("\x07\x00\x00\x00", 4) + le32(0));
        if (row.toQml) {
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy[0][0].value<ushort>(), 7);
            EXPECT_TRUE(interactionsim::sentMessages(60).empty());
        } else {
            EXPECT_EQ(spy.count(), 0);
            const auto refusal = interactionsim::sentMessages(60);
            ASSERT_EQ(refusal.size(), 1u);
            // A refusal repeats the requested type, here 7, and carries -1 as the result.
            EXPECT_EQ(refusal[0].bytes, std::string("\x07\x00\x00\x00", 4) + le32(-1));
        }
    }
}

TEST_F(HostMessagesTest, IntMessagesEmitTheirSignals)
{
    QSignalSpy fullMode(s_control, &CTavrelControl::signalChangeToFullMode);
    QSignalSpy hardKey(s_control, &CTavrelControl::signalHKEvent);
    QSignalSpy textIndex(s_control, &CTavrelControl::signalDisconnectTextIndexChanged);
    QSignalSpy gc(s_control, &CTavrelControl::signalMemoryGC);
    // The value -3 shows that the key type keeps its sign, and message 84 has to work with no
    // payload at all.
    hostSends(66, le32(4));
    hostSends(77, le32(-3));
    hostSends(79, le32(9));
    hostSends(84, "");
    ASSERT_EQ(fullMode.count(), 1);
    EXPECT_EQ(fullMode[0][0].toUInt(), 4u);
    ASSERT_EQ(hardKey.count(), 1);
    EXPECT_EQ(hardKey[0][0].toInt(), -3);
    ASSERT_EQ(textIndex.count(), 1);
    EXPECT_EQ(textIndex[0][0].toInt(), 9);
    EXPECT_EQ(gc.count(), 1);
}

TEST_F(HostMessagesTest, BackgroundMessageSwitchesTheHostBackgroundAndNamesItsImage)
{
    QSignalSpy spy(s_control, &CTavrelControl::signalChangeBackground);
    hostSends(69, le32(3));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(),
              QStringLiteral("/usr/bin/qml_link/images/Tavrel/Common/P4Q_Background/P4Q_Background_3.png"));
    // back() on an empty vector is undefined, hence the ASSERT. Only the last entry is compared,
    // because SetUp does not clear this list and earlier tests may have added to it.
    ASSERT_FALSE(hmisim::backgroundTypes().empty());
    EXPECT_EQ(hmisim::backgroundTypes().back(), 3);
}

TEST_F(HostMessagesTest, LanguageMessageChangesTheLanguage)
{
    QSignalSpy spy(s_control, &CTavrelControl::signalLanguageChanged);
    hostSends(52, le32(2));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(s_control->getLanguageType(), 2);
    // A second, different value shows that the getter follows each message; it also leaves
    // language 1 behind for the tests that follow.
    hostSends(52, le32(1));
    EXPECT_EQ(s_control->getLanguageType(), 1);
}

TEST_F(HostMessagesTest, StopGuideMessageTellsTheServiceTheNetworkIsNoLongerUsed)
{
    hostSends(63, "");
    const std::vector<std::string> calls = nifsim::callLog();
    // rfind with position 0 can match only at the start, so this finds the call by its prefix
    // whatever its arguments are.
    const auto stop = std::find_if(calls.begin(), calls.end(),
                                   [](const std::string &c) { return c.rfind("NIF_Gid_StopGuide", 0) == 0; });
    const auto net = std::find(calls.begin(), calls.end(), "NIF_NaviUseNet(0)");
    // Both iterators must be valid before their positions are compared; an end iterator would make
    // the distances meaningless.
    ASSERT_NE(stop, calls.end()) << "guidance not stopped";
    ASSERT_NE(net, calls.end());
    EXPECT_LT(stop - calls.begin(), net - calls.begin()) << "guidance stops before the network is released";
    EXPECT_EQ(nifsim::callsTo("NIF_NaviUseNet"), std::vector<std::string>{"NIF_NaviUseNet(0)"});
}

TEST_F(HostMessagesTest, ShortOrMissingPayloadsAreIgnored)
{
    QSignalSpy show(s_control, &CTavrelControl::signalLinkAppVisibleStatus);
    QSignalSpy lang(s_control, &CTavrelControl::signalLanguageChanged);
    QSignalSpy bg(s_control, &CTavrelControl::signalChangeBackground);
    QSignalSpy vr(s_control, &CTavrelControl::signalVRMessage);
    // With show type 1 and the link up, a complete voice request would pass. So neither a signal
    // nor a refusal below can be explained by the link state, only by the length of the payload.
    iLinkShowFlag = 1;
    bIsSSPLinkStatus = true;
    for (int id : {51, 52, 54, 66, 69, 77, 79}) {
        // Lengths 0, 1 and 3 are all short of a four-byte integer, 3 by a single byte.
        for (const std::string &payload : {std::string(), std::string("\x01", 1), std::string("\x01\x02\x03", 3)}) {
            SCOPED_TRACE(testing::Message() << "message " << id << ", " << payload.size() << " bytes");
            hostSends(id, payload);
        }
    }
    // For the voice request the limit is two bytes, the size of its type, so 0 and 1 bytes are too
    // few.
    hostSends(60, "");
    hostSends(60, std::string("\x05", 1));
    hostSends(12345, le32(1));   // unknown id
    EXPECT_EQ(show.count(), 0);
    EXPECT_EQ(lang.count(), 0);
    EXPECT_EQ(bg.count(), 0);
    EXPECT_EQ(vr.count(), 0);
    EXPECT_EQ(iLinkShowFlag, 1);
    EXPECT_TRUE(interactionsim::sentMessages().empty());

    // The voice type is whole in two bytes: a request cut after it still counts.
    hostSends(60, std::string("\x05\x00", 2));
    ASSERT_EQ(vr.count(), 1);
    EXPECT_EQ(vr[0][0].value<ushort>(), 5);
}

TEST_F(HostMessagesTest, VinIsCutToFifteenBytesAndShownAsQrCode)
{
    struct Row {
        std::string payload;
        std::string vin;
    };
    // The row without a terminator comes last on purpose of the check after the loop, which
    // expects its fifteen X characters to be still in place.
    const Row rows[] = {
        {"LSVAU2180N2183294", "LSVAU2180N21832"},                        // 17 characters: the first 15
        {std::string("WVWZZZ1JZ3W\0garbage", 19), "WVWZZZ1JZ3W"},         // NUL-terminated inside the field
        {"SHORT", "SHORT"},                                              // shorter than the field
        {std::string(22, 'X'), std::string(15, 'X')},                     // no terminator at all
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.vin);
        hostSends(73, row.payload);
        // Building a string from the array relies on a NUL after the text, so the 22-byte row also
        // proves that the stored copy is terminated.
        EXPECT_EQ(std::string(acVINID), row.vin);
        EXPECT_EQ(std::string(acImageVINID), row.vin);
    }

    // A message without payload leaves the VIN as it was.
    hostSends(73, "");
    EXPECT_EQ(std::string(acVINID), std::string(15, 'X'));

    hostSends(73, "LSVAU2180N2183294");
    QImage image(CTavrelImage2::ItemSize, CTavrelImage2::ItemSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill gives whatever the item does not paint a known
    // colour.
    image.fill(Qt::gray);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // decoder reads it.
        QPainter painter(&image);
        s_control->imageViewer2()->paint(&painter);
    }
    EXPECT_EQ(tavreltest::decodeQrCode(image), QStringLiteral("LSVAU2180N21832"));
}

TEST_F(HostMessagesTest, EveryMessageIsLoggedAndItsHandlerLogsAfterItsEffect)
{
    struct Row {
        int id;
        std::string payload;
        const char *handlerLog;   // after "Received message is <id>."; "" for none
    };
    const Row rows[] = {
        {51, le32(2), "---------[Tavrel]--------Received message is 51---show type is 2.\n"},
        {51, "", ""},   // no payload: logged and ignored
        {52, le32(1), "---------[Tavrel]--------Received message is 52---lanuage type is 1.\n"},
        {54, le32(1), "---------[Tavrel]--------Received message is 54---show type is 1.\n"},
        {60, std::string("\x07\x00\x00\x00", 4) + le32(0),
         "----------[tavrel]-----QML_SendVRResult---usVRType is 7, iResult is -1.\n"
         "---------[Tavrel]--------Received message is 60---VR type is 7.\n"},
        {66, le32(4), "---------[Tavrel]--------Received message is 66---App ID is 4.\n"},
        {69, le32(3),
         "---------[Tavrel]--------Received message is 69---BK type is 3---path is "
         "/usr/bin/qml_link/images/Tavrel/Common/P4Q_Background/P4Q_Background_3.png.\n"},
        {73, "ABC", "---------[Tavrel]--------Received message is 73--- VIN ID is ABC.\n"},
        {77, le32(-3), "---------[Tavrel]--------Received message is 77---iHKType is -3.\n"},
        {79, le32(9), "---------[Tavrel]--------Received message is 79---iIndex is 9.\n"},
        {84, "", ""},
        {999, le32(1), ""},   // unknown id
    };
    // The first row raises the show type to 2 again, but the link flag is still false from SetUp.
    // Request 60 is therefore refused, which is why its row expects iResult -1.
    hostSends(51, le32(0));   // voice requests are refused
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "message " << row.id << ", " << row.payload.size() << " bytes");
        // The capture spans delivery and queued work, so it holds the receipt line as well as the
        // handler's own. For message 60 the refusal is logged before the handler's line, which
        // shows that the effect comes first.
        const std::string out = tavreltest::printedBy([&] { hostSends(row.id, row.payload); });
        EXPECT_EQ(out, "---------[Tavrel]--------Received message is " + std::to_string(row.id) + ".\n" +
                           row.handlerLog);
    }
}

TEST_F(HostMessagesTest, SignalsOfHostMessagesAreEmittedOnTheControllersThread)
{
    struct Row {
        int id;
        std::string payload;
        std::function<std::unique_ptr<ThreadProbe>()> probe;
    };
    // Builds a factory instead of a probe, so the connection is made only when its row runs.
    // std::function lets signals of different types share one table, and the unique_ptr keeps the
    // probe at a fixed address.
    auto on = [](auto signal) {
        return [signal] { return std::make_unique<ThreadProbe>(s_control, signal); };
    };
    const Row rows[] = {
        {51, le32(1), on(&CTavrelControl::signalLinkAppVisibleStatus)},   // shown: voice requests pass
        {52, le32(1), on(&CTavrelControl::signalLanguageChanged)},
        {60, std::string("\x07\x00\x00\x00", 4) + le32(0), on(&CTavrelControl::signalVRMessage)},
        {66, le32(4), on(&CTavrelControl::signalChangeToFullMode)},
        {69, le32(3), on(&CTavrelControl::signalChangeBackground)},
        {77, le32(1), on(&CTavrelControl::signalHKEvent)},
        {79, le32(2), on(&CTavrelControl::signalDisconnectTextIndexChanged)},
        {84, "", on(&CTavrelControl::signalMemoryGC)},
    };
    // The voice row needs both this flag and the show type 1 set by the first row, so message 51
    // must stay ahead of 60 in the table.
    bIsSSPLinkStatus = true;
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "message " << row.id);
        const std::unique_ptr<ThreadProbe> probe = row.probe();
        hostSends(row.id, row.payload);
        // Exactly one emission is required; with none, the thread would still be null.
        EXPECT_EQ(probe->hits, 1);
        EXPECT_EQ(probe->thread, s_control->thread());
    }
}
