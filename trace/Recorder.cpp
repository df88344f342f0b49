// The recorder's core. Preloaded into the HMI host, it reads TAVREL_TRACE when loaded; at the
// first call of a platform function it opens the file that names, then queues the wrappers'
// events in memory and writes them from a thread of its own. It also finds the platform's
// real functions.
//
// The queue is two buffers of TAVREL_TRACE_QUEUE_KB KiB each (2048 unless set): a caller takes
// room for its event in the one being filled, under a lock held only for that, and copies the
// event there after letting go of it; the writer swaps the buffers every 20 ms (sooner once one
// is half full), waits for the copies still going into the one it took, and formats and writes
// it. An event that does not fit is dropped and counted, never waited for; the count is
// written into the trace.
#include "Recorder.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "TraceFormat.h"
#include "TraceTable.h"

namespace tavrel::trace {

namespace {

constexpr std::size_t kDefaultQueueKib = 2048;
constexpr std::size_t kMinQueueKib = 4;
constexpr std::size_t kMaxQueueKib = 256 * 1024;
constexpr auto kWriteEvery = std::chrono::milliseconds(20);

struct Recorder {
    int fd = -1;
    std::string path;
    std::size_t capacity = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<char[]> buffers[2];
    int filling = 0;                    // the buffer callers copy into
    std::atomic<int> copying[2] = {};   // copies still going into each buffer
    std::size_t used = 0;               // of the filling buffer
    std::uint64_t queued = 0;
    std::uint64_t dropped = 0;
    bool writerWaiting = false;
    bool stop = false;

    std::thread writer;
    bool writeFailed = false;
};

enum class State : int { Off, Pending, On };

// Made once and never destroyed: threads of the host may still call in while the process ends.
Recorder *g_recorder = nullptr;
std::atomic<State> g_state{State::Off};
std::string *g_traceWhere = nullptr;   // TAVREL_TRACE as the process got it
std::once_flag g_begun;
timespec g_start{};

std::atomic<void *> g_real[Row::Count];
std::atomic<bool> g_missingSaid[Row::Count];

void writeAll(Recorder &r, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size() && !r.writeFailed) {
        const ssize_t n = ::write(r.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::fprintf(stderr, "[trace] writing %s failed (%s): the events from here on are lost\n", r.path.c_str(),
                         std::strerror(n < 0 ? errno : EIO));
            r.writeFailed = true;
            return;
        }
        done += std::size_t(n);
    }
}

void writerLoop(Recorder &r)
{
    std::uint64_t droppedWritten = 0;
    std::string out;
    for (;;) {
        std::size_t n;
        std::uint64_t dropped;
        bool stopping;
        int taken;
        {
            std::unique_lock<std::mutex> lock(r.mutex);
            r.writerWaiting = true;
            r.wake.wait_for(lock, kWriteEvery, [&] { return r.stop || r.used >= r.capacity / 2; });
            r.writerWaiting = false;
            taken = r.filling;
            r.filling = 1 - taken;
            n = r.used;
            r.used = 0;
            dropped = r.dropped;
            stopping = r.stop;
        }
        // The callers that took room in it before the swap finish their copies.
        while (r.copying[taken].load(std::memory_order_acquire) != 0)
            std::this_thread::yield();
        const char *events = r.buffers[taken].get();
        out.clear();
        for (std::size_t at = 0; at < n;) {
            const std::size_t took = appendEventLine(out, events + at, n - at);
            if (took == 0)
                break;
            at += took;
            if (out.size() >= (256u << 10)) {
                writeAll(r, out);
                out.clear();
            }
        }
        if (dropped != droppedWritten) {
            out += droppedLine(nanosSinceStart(), dropped);
            droppedWritten = dropped;
        }
        writeAll(r, out);
        if (stopping)
            return;
    }
}

std::size_t queueKib()
{
    const char *given = std::getenv("TAVREL_TRACE_QUEUE_KB");
    if (!given || !*given)
        return kDefaultQueueKib;
    char *end = nullptr;
    const unsigned long long kib = std::strtoull(given, &end, 10);
    if (*end != '\0' || kib < kMinQueueKib || kib > kMaxQueueKib) {
        std::fprintf(stderr, "[trace] TAVREL_TRACE_QUEUE_KB=%s: expected %zu to %zu; %zu taken\n", given, kMinQueueKib,
                     kMaxQueueKib, kDefaultQueueKib);
        return kDefaultQueueKib;
    }
    return std::size_t(kib);
}

std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The file TAVREL_TRACE names, or in the folder it names a file of its own for this process.
std::string tracePath(const char *given)
{
    std::string path = given;
    struct stat st{};
    if (::stat(given, &st) == 0 && S_ISDIR(st.st_mode)) {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        char name[64];
        std::strftime(name, sizeof name, "tavrel-trace-%Y%m%d-%H%M%S", &tm);
        path += "/" + std::string(name) + "-" + std::to_string(::getpid()) + ".jsonl";
    }
    return path;
}

void afterForkInChild()
{
    // A child of the host has no writer and must not write into the host's trace.
    g_state.store(State::Off);
}

// Opens the trace and starts the writer; the first call of a platform function does it, so
// that a process which never calls one (the shell of a start script, a program the host
// starts) neither writes nor truncates the file.
void begin()
{
    auto *r = new Recorder;
    r->path = tracePath(g_traceWhere->c_str());
    // Written only where told and readable by its owner only: a trace holds what the driver
    // searched for and where they drove. A link is not followed. The file is locked while this
    // process writes it: a program the host starts, which inherits TAVREL_TRACE, finds it locked
    // and records nothing rather than emptying the host's trace.
    const char *failure = nullptr;
    r->fd = ::open(r->path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (r->fd < 0)
        failure = "cannot be opened";
    else if (::flock(r->fd, LOCK_EX | LOCK_NB) != 0)
        failure = errno == EWOULDBLOCK ? "is being written by another process" : "cannot be locked";
    else if (::ftruncate(r->fd, 0) != 0 || ::fchmod(r->fd, 0600) != 0)
        failure = "cannot be written";
    if (failure) {
        std::fprintf(stderr, "[trace] %s %s (%s): not recording\n", r->path.c_str(), failure, std::strerror(errno));
        if (r->fd >= 0)
            ::close(r->fd);
        delete r;
        g_state.store(State::Off, std::memory_order_release);
        return;
    }
    r->capacity = queueKib() * 1024;
    // Touched now, so that no caller ever waits for the kernel to give the queue its memory.
    r->buffers[0].reset(new char[r->capacity]());
    r->buffers[1].reset(new char[r->capacity]());
    writeAll(*r, headerLine(long(::getpid()), utcNow()));
    g_recorder = r;
    r->writer = std::thread(writerLoop, std::ref(*r));
    std::fprintf(stderr, "[trace] recording to %s\n", r->path.c_str());
    g_state.store(State::On, std::memory_order_release);
}

__attribute__((constructor)) void loadRecorder()
{
    clock_gettime(CLOCK_MONOTONIC, &g_start);
    const char *given = std::getenv("TAVREL_TRACE");
    if (!given || !*given)
        return;
    g_traceWhere = new std::string(given);
    pthread_atfork(nullptr, nullptr, afterForkInChild);
    g_state.store(State::Pending, std::memory_order_release);
}

__attribute__((destructor)) void stopRecorder()
{
    Recorder *r = g_recorder;
    if (!r || g_state.exchange(State::Off) != State::On)
        return;
    {
        std::lock_guard<std::mutex> lock(r->mutex);
        r->stop = true;
    }
    r->wake.notify_all();
    if (r->writer.joinable())
        r->writer.join();
    std::uint64_t queued, dropped;
    {
        std::lock_guard<std::mutex> lock(r->mutex);
        queued = r->queued;
        dropped = r->dropped;
    }
    writeAll(*r, endLine(nanosSinceStart(), queued, dropped));
    ::close(r->fd);
}

} // namespace

bool recording()
{
    State state = g_state.load(std::memory_order_acquire);
    if (state == State::Pending) {
        std::call_once(g_begun, begin);
        state = g_state.load(std::memory_order_acquire);
    }
    return state == State::On;
}

std::int64_t nanosSinceStart()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (std::int64_t(now.tv_sec) - g_start.tv_sec) * 1000000000 + (now.tv_nsec - g_start.tv_nsec);
}

