#!/usr/bin/env bash
# The simulated head unit showing an HMI developer's own main QML file (--qml FILE, --name NAME):
# the example screen plays a short drive against the scripted phone and shows its guidance and
# weather texts (read back by OCR); a file whose root is an Item reaches the controller under
# another name, shows both display items and has its own mistake reported with file and line
# while the run goes on; a file that does not load, a missing file and misused options end the
# host at once with a message and a non-zero exit.
#   hmi_file_test.sh HOST LIBRARY SOURCE_DIR OUT_DIR
set -euo pipefail
host=$1 lib=$2 src=$3 out=$4
files="$src/tests/desk/files"
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$src/tests/qml/headunit-env.sh"
squeeze() { tr -d ' \t\n' | tr '[:upper:]' '[:lower:]' | tr 'oil' '011'; }
# Every text of a screenshot, read back by OCR, compared without blanks and case.
expect_texts() {
    local shot=$1; shift
    export OMP_THREAD_LIMIT=1
    local read_back
    read_back=$({ tesseract "$shot" stdout 2>/dev/null; tesseract "$shot" stdout --psm 11 2>/dev/null; } | squeeze)
    for text in "$@"; do
        [[ "$read_back" == *"$(printf '%s' "$text" | squeeze)"* ]] || fail "$(basename "$shot"): \"$text\" not read back"
    done
}
no_qt_warnings() { if grep -E '^\[qt\] (warning|critical|fatal)' "$1"; then fail "Qt warned in $1"; fi; }

# 1. The example of the README on a short drive: the phone's data with a timeline of its own.
data="$out/data"
cp -r "$src/demo/data" "$data"
cp "$files/timeline.jsonl" "$data/timeline.jsonl"
log="$out/example.log"
headless 120 "$host" --library "$lib" --data "$data" --qml "$src/demo/example/DeskScreen.qml" \
    --tour "$out/example" >"$log" 2>&1 || { grep -E '^\[(host|qml|qt|phone)\]' "$log"; fail "the example's run did not end well"; }
no_qt_warnings "$log"
if grep '^\[qml\]' "$log"; then fail "the example has QML warnings"; fi
expect_texts "$out/example/desk.png" "Next turn in 850 m" "On Linden Road" "Remaining 12 km" "Elm Street" "4.3 km" \
    "Maple Bridge" "9.8 km" "Quay Road" "9°C" "2 ~ 13°C" "Humidity 48%" "AQI 72" "PM2.5 41" "Sunrise 04:51" \
    "Sunset 18:47" "05-13" "05-18"

# 2. A root Item, the controller as hmiControl, both display items, and a mistake of the file's.
log="$out/renamed.log"
shot="$out/renamed.png"
headless 120 "$host" --library "$lib" --vin "" --qml "$files/RenamedItem.qml" --name hmiControl \
    --screenshot "$shot" --quit-after-screenshot >"$log" 2>&1 || { cat "$log"; fail "the Item file's run did not end well"; }
no_qt_warnings "$log"
grep -qE "^\[qml\] warning: $files/RenamedItem\.qml:11(:[0-9]+)?: ReferenceError: noSuchName is not defined$" "$log" ||
    { grep '^\[qml\]' "$log"; fail "the file's mistake was not reported with its file and line"; }
grep -q '^\[host\] screenshot written' "$log" || fail "the run ended before its screenshot"
expect_texts "$shot" "Scale 20km"
qr=$(zbarimg --raw -q "$shot" || true)
[ "$qr" = "No VIN" ] || fail "the VIN display item reads '$qr'"

# 3. Runs that end at once: the message, and a non-zero exit.
export QT_QPA_PLATFORM=offscreen
ends_with() {
    local message=$1; shift
    local log="$out/ends.log"
    # shellcheck disable=SC2086  # the emulator command is split into words on purpose
    if timeout 60 ${TAVREL_EMULATOR:-} "$host" --library "$lib" "$@" >"$log" 2>&1; then
        cat "$log"; fail "tavrel-host $* ended with 0"
    fi
    grep -qE -- "$message" "$log" || { cat "$log"; fail "tavrel-host $*: no line matching: $message"; }
}
ends_with "^\[qml\] [a-z]+: $files/Broken\.qml:[0-9]+(:[0-9]+)?: " --qml "$files/Broken.qml"
ends_with "^\[host\] $files/Broken\.qml did not load: its errors are listed above$" --qml "$files/Broken.qml"
ends_with '^\[host\] --qml /no/such/Screen\.qml: no such file$' --qml /no/such/Screen.qml
ends_with '^\[host\] --qml .*: no such file$' --qml "$files"
ends_with '^\[host\] --name applies to an HMI file given with --qml' --name hmiControl
for name in HmiControl hmi-control 2hmi ""; do
    ends_with "^\[host\] --name $name: a context property's name begins with" --qml "$files/RenamedItem.qml" --name "$name"
done
echo "hmi file: ok"
