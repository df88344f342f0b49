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
#include <type_traits>
#include <utility>

namespace tavrel {

// The object whose thread runs the posted work (the controller, set by its constructor).
void setControllerThreadAnchor(QObject *anchor);
QObject *controllerThreadAnchor();

#if defined(__SANITIZE_THREAD__)
#define TAVREL_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TAVREL_TSAN 1
#endif
#endif

#ifdef TAVREL_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

// Qt's event queue orders the posting of the work before its run, and its reference count
// orders the run before the destruction of the queued copy (on whichever thread lets go of it
// last), but Qt is built without ThreadSanitizer, which would see every payload written on one
// thread and read or freed on another as a race. The work is wrapped so that the sanitizer
// learns of both edges: each copy marks a release at its own address once built and once run,
// and acquires that address before it runs and before it is destroyed.
template <typename Work>
class HandedOverWork
{
public:
    explicit HandedOverWork(Work &&work) : m_work(std::move(work)) { __tsan_release(this); }
    HandedOverWork(HandedOverWork &&other) : m_work(std::move(other.m_work)) { __tsan_release(this); }
    HandedOverWork(const HandedOverWork &other) : m_work(other.m_work) { __tsan_release(this); }
    HandedOverWork &operator=(const HandedOverWork &) = delete;
    ~HandedOverWork() { __tsan_acquire(this); }

    void operator()()
    {
        __tsan_acquire(this);
        m_work();
        __tsan_release(this);
    }

private:
    Work m_work;
};
#endif

// Queues `work` to run on the controller's thread. Before the controller exists there is
// nobody to hand the work to, and it is dropped.
template <typename Work>
void onControllerThread(Work &&work)
{
    if (QObject *anchor = controllerThreadAnchor()) {
#ifdef TAVREL_TSAN
        using Plain = std::decay_t<Work>;
        QMetaObject::invokeMethod(anchor, HandedOverWork<Plain>(Plain(std::forward<Work>(work))),
                                  Qt::QueuedConnection);
#else
        QMetaObject::invokeMethod(anchor, std::forward<Work>(work), Qt::QueuedConnection);
#endif
    }
}

} // namespace tavrel
