#pragma once

// Whether the program has a window system to open its windows on, decided
// before the application object exists: without one Qt aborts with a plugin
// message in English that tells a teacher nothing.

// True where a platform is named (-platform, QT_QPA_PLATFORM: Qt reports
// its own failures there) or a display is (DISPLAY, WAYLAND_DISPLAY).
bool windowSystemNamed(int argc, char **argv);

// Says on stderr, in one German line headed by the program's name, that the
// program needs a graphical session; returns the exit status for that.
int noGraphicalSession(const char *program);

// From here until platformStarted() (called before the program chooses a platform), what Qt says while it reaches for the
// window system is held back. Where it reaches none (a display named but not
// reachable, Wayland without Qt's plugin for it), Qt's abort and its advice
// to reinstall become one German line headed by the program's name, and the
// program ends with 1. Once the window system answers, what was held is said.
void watchPlatformStart(const char *program);
void platformStarted();
