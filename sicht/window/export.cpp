/*
 * Turns a painting callback into PNG, SVG or PDF bytes in memory and puts them on disk through
 * temporary files. Each picture format has a function that returns the finished bytes, with none
 * meaning failure; render picks one, drops the result if the progress was cancelled and writes it
 * otherwise. exportPicture does this in the caller's thread, while PictureSave does it in a thread
 * of its own and reports back by a queued signal, which followSave ties to a progress dialog. The
 * saving functions return an empty string when nothing failed, else a message for the user.
 */
#include "export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QRegularExpression>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QThread>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <cmath>
#include <new>
#include <thread>

namespace {

QString failure(const QString &fileName, const QString &why)
{
    return QCoreApplication::translate("Export", "Die Datei „%1“ lässt sich nicht schreiben: %2.")
        .arg(QDir::toNativeSeparators(fileName), why);
}

QString outOfMemory(const QString &fileName)
{
    return failure(fileName, QCoreApplication::translate("Export", "der Speicher reicht für das Bild nicht"));
}

// A write that stops short (the disk filling up in the middle) sets no
// error, and its reason would read "unknown": the rest is written again,
// and that write, taking nothing, names the reason. Unbuffered, so no
// short write hides in a buffer emptied later.
bool writeAll(QSaveFile &file, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace

// Through temporary files renamed only once all are written, so a failed
// write (a full disk) leaves whatever was there before. A file not
// committed is discarded with its QSaveFile.
QString saveTogether(const std::vector<std::pair<QByteArray, QString>> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const auto &[data, fileName] : files) {
        auto file = std::make_unique<QSaveFile>(fileName);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(*file, data))
            return failure(fileName, file->errorString());
        written.push_back(std::move(file));
    }
    for (const auto &file : written) {
        if (!file->commit())
            return failure(file->fileName(), file->errorString());
    }
    return {};
}

QString saveWhole(const QByteArray &data, const QString &fileName)
{
    return saveTogether({{data, fileName}});
}

namespace {

bool onWindowThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Lets the window repaint and answer the window system while a large
// picture is made; what the user types or clicks waits until it is saved.
void keepAnswering()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QByteArray encodePng(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a picture in the buffer; cleared, it reads as the failure
    // that render reports.
    if (!image.save(&buffer, "PNG"))
        data.clear();
    return data;
}

// White, with twice the pixels where that stays within the bound, else
// fewer; null where there is no memory for it.
QImage canvas(QSizeF size)
{
    // Rounded down but never to nothing: at scale 2 a width of 0.3 would give 0 pixels and a null
    // image, so it becomes 1. With the device pixel ratio set below, painters go on working in the
    // units of `size`.
    const qreal scale = pngScale(size);
    QImage image(std::max(1, qFloor(size.width() * scale)), std::max(1, qFloor(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

QByteArray png(const ProgressPainting &paint, QSizeF size, ExportProgress &progress)
{
    QImage image = canvas(size);
    if (image.isNull())
        return {};
    const qreal scale = image.devicePixelRatio();
    // On the window's thread in bands, the window answering between them.
    const bool answering = onWindowThread();
    // The whole picture is painted once for each band, clipped to it. An image 2500 pixels high at
    // scale 2 has bands from 0, 1024 and 2048, which the clip takes as 0, 512 and 1024 in the
    // picture's units. On another thread one band covers everything.
    const int band = answering ? 1024 : image.height();
    for (int top = 0; top < image.height(); top += band) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(QRectF(0, top / scale, size.width(), band / scale));
        paint(painter, size, progress);
        painter.end();
        if (progress.cancel)
            return {};
        if (answering)
            keepAnswering();
    }
    if (!answering)
        return encodePng(image);
    // Encoded beside the window's thread: a large picture takes seconds.
    QByteArray data;
    // The loop below watches only this flag; `data` belongs to the encoder until the join.
    std::atomic<bool> done = false;
    std::thread encoder([&] {
        // Nothing may escape a thread: a failure is an empty picture.
        try {
            data = encodePng(image);
        } catch (...) {
            data.clear();
        }
        // Set after a failure too, or the loop below would not end.
        done = true;
    });
    while (!done) {
        keepAnswering();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    encoder.join();
    return data;
}

QByteArray svg(const ProgressPainting &paint, QSizeF size, const QString &title, ExportProgress &progress)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // At a screen's resolution, so fonts sized in points keep their size beside the boxes.
    generator.setResolution(96);
    // The size is rounded to whole units while the view box keeps the exact one: a width of 100.4
    // becomes 100 with a view box of 100.4, so the picture is scaled a little and not cut.
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(), size));
    generator.setTitle(title);
    generator.setDescription(QCoreApplication::translate("Export", "Gezeichnet mit torvex-sicht"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, size, progress);
    // The generator completes the document when the painter ends, so the buffer is read only after
    // that.
    painter.end();
    return buffer.data();
}

QByteArray pdf(const ProgressPainting &paint, QSizeF size, const QString &title, ExportProgress &progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("torvex-sicht"));
    writer.setResolution(96); // as for SVG; the picture is scaled as a whole
    writer.setPageLayout(pageFor(size));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    paintPage(painter, paint, size, title, progress);
    // The PDF too is complete only now, with its closing tables written.
    painter.end();
    return buffer.data();
}

} // namespace

void paintPage(QPainter &painter, const ProgressPainting &paint, QSizeF size, const QString &title,
               ExportProgress &progress)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's coordinates are the page's printable area, in device pixels.
    const QRectF page(0, 0, painter.device()->width(), painter.device()->height());
    // An inner save, so the title's font is gone again before the picture is painted; the outer
    // one undoes the moving, scaling and clipping.
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(12);
    painter.setFont(font);
    const qreal line = painter.fontMetrics().height();
    painter.drawText(QRectF(0, 0, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, int(page.width())));
    painter.restore();

