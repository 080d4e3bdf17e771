# Sourced by the scripts that drive a real program: a virtual X server on a
# free display with a window manager, and a way to find windows and to fail
# with a screenshot. Gives the script a scratch folder `work` and an array
# `pids` whose processes are killed on exit.
#   start_x [WINDOW-MANAGER [SCREEN]]   $E2E_WM or openbox, 1920x1080x24 unless given

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Runs a window manager and starts it again should it crash (kwin_x11 has
# aborted in the middle of a run), a few times at most; ended by TERM.
keep_running() {
    local child
    trap 'kill "$child" 2>/dev/null; exit 0' TERM
    for _ in 1 2 3; do
        "$@" >/dev/null 2>&1 &
        child=$!
        wait "$child" && return 0
        echo "window manager ended ($*); starting it again" >&2
        sleep 0.2
    done
}

start_x() {
    local wm=${1:-${E2E_WM:-openbox}} screen=${2:-1920x1080x24}
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    # The desktops' own window managers want a session bus for their
    # settings: one of this session's, ended with it. (dbus-run-session,
    # killed, leaves its bus running.)
    local bus=()
    case $wm in
    mutter | kwin_x11 | xfwm4)
        dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus-pid"
        pids+=("$(cat "$work/bus-pid")")
        bus=(env DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")")
        ;;
    esac
    # A window manager gives frames, activation and keyboard focus as on a desktop.
    local command
    case $wm in
    openbox) command=(openbox --sm-disable) ;;
    mutter) command=("${bus[@]}" mutter --x11 --replace) ;;
    kwin_x11) command=("${bus[@]}" kwin_x11 --replace) ;;
    xfwm4) command=("${bus[@]}" xfwm4 --compositor=off) ;;
    *) command=("$wm") ;;
    esac
    keep_running "${command[@]}" &
    pids+=($!)
    # Ready once it has announced itself on the root window, and that it
    # activates windows: kwin names itself a moment before it lists what it
    # supports, and xdotool refuses to activate a window until then.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
        sleep 0.1
    done
    sleep 0.5
}

fail() {
    echo "FAIL: $*" >&2
    import -window root "$work/fail.png" 2>/dev/null && cp "$work/fail.png" "${E2E_SHOT:-/tmp/torvex-e2e-fail.png}"
    exit 1
}

# The first visible window whose title matches, once it is there.
window() { xdotool search --sync --onlyvisible --name "$1" | head -n1; }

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

# A window's outer frame as "X Y WIDTH HEIGHT": its client area and the
# frame extents the window manager put around it.
frame_of() {
    local info x y w h l r t b
    # A window just shown may not be framed yet: its extents come a moment later.
    for _ in $(seq 30); do
        xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
        sleep 0.1
    done
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp') || true
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

corner_of() { frame_of "$1" | awk '{print $1, $2}'; }
