// Host interaction messages: what the controller sends the HMI host, and what it does with the
// host's messages.
#include "controller/TavrelControl.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/HostMessages.h"
#include "core/LinkSessionState.h"
#include "display/TavrelImage2.h"
#include "hmi/Multileton.h"
#include "hmi/SystemCtrl.h"
#include "NIF.h"
#include "session/HostMessageState.h"
#include "XXXAndNaviIntercation.h"

HostMessageState hostMessageState;

using namespace tavrel;

namespace {

// ---- the home application list (message 65) ----

constexpr int kHomeListSize = 1964;
constexpr int kLinkVersionSize = 64;   // message 57: Latin-1 text, NUL-terminated
constexpr int kHomeAppSlots = 8;
constexpr int kHomeAppSize = 232;
constexpr int kHomeAppsOffset = 108;
constexpr char kHomeIconFolder[] = "/usr/bin/qml_link/images/Tavrel/Type_I_Home/I_02_Home/";

struct HomeApp {
    int id;
    const char *name;
    const char *nameGbk;
    const char *icon;
    const char *pressedIcon;
};

const HomeApp kHomeApps[] = {
    {1, "Navi", "\xB5\xBC\xBA\xBD", "P4Q_icon_Navi_98.png", "P4Q_icon_Navi_98_p.png"},
    {2, "Weather", "\xCC\xEC\xC6\xF8", "P4Q_icon_Weather_98.png", "P4Q_icon_Weather_98_p.png"},
    {3, "News", "\xD0\xC2\xCE\xC5", "P4Q_icon_News_98.png", "P4Q_icon_News_98_p.png"},
    {4, "Radio", "\xB5\xE7\xCC\xA8", "P4Q_icon_Himalayan_98.png", "P4Q_icon_Himalayan_98_p.png"},
    {5, "Music", "\xD2\xF4\xC0\xD6", "P4Q_icon_baidumusic_98.png", "P4Q_icon_baidumusic_98_p.png"},
};
static_assert(sizeof kHomeApps / sizeof kHomeApps[0] <= kHomeAppSlots, "the home list holds eight entries");
static_assert(kHomeAppsOffset + kHomeAppSlots * kHomeAppSize == kHomeListSize, "home list layout");

// Little-endian 32-bit int at `offset`.
void putInt(QByteArray &buf, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        buf[offset + i] = char((quint32(value) >> (8 * i)) & 0xff);
}

// NUL-padded text in a field of `size` bytes; the text never fills the last byte.
void putText(QByteArray &buf, int offset, int size, const char *text)
{
    const int n = qMin(int(std::strlen(text)), size - 1);
    std::memcpy(buf.data() + offset, text, size_t(n));
}

QByteArray homeAppList(bool linked)
{
    QByteArray buf(kHomeListSize, '\0');
    putInt(buf, 0, int(sizeof kHomeApps / sizeof kHomeApps[0]));
    putInt(buf, 4, linked ? 1 : 0);
    putText(buf, 8, 100, kHomeIconFolder);
    int offset = kHomeAppsOffset;
    for (const HomeApp &app : kHomeApps) {
        putText(buf, offset + 0, 15, app.name);
        putText(buf, offset + 15, 11, app.nameGbk);
        putText(buf, offset + 26, 100, app.icon);
        putText(buf, offset + 126, 100, app.pressedIcon);
        putInt(buf, offset + 228, app.id);
        offset += kHomeAppSize;
    }
    return buf;
}

// ---- messages from the host ----

// A payload copied off the channel's buffer. The message table guarantees that it holds at
// least the bytes its handler reads.
struct Payload {
    QByteArray bytes;

    // The little-endian int at the start.
    qint32 int32() const
    {
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(bytes[i])) << (8 * i);
        return qint32(v);
    }

    // The little-endian unsigned short at the start.
    quint16 uint16() const { return quint16(quint8(bytes[0]) | (quint8(bytes[1]) << 8)); }
};

// Handlers run on the controller's thread with a copy of the payload. Each logs its line after
// the effect.
void onLinkShow(CTavrelControl *c, const Payload &p)
{
    const qint32 type = p.int32();
    iLinkShowFlag = type;
    emit c->signalLinkAppVisibleStatus(type);
    std::printf("---------[Tavrel]--------Received message is %d---show type is %d.\n", MsgLinkShow, type);
}

void onLanguage(CTavrelControl *c, const Payload &p)
{
    const qint32 language = p.int32();
    c->reqChangeLanguage(language);
    std::printf("---------[Tavrel]--------Received message is %d---lanuage type is %d.\n", MsgLanguage, language);
}

void onUpgradeShow(CTavrelControl *, const Payload &p)
{
    const qint32 type = p.int32();
    std::printf("---------[Tavrel]--------Received message is %d---show type is %d.\n", MsgUpgradeShow, type);
}

