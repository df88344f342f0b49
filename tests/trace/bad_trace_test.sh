#!/usr/bin/env bash
# Plays a trace that is cut short, holds a damaged line, an event of a function no platform
# library has and one with an argument missing (cut-drive.jsonl, recorded on a 32-bit head
# unit): each is reported with its line, and the rest of the drive plays.
#   bad_trace_test.sh HOST LIBRARY TRACE OUT_DIR
set -euo pipefail
host=$1 lib=$2 trace=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out/data"
. "$here/../qml/headunit-env.sh"
# The head unit's own step only: a screenshot once the drive is over.
echo '{"after": 2500, "event": "shot", "file": "end.png"}' >"$out/data/timeline.jsonl"
log="$out/replay.log"
headless 120 "$host" --library "$lib" --data "$out/data" --tour "$out/shots" --replay "$trace" \
    --signal-log "$out/signals.txt" >"$log" 2>&1 || { cat "$log"; fail "the host did not end well on a damaged trace"; }
grep '^\[replay\]' "$log"
name=$(basename "$trace")
expect() { grep -qxF -- "[replay] $1" "$log" || fail "missing line: [replay] $1"; }
expectLike() { grep -qx -- "\[replay\] $1" "$log" || fail "missing line like: [replay] $1"; }
expectLike "$name:7: damaged line (.*), skipped"
expect "$name:8: unknown function \"NIF_Gid_PlugInTeleportNotify\", skipped"
expect "$name:9: NIF_Map_PlugInCarAngleNotify with 1 arguments, not 2, skipped"
expectLike "$name:13: damaged line (.*), skipped"
expect "$name: ends without its end line at line 13: cut short (its process did not end in order, or the file was cut); what it holds is played"
expect "$name played: 5 deliveries made; 0 calls of the trace the library did not make, 0 answers to requests it did not make"
[ "$(grep -c '^\[replay\]' "$log")" -eq 7 ] || fail "other [replay] lines than the expected ones"
# The rest played, in order: the language, the connection, the car's heading and the picked
# point after the lines that could not be played, and the disconnection.
played=$(grep -E '^(signalLanguageChanged|signal_sspLinkStatusChanged|signal_UpdateCarAngle|signal_PickUpMapName)' \
         "$out/signals.txt" | tr '\n' '|')
[ "$played" = 'signalLanguageChanged()|signal_sspLinkStatusChanged(true)|signal_UpdateCarAngle(45)|signal_PickUpMapName("Harbour Tower car park")|signal_sspLinkStatusChanged(false)|' ] ||
    fail "the playable rest of the drive did not play in order: $played"
echo "bad trace: ok"
