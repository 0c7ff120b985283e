# Sourced by the Windows test scripts: make_wine_prefix makes the Wine prefix
# in $WINEPREFIX unless it is already whole. wineboot now and then stops
# half-way and leaves a prefix without its system DLLs, on which every later
# wine command fails; such a prefix is removed and made again (three tries).
make_wine_prefix() {
  local attempt
  for attempt in 1 2 3; do
    [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] && return 0
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || echo "wineboot --init failed (try $attempt)" >&2
    wineserver -w >/dev/null 2>&1 || true
  done
  [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] ||
    { echo "no Wine prefix could be made in $WINEPREFIX" >&2; return 1; }
}