void onVoiceRecognition(CTavrelControl *c, const Payload &p)
{
    // uint16 usVRType, two zero bytes, int iResult; only the type is used.
    const quint16 vrType = p.uint16();
    if ((iLinkShowFlag == 1 || iLinkShowFlag == 2) && bIsSSPLinkStatus)
        emit c->signalVRMessage(vrType);
    else
        c->QML_SendVRResult(-1, vrType);
    std::printf("---------[Tavrel]--------Received message is %d---VR type is %d.\n", MsgVoiceRecognition, vrType);
}

void onStopGuide(CTavrelControl *c, const Payload &)
{
    c->QML_NIF_Gid_StopGuide();
    NIF_NaviUseNet(0);
}

void onFullMode(CTavrelControl *c, const Payload &p)
{
    const qint32 appId = p.int32();
    emit c->signalChangeToFullMode(uint(appId));
    std::printf("---------[Tavrel]--------Received message is %d---App ID is %d.\n", MsgFullMode, appId);
}

void onBackground(CTavrelControl *c, const Payload &p)
{
    const qint32 type = p.int32();
    CMultileton<CSystemCtrl>::instance()->setBackGroundType(type);
    const QString path = QStringLiteral("/usr/bin/qml_link/images/Tavrel/Common/") + QStringLiteral("P4Q_Background/")
                         + QStringLiteral("P4Q_Background_") + QString::number(type) + QStringLiteral(".png");
    emit c->signalChangeBackground(path);
    std::printf("---------[Tavrel]--------Received message is %d---BK type is %d---path is %s.\n", MsgBackground, type,
                path.toUtf8().constData());
}

void onVIN(CTavrelControl *c, const Payload &p)
{
    // At most the first 15 bytes; a shorter payload gives what is there.
    constexpr int kVinBytes = 15;
    std::memset(acVINID, 0, sizeof acVINID);
    std::memcpy(acVINID, p.bytes.constData(), size_t(qMin(p.bytes.size(), kVinBytes)));
    if (CTavrelImage2 *viewer = c->imageViewer2())
        viewer->setVINID(acVINID, unsigned(std::strlen(acVINID)));
    std::printf("---------[Tavrel]--------Received message is %d--- VIN ID is %s.\n", MsgVIN, acVINID);
}

void onHardKey(CTavrelControl *c, const Payload &p)
{
    const qint32 type = p.int32();
    emit c->signalHKEvent(type);
    std::printf("---------[Tavrel]--------Received message is %d---iHKType is %d.\n", MsgHardKey, type);
}

void onDisconnectTextIndex(CTavrelControl *c, const Payload &p)
{
    const qint32 index = p.int32();
    emit c->signalDisconnectTextIndexChanged(index);
    std::printf("---------[Tavrel]--------Received message is %d---iIndex is %d.\n", MsgDisconnectTextIndex, index);
}

void onFreeMemory(CTavrelControl *c, const Payload &)
{
    emit c->signalMemoryGC();
}

// Every message id, in registration order, with the payload size registered for it, the bytes
// its handler needs (a shorter payload is logged and ignored; 0: none needed) and the handler
// of a message from the host (null for the messages only sent to the host).
struct HostMessage {
    int id;
    int size;
    int needs;
    void (*handle)(CTavrelControl *, const Payload &);
};

const HostMessage kHostMessages[] = {
    {MsgMapShowStatus, 4, 0, nullptr},
    {MsgLinkShow, 4, 4, onLinkShow},
    {MsgVoiceSource, 4, 0, nullptr},
    {MsgLanguage, 4, 4, onLanguage},
    {MsgUpgradeShow, 4, 4, onUpgradeShow},
    {MsgLinkVersion, kLinkVersionSize, 0, nullptr},
    {MsgStartOK, 4, 0, nullptr},
    {MsgVoiceRecognition, 8, 2, onVoiceRecognition},   // only the voice type is read
    {MsgStopGuide, 0, 0, onStopGuide},
    {MsgNaviEntered, 0, 0, nullptr},
    {MsgHomeAppList, kHomeListSize, 0, nullptr},
    {MsgFullMode, 4, 4, onFullMode},
    {MsgHalfMode, 0, 0, nullptr},
    {MsgLinkState, 1, 0, nullptr},
    {MsgBackground, 4, 4, onBackground},
    {MsgVIN, 22, 1, onVIN},                             // what is there, at most 15 bytes
    {MsgDisplayOK, 0, 0, nullptr},
    {MsgHardKey, 4, 4, onHardKey},
    {MsgDisconnectTextIndex, 4, 4, onDisconnectTextIndex},
    {MsgFlickForbid, 1, 0, nullptr},
    {MsgFreeMemory, 0, 0, onFreeMemory},
};

} // namespace

// ---- senders ----

void tavrel::sendHostInt(int id, qint32 value)
{
    QByteArray buf(4, '\0');
    putInt(buf, 0, value);
    NAVI_SEND_MSG_TO_XXX(id, buf.data(), buf.size());
}

void tavrel::sendHostByte(int id, bool value)
{
    char byte = value ? 1 : 0;
    NAVI_SEND_MSG_TO_XXX(id, &byte, 1);
}

void tavrel::sendHostEmpty(int id)
{
    NAVI_SEND_MSG_TO_XXX(id, nullptr, 0);
}

