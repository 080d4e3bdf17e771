// Lesson files: own definitions and their calls kept between lessons, new,
// opened, saved and recently used, with the title's mark for unsaved changes.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "editor.h"
#include "examples.h"
#include "export.h"
#include "lesson.h"
#include "windowshared.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

using namespace windowshared;

namespace {

QString programTitle()
{
    return SichtWindow::tr("Torvex – Rekursion sichtbar");
}
const QString recentSetting = QStringLiteral("zuletzt");
constexpr int recentFiles = 8;
QString lessonFilter()
{
    return SichtWindow::tr("Torvex-Lektion (*.torvex)");
}

} // namespace

Lesson SichtWindow::currentLesson() const
{
    Lesson lesson;
    lesson.definitions = ui->editor->toPlainText().toStdString();
    // The calls the code makes itself stand in it already.
    for (int k = 0; k < ui->cbAufruf->count(); ++k)
        if (!m_codeCalls.contains(ui->cbAufruf->itemText(k)))
            lesson.calls.push_back(ui->cbAufruf->itemText(k).toStdString());
    const Arithmetic a = arithmeticAt(ui->cbRechnen->currentIndex());
    // A lesson that said nothing of its arithmetic and still computes exactly says nothing still.
    if (a != Arithmetic::Exact || (m_saved && m_saved->arithmetic))
        lesson.arithmetic = a;
    // Likewise the notation, where the text itself does not tell it.
    if (notation() != recognisedNotation(lesson.definitions) || (m_saved && m_saved->notation))
        lesson.notation = notation();
    return lesson;
}

Notation SichtWindow::notation() const
{
    return Notation(std::clamp(ui->cbSchreibweise->currentIndex(), 0, 2));
}

void SichtWindow::notationChanged()
{
    // Python and Java bring their own widths: int, long, BigInteger.
    ui->cbRechnen->setEnabled(notation() == Notation::Board);
    lessonEdited();
}

void SichtWindow::setLesson(const Lesson &lesson)
{
    const QSignalBlocker quietText(ui->editor), quietWidth(ui->cbRechnen), quietNotation(ui->cbSchreibweise);
    ui->editor->setPlainText(qs(lesson.definitions));
    ui->cbAufruf->clear();
    for (const std::string &call : lesson.calls)
        ui->cbAufruf->addItem(qs(call));
    // Python's module and Java's main make calls of their own: prepared too.
    m_codeCalls.clear();
    if (const auto program = parseProgram(lesson.definitions, notationOf(lesson), nullptr))
        for (const std::string &call : program->calls)
            if (m_codeCalls << qs(call); ui->cbAufruf->findText(qs(call)) < 0)
                ui->cbAufruf->addItem(qs(call));
    ui->cbRechnen->setCurrentIndex(int(lesson.arithmetic.value_or(Arithmetic::Exact)));
    ui->cbSchreibweise->setCurrentIndex(int(notationOf(lesson)));
    ui->cbRechnen->setEnabled(notation() == Notation::Board);
    // Kept as the widgets hold it: the editor makes line breaks of a lone
    // "\r", spaces of U+00A0, and so on, which is no change of the user's.
    m_saved = std::make_unique<Lesson>(lesson);
    *m_saved = currentLesson();
    m_fileBytes.clear();
}

void SichtWindow::definitionsEdited()
{
    // Code pasted or typed is read in the language it is written in; a
    // notation chosen by hand stays until the text changes.
    if (const Notation seen = recognisedNotation(ui->editor->toPlainText().toStdString());
        seen != Notation::Board && seen != notation()) {
        const QSignalBlocker quiet(ui->cbSchreibweise);
        ui->cbSchreibweise->setCurrentIndex(int(seen));
        ui->cbRechnen->setEnabled(false);
    }
    lessonEdited();
}

