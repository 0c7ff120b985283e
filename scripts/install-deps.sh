#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Idempotent; runs apt-get update once. Needs root (or sudo).
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  libzip-dev libuemf-dev nlohmann-json3-dev
  fontconfig fonts-liberation2 fonts-wine fonts-dejavu-core
  python3 python3-docx poppler-utils
  libxml2-utils python3-lxml unzip
  libreoffice-writer-nogui libreoffice-draw-nogui libreoffice-calc-nogui pandoc
  clang libclang-rt-14-dev
  xvfb xauth
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  libz-mingw-w64-dev qt6-base-dev-tools nsis
  dpkg-dev file lintian
)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
