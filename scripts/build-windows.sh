#!/usr/bin/env bash
# Cross-compiles the command-line calculator for 64-bit Windows with MinGW-w64, statically
# linked so that it runs alone, and writes it to dist/tavrilo-calc.exe; then packs it with the
# browser page that scripts/build-web.sh builds into dist/tavrilo-setup-<version>.exe, an
# installer made by Debian's NSIS from packaging/tavrilo.nsi. The installer's path is the last
# line of the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --windows

# The header-only libraries come from the Debian packages, copied out of /usr so that the
# cross build takes their headers without the rest of /usr/include.
third_party=build-windows/third_party
rm -rf "$third_party"
mkdir -p "$third_party/include" "$third_party/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI "$third_party/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$third_party/share/cmake/"

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTAVRILO_SANITIZE=OFF -DTAVRILO_BUILD_UI=OFF \
    -DTAVRILO_BUILD_TESTS=OFF -DTAVRILO_BUILD_BENCH=OFF -DTAVRILO_BUILD_PYTHON=OFF \
    -Dnlohmann_json_DIR="$PWD/$third_party/share/cmake/nlohmann_json" \
    -DCLI11_DIR="$PWD/$third_party/share/cmake/CLI11"
cmake --build build-windows -j"$(nproc)" --target tavrilo-calc
mkdir -p dist
x86_64-w64-mingw32-strip -o dist/tavrilo-calc.exe build-windows/src/cli/tavrilo-calc.exe
echo dist/tavrilo-calc.exe

bash scripts/build-web.sh
# The application's icon, drawn by the native build's icon tool, for the installer and its
# shortcut.
cmake -S . -B build-icons -DCMAKE_BUILD_TYPE=Release -DTAVRILO_SANITIZE=OFF -DTAVRILO_BUILD_UI=ON \
    -DTAVRILO_BUILD_TESTS=OFF -DTAVRILO_BUILD_BENCH=OFF -DTAVRILO_BUILD_PYTHON=OFF > /dev/null
cmake --build build-icons -j"$(nproc)" --target tavrilo_installer_pictures > /dev/null
version=$(sed -n 's/^project(Tavrilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=dist/tavrilo-setup-$version.exe
makensis -V2 -WX -DVERSION="$version" -DCALC="$PWD/dist/tavrilo-calc.exe" -DSITE="$PWD/build/web" \
    -DICON="$PWD/build-icons/data/icons/tavrilo.ico" \
    -DSIDE_PICTURE="$PWD/build-icons/data/icons/installer-side.bmp" -DOUTFILE="$PWD/$setup" \
    packaging/tavrilo.nsi
echo "$setup"
