// General calls of the phone-link service.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

extern "C" int NIF_Init(void)
{
    return Call("NIF_Init").done();
}

extern "C" int NIF_Reset(void)
{
    return Call("NIF_Reset").done();
}

extern "C" int NIF_NaviUseNet(int bUse)
{
    // The argument joins the call before done(), whose result is what the caller gets.
    return Call("NIF_NaviUseNet").arg(bUse).done();
}
