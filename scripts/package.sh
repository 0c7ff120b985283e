#!/usr/bin/env bash
# Builds the Debian package lamvera_<version>_amd64.deb with CPack, checks it
# with lintian (no errors), installs it with apt-get and runs the installed
# lamvera-report on the default example. Needs root (or sudo) to install.
# Usage: scripts/package.sh [build folder]   (default build, as scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD="${1:-build}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target lamvera lamvera-report lamvera_package_docs
rm -f "$BUILD"/lamvera_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls "$BUILD"/lamvera_*_amd64.deb)
echo "== $DEB"
dpkg-deb --info "$DEB" | sed -n '/Package:/,$p'
dpkg-deb --contents "$DEB" | awk '{print "  " $6}'

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$DEB"

echo "== apt-get install"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --reinstall "$(realpath "$DEB")" >/dev/null
for f in /usr/bin/lamvera /usr/bin/lamvera-report /usr/share/applications/lamvera.desktop \
  /usr/share/icons/hicolor/scalable/apps/lamvera.svg /usr/share/man/man1/lamvera-report.1.gz; do
  [ -f "$f" ] || { echo "missing after installation: $f" >&2; exit 1; }
done

echo "== installed lamvera-report on {}"
OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT
rc=0
(cd / && echo '{}' | env -u QT_QPA_PLATFORM /usr/bin/lamvera-report -) >"$OUT" || rc=$?
tail -n 3 "$OUT"
if [ "$rc" -ne 0 ] || ! grep -q "eta_max = 0,646   PRESJEK ZADOVOLJAVA" "$OUT"; then
  echo "the installed lamvera-report failed (exit status $rc)" >&2
  exit 1
fi
echo "package OK"
