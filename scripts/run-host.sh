#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulated head unit: the host program loads
# libtavrelControl.so as the HMI host does, shows its screens and lets the scripted phone of
# demo/data play its timeline (connect, a route, a drive with guidance, weather, disconnect).
#
#   scripts/run-host.sh [SCREENSHOT.png] [HOST OPTIONS...]
#       With a display ($DISPLAY set): runs the head unit there, once, until its window is closed.
#       Without one: runs it under Xvfb, lets the screens follow the drive and writes a
#       screenshot of the window once guidance shows the lanes ahead (default
#       build/tavrel-host.png).
#   scripts/run-host.sh --tour DIR [HOST OPTIONS...]
#       Plays the whole timeline headless (Xvfb) and writes one screenshot per screen and notable
#       moment into DIR (home.png, guidance-lanes.png, junction-view.png, weather-detail.png, ...).
#
# HOST OPTIONS go to tavrel-host: --data DIR (another phone data folder), --size 800x480,
# --vin TEXT. The head unit's files (version file, caches, downloads) live in a scratch copy of
# demo/root; set TAVREL_ROOT to a folder of your own to keep them (a saved city list, say)
# from one run to the next.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tour=""
shot="$root/build/tavrel-host.png"
if [ "${1:-}" = "--tour" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --tour DIR [HOST OPTIONS...]" >&2; exit 2; }
  tour=$(mkdir -p "$2" && cd "$2" && pwd)
  shift 2
elif [ -n "${1:-}" ] && [ "${1#--}" = "$1" ]; then
  shot=$1
  shift
fi
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
host="$root/build/demo/tavrel-host"
lib="$root/build/tavrelControl/libtavrelControl.so"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -z "${TAVREL_ROOT:-}" ]; then
  export TAVREL_ROOT="$scratch/unit"
  mkdir -p "$TAVREL_ROOT"
  cp -r "$root/demo/root/." "$TAVREL_ROOT/"
fi
# The installation folder's files (translations, icons, pictures), as the build gathered them.
if [ ! -e "$TAVREL_ROOT/usr/bin/qml_link" ]; then
  mkdir -p "$TAVREL_ROOT/usr/bin"
  ln -s "$root/build/headunit/qml_link" "$TAVREL_ROOT/usr/bin/qml_link"
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR="$scratch/runtime"
fi
headless() {
  QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$host" --library "$lib" "$@"
}
if [ -n "$tour" ]; then
  headless --tour "$tour" "$@"
  echo "tour screenshots in $tour:"
  ls "$tour"
elif [ -n "${DISPLAY:-}" ]; then
  "$host" --library "$lib" --screenshot "$shot" "$@"
else
  headless --screenshot "$shot" --shot-at guidance-lanes.png "$@"
fi
