#!/usr/bin/env bash
# Writes docs/QML_API.md, the QML reference of the controller, from the built library and the
# rooms' description tables (tavrelControl/<room>/QmlApi.md). Builds the library and the
# generator first. A member without a row, or a row without a member, is named and nothing is
# written; add or fix the row in the room whose file defines the member and run it again.
#   scripts/qml-api.sh [BUILD_DIR]          (a native build; build/ unless given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
cmake --build "$build" -j"$jobs" --target tavrelControl tavrel-qml-api >/dev/null
"$build/tools/tavrel-qml-api" --library "$build/tavrelControl/libtavrelControl.so" \
    --source "$root" --write "$root/docs/QML_API.md"
