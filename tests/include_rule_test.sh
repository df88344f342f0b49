#!/usr/bin/env bash
# Holds the library's include rule on every source file of tavrelControl/:
# - a feature room (every folder but core/ and controller/) includes core/, controller/, its own
#   room and the platform headers, and of the other feature rooms only display/, whose display
#   items the features show on;
# - core/ includes only core/ and the platform headers;
# - every quoted include names its room ("core/AnswerRoutes.h") or is a platform header (host/);
#   none climbs out of a folder with "..".
# Include lines with <...> (Qt, the C++ library) are left alone. The script first checks itself
# on a scratch tree with one fault of each kind, then the library.
#   include_rule_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
shared_room=display

# Prints one line per include of the library at $1 that breaks the rule, the platform headers
# being those under $2.
violations() {
    local lib=$1 host=$2 file rel room line target troom
    while IFS= read -r file; do
        rel=${file#"$lib"/}
        room=${rel%%/*}
        while IFS= read -r line; do
            target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")
            if [[ $target == *..* ]]; then
                echo "$rel: \"$target\" climbs out of its folder"
                continue
            fi
            [ -f "$host/$target" ] && continue
            troom=${target%%/*}
            if [[ $target != */* || ! -d $lib/$troom ]]; then
                echo "$rel: \"$target\" names no room and is no platform header"
            elif [ "$room" = core ]; then
                [ "$troom" = core ] || echo "$rel: core/ includes \"$target\""
            elif [ "$room" != controller ]; then
                case $troom in
                    core | controller | "$room" | "$shared_room") ;;
                    *) echo "$rel: $room/ includes another feature room, \"$target\"" ;;
                esac
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
    done < <(find "$lib" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
}

# ---- the check on a scratch tree with one fault of each kind ----
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/host/hmi" "$scratch/lib/core" "$scratch/lib/controller" "$scratch/lib/radio" \
         "$scratch/lib/music" "$scratch/lib/display"
touch "$scratch/host/NIF.h" "$scratch/host/hmi/ListModel.h"
cat >"$scratch/lib/core/Good.h" <<'X'
#include <QString>
#include "core/Other.h"
#include "NIF.h"
#include "hmi/ListModel.h"
X
cat >"$scratch/lib/core/Bad.cpp" <<'X'
#include "controller/TavrelControl.h"
  #  include "radio/Radio.h"
X
cat >"$scratch/lib/controller/Face.cpp" <<'X'
#include "radio/Radio.h"
#include "music/Music.h"
X
cat >"$scratch/lib/radio/Radio.cpp" <<'X'
#include "radio/Radio.h"
#include "core/Good.h"
#include "controller/TavrelControl.h"
#include "display/Item.h"
#include "music/Music.h"
#include "Radio.h"
#include "../music/Music.h"
X
cat >"$scratch/lib/display/Item.cpp" <<'X'
#include "radio/Radio.h"
X
expected='core/Bad.cpp: core/ includes "controller/TavrelControl.h"
core/Bad.cpp: core/ includes "radio/Radio.h"
display/Item.cpp: display/ includes another feature room, "radio/Radio.h"
radio/Radio.cpp: radio/ includes another feature room, "music/Music.h"
radio/Radio.cpp: "Radio.h" names no room and is no platform header
radio/Radio.cpp: "../music/Music.h" climbs out of its folder'
found=$(violations "$scratch/lib" "$scratch/host")
if [ "$found" != "$expected" ]; then
    echo "the include check itself is wrong; on its scratch tree it found:"
    echo "$found"
    echo "instead of:"
    echo "$expected"
    exit 1
fi

# ---- the library ----
found=$(violations "$src/tavrelControl" "$src/host")
if [ -n "$found" ]; then
    echo "includes that break the rule (see docs/ARCHITECTURE.md):"
    echo "$found"
    exit 1
fi
echo "include rule holds for $(find "$src/tavrelControl" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | wc -l) files"
