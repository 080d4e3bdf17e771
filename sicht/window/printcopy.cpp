// What the window gives to paper and to other programs: the tree and the
// picture printed, copied as an image with the calls as text beside it,
// and the run as an animated GIF.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "barspane.h"
#include "export.h"
#include "gif.h"
#include "picture.h"
#include "windowshared.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

using namespace windowshared;

namespace {

// Deeper calls keep this indent and say their depth: a chain a million
// deep would make lines of a million spaces.
constexpr std::uint64_t mostIndent = 40;
// A GIF's frames stay near a slide's size: some hundred frames of a large
// screen would make a file too big to hand on.
constexpr double gifMostPixels = 1.2e6;

} // namespace

// Heads the tree's printed page and names the print job. m_run is read unchecked because it exists
// wherever m_walk does: showClick() makes the run before the walk, and forgetRun() drops the walk
// first.
QString SichtWindow::viewTitle() const
{
    if (!m_walk)
        return windowTitle();
    return tr("%1 – Schritt %2 von %3")
        .arg(qs(m_run->text(m_run->root())), callsPhrase(m_walk->position()), callsPhrase(m_walk->steps()));
}

// Takes the step from the label refresh() fills, so the title is as current as the last refresh().
// It needs a run; printTo() asks for it only when there is a picture.
QString SichtWindow::pictureTitle() const
{
    return tr("%1 – %2").arg(qs(m_run->text(m_run->root())), ui->lSchritt->text());
}

// One line per call, found with a stack of its own rather than by recursion, so a very deep chain
// cannot exhaust the program's stack. Without a walk the list is empty. A cut list gets a closing
// line on top of the most allowed.
QStringList SichtWindow::callLines(std::size_t most) const
{
    QStringList lines;
    if (!m_walk)
        return lines;
    const Engine &run = m_walk->run();
    const auto line = [&](const Path &path, const Call &call) {
        // Two spaces a level: depth 3 gives 6 spaces, depth 40 and anything deeper 80. Depth
        // counts from 0 at the root but is shown from 1, so a call at depth 41 reads "[Tiefe 42]".
        QString text = QString(int(std::min(call.depth, mostIndent)) * 2, u' ');
        if (call.depth > mostIndent)
            text += tr("[Tiefe %1] ").arg(qs(grouped(call.depth + 1)));
        text += qs(m_walk->label(path, call, true));
        // A call that has begun but not returned gets " …". The call that failed at this step is
        // left out of that, since it will not go on; its callers still get the mark.
        if (!m_walk->begun(path))
            text += tr(" (noch nicht aufgerufen)");
        else if (!m_walk->hasReturned(path) && !(m_walk->failedHere() && path == m_walk->place().path))
            text += QStringLiteral(" …");
        return text;
    };
    // In the order the calls begin, each under its caller.
    struct Level {
        Call call;
        int next, count;
    };
    Path path;
    // The root is written before the loop, with the empty path. From here on path names the call
    // on top of the stack, so the two must grow and shrink together.
    std::vector<Level> stack{{run.root(), 0, run.children(run.root())}};
    lines << line(path, run.root());
    while (!stack.empty() && std::size_t(lines.size()) < most) {
        Level &top = stack.back();
        // All children written: back to the caller. The root added nothing to path, so there is
        // nothing to take off once the stack is empty.
        if (top.next == top.count) {
            stack.pop_back();
            if (!stack.empty())
                path.pop();
            continue;
        }
        // Index and call are taken out before push_back below, which may move the vector's
        // elements and leave top dangling.
        const int index = top.next++;
        const Call call = run.child(top.call, index);
        path.push(index);
        lines << line(path, call);
        stack.push_back({call, 0, run.children(call)});
    }
    // The size is read before this line is appended, so it counts the calls written and not the
    // closing line.
    if (!stack.empty())
        lines << tr("… die ersten %1 von %2 Aufrufen").arg(qs(grouped(std::uint64_t(lines.size()))),
                                                          callsPhrase(m_walk->totalCalls()));
    return lines;
}

