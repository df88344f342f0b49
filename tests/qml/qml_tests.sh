#!/usr/bin/env bash
# Runs the screens' Qt Quick tests, then starts the test program again on the same head-unit
# folder to check what the first run left in the saved city list. Fails on any warning of Qt or
# its QML engine (during the tests Qt Quick Test prints them as QWARN lines).
#   qml_tests.sh TEST_PROGRAM LIBRARY TESTS_DIR
set -euo pipefail
program=$1 lib=$2 dir=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/qml_link" "$root/runtime"
chmod 700 "$root/runtime"
printf 'version=2.4.1\n' > "$root/qml_link/version.ini"
export TAVREL_ROOT="$root/unit" TAVREL_CONTROL_LIBRARY="$lib" XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
mkdir -p "$TAVREL_ROOT" && cp -r "$root/qml_link" "$TAVREL_ROOT/"
run() {
    local log="$root/$1.log"
    echo "== $2"
    timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$program" -input "$dir/$1" >"$log" 2>&1 || {
        cat "$log"; echo "FAILED: $1"; exit 1; }
    cat "$log"
    if grep -E '^QWARN|^\[qt\] warning' "$log"; then echo "FAILED: Qt warned during $1"; exit 1; fi
}
run screens "first start"
run restart "second start, same head-unit folder"
