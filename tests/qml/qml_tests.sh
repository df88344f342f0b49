#!/usr/bin/env bash
# Runs the screens' Qt Quick tests, then starts the test program again on the same head-unit
# folder to check that every stored file reads back as the first run left it (the first run
# records what each reads back as it ends). Fails on any warning of Qt or its QML engine (during
# the tests Qt Quick Test prints them as QWARN lines).
#   qml_tests.sh TEST_PROGRAM LIBRARY TESTS_DIR
set -euo pipefail
program=$1 lib=$2 dir=$3
. "$(dirname "$0")/headunit-env.sh"
export TAVREL_CONTROL_LIBRARY="$lib"
run() {
    local log="$scratch/$1.log"
    echo "== $2"
    headless 120 "$program" -input "$dir/$1" >"$log" 2>&1 || {
        cat "$log"; echo "FAILED: $1"; exit 1; }
    cat "$log"
    if grep -E '^QWARN|^\[qt\] warning' "$log"; then echo "FAILED: Qt warned during $1"; exit 1; fi
}
export TAVREL_STORED_FILES_RECORD="$scratch/stored-files.json"
run screens "first start"
unset TAVREL_STORED_FILES_RECORD
export TAVREL_STORED_FILES_RECORDED="$scratch/stored-files.json"
run restart "second start, same head-unit folder"
