#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulated head unit: the host program loads
# libtavrelControl.so as the HMI host does and shows its window. Without a display it runs under
# Xvfb with Qt Quick's software renderer and writes a screenshot of the window.
#   scripts/run-host.sh [SCREENSHOT.png]    default: build/tavrel-host.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
shot=${1:-"$root/build/tavrel-host.png"}
host="$root/build/demo/tavrel-host"
# The head unit's files (version file, caches, downloads) live in a scratch copy of demo/root.
export TAVREL_ROOT=$(mktemp -d)
trap 'rm -rf "$TAVREL_ROOT"' EXIT
cp -r "$root/demo/root/." "$TAVREL_ROOT/"
lib="$root/build/tavrelControl/libtavrelControl.so"
if [ -n "${DISPLAY:-}" ]; then
  "$host" --library "$lib" --screenshot "$shot"
fi
export QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x800x24" "$host" --library "$lib" --screenshot "$shot" --quit-after-screenshot
