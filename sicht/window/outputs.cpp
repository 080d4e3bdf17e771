// What the window hands on: the view saved as a picture or text, the cost
// window, and the worksheet for the definition shown.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "arbeitsblatt.h"
#include "aufwand.h"
#include "calls.h"
#include "calltree.h"
#include "export.h"
#include "owncosts.h"
#include "picture.h"
#include "windowshared.h"
#include "worksheet.h"


using namespace windowshared;

QString SichtWindow::saveTo(const QString &fileName, TreePart part) const
{
    const auto format = formatOf(fileName);
    if (!format)
        return tr("Die Datei „%1“ hat keine der Endungen .png, .svg, .pdf oder .txt.").arg(fileName);
    const std::unique_ptr<CallTree> whole = part == TreePart::Whole ? ui->tree->wholeTree() : nullptr;
    const CallTree *tree = whole ? whole.get() : ui->tree;
    if (*format == ExportFormat::Text)
        return exportText(tree->visibleText(), fileName);
    return exportPicture([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); }, tree->size(), *format,
                         fileName, viewTitle());
}

void SichtWindow::saveClick()
{
    stop();
    QStringList whole, view, picture;
    for (const auto format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf}) {
        whole << tr("Ganzer Baum: %1").arg(pictureFilter(format));
        view << tr("Sichtbarer Ausschnitt: %1").arg(pictureFilter(format));
        // The towers or the drawing as far as the step has come, beside the tree.
        if (m_picture)
            picture << tr("Bild der Türme oder Zeichnung: %1").arg(pictureFilter(format));
    }
    whole << tr("Alle Aufrufe des Baums als Text (*.txt)");
    view << tr("Sichtbare Aufrufe als Text (*.txt)");
    QString chosen;
    const QString name = askSaveName(this, tr("Ansicht speichern"), tr("aufrufe.png"),
                                     (whole + view + picture).join(QStringLiteral(";;")), &chosen);
    if (name.isEmpty())
        return;
    // A drawing of millions of strokes takes a while: saved beside the window.
    if (picture.contains(chosen))
        return followSave(this, ui->picture->save(name, pictureTitle()));
    const TreePart part = view.contains(chosen) ? TreePart::View : TreePart::Whole;
    QString failure;
    saveShowingFailure(this, [&] { return failure = saveTo(name, part); });
    if (!failure.isEmpty() || formatOf(name) != ExportFormat::Png)
        return;
    // A huge tree keeps to the bound on pixels: said, with where it stays sharp.
    const QSize size = part == TreePart::View || !m_walk ? ui->tree->size() : ui->tree->wholeTree()->size();
    if (const double scale = pngScale(size); scale < 2) {
        showNotice(this, tr("Der Baum ist zu groß für ein PNG in doppelter Auflösung: Gespeichert ist er mit "
                            "%1 × %2 Pixeln, so vielen, wie höchstens 32 Millionen erlauben. Scharf in jeder Größe "
                            "bleibt er als SVG oder PDF.")
                             .arg(qs(grouped(std::uint64_t(size.width() * scale))),
                                  qs(grouped(std::uint64_t(size.height() * scale)))));
    }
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
        showNotice(this, tr("Drücke erst „Anzeigen“: Das Arbeitsblatt gilt der Definition, die gezeigt wird."));
        return;
    }
    const Interpreter *own = m_shownJob ? m_shownJob->interpreter.get() : nullptr;
    // Tasks on words and lists take the lesson's word or list, or parts of it.
    ArbeitsblattDialog dialog(own ? sheetSource(own->program(), m_shownJob->call.definition, own->arithmetic(),
                                                &m_shownJob->call)
                                  : sheetSource(m_input->function),
                              this);
    dialog.exec();
}
