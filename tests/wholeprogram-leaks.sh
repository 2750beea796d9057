#!/usr/bin/env bash
# One whole run of the program as built, in an X server of its own (Xvfb) and with a D-Bus
# session bus of its own as on a desktop, answered with the mouse through xdotool: a wrong answer
# on the first window, then the right answer on every window, then "Выход". Built with
# AddressSanitizer, the program looks for leaks when it exits and ends with a non-zero code if it
# finds any; the run passes when the program ends with 0.
# Usage: wholeprogram-leaks.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# Client-area pixels of the controls pressed, from the window layouts (twips / 15), at their centres.
#        window      right option  Command1
answers=("1         120 88         336 208"
         "2         112 50         256 104"
         "3         352 72         288 144"
         "4         352 72         256 112"
         "5          72 40         240  72"
         "6          64 76         360 200"
         "7         312 56         248  88"
         "8          72 88         488 160"
         "9          64 75         280 168"
         "10        168 56         224  88")
wrongOption1OnForm1="72 88"
exitButton="264 163"

shown() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:fast_unwind_on_malloc=0"
QT_QPA_PLATFORM=xcb dbus-run-session -- "$program" &
pid=$!

form1=$(shown 1)
click "$form1" $wrongOption1OnForm1
read -r _ _ _ next_x next_y <<<"${answers[0]}"
click "$form1" "$next_x" "$next_y"
for answer in "${answers[@]}"; do
    read -r caption option_x option_y next_x next_y <<<"$answer"
    window=$(shown "$caption")
    click "$window" "$option_x" "$option_y"
    click "$window" "$next_x" "$next_y"
done
click "$(shown 'Результат')" $exitButton

status=0
timeout 60 tail --pid="$pid" -f /dev/null || { echo "The program did not end after Выход" >&2; kill "$pid"; }
wait "$pid" || status=$?
echo "The program ended with exit code $status"
exit "$status"
