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
    return Call("NIF_Ver_GetUpgradePkg").arg(iProdKind).text(upgradeVerNo, len).arg(len).done();
}

extern "C" int NIF_Ver_PlugInCheckUpgradePkgNotify(void *context, NIF_Ver_CheckUpgradePkgNotifyCB callback)
{
    return registerNotify("NIF_Ver_PlugInCheckUpgradePkgNotify", context, callback);
}

extern "C" int NIF_Ver_PlugInGetUpgradePkgProgressNotify(void *context, NIF_Ver_GetUpgradePkgNotifyCB callback)
{
    return registerNotify("NIF_Ver_PlugInGetUpgradePkgProgressNotify", context, callback);
}

extern "C" int NIF_Ver_PlugInUpgradePkgDownloadFinishNotify(void *context, NIF_Ver_DownloadFinishNotifyCB callback)
{
    return registerNotify("NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", context, callback);
}
