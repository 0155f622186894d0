#!/usr/bin/env bash
# Builds the static web calculator into build/web/: the page's HTML, CSS and JavaScript from
# web/, and the engine compiled to WebAssembly (wasm32-wasi, Debian's clang and wasm-ld)
# embedded as base64 in engine-module.js, so that index.html also works opened from disk.
# The bare module stays beside the site, in build/web-module/, for the Node tests.
set -euo pipefail
cd "$(dirname "$0")/.."

site=build/web
module_dir=build/web-module
objects=$module_dir/obj
rm -rf "$site"
mkdir -p "$site" "$objects"

cxx=clang++-14
version=$(sed -n 's/^project(Tavrilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The Qt-free core as the native build lists it, and the module's exports.
mapfile -t sources < <(sed -n '/^add_library(tavrilo_core/,/^)/p' src/CMakeLists.txt |
    grep -o '[a-z_/]*\.cpp' | sed 's|^|src/|')
sources+=(src/web/web_replies.cpp src/web/design_replies.cpp src/web/module_exports.cpp)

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
    "$cxx" "${flags[@]}" -c "$source" -o "$object" &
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
"$cxx" --target=wasm32-wasi -mexec-model=reactor -O2 -L/usr/lib/wasm32-wasi \
    -Wl,--strip-all -o "$module_dir/tavrilo.wasm" "${object_files[@]}"

cp web/*.html web/*.css web/*.js "$site"/
{
    printf '// The engine module, embedded so that the page works from disk.\n'
    printf '(globalThis.TavriloWeb = globalThis.TavriloWeb || {}).moduleBase64 =\n    "'
    base64 -w0 "$module_dir/tavrilo.wasm"
    printf '";\n'
} >"$site/engine-module.js"

echo "build-web: $site ($(du -sb "$site" | cut -f1) bytes; module $(stat -c %s "$module_dir/tavrilo.wasm") bytes)"
