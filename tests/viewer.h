#pragma once

// The call viewer's window as its tests drive it: controls by name, the
// step keys, and settings kept apart from the user's.

#include "sichtwindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

struct ViewerWindow {
    SichtWindow window;

    template <class T = QWidget>
    T *find(const char *name)
    {
        auto *w = window.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    QString text(const char *name) { return find<QLineEdit>(name)->text(); }
    // Ctrl with the key, as often as asked: the step keys.
    void keys(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&window, key, Qt::ControlModifier);
    }
};

// Settings go to a test place of the suite's own, never the user's.
inline void useTestSettings(const char *suite)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Torvex-Test"));
    QCoreApplication::setApplicationName(QString::fromLatin1(suite));
}
