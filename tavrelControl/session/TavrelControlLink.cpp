// Link session with the phone: connection, sound state, voice source, the phone's
// playback-source commands and its data pipe; and the playing application that QML uses to
// decide which player a command applies to.
#include "controller/TavrelControl.h"

#include <cstdio>

#include "core/ControllerThread.h"
#include "core/HostMessages.h"
#include "core/LinkSessionState.h"
#include "session/SessionCallbacks.h"

std::atomic<bool> bIsSSPLinkStatus{false};
std::atomic<int> iSSPLinkWaringStatus{0};
bool bMapShowCancel = false;
std::atomic<int> iSourceCtrlType{0};
int iCurrentPlayApp = 0;

namespace {


// A playback-source command of the phone. The service calls with 1 when the command is meant;
// any other argument is ignored altogether.
struct SourceCtrlCommand {
    int type;                           // stored in iSourceCtrlType
    const char *log;
    void (CTavrelControl::*signal)();
};

const SourceCtrlCommand kSourceCtrlPlay = {1, "-------[tavrel]-----NIF_Link_SourceCtrlPlayCB.",
                                           &CTavrelControl::signal_SourceCtrlPlay};
const SourceCtrlCommand kSourceCtrlPause = {2, "-------[tavrel]-----NIF_Link_SourceCtrlPauseCB.",
                                            &CTavrelControl::signal_SourceCtrlPause};
const SourceCtrlCommand kSourceCtrlStop = {3, "-------[tavrel]-----NIF_Link_SourceCtrlStopCB.",
                                           &CTavrelControl::signal_SourceCtrlStop};

void sourceCtrl(int iValue, const SourceCtrlCommand &command)
{
    if (iValue != 1)
        return;
    iSourceCtrlType = command.type;
    tavrel::onControllerThread([&command] {
        std::puts(command.log);
        emit (tavrel::controller()->*command.signal)();
    });
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_ConnectionCB(void *)
{
    bIsSSPLinkStatus = true;
    tavrel::onControllerThread([] {
        std::puts("-----------[tavrel]---------NIF_ConnectionCB---");
        emit tavrel::controller()->signal_sspLinkStatusChanged(true);
    });
}

void NIF_DisconnetCB(void *)
{
    bIsSSPLinkStatus = false;
    iSSPLinkWaringStatus = 0;
    tavrel::onControllerThread([] {
        std::puts("-----------[tavrel]---------NIF_DisconnetCB---");
        tavrel::sendHostByte(tavrel::MsgLinkState, false);
        emit tavrel::controller()->signal_sspLinkStatusChanged(false);
    });
}

void NIF_PlaySoundStateCB(void *, int iStatus)
{
    tavrel::onControllerThread([iStatus] { emit tavrel::controller()->signal_playSoundStatusChanged(iStatus); });
}

void NIF_SoundSourceCB(void *, int iVoiceKind)
{
    tavrel::onControllerThread([iVoiceKind] {
        std::printf("[Tavrel]-----NIF_SoundSourceCB---iVoiceKind is %d.\n", iVoiceKind);
        tavrel::sendHostInt(tavrel::MsgVoiceSource, iVoiceKind == 2 ? 0 : 1);
    });
}

void NIF_Link_SourceCtrlPlayCB(int iValue) { sourceCtrl(iValue, kSourceCtrlPlay); }
void NIF_Link_SourceCtrlPauseCB(int iValue) { sourceCtrl(iValue, kSourceCtrlPause); }
void NIF_Link_SourceCtrlStopCB(int iValue) { sourceCtrl(iValue, kSourceCtrlStop); }

void NIF_PipeChangeCB(void *)
{
    tavrel::onControllerThread([] {
        std::puts("-------[tavrel]-----NIF_PipeChangeCB.");
        emit tavrel::controller()->signalPipeChanged();
    });
}

// ---- QML ----

bool CTavrelControl::QML_GetSppLinkStatus()
{
    return bIsSSPLinkStatus;
}

int CTavrelControl::QML_GetSppLinkWarningStatus()
{
    return iSSPLinkWaringStatus;
}

void CTavrelControl::QML_SetSppLinkWarningStatus()
{
    iSSPLinkWaringStatus = 1;
}

int CTavrelControl::QML_GetSourceCtrlType()
{
    std::printf("------[tavrel]-----QML_GetSourceCtrlType---iSourceCtrlType is %d.\n", iSourceCtrlType.load());
    return iSourceCtrlType;
}

int CTavrelControl::QML_GetCurrentPlayApp()
{
    return iCurrentPlayApp;
}

void CTavrelControl::QML_SetCurrentPlayApp(int appType)
{
    iCurrentPlayApp = appType;
}

void CTavrelControl::QML_SetMapShowCancel(bool bCancel)
{
    bMapShowCancel = bCancel;
    std::printf("----------[tavrel]-----QML_SetMapShowCancel=%d\n", bMapShowCancel ? 1 : 0);
}

bool CTavrelControl::QML_GetMapShowCancel()
{
    std::printf("----------[tavrel]-----QML_GetMapShowCancel=%d\n", bMapShowCancel ? 1 : 0);
    return bMapShowCancel;
}
