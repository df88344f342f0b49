// The trace recorder's cost on the hand-off path: a storm of phone-link notifications delivered
// to the started library by two service threads, in a host without the recorder and in the same
// host with it preloaded and recording (LD_PRELOAD=libtavrel-trace.so, TAVREL_TRACE set). Every
// iteration starts this program anew as two children, one of each, one right after the other
// (which first alternates); each reports the CPU time its service threads spent per delivery
// (the callbacks' own work: the library's copy and hand-off, and the recorder's copy of the
// event into its queue) and the CPU time of the whole process per delivery (with the
// controller's thread and the recorder's writer). The run reports the median of the pairs'
// ratios.
//
// The storm is of notifications with fixed records and texts (lanes, the destination list, the
// route's length, the current road, the heading, the speed camera); a junction view with its
// picture (384 KB copied by the library and by the recorder alike) is timed the same way apart.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchMain.h"
#include "controller/TavrelControl.h"
#include "NIF.h"
#include "NifSim.h"

namespace {

constexpr int kServiceThreads = 2;

double threadCpuNanos()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

double processCpuNanos()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + double(usage.ru_utime.tv_usec) +
            double(usage.ru_stime.tv_usec)) * 1e3;
}

template <typename Fn>
Fn registered(const char *name)
{
    return reinterpret_cast<Fn>(nifsim::registeredCallback(name));
}

// One service thread's share of the storm: `count` deliveries of each kind in turn.
void storm(int count, bool picture, const std::atomic<bool> &go)
{
    const auto lane = registered<NIF_Gid_LaneCB>("NIF_Gid_PlugInLaneNotify");
    const auto dest = registered<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify");
    const auto route = registered<NIF_Cus_RouteInfoCB>("NIF_Cus_PlugInSelectOneCusNotify");
    const auto road = registered<NIF_Gid_CurrPosNameCB>("NIF_Gid_PlugInCurrPosNameNotify");
    const auto angle = registered<NIF_Map_CarAngleCB>("NIF_Map_PlugInCarAngleNotify");
    const auto camera = registered<NIF_Gid_EEyeCB>("NIF_Gid_PlugInUpdateEEyeNotify");
    const auto view = registered<NIF_Gid_CrossViewCB>("NIF_Gid_PlugInUpdateCrossViewNotify");
    tagNIF_LaneData_t lanes{};
    lanes.iLaneFlag = 1;
    lanes.iLaneCnt = 4;
    tagNIF_Dest_t destinations{};
    std::strcpy(destinations.astEntry[0].acName, "Harbour Tower");
    destinations.astEntry[0].bIsValid = 1;
    destinations.astEntry[0].iType = NIF_DEST_TYPE_DEST;
    tagNIF_CusInfo_t info{12400, 0, 24};
    char name[] = "Linden Road";
    std::vector<char> pixels(400 * 480 * 2, 0x35);
    tagNIF_CrossView_t junction{};
    junction.pImageData = pixels.data();
    std::strcpy(junction.acViewName, "Elm Street Exit");
    int shown = 1;
    while (!go.load())
        std::this_thread::yield();
    for (int i = 0; i < count; ++i) {
        if (picture) {
            view(nullptr, &shown, &junction);
            continue;
        }
        switch (i % 6) {
        case 0: lanes.iLaneCnt = 1 + i % 8; lane(nullptr, &lanes); break;
        case 1: dest(nullptr, &destinations); break;
        case 2: info.iTolDist = i; route(nullptr, &info); break;
        case 3: road(nullptr, name); break;
        case 4: angle(nullptr, i % 360); break;
        default: camera(nullptr, i % 3); break;
        }
    }
}

// The child: starts the library, lets the service threads storm it while the controller's
// thread takes the work, and writes "service_ns process_ns" per delivery to `reportFd`.
int runChild(int argc, char **argv, bool picture, int count, int reportFd)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir root;
    setenv("TAVREL_ROOT", root.path().toLocal8Bit().constData(), 1);
    CTavrelControl *control = CMultileton<CTavrelControl>::instance();
    control->startApp(nullptr);
    QCoreApplication::processEvents();
    std::atomic<bool> go{false};
    std::atomic<int> done{0};
    std::vector<double> serviceNanos(kServiceThreads);
    std::vector<std::thread> services;
    for (int t = 0; t < kServiceThreads; ++t)
        services.emplace_back([&, t] {
            const double start = threadCpuNanos();
            storm(count, picture, go);
            serviceNanos[std::size_t(t)] = threadCpuNanos() - start;
            ++done;
        });
    const double processStart = processCpuNanos();
    go = true;
    while (done.load() < kServiceThreads)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (std::thread &s : services)
        s.join();
    QCoreApplication::sendPostedEvents();
    const double process = processCpuNanos() - processStart;
    double service = 0;
    for (double n : serviceNanos)
        service += n;
    const double deliveries = double(kServiceThreads) * count;
    char report[96];
    const int n = std::snprintf(report, sizeof report, "%.1f %.1f\n", service / deliveries, process / deliveries);
    if (write(reportFd, report, std::size_t(n)) != n)
        return 1;
    std::fflush(stdout);
    // The storm is what is measured, not the teardown; the recorder still writes out its queue
    // as the process ends.
    std::exit(0);
}

