#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: -R Replay
source "$(dirname "$0")/scripts/common.sh"

install_packages tests
build release
run_tests release "$@"
