#!/usr/bin/env bash
# Start-up benchmark: Torvex beside a plain Qt window (bench_minimal) in one
# Xvfb with openbox, runs interleaved. Per run: the time from process start to
# the main window being viewable, the peak resident memory, and for Torvex the
# time from the key F of Alt+P, F to the factorial dialog being viewable.
# A benchmark, not a test. Usage: bench_startup.sh PROGRAM MINIMAL [RUNS]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 PATH-TO-pTorvex PATH-TO-bench_minimal [RUNS]" >&2
    exit 2
fi
program=$(realpath "$1")
minimal=$(realpath "$2")
runs=${3:-7}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }

work=$(mktemp -d)
pids=()      # X server and window manager
run_pids=()  # the program under measurement and its probe, while running
cleanup() {
    local pid
    for pid in "${run_pids[@]}" "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${run_pids[@]}" "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The probe waits on X events instead of polling xdotool, so the figures have
# sub-millisecond resolution and the probe costs the measured program no CPU.
#   probe launch OUT TITLE TIMEOUT_MS CMD...  starts CMD and writes to OUT
#       "pid N", "shown MS" (or "shown timeout"), then "rss KB" and "exit N"
#   probe key TITLE KEYSYM TIMEOUT_MS  presses KEYSYM, prints the ms until
#       a window named TITLE is viewable, then releases it
cat > "$work/probe.c" <<'EOF'
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static Atom netWmName, utf8;

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Windows may vanish between event and query; that is no error here. */
static int ignore(Display *d, XErrorEvent *e) { (void)d; (void)e; return 0; }

static int named(Display *d, Window w, const char *title)
{
    Atom type;
    int format, same = 0;
    unsigned long n, rest;
    unsigned char *v = NULL;
    if (XGetWindowProperty(d, w, netWmName, 0, 256, False, utf8, &type, &format, &n, &rest, &v) == Success && v) {
        same = type == utf8 && strcmp((char *)v, title) == 0;
        XFree(v);
        return same;
    }
    char *name = NULL;
    if (XFetchName(d, w, &name) && name) {
        same = strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}

/* Frames are root children, clients sit a level or two below. */
static int viewable(Display *d, Window w, const char *title, int depth)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return 0;
    if (depth > 0 && named(d, w, title))
        return 1;
    if (depth >= 3)
        return 0;
    Window root, parent, *kids = NULL;
    unsigned int n = 0;
    int found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned int i = 0; i < n && !found; i++)
            found = viewable(d, kids[i], title, depth + 1);
        if (kids)
            XFree(kids);
    }
    return found;
}

static void watch(Display *d, Window w)
{
    XSelectInput(d, w, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
}

static Display *open_watching(void)
{
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "probe: no display\n");
        exit(2);
    }
    XSetErrorHandler(ignore);
    netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    utf8 = XInternAtom(d, "UTF8_STRING", False);
    Window root = DefaultRootWindow(d), r, p, *kids = NULL;
    unsigned int n = 0;
    XSelectInput(d, root, SubstructureNotifyMask);
    if (XQueryTree(d, root, &r, &p, &kids, &n)) {
        for (unsigned int i = 0; i < n; i++)
            watch(d, kids[i]);
        if (kids)
            XFree(kids);
    }
    XSync(d, False);
    return d;
}

/* A program that ends before showing anything need not be waited for. */
static int ended(pid_t pid)
{
    siginfo_t info;
    info.si_pid = 0;
    return pid > 0 && waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

/* Returns the time the window was seen viewable, or a negative number. */
static double wait_viewable(Display *d, const char *title, double deadline, pid_t child)
{
    Window root = DefaultRootWindow(d);
    if (viewable(d, root, title, 0))
        return now_ms();
    struct pollfd pfd = {ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        if (ended(child))
            return -1;
        int relevant = 0;
        double seen = 0;
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (!relevant)
                seen = now_ms();
            if (e.type == CreateNotify)
                watch(d, e.xcreatewindow.window);
            if (e.type == MapNotify || e.type == ReparentNotify || e.type == PropertyNotify
                || e.type == CreateNotify)
                relevant = 1;
        }
        if (relevant && viewable(d, root, title, 0))
            return seen;
        double left = deadline - now_ms();
        if (left <= 0)
            return -1;
        /* The occasional look without an event is only a safety net. */
        if (poll(&pfd, 1, left < 50 ? (int)left + 1 : 50) == 0 && viewable(d, root, title, 0))
            return now_ms();
    }
}

