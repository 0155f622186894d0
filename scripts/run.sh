#!/usr/bin/env bash
# Builds the program and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVRILO_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/src/cli/tavrilo-calc
