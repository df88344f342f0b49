#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each of them for SECONDS (30 unless given), as many at once as there are
# cores. Each starts from its committed seeds (fuzz/corpus/<harness>/) and the corpus it grew in
# earlier runs (build-fuzz/corpus/<harness>/); a failing input is written to
# build-fuzz/findings/<harness>/. Fails when any harness found something. With
# TAVREL_FUZZ_FORK=N each harness runs in N processes (libFuzzer's -fork), for long runs;
# TAVREL_FUZZ_BUILD names another build folder.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TAVREL_FUZZ_BUILD:-$root/build-fuzz}"
seconds=${1:-30}
shift || true
"$root/scripts/deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

harnesses=("$@")
if [ "${#harnesses[@]}" -eq 0 ]; then
  for dir in "$root"/fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
fi

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

run() {
  local h=$1
  mkdir -p "$build/corpus/$h" "$build/findings/$h"
  # -rss_limit_mb: the harness holds one controller for millions of inputs; growth is a fault.
  local fork=()
  [ "${TAVREL_FUZZ_FORK:-0}" -gt 0 ] && fork=(-fork="$TAVREL_FUZZ_FORK")
  "$build/fuzz/$h" "${fork[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$h/" "$build/corpus/$h" "$root/fuzz/corpus/$h" >"$build/$h.log" 2>&1
}

pids=() names=()
for h in "${harnesses[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  run "$h" &
  pids+=($!) names+=("$h")
done
failed=0
for i in "${!pids[@]}"; do
  h=${names[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  if [ "${TAVREL_FUZZ_FORK:-0}" -gt 0 ]; then
    # The status lines of the fork mode carry the executions of all processes.
    runs=$(sed -n 's/^#\([0-9][0-9]*\): cov.*/\1/p' "$build/$h.log" | tail -1)
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$h.log" | tail -1)
  fi
  echo "$h: $status, ${runs:-?} executions in ${seconds} s (log: $build/$h.log)"
  [ "$status" = ok ] || tail -40 "$build/$h.log"
done
exit "$failed"
