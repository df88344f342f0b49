#!/usr/bin/env bash
# Plays the simulated head unit's tour headless (Xvfb, Qt Quick's software renderer) and checks
# it as a person looking at the screenshots would: the tour ends well, Qt and its QML engine
# warned of nothing, the shipped phone data gave no problem, and every screenshot shows its key
# texts, read back by OCR (tesseract; Latin texts and numbers).
#   tour_test.sh HOST LIBRARY OUT_DIR
set -euo pipefail
host=$1 lib=$2 out=$3
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/headunit-env.sh"
log="$out/tour.log"
headless 180 "$host" --library "$lib" --tour "$out/shots" >"$log" 2>&1 ||
    { grep -E '^\[(host|phone|qt)\]' "$log" | grep -v 'registration\|registered'; fail "the tour did not end well"; }
grep -E '^\[(host|phone|qt)\]' "$log" | grep -v 'registration:\|registered:'
if grep -E '^\[qt\] (warning|critical|fatal)' "$log"; then fail "Qt warned"; fi
if grep '^\[phone\]' "$log" | grep -v 'data folder\|timeline played'; then fail "the shipped phone data has problems"; fi

# Key texts of each screenshot, separated by "|". Compared without blanks and case, with the
# letters OCR takes for digits (O, I, l) read as digits on both sides. City codes are given by
# their digits (the names are Chinese).
expected=(
  "home.png|Phone link|link version 2.4.1|Route|Cities|Link|not built|LSVAU2180N2183294"
  "link.png|Phone connected|Link version 2.4.1|Installed package 2.4.1|Package 2.5.0 available|1500 KB|VIN LSVAU2180N2183294|saved as link-phone|file present: yes"
  "route.png|To Harbour Tower|Via Maple Bridge|Route found|Route 12 km, 0 h 24 min|Route 3: failed|Route 4: found"
  "guidance.png|850 m|Linden Road|right_up.png|Remaining 12 km|0 h 24 min|Guiding|Elm Street|Maple Bridge"
  "guidance-lanes.png|600 m|Remaining 12 km|0 h 23 min|4 lanes"
  "junction-view.png|300 m|Elm Street Exit 500 m|4 lanes"
  "guidance-camera.png|CAMERA|3.4 km|Elm Street|left_up.png|8.9 km Quay Road|no lane data"
  "guidance-reroute.png|Rerouting|Remaining 12 km"
  "guidance-arrived.png|Arrived at the destination|40 m Harbour Tower|Remaining 40 m"
  "traffic.png|Traffic on the route|Driven 1.0 of 12.4 km|3 slow segments|Road block from Linden Road to Quay Road|Map traffic on, congestion avoidance off"
  "map.png|Scale 20km|level 9|2D heading up|day from 06:30|night from 18:45|Day colours|Car heading 45 degrees|Harbour Tower car park"
  "places.png|No home set|Marks (4)|Office Park|Riverside Gym|Old Mill Bakery|Harbour Tower car park|History (2)|Harbour Tower|2026/12/20|Maple Bridge|Recent searches|coffee|car park"
  "weather-detail.png|city 1 of 1|12°C|AQI 58|PM2.5 29|PM10 52|Sunrise 04:51|Sunset 18:47|Humidity 48%|05-13|05-18|6 ~ 15"
  "weather-cities.png|Saved cities|Hot cities|Search|2 found|101070201"
  "weather-cities-added.png|101070201|101210101|101020100"
  "weather-city-3.png|city 3 of 3|18°C|AQI 41|PM2.5 22|15 ~ 21"
  "search.png|Keyword|Fuel Station 1|Fuel Station 7|10 Quay Road|14 Maple Avenue|45 results listed|More"
  "search-preview.png|Result 1, map shown with a marker|Harbour Tower|1 Harbour Stre|et, Hunnan Dis|024-8800-1000|024-8800-2000"
  "search-preview-next.png|Result 2, map shown with a marker|Harbour Tower|Car Park|024-8800-1001"
  "district.png|Search district: Heping - Shenyang - Liaoning|Beijing|Shanghai|2 found|210102|120101"
  "radio-categories.png|Online radio|Categories"
  "radio-albums.png|Albums|53 tracks|27 tracks|45 of 45 albums|More albums"
  "radio-tracks.png|Album tracks|53 tracks|17 min 17 s|19 min 34 s|40 of 53 tracks shown|More tracks"
  "radio-live.png|Live radio|Stations in|FM 106.5|FM 98.6|On air|4 stations"
  "radio-live-city.png|FM 97.4|FM 105.7|3 stations"
  "radio-ranks.png|Rankings|30 of 30 albums|More albums"
  "home-800x480.png|Phone link|phone not connected|Route|Cities"
)
squeeze() { tr -d ' \t\n' | tr '[:upper:]' '[:lower:]' | tr 'oil' '011'; }
files=()
for row in "${expected[@]}"; do
    file=${row%%|*}
    [ -s "$out/shots/$file" ] || fail "no screenshot $file"
    files+=("$out/shots/$file")
done
# Two readings of each screenshot: whole-page layout, and sparse text with adaptive
# thresholding (which finds the texts on coloured panels).
export OMP_THREAD_LIMIT=1
printf '%s\n' "${files[@]}" | xargs -P 2 -I{} sh -c \
    'tesseract "{}" stdout 2>/dev/null > "{}.txt"; tesseract "{}" stdout --psm 11 -c thresholding_method=1 2>/dev/null >> "{}.txt"'
missing=0
for row in "${expected[@]}"; do
    file=${row%%|*}
    read_back=$(squeeze < "$out/shots/$file.txt")
    IFS='|' read -r -a texts <<< "${row#*|}"
    for text in "${texts[@]}"; do
        if [[ "$read_back" != *"$(printf '%s' "$text" | squeeze)"* ]]; then
            echo "$file: \"$text\" not read back"
            missing=$((missing + 1))
        fi
    done
done
[ "$missing" -eq 0 ] || fail "$missing texts not found on the screenshots (OCR output beside them in $out/shots)"
echo "tour: ok"
