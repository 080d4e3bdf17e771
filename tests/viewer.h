#pragma once

// The call viewer's window as its tests drive it: controls by name, an
// example shown, the step keys, settings kept apart from the user's, and
// what a look at the window finds crowded.

#include "calltree.h"
#include "sichtwindow.h"

#include "calls.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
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
    bool open()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    void show(Function f, const QString &a, const QString &b = {})
    {
        find<QComboBox>("cbBeispiel")->setCurrentIndex(int(f));
        find<QLineEdit>("eA")->setText(a);
        find<QLineEdit>("eB")->setText(b);
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    }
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

// What a widget and those in it show: any visible one outside its parent,
// overlapping a visible sibling or squeezed below its least size, and any
// text under 24 points.
inline QStringList crowded(const QWidget *top)
{
    QStringList faults;
    const auto name = [](const QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    for (const QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || w->isWindow())
            continue;
        if (QFontInfo(w->font()).pointSizeF() < 24)
            faults << name(w) + " in " + QString::number(QFontInfo(w->font()).pointSizeF()) + " pt";
        const QWidget *up = w->parentWidget();
        // What a scroll area holds may lie beyond it: it scrolls there.
        if (qobject_cast<const QAbstractScrollArea *>(up ? up->parentWidget() : nullptr)
            && up == static_cast<const QAbstractScrollArea *>(up->parentWidget())->viewport())
            continue;
        if (!up->rect().contains(w->geometry()))
            faults << name(w) + " outside " + name(up);
        const QSize least = w->minimumSizeHint();
        if (least.isValid() && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored
            && (w->width() < least.width() || w->height() < least.height()))
            faults << name(w) + " squeezed";
        if (w->hasHeightForWidth() && w->height() < w->heightForWidth(w->width()))
            faults << name(w) + " cut short";
        for (const QObject *o : up->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(o);
            if (sibling && sibling != w && sibling->isVisibleTo(top) && !sibling->isWindow()
                && sibling->geometry().intersects(w->geometry()))
                faults << name(w) + " over " + name(sibling);
        }
    }
    return faults;
}

inline const CallTree::Shown *shownAt(const CallTree &tree, const Path &path)
{
    for (const CallTree::Shown &item : tree.shown())
        if (item.kind != CallTree::Shown::Stretch && item.path == path)
            return &item;
    return nullptr;
}
