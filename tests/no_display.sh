#!/usr/bin/env bash
# Each program started without any display says in one line that it needs a
# graphical session and ends with 1, not with Qt's abort.
# Usage: no_display.sh PROGRAM...
set -uo pipefail
ulimit -c 0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failed=0
for program in "$@"; do
    name=$(basename "$program")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>"$err"
    status=$?
    expected="$name: Keine grafische Sitzung gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt). Das Programm braucht eine grafische Oberfläche."
    if [ "$status" -ne 1 ]; then
        echo "$name ended with $status, not 1" >&2
        failed=1
    fi
    if [ "$(cat "$err")" != "$expected" ] || [ -s "$out" ]; then
        echo "$name said instead:" >&2
        cat "$out" "$err" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "without a display: one line and status 1"
