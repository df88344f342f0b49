#!/usr/bin/env bash
# The QML reference generator names every way in which the rooms' tables, the committed
# docs/QML_API.md and the built library disagree, and writes nothing while they do. It runs on a
# copy of the project's tables, first unchanged (they agree), then with one fault of each kind.
#   qml_api_test.sh GENERATOR LIBRARY SOURCE_DIR OUT_DIR
set -euo pipefail
tool=$1 lib=$2 src=$3 out=$4
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out"
# A project folder holding only what the generator reads.
copy="$out/project"
mkdir -p "$copy/docs"
for room in "$src"/tavrelControl/*/; do
    room=$(basename "$room")
    mkdir -p "$copy/tavrelControl/$room"
    if [ -f "$src/tavrelControl/$room/QmlApi.md" ]; then cp "$src/tavrelControl/$room/QmlApi.md" "$copy/tavrelControl/$room/"; fi
done
cp "$src/docs/ARCHITECTURE.md" "$src/docs/QML_API.md" "$copy/docs/"
generate() {
    # shellcheck disable=SC2086  # the emulator command is split into words on purpose
    ${TAVREL_EMULATOR:-} "$tool" --library "$lib" --source "$copy" "$@"
}

generate --check "$copy/docs/QML_API.md" >"$out/agree.log" 2>&1 || { cat "$out/agree.log"; fail "the unchanged copy disagrees"; }

# One fault of each kind, each in a member of its own.
rooms="$copy/tavrelControl"
edit() { sed -i "$2" "$rooms/$1/QmlApi.md"; }
line_of() { grep -n "^| \`$2\` |" "$rooms/$1/QmlApi.md" | cut -d: -f1; }
edit weather '/^| `QML_NIF_WEATHER_RequestWeather` |/d'                     # a member without its row
edit weather 's/^| `QML_WeatherCity_count` |/| `QML_WeatherCity_Count` |/'   # a member renamed in its row only
renamed=$(line_of weather QML_WeatherCity_Count)
printf '| `QML_NIF_Poi_NoSuchSearch` | Searches nothing. |\n' >> "$rooms/navigation/QmlApi.md"   # a row without a member
extra=$(wc -l < "$rooms/navigation/QmlApi.md")
printf '| `getLanguageType` | Said a second time. |\n' >> "$rooms/session/QmlApi.md"             # a member with two rows
twice=$(wc -l < "$rooms/session/QmlApi.md")
first=$(line_of controller getLanguageType)
edit session 's/^| `QML_ShowTavrel` |/| QML_ShowTavrel |/'                   # a row out of the format
unformatted=$(grep -n '^| QML_ShowTavrel |' "$rooms/session/QmlApi.md" | cut -d: -f1)
edit session 's/^| `QML_CloseTavrel` |.*$/| `QML_CloseTavrel` |  |/'         # a row without a description
empty=$(line_of session QML_CloseTavrel)
edit display '/^| `TavrelImageViewer2.text` |/d'                            # a display item's member without its row
edit controller 's/Returns the current language type/Gives the language type/'   # a description changed, not written out

log="$out/faults.log"
if generate --check "$copy/docs/QML_API.md" >"$log" 2>&1; then cat "$log"; fail "the faults went unnoticed"; fi
expected=(
    '`QML_NIF_WEATHER_RequestWeather` (method QML_NIF_WEATHER_RequestWeather(int index)) has no row: add | `QML_NIF_WEATHER_RequestWeather` |'
    '`QML_WeatherCity_count` (method QML_WeatherCity_count()) has no row'
    "tavrelControl/weather/QmlApi.md:$renamed: \`QML_WeatherCity_Count\` is no QML member of the built controller"
    "tavrelControl/navigation/QmlApi.md:$extra: \`QML_NIF_Poi_NoSuchSearch\` is no QML member of the built controller"
    "tavrelControl/session/QmlApi.md:$twice: \`getLanguageType\` has a row already, at tavrelControl/controller/QmlApi.md:$first"
    "tavrelControl/session/QmlApi.md:$unformatted: a row reads | \`member\` |"
    '`QML_ShowTavrel` (method QML_ShowTavrel()) has no row'
    "tavrelControl/session/QmlApi.md:$empty: \`QML_CloseTavrel\` has no description"
    '`TavrelImageViewer2.text` (property text of the display item TavrelImageViewer2) has no row under "Display items"'
    "docs/QML_API.md is not the reference of the built library and the rooms' tables"
    '| `getLanguageType()` | `int` | Gives the language type: 0 English'
)
for line in "${expected[@]}"; do
    grep -qF -- "$line" "$log" || { cat "$log"; fail "not named: $line"; }
done
# Nothing else is named: every problem line is one of the faults above.
problems=$(grep -cvE '^  [-+][0-9]+: |is not the reference' "$log" || true)
[ "$problems" -eq 10 ] || { cat "$log"; fail "$problems problems named, 10 faults made"; }

# While they disagree, nothing is written.
cp "$copy/docs/QML_API.md" "$out/before.md"
if generate --write "$copy/docs/QML_API.md" >"$out/write.log" 2>&1; then fail "--write wrote despite the faults"; fi
grep -qF "not written: 10 problems above" "$out/write.log" || { cat "$out/write.log"; fail "--write gave no reason"; }
cmp -s "$out/before.md" "$copy/docs/QML_API.md" || fail "--write changed the reference despite the faults"

# The rooms follow the order docs/ARCHITECTURE.md's tables name them in.
for room in "$src"/tavrelControl/*/; do
    room=$(basename "$room")
    if [ -f "$src/tavrelControl/$room/QmlApi.md" ]; then cp "$src/tavrelControl/$room/QmlApi.md" "$rooms/$room/"; fi
done
printf '# Architecture\n\n| Folder | What it holds |\n|---|---|\n| `tavrelControl/weather/` | weather |\n| `display/` | display items |\n' \
    > "$copy/docs/ARCHITECTURE.md"
generate --write "$out/ordered.md" >"$out/ordered.log" 2>&1 || { cat "$out/ordered.log"; fail "--write failed on agreeing tables"; }
order=$(grep '^## ' "$out/ordered.md" | tr '\n' ' ')
# The rooms the file names come first; the others follow in the library's order (a feature room
# with a table of its own, such as music, comes after navigation).
[[ "$order" == "## weather ## display ## controller ## session ## navigation "* ]] || fail "rooms in the order: $order"
echo "qml api disagreements: ok"
