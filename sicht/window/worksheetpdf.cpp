/*
 * Sets a worksheet on paged paper, to a printer or into a PDF held in memory, and writes the
 * pupil's sheet and its solution as a pair of files. Saving renders both variants through the PDF
 * function, which configures the page and then hands it to the same painting routine a printer
 * would use. The layout class runs once per variant, moving a cursor in millimetres down the page
 * as the heading and then the tasks are drawn. Blocks of a task are measured first and painted
 * afterwards, so a page break can come before them. The page layout must be set before painting
 * starts, because the size is read once at construction.
 */
#include "worksheetpdf.h"

#include "export.h"
#include "fonts.h"
#include "palette.h"
#include "worksheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <new>

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}


// Lays the sheet out from top to bottom, page after page, in millimetres of
// the printable area; each block goes to the next page where it does not fit.
class Sheet
{
public:
    Sheet(QPagedPaintDevice &writer, QPainter &painter, const Worksheet &worksheet, bool solution)
        : m_writer(writer)
        , m_p(painter)
        , m_sheet(worksheet)
        , m_solution(solution)
        , m_sans(installedFamily(QStringLiteral("Arial")))
        , m_mono(installedFamily(QStringLiteral("Courier New")))
    {
        // From here on one painter unit is one millimetre: at 300 dpi the scale is 300 / 25.4,
        // about 11.8 device pixels.
        m_p.setRenderHint(QPainter::Antialiasing);
        // A printer's resolution may differ across and down.
        m_p.scale(m_writer.logicalDpiX() / 25.4, m_writer.logicalDpiY() / 25.4);
        // The device gives its printable area in pixels; at 300 dpi, A4 less the margins of
        // worksheetPage() comes to about 174 by 270 mm.
        m_width = m_writer.width() * 25.4 / m_writer.logicalDpiX();
        m_height = m_writer.height() * 25.4 / m_writer.logicalDpiY();
        // The first page gets its footer here, once width and height are known; later pages get
        // theirs in room().
        footer();
    }

    void draw()
    {
        head();
        for (std::size_t i = 0; i < m_sheet.tasks.size(); ++i)
            task(int(i) + 1, m_sheet.tasks[i]);
    }

private:
    // A font of `points` on a painter that counts in millimetres.
    QFont font(double points, bool bold = false, bool mono = false) const
    {
        QFont f(mono ? m_mono : m_sans);
        // Points become tenths of a millimetre: 11 pt is 3.88 mm, so 39. At least 1, since Qt
        // refuses a pixel size of zero.
        f.setPixelSize(std::max(1, qRound(points * 25.4 / 72 * 10)));
        f.setBold(bold);
        return f;
    }
    // Text is set at ten times its size and drawn scaled down: a pixel size
    // is whole, and whole millimetres are too coarse for type.
    void text(const QRectF &r, const QString &s, const QFont &f, QRgb ink, int flags = Qt::AlignLeft | Qt::AlignTop)
    {
        // Saved and restored so that neither the extra scale nor the font and pen reach the
        // caller's next drawing.
        m_p.save();
        m_p.setFont(f);
        m_p.setPen(QColor(ink));
        m_p.scale(0.1, 0.1);
        m_p.drawText(QRectF(r.x() * 10, r.y() * 10, r.width() * 10, r.height() * 10), flags, s);
        m_p.restore();
    }
    // The font's pixel size counts tenths of a millimetre, so its metrics do too; dividing by ten
    // gives the units m_y uses.
    double lineHeight(const QFont &f) const { return QFontMetricsF(f).lineSpacing() / 10; }
    double textWidth(const QFont &f, const QString &s) const { return QFontMetricsF(f).horizontalAdvance(s) / 10; }
    // The height of wrapped text in a column of `width`.
    double wrappedHeight(const QFont &f, const QString &s, double width) const
    {
        // The height of 1e6 is practically no limit, so only the width decides where lines break.
        // Painting must use the same font, width and wrap flag for the result to hold.
        return QFontMetricsF(f).boundingRect(QRectF(0, 0, width * 10, 1e6), Qt::TextWordWrap, s).height() / 10;
    }
    // Cut to what fits, for text the user typed or a long value.
    QString fitted(const QFont &f, const QString &s, double width) const
    {
        return QFontMetricsF(f).elidedText(s, Qt::ElideRight, width * 10);
    }

