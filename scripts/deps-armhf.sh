#!/usr/bin/env bash
# Installs what cross-building for the head unit (32-bit ARM, armhf) and running the tests under
# qemu-user need besides the native build's packages: Debian's armhf architecture, its cross
# compiler, qemu-user-static, and the armhf twins of the libraries and QML modules the build links
# and the tests load. Only what is missing is installed; run as root on a Debian 12 amd64 machine.
set -euo pipefail
dpkg --print-foreign-architectures | grep -qx armhf || dpkg --add-architecture armhf
exec "$(dirname "$0")/deps.sh" \
  crossbuild-essential-armhf qemu-user-static dpkg-dev \
  qtbase5-dev:armhf qtdeclarative5-dev:armhf libqrencode-dev:armhf \
  libgtest-dev:armhf libgmock-dev:armhf \
  qml-module-qtquick2:armhf qml-module-qtquick-window2:armhf qml-module-qttest:armhf
