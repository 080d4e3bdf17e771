#!/usr/bin/env bash
# A Wayland session with Xwayland, as most desktops run today: the program
# chooses the X server, where it can place its windows, unless the user names
# a platform. Usage: e2e_wayland.sh PATH-TO-pTorvex
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"

export XDG_RUNTIME_DIR=$work/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=torvex-e2e
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY
weston --backend=headless-backend.so --xwayland --socket="$WAYLAND_DISPLAY" --width=1920 --height=1080 \
    --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q 'xserver listening on display' "$work/weston.log" 2>/dev/null && break; sleep 0.1; done
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
[ -n "$display" ] || fail "weston started no X server"

# The session's X server: the program's window is found there, and it asked
# for its designed place (the compositor decides where it goes).
DISPLAY=$display "$program" &
app=$!
pids+=($app)
export DISPLAY=$display
main=$(timeout 20 xdotool search --sync --name '^Torvex$' | head -n1) || fail "no window on the X server"
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'user specified location: 729, 287' \
    || fail "the main window did not ask for its place: $(xprop -id "$main" WM_NORMAL_HINTS)"
kill "$app"
echo "in a Wayland session the program runs on the X server and asks for its designed place"

# A platform the user names is respected: native Wayland, no X window.
QT_QPA_PLATFORM=wayland "$program" &
app=$!
pids+=($app)
sleep 3
kill -0 "$app" 2>/dev/null || fail "the program did not run on the platform named"
! xdotool search --name '^Torvex$' >/dev/null || fail "QT_QPA_PLATFORM=wayland was not respected"
kill "$app"
echo "QT_QPA_PLATFORM=wayland respected"
