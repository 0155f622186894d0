#!/usr/bin/env bash
# Builds everything and runs every test: the full build with the window and its end-to-end tests
# under Xvfb, a bounded fuzzing run, then the engine and command-line tests again under the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# Every option is given, so that whatever an earlier configure cached cannot drop tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVRILO_SANITIZE=OFF \
    -DTAVRILO_BUILD_UI=ON -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The texts users type or feed in, fuzzed with libFuzzer for about a minute in all.
bash scripts/fuzz.sh

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVRILO_SANITIZE=ON \
    -DTAVRILO_BUILD_UI=OFF -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The web page end to end: Debian's Chromium, headless, driven by puppeteer-core from npm, on
# the site in build/web/ opened from disk; every result is compared with the command-line
# calculator built above. Screenshots and the printed page go to build/web-test-output/.
bash scripts/build-web.sh
(cd tests/web/browser && npm ci --no-audit --no-fund --loglevel=error && node --test)
