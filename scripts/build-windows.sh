#!/usr/bin/env bash
# Cross-builds the whole program for 64-bit Windows with MinGW-w64 against the
# prefix of Qt, libzip and libUEMF for MinGW (lamvera-win64-deps.tar.xz), then
# lays out a runnable folder and packs it:
#   <build>/lamvera-<version>-win64/       lamvera.exe, lamvera-report.exe, the
#       Qt and MinGW runtime DLLs, platforms/, styles/, COPYING, licences/
#   <build>/lamvera-<version>-win64.zip    that folder as a portable zip
#   <build>/lamvera-<version>-setup.exe    the NSIS installer (with makensis)
# The prefix is looked for at $LAMVERA_WIN64_DEPS, else beside the repository
# in ../shared/toolchains/win64/, else in /work/shared/toolchains/win64/. It is
# unpacked into the build folder (ignored by git), once.
# Usage: scripts/build-windows.sh [--no-package] [build folder] [targets...]
#   (default build-windows-full and every target). Exit status 3: no prefix.
#        scripts/build-windows.sh --probe   prints where the prefix is (status 3: nowhere)
set -euo pipefail
cd "$(dirname "$0")/.."
PACKAGE=1
PROBE=0
if [ "${1:-}" = "--no-package" ]; then PACKAGE=0; shift; fi
if [ "${1:-}" = "--probe" ]; then PROBE=1; shift; fi
BUILD="${1:-build-windows-full}"
[ $# -gt 0 ] && shift
TARGETS=("$@")
JOBS=$(nproc)
TARBALL_NAME=lamvera-win64-deps.tar.xz

TARBALL=""
for candidate in "${LAMVERA_WIN64_DEPS:-}" "$PWD/../shared/toolchains/win64/$TARBALL_NAME" \
                 "/work/shared/toolchains/win64/$TARBALL_NAME"; do
  if [ -n "$candidate" ] && [ -f "$candidate" ]; then TARBALL=$candidate; break; fi
done
if [ -z "$TARBALL" ]; then
  echo "NOTICE: $TARBALL_NAME not found (\$LAMVERA_WIN64_DEPS, ../shared/toolchains/win64/," \
       "/work/shared/toolchains/win64/): the whole program is not built for Windows." >&2
  exit 3
fi
if [ "$PROBE" -eq 1 ]; then echo "$TARBALL"; exit 0; fi

mkdir -p "$BUILD"
BUILD=$(cd "$BUILD" && pwd)
PREFIX="$BUILD/win64-deps"
STAMP="$BUILD/win64-deps.stamp"
SIGNATURE="$(stat -c '%s %Y' "$TARBALL") $TARBALL"
if [ ! -d "$PREFIX" ] || [ "$(cat "$STAMP" 2>/dev/null)" != "$SIGNATURE" ]; then
  echo "== unpacking $TARBALL"
  rm -rf "$PREFIX" "$STAMP"
  tar -xJf "$TARBALL" -C "$BUILD"
  echo "$SIGNATURE" >"$STAMP"
fi

# nlohmann-json staged for the cross build (see stage-json.sh).
. scripts/stage-json.sh
DEPS="$BUILD/deps"
stage_nlohmann_json "$DEPS"

CONFIG=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAMVERA_BENCH=OFF
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DWIN64_DEPS="$PREFIX"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DLAMVERA_GTEST_SOURCE_DIR=/usr/src/googletest
        -Dnlohmann_json_DIR="$DEPS/share/cmake/nlohmann_json")
