#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available: start the program from a desktop session (DISPLAY is not set)." >&2
    exit 1
fi

source scripts/setup.sh
ensure_packages "${build_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target physicstest
exec build/release/program/physicstest
