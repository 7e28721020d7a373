#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer, under the sanitizers. Needs the packages clang
# and libclang-rt-dev.
#     scripts/fuzz.sh [SECONDS EACH] [READER...]
# Corpora and failing inputs stay in build/fuzz/; build/fuzz/bin/fuzz-READER FILE repeats one.
source "$(dirname "$0")/common.sh"

seconds=${1:-180}
readers=("${@:2}")
((${#readers[@]})) || readers=(catalogue configuration map profile replay request team_text)

build fuzz "${readers[@]/#/fuzz-}"
for reader in "${readers[@]}"; do
    corpus=build/fuzz/corpus/$reader
    mkdir -p "$corpus"
    KVR_FUZZ_SEEDS=$corpus "build/fuzz/bin/fuzz-$reader" "$corpus" -max_total_time="$seconds" \
        -max_len=4096 -timeout=20 -malloc_limit_mb=64 -artifact_prefix="build/fuzz/$reader-"
done
