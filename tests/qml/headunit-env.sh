# Sourced by the simulated head unit's test scripts: a scratch head-unit folder holding the link
# version file (HEADUNIT_LINK_VERSION, 2.4.1 unless set) and, when TAVREL_HEADUNIT_FILES names
# the build's gathered installation folder (translations, icons, pictures), that folder as its
# "usr/bin/qml_link"; a private runtime folder and the headless set-up (Xvfb, Qt Quick's
# software renderer); the folder is removed on exit.
# `headless SECONDS PROGRAM ARGS...` runs a program on a fresh Xvfb display of its own, through
# $TAVREL_EMULATOR (set by ctest) in a cross build, and gives its exit status (124 when it ran
# past SECONDS, twice as long under emulation, where the timeline's pauses double too).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/unit/qml_link" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf 'version=%s\n' "${HEADUNIT_LINK_VERSION:-2.4.1}" > "$scratch/unit/qml_link/version.ini"
if [ -n "${TAVREL_HEADUNIT_FILES:-}" ]; then
    mkdir -p "$scratch/unit/usr/bin"
    ln -s "$TAVREL_HEADUNIT_FILES" "$scratch/unit/usr/bin/qml_link"
fi
export TAVREL_ROOT="$scratch/unit" XDG_RUNTIME_DIR="$scratch/runtime" QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb
# The X server picks a free display itself and names it once it takes clients (-displayfd), so
# that headless runs side by side never race for a display, and nothing of its clean-up can
# change the program's exit status.
headless() {
    local seconds=$1 xdir xpid display rc=0
    shift
    [ -z "${TAVREL_EMULATOR:-}" ] || seconds=$((seconds * 2))
    xdir=$(mktemp -d "$scratch/x.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xdir/display" 2>"$xdir/xvfb.log" &
    xpid=$!
    for _ in $(seq 400); do
        [ -s "$xdir/display" ] && break
        kill -0 "$xpid" 2>/dev/null || break
        sleep 0.05
    done
    display=$(cat "$xdir/display" 2>/dev/null)
    if [ -z "$display" ]; then
        cat "$xdir/xvfb.log" >&2
        kill "$xpid" 2>/dev/null
        echo "headless: the X server did not start" >&2
        return 1
    fi
    # shellcheck disable=SC2086  # the emulator command is split into words on purpose
    DISPLAY=":$display" timeout "$seconds" ${TAVREL_EMULATOR:-} "$@" || rc=$?
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null || true
    return "$rc"
}
