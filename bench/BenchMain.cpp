// main() of the benchmark programs that run in one process: a QGuiApplication (offscreen unless
// a platform is named), then the benchmarks.
//
// The product's own log lines go to standard output, as on the head unit; bench/run.sh sends
// that stream through a pipe and reads the results from --benchmark_out.
#include <QGuiApplication>

#include <cstdlib>

#include "BenchMain.h"

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    return tavrelbench::runBenchmarks(argc, argv);
}
