#!/usr/bin/env bash
# Lists the processes that a test has left running: those whose environment carries the test's
# mark, which the test has from CTest and every process that it starts inherits. Fails if there
# are any, and ends them.
# Usage: processesleft.sh MARK
set -euo pipefail
mark=$1
left=()
for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    { tr '\0' '\n' <"$environ" | grep -qxF "PHYSICSTEST_TEST=$mark"; } 2>/dev/null || continue
    left+=("$pid")
done
if [ ${#left[@]} -eq 0 ]; then
    echo "no process of $mark is left"
    exit 0
fi
for pid in "${left[@]}"; do
    echo "left running: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
done
kill -KILL "${left[@]}" 2>/dev/null || true
exit 1
