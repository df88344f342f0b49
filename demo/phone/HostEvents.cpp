// Steps for the head unit: open a screen, write a screenshot, call a function of the head
// unit's QML, press a key. The host plays them on its own thread (demo/main.cpp).
#include "phone/PhoneEvents.h"

namespace {

void hostEvent(phone::Phone &phone, const phone::Step &s)
{
    phone.toHost(s.fields);
}

const phone::EventKind kHostEvents[] = {
    {"screen", {"name"}, &hostEvent},
    {"shot", {"file"}, &hostEvent},
    {"invoke", {"fn"}, &hostEvent},
    {"key", {"key"}, &hostEvent},
};
const phone::EventRegistrar kRegistrar(kHostEvents);

} // namespace

bool phone::isHostEvent(const QString &event)
{
    for (const EventKind &k : kHostEvents)
        if (event == QLatin1String(k.name))
            return true;
    return false;
}
