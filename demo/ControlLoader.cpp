/*
 * Opens the library, checks both entry points before calling either, and lets CreateAppControl
 * publish into the caller's context. A failure comes back as text in the result, with a null
 * controller. The callback writes to one process-wide record that all loads share.
 */
#include "ControlLoader.h"

#include <QQmlContext>
#include <QVariant>

#include <dlfcn.h>

namespace {

using CreateAppControlFn = void (*)(void *, QString, void (*)(void *, int), void *);

// The library keeps the callback's data pointer: it points at state that lives as long as the
// process.
struct LoaderCalls {
    int calls = 0;
    int value = -1;
};
LoaderCalls g_loaderCalls;

void loaderCallback(void *data, int result)
{
    auto *r = static_cast<LoaderCalls *>(data);
    ++r->calls;
    r->value = result;
}

} // namespace

LoadedControl loadControl(const QByteArray &libraryPath, QQmlContext *context, const QString &name)
{
    LoadedControl loaded;
    // RTLD_NOW makes unresolved symbols fail here, not at a later call. The handle is never
    // closed, so the library's code stays mapped for the controller.
    void *library = dlopen(libraryPath.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.error = QStringLiteral("cannot load %1: %2").arg(QString::fromLocal8Bit(libraryPath),
                                                                QString::fromLocal8Bit(dlerror()));
        return loaded;
    }
    auto create = reinterpret_cast<CreateAppControlFn>(dlsym(library, "CreateAppControl"));
    if (!create || !dlsym(library, "DestroyAppControl")) {
        loaded.error = QStringLiteral("%1 lacks CreateAppControl or DestroyAppControl")
                           .arg(QString::fromLocal8Bit(libraryPath));
        return loaded;
    }
    // The counter is never reset, so the difference gives this load's calls: 1 before and 2 after
    // yields 1.
    const int callsBefore = g_loaderCalls.calls;
    create(context, name, loaderCallback, &g_loaderCalls);
    loaded.loaderCalls = g_loaderCalls.calls - callsBefore;
    loaded.loaderValue = g_loaderCalls.value;
    loaded.control = context->contextProperty(name).value<QObject *>();
    return loaded;
}
