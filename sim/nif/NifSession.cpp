// Session and playback-source group of the phone-link service stand-in: notification
// registrations only. Tests fire them with nifsim::fire().
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;
using nifsim::core::registerNotify;

namespace {

// The three source-control registrations take the callback alone.
int registerLinkNotify(const char *fn, NIF_Link_SourceCtrlCB callback)
{
    return Call(fn).registration(nullptr, reinterpret_cast<void (*)()>(callback));
}

} // namespace

NIF_NOTIFY(NIF_PlugInConnectionNotify, NIF_SessionCB)
NIF_NOTIFY(NIF_PlugInDisconnectionNotify, NIF_SessionCB)
NIF_NOTIFY(NIF_PlugInPlaySoundStateNotify, NIF_SessionValueCB)
NIF_NOTIFY(NIF_PlugInNaviVoiceFromTermNotify, NIF_SessionValueCB)

extern "C" int NIF_Link_PlugInSourceCtrlPlayNotify(NIF_Link_SourceCtrlCB callback)
{
    return registerLinkNotify("NIF_Link_PlugInSourceCtrlPlayNotify", callback);
}

extern "C" int NIF_Link_PlugInSourceCtrlPauseNotify(NIF_Link_SourceCtrlCB callback)
{
    return registerLinkNotify("NIF_Link_PlugInSourceCtrlPauseNotify", callback);
}

extern "C" int NIF_Link_PlugInSourceCtrlStopNotify(NIF_Link_SourceCtrlCB callback)
{
    return registerLinkNotify("NIF_Link_PlugInSourceCtrlStopNotify", callback);
}

NIF_NOTIFY(NIF_PlugInPipeChgNotify, NIF_SessionCB)
