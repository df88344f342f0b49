#!/usr/bin/env bash
# Every function a stand-in of the platform's libraries exports has its wrapper in the trace
# recorder, and the recorder exports nothing else: a function a feature adds to the platform's
# headers (and its stand-in) cannot go unrecorded. The recorder links neither Qt nor the
# platform's libraries, which it finds when first called.
#   trace_symbols_test.sh RECORDER STAND_IN...
set -euo pipefail
recorder=$1
shift
fail() { echo "FAILED: $*"; exit 1; }
# The C functions a library defines for others (sanitizer builds add their runtime's hooks).
functions() {
    nm -D --defined-only "$@" | awk '$2 == "T" {print $3}' | grep -v -E '^(_Z|__asan|__ubsan|__sanitizer|__lsan|_init$|_fini$)' | sort -u
}
exported=$(functions "$@")
wrapped=$(functions "$recorder")
[ -n "$exported" ] || fail "the stand-ins export no function"
missing=$(comm -23 <(echo "$exported") <(echo "$wrapped"))
extra=$(comm -13 <(echo "$exported") <(echo "$wrapped"))
[ -z "$missing" ] || fail "functions of the platform without a row in trace/TraceTable.h:
$missing"
[ -z "$extra" ] || fail "the recorder exports what no platform library has:
$extra"
needed=$(readelf -d "$recorder" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
if grep -E '^libQt|^libNIF|^libq51tmsg|^libXXXAndNaviIntercation|^libHmiFramework' <<<"$needed"; then
    fail "the recorder links a library it must not"
fi
echo "trace recorder: $(echo "$wrapped" | wc -l) functions wrapped, as the stand-ins export"