namespace {

// The host channel's callback. Runs on the channel's client thread: copies the payload and
// hands the message to the controller's thread.
int ClientProcessFunction(int iMsgId, void *pData, int iLen)
{
    std::printf("---------[Tavrel]--------Received message is %d.\n", iMsgId);
    for (const HostMessage &m : kHostMessages) {
        if (m.id != iMsgId || !m.handle)
            continue;
        // Never more than the id's registered size is taken: no handler reads beyond it.
        const int len = pData ? qBound(0, iLen, m.size) : 0;
        if (len < m.needs)
            return 0;
        const Payload payload{QByteArray(static_cast<const char *>(pData), len)};
        auto handle = m.handle;
        tavrel::onControllerThread([handle, payload] { handle(tavrel::controller(), payload); });
        return 0;
    }
    return 0;
}

} // namespace

void CTavrelControl::registeInteractionMsgAndCallBack()
{
    for (const HostMessage &m : kHostMessages)
        NAVI_RegisterInteractionMsg(m.id, m.size);
    RegisterClientCallBackAndStartClientThread(ClientProcessFunction);
}

void CTavrelControl::sendHomeAppList()
{
    QByteArray list = homeAppList(bIsSSPLinkStatus);
    NAVI_SEND_MSG_TO_XXX(MsgHomeAppList, list.data(), list.size());
}

void CTavrelControl::sendLocalLinkVersion()
{
    // Latin-1, NUL-terminated, at most 63 characters in 64 zero-filled bytes.
    QByteArray buf(kLinkVersionSize, '\0');
    const QByteArray version = GetLocalVersion().toLatin1().left(kLinkVersionSize - 1);
    std::memcpy(buf.data(), version.constData(), size_t(version.size()));
    NAVI_SEND_MSG_TO_XXX(MsgLinkVersion, buf.data(), buf.size());
}

// ---- senders of QML ----

void CTavrelControl::QML_CloseTavrel()
{
    puts("----------[tavrel]-----QML_CloseTavrel---");
    sendHostInt(MsgLinkShow, 0);
}

void CTavrelControl::QML_ShowTavrel()
{
    puts("----------[tavrel]-----QML_ShowTavrel---");
    sendHostInt(MsgLinkShow, 1);
}

void CTavrelControl::QML_HideTavrelUpgrade()
{
    puts("----------[tavrel]-----QML_HideTavrelUpgrade---");
    sendHostInt(MsgUpgradeShow, 0);
}

void CTavrelControl::QML_ShowTavrelUpgrade()
{
    puts("----------[tavrel]-----QML_ShowTavrelUpgrade---");
    sendHostInt(MsgUpgradeShow, 1);
}

void CTavrelControl::QML_ChangeLinkMapShowStatus(int iStatus)
{
    std::printf("----------[tavrel]-----QML_ChangeLinkMapShowStatus---status is %d.\n", iStatus);
    sendHostInt(MsgMapShowStatus, iStatus);
}

void CTavrelControl::QML_SendVRResult(int iResult, ushort usVRType)
{
    std::printf("----------[tavrel]-----QML_SendVRResult---usVRType is %d, iResult is %d.\n", usVRType, iResult);
    QByteArray buf(8, '\0');
    buf[0] = char(usVRType & 0xff);
    buf[1] = char(usVRType >> 8);
    putInt(buf, 4, iResult);
    NAVI_SEND_MSG_TO_XXX(MsgVoiceRecognition, buf.data(), buf.size());
}

void CTavrelControl::QML_NotifyNaviEnterned()
{
    puts("-------[Tavrel]------QML_NotifyNaviEnterned-------.");
    NIF_NaviUseNet(1);
    sendHostEmpty(MsgNaviEntered);
}

void CTavrelControl::QML_ChangeToHalfMode()
{
    sendHostEmpty(MsgHalfMode);
}

void CTavrelControl::QML_NotifyConnectStatus()
{
    std::printf("------[tavrel]-----QML_NotifyConnectStatus---connect status is %d.\n", bIsSSPLinkStatus ? 1 : 0);
    sendHostByte(MsgLinkState, bIsSSPLinkStatus);
}

void CTavrelControl::QML_NotifyTavrelDisplayOK()
{
    puts("-----[tavrel]-----QML_NotifyTavrelDisplayOK-");
    sendHostEmpty(MsgDisplayOK);
}

void CTavrelControl::QML_NotifyStartOK()
{
    puts("-----[tavrel]-----QML_NotifyStartOK-");
    sendHostInt(MsgStartOK, 1);
}

void CTavrelControl::QML_NotifyDisconnectTextIndex(int iIndex)
{
    std::printf("-----[tavrel]-----QML_NotifyDisconnectTextIndex---iIndex is %d.\n", iIndex);
    sendHostInt(MsgDisconnectTextIndex, iIndex);
}

void CTavrelControl::QML_NotifyFlickForbidFlag(bool bIsForbid)
{
    std::printf("-----[tavrel]-----QML_NotifyFlickForbidFlag---bIsForbid is %d.\n", bIsForbid ? 1 : 0);
    sendHostByte(MsgFlickForbid, bIsForbid);
}
