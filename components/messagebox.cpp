#include "messagebox.h"

#include "form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Runs a box titled with the application title; text is never markup.
// Returns the button pressed, "&OK" for Esc and the close box.
QString runBox(QMessageBox::Icon icon, const QString &text, const QString &secondButton)
{
    QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(icon, QApplication::applicationName(), text);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    if (!secondButton.isEmpty())
        box.addButton(secondButton, QMessageBox::DestructiveRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();

    restoreFocus(focus);
    return box.clickedButton() ? box.clickedButton()->text() : ok->text();
}

} // namespace

void showMessage(const QString &text)
{
    runBox(QMessageBox::NoIcon, text, {});
}

bool showErrorBox(const QString &text)
{
    const QString abort = QStringLiteral("Abort");
    return runBox(QMessageBox::Critical, text, abort) == abort;
}
