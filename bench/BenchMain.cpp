// main() of every benchmark program: a QGuiApplication (offscreen unless a platform is named),
// a temporary TAVREL_ROOT so that nothing is written outside it, then Google Benchmark.
//
// The product's own log lines go to standard output, as on the head unit; bench/run.sh sends
// that stream to a file and reads the results from --benchmark_out.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "BenchMain.h"

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir root;
    if (!std::getenv("TAVREL_ROOT"))
        setenv("TAVREL_ROOT", root.path().toLocal8Bit().constData(), 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