static int launch(int argc, char **argv)
{
    FILE *out = fopen(argv[2], "w");
    if (!out)
        return 2;
    setvbuf(out, NULL, _IOLBF, 0);
    const char *title = argv[3];
    double timeout = atof(argv[4]);
    Display *d = open_watching();
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(d));
        execv(argv[5], argv + 5);
        _exit(127);
    }
    if (pid < 0)
        return 2;
    fprintf(out, "pid %d\n", (int)pid);
    double shown = wait_viewable(d, title, start + timeout, pid);
    if (shown < 0)
        fprintf(out, "shown timeout\n");
    else
        fprintf(out, "shown %.1f\n", shown - start);
    XCloseDisplay(d);
    int status;
    struct rusage use;
    while (wait4(pid, &status, 0, &use) < 0)
        ;
    fprintf(out, "rss %ld\n", use.ru_maxrss);
    fprintf(out, "exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    fclose(out);
    (void)argc;
    return 0;
}

static int key(char **argv)
{
    const char *title = argv[2];
    Display *d = open_watching();
    KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[3]));
    if (!code)
        return 2;
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XSync(d, False);
    double pressed = now_ms();
    double shown = wait_viewable(d, title, pressed + atof(argv[4]), 0);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XSync(d, False);
    XCloseDisplay(d);
    if (shown < 0) {
        printf("timeout\n");
        return 1;
    }
    printf("%.1f\n", shown - pressed);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 6 && strcmp(argv[1], "launch") == 0)
        return launch(argc, argv);
    if (argc == 5 && strcmp(argv[1], "key") == 0)
        return key(argv);
    fprintf(stderr, "usage: probe launch OUT TITLE MS CMD... | probe key TITLE KEYSYM MS\n");
    return 2;
}
EOF
cc -O2 -Wall -o "$work/probe" "$work/probe.c" -lXtst -lX11
probe=$work/probe

# A free display, chosen by the server itself.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
sleep 0.5

key() { timeout 10 xdotool key --clearmodifiers "$@"; }
field() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }

# Runs one program to its end; leaves "shown_ms hwm_kb peak_kb dialog_ms" in
# $result (dialog_ms "-" unless asked for). Any failure ends the benchmark.
one_run() {
    local path=$1 title=$2 dialog=$3 log=$work/run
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
    # Let it finish painting and settle before reading memory or typing.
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
    key alt+d b
    for _ in $(seq 100); do grep -q '^exit' "$log" 2>/dev/null && break; sleep 0.1; done
    if ! grep -q '^exit' "$log"; then
        echo "$title did not end after Alt+D, B" >&2
        exit 1
    fi
    wait "$prober" || true
    run_pids=()
    line=$(field exit "$log")
    [ "$line" = 0 ] || { echo "$title ended with exit code $line" >&2; exit 1; }
    result="$shown $hwm $(field rss "$log") $dialog_ms"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }

echo "Start-up: $(basename "$program") vs. $(basename "$minimal"), $runs runs each, interleaved, after one warm-up run each"
echo "shown: process start to main window viewable; hwm: peak RSS once shown (before any key);"
echo "peak: peak RSS of the whole run; dialog: key F of Alt+P, F to dialog viewable (first showing)"
# Caches (files, fonts) warm for both; not counted.
one_run "$program" Torvex no
one_run "$minimal" Minimal no
: > "$work/torvex" ; : > "$work/minimal"
printf '%-4s %-8s %10s %10s %10s %10s\n' run program shown_ms hwm_kb peak_kb dialog_ms
for i in $(seq "$runs"); do
    # Alternate which goes first, so neither always follows the other.
    if ((i % 2)); then order="torvex minimal"; else order="minimal torvex"; fi
    for which in $order; do
        if [ "$which" = torvex ]; then
            one_run "$program" Torvex yes
        else
            one_run "$minimal" Minimal no
        fi
        echo "$result" >> "$work/$which"
        read -r s h p d <<< "$result"
        printf '%-4s %-8s %10s %10s %10s %10s\n' "$i" "$which" "$s" "$h" "$p" "$d"
    done
done

ts=$(column 1 "$work/torvex"); ms=$(column 1 "$work/minimal")
th=$(column 2 "$work/torvex"); mh=$(column 2 "$work/minimal")
tp=$(column 3 "$work/torvex"); mp=$(column 3 "$work/minimal")
td=$(column 4 "$work/torvex")
echo "medians:"
printf '  %-28s %10s %10s %8s\n' "" Torvex Minimal ratio
printf '  %-28s %10s %10s %8.2f\n' "start-up to window (ms)" "$ts" "$ms" "$(awk -v a="$ts" -v b="$ms" 'BEGIN { print a / b }')"
printf '  %-28s %10s %10s %8.2f\n' "peak RSS once shown (KiB)" "$th" "$mh" "$(awk -v a="$th" -v b="$mh" 'BEGIN { print a / b }')"
printf '  %-28s %10s %10s %8.2f\n' "peak RSS whole run (KiB)" "$tp" "$mp" "$(awk -v a="$tp" -v b="$mp" 'BEGIN { print a / b }')"
printf '  %-28s %10s\n' "Alt+P, F to dialog (ms)" "$td"
echo "(Torvex's whole run includes the dialog, the minimal program has none.)"
