/*
 * Runs a program's registered benchmarks once TAVREL_ROOT is settled, and returns 1 without
 * running them if an argument is left that Google Benchmark does not know.
 */
#include <QTemporaryDir>

#include <cstdlib>

#include "BenchMain.h"

namespace tavrelbench {

int runBenchmarks(int argc, char **argv)
{
    // Has to outlive the runs: its destructor removes the directory.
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

} // namespace tavrelbench
