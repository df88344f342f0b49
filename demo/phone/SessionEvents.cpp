// Steps of the link session: the phone connects and disconnects, and commands the head unit's
// audio source of the link (play, pause, stop).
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

// {"event": "sourceControl", "command": "pause"}: the phone's play, pause or stop of the link's
// audio source. These notifications take the command's flag alone (1: meant), no context.
void sourceControl(Phone &phone, const Step &s)
{
    const struct {
        const char *command;
        const char *registration;
    } commands[] = {
        {"play", "NIF_Link_PlugInSourceCtrlPlayNotify"},
        {"pause", "NIF_Link_PlugInSourceCtrlPauseNotify"},
        {"stop", "NIF_Link_PlugInSourceCtrlStopNotify"},
    };
    const QString command = s.text("command");
    for (const auto &c : commands) {
        if (command == QLatin1String(c.command)) {
            nifsim::fire<NIF_Link_SourceCtrlCB>(c.registration, 1);
            return;
        }
    }
    phone.report(QStringLiteral("%1: \"command\" is \"%2\", not play, pause or stop").arg(s.where, command));
}

const phone::EventKind kSessionEvents[] = {
    {"connect", {}, &connectPhone},
    {"disconnect", {}, &disconnectPhone},
    {"sourceControl", {"command"}, &sourceControl},
};
const phone::EventRegistrar kRegistrar(kSessionEvents);

} // namespace
