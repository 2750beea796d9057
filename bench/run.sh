#!/usr/bin/env bash
# Measures the program's start against the floor program (what Qt itself costs for the same first
# window) and the hand-overs between the windows, under Xvfb and under the offscreen platform.
# Probe and floor run alternately, so that the machine's drift hits both alike: only the ratios
# of interleaved runs are worth comparing. Prints one table and writes it to bench/results.md.
#
#   bench/run.sh            BENCH_PAIRS (default 60) timed pairs after BENCH_WARMUP (default 5)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
source scripts/setup.sh

pairs=${BENCH_PAIRS:-60}
warmup=${BENCH_WARMUP:-5}
rss_pairs=7
instruction_pairs=5
handover_runs=30

# Whether perf can count this machine's instructions: a virtual machine may have no counters,
# and then perf says "<not supported>" where the count would be.
perf_counts() {
    perf stat -x, -e instructions:u true 2>&1 | grep -q '^[0-9]'
}

if [ -z "${BENCH_SESSION:-}" ]; then
    ensure_packages "${build_packages[@]}" "${bench_packages[@]}"
    perf_counts || ensure_packages valgrind
    cmake --preset release >/dev/null
    cmake --build --preset release --target startupprobe floorprogram handoverprobe
    # Everything below runs with a session bus of its own, as a desktop gives one.
    # (as root the bus daemon warns that it cannot raise its file limit: not worth showing)
    BENCH_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
    exit
fi

bin=build/release/bench
probe=$bin/startupprobe
floor=$bin/floorprogram
handover=$bin/handoverprobe

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work" "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}