    // Room for `height` more, or a new page.
    void room(double height)
    {
        // With 270 mm of height and 8 mm for the footer, blocks may reach down to 262: at 200, a
        // block of 60 stays and one of 70 moves on. At the top of a page even a block that is too
        // tall stays, as another page would give it no more room.
        if (m_y + height <= m_height - footerRoom || m_y == 0)
            return;
        m_writer.newPage();
        // Counted up before footer() runs, which prints the number.
        ++m_page;
        m_y = 0;
        footer();
    }

    // Placed from the bottom edge and leaving m_y alone, so it can be drawn as soon as a page
    // begins, before its content.
    void footer()
    {
        const QFont f = font(8);
        const QString s =
            (m_solution ? QCoreApplication::translate("WorksheetPdf", "Blatt Nr. %1, Lösung – Seite %2")
                        : QCoreApplication::translate("WorksheetPdf", "Blatt Nr. %1 – Seite %2"))
                .arg(QString::number(m_sheet.seed), QString::number(m_page));
        text(QRectF(0, m_height - lineHeight(f), m_width, lineHeight(f)), s, f, colours::hint, Qt::AlignRight);
    }

    void head()
    {
        // The title is drawn at the top edge, not at m_y, so the head has to come first on the
        // first page.
        const QFont title = font(17, true);
        text(QRectF(0, 0, m_width, lineHeight(title)), fitted(title, worksheetTitle(m_sheet, m_solution), m_width), title,
             colours::ink);
        m_y += lineHeight(title) + 3;

        const QFont f = font(11);
        if (m_solution) {
            // This line is as high as the name line in the other branch. Block heights do not
            // depend on m_solution either, so on the same device sheet and solution break their
            // pages at the same tasks.
            text(QRectF(0, m_y, m_width, lineHeight(f)),
                 QCoreApplication::translate("WorksheetPdf", "Die Antworten stehen in Blau."), f, colours::solution);
            m_y += lineHeight(f);
        } else {
            // Lines to write on, under the captions' baseline.
            const double base = m_y + QFontMetricsF(f).ascent() / 10;
            const QString name = QCoreApplication::translate("WorksheetPdf", "Name:"),
                          date = QCoreApplication::translate("WorksheetPdf", "Datum:");
            text(QRectF(0, m_y, 20, lineHeight(f)), name, f, colours::ink);
            const double dateAt = m_width * 0.62;
            // Starts 2 mm after the caption and stops 8 mm short of the date: on a width of 174 mm
            // the date begins at 107.9 and the line ends at 99.9.
            rule(textWidth(f, name) + 2, dateAt - 8, base + 0.8);
            text(QRectF(dateAt, m_y, 20, lineHeight(f)), date, f, colours::ink);
            rule(dateAt + textWidth(f, date) + 2, m_width, base + 0.8);
            m_y += lineHeight(f);
        }
        m_y += 3;
        m_p.setPen(QPen(QColor(colours::line), 0.3));
        m_p.drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
        m_y += 4;

        const QFont small = font(10);
        if (!m_sheet.definition.empty()) {
            const QString caption =
                QCoreApplication::translate("WorksheetPdf", "Die Definition von %1:").arg(qs(m_sheet.name));
            text(QRectF(0, m_y, m_width, lineHeight(small)), fitted(small, caption, m_width), small, colours::hint);
            m_y += lineHeight(small) + 1.5;
            const QFont mono = font(10.5, false, true);
            // The 4 mm are the padding, 2 above and 2 below the lines. Each line is cut, not
            // wrapped, so the number of lines gives the height.
            const double h = lineHeight(mono) * double(m_sheet.definition.size()) + 4;
            // Filled without an outline, and before the text, which it would otherwise cover.
            m_p.setPen(Qt::NoPen);
            m_p.setBrush(QColor(colours::given));
            m_p.drawRoundedRect(QRectF(0, m_y, m_width, h), 1.5, 1.5);
            double y = m_y + 2;
            for (const std::string &line : m_sheet.definition) {
                text(QRectF(4, y, m_width - 8, lineHeight(mono)), fitted(mono, qs(line), m_width - 8), mono,
                     colours::ink);
                y += lineHeight(mono);
            }
            m_y += h + 2;
        }
        if (!m_sheet.note.empty()) {
            const QString note = qs(m_sheet.note);
            const double h = wrappedHeight(small, note, m_width);
            text(QRectF(0, m_y, m_width, h), note, small, colours::hint, Qt::AlignLeft | Qt::TextWordWrap);
            m_y += h;
        }
        m_y += 4;
    }

