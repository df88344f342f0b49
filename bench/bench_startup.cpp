// Start-up: a bare QML host against the same host that loads libtavrelControl.so (dlopen, then
// CreateAppControl on the root context) before loading its QML, as the head unit's host does.
// Every iteration starts this program anew as two children, one of each (--child=bare and
// --child=library), and times each from the fork to its first frame. The child reports on a pipe how long dlopen and
// CreateAppControl took and its resident memory at the first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;
using CreateAppControlFn = void (*)(void *, QString, void (*)(void *, int), void *);

const char kQml[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 1280; height: 720; visible: true; color: "#101820"
    Rectangle { x: 40; y: 140; width: 200; height: 200; radius: 18; color: "#2d6cdf" }
    Text { x: 40; y: 24; color: "white"; font.pixelSize: 30; text: "Phone link" }
}
)";

// CPU time of the whole process (every thread) so far.
double cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

long residentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void loaderCallback(void *, int) {}

// The host: shows its window and writes "dlopen_us create_us rss_kib cpu_us" to `reportFd` once
// the first frame is on screen, then ends.
int runChild(int argc, char **argv, bool withLibrary, int reportFd)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    double dlopenUs = 0, createUs = 0;
    if (withLibrary) {
        Clock::time_point t = Clock::now();
        void *library = dlopen(TAVREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        dlopenUs = microsecondsSince(t);
        auto create = library ? reinterpret_cast<CreateAppControlFn>(dlsym(library, "CreateAppControl")) : nullptr;
        if (!create) {
            std::fprintf(stderr, "cannot load %s: %s\n", TAVREL_LIBRARY_PATH, dlerror());
            return 1;
        }
        t = Clock::now();
        create(engine.rootContext(), QStringLiteral("tavrelControl"), loaderCallback, nullptr);
        createUs = microsecondsSince(t);
    }
    engine.loadData(QByteArray(kQml));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        char report[128];
        const int n = std::snprintf(report, sizeof report, "%.1f %.1f %ld %.0f\n", dlopenUs, createUs, residentKib(),
                                    cpuMicroseconds());
        if (write(reportFd, report, n) != n)
            std::_Exit(1);
        std::fflush(stdout);
        std::_Exit(0);   // the start is what is measured, not the teardown
    });
    return app.exec();
}

struct ChildReport {
    bool ok = false;
    double seconds = 0;
    double dlopenUs = 0, createUs = 0;
    long rssKib = 0;
    double cpuUs = 0;
};

ChildReport startChild(bool withLibrary)
{
    ChildReport r;
    int fds[2];
    if (pipe(fds) != 0)
        return r;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string mode = withLibrary ? "--child=library" : "--child=bare";
        const std::string fd = "--report-fd=" + std::to_string(fds[1]);
        execl("/proc/self/exe", "bench_startup", mode.c_str(), fd.c_str(), static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    char buffer[128] = {};
    std::size_t got = 0;
    ssize_t n;
    // The report's line ends at the first frame; the child's ending is not part of the start.
    while (got < sizeof buffer - 1 && !std::memchr(buffer, '\n', got) &&
           (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0)
        got += static_cast<std::size_t>(n);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(buffer, "%lf %lf %ld %lf", &r.dlopenUs, &r.createUs, &r.rssKib, &r.cpuUs) == 4;
    return r;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts the bare host and the host with the library one right after the other
// (which first alternates), so that both see the same moment of a busy machine; the ratio of
// each pair is kept and the run reports their median, of the wall time to the first frame and
// of the CPU time the process spent until then (on a shared machine the wall time also holds
// the time spent waiting for a CPU). The iteration's time is the library's wall time.
void startupPaired(benchmark::State &state)
{
    std::vector<double> wallRatios, cpuRatios;
    double bareMs = 0, libraryMs = 0, bareCpuMs = 0, libraryCpuMs = 0, dlopenUs = 0, createUs = 0, addedKib = 0;
    bool libraryFirst = false;
    for (auto _ : state) {
        ChildReport bare, library;
        if (libraryFirst) {
            library = startChild(true);
            bare = startChild(false);
        } else {
            bare = startChild(false);
            library = startChild(true);
        }
        libraryFirst = !libraryFirst;
        if (!bare.ok || !library.ok) {
            state.SkipWithError("a host did not show its first frame");
            break;
        }
        state.SetIterationTime(library.seconds);
        wallRatios.push_back(library.seconds / bare.seconds);
        cpuRatios.push_back(library.cpuUs / bare.cpuUs);
        bareMs += bare.seconds * 1e3;
        libraryMs += library.seconds * 1e3;
        bareCpuMs += bare.cpuUs / 1e3;
        libraryCpuMs += library.cpuUs / 1e3;
        dlopenUs += library.dlopenUs;
        createUs += library.createUs;
        addedKib += static_cast<double>(library.rssKib - bare.rssKib);
    }
    using benchmark::Counter;
    state.counters["wall_ratio"] = median(wallRatios);
    state.counters["cpu_ratio"] = median(cpuRatios);
    state.counters["bare_ms"] = Counter(bareMs, Counter::kAvgIterations);
    state.counters["library_ms"] = Counter(libraryMs, Counter::kAvgIterations);
    state.counters["bare_cpu_ms"] = Counter(bareCpuMs, Counter::kAvgIterations);
    state.counters["library_cpu_ms"] = Counter(libraryCpuMs, Counter::kAvgIterations);
    state.counters["dlopen_us"] = Counter(dlopenUs, Counter::kAvgIterations);
    state.counters["create_us"] = Counter(createUs, Counter::kAvgIterations);
    state.counters["rss_added_kib"] = Counter(addedKib, Counter::kAvgIterations);
}
BENCHMARK(startupPaired)->Name("startup/paired")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both hosts draw with Qt Quick's software renderer on an offscreen surface unless told
    // otherwise, and write what the library stores under a temporary root.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    if (argc >= 3 && std::strncmp(argv[1], "--child=", 8) == 0 && std::strncmp(argv[2], "--report-fd=", 12) == 0)
        return runChild(argc, argv, std::strcmp(argv[1] + 8, "library") == 0, std::atoi(argv[2] + 12));

    return tavrelbench::runBenchmarks(argc, argv);
}