void SichtWindow::lessonEdited()
{
    const QString name = m_file.isEmpty() ? tr("Unbenannt") : QFileInfo(m_file).fileName();
    setWindowTitle(six() ? programTitle() : tr("%1[*] – %2").arg(name, programTitle()));
    // Only a title naming the lesson has the mark to show it.
    setWindowModified(!six() && (m_saved ? currentLesson() != *m_saved : !ui->editor->document()->isEmpty()));
}

bool SichtWindow::mayDropLesson()
{
    const Lesson now = currentLesson();
    if (m_saved ? now == *m_saved : now.definitions.empty())
        return true;
    QMessageBox ask(QMessageBox::Question, programTitle(),
                    m_file.isEmpty() ? tr("Die eigene Definition ist nicht gespeichert. Vorher speichern?")
                                     : tr("Die Lektion „%1“ hat Änderungen. Vorher speichern?")
                                           .arg(QFileInfo(m_file).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setTextFormat(Qt::PlainText);
    ask.button(QMessageBox::Save)->setText(tr("&Speichern"));
    ask.button(QMessageBox::Discard)->setText(tr("&Verwerfen"));
    ask.button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    const int answer = ask.exec();
    if (answer == QMessageBox::Save)
        return saveLesson();
    return answer == QMessageBox::Discard;
}

void SichtWindow::newClick()
{
    if (!mayDropLesson())
        return;
    forgetRun();
    m_file.clear();
    setLesson(Lesson{});
    m_shownExample = -1;
    {
        const QSignalBlocker quiet(ui->cbBeispiel);
        ui->cbBeispiel->setCurrentIndex(ownIndex);
    }
    exampleChanged();
    lessonEdited();
    runReady();
    ui->editor->setFocus(Qt::OtherFocusReason);
}

void SichtWindow::openClick()
{
    if (!mayDropLesson())
        return;
    const QString name = QFileDialog::getOpenFileName(
        this, tr("Lektion öffnen"), m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath(),
        lessonFilter() + ";;" + tr("Alle Dateien (*)"));
    if (!name.isEmpty())
        openLesson(name);
}

bool SichtWindow::openLesson(const QString &fileName)
{
    // Checked before opening: opening a pipe waits for a writer.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        showFailure(this, (info.isDir() ? tr("„%1“ ist ein Ordner, keine Lektion.")
                                        : tr("„%1“ ist keine gewöhnliche Datei und lässt sich nicht als Lektion öffnen."))
                              .arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showFailure(this, tr("Die Datei „%1“ lässt sich nicht öffnen: %2.")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    // One byte past the largest lesson tells that the file is too large.
    const QByteArray bytes = file.read(qint64(largestLesson) + 1);
    const qint64 size = file.size(); // a regular file's, as only those are opened
    const LessonFile read = readLesson(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                       size > 0 ? std::optional<std::uint64_t>(std::uint64_t(size)) : std::nullopt);
    forgetRun();
    setLesson(read.lesson);
    // A file shown only in part or repaired is not written over with that.
    m_file = read.faithful ? fileName : QString();
    if (read.faithful)
        m_fileBytes = bytes;
    m_shownExample = -1;
    {
        const QSignalBlocker quiet(ui->cbBeispiel);
        ui->cbBeispiel->setCurrentIndex(ownIndex);
    }
    exampleChanged();
    lessonEdited();
    rememberFile(fileName);
    if (read.error) {
        m_error = tr("%1: %2").arg(QDir::toNativeSeparators(QFileInfo(fileName).fileName()), qs(read.error->message));
        if (!read.faithful)
            m_error = tr("%1. Die Datei bleibt, wie sie ist: „Speichern“ fragt nach einem neuen Namen.").arg(m_error);
        ui->editor->markError(read.error->position);
        runReady();
        return true;
    }
    if (ui->cbAufruf->count() > 0)
        showOwn();
    else
        runReady();
    return true;
}

// Prepared calls the definitions can no longer make, of a definition
// replaced since, are not saved: the lesson would not open again. Returns
// them.
QStringList SichtWindow::dropCallsThatDoNotFit()
{
    QStringList dropped;
    const auto program = parseProgram(ui->editor->toPlainText().toStdString(), notation(), nullptr);
    if (!program)
        return dropped;
    for (int k = ui->cbAufruf->count(); k-- > 0;)
        if (!parseCall(*program, ui->cbAufruf->itemText(k).toStdString(), nullptr)) {
            dropped.prepend(ui->cbAufruf->itemText(k));
            ui->cbAufruf->removeItem(k);
        }
    return dropped;
}

bool SichtWindow::writeLesson(const QString &fileName)
{
    const QStringList dropped = dropCallsThatDoNotFit();
    // Unchanged since it was read: written back as it was, byte for byte.
    // Changed: only what changed moves, comments and calls stay in place.
    QByteArray data = m_fileBytes;
    if (data.isEmpty() || !m_saved || currentLesson() != *m_saved) {
        const std::string bytes =
            m_fileBytes.isEmpty()
                ? ::writeLesson(currentLesson())
                : ::writeLesson(currentLesson(), std::string_view(m_fileBytes.constData(), std::size_t(m_fileBytes.size())));
        data = QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    QString failure;
    saveShowingFailure(this, [&] { return failure = saveWhole(data, fileName); });
    if (!failure.isEmpty())
        return false;
    m_fileBytes = data;
    m_file = fileName;
    m_saved = std::make_unique<Lesson>(currentLesson());
    rememberFile(fileName);
    lessonEdited();
    if (!dropped.isEmpty()) {
        constexpr int named = 5;
        QStringList shown;
        for (const QString &call : dropped.mid(0, named))
            shown << (call.size() > 60 ? call.left(59) + u'…' : call);
        QString list = shown.join(QStringLiteral(", "));
        if (dropped.size() > named)
            list = tr("%1 und %2 weitere").arg(list).arg(dropped.size() - named);
        showNotice(this, tr("Nicht mit gespeichert, weil keine Definition sie mehr ausführen kann: %1.").arg(list));
    }
    return true;
}

bool SichtWindow::saveLesson()
{
    return m_file.isEmpty() ? saveLessonAs() : writeLesson(m_file);
}

bool SichtWindow::saveLessonAs()
{
    QString suggested = m_file.isEmpty() ? tr("lektion.torvex") : m_file;
    if (m_file.isEmpty() && m_shownExample >= firstOwnExample) {
        // The example's first definition names the file.
        const std::string text = examples()[std::size_t(m_shownExample - firstOwnExample)].call;
        suggested = qs(text.substr(0, text.find('('))) + QStringLiteral(".torvex");
    }
    const QString name = askSaveName(this, tr("Lektion speichern"), suggested, lessonFilter());
    return !name.isEmpty() && writeLesson(name);
}

void SichtWindow::rememberFile(const QString &fileName)
{
    QSettings settings;
    QStringList files = settings.value(recentSetting).toStringList();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    files.removeAll(path);
    files.prepend(path);
    settings.setValue(recentSetting, files.mid(0, recentFiles));
}

void SichtWindow::fillRecent()
{
    m_recent->clear();
    const QStringList files = QSettings().value(recentSetting).toStringList();
    for (int k = 0; k < files.size(); ++k) {
        // A name is shown as it is: an "&" in it is no access key.
        QString shown = QFileInfo(files[k]).fileName();
        shown.replace(u'&', QStringLiteral("&&"));
        QAction *action = m_recent->addAction("&" + QString::number(k + 1) + " " + shown);
        action->setToolTip(QDir::toNativeSeparators(files[k]));
        action->setEnabled(QFileInfo(files[k]).isFile());
        const QString file = files[k];
        connect(action, &QAction::triggered, this, [this, file] {
            invokeHandler([&] {
                if (mayDropLesson())
                    openLesson(file);
            });
        });
    }
    if (files.isEmpty())
        m_recent->addAction(tr("(noch keine)"))->setEnabled(false);
}
