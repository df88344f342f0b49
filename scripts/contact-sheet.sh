#!/usr/bin/env bash
# Makes the README's picture of the simulated head unit: plays the tour headless
# (scripts/run-host.sh --tour) and lays its screenshots out in one contact sheet.
#   scripts/contact-sheet.sh [OUT.png]     (default docs/head-unit.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/docs/head-unit.png"}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$root/scripts/run-host.sh" --tour "$shots" >/dev/null
# The screens a reader should see first, in the order of the drive.
names=(home route guidance-lanes junction-view guidance-camera guidance-arrived
       traffic map places weather-detail weather-cities-added search
       search-preview district link news news-detail music-player
       radio-albums radio-player radio-history)
files=()
for name in "${names[@]}"; do files+=("$shots/$name.png"); done
"$root/build/headunit/tavrel-artwork" --sheet "$out" 1500 3 "${files[@]}"
echo "contact sheet: $out"
