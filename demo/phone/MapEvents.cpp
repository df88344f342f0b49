// Steps of the map view: the name picked on the map, the car's heading.
#include "phone/PhoneEvents.h"

#include "NIF.h"

namespace {

using phone::Phone;
using phone::Step;

void pickName(Phone &phone, const Step &s)
{
    QByteArray name = s.text("name").toUtf8();   // NUL-terminated, as the phone sends it
    phone.notify<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", name.data());
}

void carAngle(Phone &phone, const Step &s)
{
    phone.notify<NIF_Map_CarAngleCB>("NIF_Map_PlugInCarAngleNotify", s.number("angle"));
}

const phone::EventKind kMapEvents[] = {
    {"pickName", {"name"}, &pickName},
    {"carAngle", {"angle"}, &carAngle},
};
const phone::EventRegistrar kRegistrar(kMapEvents);

} // namespace
