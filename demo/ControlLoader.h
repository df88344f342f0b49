// Loads libtavrelControl.so the way the HMI host does: dlopen, then CreateAppControl on a QML
// context, which publishes the controller there under the given name.
#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QQmlContext;

struct LoadedControl {
    QObject *control = nullptr;   // the published controller, or null
    int loaderCalls = 0;          // calls of the loader callback
    int loaderValue = -1;         // the value it was last called with
    QString error;                // why nothing was loaded
};

LoadedControl loadControl(const QByteArray &libraryPath, QQmlContext *context, const QString &name);
