#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the ParseTally fuzzer for a
# bounded time (clang, libFuzzer), the whole suite and a leak-checked run of the program with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite of the ordinary build,
# whose summary comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}"
ensure_locale ru_RU.UTF-8

for preset in fuzz asan dev; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
