#pragma once

// What a program can tell only an X11 window manager, and ask only the font
// configuration of an X11 desktop. Built where Qt runs on X11; elsewhere
// these do nothing. The window functions check that the program runs on X11
// (and not, say, offscreen) before they do anything.

#include <QString>

class QWidget;

#ifdef TORVEX_X11
// The window manager frames the window as a normal one, with the boxes a
// dialog does not get, and without a task bar entry of its own.
void markAsNormalWindow(QWidget *window);

// Gives the activation back to the modal window whenever the window manager
// hands it to a window that the modal one blocks.
void keepModalWindowsActive();

// The family fontconfig puts in a missing family's place, as Qt asks it for
// the stand-ins: upright, in the user's language; empty if it knows none.
QString systemStandIn(const QString &family);
#else
inline void markAsNormalWindow(QWidget *) {}
inline void keepModalWindowsActive() {}
inline QString systemStandIn(const QString &) { return {}; }
#endif
