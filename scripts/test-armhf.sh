#!/usr/bin/env bash
# The head unit's build: installs what is missing, cross-builds everything for 32-bit ARM
# (arm-linux-gnueabihf) in build-armhf/ with cmake/armhf-toolchain.cmake, runs every test under
# qemu-user, and makes the Debian package build-armhf/libtavrelcontrol_<version>_armhf.deb.
#   scripts/test-armhf.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps-armhf.sh"
build="$root/build-armhf"
"$root/scripts/build.sh" "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/armhf-toolchain.cmake"
cd "$build"
echo "not in this build: phone_records_32bit (the x86 compiler's -m32 check of the record layouts;" \
     "here the ARM compiler compiles the same static_asserts and test_record_layout reads them back)"
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 300 || status=$?
# Cases a test program skipped itself are named too, so that none goes unseen.
grep -o '^\[  SKIPPED \] [A-Za-z_][A-Za-z0-9_/.]*' Testing/Temporary/LastTest.log | sort -u |
    sed 's/^\[  SKIPPED \] /skipped under emulation: /' || true
[ "$status" = 0 ] || exit "$status"
cpack -G DEB >/dev/null
ls "$build"/*.deb
