# Sourced by the simulated head unit's test scripts: a scratch head-unit folder holding the link
# version file (HEADUNIT_LINK_VERSION, 2.4.1 unless set) and, when TAVREL_HEADUNIT_FILES names
# the build's gathered installation folder (translations, icons, pictures), that folder as its
# "usr/bin/qml_link"; a private runtime folder and the headless set-up (Xvfb, Qt Quick's
# software renderer); the folder is removed on exit.
# `headless SECONDS PROGRAM ARGS...` runs a program on a fresh Xvfb display, through
# $TAVREL_EMULATOR (set by ctest) in a cross build.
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
# shellcheck disable=SC2086  # the emulator command is split into words on purpose
headless() { timeout "$1" xvfb-run -a -s "-screen 0 1280x800x24" ${TAVREL_EMULATOR:-} "${@:2}"; }
