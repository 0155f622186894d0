#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the engine and command-line
# tests again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVRILO_SANITIZE=ON -DTAVRILO_BUILD_UI=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The texts users type or feed in, fuzzed with libFuzzer for about a minute in all.
bash scripts/fuzz.sh
