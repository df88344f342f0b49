# Sourced by the simulated head unit's test scripts: a scratch head-unit folder holding the link
# version file, a private runtime folder and the headless set-up (Xvfb, Qt Quick's software
# renderer); the folder is removed on exit. `headless SECONDS PROGRAM ARGS...` runs a program
# on a fresh Xvfb display.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/unit/qml_link" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf 'version=2.4.1\n' > "$scratch/unit/qml_link/version.ini"
export TAVREL_ROOT="$scratch/unit" XDG_RUNTIME_DIR="$scratch/runtime" QT_QUICK_BACKEND=software QT_QPA_PLATFORM=xcb
headless() { timeout "$1" xvfb-run -a -s "-screen 0 1280x800x24" "${@:2}"; }