// Returns an empty string when all went well, else the message to show. Printing and the preview
// both come through here, so they give the same pages.
QString SichtWindow::printTo(QPrinter &printer) const
{
    printer.setDocName(viewTitle());
    QPainter painter;
    if (!painter.begin(&printer))
        return tr("Auf „%1“ lässt sich nicht drucken.").arg(printer.printerName());
    ExportProgress unwatched;
    // wholeTree() may give nothing, and then the pane itself is painted. The pointer below borrows
    // from whole, which has to live until the page is done.
    const std::unique_ptr<CallTree> whole = ui->tree->wholeTree();
    const CallTree *tree = whole ? whole.get() : ui->tree;
    paintPage(painter, [tree](QPainter &p, QSizeF size, ExportProgress &) { tree->paintView(p, size); },
              tree->size(), viewTitle(), unwatched);
    // The towers or the drawing on a page of their own.
    if (m_picture && printer.newPage()) {
        // A new page is asked for only where there is a picture, so a run without one leaves no
        // blank sheet.
        const PictureFrame f = ui->picture->frame();
        paintPage(painter, [&f](QPainter &p, QSizeF size, ExportProgress &progress) {
                      paintFrame(p, size, f, {}, &progress);
                  },
                  ui->picture->size(), pictureTitle(), unwatched);
    }
    // Closed by hand, as a failure to finish the job would go unnoticed in the painter's
    // destructor.
    if (!painter.end())
        return tr("Auf „%1“ lässt sich nicht drucken.").arg(printer.printerName());
    return {};
}

void SichtWindow::printOrPreview(bool preview)
{
    // Before any dialog opens: its event loop goes on serving timers, the player's among them.
    stop();
    // Turned the way the tree is wider; the dialogs may change it.
    QPrinter printer(QPrinter::HighResolution);
    const std::unique_ptr<CallTree> whole = ui->tree->wholeTree();
    printer.setPageLayout(pageFor(whole ? whole->size() : ui->tree->size()));
    if (!preview) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("Baum drucken"));
        if (dialog.exec() == QDialog::Accepted)
            saveShowingFailure(this, [&] { return printTo(printer); });
        return;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Druckvorschau"));
    // The preview asks for its pages from within exec(), and again when its settings change; each
    // time printTo() paints them anew on the printer handed in.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *on) {
        invokeHandler([&] {
            if (const QString failure = printTo(*on); !failure.isEmpty())
                showFailure(this, failure);
        });
    });
    dialog.exec();
}

void SichtWindow::printClick()
{
    printOrPreview(false);
}

void SichtWindow::previewClick()
{
    printOrPreview(true);
}

void SichtWindow::copyClick()
{
    stop();
    if (!m_walk)
        return;
    auto data = std::make_unique<QMimeData>();
    // The picture or the bars where their pane has the focus, else the tree.
    QImage image;
    // focusWidget() is the child this window last gave the focus, so it still names the pane while
    // the menu is open.
    if (m_picture && focusWidget() == ui->picture) {
        const PictureFrame f = ui->picture->frame();
        image = pictureImage([&f](QPainter &p, QSizeF size) { paintFrame(p, size, f); }, ui->picture->size());
    } else if (!ui->bars->isHidden() && focusWidget() == ui->bars) {
        const BarsPane *bars = ui->bars;
        image = pictureImage([bars](QPainter &p, QSizeF size) { paintBars(p, size, bars->shown(), bars->unit()); },
                             bars->size());
    } else {
        const std::unique_ptr<CallTree> whole = ui->tree->wholeTree();
        const CallTree *tree = whole.get();
        image = pictureImage([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); }, tree->size());
    }
    // Without an image the text is still copied.
    if (!image.isNull())
        data->setImageData(image);
    data->setText(callLines(mostCopiedLines).join(u'\n') + u'\n');
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void SichtWindow::gifClick()
{
    stop();
    const auto last = m_walk ? m_walk->steps().small() : std::nullopt;
    // saveGif() reads the number of steps without asking again, so a run without an end, or whose
    // count small() cannot give, has to stop here.
    if (!m_walk || !m_walk->ends() || !last) {
        m_error = m_walk ? tr("Ein GIF zeigt einen Lauf vom ersten bis zum letzten Schritt; dieser Lauf endet nicht.")
                         : tr("Drücke erst „Anzeigen“: Das GIF zeigt den Lauf, der gezeigt wird.");
        return refresh();
    }
    const QString treeFilter = tr("Aufrufbaum als GIF (*.gif)"), pictureFilter = tr("Bild der Türme oder Zeichnung als GIF (*.gif)");
    QString chosen;
    const QString filters = m_picture ? treeFilter + QStringLiteral(";;") + pictureFilter : treeFilter;
    const QString name = askSaveName(this, tr("Ablauf als GIF speichern"), tr("ablauf.gif"), filters, &chosen);
    if (name.isEmpty())
        return;
    saveGif(name, m_picture && chosen == pictureFilter);
}

