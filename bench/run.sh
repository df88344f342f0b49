#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs every program of bench/, then prints
# for each path the product's time, the floor's time from the same run and their ratio against
# the goal, one line each, and a summary.
#   bench/run.sh           full run: repetitions interleaved at random, each path read at its
#                          median; the goals are judged (exit 1 when one does not hold) and the
#                          table is written to docs/PERFORMANCE.md with the machine and the date
#   bench/run.sh --short   a few iterations of each benchmark, once: they build and run (CI);
#                          nothing is judged or written
# The product's log lines go to standard output as on the head unit, here a pipe whose reader
# keeps the last 4 MB in build-bench/bench-results/<program>.log, beside the results
# (<program>.json).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=full
[ "${1:-}" = --short ] && mode=short
"$root/scripts/deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVREL_BENCH=ON >/dev/null
cmake --build "$build" --target benchmarks -j"$(nproc)"

results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
if [ "$mode" = short ]; then
  args=(--benchmark_min_time=0.001)
else
  args=(--benchmark_repetitions="${TAVREL_BENCH_REPETITIONS:-12}" --benchmark_min_time=0.15
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true)
fi
for program in bench_handoff bench_paint bench_listmodel bench_json bench_models bench_startup bench_trace; do
  echo "running $program"
  "$build/bench/$program" "${args[@]}" --benchmark_out="$results/$program.json" --benchmark_out_format=json \
      2>&1 | tail -c 4000000 >"$results/$program.log" || { echo "$program failed:"; tail -n 20 "$results/$program.log"; exit 1; }
done

if [ "$mode" = short ]; then
  "$build/bench/bench_report" "$results"/*.json
else
  "$build/bench/bench_report" --judge --write "$root/docs/PERFORMANCE.md" "$results"/*.json
fi
