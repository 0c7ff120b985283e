#!/usr/bin/env bash
# Builds the program and starts the window. Without a display it says so and
# prints the report of the window's default example instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target lamvera lamvera-report
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ui/lamvera
fi
echo "Nema grafičkog zaslona (DISPLAY nije postavljen): ispisujem izvještaj zadanog primjera." >&2
echo '{}' | ./build/cli/lamvera-report -
