// Destination and route group of the phone-link service stand-in. NIF_Cus_GetCusStatus fills
// the caller's record with the scripted one (nifsim::setRecord); the position handed to
// NIF_Cus_SetDestByPos is written into the log line.
#include "NIF.h"
#include "NifSimCore.h"

#include <string>

using nifsim::core::Call;
using nifsim::core::registerNotify;
using nifsim::core::summary;

extern "C" {

// Each of these registrations logs the context as ptr or null and stores the callback under the
// function's own name, which is the name a test passes to nifsim::fire().
NIF_NOTIFY(NIF_Cus_PlugInGetDestAndViaInfoNotify, NIF_Cus_DestAndViaCB)
NIF_NOTIFY(NIF_Cus_PlugInCalcFinishNotify, NIF_Cus_CalcFinishCB)
NIF_NOTIFY(NIF_Cus_PlugInSelectOneCusNotify, NIF_Cus_RouteInfoCB)
NIF_NOTIFY(NIF_Cus_PlugInStartRerouteNotify, NIF_Cus_RerouteCB)
NIF_NOTIFY(NIF_Cus_PlugInEndRerouteNotify, NIF_Cus_RerouteCB)

int NIF_Cus_SetDest(const char *name, int len) { return Call("NIF_Cus_SetDest").text(name, len).arg(len).done(); }

int NIF_Cus_SetVia(unsigned short index, const char *name, int len)
{
    // Index 2 with the three bytes of abc logs as NIF_Cus_SetVia(2, "abc", 3).
    return Call("NIF_Cus_SetVia").arg(unsigned(index)).text(name, len).arg(len).done();
}

int NIF_Cus_DelDest(void) { return Call("NIF_Cus_DelDest").done(); }
int NIF_Cus_DelVia(unsigned short index) { return Call("NIF_Cus_DelVia").arg(unsigned(index)).done(); }
int NIF_Cus_GetDestAndViaInfo(void) { return Call("NIF_Cus_GetDestAndViaInfo").done(); }

int NIF_Cus_SetDestByPos(NaviPos *pos, char *name)
{
    // No length comes with this name, so it must end in a NUL; a null position or name logs as
    // null.
    return Call("NIF_Cus_SetDestByPos").record(summary(pos)).text(name).done();
}

int NIF_Cus_StartCalc(int first, int second) { return Call("NIF_Cus_StartCalc").arg(first).arg(second).done(); }
int NIF_Cus_CancelRoute(void) { return Call("NIF_Cus_CancelRoute").done(); }
int NIF_Cus_SelectOneCus(unsigned short cond) { return Call("NIF_Cus_SelectOneCus").arg(unsigned(cond)).done(); }

int NIF_Cus_GetCusStatus(RouteCalcStatus *status)
{
    // Without a scripted record the caller's status keeps what it held; a null status is logged as
    // null and nothing is copied.
    return Call("NIF_Cus_GetCusStatus").ptr(status).done(status, status ? sizeof *status : 0);
}

} // extern "C"
