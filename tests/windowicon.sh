#!/usr/bin/env bash
# Starts the program under a fresh X server and checks that its window hands the window manager
# the icon at 16 and at 32 pixels.
# Usage: windowicon.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb=
app=
# The program first, then its X server, each waited for: nothing is left running, on failure too.
end() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    end "$app"
    end "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^1$' | head -n 1) \
    || fail "the window of question 1 did not appear"
xprop -id "$window" _NET_WM_ICON >"$work/icon"
for size in 16 32; do
    grep -q "Icon ($size x $size)" "$work/icon" || fail "the window has no icon of $size x $size pixels"
done
echo "window $window: icon at 16 and 32 pixels"