    const QRectF area = page.adjusted(0, line * 1.5, 0, 0);
    // The smaller ratio, so the whole picture fits. One of 200 by 400 in an area of 800 by 600
    // gets min(4, 1.5) = 1.5, is 300 wide and starts 250 from the left. Both sides must be above
    // zero.
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(), size));
    paint(painter, size, progress);
    painter.restore();
}

namespace {

// The picture made and written, unless cancelled meanwhile: then an empty
// string, nothing written.
QString render(const ProgressPainting &paint, QSizeF size, ExportFormat format, const QString &fileName,
               const QString &title, ExportProgress &progress)
{
    if (format == ExportFormat::Text)
        return failure(fileName,
                       QCoreApplication::translate("Export", "ein Bild lässt sich nicht als Text speichern"));
    // Turned away before any painting, since pngScale and paintPage divide by the sides.
    if (size.isEmpty())
        return failure(fileName, QCoreApplication::translate("Export", "das Bild ist leer"));
    QByteArray data;
    try {
        switch (format) {
        case ExportFormat::Png:
            data = png(paint, size, progress);
            break;
        case ExportFormat::Svg:
            data = svg(paint, size, title, progress);
            break;
        case ExportFormat::Pdf:
            data = pdf(paint, size, title, progress);
            break;
        case ExportFormat::Text:
            break;
        }
    } catch (const std::bad_alloc &) {
        return outOfMemory(fileName);
    }
    // Asked before the test for empty data: a cancelled PNG is empty as well and would otherwise
    // be reported as a failure.
    if (progress.cancel)
        return {};
    if (data.isEmpty())
        return failure(fileName, QCoreApplication::translate(
                                     "Export", "das Bild lässt sich nicht erzeugen, es ist vielleicht zu groß"));
    return saveWhole(data, fileName);
}

} // namespace

double pngScale(QSizeF size)
{
    // The root, because the scale counts in both directions: a picture with four times the bound's
    // area gets 0.5, one with a quarter of it or less gets the full 2.
    return std::min(2.0, std::sqrt(pngMostPixels / (size.width() * size.height())));
}

std::optional<ExportFormat> formatOf(const QString &fileName)
{
    // Only what follows the last dot counts, in either case: "a.b.PNG" is a PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png")
        return ExportFormat::Png;
    if (suffix == u"svg")
        return ExportFormat::Svg;
    if (suffix == u"pdf")
        return ExportFormat::Pdf;
    if (suffix == u"txt")
        return ExportFormat::Text;
    return std::nullopt;
}

QString pictureFilter(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return QCoreApplication::translate("Export", "PNG-Bild (*.png)");
    case ExportFormat::Svg:
        return QCoreApplication::translate("Export", "SVG-Grafik (*.svg)");
    case ExportFormat::Pdf:
    // Text has no picture filter of its own and gets the one for PDF.
    case ExportFormat::Text:
        break;
    }
    return QCoreApplication::translate("Export", "PDF-Dokument, A4 (*.pdf)");
}

QString exportPicture(const Painting &paint, QSizeF size, ExportFormat format, const QString &fileName,
                      const QString &title)
{
    // Nobody else holds this progress, so no one outside can cancel the save through it. The
    // lambda may keep `paint` by reference, as render is done with it before returning.
    ExportProgress unwatched;
    return render([&paint](QPainter &p, QSizeF area, ExportProgress &) { paint(p, area); }, size, format, fileName,
                  title, unwatched);
}

