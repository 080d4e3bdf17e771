#!/usr/bin/env bash
# Start-up benchmark: Torvex beside the smallest Qt Widgets program with the
# same kind of window (bench_minimal) in one Xvfb with openbox, runs
# interleaved. Per run: the time from process start to the main window
# viewable and painted, the peak resident memory once it is, and for Torvex
# the time from the key F of Alt+P, F to the factorial dialog painted.
# The figures are the ratios of the medians of this one run: runs on other
# days or machines do not compare. A benchmark, not a test. Where valgrind
# is installed, the instructions each program runs to its first paint follow.
# Usage: bench_startup.sh PROGRAM MINIMAL [RUNS]
#    or: bench_startup.sh --viewer torvex-sicht pTorvex [RUNS]
#        the call viewer beside Torvex itself (aim: at most 1.5 times as long)
set -euo pipefail
viewer=no
if [ "${1:-}" = --viewer ]; then viewer=yes; shift; fi
if [ $# -lt 2 ]; then
    echo "usage: $0 [--viewer] PATH-TO-PROGRAM PATH-TO-REFERENCE [RUNS]" >&2
    exit 2
fi
program=$(realpath "$1")
minimal=$(realpath "$2")
# Each program's window title, the keys that end it, and whether the
# factorial dialog is timed too.
if [ $viewer = yes ]; then
    a_name=Viewer a_title='Torvex – Rekursion sichtbar' a_quit=alt+F4 a_dialog=no
    b_name=Torvex b_title=Torvex b_quit='alt+d b' aim_time=1.5 aim_rss=-
else
    a_name=Torvex a_title=Torvex a_quit='alt+d b' a_dialog=yes
    b_name=Minimal b_title=Minimal b_quit='alt+d b' aim_time=0.95 aim_rss=1.00
fi
runs=${3:-7}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }

. "$(dirname "$0")/xsession.sh" # work, pids, start_x
run_pids=()  # the program under measurement and its probe, while running
cleanup() {
    local pid
    for pid in "${run_pids[@]}" "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${run_pids[@]}" "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap 'exit 130' INT TERM

# The probe: a small X client of its own (bench_probe.c).
cc -O2 -Wall -o "$work/probe" "$(dirname "$0")/bench_probe.c" -lXdamage -lXtst -lX11
probe=$work/probe

start_x openbox
exec 3>&-

key() { timeout 10 xdotool key --clearmodifiers "$@"; }
field() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }

