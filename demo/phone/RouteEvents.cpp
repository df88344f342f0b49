// Steps of the destination and route calculation.
#include "phone/PhoneEvents.h"

#include "NIF.h"

#include <cstring>

namespace {

using phone::Phone;
using phone::Step;

// {"event": "destinations", "via": ["A", "B"], "dest": "C", "arrived": 1}
void destinations(Phone &phone, const Step &s)
{
    tagNIF_Dest_t dest;
    // Entries that are not filled below keep an empty name and bIsValid 0.
    std::memset(&dest, 0, sizeof dest);
    const QJsonArray via = s.list("via");
    // Entry 3 is the destination's, so at most three vias go out: of five in the script, the last
    // two are dropped.
    const int vias = std::min<int>(via.size(), 3);
    for (int i = 0; i < vias; ++i) {
        phone::putText(dest.astEntry[i].acName, via[i].toString());
        dest.astEntry[i].bIsValid = 1;
        dest.astEntry[i].iType = NIF_DEST_TYPE_VIA1 + i;
    }
    // Unused via entries still get their type: with one via, entries 1 and 2 carry
    // NIF_DEST_TYPE_VIA1 + 1 and + 2 but stay invalid.
    for (int i = vias; i < 3; ++i)
        dest.astEntry[i].iType = NIF_DEST_TYPE_VIA1 + i;
    DestEntry &last = dest.astEntry[3];
    phone::putText(last.acName, s.text("dest"));
    // With an empty destination name the entry goes out as invalid, yet the notification is still
    // sent.
    last.bIsValid = !s.text("dest").isEmpty();
    last.bIsArrived = s.number("arrived");
    last.iType = NIF_DEST_TYPE_DEST;
    phone.notify<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify", &dest);
}

void calcFinish(Phone &phone, const Step &s)
{
    phone.notify<NIF_Cus_CalcFinishCB>("NIF_Cus_PlugInCalcFinishNotify", s.number("result"));
}

void routeInfo(Phone &phone, const Step &s)
{
    tagNIF_CusInfo_t info{s.number("distance"), s.number("hours"), s.number("minutes")};
    phone.notify<NIF_Cus_RouteInfoCB>("NIF_Cus_PlugInSelectOneCusNotify", &info);
}

void rerouteStart(Phone &phone, const Step &)
{
    phone.notify<NIF_Cus_RerouteCB>("NIF_Cus_PlugInStartRerouteNotify");
}

void rerouteEnd(Phone &phone, const Step &)
{
    phone.notify<NIF_Cus_RerouteCB>("NIF_Cus_PlugInEndRerouteNotify");
}

// Each row gives a step's name, the arguments listed for it and its handler; "via" is not listed,
// as an empty list sends no vias.
const phone::EventKind kRouteEvents[] = {
    {"destinations", {"dest"}, &destinations},
    {"calcFinish", {"result"}, &calcFinish},
    {"routeInfo", {"distance", "hours", "minutes"}, &routeInfo},
    {"rerouteStart", {}, &rerouteStart},
    {"rerouteEnd", {}, &rerouteEnd},
};
const phone::EventRegistrar kRegistrar(kRouteEvents);

} // namespace
