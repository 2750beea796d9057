#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and only those that are
# missing: a second run installs nothing. Sourced by the scripts; defines the package lists and
# ensure_packages.
set -euo pipefail

# The build also compiles the Windows resource script, for its test: hence the MinGW binutils.
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation binutils-mingw-w64-x86-64)
test_packages=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}