# Runs one program to its end; leaves "shown_ms hwm_kb dialog_ms" in $result
# (dialog_ms "-" unless asked for). Any failure ends the benchmark.
one_run() {
    local path=$1 title=$2 dialog=$3 quit=$4 log=$work/run
    local pid="" shown="" hwm dialog_ms=- line
    rm -f "$log"
    "$probe" launch "$log" "$title" 20000 "$path" > /dev/null 2> "$work/stderr" &
    local prober=$!
    run_pids=("$prober")
    for _ in $(seq 300); do
        pid=$(field pid "$log" 2>/dev/null || true)
        shown=$(field shown "$log" 2>/dev/null || true)
        [ -n "$shown" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] && run_pids+=("$pid")
    if [ -z "$shown" ] || [ "$shown" = timeout ]; then
        echo "$title did not show its window" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    # Let it settle before reading memory or typing.
    sleep 1
    local window
    window=$(timeout 10 xdotool search --onlyvisible --name "^$title\$" | head -n1) || true
    [ -n "$window" ] && { timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true; }
    sleep 0.3
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    if [ "$dialog" = yes ]; then
        key alt+p
        sleep 0.3
        dialog_ms=$("$probe" key 'Fakultät' f 10000) || {
            echo "Alt+P, F did not open the factorial dialog" >&2
            exit 1
        }
        sleep 0.5
        key alt+c
        for _ in $(seq 50); do
            xdotool search --onlyvisible --name '^Fakultät$' >/dev/null 2>&1 || break
            sleep 0.1
        done
        sleep 0.2
    fi
    # shellcheck disable=SC2086 # the keys are words
    key $quit
    for _ in $(seq 100); do grep -q '^exit' "$log" 2>/dev/null && break; sleep 0.1; done
    if ! grep -q '^exit' "$log"; then
        echo "$title did not end after $quit" >&2
        exit 1
    fi
    wait "$prober" || true
    run_pids=()
    line=$(field exit "$log")
    [ "$line" = 0 ] || { echo "$title ended with exit code $line" >&2; exit 1; }
    result="$shown $hwm $dialog_ms"
    # The window manager is still busy with the closed window for a while;
    # a program started into that more often sees its first drawing reach
    # the screen some 60 ms late, whichever program it is.
    sleep 1
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Start-up: $(basename "$program") vs. $(basename "$minimal"), $runs runs each, interleaved, after one warm-up run each"
echo "shown: process start to main window viewable and painted; hwm: peak RSS once shown (before any key);"
[ "$a_dialog" = yes ] && echo "dialog: key F of Alt+P, F to the factorial dialog painted (first showing)"
# Caches (files, fonts) warm for both; not counted.
one_run "$program" "$a_title" no "$a_quit"
one_run "$minimal" "$b_title" no "$b_quit"
: > "$work/a" ; : > "$work/b"
printf '%-4s %-8s %10s %10s %10s\n' run program shown_ms hwm_kb dialog_ms
for i in $(seq "$runs"); do
    # Alternate which goes first, so neither always follows the other.
    if ((i % 2)); then order="a b"; else order="b a"; fi
    for which in $order; do
        if [ "$which" = a ]; then
            one_run "$program" "$a_title" "$a_dialog" "$a_quit"
            name=$a_name
        else
            one_run "$minimal" "$b_title" no "$b_quit"
            name=$b_name
        fi
        echo "$result" >> "$work/$which"
        read -r s h d <<< "$result"
        printf '%-4s %-8s %10s %10s %10s\n' "$i" "$name" "$s" "$h" "$d"
    done
done

ts=$(column 1 "$work/a"); ms=$(column 1 "$work/b")
th=$(column 2 "$work/a"); mh=$(column 2 "$work/b")
echo "medians:"
printf '  %-24s %10s %10s\n' "" "$a_name" "$b_name"
printf '  %-24s %10s %10s\n' "start-up to painted (ms)" "$ts" "$ms"
printf '  %-24s %10s %10s\n' "peak RSS once shown (KiB)" "$th" "$mh"
[ "$a_dialog" = yes ] && printf '  %-24s %10s\n' "Alt+P, F to dialog (ms)" "$(column 3 "$work/a")"
echo "ratios of the medians, $a_name / $b_name:"
echo "  start-up $(ratio "$ts" "$ms")   (aim: at most $aim_time)"
echo "  peak RSS $(ratio "$th" "$mh")   (aim: at most $aim_rss)"

# Instructions to the first paint, counted by callgrind: they repeat closely
# where the times above scatter on a shared machine. One run each.
instructions() { # PATH TITLE QUIT
    local out=$work/cg pid window
    rm -f "$out".*
    valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$out.%p" "$1" > /dev/null 2>&1 &
    pid=$!
    run_pids=("$pid")
    window=$(timeout 120 xdotool search --sync --onlyvisible --name "^$2\$" | head -n1) || true
    sleep 2
    [ -n "$window" ] && { timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true; }
    # shellcheck disable=SC2086 # the keys are words
    key $3 || true
    timeout 60 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    run_pids=()
    awk '/^summary:/ { print $2 }' "$out.$pid.1" 2>/dev/null
}
if command -v valgrind >/dev/null; then
    ti=$(instructions "$program" "$a_title" "$a_quit")
    mi=$(instructions "$minimal" "$b_title" "$b_quit")
    if [ -n "$ti" ] && [ -n "$mi" ]; then
        echo "instructions to the first paint (callgrind), one run each:"
        printf '  %-24s %10s %10s\n' "" "$a_name" "$b_name"
        printf '  %-24s %10.1f %10.1f\n' "millions" "$(awk -v n="$ti" 'BEGIN { print n / 1e6 }')" \
            "$(awk -v n="$mi" 'BEGIN { print n / 1e6 }')"
        echo "  ratio $(ratio "$ti" "$mi")"
    fi
fi