if [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  CONFIG+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")
fi
echo "== Windows build (MinGW-w64, Qt for MinGW) in $BUILD"
cmake -S . -B "$BUILD" "${CONFIG[@]}" >/dev/null
if [ ${#TARGETS[@]} -gt 0 ]; then
  cmake --build "$BUILD" -j "$JOBS" --target lamvera lamvera-report "${TARGETS[@]}"
else
  cmake --build "$BUILD" -j "$JOBS"
fi

# The runtime beside the programs: the build folder's test programs find them
# through WINEPATH (scripts/test-windows.sh), the laid-out folder holds copies.
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
GCC_DLLS=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
PTHREAD_DLL=$(x86_64-w64-mingw32-gcc-posix -print-file-name=libwinpthread-1.dll)
RUNTIME="$BUILD/runtime"
rm -rf "$RUNTIME"
mkdir -p "$RUNTIME/platforms" "$RUNTIME/styles"
cp "$PREFIX"/bin/Qt6{Core,Gui,Widgets,Test}.dll "$GCC_DLLS"/libstdc++-6.dll "$GCC_DLLS"/libgcc_s_seh-1.dll \
   "$PTHREAD_DLL" "$RUNTIME/"
cp "$PREFIX"/plugins/platforms/q{windows,offscreen}.dll "$RUNTIME/platforms/"
cp "$PREFIX"/plugins/styles/qwindowsvistastyle.dll "$RUNTIME/styles/"
# The fonts of the report tool: Qt's offscreen platform on Windows reads no
# system fonts, so the program carries the ones the Linux build gets from
# fontconfig (Liberation Sans, Serif and Mono for Arial, Times New Roman and
# Courier New; DejaVu Sans for the letters they lack; Wine's Tahoma).
FONTS=(/usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif,Mono}-{Regular,Bold,Italic,BoldItalic}.ttf
       /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf /usr/share/wine/fonts/tahoma{,bd}.ttf)
mkdir -p "$RUNTIME/fonts"
cp "${FONTS[@]}" "$RUNTIME/fonts/"

# Qt finds its plugins in the program's own folder: each folder of programs in
# the build gets platforms/ and styles/ (the DLLs come through WINEPATH).
find "$BUILD" -name '*.exe' -not -path "$RUNTIME/*" -not -path "$BUILD/lamvera-*" -not -path "$BUILD/nsis/*" \
  -not -path "$PREFIX/*" -printf '%h\n' | sort -u | while read -r d; do
  cp -r "$RUNTIME/platforms" "$RUNTIME/styles" "$d/"
done

APP="$BUILD/lamvera-$VERSION-win64"
rm -rf "$APP"
mkdir -p "$APP/platforms" "$APP/styles" "$APP/licences" "$APP/fonts"
cp "$BUILD/ui/lamvera.exe" "$BUILD/cli/lamvera-report.exe" "$APP/"
x86_64-w64-mingw32-strip "$APP"/*.exe
cp "$RUNTIME"/Qt6{Core,Gui,Widgets}.dll "$RUNTIME"/lib*.dll "$APP/"
# lamvera-report draws on the offscreen platform, the window on the windows one.
cp "$RUNTIME"/platforms/q{windows,offscreen}.dll "$APP/platforms/"
cp "$RUNTIME/styles/qwindowsvistastyle.dll" "$APP/styles/"
cp "$RUNTIME"/fonts/*.ttf "$APP/fonts/"
# No debugging sections in what users get (the MinGW runtime carries many).
x86_64-w64-mingw32-strip --strip-unneeded "$APP"/*.dll "$APP"/*/*.dll
cp COPYING "$APP/COPYING.txt"
# The licences of what the folder carries besides Lamvera, from Debian's
# copyright files of the same sources.
for pair in qt6-base:libqt6core6 libzip:libzip4 libuemf:libuemf0 \
            mingw-w64-runtime:gcc-mingw-w64-x86-64-posix-runtime zlib:libz-mingw-w64 \
            fonts-liberation:fonts-liberation2 fonts-dejavu:fonts-dejavu-core fonts-wine:fonts-wine; do
  src=/usr/share/doc/${pair#*:}/copyright
  if [ -f "$src" ]; then cp "$src" "$APP/licences/${pair%%:*}.txt"; fi
done
echo "== $APP"

[ "$PACKAGE" -eq 1 ] || exit 0
ZIP="$BUILD/lamvera-$VERSION-win64.zip"
rm -f "$ZIP"
(cd "$BUILD" && cmake -E tar cf "$ZIP" --format=zip --mtime="2026-01-01 00:00:00 UTC" "$(basename "$APP")")
echo "== $ZIP ($(du -h "$ZIP" | cut -f1))"

# The installer's file lists, generated from the folder: the uninstaller
# deletes exactly these files and then the folders, deepest first.
NSIS="$BUILD/nsis"
rm -rf "$NSIS"
mkdir -p "$NSIS"
(cd "$APP" && find . -type d | sort) | while read -r d; do
  rel=${d#./}; rel=${rel#.}
  echo "  SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
  (cd "$APP/$d" && find . -maxdepth 1 -type f | sort) | while read -r f; do
    echo "  File \"$APP/${rel:+$rel/}${f#./}\""
  done
done >"$NSIS/files.nsh"
{
  (cd "$APP" && find . -type f | sort) | while read -r f; do
    f=${f#./}; echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
  done
  (cd "$APP" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
    d=${d#./}; echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
  done
} >"$NSIS/unfiles.nsh"
SETUP="$BUILD/lamvera-$VERSION-setup.exe"
makensis -V2 -X"!addincludedir $NSIS" -DVERSION="$VERSION" -DLICENSE="$PWD/COPYING" \
  -DOUTFILE="$SETUP" packaging/windows/lamvera.nsi
echo "== $SETUP ($(du -h "$SETUP" | cut -f1))"
