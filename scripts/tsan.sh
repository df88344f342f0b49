#!/usr/bin/env bash
# Builds the thread storm test with ThreadSanitizer in build-tsan/ (only it and what it links:
# the product's objects and the stand-ins) and runs it; any report fails the run. The only
# suppressions are those of Qt's own libraries, in tests/tsan.supp, each with its reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tsan"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_TSAN=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target test_thread_storm
export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp:${TSAN_OPTIONS:-}"
cd "$build/tests"
QT_QPA_PLATFORM=offscreen ./test_thread_storm >"$build/thread_storm.log" 2>&1 || {
  status=$?
  grep -v '^-*\[' "$build/thread_storm.log" | tail -80
  exit "$status"
}
grep -E '^\[  (PASSED|FAILED)' "$build/thread_storm.log"