struct ChildReport {
    bool ok = false;
    double serviceNs = 0, processNs = 0;
};

ChildReport startChild(bool traced, bool picture, int count, const std::string &traceFile)
{
    ChildReport r;
    int fds[2];
    if (pipe(fds) != 0)
        return r;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (traced) {
            setenv("LD_PRELOAD", TAVREL_TRACE_LIBRARY, 1);
            setenv("TAVREL_TRACE", traceFile.c_str(), 1);
            // Room for the whole storm: what is timed is recording every event, not dropping.
            setenv("TAVREL_TRACE_QUEUE_KB", "65536", 1);
        } else {
            unsetenv("LD_PRELOAD");
            unsetenv("TAVREL_TRACE");
        }
        const std::string mode = picture ? "--child=picture" : "--child=storm";
        const std::string n = "--count=" + std::to_string(count);
        const std::string fd = "--report-fd=" + std::to_string(fds[1]);
        execl("/proc/self/exe", "bench_trace", mode.c_str(), n.c_str(), fd.c_str(), static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    char buffer[96] = {};
    std::size_t got = 0;
    ssize_t n;
    while (got < sizeof buffer - 1 && !std::memchr(buffer, '\n', got) &&
           (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0)
        got += std::size_t(n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(buffer, "%lf %lf", &r.serviceNs, &r.processNs) == 2;
    return r;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Deliveries per service thread: of the storm, and of junction views with their picture.
constexpr int kStormDeliveries = 30000;
constexpr int kPictureDeliveries = 20;

// Whether the recorder dropped events of the storm (its trace says so), which would time less
// than recording them.
bool traceDropped(const std::string &traceFile)
{
    FILE *f = std::fopen(traceFile.c_str(), "r");
    if (!f)
        return true;
    char line[256];
    bool dropped = false;
    while (!dropped && std::fgets(line, sizeof line, f))
        dropped = std::strstr(line, "\"dropped\":") && !std::strstr(line, "\"dropped\":0}");
    std::fclose(f);
    return dropped;
}

template <bool Picture>
void tracePaired(benchmark::State &state)
{
    const int count = Picture ? kPictureDeliveries : kStormDeliveries;
    const std::string traceFile = std::string(std::getenv("TAVREL_ROOT")) + "/bench-trace.jsonl";
    std::vector<double> serviceRatios, processRatios;
    double bareNs = 0, tracedNs = 0;
    bool tracedFirst = false;
    for (auto _ : state) {
        ChildReport bare, traced;
        if (tracedFirst) {
            traced = startChild(true, Picture, count, traceFile);
            bare = startChild(false, Picture, count, traceFile);
        } else {
            bare = startChild(false, Picture, count, traceFile);
            traced = startChild(true, Picture, count, traceFile);
        }
        tracedFirst = !tracedFirst;
        const bool dropped = traceDropped(traceFile);
        std::remove(traceFile.c_str());
        if (!bare.ok || !traced.ok) {
            state.SkipWithError("a storm's host did not report");
            break;
        }
        if (dropped) {
            state.SkipWithError("the recorder dropped events of the storm");
            break;
        }
        state.SetIterationTime(traced.serviceNs * 1e-9 * kServiceThreads * count);
        serviceRatios.push_back(traced.serviceNs / bare.serviceNs);
        processRatios.push_back(traced.processNs / bare.processNs);
        bareNs += bare.serviceNs;
        tracedNs += traced.serviceNs;
    }
    using benchmark::Counter;
    state.counters["service_cpu_ratio"] = median(serviceRatios);
    state.counters["process_cpu_ratio"] = median(processRatios);
    state.counters["bare_ns"] = Counter(bareNs, Counter::kAvgIterations);
    state.counters["traced_ns"] = Counter(tracedNs, Counter::kAvgIterations);
}
BENCHMARK_TEMPLATE(tracePaired, false)->Name("trace_handoff/paired")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(tracePaired, true)->Name("trace_picture/paired")->UseManualTime()->Unit(benchmark::kMicrosecond);

int argumentValue(const char *arg, const char *name)
{
    return std::strncmp(arg, name, std::strlen(name)) == 0 ? std::atoi(arg + std::strlen(name)) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 4 && std::strncmp(argv[1], "--child=", 8) == 0)
        return runChild(argc, argv, std::strcmp(argv[1] + 8, "picture") == 0, argumentValue(argv[2], "--count="),
                        argumentValue(argv[3], "--report-fd="));
    return tavrelbench::runBenchmarks(argc, argv);
}
