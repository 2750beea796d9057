#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
