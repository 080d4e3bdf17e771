#pragma once

// Saving what a view draws, as a picture or as a document to print, and the
// text of a view as a plain file. Every file is written whole or not at all.

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

class QWidget;
#include <optional>

class QImage;
class QPageLayout;
class QPainter;

// What a view draws into a painter, for an area of the given logical size.
using Painting = std::function<void(QPainter &, QSizeF)>;

// Shared between a save running beside the window and the window: how far
// it has come, in thousandths, and the wish to stop it.
struct ExportProgress {
    std::atomic<int> permille{0};
    std::atomic<bool> cancel{false};
};

// A painting that tells how far it is and stops when asked.
using ProgressPainting = std::function<void(QPainter &, QSizeF, ExportProgress &)>;

enum class ExportFormat { Png, Svg, Pdf, Text };

// 32 million pixels, 128 MiB as the picture is drawn.
constexpr double pngMostPixels = 32e6;

// How many pixels a PNG of a picture this size has per logical pixel: two,
// or fewer where two would pass pngMostPixels.
double pngScale(QSizeF size);

// The format a file name asks for by its suffix (png, svg, pdf, txt, in any
// case); none for others.
std::optional<ExportFormat> formatOf(const QString &fileName);

// PNG at twice the pixels on white, so it prints sharp, and with fewer where
// that would pass pngMostPixels (a view of 8000 × 8000 would take a
// gigabyte); SVG at the logical size; PDF as one A4 page with the title on
// top and the picture fitted below. A PNG is drawn in bands and encoded in
// a thread of its own, the window repainting meanwhile.
// Returns an empty string on success, else a German message naming the file.
QString exportPicture(const Painting &paint, QSizeF size, ExportFormat format, const QString &fileName,
                      const QString &title);

// A picture saved as exportPicture saves it, in the format its name's
// suffix asks for, on a thread of its own while the window goes on; the
// painting may use nothing the window changes meanwhile. Cancelled, it
// writes nothing and leaves what was there.
class PictureSave : public QObject
{
    Q_OBJECT

public:
    PictureSave(ProgressPainting paint, QSizeF size, const QString &fileName, const QString &title,
                QObject *parent = nullptr);
    // Any work that writes `fileName` whole or not at all, with the same
    // progress and cancelling; it returns the failure, empty on success.
    PictureSave(std::function<QString(ExportProgress &)> work, const QString &fileName, QObject *parent = nullptr);
    // Cancels and waits for the thread.
    ~PictureSave() override;

    const QString &fileName() const { return m_fileName; }
    int permille() const { return m_progress.permille; }
    void cancel() { m_progress.cancel = true; }

signals:
    // Once, on the window's thread: an empty failure where the file is
    // written; cancelled where it stopped before, nothing written.
    void finished(const QString &failure, bool cancelled);

private:
    QString m_fileName;
    ExportProgress m_progress;
    std::thread m_thread;
};

// Follows a save with a dialog showing how far it is, with a button to
// cancel it, once it takes a moment; its failure, if any, in a box. The
// dialog takes the save over and goes with it.
void followSave(QWidget *parent, PictureSave *save);

// Writes `data` whole, or leaves what was there. Same messages as exportPicture.
QString saveWhole(const QByteArray &data, const QString &fileName);

// Writes every file whole, or none of them: what belongs together (a sheet
// and its solution) is never left half new. Same messages as exportPicture.
QString saveTogether(const std::vector<std::pair<QByteArray, QString>> &files);

// UTF-8, each line ended by "\n". Same messages as exportPicture.
QString exportText(const QStringList &lines, const QString &fileName);

// A file dialog's filter for a picture format: "PNG-Bild (*.png)".
QString pictureFilter(ExportFormat format);

// Asks where to save, offering `filters` ("PNG-Bild (*.png);;…", the first
// one chosen at first). A name without a suffix that one of the filters
// offers takes that of the filter chosen, told in `filter`. Empty where the
// user cancels.
QString askSaveName(QWidget *parent, const QString &title, const QString &suggested, const QString &filters,
                    QString *filter = nullptr);

// Runs a save with the wait cursor on; its failure, if any, in a box.
void saveShowingFailure(QWidget *parent, const std::function<QString()> &save);
// A failure to read or write a file, in a box; the text stays plain.
void showFailure(QWidget *parent, const QString &text);
// The same, as information rather than a warning.
void showNotice(QWidget *parent, const QString &text);

// The picture as a PNG of it holds it (on white, with twice the pixels or
// fewer past pngMostPixels), to hand on; null where it is empty or there is
// no memory for it.
QImage pictureImage(const Painting &paint, QSizeF size);

// The page a picture of `size` is printed on: A4, turned the way it is wider.
QPageLayout pageFor(QSizeF size);

// One page as a PDF page is made: the title on top, the picture fitted
// below, on the painter's device (a PDF or a printer), at its page's
// printable area.
void paintPage(QPainter &painter, const ProgressPainting &paint, QSizeF size, const QString &title,
               ExportProgress &progress);
