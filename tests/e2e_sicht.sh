#!/usr/bin/env bash
# Drives the call viewer in a real X server, as a person would: Fib chosen
# from the list, 5 typed, every step taken by keyboard, then the value and
# the number of calls read back through the clipboard; then a lesson file
# opened by its path; then a run in English. A screenshot of the end stays beside the test's
# output on failure.
# Usage: e2e_sicht.sh PATH-TO-torvex-sicht
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
start_x
export E2E_SHOT=/tmp/torvex-sicht-e2e-fail.png
# Settings of its own: the user's large view or none, it starts as shipped.
export XDG_CONFIG_HOME="$work/config"
# German whatever the machine's language, as most of this reads German texts.
export LANGUAGE=de

# Starts the program with the arguments given and waits for its window.
start() {
    local title=$1
    shift
    "$program" "$@" &
    pids+=($!)
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) ||
        fail "no window titled '$title'"
    xdotool windowactivate --sync "$main" || true
    sleep 0.5
}

# Closing the window ends the program.
close() {
    key alt+F4
    for _ in $(seq 50); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
    kill -0 "${pids[-1]}" 2>/dev/null && fail "the program did not end with its window"
    echo "closed"
}

start 'Torvex – Rekursion sichtbar'


# The example list by its access key: from the first entry down to Fib.
key alt+b
key Home
key Down Down Down
key alt+n
key ctrl+a
xdotool type --delay 50 5
key Return

# One step at a time, a call or a return, until "Vor" has nothing left:
# Fib(5) makes 9 calls, so 18 steps; one more changes nothing.
for _ in $(seq 19); do key ctrl+Right; done

key alt+r
key ctrl+c
copied 5 || fail "expected the value 5, read '$result'"
key alt+s
key ctrl+c
copied 9 || fail "expected 9 calls, read '$result'"
echo "Fib(5) = 5 after 9 calls"

# A large tree: its number of calls stands at once, before any step.
key alt+n
key ctrl+a
xdotool type --delay 50 40
key Return
key alt+i
key ctrl+c
copied "204.668.309 = 2·F(40) − 1" || fail "Fib(40): expected 204.668.309 calls at once, read '$result'"
echo "Fib(40): 204668309 calls shown at once"

# Into a recursion without a base case: the window answers on, many
# steps deep.
key alt+n
key ctrl+a
xdotool type --delay 50 0
key Return
for _ in $(seq 30); do xdotool key --clearmodifiers ctrl+Right; done
sleep 0.5
key alt+s
key ctrl+c
copied 30 || fail "Fib(0): expected 30 calls so far, read '$result'"
echo "Fib(0) followed 30 calls deep"

close

# A lesson file named on the command line, as a double click names it: its
# first call is shown at once.
lesson="$work/ackermann.torvex"
cat > "$lesson" <<'LESSON'
# Ackermann, für die Stunde
ack(m, n) = n + 1                       falls m = 0
          = ack(m − 1, 1)               falls n = 0
          = ack(m − 1, ack(m, n − 1))   sonst

zeige ack(2, 3)
zeige ack(1, 2)
LESSON
start 'ackermann.torvex – Torvex – Rekursion sichtbar' "$lesson"
key alt+i
key ctrl+c
copied 44 || fail "ack(2, 3): expected 44 calls, read '$result'"
key ctrl+End
key alt+r
key ctrl+c
copied 9 || fail "ack(2, 3): expected the value 9, read '$result'"
echo "lesson opened by its path: ack(2, 3) = 9 after 44 calls"
close

# Where the desktop asks for English, the viewer speaks it: its own keys,
# and numbers grouped the English way.
LANGUAGE=en start 'Torvex – Recursion made visible'
key alt+e
key Home
key Down Down Down
key alt+n
key ctrl+a
xdotool type --delay 50 20
key Return
key alt+a
key ctrl+c
copied "13,529 = 2·F(20) − 1" || fail "in English: expected 13,529 calls for Fib(20), read '$result'"
echo "in English: Fib(20) makes 13,529 calls"
close
