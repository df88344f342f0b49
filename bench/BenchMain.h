// Shared pieces of the benchmark programs.
//
// Every program names its benchmarks "<path>/product" for the product's code and
// "<path>/floor..." for the least work Qt (or a JSON parser) needs for the same result; the
// report pairs them by those names (bench_report.cpp holds the goals).
#pragma once

#include <benchmark/benchmark.h>

namespace tavrelbench {

// Runs the program's benchmarks with a temporary TAVREL_ROOT (unless one is named), so that
// nothing is written outside it. Returns main()'s exit status.
int runBenchmarks(int argc, char **argv);

// Keeps the compiler from dropping a computed value.
template <typename T>
inline void keep(const T &value)
{
    benchmark::DoNotOptimize(value);
}

} // namespace tavrelbench
