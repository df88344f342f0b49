// Host interaction messages: what the controller sends the HMI host, and what it does with the
// host's messages.
#include "TavrelControl.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

#include "ControllerThread.h"
#include "HostMessages.h"
#include "LinkSessionState.h"
#include "NIF.h"
#include "TavrelImage2.h"
#include "XXXAndNaviIntercation.h"
#include "hmi/Multileton.h"
#include "hmi/SystemCtrl.h"

int iLinkShowFlag = 0;
char acVINID[23] = {};

using namespace tavrel;

namespace {

// ---- ids and sizes, in registration order ----


struct HostMessageSize {
    int id;
    int size;
};

const HostMessageSize kHostMessages[] = {
    {MsgMapShowStatus, 4}, {MsgLinkShow, 4},         {MsgVoiceSource, 4}, {MsgLanguage, 4},
    {MsgUpgradeShow, 4},   {MsgLinkVersion, 64},     {MsgStartOK, 4},     {MsgVoiceRecognition, 8},
    {MsgStopGuide, 0},     {MsgNaviEntered, 0},      {MsgHomeAppList, 1964}, {MsgFullMode, 4},
    {MsgHalfMode, 0},      {MsgLinkState, 1},        {MsgBackground, 4},  {MsgVIN, 22},
    {MsgDisplayOK, 0},     {MsgHardKey, 4},          {MsgDisconnectTextIndex, 4},
    {MsgFlickForbid, 1},   {MsgFreeMemory, 0},
};

// ---- the home application list (message 65) ----

constexpr int kHomeListSize = 1964;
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

// A payload copied off the channel's buffer.
struct Payload {
    QByteArray bytes;

    // The little-endian int at the start; false for a payload shorter than an int.
    bool readInt(qint32 &value) const
    {
        if (bytes.size() < 4)
            return false;
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(bytes[i])) << (8 * i);
        value = qint32(v);
        return true;
    }

    bool readUShort(quint16 &value) const
    {
        if (bytes.size() < 2)
            return false;
        value = quint16(quint8(bytes[0]) | (quint8(bytes[1]) << 8));
        return true;
    }
};

// Handlers run on the controller's thread with a copy of the payload. Each logs its line after
// the effect. A payload too short for the value a handler needs counts as no payload.
void onLinkShow(CTavrelControl *c, const Payload &p)
{
    qint32 type;
    if (!p.readInt(type))
        return;
    iLinkShowFlag = type;
    emit c->signalLinkAppVisibleStatus(type);
    std::printf("---------[Tavrel]--------Received message is %d---show type is %d.\n", MsgLinkShow, type);
}

void onLanguage(CTavrelControl *c, const Payload &p)
{
    qint32 language;
    if (!p.readInt(language))
        return;
    c->reqChangeLanguage(language);
    std::printf("---------[Tavrel]--------Received message is %d---lanuage type is %d.\n", MsgLanguage, language);
}

void onUpgradeShow(CTavrelControl *, const Payload &p)
{
    qint32 type;
    if (!p.readInt(type))
        return;
    std::printf("---------[Tavrel]--------Received message is %d---show type is %d.\n", MsgUpgradeShow, type);
}

void onVoiceRecognition(CTavrelControl *c, const Payload &p)
{
    // uint16 usVRType, two zero bytes, int iResult; only the type is used.
    quint16 vrType;
    if (!p.readUShort(vrType))
        return;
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
    qint32 appId;
    if (!p.readInt(appId))
        return;
    emit c->signalChangeToFullMode(uint(appId));
    std::printf("---------[Tavrel]--------Received message is %d---App ID is %d.\n", MsgFullMode, appId);
}

void onBackground(CTavrelControl *c, const Payload &p)
{
    qint32 type;
    if (!p.readInt(type))
        return;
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
    qint32 type;
    if (!p.readInt(type))
        return;
    emit c->signalHKEvent(type);
    std::printf("---------[Tavrel]--------Received message is %d---iHKType is %d.\n", MsgHardKey, type);
}

void onDisconnectTextIndex(CTavrelControl *c, const Payload &p)
{
    qint32 index;
    if (!p.readInt(index))
        return;
    emit c->signalDisconnectTextIndexChanged(index);
    std::printf("---------[Tavrel]--------Received message is %d---iIndex is %d.\n", MsgDisconnectTextIndex, index);
}

void onFreeMemory(CTavrelControl *c, const Payload &)
{
    emit c->signalMemoryGC();
}

struct HostMessageHandler {
    int id;
    bool needsPayload;
    void (*handle)(CTavrelControl *, const Payload &);
};

const HostMessageHandler kHandlers[] = {
    {MsgLinkShow, true, onLinkShow},
    {MsgLanguage, true, onLanguage},
    {MsgUpgradeShow, true, onUpgradeShow},
    {MsgVoiceRecognition, true, onVoiceRecognition},
    {MsgStopGuide, false, onStopGuide},
    {MsgFullMode, true, onFullMode},
    {MsgBackground, true, onBackground},
    {MsgVIN, true, onVIN},
    {MsgHardKey, true, onHardKey},
    {MsgDisconnectTextIndex, true, onDisconnectTextIndex},
    {MsgFreeMemory, false, onFreeMemory},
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

// Runs on the host channel's client thread: copies the payload and hands the message to the
// controller's thread.
int ClientProcessFunction(int iMsgId, void *pData, int iLen)
{
    std::printf("---------[Tavrel]--------Received message is %d.\n", iMsgId);
    for (const HostMessageHandler &h : kHandlers) {
        if (h.id != iMsgId)
            continue;
        Payload payload;
        if (pData && iLen > 0)
            payload.bytes = QByteArray(static_cast<const char *>(pData), iLen);
        if (h.needsPayload && payload.bytes.isEmpty())
            return 0;
        auto handle = h.handle;
        tavrel::onControllerThread([handle, payload] { handle(tavrel::controller(), payload); });
        return 0;
    }
    return 0;
}

void CTavrelControl::registeInteractionMsgAndCallBack()
{
    for (const HostMessageSize &m : kHostMessages)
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
    QByteArray buf(64, '\0');
    const QByteArray version = GetLocalVersion().toLatin1().left(63);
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
