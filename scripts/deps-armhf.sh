#!/usr/bin/env bash
# Installs what cross-building for the head unit (32-bit ARM, armhf) and running the tests under
# qemu-user need: Debian's armhf architecture, its cross compiler, qemu-user-static, and the
# armhf twins of the libraries and QML modules the build links and the tests load.
# Only what is missing is installed; run as root on a Debian 12 amd64 machine.
set -euo pipefail
"$(dirname "$0")/deps.sh"

packages=(
  crossbuild-essential-armhf qemu-user-static dpkg-dev
  qtbase5-dev:armhf qtdeclarative5-dev:armhf libqrencode-dev:armhf
  libgtest-dev:armhf libgmock-dev:armhf
  qml-module-qtquick2:armhf qml-module-qtquick-window2:armhf qml-module-qttest:armhf
)

dpkg --print-foreign-architectures | grep -qx armhf || dpkg --add-architecture armhf
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
