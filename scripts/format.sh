#!/usr/bin/env bash
# Formats every source file; with --check it only reports those that need it.
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
