#!/usr/bin/env bash
# Runs the simulated head unit headless (Xvfb, Qt Quick software renderer) and checks what it
# printed of the start, that Qt and its QML engine warned of nothing, and its screenshot.
#   host_program_test.sh HOST LIBRARY OUT_DIR
set -euo pipefail
host=$1 lib=$2 out=$3
shot="$out/host_program.png"
log="$out/host_program.log"
rm -f "$shot"
HEADUNIT_LINK_VERSION=1.0.3
# shellcheck source=qml/headunit-env.sh
. "$(dirname "$0")/qml/headunit-env.sh"
headless 120 "$host" --library "$lib" --screenshot "$shot" --quit-after-screenshot --vin LSVAU2180N2183294 >"$log" 2>&1 || {
    echo "host program failed:"; cat "$log"; exit 1; }
cat "$log"
fail() { echo "FAILED: $*"; exit 1; }
if grep -E '^\[qt\] (warning|critical|fatal)' "$log"; then fail "Qt or its QML engine warned"; fi
grep -qx '\[host\] loader callback: 1 (calls 1)' "$log" || fail "loader callback not called with 1"
grep -qx '\[host\] controller class: CTavrelControl' "$log" || fail "controller not published"
grep -q 'process manager: zel_cas_start_proc_sync("app-Kesto-Link")' "$log" || fail "link process not started"
grep -q -- '---\[tavrel\]-----ssplink_start_OK-----' "$log" || fail "start log line missing"
grep -q '\[host\] screenshot written' "$log" || fail "no screenshot"
[ -s "$shot" ] || fail "screenshot file empty"
for app in "1: Navi 导航" "2: Weather 天气" "3: News 新闻" "4: Radio 电台" "5: Music 音乐"; do
    grep -qx "\[host\] home app $app" "$log" || fail "home app $app missing"
done
grep -qx '\[host\] home application list: 5 apps, link not connected' "$log" || fail "home list"
grep -qx '\[host\] link version: "1.0.3"' "$log" || fail "link version"
# The QR code on screen carries the first 15 characters of the VIN the host sent.
qr=$(zbarimg --raw -q "$shot" || true)
[ "$qr" = "LSVAU2180N21832" ] || fail "QR code on screen reads '$qr'"
echo "host program: ok"
