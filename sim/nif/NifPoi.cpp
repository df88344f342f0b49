// Place search, districts, history and marks group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

extern "C" int NIF_Poi_GetUserMarkCount(void)
{
    return Call("NIF_Poi_GetUserMarkCount").done();
}
