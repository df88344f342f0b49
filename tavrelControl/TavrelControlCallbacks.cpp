// Registration of every phone-link notification. The rows keep the order in which the service
// expects them; registerCallBack() walks the table once per start.
#include "TavrelControl.h"

#include "PhoneCallbacks.h"

namespace {

struct Registration {
    const char *name;
    void (*registerIt)();
};

// A notification registered with context 0, and one of the NIF_Link_ kind, which takes the
// callback alone.
#define NOTIFY(reg, cb) { #reg, [] { reg(0, cb); } }
#define LINK_NOTIFY(reg, cb) { #reg, [] { reg(cb); } }

const Registration kRegistrations[] = {
    // ---- link session ----

    // ---- guidance ----

    // ---- map view ----
    NOTIFY(NIF_Map_PlugInPickUpNotify, NIF_Map_PickUpMapNameCB),
    NOTIFY(NIF_Map_PlugInCarAngleNotify, NIF_Map_UpdateCarAngleCB),

    // ---- destination and route ----
    NOTIFY(NIF_Cus_PlugInGetDestAndViaInfoNotify, NIF_Cus_GetDestAndViaInforCB),
    NOTIFY(NIF_Cus_PlugInCalcFinishNotify, NIF_Cus_CalcRouteFinishCB),
    NOTIFY(NIF_Cus_PlugInSelectOneCusNotify, NIF_Cus_GetRouteTimeAndDistanceCB),
    NOTIFY(NIF_Cus_PlugInStartRerouteNotify, NIF_Cus_StartRerouteCB),
    NOTIFY(NIF_Cus_PlugInEndRerouteNotify, NIF_Cus_EndRerouteCB),

    // ---- place search ----

    // ---- history and marks ----

    // ---- radio playback ----

    // ---- traffic ----

    // ---- version and upgrade ----

    // ---- news reading ----

    // ---- music playback ----
    { nullptr, nullptr }
};

#undef NOTIFY
#undef LINK_NOTIFY

} // namespace

void CTavrelControl::registerCallBack()
{
    NIF_Init();
    for (const Registration &row : kRegistrations)
        if (row.registerIt)
            row.registerIt();
}
