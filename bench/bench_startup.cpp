// Start-up: a bare QML host against the same host that loads libtavrelControl.so (dlopen, then
// CreateAppControl on the root context) before loading its QML, as the head unit's host does.
// Every iteration starts this program anew as a child (--child=bare or --child=library) and
// times it from the fork to its first frame. The child reports on a pipe how long dlopen and
// CreateAppControl took and its resident memory at the first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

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

// The host: shows its window and writes "dlopen_us create_us rss_kib" to `reportFd` once the
// first frame is on screen, then ends.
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
        const int n = std::snprintf(report, sizeof report, "%.1f %.1f %ld\n", dlopenUs, createUs, residentKib());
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
    while (got < sizeof buffer - 1 && (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0)
        got += static_cast<std::size_t>(n);
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(buffer, "%lf %lf %ld", &r.dlopenUs, &r.createUs, &r.rssKib) == 3;
    return r;
}

template <bool WithLibrary>
void startup(benchmark::State &state)
{
    double dlopenUs = 0, createUs = 0, rssKib = 0;
    for (auto _ : state) {
        const ChildReport r = startChild(WithLibrary);
        if (!r.ok) {
            state.SkipWithError("the host did not show its first frame");
            break;
        }
        state.SetIterationTime(r.seconds);
        dlopenUs += r.dlopenUs;
        createUs += r.createUs;
        rssKib += static_cast<double>(r.rssKib);
    }
    state.counters["rss_kib"] = benchmark::Counter(rssKib, benchmark::Counter::kAvgIterations);
    if (WithLibrary) {
        state.counters["dlopen_us"] = benchmark::Counter(dlopenUs, benchmark::Counter::kAvgIterations);
        state.counters["create_us"] = benchmark::Counter(createUs, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK_TEMPLATE(startup, true)->Name("startup/product")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(startup, false)->Name("startup/floor")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Both hosts draw with Qt Quick's software renderer on an offscreen surface unless told
    // otherwise, and write what the library stores under a temporary root.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    if (argc >= 3 && std::strncmp(argv[1], "--child=", 8) == 0 && std::strncmp(argv[2], "--report-fd=", 12) == 0)
        return runChild(argc, argv, std::strcmp(argv[1] + 8, "library") == 0, std::atoi(argv[2] + 12));

    QTemporaryDir root;
    if (!std::getenv("TAVREL_ROOT"))
        setenv("TAVREL_ROOT", root.path().toLocal8Bit().constData(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
