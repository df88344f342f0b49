#!/usr/bin/env bash
# Runs the simulated head unit on phone data with one fault of each kind and on a folder that
# does not exist or is empty: each fault is reported on one line naming its file (a file that
# cannot be read or parsed by its path, folder and all; a step by its file and line) and what is
# wrong, the rest of the data still plays, unanswered requests stay unanswered, nothing crashes,
# and the tour ends with exit status 1, its summary counting the problems.
#   bad_data_test.sh HOST LIBRARY DATA_DIR OUT_DIR
set -euo pipefail
host=$1 lib=$2 data=$3 out=$4
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/headunit-env.sh"
run() { headless 120 "$host" --library "$lib" "$@"; }

log="$out/bad-data.log"
folder=$(cd "$data" && pwd)
rc=0
run --data "$data" --tour "$out/shots" >"$log" 2>&1 || rc=$?
[ "$rc" -eq 1 ] || { cat "$log"; fail "the tour on bad data ended with exit status $rc, not 1"; }
grep -E '^\[(phone|qt)\]|tour' "$log"
expect() { grep -qxF -- "$1" "$log" || fail "missing line: $1"; }
expect '[phone] phone.json: start step 1: unknown event "warp", skipped'
expect '[phone] phone.json: answer 1 lacks "call"'
expect '[phone] phone.json: answer 2 (NIF_WEATHER_GetCurrentCity) lacks "json", "bytes" or "steps"'
expect "[phone] $folder/weather/missing.json: cannot be read (No such file or directory)"
grep "^\[phone\] " "$log" | grep -qF "[phone] $folder/weather/broken.json: not JSON (" || fail "broken.json not reported"
expect '[phone] phone.json: answer 6 (NIF_Cus_StartCalc) step 1: event "calcFinish" lacks "result", skipped'
expect '[phone] timeline.jsonl:4: unknown event "teleport", skipped'
grep -qx '\[phone\] timeline.jsonl:5: not a JSON object (.*), skipped' "$log" || fail "line 5 not reported"
expect '[phone] timeline.jsonl:6: event "road" lacks "name", skipped'
expect '[phone] timeline.jsonl:7: not a JSON object (other JSON), skipped'
expect '[phone] images/none.png: not a picture that can be read; the junction view stays hidden'
# The answer's choice by an argument: one the call does not have, one that is no argument's place,
# one on steps (which take the arguments as {0}, {#0}).
grep -qx '\[phone\] phone.json: answer 7 (NIF_WEATHER_GetCurrentCity): "by": "#0" names an integer argument the call does not have; request [0-9]* left unanswered' "$log" ||
    fail "the choice by an argument the call lacks was not reported"
expect '[phone] phone.json: answer 8 (NIF_NEWS_GetImage): "by" is neither a text argument'"'"'s place (0, 1, ...) nor "#" and an integer argument'"'"'s place ("#0", "#1", ...), skipped'
expect '[phone] phone.json: answer 9 (NIF_Ver_CheckUpgradePkg): "by" chooses among the files of "json" or "bytes"; steps take the arguments as {0}, {#0}, ..., skipped'
# JSON notification steps: without a text, naming a notification nobody registered, naming a
# file that is not there.
expect '[phone] timeline.jsonl:8: event "jsonNotify" lacks "file" or "text", skipped'
expect '[phone] timeline.jsonl:9: no JSON notification is registered as "NIF_XM_NoSuchPlugIn", skipped'
expect "[phone] $folder/radio/missing.json: cannot be read (No such file or directory)"
expect '[host] timeline: the head unit'"'"'s QML has no function noSuchFunction()'
# News steps: a reader's action it does not know, a page nobody asked for.
expect '[phone] timeline.jsonl:15: "action" is none of play, pause, resume, stop, finish, skipped'
expect '[phone] timeline.jsonl:16: no request for page 1 of "news_local" awaits an answer'
# Requests whose answer could not be read stay unanswered, as with a silent phone.
grep -qx '\[phone\] NIF_WEATHER_RequestSearchCitys("州") [0-9]*: no answer in the data, left unanswered' "$log" ||
    fail "the search with a broken answer was not left unanswered"
grep -qx '\[phone\] NIF_WEATHER_RequestWeather("CN101070101") [0-9]*: no answer in the data, left unanswered' "$log" ||
    fail "the weather request with a missing answer was not left unanswered"
# The good rows still played: the connection, the hot cities' answer, the last screenshot.
grep -q -- '-NIF_WEATHER_SearchHotCitysCB---' "$log" || fail "the hot cities were not answered"
[ "$(grep -c '^\[phone\]' "$log")" -eq 24 ] || fail "other [phone] lines than the expected ones"
# Every [phone] line but the folder, the end of the timeline and the requests left unanswered is
# a problem the summary counts.
problems=$(grep '^\[phone\]' "$log" | grep -vc '^\[phone\] data folder [^ ]*$\|^\[phone\] timeline played$\|: no answer in the data, left unanswered$')
grep -qxF "[host] tour: 1 screenshots written, 0 failed, 0 QML engine warnings, $problems problems in the phone's data" "$log" ||
    fail "tour summary: $(grep '^\[host\] tour:' "$log")"

# A data folder that does not exist, and one that is empty: said once, naming the folder, and
# the head unit runs as with a silent phone.
mkdir -p "$out/empty-folder"
for case in "no-such-folder|does not exist" "empty-folder|is empty"; do
    name=${case%%|*} what=${case#*|}
    log="$out/$name.log"
    run --data "$out/$name" --screenshot "$out/$name.png" --quit-after-screenshot >"$log" 2>&1 ||
        { cat "$log"; fail "the host did not run with the data folder $name"; }
    grep '^\[phone\]' "$log"
    expect "[phone] data folder $out/$name $what: the phone answers nothing and plays no timeline"
    if grep -q 'cannot be read' "$log"; then fail "the files of the data folder $name were reported one by one"; fi
    [ -s "$out/$name.png" ] || fail "no screenshot with the data folder $name"
done
echo "bad data: ok"
