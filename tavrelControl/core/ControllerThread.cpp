/*
 * Keeps one atomic pointer, stored with release and loaded with acquire, null until first set.
 */
#include "core/ControllerThread.h"

namespace tavrel {

static std::atomic<QObject *> s_anchor{nullptr};

void setControllerThreadAnchor(QObject *anchor)
{
    s_anchor.store(anchor, std::memory_order_release);
}

QObject *controllerThreadAnchor()
{
    return s_anchor.load(std::memory_order_acquire);
}

} // namespace tavrel
