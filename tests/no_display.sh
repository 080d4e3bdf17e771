#!/usr/bin/env bash
# Each program started without any display, or with one it cannot reach,
# says in one line that it needs a graphical session and ends with 1, not
# with Qt's abort.
# Usage: no_display.sh PROGRAM...
set -uo pipefail
ulimit -c 0
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
failed=0
# A display number nobody serves.
unserved=99
while [ -e /tmp/.X11-unix/X$unserved ] || [ -e /tmp/.X$unserved-lock ]; do unserved=$((unserved + 1)); done

# expect NAME STATUS LINE: the run ended with 1 and said exactly LINE.
expect() {
    if [ "$2" -ne 1 ]; then
        echo "$1 ended with $2, not 1" >&2
        failed=1
    fi
    if [ "$(cat "$err")" != "$3" ] || [ -s "$out" ]; then
        echo "$1 said instead:" >&2
        cat "$out" "$err" >&2
        failed=1
    fi
}

for program in "$@"; do
    name=$(basename "$program")
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>"$err"
    expect "$name" $? "$name: Keine grafische Sitzung gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt). Das Programm braucht eine grafische Oberfläche."
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$unserved "$program" >"$out" 2>"$err"
    expect "$name" $? "$name: Die grafische Sitzung (DISPLAY=:$unserved) ist nicht erreichbar. Das Programm braucht eine grafische Oberfläche."
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=torvex-nirgends XDG_RUNTIME_DIR="$runtime" "$program" >"$out" 2>"$err"
    expect "$name" $? "$name: Die grafische Sitzung (WAYLAND_DISPLAY=torvex-nirgends) ist nicht erreichbar. Das Programm braucht eine grafische Oberfläche."
done
[ "$failed" -eq 0 ] && echo "without a display or with one out of reach: one line and status 1"