    void rule(double from, double to, double y)
    {
        m_p.setPen(QPen(QColor(colours::ink), 0.25));
        m_p.drawLine(QPointF(from, y), QPointF(to, y));
    }

    // Measures everything, lets room() change the page, and only then paints: room() may reset
    // m_y, from which all the painting below starts.
    void task(int number, const SheetTask &t)
    {
        const QFont bold = font(11, true), f = font(11);
        const QString captioned = QCoreApplication::translate("WorksheetPdf", "Aufgabe %1");
        const QString caption = captioned.arg(number);
        // Measured with a two-digit number, so that questions 1 to 99 start at the same indent.
        const double indent = textWidth(bold, captioned.arg(QStringLiteral("00"))) + 3;
        const QString question = qs(t.question);
        const double questionHeight = wrappedHeight(f, question, m_width - indent);
        // With `paint` false, blanks() and tree() only return their height, which does not depend
        // on m_y and so still holds after a page break.
        const double blanksHeight = blanks(t, indent, false);
        const double treeHeight = t.tree.empty() ? 0 : tree(t, indent, false);
        // A task stays on one page.
        room(questionHeight + 2 + blanksHeight + treeHeight + 6);
        text(QRectF(0, m_y, indent, lineHeight(bold)), caption, bold, colours::ink);
        text(QRectF(indent, m_y, m_width - indent, questionHeight), question, f, colours::ink,
             Qt::AlignLeft | Qt::TextWordWrap);
        // The 2 here and the 6 at the end are those counted in the call of room(); change them
        // together.
        m_y += questionHeight + 2;
        if (!t.tree.empty())
            m_y += tree(t, indent, true);
        m_y += blanks(t, indent, true);
        m_y += 6;
    }

    // The lines to fill in; their height, drawn where `paint`.
    double blanks(const SheetTask &t, double indent, bool paint)
    {
        const QFont f = font(11), answer = font(11, true), mono = font(10.5, true, true);
        const double gap = 8.5; // room to write by hand
        // A local cursor: m_y stays put, and the caller adds the returned height.
        double y = m_y;
        const double width = m_width - indent;
        for (const SheetTask::Blank &b : t.blanks) {
            const QString prompt = qs(b.prompt);
            const bool free = prompt.isEmpty(); // a definition: whole lines to write on
            if (paint) {
                // An empty prompt has no width, so a definition's line starts 1 mm after the
                // indent.
                const double at = indent + textWidth(f, prompt) + 1;
                if (!free)
                    text(QRectF(indent, y + gap - lineHeight(f), width, lineHeight(f)), prompt, f, colours::ink);
                if (m_solution) {
                    const QFont &ink = free ? mono : answer;
                    // Set on the row's lower edge whatever the font's height, so that the answer
                    // sits beside its prompt.
                    text(QRectF(at, y + gap - lineHeight(ink), m_width - at, lineHeight(ink)),
                         fitted(ink, qs(b.solution), m_width - at), ink, colours::solution);
                } else
                    rule(at, free ? m_width : std::min(m_width, at + 70), y + gap - lineHeight(f) / 4);
            }
            y += gap;
        }
        // One line more to write a definition on than it has.
        if (!t.blanks.empty() && t.blanks.front().prompt.empty()) {
            // Left empty in the solution but counted there too: two lines of a definition take 3 ·
            // 8.5 = 25.5 mm on both sheets.
            if (paint && !m_solution)
                rule(indent, m_width, y + gap - lineHeight(f) / 4);
            y += gap;
        }
        return y - m_y;
    }

