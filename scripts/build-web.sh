#!/usr/bin/env bash
# Builds the static web calculator into build/web/: the page's HTML and CSS from web/, and one
# script, tavrilo.js: the engine compiled to WebAssembly (wasm32-wasi, Debian's clang and
# wasm-ld) embedded as base64, so that index.html also works opened from disk, followed by the
# page's scripts from web/; and validation.html, the report of validation/validate.py, computed
# by the native tavrilo-calc (TAVRILO_CALC, or the one this script brings up to date in build/,
# or in build-report/ where build/ is not configured). The bare module and its embedding stay
# beside the site, in build/web-module/, for the Node tests.
set -euo pipefail
cd "$(dirname "$0")/.."

site=build/web
module_dir=build/web-module
objects=$module_dir/obj
rm -rf "$site"
mkdir -p "$site" "$objects"

cxx=(clang++-14)
# Compiled objects are kept between builds where ccache is installed, as for the native build.
if command -v ccache >/dev/null; then cxx=(ccache clang++-14); fi
version=$(sed -n 's/^project(Tavrilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The Qt-free core as the native build lists it, and the module's exports.
mapfile -t sources < <(sed -n '/^add_library(tavrilo_core/,/^)/p' src/CMakeLists.txt |
    grep -o '[a-z_/]*\.cpp' | sed 's|^|src/|')
sources+=(src/web/web_replies.cpp src/web/design_replies.cpp src/web/laminate_replies.cpp
    src/web/window_reply.cpp src/web/solar_reply.cpp src/web/vocabulary_reply.cpp src/web/module_exports.cpp)

# The native build's -O2 and floating-point rules, so that the module's results equal the
# command line's bit for bit; nothing is contracted into fused multiply-adds.
flags=(
    --target=wasm32-wasi -std=c++20 -O2 -DNDEBUG -ffp-contract=off
    -fno-exceptions -DJSON_NOEXCEPTION -DJSON_HAS_FILESYSTEM=0 -DJSON_HAS_EXPERIMENTAL_FILESYSTEM=0
    "-DTAVRILO_VERSION=\"$version\""
    -Wall -Wextra -Wpedantic -Werror
    -isystem /usr/lib/llvm-14/include/wasm32-wasi/c++/v1 -isystem /usr/include/wasm32-wasi
    -Isrc
)

# Two compilers at a time at most: the machines this runs on are small.
object_files=()
running=0
for source in "${sources[@]}"; do
    object="$objects/$(echo "${source#src/}" | tr / _).o"
    object_files+=("$object")
    "${cxx[@]}" "${flags[@]}" -c "$source" -o "$object" &
    running=$((running + 1))
    if [ "$running" -ge 2 ]; then
        wait -n
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n
    running=$((running - 1))
done

# A reactor: no main; the page calls _initialize once, then the exported functions.
"${cxx[@]}" --target=wasm32-wasi -mexec-model=reactor -O2 -L/usr/lib/wasm32-wasi \
    -Wl,--strip-all -o "$module_dir/tavrilo.wasm" "${object_files[@]}"

{
    printf '// The engine module, embedded so that the page works from disk.\n'
    printf '(globalThis.TavriloWeb = globalThis.TavriloWeb || {}).moduleBase64 =\n    "'
    base64 -w0 "$module_dir/tavrilo.wasm"
    printf '";\n'
} >"$module_dir/engine-module.js"

# The page's scripts in the order they run: each uses only those before it. One file opens
# faster than many; the sources stay one file per job in web/. A script in web/ that is not
# listed here is an error, not a file silently left out of the page.
scripts=(
    engine.js
    numbers.js
    paper.js
    layers.js
    unit-state.js
    fragment.js
    picture.js
    results.js
    form.js
    copy.js
    print-sheet.js
    u-unit.js
    window-drawing.js
    window-panel.js
    chart-svg.js
    profile-chart.js
    make-up-panel.js
    gap-chart.js
    comparison.js
    sheet-details.js
    app.js
)
for script in web/*.js; do
    [[ " ${scripts[*]} " == *" $(basename "$script") "* ]] ||
        { echo "build-web: $script is not in the list of the page's scripts" >&2; exit 1; }
done
cp web/*.html web/*.css "$site"/
{
    cat "$module_dir/engine-module.js"
    for script in "${scripts[@]}"; do
        printf '\n'
        cat "web/$script"
    done
} >"$site/tavrilo.js"

# The report of how exact the engine is, beside the page. Its verdicts are for ctest to judge;
# the page is written whatever they are.
calc=${TAVRILO_CALC:-}
if [ -z "$calc" ]; then
    engine_build=build
    if [ ! -f build/CMakeCache.txt ]; then
        engine_build=build-report
        cmake -S . -B "$engine_build" -DCMAKE_BUILD_TYPE=Release -DTAVRILO_SANITIZE=OFF \
            -DTAVRILO_BUILD_UI=OFF -DTAVRILO_BUILD_TESTS=OFF -DTAVRILO_BUILD_BENCH=OFF \
            -DTAVRILO_BUILD_PYTHON=OFF >/dev/null
    fi
    cmake --build "$engine_build" --target tavrilo-calc -j2 >/dev/null
    calc=$engine_build/src/cli/tavrilo-calc
fi
status=0
python3 validation/validate.py --engine "$calc" --html "$site/validation.html" \
    >"$module_dir/validation.txt" || status=$?
if [ "$status" -gt 1 ]; then
    echo "build-web: validation/validate.py could not write the report" >&2
    exit 1
fi

echo "build-web: $site ($(du -sb "$site" | cut -f1) bytes; module $(stat -c %s "$module_dir/tavrilo.wasm") bytes)"
