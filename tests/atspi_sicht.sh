#!/usr/bin/env bash
# The call viewer as a screen reader meets it: the real program in a real X
# server on an accessibility bus of its own, its tree read over AT-SPI by
# atspi_sicht.py while keys are pressed. Skips (77) where the bus cannot be
# had, fails where the program cannot be read or worked by keyboard.
# Usage: atspi_sicht.sh PATH-TO-torvex-sicht
set -euo pipefail
program=$1
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own interpreter: the bindings are its packages.
python=/usr/bin/python3

skip() {
    echo "SKIP: $*"
    exit 77
}
[ -x "$launcher" ] || skip "no $launcher (package at-spi2-core)"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus-daemon)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    skip "no AT-SPI bindings for $python (packages python3-gi, gir1.2-atspi-2.0)"

# A session bus of its own, so the desktop's is neither needed nor touched.
if [ -z "${TORVEX_OWN_BUS:-}" ]; then
    TORVEX_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

. "$here/xsession.sh"
start_x
export E2E_SHOT=/tmp/torvex-sicht-atspi-fail.png
export XDG_CONFIG_HOME="$work/config"
# German whatever the machine's language: the walk reads German texts.
export LANGUAGE=de
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Qt asks the bus whether a screen reader runs; the test is one.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The reader starts the program once it listens: Qt sends only the events
# some reader asked for when it started.
status=0
"$python" "$here/atspi_sicht.py" "$program" || status=$?
case $status in
0) ;;
77) skip "the accessibility bus did not answer" ;;
*) fail "read over AT-SPI: see above" ;;
esac
