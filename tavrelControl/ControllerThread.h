// Hand-over of work from foreign threads to the controller's thread.
//
// The phone-link service and the host channel call back on threads of their own. A callback
// copies what it received into values owned by the lambda and posts the rest of its work here;
// globals, records and models are then touched on the controller's thread only, and the
// signals reach QML on that thread.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <utility>

namespace tavrel {

// The object whose thread runs the posted work (the controller, set by its constructor).
void setControllerThreadAnchor(QObject *anchor);
QObject *controllerThreadAnchor();

// Queues `work` to run on the controller's thread. Before the controller exists there is
// nobody to hand the work to, and it is dropped.
template <typename Work>
void onControllerThread(Work &&work)
{
    if (QObject *anchor = controllerThreadAnchor())
        QMetaObject::invokeMethod(anchor, std::forward<Work>(work), Qt::QueuedConnection);
}

} // namespace tavrel