    // The call tree, each call a box with its call above and its value
    // below; the first call on top, the leaves side by side. Its height,
    // drawn where `paint`.
    double tree(const SheetTask &t, double indent, bool paint)
    {
        // Needs at least one box, with the first call at index 0 and every caller before its
        // calls; task() skips an empty tree.
        const std::vector<SheetBox> &boxes = t.tree;
        const QFont f = font(9.5), ink = font(9.5, true);
        // Room for a hand: a box at least 22 mm wide before fitting the
        // page, each half at least 8 mm high after. Each box as wide as its
        // own texts, so a list on top does not widen the leaves below.
        const double leastBox = 22, maxBox = 90;
        // Both texts are measured in bold, the face of the answers. The 3 mm cover the inset of 1
        // mm on each side when they are drawn, with 1 to spare; what exceeds 90 mm is cut there.
        std::vector<double> w(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            w[i] = std::clamp(std::max(textWidth(ink, qs(boxes[i].call)), textWidth(ink, qs(boxes[i].value))) + 3,
                              leastBox, maxBox);
        const double gapX = 3, gapY = 6;

        // Places: subtrees one beside the other, a caller centred over its
        // calls, each subtree as wide as the wider of its box and its calls.
        std::vector<std::vector<int>> kids(boxes.size());
        std::vector<int> depth(boxes.size(), 0);
        // One pass suffices because a caller's depth is set before its calls are reached.
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            kids[std::size_t(boxes[i].parent)].push_back(int(i));
            depth[i] = depth[std::size_t(boxes[i].parent)] + 1;
        }
        std::vector<double> span(boxes.size(), 0);
        // Backwards, so that the spans of all calls are known before their caller's.
        for (std::size_t i = boxes.size(); i-- > 0;) {
            // Starting at minus one gap leaves gaps only between calls: two leaves of 22 mm give
            // −3 + 25 + 25 = 47. A leaf gets −3, and its own width wins.
            double below = -gapX;
            for (const int c : kids[i])
                below += span[std::size_t(c)] + gapX;
            span[i] = std::max(w[i], below);
        }
        // x is a box's left edge.
        std::vector<double> x(boxes.size(), 0);
        // Places a box and its subtree from `left` on. A caller of 22 mm over that span of 47
        // lands at 12.5, its leaves at 0 and 25.
        std::function<void(int, double)> place = [&](int i, double left) {
            const auto at = std::size_t(i);
            x[at] = left + (span[at] - w[at]) / 2;
            double below = -gapX;
            for (const int c : kids[at])
                below += span[std::size_t(c)] + gapX;
            // Where the caller is the wider one, its calls are centred beneath it: under a box of
            // 60, calls of 47 start 6.5 mm in.
            double next = left + (span[at] - below) / 2;
            for (const int c : kids[at]) {
                place(c, next);
                next += span[std::size_t(c)] + gapX;
            }
        };
        place(0, 0);
        const double treeWidth = span[0];
        const int levels = *std::max_element(depth.begin(), depth.end()) + 1;
        const double available = m_width - indent;
        // Shrinks a tree that is too wide but never enlarges a narrow one.
        const double scale = std::min(1.0, available / treeWidth);
        // Divided by the scale to cancel the shrinking: at 0.5 a box is 32 units high and is drawn
        // 16 mm high, 8 for each half.
        const double boxHeight = std::max(2 * lineHeight(f) + 2, 16 / scale);
        // Three levels at scale 0.5 take (3 · 32 + 2 · 6) · 0.5 + 3 = 57 mm; of the last 3, one
        // lies above the tree and two below.
        const double height = (levels * boxHeight + (levels - 1) * gapY) * scale + 3;
        if (!paint)
            return height;

        m_p.save();
        // Moved before scaling, so the offset counts in page millimetres and centres the tree at
        // its shrunken width.
        m_p.translate(indent + (available - treeWidth * scale) / 2, m_y + 1);
        m_p.scale(scale, scale);
        const auto top = [&](std::size_t i) { return depth[i] * (boxHeight + gapY); };
        m_p.setPen(QPen(QColor(colours::line), 0.3));
        // From 1, as the first call has no caller. Lines run from the middle of a caller's lower
        // edge to the middle of a call's upper edge.
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            const auto p = std::size_t(boxes[i].parent);
            m_p.drawLine(QPointF(x[p] + w[p] / 2, top(p) + boxHeight), QPointF(x[i] + w[i] / 2, top(i)));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const SheetBox &b = boxes[i];
            const QRectF r(x[i], top(i), w[i], boxHeight);
            // Boxes to fill in are white, given ones grey.
            m_p.setPen(QPen(QColor(colours::ink), b.blank ? 0.45 : 0.3));
            m_p.setBrush(QColor(b.blank ? colours::paper : colours::given));
            m_p.drawRoundedRect(r, 1.2, 1.2);
            m_p.setPen(QPen(QColor(colours::line), 0.2));
            m_p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            // On the pupil's sheet a box to fill in keeps its frame and dividing line but shows
            // neither call nor value.
            if (b.blank && !m_solution)
                continue;
            const QFont &which = b.blank ? ink : f;
            const QRgb colour = b.blank ? colours::solution : colours::ink;
            const QRectF upper(r.left() + 1, r.top(), r.width() - 2, r.height() / 2);
            const QRectF lower = upper.translated(0, r.height() / 2);
            text(upper, fitted(which, qs(b.call), upper.width()), which, colour, Qt::AlignCenter);
            text(lower, fitted(which, qs(b.value), lower.width()), which, colour, Qt::AlignCenter);
        }
        m_p.restore();
        return height;
    }

    // Millimetres at the foot of each page that room() keeps free for the footer.
    static constexpr double footerRoom = 8;

    // References only: device, painter and worksheet must outlive the Sheet, which
    // paintWorksheet() uses as a temporary.
    QPagedPaintDevice &m_writer;
    QPainter &m_p;
    const Worksheet &m_sheet;
    bool m_solution;
    QString m_sans, m_mono;
    // m_y is the distance from the top of the printable area to where the next block begins.
    double m_width = 0, m_height = 0, m_y = 0;
    int m_page = 1;
};

} // namespace

