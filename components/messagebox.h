#pragma once

class QString;

// A box with the application title, no icon, the text and one "&OK" button,
// modal to the whole application; returns when it has been dismissed.
void showMessage(const QString &text);

// The error report's box: error icon, "&OK" (default, also Esc and the close
// box) and "Abort". Returns true when the user chose "Abort".
bool showErrorBox(const QString &text);
