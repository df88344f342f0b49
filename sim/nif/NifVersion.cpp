// Link package version group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;
using nifsim::core::registerNotify;

// Logged as NIF_Ver_CheckUpgradePkg(3, "1.0.3", 5).
extern "C" int NIF_Ver_CheckUpgradePkg(int iProdKind, const char *localVerNo, int len)
{
    return Call("NIF_Ver_CheckUpgradePkg").arg(iProdKind).text(localVerNo, len).arg(len).done();
}

extern "C" int NIF_Ver_GetUpgradePkg(int iProdKind, const char *upgradeVerNo, int len)
{
    // Only logs and returns the scripted result; progress and completion reach the product when a
    // test fires the notifications below.
    return Call("NIF_Ver_GetUpgradePkg").arg(iProdKind).text(upgradeVerNo, len).arg(len).done();
}

// The callback types differ but are stored as one plain function type, so fire() must be given the
// type registered here.
NIF_NOTIFY(NIF_Ver_PlugInCheckUpgradePkgNotify, NIF_Ver_CheckUpgradePkgNotifyCB)
NIF_NOTIFY(NIF_Ver_PlugInGetUpgradePkgProgressNotify, NIF_Ver_GetUpgradePkgNotifyCB)
NIF_NOTIFY(NIF_Ver_PlugInUpgradePkgDownloadFinishNotify, NIF_Ver_DownloadFinishNotifyCB)
