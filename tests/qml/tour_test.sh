#!/usr/bin/env bash
# Plays the simulated head unit's tour headless (Xvfb, Qt Quick's software renderer) in English
# and in Chinese (--lang zh), side by side, and checks it as a person looking at the screenshots
# would: each tour ends well, Qt and its QML engine warned of nothing, the shipped phone data
# gave no problem, and every screenshot, read back by OCR (tesseract), shows its key texts and
# nothing a head unit never shows (the general checks below). The VIN's QR code on the home
# screen carries the VIN its label shows.
#   tour_test.sh HOST LIBRARY OUT_DIR
set -euo pipefail
host=$1 lib=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$here/headunit-env.sh"
# The Chinese tour has a head-unit folder of its own (the saved city list is written).
zh_root="$scratch/unit-zh"
cp -a "$TAVREL_ROOT" "$zh_root"

# ---- the table: the key texts of each English screenshot, separated by "|" ----
# Compared without blanks and case, with the letters OCR takes for digits (O, I, l) read as
# digits on both sides. A feature adds a row per screenshot of its tour.
expected=(
  "home.png|Phone link|Phone connected|Navi|Weather|Route|Cities|Link|VIN LSVAU2180N21832|Link version 2.4.1"
  "link.png|Phone connected|Do not use the phone while driving|Link version 2.4.1|Installed package 2.4.1|Package 2.5.0 available, 1500 KB, on the phone|VIN LSVAU2180N21832|Picture from the phone"
  "route.png|To Harbour Tower|Via Maple Bridge|Route found|12 km, 0 h 24 min|Alternative routes|Alternative 3: no route found|Alternative 4: ready"
  "guidance.png|850 m|Elm Street|Now on Linden Road|Remaining 12 km|0 h 24 min|Guiding|Maple Bridge|Please follow the traffic rules"
  "guidance-lanes.png|600 m|Elm Street|Remaining 12 km|0 h 23 min|4 lanes"
  "junction-view.png|300 m|Elm Street|Elm Street Exit 300 m|4 lanes"
  "guidance-camera.png|3.4 km|Maple Bridge|Speed camera|Now on Elm Street|8.9 km|Quay Road"
  "guidance-reroute.png|Rerouting|Recalculating the route|Remaining 12 km"
  "guidance-arrived.png|Arrived at|Harbour Tower|Guidance ended"
  "traffic.png|Traffic on the route|Driven 1.0 of 12.4 km|3 slow segments|Road block from Linden Road to Quay Road|Map traffic on, congestion avoidance off"
  "map.png|Scale 20km|2D heading up|Day from 06:30, night from 18:45|Night colours|Car heading 45|Picked: Harbour Tower car park"
  "places.png|No home set|Go home|Marks (4)|Office Park|Riverside Gym|Old Mill Bakery|Harbour Tower car park|History (2)|Harbour Tower|2026/12/20|Maple Bridge|Recent searches|coffee|car park|Place saved"
  "weather-detail.png|Tuesday|City 1 of 1|12°C|Showers|AQI 58|Good|PM2.5 29|PM10 52|Humidity 48%|Sunrise 04:51|Sunset 18:47|Wednesday|05-13|Sunny|Overcast|Light rain|6 ~ 14°C|Southeast wind force 3"
  "weather-cities.png|Saved cities|Hot cities|Search|2 cities found|Add"
  "weather-cities-added.png|Saved cities|Delete|2 cities found|Saved"
  "weather-city-3.png|City 3 of 3|18°C|Light rain|AQI 41|Excellent|PM2.5 22|16 ~ 21°C|East wind force 3"
  "search.png|Keyword|Fuel Station 1|Fuel Station 7|10 Quay Road|45 results listed|More|In Hunnan"
  "search-preview.png|Result 1, shown on the phone's map|Name|Harbour Tower|Address|1 Harbour Stre|et, Hunnan Dis|Phone|024-8800-1000|024-8800-2000|Next"
  "search-preview-next.png|Result 2, shown on the phone's map|Harbour Tower|Car Park|024-8800-1001"
  "district.png|Search district: Heping - Shenyang - Liaoning|Beijing|Shanghai|2 districts found|Heping - Tianjin - Tianjin"
  "news.png|Channels|Local|Sports|Technology|4 items|Harbour Park opens its new pier|City Daily|Today 09:30|1 picture|Maple Bridge closed for repairs on Sunday|Traffic Desk"
  "news-more.png|6 items|Riverside Gym adds a pool|No more news in this channel"
  "news-detail.png|Harbour Park opens its new pier|City Daily|The new pier at Harbour Park opened on Mo|Read aloud|Not reading|Read"
  "news-reading.png|Harbour Park opens its new pier|The phone is reading"
  "news-finished.png|Finished reading"
  "news-detail-cjk.png|09:30|Read aloud|Not reading"
  "music-search.png|Music search|Keyword|harbour|Recent|Harbour Signal|Sun Yue|47 songs, all listed"
  "music-player.png|Music|Harbour Lights|Lin Mei|Playing|04:05"
  "music-player-forward.png|Harbour Lights|00:1|/ 04:05"
  "music-songs.png|Recommended songs|Morning Jingle|Station Choir|Maple Rain|Quiet Quay|6 recommended songs"
  "music-player-jingle.png|Morning Jingle|Station Choir|/ 00:02"
  "music-player-next.png|Maple Rain|Ada Stone|04:05"
  "radio-categories.png|Online radio|Categories"
  "radio-albums.png|Albums|53 tracks|27 tracks|45 of 45 albums|More albums"
  "radio-tracks.png|Album tracks|53 tracks|17 min 17 s|19 min 34 s|40 of 53 tracks shown|More tracks"
  "radio-live.png|Live radio|Stations in|FM 106.5|98.6|On air|4 stations"
  "radio-player.png|Radio player|Playing|/ 17:17|Play mode"
  "radio-player-paused.png|Radio player|Paused|00:00 / 19:34"
  "radio-player-seek.png|Radio player|Playing|/ 19:34"
  "radio-live-city.png|FM 97.4|FM 105.7|3 stations"
  "radio-live-player.png|Radio player|On air:|Playing|Listening for|Next station"
  "radio-ranks.png|Rankings|30 of 30 albums|More albums"
  "radio-search.png|Radio search|Keyword|Recent|Albums (40)|Tracks (20)|40 albums listed"
  "radio-search-tracks.png|Radio search|Albums (40)|Tracks (23)|23 tracks, all listed"
  "radio-history.png|Listening history|Listened to recently|Live station|Album, from 0 min 00 s|3 listened to"
  "radio-history-replay.png|Listening history|Now playing:"
  "home-800x480.png|Phone link|Phone not connected|Route|Cities"
)
# The Chinese tour: a few key texts of each screenshot, its screen's title first.
expected_zh=(
  "home.png|手机互联|手机已连接"
  "link.png|手机互联|行车时请勿操作手机"
  "route.png|路线|已找到路线"
  "guidance.png|导航引导|正在引导"
  "guidance-arrived.png|导航引导|引导结束"
  "traffic.png|路况|已行驶"
  "map.png|车头朝上|白天"
  "places.png|地点|未设定家"
  "weather-detail.png|天气|星期二"
  "weather-cities.png|城市|热门城市"
  "search.png|搜索|关键字"
  "district.png|区域|搜索区域"
  "news.png|新闻|频道"
  "news-more.png|新闻|此频道没有更多新闻"
  "news-finished.png|新闻|朗读"
  "music-search.png|音乐搜索|首歌曲|已全部列出"
  "music-player.png|音乐|正在播放"
  "music-songs.png|首推荐|Morning Jingle"
  "radio-categories.png|电台分|相声评书"
  "radio-albums.png|专辑|更多专辑"
  "radio-tracks.png|专辑节目|已显示"
  "radio-live.png|直播电台|正在播出"
  "radio-player.png|电台播放|正在播放"
  "radio-player-paused.png|电台播放|已暂停"
  "radio-live-player.png|电台播放|已收听"
  "radio-ranks.png|排行榜|更多专辑"
  "radio-search.png|电台搜索|关键字|已列出 40 张专辑"
  "radio-search-tracks.png|共 23 个节目，已全部列出"
  "radio-history.png|收听历史|直播电台|专辑,从 0:00 起|共 3 条收听记录"
  "radio-history-replay.png|正在播放"
)
# ---- the general checks, for every screenshot ----
# Texts a head unit never shows: file and resource names, paths, script values, bare codes
# (a weather, city or district code where its name belongs).
forbidden='\.(png|jpe?g|json|qml|ini|so)\b|P4Q_|W52_|SimpleManeuver|Electroniceye|qrc:|file:/|/usr/|/tmp/|images/|\bundefined\b|\bNaN\b|\bnull\b|\[object|\bcode\b|\bCN[0-9]{5,}|\b[0-9]{6,}\b'
# Labels and prompts of the other language: every piece of a unit.tr() label of the screens and
# every text of the library's translation, Chinese ones in the English tour, English ones in the
# Chinese tour. Data the phone hands over in the other language (place and road names) are
# shown as given and are taken out of the reading before the check.
zh_data_english=("Hunnan District" "Harbour Tower" "Elm Street" "Maple Bridge" "Linden Road" "Quay Road" "Pier Lane")

