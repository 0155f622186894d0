#!/usr/bin/env bash
# Builds the program and starts the window. On a machine without a display it says so in one
# line and prints the default unit's results with the command-line calculator instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Only the two programs are built; the tests' setting in build/ is left to scripts/test.sh.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVRILO_BUILD_UI=ON
cmake --build build -j"$(nproc)" --target tavrilo tavrilo-calc

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (DISPLAY and WAYLAND_DISPLAY are empty), so no window: the default unit's" \
        "results from tavrilo-calc follow." >&2
    exec build/src/cli/tavrilo-calc
fi
exec build/src/ui/tavrilo
