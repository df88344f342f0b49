// Host interaction stand-in (libXXXAndNaviIntercation.so.1): records what the control library
// registers and sends, and delivers the host's messages on a client thread of its own.
#include "XXXAndNaviIntercation.h"
#include "InteractionSim.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The mutex guards every field. wake tells the client thread that there may be work, idle tells
// waitDelivered() that a callback has returned.
struct Channel {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<std::pair<int, int>> registered;
    std::vector<interactionsim::Message> sent;
    std::deque<interactionsim::Message> inbox;
    bool delivering = false;
    NAVI_ClientCallBack callback = nullptr;
    bool threadStarted = false;
    int starts = 0;
    int registeredAtStart = 0;
    void (*observer)(int, const std::string &, void *) = nullptr;
    void *observerData = nullptr;
};

// Never destroyed: the client thread waits on it until the process ends.
Channel &channel()
{
    static Channel *c = new Channel;
    return *c;
}

void clientThread()
{
    Channel &c = channel();
    std::unique_lock<std::mutex> lock(c.mutex);
    for (;;) {
        // Both a message and a callback are needed, so messages injected before the client
        // registers stay queued and are delivered once it does.
        c.wake.wait(lock, [&] { return !c.inbox.empty() && c.callback; });
        interactionsim::Message msg = std::move(c.inbox.front());
        c.inbox.pop_front();
        // Set under the same lock as the pop; otherwise waitDelivered() could see an empty inbox
        // while the callback is still to run.
        c.delivering = true;
        NAVI_ClientCallBack cb = c.callback;
        // The callback runs without the lock, because it may send or inject messages, and those
        // calls take the same mutex.
        lock.unlock();
        // The payload lives in a buffer of the channel of exactly its size, valid only during the
        // call: a read past its end is a read past the buffer.
        std::vector<char> buffer(msg.bytes.begin(), msg.bytes.end());
        // An empty payload reaches the client as a null pointer with size 0.
        cb(msg.id, buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size()));
        lock.lock();
        c.delivering = false;
        c.idle.notify_all();
    }
}

} // namespace

extern "C" int NAVI_RegisterInteractionMsg(int id, int size)
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Repeated ids are kept as separate entries, so the list shows each call.
    c.registered.emplace_back(id, size);
    return 0;
}

extern "C" int NAVI_SEND_MSG_TO_XXX(int id, void *data, int size)
{
    // The payload is copied before the call returns, so the sender may reuse its buffer. Null data
    // or a size of 0 or less becomes an empty message.
    std::string bytes;
    if (data && size > 0)
        bytes.assign(static_cast<const char *>(data), static_cast<std::size_t>(size));
    Channel &c = channel();
    void (*observer)(int, const std::string &, void *);
    void *observerData;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        c.sent.push_back({id, bytes});
        // Function and data are copied as a pair under the lock, then called outside it, so the
        // observer can inject a reply. A send already under way may still reach the former
        // observer after setObserver() returns.
        observer = c.observer;
        observerData = c.observerData;
    }
    if (observer)
        observer(id, bytes, observerData);
    return 0;
}

extern "C" int RegisterClientCallBackAndStartClientThread(NAVI_ClientCallBack callback)
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.callback = callback;
    ++c.starts;
    // A snapshot: ids registered after this call do not change it.
    c.registeredAtStart = static_cast<int>(c.registered.size());
    // Only the first call starts the thread; later ones just replace the callback. It is detached
    // because its loop never ends.
    if (!c.threadStarted) {
        c.threadStarted = true;
        std::thread(clientThread).detach();
    }
    c.wake.notify_all();
    return 0;
}

namespace interactionsim {

std::vector<std::pair<int, int>> registeredIds()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.registered;
}

std::vector<Message> sentMessages()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.sent;
}

std::vector<Message> sentMessages(int id)
{
    std::vector<Message> out;
    // The loop runs over a temporary copy of the log, so moving messages out of it leaves the log
    // intact.
    for (Message &m : sentMessages())
        if (m.id == id)
            out.push_back(std::move(m));
    return out;
}

void clearSent()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.sent.clear();
}

int clientStarts()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.starts;
}

int registeredAtLastClientStart()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.registeredAtStart;
}

// Only queues the message and returns; use waitDelivered() to know that the callback has finished
// with it.
void inject(int id, const std::string &bytes)
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.inbox.push_back({id, bytes});
    c.wake.notify_all();
}

bool waitDelivered(int timeoutMs)
{
    Channel &c = channel();
    std::unique_lock<std::mutex> lock(c.mutex);
    // Must not be called from the client callback: delivering stays true until that returns, so
    // the wait would run into its timeout. It also times out while messages are queued and no
    // callback is registered.
    return c.idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return c.inbox.empty() && !c.delivering; });
}

void setObserver(void (*observer)(int, const std::string &, void *), void *data)
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.observer = observer;
    c.observerData = data;
}

// Queued messages, the callback, the observer and both client start figures are kept.
void reset()
{
    Channel &c = channel();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.registered.clear();
    c.sent.clear();
}

} // namespace interactionsim