// The ending is looked at only in the thread, so a wrong one arrives through finished like any
// other failure, not from the constructor.
PictureSave::PictureSave(ProgressPainting paint, QSizeF size, const QString &fileName, const QString &title,
                         QObject *parent)
    : PictureSave(
          [paint = std::move(paint), size, fileName, title](ExportProgress &progress) {
              const auto format = formatOf(fileName);
              if (format && format != ExportFormat::Text)
                  return render(paint, size, *format, fileName, title, progress);
              return QCoreApplication::translate("Export", "Die Datei „%1“ hat keine der Endungen .png, .svg oder .pdf.")
                  .arg(fileName);
          },
          fileName, parent)
{
}

PictureSave::PictureSave(std::function<QString(ExportProgress &)> work, const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
{
    // Started in the body, when all members are constructed, because the work uses m_progress at
    // once.
    m_thread = std::thread([this, work = std::move(work)] {
        QString failed;
        // Nothing may escape a thread.
        try {
            failed = work(m_progress);
        } catch (...) {
            failed = outOfMemory(m_fileName);
        }
        // A failure goes before a cancel: cancelled is reported only where there is no message.
        const bool cancelled = failed.isEmpty() && m_progress.cancel;
        // Handed to the window's thread; dropped there with this object.
        QMetaObject::invokeMethod(
            this, [this, failed, cancelled] { emit finished(failed, cancelled); }, Qt::QueuedConnection);
    });
}

PictureSave::~PictureSave()
{
    // Cancelled first, or the join could last as long as the rest of the save. The join must come
    // before the members go, since the thread uses them.
    cancel();
    m_thread.join();
}

void followSave(QWidget *parent, PictureSave *save)
{
    auto *dialog = new QProgressDialog(
        QCoreApplication::translate("Export", "Speichere „%1“ …").arg(QFileInfo(save->fileName()).fileName()),
        QCoreApplication::translate("Export", "Abbrechen"), 0, 1000, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(400);
    // Without these two the dialog would reset and hide on reaching 1000, though the save may not
    // have finished yet.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    // From here the dialog owns the save: deleting the dialog deletes the save, which cancels it
    // and waits for its thread.
    save->setParent(dialog);
    auto *poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, save] { dialog->setValue(save->permille()); });
    poll->start(100);
    QObject::connect(dialog, &QProgressDialog::canceled, save, &PictureSave::cancel);
    QObject::connect(save, &PictureSave::finished, dialog, [dialog, parent](const QString &failed, bool) {
        // Later: this may run inside the dialog's own setValue.
        dialog->hide();
        dialog->deleteLater();
        if (!failed.isEmpty())
            showFailure(parent, failed);
    });
}

QString exportText(const QStringList &lines, const QString &fileName)
{
    QString text;
    // Each line gets its end, the last one too; no lines make an empty file.
    for (const QString &line : lines)
        text += line + u'\n';
    return saveWhole(text.toUtf8(), fileName);
}

QString askSaveName(QWidget *parent, const QString &title, const QString &suggested, const QString &filters,
                    QString *filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
    // Starts as the first filter, so there is one to take an ending from even if the dialog leaves
    // it unchanged.
    QString chosen = filters.section(QStringLiteral(";;"), 0, 0);
    QString name = QFileDialog::getSaveFileName(parent, title, suggested, filters, &chosen);
    if (filter)
        *filter = chosen;
    if (name.isEmpty())
        return {};
    // An ending from any of the filters is kept, whichever was chosen: "bild.SVG" stays under a
    // PNG filter. Otherwise the chosen filter's first ending is added, so "v1.2" becomes
    // "v1.2.png".
    for (auto it = pattern.globalMatch(filters); it.hasNext();) {
        if (name.endsWith(it.next().captured(1), Qt::CaseInsensitive))
            return name;
    }
    if (const auto suffix = pattern.match(chosen); suffix.hasMatch())
        name += suffix.captured(1);
    return name;
}

void saveShowingFailure(QWidget *parent, const std::function<QString()> &save)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = save();
    // Before the message, which should not be shown under a waiting cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        showFailure(parent, failure);
}

namespace {

void showBox(QMessageBox::Icon icon, QWidget *parent, const QString &text)
{
    QMessageBox box(icon, parent->window()->windowTitle(), text, QMessageBox::Ok, parent);
    // The text can hold file names and system messages; as plain text, signs such as "<" in them
    // are shown and not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void showFailure(QWidget *parent, const QString &text)
{
    showBox(QMessageBox::Warning, parent, text);
}

void showNotice(QWidget *parent, const QString &text)
{
    showBox(QMessageBox::Information, parent, text);
}

// Painted in one go in the caller's thread, without progress or cancelling; the image is null for
// an empty size or where canvas finds no memory.
QImage pictureImage(const Painting &paint, QSizeF size)
{
    if (size.isEmpty())
        return {};
    QImage image = canvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, size);
    return image;
}

// Landscape only where the picture is wider than high; a square one stays upright.
QPageLayout pageFor(QSizeF size)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}