run_quiet() {
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Milliseconds of one whole run of a program.
wall_ms() {
    local start=$EPOCHREALTIME
    run_quiet "$@"
    local stop=$EPOCHREALTIME
    awk -v a="$start" -v b="$stop" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

peak_rss_kb() {
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    tail -n 1 "$work/rss"
}

instructions() {
    if [ "$counter" = perf ]; then
        perf stat -x, -e instructions:u -o "$work/perf" -- "$@" >/dev/null 2>&1
        awk -F, '/instructions/ { print $1 }' "$work/perf"
    else
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null \
            | awk '/Collected/ { print $NF }'
    fi
}

# Runs a measure on the probe and the floor, one after the other, the given number of times;
# writes one line "probe floor ratio" per pair.
interleave() {
    local measure=$1 count=$2
    for _ in $(seq "$count"); do
        local a b
        a=$($measure "$probe")
        b=$($measure "$floor")
        awk -v a="$a" -v b="$b" 'BEGIN { print a, b, a / b }'
    done
}

column_median() {
    awk -v c="$2" '{ print $c }' "$1" | median
}

# One row of the table: what, probe, floor, ratio, target.
row() {
    printf '| %s | %s | %s | %s | %s |\n' "$@" >>"$work/table"
}

verdict() {
    awk -v value="$1" -v limit="$2" 'BEGIN { print (value <= limit) ? "met" : "missed" }'
}

compare_row() {
    local what=$1 file=$2 format=$3 limit=$4
    local a b r
    a=$(printf "$format" "$(column_median "$file" 1)")
    b=$(printf "$format" "$(column_median "$file" 2)")
    r=$(printf '%.3f' "$(column_median "$file" 3)")
    row "$what" "$a" "$b" "$r" "≤ $limit × floor: $(verdict "$r" "$limit")"
}

startup_rows() {
    local platform=$1
    for _ in $(seq "$warmup"); do
        run_quiet "$probe"
        run_quiet "$floor"
    done
    interleave wall_ms "$pairs" >"$work/wall-$platform"
    interleave peak_rss_kb "$rss_pairs" >"$work/rss-$platform"
    compare_row "start-up wall time, $platform (ms)" "$work/wall-$platform" '%.1f' 1.10
    compare_row "start-up peak RSS, $platform (KiB)" "$work/rss-$platform" '%.0f' 1.15
}

# The hand-over figures of one platform, against the limits in milliseconds where given. Each run
# gives its median and its largest hand-over; the table has the median of each over the runs, as
# for the start-up, and the worst single hand-over of all runs, which shows the machine's noise.
handover_rows() {
    local platform=$1 median_limit=${2:-} largest_limit=${3:-}
    : >"$work/handover-$platform"
    : >"$work/runs-$platform"
    for _ in $(seq "$handover_runs"); do
        "$handover" >"$work/run" 2>/dev/null || { echo "failed: $handover" >&2; exit 1; }
        awk '$1 == "handover" { print $4 }' "$work/run" >>"$work/handover-$platform"
        awk '$1 == "median" { m = $2 } $1 == "largest" { l = $2 } END { print m, l }' "$work/run" \
            >>"$work/runs-$platform"
    done
    local med largest worst
    med=$(printf '%.2f' "$(column_median "$work/runs-$platform" 1)")
    largest=$(printf '%.2f' "$(column_median "$work/runs-$platform" 2)")
    worst=$(printf '%.2f' "$(sort -g "$work/handover-$platform" | tail -n 1)")
    local median_target="(none)" largest_target="(none)"
    if [ -n "$median_limit" ]; then
        median_target="≤ $median_limit ms: $(verdict "$med" "$median_limit")"
        largest_target="≤ $largest_limit ms: $(verdict "$largest" "$largest_limit")"
    fi
    row "hand-over median of a run, $platform (ms)" "$med" "" "" "$median_target"
    row "hand-over largest of a run, $platform (ms)" "$largest" "" "" "$largest_target"
    row "worst hand-over of all $((handover_runs * 10)), $platform (ms)" "$worst" "" "" "(none)"
}

counter=valgrind
perf_counts && counter=perf

: >"$work/table"
start_xvfb
export QT_QPA_PLATFORM=xcb
startup_rows Xvfb
handover_rows Xvfb 5 16
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
unset DISPLAY

export QT_QPA_PLATFORM=offscreen
startup_rows offscreen
QT_HASH_SEED=0 interleave instructions "$instruction_pairs" >"$work/instructions"
compare_row "start-up instructions, offscreen ($counter)" "$work/instructions" '%.0f' 1.10
handover_rows offscreen

if [ "$counter" = perf ]; then
    count_command='perf stat -x, -e instructions:u -- PROGRAM'
else
    count_command='valgrind --tool=callgrind --callgrind-out-file=/dev/null PROGRAM'
fi
{
    cat <<EOF
# Benchmark results

Measured by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average
$(cut -d' ' -f1-3 /proc/loadavg) at the end; Qt $(dpkg-query -W -f='${Version}' libqt6core6), Release build.

The probe is the program's own start (\`bench/startupprobe.cpp\`), ended right after \`Form1\`'s
first paint; the floor is the same first window built with plain Qt calls (\`bench/floor.cpp\`).
Probe and floor run alternately, probe first; the columns give the medians, the ratio is the
median of the pairwise ratios. The hand-overs are timed from the press of "Далее" to the end of
the next window's first paint (\`bench/handoverprobe.cpp\`); each whole run of ten gives its median
and its largest, and the table has the median of each over $handover_runs runs.

| measure | probe | floor | ratio | target |
| --- | ---: | ---: | ---: | --- |
EOF
    cat "$work/table"
    cat <<EOF

## Commands

All runs share one session bus (\`dbus-run-session\`) and a runtime folder of their own. Xvfb is
started by the script (\`Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp\`) for the runs
with \`QT_QPA_PLATFORM=xcb\`, then stopped for those with \`QT_QPA_PLATFORM=offscreen\`. PROGRAM
is \`build/release/bench/startupprobe\` or \`build/release/bench/floorprogram\`.

| measure | command | runs |
| --- | --- | --- |
| wall time | \`PROGRAM\`, from before its start to after its exit (bash \`EPOCHREALTIME\`) | $warmup warm-up pairs, then $pairs pairs |
| peak RSS | \`/usr/bin/time -f %M PROGRAM\` | $rss_pairs pairs |
| instructions | \`QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen $count_command\` | $instruction_pairs pairs |
| hand-over | \`build/release/bench/handoverprobe\` | $handover_runs runs |
EOF
} >bench/results.md
cat bench/results.md