squeeze() { tr -d ' \t\n' | tr '[:upper:]' '[:lower:]' | tr 'oil' '011'; }
labels=$(perl "$here/screen_labels.pl" "$here"/../../demo/qml/*.qml "$here"/../../demo/qml/screens/*.qml
         perl -CS -ne 'print "zh\t$1\n" if /<source>(.*)<\/source>/; print "en\t$1\n" if /<translation>(.*)<\/translation>/' \
             "$here/../../headunit/translatorfile/translator_en.ts")
# Chinese pieces of three characters or more (any three in a row of them are looked for, as OCR
# may miss one); English ones of six letters or more.
chinese_labels=$(printf '%s\n' "$labels" | sed -n 's/^zh\t//p' | perl -CS -ne 's/[^\x{4e00}-\x{9fff}]//g; print if length >= 3' | sort -u)
english_labels=$(printf '%s\n' "$labels" | sed -n 's/^en\t//p' |
                 while IFS= read -r l; do
                     s=$(printf '%s' "$l" | squeeze)
                     if [ "$(printf '%s' "$s" | tr -cd 'a-z' | wc -c)" -ge 6 ]; then echo "$s"; fi
                 done | sort -u)

log_en="$out/tour.log" log_zh="$out/tour-zh.log"
headless 180 "$host" --library "$lib" --tour "$out/shots" >"$log_en" 2>&1 & en_pid=$!
# The plain headless run (scripts/run-host.sh without a display) shows a moment of the drive.
drive_root="$scratch/unit-drive"
cp -a "$zh_root" "$drive_root"
TAVREL_ROOT="$drive_root" headless 120 "$host" --library "$lib" --screenshot "$out/drive.png" --shot-at guidance-lanes.png \
    >"$out/drive.log" 2>&1 & drive_pid=$!
TAVREL_ROOT="$zh_root" headless 180 "$host" --library "$lib" --tour "$out/shots-zh" --lang zh >"$log_zh" 2>&1 & zh_pid=$!
en_rc=0 zh_rc=0
wait "$en_pid" || en_rc=$?
wait "$zh_pid" || zh_rc=$?
wait "$drive_pid" || { cat "$out/drive.log"; fail "the headless run with --shot-at did not end well"; }
grep -qxF "[host] screenshot written: $out/drive.png" "$out/drive.log" || fail "the headless run wrote no screenshot"
for run in en zh; do
    log=$out/tour.log; [ "$run" = zh ] && log=$out/tour-zh.log
    rc=$en_rc; [ "$run" = zh ] && rc=$zh_rc
    [ "$rc" -eq 0 ] || { grep -E '^\[(host|phone|qt)\]' "$log" | grep -v 'registration\|registered'; fail "the $run tour did not end well"; }
    grep -E '^\[(host|phone|qt)\]' "$log" | grep -v 'registration:\|registered:\|home app\|process manager'
    if grep -E '^\[qt\] (warning|critical|fatal)' "$log"; then fail "Qt warned in the $run tour"; fi
    if grep '^\[phone\]' "$log" | grep -v 'data folder\|timeline played'; then fail "the shipped phone data has problems"; fi
done

# ---- reading the screenshots back ----
files=()
for row in "${expected[@]}"; do
    file=${row%%|*}
    [ -s "$out/shots/$file" ] || fail "no screenshot $file"
    [ -s "$out/shots-zh/$file" ] || fail "no screenshot $file in the Chinese tour"
    files+=("$out/shots/$file" "$out/shots-zh/$file")
done
files+=("$out/drive.png")
# Three readings of each screenshot: whole-page layout and sparse text with adaptive
# thresholding (which finds the texts on coloured panels) in English, and a reading of both
# scripts (two for the Chinese tour) for the Chinese texts; as many screenshots at once as there
# are cores.
# (nproc counts the cores before tesseract is held to one thread each: it obeys OMP_THREAD_LIMIT.)
cores=$(nproc)
export OMP_THREAD_LIMIT=1
printf '%s\n' "${files[@]}" | xargs -P "$cores" -I{} sh -c \
    'tesseract "{}" stdout 2>/dev/null > "{}.txt"; tesseract "{}" stdout --psm 11 -c thresholding_method=1 2>/dev/null >> "{}.txt"
     tesseract "{}" stdout -l chi_sim+eng 2>/dev/null > "{}.zh.txt"
     case "{}" in *shots-zh/*) tesseract "{}" stdout -l chi_sim+eng --psm 11 2>/dev/null >> "{}.zh.txt";; esac'

problems=0
problem() { echo "$1"; problems=$((problems + 1)); }
check_texts() {   # folder, reading suffix, row
    local dir=$1 suffix=$2 row=$3 file read_back text
    file=${row%%|*}
    read_back=$(squeeze < "$dir/$file$suffix")
    IFS='|' read -r -a texts <<< "${row#*|}"
    for text in "${texts[@]}"; do
        [[ "$read_back" == *"$(printf '%s' "$text" | squeeze)"* ]] || problem "$dir/$file: \"$text\" not read back"
    done
}
for row in "${expected[@]}"; do check_texts "$out/shots" .txt "$row"; done
for row in "${expected_zh[@]}"; do check_texts "$out/shots-zh" .zh.txt "$row"; done
check_texts "$out" .txt "drive.png|600 m|Elm Street|Remaining 12 km|4 lanes"
for row in "${expected[@]}"; do
    file=${row%%|*}
    for dir in "$out/shots" "$out/shots-zh"; do
        shown=$(grep -oiE "$forbidden" "$dir/$file.txt" | sort -u | tr '\n' ' ' || true)
        [ -z "$shown" ] || problem "$dir/$file: shows $shown"
    done
    # Chinese labels in the English tour.
    zh_read=$(perl -CS -pe 's/[^\x{4e00}-\x{9fff}]//g' < "$out/shots/$file.zh.txt")
    while IFS= read -r label; do
        [ -n "$label" ] || continue
        for ((i = 0; i + 3 <= ${#label}; ++i)); do
            if [[ "$zh_read" == *"${label:i:3}"* ]]; then problem "$out/shots/$file: Chinese label \"$label\" in the English tour"; break; fi
        done
    done <<< "$chinese_labels"
    # English labels in the Chinese tour.
    en_read=$(squeeze < "$out/shots-zh/$file.txt")
    for data in "${zh_data_english[@]}"; do data=$(printf '%s' "$data" | squeeze); en_read=${en_read//"$data"/}; done
    while IFS= read -r label; do
        [ -n "$label" ] || continue
        [[ "$en_read" != *"$label"* ]] || problem "$out/shots-zh/$file: English label \"$label\" in the Chinese tour"
    done <<< "$english_labels"
done
# The VIN the home screen names is the one its QR code carries.
qr=$(zbarimg --raw -q "$out/shots/home.png" || true)
[ "$qr" = "LSVAU2180N21832" ] || problem "home.png: the QR code carries \"$qr\", not the VIN its label shows"
[ "$problems" -eq 0 ] || fail "$problems problems on the screenshots (OCR output beside them in $out/shots and $out/shots-zh)"
echo "tour: ok"
