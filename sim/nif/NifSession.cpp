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

extern "C" int NIF_PlugInConnectionNotify(void *context, NIF_SessionCB callback)
{
    return registerNotify("NIF_PlugInConnectionNotify", context, callback);
}

extern "C" int NIF_PlugInDisconnectionNotify(void *context, NIF_SessionCB callback)
{
    return registerNotify("NIF_PlugInDisconnectionNotify", context, callback);
}

extern "C" int NIF_PlugInPlaySoundStateNotify(void *context, NIF_SessionValueCB callback)
{
    return registerNotify("NIF_PlugInPlaySoundStateNotify", context, callback);
}

extern "C" int NIF_PlugInNaviVoiceFromTermNotify(void *context, NIF_SessionValueCB callback)
{
    return registerNotify("NIF_PlugInNaviVoiceFromTermNotify", context, callback);
}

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

extern "C" int NIF_PlugInPipeChgNotify(void *context, NIF_SessionCB callback)
{
    return registerNotify("NIF_PlugInPipeChgNotify", context, callback);
}
