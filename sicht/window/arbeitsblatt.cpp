/*
 * Lets the user set up a worksheet, then saves it together with its solution or prints one of the
 * two. Saving and printing both go through makeSheet(), which reads the fields afresh and either
 * returns a sheet or has already told the user why there is none. It also notes whether fewer
 * tasks were found than asked for, which tellFewer() reports afterwards, so that call must follow
 * makeSheet(). Saving closes the dialog when it succeeds; printing leaves it open, so the other
 * half can be printed next.
 */
#include "arbeitsblatt.h"

#include "ui_arbeitsblatt.h"

#include "application.h"
#include "export.h"
#include "quote.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Works on its own copy of the source, so the caller's need not outlive the constructor.
ArbeitsblattDialog::ArbeitsblattDialog(const SheetSource &source, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ArbeitsblattDialog)
    , m_source(std::make_unique<SheetSource>(source))
{
    ui->setupUi(this);
    ui->lDefinition->setText(tr("Ein Blatt zu „%1“ und ein zweites mit der Lösung, beide als PDF (A4).")
                                 .arg(qs(source.title)));
    ui->eTitel->setText(tr("Rekursion: %1").arg(qs(source.name)));
    // Nothing wraps in exact arithmetic, or where no argument a sheet asks
    // about makes a value outgrow its width.
    if (source.width == SheetWidth::Exact || source.large.empty()) {
        // Unchecking is what keeps this kind out of the sheet, as makeSheet() looks only at the
        // check mark; disabling keeps it that way.
        ui->cbUeberlauf->setChecked(false);
        ui->cbUeberlauf->setEnabled(false);
        ui->cbUeberlauf->setToolTip(tr("Bei dieser Definition läuft kein Wert über."));
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ui->eDatei->setText(QDir(folder.isEmpty() ? QDir::homePath() : folder)
                            .filePath(tr("Arbeitsblatt %1.pdf").arg(qs(source.name))));
    // Called by hand because the signals are connected only below: the file name set above has not
    // yet filled the line about the solution.
    rollClick();
    fileChanged();
    onEvent(ui->bWuerfeln, &QPushButton::clicked, this, &ArbeitsblattDialog::rollClick);
    onEvent(ui->bDurchsuchen, &QPushButton::clicked, this, &ArbeitsblattDialog::browseClick);
    onEvent(ui->eDatei, &QLineEdit::textChanged, this, &ArbeitsblattDialog::fileChanged);
    onEvent(ui->bOk, &QPushButton::clicked, this, &ArbeitsblattDialog::okClick);
    connect(ui->bAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The sheet for the class, or the solution for the teacher.
    auto *print = new QMenu(ui->bDrucken);
    // `solution` is captured by value, since each pass has its own and the action is triggered
    // long after the loop.
    for (const bool solution : {false, true})
        connect(print->addAction(solution ? tr("&Lösung drucken …") : tr("&Blatt drucken …")), &QAction::triggered,
                this, [this, solution] { invokeHandler([&] { printClick(solution); }); });
    ui->bDrucken->setMenu(print);
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
ArbeitsblattDialog::~ArbeitsblattDialog() = default;

// Draws until the number differs from the one shown, so each click visibly changes it. The field's
// range must hold at least two numbers, or the loop would not end. bounded() excludes its upper
// bound, hence the + 1.
void ArbeitsblattDialog::rollClick()
{
    const int old = ui->sbNummer->value();
    int seed = old;
    while (seed == old)
        seed = QRandomGenerator::global()->bounded(ui->sbNummer->minimum(), ui->sbNummer->maximum() + 1);
    ui->sbNummer->setValue(seed);
}

// An empty name leaves the file as it was. A new one reaches fileChanged() through the field's
// signal.
void ArbeitsblattDialog::browseClick()
{
    const QString name =
        askSaveName(this, tr("Arbeitsblatt speichern"), ui->eDatei->text(), pictureFilter(ExportFormat::Pdf));
    if (!name.isEmpty())
        ui->eDatei->setText(name);
}

// Trims as okClick() does, so the solution's name shown here is the one used for saving. The
// native separators are for display only.
void ArbeitsblattDialog::fileChanged()
{
    const QString file = ui->eDatei->text().trimmed();
    ui->lLoesung->setText(file.isEmpty() ? QString()
                                         : tr("Die Lösung: %1").arg(QDir::toNativeSeparators(solutionFileName(file))));
}

// Plain text, because a message can contain a definition's name, and QMessageBox would otherwise
// guess whether a "<" in it starts markup.
void ArbeitsblattDialog::tell(const QString &text)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<Worksheet> ArbeitsblattDialog::makeSheet()
{
    SheetRequest request;
    request.title = ui->eTitel->text().trimmed().toStdString();
    request.seed = std::uint64_t(ui->sbNummer->value());
    request.tasks = ui->sbAufgaben->value();
    // Emptied first, so that only the kinds checked here are asked for.
    request.kinds.clear();
    const std::pair<QCheckBox *, SheetTask::Kind> kinds[] = {
        {ui->cbWert, SheetTask::Value},     {ui->cbBaum, SheetTask::Tree},
        {ui->cbZaehlen, SheetTask::Count},  {ui->cbUeberlauf, SheetTask::Wrap},
        {ui->cbDefinition, SheetTask::Definition},
    };
    for (const auto &[box, kind] : kinds)
        if (box->isChecked())
            request.kinds.push_back(kind);
    if (request.kinds.empty()) {
        tell(tr("Wähle mindestens eine Art von Aufgaben."));
        return std::nullopt;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Worksheet sheet = makeWorksheet(*m_source, request);
    // Restored before any message box opens, which would otherwise show the waiting cursor.
    QGuiApplication::restoreOverrideCursor();
    if (sheet.tasks.empty()) {
        tell(tr("Zu „%1“ findet sich keine Aufgabe der gewählten Arten: kein kleiner Aufruf "
                "endet mit einem Wert. Wähle andere Arten.")
                 .arg(qs(quoteTyped(m_source->name))));
        return std::nullopt;
    }
    // Set only when a sheet is returned: with 10 tasks asked for and 7 found it is true, and
    // tellFewer() names the 7.
    m_fewer = int(sheet.tasks.size()) < request.tasks;
    return sheet;
}

void ArbeitsblattDialog::tellFewer(const Worksheet &sheet)
{
    if (m_fewer)
        tell(tr("Zu „%1“ fanden sich nur %2 verschiedene Aufgaben der gewählten Arten; so viele hat das Blatt.")
                 .arg(qs(quoteTyped(m_source->name)), QString::number(sheet.tasks.size())));
}

// Checks the file name before making the sheet, so a missing name costs no waiting.
void ArbeitsblattDialog::okClick()
{
    const QString file = ui->eDatei->text().trimmed();
    if (file.isEmpty())
        return tell(tr("Gib an, in welche Datei das Blatt kommt."));
    const auto sheet = makeSheet();
    if (!sheet)
        return;
    QString failure;
    // The lambda both returns the failure to the helper and keeps it in `failure`, which decides
    // whether the dialog stays open for another try.
    saveShowingFailure(this, [&] { return failure = saveWorksheet(*sheet, file, solutionFileName(file)); });
    if (!failure.isEmpty())
        return;
    tellFewer(*sheet);
    accept();
}

// Makes a sheet anew on each call. The number stays in its field, so sheet and solution printed
// one after the other are asked for with the same seed, as long as no field is changed between
// them.
void ArbeitsblattDialog::printClick(bool solution)
{
    const auto sheet = makeSheet();
    if (!sheet)
        return;
    tellFewer(*sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(worksheetPage());
    printer.setDocName(worksheetTitle(*sheet, solution));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(solution ? tr("Lösung drucken") : tr("Arbeitsblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty text stands for success, as in okClick().
    saveShowingFailure(this, [&] {
        return paintWorksheet(printer, *sheet, solution)
                   ? QString()
                   : tr("Das Blatt lässt sich auf „%1“ nicht drucken.").arg(printer.printerName());
    });
}
