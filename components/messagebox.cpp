#include "messagebox.h"

#include "form.h"
#include "windowing.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Runs a box titled with the application title; text is never markup.
// Returns whether the second button was pressed; Esc and the close box
// count as "&OK".
bool runBox(QMessageBox::Icon icon, const QString &text, const QString &secondButton)
{
    QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(icon, QApplication::applicationName(), text);
    box.setTextFormat(Qt::PlainText);
    // Owned by the window it comes from, yet placed by the system: no parent
    // widget, which would centre it over that window.
    if (QWidget *from = QApplication::activeWindow())
        setOwner(&box, from);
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
