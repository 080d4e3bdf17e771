#!/usr/bin/env bash
# Drives the real program in a real X server, as a person would: the menu by
# its access keys, typing, a mouse click on "Berechnen", reading results
# through the clipboard, failing inputs and their boxes, closing by keyboard;
# every dialog once. Usage: e2e.sh PATH-TO-pTorvex
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
start_x

# Starts the program and waits for its main window, activated.
start_torvex() {
    "$program" &
    app=$!
    pids+=($app)
    main=$(window '^Torvex$')
    # Under load a window manager just started may not yet take activation.
    for _ in $(seq 50); do
        timeout 5 xdotool windowactivate --sync "$main" 2>/dev/null && break
        sleep 0.2
    done
    sleep 0.5
}
start_torvex

# Boxes are centred on the screen, whichever window they come from: the
# middle of the box's frame within a few pixels of the screen's (until the
# window manager tells a box's frame, the owner's stands in for it).
# Under load the window manager may frame and move the box a while after it
# shows: it counts once it stands there.
centred() {
    local x y w h sw sh dx dy
    read -r sw sh < <(xdotool getdisplaygeometry)
    for _ in $(seq 30); do
        read -r x y w h < <(frame_of "$1")
        dx=$((x + w / 2 - sw / 2)) dy=$((y + h / 2 - sh / 2))
        ((dx * dx <= 16 && dy * dy <= 16)) && return 0
        sleep 0.1
    done
    fail "$2 centred at $((x + w / 2)) $((y + h / 2)), not on the screen's middle"
}

# The box that comes up, once the window manager has framed it.
box() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name '^pTorvex$' | head -n1) || fail "$1"
    sleep 0.5
    echo "$id"
}

close_dialog() {
    key alt+c
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null || return 0
        sleep 0.1
    done
    fail "Alt+C did not close $1"
}

[ "$(corner_of "$main")" = "729 287" ] || fail "main window's frame at $(corner_of "$main"), not 729 287"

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
[ "$(corner_of "$dialog")" = "1253 248" ] || fail "factorial dialog's frame at $(corner_of "$dialog"), not 1253 248"
# Owned by the main window: the window manager keeps it above and gives it
# no task bar entry of its own.
owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((owner))" = "$main" ] || fail "factorial dialog not transient for the main window ($owner)"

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

# A click on the main window, which the dialog blocks, leaves the dialog
# active, and the keys with it.
read -r mx my _ _ < <(frame_of "$main")
xdotool mousemove --sync $((mx + 100)) $((my + 200))
sleep 0.3
xdotool click 1
sleep 0.8
[ "$(xdotool getactivewindow)" = "$dialog" ] || fail "a click on the main window took the activation from the factorial dialog"
key shift+Tab shift+Tab
xdotool type --delay 50 6
key Tab space
key Tab ctrl+c
copied 720 || fail "after a click on the main window: expected 720, read '$result'"
echo "a click on the main window leaves the dialog active: factorial of 6: $result"

# A failing input in the factorial dialog: its own message, then the input
# is empty and focused.
key shift+Tab shift+Tab
xdotool type --delay 50 x
key Tab space
centred "$(box "no message for x")" "the factorial dialog's message"
key Return
# Moved, closed and opened again, it comes back where it was left.
xdotool windowmove --sync "$dialog" 300 200 || true
sleep 0.5
left_at=$(corner_of "$dialog")
[ "$left_at" != "1253 248" ] || fail "the factorial dialog did not move"
close_dialog '^Fakultät$'
key alt+p f
timeout 10 xdotool search --sync --onlyvisible --name '^Fakultät$' >/dev/null || fail "the factorial dialog did not open again"
sleep 0.5
[ "$(corner_of "$dialog")" = "$left_at" ] || fail "reopened at $(corner_of "$dialog"), left at $left_at"
echo "factorial dialog at its place, owned by the main window, reopened where it was left"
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
    centred "$(box "$title: no error report")" "$title's error report"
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
start_torvex
key alt+p s
timeout 10 xdotool search --sync --onlyvisible --name '^nSumme$' >/dev/null || fail "Alt+P, S did not open nSumme"
sleep 0.3
xdotool type --delay 50 x
key Tab space
timeout 10 xdotool search --sync --onlyvisible --name '^pTorvex$' >/dev/null || fail "no error report for x"
sleep 0.3
key Tab space # from "OK" to "Abort"
ended_with_zero "Abort"

# At display scalings the text boxes draw their frames whole: near each edge
# of both text boxes of the main window some pixel is darker than the
# window's background and the boxes' white.
for scale in 1.25 1.5 2; do
    QT_SCALE_FACTOR=$scale "$program" &
    app=$!
    pids+=($app)
    main=$(window '^Torvex$')
    sleep 1
    import -window "$main" "$work/scaled.png"
    # Client coordinates: the menu bar's 20 pixels above the content.
    for memo in "368 338 315 58" "16 108 337 288"; do
        read -r mx my mw mh <<<"$memo"
        edges=$(awk -v s="$scale" -v x="$mx" -v y="$my" -v w="$mw" -v h="$mh" 'BEGIN {
            l = int(x * s); t = int(y * s); r = int((x + w) * s) - 1; b = int((y + h) * s) - 1
            for (f = 1; f <= 3; f++) {
                px = int(l + (r - l) * f / 4); py = int(t + (b - t) * f / 4)
                printf "top %d %d\nbottom %d %d\nleft %d %d\nright %d %d\n", px, t, px, b, l, py, r, py
            } }')
        while read -r edge ex ey; do
            case $edge in
            top | bottom) band="1x5+$ex+$((ey - 2))" ;;
            *) band="5x1+$((ex - 2))+$ey" ;;
            esac
            darkest=$(convert "$work/scaled.png" -crop "$band" +repage -colorspace Gray -format "%[fx:int(255*minima)]" info:)
            [ "$darkest" -lt 225 ] || fail "at scale $scale the $edge edge of the text box at $mx,$my is missing near $ex,$ey"
        done <<<"$edges"
    done
    kill "$app"
    wait "$app" 2>/dev/null || true
    echo "text box frames whole at scale $scale"
done

# On a small screen a window that would stick out moves by the least amount
# that brings it whole onto the screen.
start_x "${E2E_WM:-openbox}" 1366x768x24
start_torvex
fits() { # designed x and y, then the frame
    local want_x=$(($1 < 1366 - $5 ? $1 : 1366 - $5)) want_y=$(($2 < 768 - $6 ? $2 : 768 - $6))
    [ "$3" -eq "$want_x" ] && [ "$4" -eq "$want_y" ]
}
read -r x y w h < <(frame_of "$main")
fits 729 287 "$x" "$y" "$w" "$h" || fail "main window on a small screen at $x $y ($w x $h)"
key alt+p f
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Fakultät$' | head -n1) || fail "no factorial dialog on a small screen"
sleep 0.5
read -r x y w h < <(frame_of "$dialog")
fits 1253 248 "$x" "$y" "$w" "$h" || fail "factorial dialog on a small screen at $x $y ($w x $h)"
echo "on a 1366 x 768 screen: main window at $(corner_of "$main"), factorial dialog at $x $y"
close_dialog '^Fakultät$'
key alt+d b
ended_with_zero "Alt+D, B on a small screen"
