// Steps of the link session: the phone connects and disconnects.
#include "phone/PhoneEvents.h"

#include "NIF.h"

namespace {

using phone::Phone;
using phone::Step;

void connectPhone(Phone &phone, const Step &)
{
    phone.notify<NIF_SessionCB>("NIF_PlugInConnectionNotify");
}

void disconnectPhone(Phone &phone, const Step &)
{
    phone.notify<NIF_SessionCB>("NIF_PlugInDisconnectionNotify");
}

const phone::EventKind kSessionEvents[] = {
    {"connect", {}, &connectPhone},
    {"disconnect", {}, &disconnectPhone},
};
const phone::EventRegistrar kRegistrar(kSessionEvents);

} // namespace
