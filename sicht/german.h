#pragma once

// Qt's own texts in the viewer (the file dialog, the standard buttons, a
// field's menu) in German, from Qt's translations as Debian installs them.

class QCoreApplication;

// False where the translations are missing: Qt's texts stay English then.
bool loadQtGerman(QCoreApplication &app);
