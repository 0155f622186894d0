#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only those missing.
# Extra groups on request: --package (the Debian package and its checks), --windows (the
# cross-compiler, NSIS for the installer, and wine).
set -euo pipefail

packages=(
    cmake g++ make git clang-format
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-svg-dev help2man man-db
    libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
    clang libclang-rt-14-dev
    locales
    xvfb xauth xclip xdotool imagemagick
    # The CJK families a Linux desktop commonly has; the window's captions are tested in both.
    fonts-wqy-microhei fonts-noto-cjk
    # The web calculator: the engine compiled to WebAssembly, and Node for its tests.
    clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
    nodejs
    # The page's end-to-end tests run in Debian's Chromium; pdftoppm turns its printed sheets
    # into pictures to look at.
    chromium poppler-utils
    # The Python module, its tests and the README's study; python3 also writes the validation
    # report, and mypy checks the module's stub in its test.
    python3-dev python3-pybind11 python3-pytest python3-pandas mypy
    # Running the module on a cluster, and its test.
    python3-dask python3-distributed
)
# npm installs the page tests' driver. A Node.js from elsewhere than Debian brings its own npm,
# which Debian's package would conflict with; only a missing one is installed.
command -v npm >/dev/null || packages+=(npm)
for group in "$@"; do
    case "$group" in
        --package) packages+=(dpkg-dev file lintian desktop-file-utils appstream) ;;
        --windows) packages+=(g++-mingw-w64-x86-64-posix nsis wine wine64) ;;
        *) echo "install-deps.sh: unknown group $group" >&2 && exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
