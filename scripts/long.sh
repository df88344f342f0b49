#!/usr/bin/env bash
# The long reliability run: every fuzz harness for SECONDS (3600 unless given; TAVREL_FUZZ_FORK
# runs each in that many processes), the kill test with 1,000 kills per stored file, and the
# thread storm under ThreadSanitizer.
#   scripts/long.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
"$root/scripts/fuzz.sh" "$seconds"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
(cd "$root/build/tests" && TAVREL_CRASH_ROUNDS=1000 ./test_crash_safety)
"$root/scripts/tsan.sh"
