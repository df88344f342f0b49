#!/usr/bin/env bash
# Records a drive of the simulated head unit with the trace recorder preloaded (the scripted
# phone as the car's phone), plays the trace into a fresh head unit, and finds there what the
# first one had: the same signals of the controller in the same order, the same properties and
# model rows at the end, the same saved and downloaded files. The second head unit gets nothing
# from the phone's data: only its timeline's head-unit steps (screens, QML calls) play there.
#   round_trip_test.sh HOST LIBRARY RECORDER DEMO_DATA OUT_DIR
set -euo pipefail
host=$1 lib=$2 recorder=$3 demo_data=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$here/../qml/headunit-env.sh"
. "$here/trace-env.sh"

# The phone's data with this test's drive.
cp -r "$demo_data" "$out/data"
cp "$here/timeline.jsonl" "$out/data/timeline.jsonl"
car=$(head_unit car) desk=$(head_unit desk)

TAVREL_ROOT=$car TAVREL_TRACE=$out/drive.jsonl TAVREL_EMULATOR=$(preloading "$recorder") \
    headless 240 "$host" --library "$lib" --data "$out/data" --tour "$out/car-shots" \
    --signal-log "$out/car-signals.txt" >"$out/car.log" 2>&1 || { cat "$out/car.log"; fail "the recorded drive did not end well"; }
grep -q "^\[trace\] recording to $out/drive.jsonl" "$out/car.log" || fail "the recorder did not say where it records"
[ "$(stat -c %a "$out/drive.jsonl")" = 600 ] || fail "the trace is readable by others"
head -n1 "$out/drive.jsonl" | grep -q '^{"trace":"tavrel","version":1,' || fail "the trace has no header"
tail -n1 "$out/drive.jsonl" | grep -q '"end":true,.*"dropped":0}$' || fail "the trace has no end line, or dropped events"

TAVREL_ROOT=$desk headless 240 "$host" --library "$lib" --data "$out/data" --tour "$out/desk-shots" \
    --replay "$out/drive.jsonl" --signal-log "$out/desk-signals.txt" >"$out/desk.log" 2>&1 ||
    { cat "$out/desk.log"; fail "the played drive did not end well"; }
grep '^\[replay\]' "$out/desk.log"
if grep '^\[replay\]' "$out/desk.log" | grep -v -E ': [0-9]+ events, [0-9]+ deliveries and waits to play at 1x$| played: '; then
    fail "the player reported problems"
fi
grep -q -E '^\[replay\] drive.jsonl played: [0-9]+ deliveries made; 0 calls of the trace the library did not make, 0 answers to requests it did not make$' \
    "$out/desk.log" || fail "the drive was not played whole"

# What each head unit's library did, its own folder written as ROOT.
sed "s|$car|ROOT|g" "$out/car-signals.txt" >"$out/car-signals.cmp"
sed "s|$desk|ROOT|g" "$out/desk-signals.txt" >"$out/desk-signals.cmp"
diff "$out/car-signals.cmp" "$out/desk-signals.cmp" || fail "the played drive's signals, properties or models differ"
# The drive reached every kind of delivery: notifications with records, lists and a picture,
# answers, the host's messages (the language), and the library saved and downloaded files.
for signal in 'signal_sspLinkStatusChanged(true)' 'signal_UpdateLaneInfo(true, 4,' 'signal_ShowCrossView()' \
              'signal_TMC_GetRoadBlockInfo("Linden Road", "Quay Road")' 'signal_NIF_Gid_GuidePointArriveCB(5)' \
              'signal_GetCurrentCityName(' 'signalLanguageChanged()' 'signal_sspLinkStatusChanged(false)' \
              'signal_ImageSaveFinished(0, "ROOT/tmp/link-phone")' '"Harbour Tower car park" | "15"'; do
    grep -qF -- "$signal" "$out/car-signals.cmp" || fail "the drive lacks $signal"
done
[ -s "$car/var/cache/weatherCitySaveList" ] || fail "the drive saved no city list"
diff -r "$car/var/cache" "$desk/var/cache" || fail "the saved files differ"
diff -r "$car/tmp" "$desk/tmp" || fail "the downloaded files differ"
echo "round trip: $(grep -c . "$out/car-signals.cmp") lines of signals, properties and models alike; ok"
