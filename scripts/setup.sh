#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and only those that are
# missing: a second run installs nothing; the same for the locales the tests run under. Sourced
# by the scripts; defines the package lists, ensure_packages and ensure_locale.
set -euo pipefail

# What building and running the program needs; the tests need more, among it the Windows
# resource compiler of the MinGW binutils, for the test that compiles the resource script. The
# toolkit asks the window manager for a window's frame over X: hence libxcb.
build_packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation pkg-config libxcb1-dev)
# The real-window runs take place under a light window manager as well as under none.
test_packages=(binutils-mingw-w64-x86-64 xvfb xauth xdotool x11-utils imagemagick
               desktop-file-utils dbus-daemon locales openbox clang-14 libclang-rt-14-dev)
bench_packages=(xvfb xauth dbus-daemon time linux-perf)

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

# Generates a locale (such as ru_RU.UTF-8) unless the C library has it already.
ensure_locale() {
    local charset=${1#*.}
    locale -a 2>/dev/null | grep -qix "${1%.*}.${charset//-/}" && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Generating the locale $1"
    "${sudo[@]}" sed -i "s/^# *\($1 $charset\)\$/\1/" /etc/locale.gen
    grep -qx "$1 $charset" /etc/locale.gen \
        || echo "$1 $charset" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen --keep-existing >/dev/null
}
