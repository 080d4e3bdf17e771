#pragma once

// Shared by the GUI tests: the application object, a watcher that answers
// and records every message box, and a way to drive a dialog's modal showing.

#include "application.h"
#include "form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QWindow *owner = nullptr; // the window it comes from
    QPoint frameCentre;       // where its frame's middle is on the screen
};

// Records every message box that comes up while it lives and answers it
// (by default with "&OK"), so a box nobody expected fails a check instead of
// hanging the test.
class BoxWatch : public QObject
{
public:
    using Answer = std::function<void(QMessageBox *)>;

    static Answer press(const QString &caption)
    {
        return [caption](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                if (b->text() == caption)
                    return b->click();
            box->reject();
        };
    }

    explicit BoxWatch(Answer answer = press(QStringLiteral("&OK")))
        : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatch::poll);
        m_timer.start(5);
    }

    QList<SeenBox> boxes;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answered)
            return;
        SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, {}, box->windowHandle()->transientParent(),
                     box->frameGeometry().center()};
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        boxes << seen;
        m_answered = box;
        m_answer(box);
    }

    Answer m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

// Stands in for the main window: a dialog is opened from it and gives the
// focus back to it.
class Opener : public QWidget
{
public:
    bool activate()
    {
        show();
        activateWindow();
        // A window counts as active while a dialog it owns has the focus.
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == windowHandle(); });
    }
};

// Shows a window modally, runs `whileOpen` inside its modal loop and then
// presses its close button; returns the modal result.
inline int runModal(Form *form, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, form, [&] {
        auto close = qScopeGuard([form] {
            if (form->isShownModally())
                form->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        });
        QVERIFY(QTest::qWaitForWindowActive(form));
        whileOpen();
    });
    return form->showModal();
}

// A calculation dialog's controls: input fields, the button, the result field.
struct Controls {
    Form *dialog;
    QStringList inputs;
    QString button;
    QString result;
};

struct Outcome {
    QString result;     // what the result field shows afterwards
    QString report;     // the error report's message, without the added lines
    QStringList inputs; // the input fields' texts afterwards
    QList<SeenBox> boxes;
};

// Opens the dialog, types the texts into its input fields over a result of
// "previous", presses the button and collects what came of it.
inline Outcome compute(const Controls &c, const QStringList &texts)
{
    Outcome out;
    BoxWatch watch;
    runModal(c.dialog, [&] {
        auto field = [&](const QString &name) { return c.dialog->findChild<QLineEdit *>(name); };
        field(c.result)->setText(QStringLiteral("previous"));
        for (qsizetype i = 0; i < c.inputs.size(); ++i)
            field(c.inputs[i])->setText(texts.value(i));
        QTest::mouseClick(c.dialog->findChild<QPushButton *>(c.button), Qt::LeftButton);
        QCoreApplication::processEvents(); // the report comes after the click
        QTRY_VERIFY(QApplication::activeModalWidget() == c.dialog);

        out.result = field(c.result)->text();
        for (const QString &name : c.inputs)
            out.inputs << field(name)->text();
    });
    out.boxes = watch.boxes;
    if (!out.boxes.isEmpty()) {
        const QString text = out.boxes.first().text;
        const QString tail = QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                            "Press Abort to kill the program.");
        out.report = text.endsWith(tail) ? text.chopped(tail.size()) : "not an error report: " + text;
    }
    return out;
}

#define TORVEX_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
