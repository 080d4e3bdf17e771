#include "messagebox.h"

#include "focus.h"
#include "windowing.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// A box owned by the window it comes from, yet centred on the screen as the
// window system centres a box of its own: owned, the dialog would centre
// itself, and the window manager would put it, over that window.
class Box : public QMessageBox
{
public:
    Box(Icon icon, const QString &text, QWidget *owner)
        : QMessageBox(icon, QApplication::applicationName(), text)
        , m_owner(owner)
    {
        if (owner)
            setOwner(this, owner);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // the box takes its size here
        centreOnScreen(this, m_owner);
    }

private:
    QPointer<QWidget> m_owner;
};

// A line longer than a box shows sensibly (a report quoting a whole field)
// keeps its beginning and its end, so the box fits the screen.
QString bounded(const QString &text)
{
    constexpr qsizetype half = 200;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.size() <= 2 * half + 1)
            continue;
        qsizetype head = half, tail = line.size() - half;
        if (line.at(head - 1).isHighSurrogate())
            --head;
        if (line.at(tail).isLowSurrogate())
            ++tail;
        line = line.left(head) + u'…' + line.mid(tail);
    }
    return lines.join(u'\n');
}

// Runs a box titled with the application title; text is never markup.
// Returns whether the second button was pressed; Esc and the close box
// count as "&OK".
bool runBox(QMessageBox::Icon icon, const QString &text, const QString &secondButton)
{
    QPointer<QWidget> focus = QApplication::focusWidget();

    // No parent widget, which would make it a child of that window's.
    Box box(icon, bounded(text), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    QPushButton *second = secondButton.isEmpty()
        ? nullptr
        : box.addButton(secondButton, QMessageBox::DestructiveRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();

    restoreFocus(focus);
    return second && box.clickedButton() == second;
}

} // namespace

void showMessage(const QString &text)
{
    runBox(QMessageBox::NoIcon, text, {});
}

bool showErrorBox(const QString &text)
{
    return runBox(QMessageBox::Critical, text, QStringLiteral("Abort"));
}
