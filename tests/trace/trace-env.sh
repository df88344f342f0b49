# Sourced by the trace recorder's test scripts, after ../qml/headunit-env.sh.
# `head_unit NAME` makes a head-unit folder of its own beside the first (its version file, its
# installation folder) and prints its path.
# `preloading RECORDER` prints the emulator command that starts a program with the recorder
# preloaded: in a cross build the emulator's own command, its preload joined; natively `env`.
head_unit() {
    local unit="$scratch/$1"
    mkdir -p "$unit/qml_link"
    cp "$scratch/unit/qml_link/version.ini" "$unit/qml_link/"
    if [ -e "$scratch/unit/usr/bin/qml_link" ]; then
        mkdir -p "$unit/usr/bin"
        cp -P "$scratch/unit/usr/bin/qml_link" "$unit/usr/bin/"
    fi
    echo "$unit"
}
preloading() {
    local emulator=${TAVREL_EMULATOR:-}
    case "$emulator" in
    "") echo "env LD_PRELOAD=$1" ;;
    *LD_PRELOAD=*) echo "${emulator/LD_PRELOAD=/LD_PRELOAD=$1:}" ;;
    *) echo "$emulator -E LD_PRELOAD=$1" ;;
    esac
}
# An AddressSanitizer build's runtime comes second behind the preload; it works as well there.
export ASAN_OPTIONS="verify_asan_link_order=0:${ASAN_OPTIONS:-}"