// The buffer is declared before the writer, so it outlives it. The bytes are read only after
// paintWorksheet() has ended its painter, which completes the document.
QByteArray worksheetPdf(const Worksheet &sheet, bool solution)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(worksheetTitle(sheet, solution));
    writer.setCreator(QStringLiteral("torvex-sicht"));
    writer.setResolution(300);
    writer.setPageLayout(worksheetPage());
    if (!paintWorksheet(writer, sheet, solution))
        return {};
    return buffer.data();
}

QString worksheetTitle(const Worksheet &sheet, bool solution)
{
    return solution ? QCoreApplication::translate("WorksheetPdf", "%1 – Lösung").arg(qs(sheet.title))
                    : qs(sheet.title);
}

QPageLayout worksheetPage()
{
    // Margins are left, top, right, bottom, leaving 174 by 270 mm to print on.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
                       QPageLayout::Millimeter);
}

bool paintWorksheet(QPagedPaintDevice &device, const Worksheet &sheet, bool solution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Sheet(device, painter, sheet, solution).draw();
    // Ended explicitly rather than by the destructor, so that a failure to finish reaches the
    // caller.
    return painter.end();
}

QString solutionFileName(const QString &sheetFile)
{
    // Only the last suffix is split off: "a.b.pdf" gives "a.b Lösung.pdf", and a name without one
    // gets "pdf". Both parts are filled in by one call, so a "%2" in the file's name stays as it
    // is.
    const QFileInfo info(sheetFile);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix();
    return info.dir().filePath(
        QCoreApplication::translate("WorksheetPdf", "%1 Lösung.%2").arg(info.completeBaseName(), suffix));
}

QString saveWorksheet(const Worksheet &sheet, const QString &sheetFile, const QString &solutionFile)
{
    // Both made before either is written, and written together: a sheet
    // whose solution belongs to another one would mislead the class.
    std::vector<std::pair<QByteArray, QString>> files;
    for (const bool solution : {false, true}) {
        const QString fileName = solution ? solutionFile : sheetFile;
        QByteArray data;
        // Running out of memory leaves `data` empty and is reported like any other failure to make
        // the sheet; returning there means neither file has been touched.
        try {
            data = worksheetPdf(sheet, solution);
        } catch (const std::bad_alloc &) {
        }
        if (data.isEmpty())
            return QCoreApplication::translate(
                       "WorksheetPdf",
                       "Die Datei „%1“ lässt sich nicht schreiben: das Blatt lässt sich nicht erzeugen.")
                .arg(QDir::toNativeSeparators(fileName));
        files.emplace_back(std::move(data), fileName);
    }
    return saveTogether(files);
}
