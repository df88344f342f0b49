// Steps of the link package: the answer to a package check and the package's download.
#include "phone/PhoneEvents.h"

#include "NIF.h"

namespace {

using phone::Phone;
using phone::Step;

// {"event": "upgradeCheck", "has": 1, "kind": 3, "version": "2.5.0", "size": 1048576, "local": 0}
void upgradeCheck(Phone &phone, const Step &s)
{
    char version[NIF_VER_NO_SIZE];
    phone::putText(version, s.text("version"));
    // Without "kind" the step sends 3. "size" is converted to unsigned for the callback, so it
    // must not be negative: -1 would arrive as 4294967295 where unsigned has 32 bits.
    phone.notify<NIF_Ver_CheckUpgradePkgNotifyCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", s.number("has"),
                                                  s.number("kind", 3), version, unsigned(s.number("size")),
                                                  s.number("local"));
}

// {"event": "upgradeProgress", "kind": 3, "version": "2.5.0", "progress": 0.5, "ok": 1, "finished": 0}
void upgradeProgress(Phone &phone, const Step &s)
{
    char version[NIF_VER_NO_SIZE];
    phone::putText(version, s.text("version"));
    // "progress" can be a fraction such as 0.5, so it is read as a double; a value that is no JSON
    // number becomes 0. "ok" counts as 1 when left out.
    phone.notify<NIF_Ver_GetUpgradePkgNotifyCB>("NIF_Ver_PlugInGetUpgradePkgProgressNotify", s.number("kind", 3),
                                                version, float(s.value("progress").toDouble()), s.number("ok", 1),
                                                s.number("finished"));
}

// {"event": "downloadFinished", "kind": 3, "version": "2.5.0", "size": 1048576}: a script needs
// this step of its own, as "finished": 1 in upgradeProgress does not send this notification.
void downloadFinished(Phone &phone, const Step &s)
{
    char version[NIF_VER_NO_SIZE];
    phone::putText(version, s.text("version"));
    phone.notify<NIF_Ver_DownloadFinishNotifyCB>("NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", s.number("kind", 3),
                                                 version, unsigned(s.number("size")));
}

const phone::EventKind kVersionEvents[] = {
    {"upgradeCheck", {"has", "version"}, &upgradeCheck},
    {"upgradeProgress", {"version", "progress"}, &upgradeProgress},
    {"downloadFinished", {"version"}, &downloadFinished},
};
const phone::EventRegistrar kRegistrar(kVersionEvents);

} // namespace
