#!/usr/bin/env bash
# Drives the real program in a real X server, as a person would: the menu by
# its access keys, typing, a mouse click on "Berechnen", reading results
# through the clipboard, failing inputs and their boxes, closing by keyboard;
# every dialog once. Usage: e2e.sh PATH-TO-pTorvex
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" "${E2E_SHOT:-/tmp/torvex-e2e-fail.png}"; exit 1; }

# A free display, chosen by the server itself.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# A window manager gives frames, activation and keyboard focus as on a desktop.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$program" &
app=$!
pids+=($app)

window() { xdotool search --sync --onlyvisible --name "$1" | head -n1; }
close_dialog() {
    key alt+c
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.1
    done
    fail "Alt+C did not close $1"
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
# Whether the clipboard comes to hold $1; under load the program may take
# the copy key a while after it was sent. Leaves what it read in $result.
copied() {
    for _ in $(seq 50); do
        result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || result=
        [ "$result" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

main=$(window '^Torvex$')
xdotool windowactivate --sync "$main" || true
sleep 0.5

# What the window shows: the headline pure blue and bold inside its place,
# the picture filling its 315 x 225 frame to the last pixel.
import -window "$main" "$work/main.png"
pixel() { convert "$work/main.png" -format "%[hex:u.p{$1,$2}]" info:; }
blue_in_headline=$(convert "$work/main.png" -crop 251x29+232+44 +repage txt:- | grep -c '#0000FF') || true
blue_anywhere=$(convert "$work/main.png" txt:- | grep -c '#0000FF') || true
[ "$blue_in_headline" -gt 100 ] || fail "headline not blue ($blue_in_headline pixels)"
[ "$blue_in_headline" -eq "$blue_anywhere" ] || fail "blue outside the headline's place"
# Bold: some stroke is at least three fully covered pixels wide.
widest=$(convert "$work/main.png" -crop 251x29+232+44 +repage txt:- | awk -F'[,:]' '
    /#0000FF/ { if ($2 == y && $1 == x + 1) run++; else run = 1; x = $1; y = $2; if (run > max) max = run }
    END { print max + 0 }')
[ "$widest" -ge 3 ] || fail "headline not bold (widest stroke $widest px)"
background=$(pixel 5 100)
for corner in "368 108" "682 108" "368 332" "682 332"; do
    [ "$(pixel $corner)" != "$background" ] || fail "picture does not reach its corner $corner"
done
for outside in "367 108" "683 108" "368 107" "368 333"; do
    [ "$(pixel $outside)" = "$background" ] || fail "picture spills over at $outside"
done
echo "headline blue and bold, picture fills its frame"

key alt+p f
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Fakultät$' | head -n1) || fail "Alt+P, F did not open the factorial dialog"
sleep 0.5

# The input has the focus with its "0" selected: typing replaces it.
xdotool type --delay 50 5
# The client area's corner; xdotool's own geometry is off under a window manager.
X=$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$dialog" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove --sync $((X + 160 + 56)) $((Y + 77 + 15))
sleep 0.3
xdotool click 1
sleep 0.5

# Tab from the button into the result field selects it; copy it out.
key Tab
key ctrl+c
copied 120 || fail "expected 120, read '$result'"
echo "factorial of 5: $result"

# A failing input in the factorial dialog: its own message, then the input
# is empty and focused.
key shift+Tab shift+Tab
xdotool type --delay 50 x
key Tab space
timeout 10 xdotool search --sync --onlyvisible --name '^pTorvex$' >/dev/null || fail "no message for x"
key Return
close_dialog '^Fakultät$'

# Every other dialog by keyboard: values, "Berechnen", the result read back,
# then a failing input whose error report is dismissed with Enter.
dialog_session() {
    local access=$1 title=$2 expected=$3
    shift 3
    key alt+p "$access"
    timeout 10 xdotool search --sync --onlyvisible --name "$title" >/dev/null || fail "Alt+P, $access did not open $title"
    sleep 0.3
    local value
    for value in "$@"; do
        xdotool type --delay 50 "$value"
        key Tab
    done
    key space
    key Tab ctrl+c
    copied "$expected" || fail "$title: expected $expected, read '$result'"
    echo "$title $*: $result"
    for value in "$@" x; do key shift+Tab; done
    xdotool type --delay 50 x
    for value in "$@"; do key Tab; done
    key space
    timeout 10 xdotool search --sync --onlyvisible --name '^pTorvex$' >/dev/null || fail "$title: no error report"
    key Return
    close_dialog "$title"
}
dialog_session o '^Fibonacci-Zahlenfolge$' 55 10
dialog_session s '^nSumme$' 15 5
dialog_session x '^Potenz x hoch n$' 1024 2 10
dialog_session u '^n\^2 Summe$' 14 3
dialog_session t '^Größter gemeinsamer Teiler$' 6 12 18

ended_with_zero() {
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$1 did not end the program"
    wait "$app" && code=0 || code=$?
    [ "$code" -eq 0 ] || fail "$1: exit code $code"
    echo "$1 ended the program with exit code 0"
}
key alt+d b
ended_with_zero "Alt+D, B"

# Again, and "Abort" in an error report ends the program at once, though a
# dialog is open.
"$program" &
app=$!
pids+=($app)
main=$(window '^Torvex$')
xdotool windowactivate --sync "$main" || true
sleep 0.5
key alt+p s
timeout 10 xdotool search --sync --onlyvisible --name '^nSumme$' >/dev/null || fail "Alt+P, S did not open nSumme"
sleep 0.3
xdotool type --delay 50 x
key Tab space
timeout 10 xdotool search --sync --onlyvisible --name '^pTorvex$' >/dev/null || fail "no error report for x"
sleep 0.3
key Tab space # from "OK" to "Abort"
ended_with_zero "Abort"
