/*
 * Shows the bundled help page and jumps to a part of it by the URL's fragment; the window's two
 * part buttons take the same path as outside callers, through showPart.
 */
#include "hilfe.h"

#include "ui_hilfe.h"

#include <QKeySequence>
#include <QShortcut>
#include <QUrl>

HilfeWindow::HilfeWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(new Ui::HilfeWindow)
{
    ui->setupUi(this);
    connect(ui->bSchreibweise, &QPushButton::clicked, this, [this] { showPart(QStringLiteral("schreibweise")); });
    connect(ui->bTasten, &QPushButton::clicked, this, [this] { showPart(QStringLiteral("tasten")); });
    connect(ui->bSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
HilfeWindow::~HilfeWindow() = default;

void HilfeWindow::showPart(const QString &part)
{
    //: The help page in the language of the translation.
    QUrl page(tr("qrc:/hilfe/de.html"));
    page.setFragment(part);
    ui->tbHilfe->setSource(page);
    show();
    // show() alone would leave an already open window behind others.
    raise();
    activateWindow();
}
