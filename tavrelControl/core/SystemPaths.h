// The fixed files and folders of the head unit ("hmi_system.conf", "/usr/bin/qml_link/...",
// "/var/cache/...", "/tmp/", "./qml_link/version.ini") are all resolved here.
//
// On the head unit each path is used as written. When the environment variable TAVREL_ROOT is
// set (tests, the simulated head unit), every path is placed under that folder instead:
// "/var/cache/x" becomes "$TAVREL_ROOT/var/cache/x" and "hmi_system.conf" becomes
// "$TAVREL_ROOT/hmi_system.conf".
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrel {

QString systemPath(const char *fixedPath);
inline QByteArray systemPathBytes(const char *fixedPath) { return systemPath(fixedPath).toLocal8Bit(); }

} // namespace tavrel
