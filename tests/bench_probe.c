/* The start-up benchmark's probe (bench_startup.sh builds it). It waits on X
 * events instead of polling xdotool, so the figures have sub-millisecond
 * resolution and the probe costs the measured program no CPU.
 *   probe launch OUT TITLE TIMEOUT_MS CMD...  starts CMD and writes to OUT
 *       "pid N", "shown MS" (or "shown timeout"), then "rss KB" and "exit N"
 *   probe key TITLE KEYSYM TIMEOUT_MS  presses KEYSYM, prints the ms until
 *       a window named TITLE is painted, then releases it
 * A window counts as shown once it is viewable and has been drawn into: a
 * program that maps its window and paints it later has not started yet. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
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
static int damageEvent;

/* The first drawing seen in each window created while the probe watches. */
static struct {
    Window window;
    double at;
} painted[1024];
static int paintedCount;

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

/* The viewable window named TITLE, or 0. Frames are root children, clients
 * sit a level or two below. */
static Window viewable(Display *d, Window w, const char *title, int depth)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return 0;
    if (depth > 0 && named(d, w, title))
        return w;
    if (depth >= 3)
        return 0;
    Window root, parent, *kids = NULL, found = 0;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned int i = 0; i < n && !found; i++)
            found = viewable(d, kids[i], title, depth + 1);
        if (kids)
            XFree(kids);
    }
    return found;
}

static double painted_at(Window w)
{
    for (int i = 0; i < paintedCount; i++)
        if (painted[i].window == w)
            return painted[i].at;
    return -1;
}

static void watch(Display *d, Window w)
{
    XSelectInput(d, w, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
}

static Display *open_watching(void)
{
    Display *d = XOpenDisplay(NULL);
    int damageError;
    if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError)) {
        fprintf(stderr, "probe: no display with the DAMAGE extension\n");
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

/* Returns the time the window was first seen painted, or a negative number. */
static double wait_painted(Display *d, const char *title, double deadline, pid_t child)
{
    Window root = DefaultRootWindow(d);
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
            if (e.type == CreateNotify) {
                /* Drawing is reported from creation on, so none is missed. */
                watch(d, e.xcreatewindow.window);
                XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
            }
            if (e.type == damageEvent + XDamageNotify) {
                Window w = ((XDamageNotifyEvent *)&e)->drawable;
                if (painted_at(w) < 0 && paintedCount < (int)(sizeof painted / sizeof painted[0])) {
                    painted[paintedCount].window = w;
                    painted[paintedCount].at = seen;
                    paintedCount++;
                }
            }
            if (e.type == MapNotify || e.type == ReparentNotify || e.type == PropertyNotify
                || e.type == CreateNotify || e.type == damageEvent + XDamageNotify)
                relevant = 1;
        }
        if (relevant) {
            Window w = viewable(d, root, title, 0);
            if (w && painted_at(w) >= 0)
                return painted_at(w);
        }
        double left = deadline - now_ms();
        if (left <= 0)
            return -1;
        poll(&pfd, 1, left < 50 ? (int)left + 1 : 50);
    }
}

static int launch(char **argv)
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
    double shown = wait_painted(d, title, start + timeout, pid);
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
    double shown = wait_painted(d, title, pressed + atof(argv[4]), 0);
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
        return launch(argv);
    if (argc == 5 && strcmp(argv[1], "key") == 0)
        return key(argv);
    fprintf(stderr, "usage: probe launch OUT TITLE MS CMD... | probe key TITLE KEYSYM MS\n");
    return 2;
}
