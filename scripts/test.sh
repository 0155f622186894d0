#!/usr/bin/env bash
# Builds everything and runs every test: the full build with the window and its end-to-end tests
# under Xvfb, the web calculator and its tests, a bounded fuzzing run, the engine and command-line
# tests again under the address and undefined-behaviour sanitizers, then the Debian package and
# the Windows build and its installer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

# The page tests' packages from npm, the JavaScript formatter among them; then every source file
# as its formatter writes it.
(cd tests/web/browser && npm ci --no-audit --no-fund --loglevel=error)
bash scripts/check-format.sh

# Every option is given, so that whatever an earlier configure cached cannot drop tests. The
# Python module is built for Debian's python3, whose pytest and pandas the tests use, even where
# another python3 comes first on the path.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVRILO_SANITIZE=OFF \
    -DTAVRILO_BUILD_UI=ON -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCH=ON \
    -DTAVRILO_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The Python module's tests, against the command line just built. Any exit status but 0 fails,
# 5 (no tests collected) included.
TAVRILO_CALC=build/src/cli/tavrilo-calc TAVRILO_PYTHON=build/python \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider tests/python

# --- The web calculator -------------------------------------------------------------------------
# The site with the engine as WebAssembly, and the module's tests in Node against the command
# line just built.
bash scripts/build-web.sh
TAVRILO_CALC=build/src/cli/tavrilo-calc node --test tests/web/module/*.test.mjs
# ------------------------------------------------------------------------------------------------

# --- The web page, end to end in a browser ------------------------------------------------------
# Debian's Chromium, headless, driven by puppeteer-core from npm, on the site just built opened
# from disk; every result is compared with the command line. Screenshots and the printed page
# go to build/web-test-output/.
(cd tests/web/browser && node --test)
# ------------------------------------------------------------------------------------------------

# The texts users type or feed in, fuzzed with libFuzzer for about a minute in all.
bash scripts/fuzz.sh

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVRILO_SANITIZE=ON \
    -DTAVRILO_BUILD_UI=OFF -DTAVRILO_BUILD_TESTS=ON -DTAVRILO_BUILD_BENCH=OFF \
    -DTAVRILO_BUILD_PYTHON=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The Debian packages: built into dist/ with scripts/package.sh, checked with lintian and the
# desktop validators, installed on this machine with apt, tried, and removed again.
bash scripts/package.sh
architecture=$(dpkg --print-architecture)
bash tests/package/package_test.sh "$(ls -t dist/tavrilo_*_"$architecture".deb | head -n 1)" \
    "$(ls -t dist/python3-tavrilo_*_"$architecture".deb | head -n 1)"

# The command-line calculator for Windows: cross-compiled with MinGW-w64 into dist/, then run
# under wine and compared byte for byte with the Linux build; then its installer, installed and
# uninstalled silently in a fresh wine prefix.
bash scripts/build-windows.sh
bash tests/windows/wine_test.sh build/src/cli/tavrilo-calc dist/tavrilo-calc.exe
bash tests/windows/installer_test.sh build/src/cli/tavrilo-calc \
    "$(ls -t dist/tavrilo-setup-*.exe | head -n 1)" build/web
