// Weather group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

extern "C" int NIF_WEATHER_CancelRequest(int reqID)
{
    return Call("NIF_WEATHER_CancelRequest").arg(reqID).done();
}
