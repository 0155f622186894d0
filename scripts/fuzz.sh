#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (fuzzer, address and undefined-behaviour sanitizers)
# and runs each from its seed corpus for a bounded time: FUZZ_SECONDS_EACH, 20 s by default.
# New inputs the fuzzer keeps go to build-fuzz/corpus, never into the committed seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS_EACH:-20}
targets=(unit_notation json_unit_line plain_json number_parse)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DTAVRILO_BUILD_FUZZ=ON -DTAVRILO_BUILD_UI=OFF -DTAVRILO_BUILD_TESTS=OFF \
    -DTAVRILO_BUILD_BENCH=OFF -DTAVRILO_BUILD_PYTHON=OFF
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    found="build-fuzz/corpus/$target"
    log="build-fuzz/fuzz_$target.log"
    mkdir -p "$found"
    echo "Fuzzing $target for $seconds s"
    if ! "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 "$found" "fuzz/corpus/$target" \
        >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz_$target failed; the input that broke it is in build-fuzz/" >&2
        exit 1
    fi
    grep -E "^(Done|stat::new_units_added)" "$log"
done
