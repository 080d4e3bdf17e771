#pragma once

// Where the program's windows meet the window system: which one it runs on,
// where a window opens, and which window owns a dialog or box.

#include <QPoint>
#include <QRect>

class QWidget;

// Before the application object exists: runs on X11 wherever an X server is
// reachable (Xwayland in a Wayland session too), since only there can a
// program place its windows. A platform the user names (-platform,
// QT_QPA_PLATFORM) is left alone.
void choosePlatform();

// Puts a window's outer top-left corner where its layout says (the
// "designedPosition" property), or as near as keeps the whole window on the
// screen: the owner's screen where the window has one. Call it before the
// window is first shown (its native window must not exist yet); once the
// window system has framed it, the frame is checked again.
void placeAtDesignedPosition(QWidget *window, const QWidget *owner = nullptr);

// Where a frame of this size at `wanted` goes: `wanted` itself if it fits the
// area, else moved by the least amount that brings it whole inside; a frame
// larger than the area keeps its top left corner (title bar) in view.
QPoint fittedPosition(const QRect &frame, const QRect &area);

// Puts a window's outer frame in the middle of the screen its owner is on
// (the primary screen for a window without owner), as the window system
// does for a window of its own, though the window manager would centre an
// owned window over its owner. Call it once the window has its size, before
// it is first shown; once the window system has framed it, the frame is
// centred again.
void centreOnScreen(QWidget *window, const QWidget *owner);

// Where a frame of this size goes to sit in the middle of the area, kept
// whole inside it where it fits.
QPoint centredPosition(const QSize &frame, const QRect &area);

// From its next showing on, `owner` is the window system's owner of
// `window`, which then stays above it.
void setOwner(QWidget *window, QWidget *owner);

// Qt names a window's owner to X11 only for a dialog, and window managers
// take a dialog's minimise and maximise boxes away. From its next showing on,
// a dialog is a normal window to the window manager again, with those boxes
// and without a task bar entry of its own.
void frameAsNormalWindow(QWidget *window);
