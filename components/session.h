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