void SichtWindow::saveGif(const QString &fileName, bool picture)
{
    const std::vector<std::uint64_t> steps = gifSteps(*m_walk->steps().small());
    const QSize source = picture ? ui->picture->size() : ui->tree->size();
    // The limit is on the area, so each side shrinks by the square root: 1920 × 1080 is 2,073,600
    // pixels, the scale about 0.76 and the frame 1460 × 821. A smaller pane is never enlarged.
    const double scale = std::min(1.0, std::sqrt(gifMostPixels / (double(source.width()) * source.height())));
    const QSize size(std::max(1, int(source.width() * scale)), std::max(1, int(source.height() * scale)));
    // As fast as the player goes at the tempo set.
    const int hundredths = std::clamp(int(std::lround(100 / m_perSecond)), 2, 500);
    const auto blank = [size] {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    // Works in two stages: the call with an index moves to that step and fixes what it shows, and
    // the function it returns gives the image. Both run after saveGif() has returned, so captures
    // are copies or shared pointers.
    std::function<GifRecording::Frame(std::size_t)> frame;
    if (picture) {
        // Each step's picture taken here, painted on the encoder's thread.
        auto walk = std::make_shared<Walk>(*m_walk);
        const double unit = ui->picture->frame().unit;
        // The model is a plain pointer to m_picture's: forgetRun() must go on stopping the
        // recording before it resets m_picture.
        frame = [walk, steps, model = m_picture.get(), unit, source, scale, blank](std::size_t i) {
            walk->moveToStep(steps[i]);
            return [f = frameOf(*model, *walk, unit), source, scale, blank] {
                QImage image = blank();
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(scale, scale);
                paintFrame(p, source, f);
                return image;
            };
        };
    } else {
        // A tree of its own, as large as the window's and never on screen,
        // follows the steps as the window's would.
        struct Copy {
            explicit Copy(const Walk &w)
                : walk(w)
            {
            }
            // Declared before the tree, so it is destroyed after the tree that points to it.
            Walk walk;
            CallTree tree;
        };
        auto copy = std::make_shared<Copy>(*m_walk);
        copy->tree.setAttribute(Qt::WA_DontShowOnScreen);
        copy->tree.setFont(ui->tree->font());
        copy->tree.setPalette(ui->tree->palette());
        copy->tree.resize(source);
        copy->tree.show();
        copy->tree.setWalk(&copy->walk);
        frame = [copy, steps, source, scale, blank](std::size_t i) {
            copy->walk.moveToStep(steps[i]);
            // The tree must hear of the move before it is painted. Unlike the picture, it is
            // painted in this first stage, as widgets belong to the window's thread; the function
            // returned only hands over the finished image.
            copy->tree.stepped();
            QImage image = blank();
            QPainter p(&image);
            p.scale(scale, scale);
            copy->tree.paintView(p, source);
            p.end();
            return [image] { return image; };
        };
    }
    // The delay is in hundredths of a second, from 2 to 500: 4 steps a second give 25, 100 a
    // second would give 1 and get 2.
    auto *recording = new GifRecording(std::move(frame), steps.size(), size, hundredths, fileName);
    m_recording = recording;
    // Said once written: where the run has more steps than frames.
    if (const std::uint64_t all = *m_walk->steps().small() + 1; all > steps.size())
        connect(recording->save(), &PictureSave::finished, this,
                [this, all, count = steps.size()](const QString &failure, bool cancelled) {
                    if (failure.isEmpty() && !cancelled)
                        invokeHandler([&] {
                            showNotice(this, tr("Der Lauf hat %1 Schritte; das GIF zeigt %2 davon, gleichmäßig "
                                                "verteilt, mit dem ersten und dem letzten.")
                                                 .arg(qs(grouped(all)), qs(grouped(std::uint64_t(count)))));
                        });
                });
    followSave(this, recording->save());
}
