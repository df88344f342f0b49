#!/usr/bin/env bash
# Installs the build with `cmake --install` (DESTDIR and another prefix), makes the Debian package
# with CPack, installs the package with dpkg into a scratch root and checks, both times, that
# exactly the files the head unit expects arrive where it expects them.
#   package_test.sh BUILD_DIR DEB_ARCH ELF_MACHINE
set -euo pipefail
build=$1 arch=$2 machine=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# The installation folder's files: the library, the trace recorder, the translation, the home
# screen's icons, the pictures.
expected_files() {
    local dir=$1
    echo "$dir/libtavrelControl.so"
    echo "$dir/libtavrel-trace.so"
    echo "$dir/translatorfile/translator_en.qm"
    # The pictures the build draws (headunit/artwork), as its list names them: the home icons
    # among them.
    sed "s|^|$dir/|" "$build/headunit/qml_link/artwork.list"
}
same_files() {   # what, expected list, actual list
    if [ "$2" != "$3" ]; then
        echo "$1: files differ (expected < > actual):"
        diff <(echo "$2") <(echo "$3") || true
        return 1
    fi
}
# The installed library is built for the target, has no path into the build folder and loads
# the head unit's own platform libraries by name.
check_library() {
    local lib=$1 dyn
    readelf -h "$lib" | grep -q "Machine: *$machine" || fail "$lib is not built for $machine"
    dyn=$(readelf -d "$lib")
    if grep -q -E 'R(UN)?PATH' <<<"$dyn"; then fail "$lib keeps a library search path"; fi
    for needed in libNIF.so libq51tmsg.so libXXXAndNaviIntercation.so.1 libHmiFramework.so; do
        grep -q "Shared library: \[$needed\]" <<<"$dyn" || fail "$lib does not load $needed"
    done
}

# The trace recorder, preloaded into the host, loads neither Qt nor the platform's libraries.
check_recorder() {
    local lib=$1 dyn
    readelf -h "$lib" | grep -q "Machine: *$machine" || fail "$lib is not built for $machine"
    dyn=$(readelf -d "$lib")
    if grep -q -E 'R(UN)?PATH' <<<"$dyn"; then fail "$lib keeps a library search path"; fi
    if grep -E 'Shared library: \[(libQt|libNIF|libq51tmsg|libXXXAndNaviIntercation|libHmiFramework)' <<<"$dyn"; then
        fail "$lib links a library it must not"
    fi
}

# 1. cmake --install with DESTDIR and a prefix of its own.
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /opt/headunit >/dev/null
actual=$(cd "$scratch/dest" && find . -type f -o -type l | sed 's|^\.||' | sort)
same_files "cmake --install" "$(expected_files /opt/headunit/bin/qml_link | sort)" "$actual"
check_library "$scratch/dest/opt/headunit/bin/qml_link/libtavrelControl.so"
check_recorder "$scratch/dest/opt/headunit/bin/qml_link/libtavrel-trace.so"
cmp -s "$scratch/dest/opt/headunit/bin/qml_link/images/Tavrel/Type_I_Home/I_02_Home/P4Q_icon_Navi_98.png" \
       "$build/headunit/qml_link/images/Tavrel/Type_I_Home/I_02_Home/P4Q_icon_Navi_98.png" \
    || fail "icon installed differs from its source"

# 2. The Debian package, installed by dpkg into an empty root of its own.
(cd "$build" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/*.deb)
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "package architecture is not $arch"
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
echo "$arch" > "$root/var/lib/dpkg/arch"
# Qt and the C++ runtime are not in the scratch root: their absence is not what is tested here.
dpkg --root="$root" --force-depends -i "$deb" >/dev/null
package=$(dpkg-deb -f "$deb" Package)
listed=$(dpkg --root="$root" -L "$package" | while read -r f; do [ -d "$root$f" ] || echo "$f"; done | sort)
same_files "package" "$(expected_files /usr/bin/qml_link | sort)" "$listed"
actual=$(cd "$root" && find . -path ./var -prune -o \( -type f -o -type l \) -print | sed 's|^\.||' | sort)
same_files "scratch root" "$(expected_files /usr/bin/qml_link | sort)" "$actual"
check_library "$root/usr/bin/qml_link/libtavrelControl.so"
check_recorder "$root/usr/bin/qml_link/libtavrel-trace.so"
echo "install and package ($arch): ok"
