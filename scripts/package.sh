#!/usr/bin/env bash
# Builds the Debian packages into dist/: dist/python3-tavrilo_<version>_<architecture>.deb, the
# Python module, and dist/tavrilo_<version>_<architecture>.deb, the programs, whose path is the
# last line of the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --package

# The browser page goes into the package as it is built here.
bash scripts/build-web.sh

# Debian's hardening flags, all of them, as a Debian build of the package would use them.
buildflags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTAVRILO_SANITIZE=OFF -DTAVRILO_BUILD_UI=ON -DTAVRILO_BUILD_TESTS=OFF \
    -DTAVRILO_BUILD_BENCH=OFF -DTAVRILO_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 \
    -DTAVRILO_WEB_SITE="$PWD/build/web" \
    -DCMAKE_CXX_FLAGS="$(buildflags CPPFLAGS) $(buildflags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(buildflags LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(buildflags LDFLAGS)"
cmake --build build-package -j"$(nproc)"

rm -rf build-package/packages
cpack --config build-package/CPackConfig.cmake -B build-package/packages
mkdir -p dist
for name in python3-tavrilo tavrilo; do
    deb=$(find build-package/packages -maxdepth 1 -name "${name}_*.deb")
    [ -n "$deb" ] || { echo "package.sh: no $name package was written" >&2 && exit 1; }
    cp "$deb" dist/
    echo "dist/$(basename "$deb")"
done
