// What the window hands on: the view saved as a picture or text, the cost
// window, and the worksheet for the definition shown.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "arbeitsblatt.h"
#include "aufwand.h"
#include "calls.h"
#include "export.h"
#include "owncosts.h"
#include "picture.h"
#include "windowshared.h"
#include "worksheet.h"

#include <QMessageBox>

using namespace windowshared;

QString SichtWindow::saveTo(const QString &fileName) const
{
    const auto format = formatOf(fileName);
    if (!format)
        return tr("Die Datei „%1“ hat keine der Endungen .png, .svg, .pdf oder .txt.").arg(fileName);
    if (*format == ExportFormat::Text)
        return exportText(ui->tree->visibleText(), fileName);
    QString title = windowTitle();
    if (m_walk)
        title = tr("%1 – Schritt %2 von %3")
                    .arg(qs(m_run->text(m_run->root())), callsPhrase(m_walk->position()), callsPhrase(m_walk->steps()));
    const CallTree *tree = ui->tree;
    return exportPicture([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); }, tree->size(), *format,
                         fileName, title);
}

void SichtWindow::saveClick()
{
    stop();
    QStringList tree, picture;
    for (const auto format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf}) {
        tree << pictureFilter(format);
        // The towers or the drawing as far as the step has come, beside the tree.
        if (m_picture)
            picture << tr("Bild der Türme oder Zeichnung: %1").arg(pictureFilter(format));
    }
    tree << tr("Sichtbare Aufrufe als Text (*.txt)");
    QString chosen;
    const QString name = askSaveName(this, tr("Ansicht speichern"), tr("aufrufe.png"),
                                     (tree + picture).join(QStringLiteral(";;")), &chosen);
    if (name.isEmpty())
        return;
    // A drawing of millions of strokes takes a while: saved beside the window.
    if (picture.contains(chosen))
        followSave(this,
                   ui->picture->save(name, tr("%1 – %2").arg(qs(m_run->text(m_run->root())), ui->lSchritt->text())));
    else
        saveShowingFailure(this, [this, &name] { return saveTo(name); });
}

void SichtWindow::costClick()
{
    const auto f = six();
    if (!f && !m_shownJob) {
        m_error = tr("Für diesen Aufruf lässt sich der Aufwand über n nicht zählen: Sein letztes Argument "
                     "ist keine ganze Zahl, oder schon die Aufrufe um 0 enden nicht.");
        return refresh();
    }
    if (!m_cost)
        m_cost = new AufwandWindow(this);
    if (f)
        m_cost->setCosts(callCosts(*f));
    else
        // The n whose runs end take runs to find: off the GUI thread, on a
        // copy of the definitions.
        m_cost->findCosts([program = m_shownJob->interpreter->program(), call = m_shownJob->call,
                           arithmetic = m_shownJob->interpreter->arithmetic()](Progress *progress) {
            return callCosts(program, call, arithmetic, progress);
        });
    m_cost->show();
    m_cost->raise();
    m_cost->activateWindow();
}

void SichtWindow::sheetClick()
{
    stop();
    if (!m_input && !m_shownJob) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        tr("Drücke erst „Anzeigen“: Das Arbeitsblatt gilt der Definition, die gezeigt wird."),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const Interpreter *own = m_shownJob ? m_shownJob->interpreter.get() : nullptr;
    ArbeitsblattDialog dialog(own ? sheetSource(own->program(), m_shownJob->call.definition, own->arithmetic())
                                  : sheetSource(m_input->function),
                              this);
    dialog.exec();
}