std::uint32_t threadId()
{
    thread_local const std::uint32_t id = std::uint32_t(::syscall(SYS_gettid));
    return id;
}

void queue(EventPieces &event)
{
    Recorder *r = g_recorder;
    if (!r)
        return;
    const std::size_t n = event.total();
    bool wake = false;
    char *room;
    int buffer;
    {
        std::lock_guard<std::mutex> lock(r->mutex);
        if (!event.complete() || n > r->capacity - r->used) {
            ++r->dropped;
            return;
        }
        buffer = r->filling;
        room = r->buffers[buffer].get() + r->used;
        r->used += n;
        ++r->queued;
        r->copying[buffer].fetch_add(1, std::memory_order_relaxed);
        wake = r->writerWaiting && r->used >= r->capacity / 2;
    }
    event.copyTo(room);
    r->copying[buffer].fetch_sub(1, std::memory_order_release);
    if (wake)
        r->wake.notify_one();
}

void *realFunction(int row)
{
    void *fn = g_real[row].load(std::memory_order_acquire);
    if (fn)
        return fn;
    const RowInfo &info = kRows[row];
    fn = ::dlsym(RTLD_NEXT, info.name);
    if (!fn) {
        // The platform's library was loaded into a scope of its own (by dlopen with the control
        // library): ask it directly.
        void *library = ::dlopen(libraryName(info.library), RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            library = ::dlopen(libraryName(info.library), RTLD_LAZY);
        if (library)
            fn = ::dlsym(library, info.name);
    }
    if (fn)
        g_real[row].store(fn, std::memory_order_release);
    else if (!g_missingSaid[row].exchange(true))
        std::fprintf(stderr, "[trace] %s: not found in %s; the call fails with -1\n", info.name,
                     libraryName(info.library));
    return fn;
}

} // namespace tavrel::trace
