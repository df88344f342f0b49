#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the head-unit host need.
# Only packages that are missing are installed; run as root on a Debian 12 machine.
#   scripts/deps.sh [more packages...]
set -euo pipefail

# g++-12-multilib (for the -m32 layout check), not g++-multilib: that one conflicts with the armhf
# cross compiler that scripts/deps-armhf.sh installs.
packages=(
  build-essential cmake pkg-config g++-12-multilib
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qttools5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2
  libqrencode-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qml-module-qttest tesseract-ocr tesseract-ocr-eng tesseract-ocr-chi-sim
  qtdeclarative5-dev-tools
  zbar-tools xvfb xauth
  fonts-dejavu-core fonts-wqy-zenhei
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another apt or dpkg run to finish instead of failing at once.
  lock=(-o DPkg::Lock::Timeout=300)
  apt-get "${lock[@]}" update -qq
  apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
