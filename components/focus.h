#pragma once

// Where the focus goes when a window is shown and comes back when a box or
// dialog closes: shared by the application object, the window frames and the
// message box.

class QPainter;
class QWidget;

// The first control of a window's tab order that can take the focus.
QWidget *firstInTabOrder(const QWidget *window);

// Gives a control the focus as the program does: an edit field selects its text.
void giveFocus(QWidget *control);

// Gives the focus back to where it was before a box or dialog took it.
void restoreFocus(QWidget *control);

// A frame in the focus colour round a pane that paints itself, while its
// keys act on it.
void paintFocusFrame(QPainter &p, const QWidget &pane);
