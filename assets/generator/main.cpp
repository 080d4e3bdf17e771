// Draws Torvex's pictures: the title picture (two hands drawing the very scene they sit in,
// repeated inward by a drawing function that calls itself), the 16-colour window icon, and the
// desktop icon as SVG plus PNG sizes. Rebuild and regenerate from the repository root with:
//   cmake -S assets/generator -B build-generator && cmake --build build-generator && build-generator/torvex-generator assets

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The scene is laid out in these units. renderPicture makes its image the same size, so at depth 0
// one unit is one pixel.
constexpr int SceneW = 891;
constexpr int SceneH = 606;

const QColor PaperTone(0xf4, 0xec, 0xda);
const QColor Graphite(0x46, 0x40, 0x3b);
const QColor InkBrown(0x5a, 0x3a, 0x26);

// Blends each channel, alpha included, from a at t = 0 to b at t = 1. Red values 74 and 248 at t =
// 0.5 give 74 + 174 * 0.5 = 161. Keep t within 0 to 1, or a channel can leave the range QColor
// accepts.
QColor mix(const QColor &a, const QColor &b, double t)
{
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Each copy inside the sketch pad is a drawing on paper, so its colours drift toward the paper.
struct Tones {
    // 0 leaves a colour as given and 1 would turn it into PaperTone; drawScene stays at or below
    // 0.6.
    double fade = 0.0;
    QColor operator()(const QColor &c) const
    {
        QColor target = PaperTone;
        // PaperTone is opaque, so the colour's own alpha is copied over. Otherwise a translucent
        // colour, such as the grain lines, would grow denser with depth as well as paler.
        target.setAlpha(c.alpha());
        return mix(c, target, fade);
    }
    // Lets callers write a plain 0xRRGGBB literal; fromRgb ignores the alpha byte and gives an
    // opaque colour.
    QColor operator()(int rgb) const { return (*this)(QColor::fromRgb(QRgb(rgb))); }
};

// The determinant is the factor by which areas grow, so its square root is the scale of a length.
// It is negative under the mirrored left hand, hence the abs: scaling by -0.95 and 0.95 gives
// -0.9025 and a result of 0.95.
double deviceScale(const QPainter &p)
{
    return std::sqrt(std::abs(p.worldTransform().determinant()));
}

// Three box passes come close to a gaussian and keep this dependency-free.
void blurAlpha(std::vector<float> &a, int w, int h, int radius)
{
    // With radius 0 the window would hold a single sample and change nothing.
    if (radius < 1)
        return;
    std::vector<float> tmp(a.size());
    const float norm = 1.0f / float(2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0;
            // Sums the full window for x = 0 once; after that the window slides. Clamping the
            // index repeats the border sample beyond the edge, so the divisor stays the same
            // everywhere.
            for (int x = -radius; x <= radius; ++x)
                sum += a[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = sum * norm;
                // Adds the sample that enters and drops the one that leaves, so the cost per pixel
                // does not depend on the radius. With radius 2 the sum at x = 5 covers 3 to 7;
                // this step adds 8 and drops 3.
                sum += a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
            }
        }
        // The columns are read from tmp and written back to a, so each pass ends with its result
        // where the next one starts, and after the last pass the caller finds it in a.
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += tmp[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = sum * norm;
                sum += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
            }
        }
    }
}

// Shadows are blurred in device pixels, so they stay soft at every level of the nesting.
void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, double blur, double opacity,
                const QColor &colour = QColor(0x2a, 0x16, 0x0a))
{
    const QTransform world = p.worldTransform();
    const double scale = deviceScale(p);
    // Half the blur length, converted to device pixels. The pad's blur of 26 gives radius 13 at
    // depth 0; in deep copies it rounds to 0 and the shadow keeps a hard edge.
    const int radius = std::max(0, int(std::lround(blur * scale / 2.0)));
    const QPainterPath dev = world.map(shape.translated(offset));
    // Three passes can each carry alpha outward by radius, so the box grows by three times that
    // plus 2 spare pixels: 3 * 13 + 2 = 41 for the outermost pad.
    const int margin = 3 * radius + 2;
    QRect box = dev.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // Limits the work to pixels the device has. A shape wholly outside leaves an empty box and
    // needs no shadow.
    box &= QRect(0, 0, p.device()->width(), p.device()->height());
    if (box.isEmpty())
        return;

    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The inner block ends this painter before the mask's pixels are read below. Its black
        // fill matters only for the alpha it leaves, which is the shape's coverage.
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        // dev is in device coordinates, while the mask's pixel (0, 0) stands for the box's top
        // left corner.
        m.translate(-box.topLeft());
        m.fillPath(dev, Qt::black);
    }
    const int w = box.width(), h = box.height();
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] = float(qAlpha(row[x]));
    }
    blurAlpha(alpha, w, h, radius);

    QImage shadow(box.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = std::clamp(int(alpha[y * w + x] * opacity), 0, 255);
            // The image format stores colours already multiplied by their alpha, so the plain
            // colour has to be converted before it goes into the row.
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    p.save();
    // The shadow is already in device pixels, so the world transform must not be applied to it
    // again. The clip set by an outer drawPad stays in force, which keeps a nested shadow inside
    // its drawing area.
    p.resetTransform();
    p.drawImage(box.topLeft(), shadow);
    p.restore();
}

// Strokes a line with round caps and returns the stroke's outline, so the result is longer than
// the distance from a to b by one width. A spiral ring spans 30 units with width 8 and comes out
// 38 long.
QPainterPath capsule(QPointF a, QPointF b, double width)
{
    QPainterPath line;
    line.moveTo(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line).simplified();
}

QPen outlinePen(const Tones &tone, double width, const QColor &c = InkBrown)
{
    return QPen(tone(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---------------------------------------------------------------- desk

void drawDesk(QPainter &p, const Tones &tone)
{
    QLinearGradient wood(0, 0, 0, SceneH);
    wood.setColorAt(0.0, tone(0xb07a4c));
    wood.setColorAt(1.0, tone(0x8c5a36));
    p.fillRect(QRectF(0, 0, SceneW, SceneH), wood);

    // Grain: layered sines, fixed so every copy in the nesting matches.
    for (int i = 0; i < 26; ++i) {
        // The 26 lines start 25 units apart, from -20 to 605, and each is then shifted by up to 7
        // so the spacing looks uneven. Everything depends on i and x alone, with no random
        // numbers.
        const double y0 = -20 + i * 25.0 + 7 * std::sin(i * 2.3);
        QPainterPath grain;
        for (int x = -10; x <= SceneW + 10; x += 12) {
            const double y = y0 + 7 * std::sin(x * 0.0062 + i * 1.31) + 3 * std::sin(x * 0.019 + i * 0.77);
            if (x == -10)
                grain.moveTo(x, y);
            else
                grain.lineTo(x, y);
        }
        QColor c = (i % 3 == 0) ? QColor(0xf0, 0xc8, 0x98, 40) : QColor(0x5a, 0x34, 0x1c, 46);
        p.setPen(QPen(tone(c), (i % 4 == 1) ? 3.5 : 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }

    // Window light from the upper left, darker corners.
    QLinearGradient light(0, 0, SceneW * 0.8, SceneH);
    light.setColorAt(0.0, QColor(255, 240, 210, 60));
    light.setColorAt(0.6, QColor(255, 240, 210, 0));
    p.fillRect(QRectF(0, 0, SceneW, SceneH), light);
    // Stays clear up to 55 percent of its radius, about 353 of 642 units, then darkens to alpha
    // 120. Both washes go over the finished grain, so they have to follow the loop.
    QRadialGradient vignette(QPointF(SceneW * 0.48, SceneH * 0.45), SceneW * 0.72);
    vignette.setColorAt(0.55, QColor(40, 20, 8, 0));
    vignette.setColorAt(1.0, QColor(40, 20, 8, 120));
    p.fillRect(QRectF(0, 0, SceneW, SceneH), vignette);
}

// ---------------------------------------------------------------- sketch pad

const QPointF PadCentre(446, 290);
constexpr double PadAngle = -4.0;
// Pad coordinates have their origin at PadCentre. The paper lies 12 units inside the board at the
// left, top and right, and 10 at the bottom.
const QRectF PadBoard(-306, -214, 612, 426);
const QRectF PadPaper(-294, -202, 588, 404);
constexpr double AreaW = 502;
// The height follows from the scene's proportions, 502 * 606 / 891 = 341.4, so drawPad shrinks the
// nested scene by the same factor of about 0.563 both ways. Another ratio would distort it.
const QRectF DrawingArea(-AreaW / 2, -174, AreaW, AreaW * SceneH / SceneW);

// Turns a point about the pad's centre first and then moves it into place, since the last call on
// a QTransform acts on the point first. drawPad and drawScene share it, which keeps the pencil
// points on the frame when the pad is moved or tilted.
QTransform padTransform()
{
    QTransform t;
    t.translate(PadCentre.x(), PadCentre.y());
    t.rotate(PadAngle);
    return t;
}

// Declared ahead because drawPad and drawScene call each other.
void drawScene(QPainter &p, int depth);

void sketchyLine(QPainter &p, const Tones &tone, QPointF a, QPointF b, double width)
{
    // Unit vector from a to b. The two points must differ, or this divides by zero.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    p.setPen(QPen(tone(Graphite), width, Qt::SolidLine, Qt::RoundCap));
    // Runs 9 units past both ends, so that neighbouring sides of the frame cross at the corners as
    // hand-drawn lines do.
    p.drawLine(a - d * 9, b + d * 9);
    QColor faint = Graphite;
    faint.setAlpha(90);
    p.setPen(QPen(tone(faint), width * 0.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF n(-d.y(), d.x());
    // The second, fainter stroke is shifted sideways by 2 units at one end and 1.2 at the other,
    // so it is not quite parallel to the first.
    p.drawLine(a - d * 4 + n * 2.0, b + d * 13 + n * 1.2);
}

void drawPad(QPainter &p, const Tones &tone, int depth)
{
    p.save();
    // The true multiplies this onto the current transform instead of replacing it. A nested pad
    // needs that, or it would be drawn at full size in the outer scene.
    p.setTransform(padTransform(), true);

    QPainterPath board;
    board.addRoundedRect(PadBoard, 10, 10);
    softShadow(p, board, QPointF(12, 16), 26, 0.55);
    p.setPen(outlinePen(tone, 3));
    p.setBrush(tone(0x7d6650));
    p.drawPath(board);

    QLinearGradient paper(PadPaper.topLeft(), PadPaper.bottomRight());
    paper.setColorAt(0.0, tone(0xfbf5e6));
    paper.setColorAt(1.0, tone(0xeadfc6));
    p.setPen(QPen(tone(0xb9a98c), 2));
    p.setBrush(paper);
    p.drawRoundedRect(PadPaper, 4, 4);

    // Spiral binding along the top edge.
    for (double x = PadPaper.left() + 24; x < PadPaper.right() - 14; x += 27) {
        p.setPen(Qt::NoPen);
        p.setBrush(tone(0x3c3430));
        // The hole comes first so that the lower end of the ring covers it.
        p.drawEllipse(QPointF(x, PadPaper.top() + 12), 5, 5);
        QPainterPath ring = capsule(QPointF(x, PadBoard.top() - 6), QPointF(x, PadPaper.top() + 12), 8);
        p.setPen(QPen(tone(0x2e2f33), 1.6));
        p.setBrush(tone(0x8d939b));
        p.drawPath(ring);
        p.setPen(QPen(tone(QColor(255, 255, 255, 150)), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 1.5, PadBoard.top() - 3), QPointF(x - 1.5, PadPaper.top() + 4));
    }

    // The picture on the pad is this whole scene again, one level further in.
    p.save();
    // DrawingArea is in pad coordinates, so the clip is set before the translate and scale.
    // Intersecting keeps the clips of the outer copies too; the nested sleeves reach far beyond
    // their scene and would otherwise run across the pad.
    p.setClipRect(DrawingArea, Qt::IntersectClip);
    p.translate(DrawingArea.topLeft());
    p.scale(DrawingArea.width() / SceneW, DrawingArea.height() / SceneH);
    // The current transform carries the size down to the next level, where drawScene decides from
    // it whether to go on; depth itself only sets the fading.
    drawScene(p, depth + 1);
    p.restore();

    const QRectF &r = DrawingArea;
    // The frame is drawn after the restore, free of the clip, because its lines overshoot the
    // corners. It also covers the edge of the nested picture.
    sketchyLine(p, tone, r.topLeft(), r.topRight(), 3.2);
    sketchyLine(p, tone, r.topRight(), r.bottomRight(), 3.2);
    sketchyLine(p, tone, r.bottomRight(), r.bottomLeft(), 3.2);
    sketchyLine(p, tone, r.bottomLeft(), r.topLeft(), 3.2);

    p.restore();
}

// ---------------------------------------------------------------- pencil and hands

// Drawn along +x with the graphite point at the origin.
void drawPencil(QPainter &p, const Tones &tone, double length)
{
    // Half the pencil's thickness; the y values below are fractions of it.
    const double h = 8.5;
    const double cone = 30;
    // Metal band and eraser are measured back from the blunt end. With length 212 they start at
    // 182 and 195, and the rounded end reaches 214.
    const double ferrule = length - 30;
    const double eraser = length - 17;

    QPainterPath silhouette;
    silhouette.moveTo(0, 0);
    silhouette.lineTo(cone, -h);
    silhouette.lineTo(length - 5, -h);
    silhouette.quadTo(length + 2, -h, length + 2, 0);
    silhouette.quadTo(length + 2, h, length - 5, h);
    silhouette.lineTo(cone, h);
    silhouette.closeSubpath();

    // The full silhouette is filled with the wood colour first. The later parts cover it except on
    // the cone, where it remains visible.
    p.setPen(Qt::NoPen);
    p.setBrush(tone(0xe9c79f));
    p.drawPath(silhouette);

    // Painted body with a scalloped edge where the wood was sharpened.
    QPainterPath body;
    body.moveTo(cone, -h);
    body.lineTo(ferrule, -h);
    body.lineTo(ferrule, h);
    body.lineTo(cone, h);
    // Three curves back across the edge form the scallops. Their control points lie 5 units toward
    // the tip, so each curve bulges by half of that, 2.5.
    body.quadTo(cone - 5, h * 0.66, cone, h * 0.33);
    body.quadTo(cone - 5, 0, cone, -h * 0.33);
    body.quadTo(cone - 5, -h * 0.66, cone, -h);
    p.save();
    // The strips are plain rectangles of 0.7, 0.6 and 0.7 times h, together the full thickness of
    // 2 * h. The clip cuts their front ends to the scalloped edge.
    p.setClipPath(body, Qt::IntersectClip);
    p.fillRect(QRectF(0, -h, length, h * 0.7), tone(0xf9d65a));
    p.fillRect(QRectF(0, -h * 0.3, length, h * 0.6), tone(0xeebb2a));
    p.fillRect(QRectF(0, h * 0.3, length, h * 0.7), tone(0xcf921b));
    p.restore();

    QPainterPath lead;
    lead.moveTo(0, 0);
    // At 10 units from the tip the cone is 8.5 * 10 / 30 = 2.83 wide on either side, and the lead
    // 2.89, so the lead appears to continue the cone.
    lead.lineTo(10, -h * 0.34);
    lead.lineTo(10, h * 0.34);
    lead.closeSubpath();
    p.setBrush(tone(0x35312e));
    p.drawPath(lead);

    p.fillRect(QRectF(ferrule, -h, eraser - ferrule, 2 * h), tone(0xa9adb2));
    p.setPen(QPen(tone(0x6f7378), 1.6));
    for (double x = ferrule + 4; x < eraser - 1; x += 4.5)
        p.drawLine(QPointF(x, -h + 1), QPointF(x, h - 1));
    QPainterPath rubber;
    rubber.moveTo(eraser, -h);
    rubber.lineTo(length - 5, -h);
    rubber.quadTo(length + 2, -h, length + 2, 0);
    rubber.quadTo(length + 2, h, length - 5, h);
    rubber.lineTo(eraser, h);
    rubber.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(tone(0xe58a86));
    p.drawPath(rubber);

    // Outlined last, because the fills above reach the silhouette's edge and would cover the inner
    // half of the line.
    p.setPen(outlinePen(tone, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(silhouette);
}

struct HandColours {
    QColor skin, skinShade, sleeve, sleeveShade, cuff;
};

// A finger segment that narrows toward its tip.
QPainterPath taper(QPointF a, QPointF b, double wa, double wb)
{
    // The joints must lie apart: a length of zero would divide by zero in the normal below.
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-(b.y() - a.y()) / len, (b.x() - a.x()) / len);
    QPainterPath path;
    path.moveTo(a + n * wa / 2);
    path.lineTo(b + n * wb / 2);
    path.lineTo(b - n * wb / 2);
    path.lineTo(a - n * wa / 2);
    path.closeSubpath();
    // A circle at each end, as wide as the segment there, rounds the fingertip and lets the next
    // segment join at an angle without a notch.
    QPainterPath ends;
    ends.addEllipse(a, wa / 2, wa / 2);
    path = path.united(ends);
    ends.clear();
    ends.addEllipse(b, wb / 2, wb / 2);
    return path.united(ends);
}

// Spreads the width evenly over the joints, not over the length: three joints from 31 to 23 get
// 31, 27 and 23. Adjacent segments therefore meet at equal width. Fewer than two joints give an
// empty path.
QPainterPath finger(std::initializer_list<QPointF> joints, double baseWidth, double tipWidth)
{
    const std::vector<QPointF> pts(joints);
    QPainterPath path;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const double t0 = double(i) / (pts.size() - 1), t1 = double(i + 1) / (pts.size() - 1);
        path = path.united(taper(pts[i], pts[i + 1], baseWidth + (tipWidth - baseWidth) * t0,
                                 baseWidth + (tipWidth - baseWidth) * t1));
    }
    return path.simplified();
}

// A right hand seen from above, fingers toward -x, pencil point at the origin.
// The left hand is the same drawing mirrored.
void drawHand(QPainter &p, const Tones &tone, const HandColours &c)
{
    // Used for the pencil itself and again for the band that redraws the finger's edge; the two
    // must stay at the same angle.
    const double pencilAngle = -8.0;
    const double pencilLength = 212;

    QPainterPath sleeve;
    sleeve.moveTo(238, -86);
    sleeve.cubicTo(330, -100, 480, -112, 720, -122);
    // The sleeve runs to x = 720 so that its cut end falls outside the scene for both arms; a
    // shorter one could show its closing edge.
    sleeve.lineTo(720, 132);
    sleeve.cubicTo(480, 112, 330, 96, 238, 78);
    sleeve.closeSubpath();

    QPainterPath cuff;
    cuff.moveTo(220, -74);
    cuff.cubicTo(236, -78, 252, -82, 262, -86);
    cuff.cubicTo(273, -30, 273, 30, 262, 82);
    cuff.cubicTo(250, 78, 236, 74, 220, 68);
    cuff.cubicTo(209, 20, 209, -26, 220, -74);

    // Back of the hand: broad at the knuckles, narrowing into the cuff.
    QPainterPath back;
    back.moveTo(240, -62);
    back.cubicTo(205, -78, 175, -106, 138, -102);
    back.cubicTo(110, -98, 96, -70, 100, -46);
    back.cubicTo(102, -30, 108, -8, 114, 6);
    back.cubicTo(118, 18, 130, 36, 178, 44);
    back.cubicTo(200, 60, 225, 58, 240, 56);
    back.closeSubpath();

    const QPainterPath index = finger({QPointF(142, -24), QPointF(100, -20), QPointF(58, -11)}, 31, 23);
    const QPainterPath thumb = finger({QPointF(178, 34), QPointF(124, 40), QPointF(76, 12)}, 36, 25);
    // Middle, ring and little finger curl under the palm; only their folded backs show.
    const QPainterPath curled = finger({QPointF(132, -52), QPointF(104, -56), QPointF(96, -44)}, 27, 22)
                                    .united(finger({QPointF(140, -74), QPointF(116, -78), QPointF(110, -68)}, 25, 20))
                                    .united(finger({QPointF(150, -92), QPointF(132, -96), QPointF(128, -86)}, 21, 17));

    // Fills the pockets the rounded parts would leave between each other.
    QPainterPath filler;
    filler.addPolygon(QPolygonF({QPointF(96, -52), QPointF(150, -44), QPointF(205, 10), QPointF(180, 52),
                                 QPointF(120, 36), QPointF(96, 10), QPointF(92, -4), QPointF(96, -52)}));
    // Merging the parts into one contour means the outline pen follows the outer edge alone, with
    // no seams where fingers and back overlap. The inner lines are put back below as creases.
    const QPainterPath hand = back.united(filler).united(index).united(thumb).united(curled).simplified();
    const QPainterPath whole = sleeve.united(cuff).united(hand);
    // One shadow for the merged shape, before any part is painted. Separate shadows would fall on
    // the neighbouring parts and add up where they overlap.
    softShadow(p, whole, QPointF(14, 20), 22, 0.5);

    QLinearGradient sleeveFill(0, -110, 0, 120);
    sleeveFill.setColorAt(0.0, tone(c.sleeve));
    sleeveFill.setColorAt(1.0, tone(c.sleeveShade));
    p.setPen(outlinePen(tone, 3));
    p.setBrush(sleeveFill);
    p.drawPath(sleeve);
    p.setPen(QPen(tone(c.sleeveShade.darker(125)), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(330, 22), QPointF(470, 36));
    p.drawLine(QPointF(360, -42), QPointF(520, -60));

    QRadialGradient skin(QPointF(165, -45), 120);
    skin.setColorAt(0.0, tone(c.skin));
    skin.setColorAt(1.0, tone(c.skinShade));
    p.setPen(outlinePen(tone, 3));
    p.setBrush(skin);
    p.drawPath(hand);

    // The palm shows in the crook between thumb and finger.
    QPainterPath crook;
    crook.moveTo(88, 0);
    crook.quadTo(110, 2, 126, 12);
    crook.lineTo(104, 24);
    crook.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(tone(c.skinShade.darker(112)));
    // Cut to the hand without the thumb, so the dark patch cannot spill over the thumb or past the
    // hand's edge.
    p.drawPath(crook.intersected(hand.subtracted(thumb)));

    // Creases between the curled fingers and along the thumb, few enough to survive shrinking.
    p.setPen(QPen(tone(c.skinShade.darker(130)), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath creases;
    creases.moveTo(142, -39);
    creases.quadTo(120, -42, 104, -38);
    creases.moveTo(146, -64);
    creases.quadTo(128, -66, 112, -62);
    creases.moveTo(154, -84);
    creases.quadTo(140, -87, 126, -82);
    creases.moveTo(168, 20);
    creases.quadTo(140, 22, 118, 28);
    p.drawPath(creases);
    QPainterPath tendons;
    tendons.moveTo(152, -30);
    tendons.quadTo(185, -30, 212, -22);
    tendons.moveTo(160, -56);
    tendons.quadTo(190, -52, 214, -40);
    p.setPen(QPen(tone(QColor(c.skinShade.red(), c.skinShade.green(), c.skinShade.blue(), 140)), 2.2,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tendons);

    // The cuff comes after sleeve and hand because it hides their junction: the sleeve starts at x
    // = 238 and the back of the hand ends at 240, both beneath it.
    p.setPen(outlinePen(tone, 3));
    p.setBrush(tone(c.cuff));
    p.drawPath(cuff);
    p.setPen(QPen(tone(0xbdb6aa), 2));
    p.drawLine(QPointF(231, -64), QPointF(231, 60));

    // The pencil lies on the back of the hand but slips under the pinching finger and thumb.
    QPainterPathStroker rim;
    // A stroke is centred on its path, so width 4 also keeps the pencil 2 units away outside the
    // edge. That leaves room for the outer half of the 3-unit outline.
    rim.setWidth(4);
    const QPainterPath pinch = index.united(thumb);
    QPainterPath visible;
    // Must enclose the whole tilted pencil, since whatever lies outside this rectangle is clipped
    // away.
    visible.addRect(QRectF(-50, -200, 400, 400));
    visible = visible.subtracted(pinch.united(rim.createStroke(pinch)));
    p.save();
    // Set before the rotation, because the visible area is in hand coordinates while drawPencil
    // works along the rotated axis.
    p.setClipPath(visible, Qt::IntersectClip);
    p.rotate(pencilAngle);
    drawPencil(p, tone, pencilLength);
    p.restore();

    // Where the pencil comes out from under the finger, the finger's edge must show.
    QPainterPath band;
    // A strip 26 units high around the 17-unit pencil. Clipped to it, the outline of finger and
    // thumb reappears where they cross the pencil, and not across the rest of the hand, where it
    // would show as a seam.
    band.addRect(QRectF(0, -13, pencilLength, 26));
    p.save();
    p.setClipPath(QTransform().rotate(pencilAngle).map(band), Qt::IntersectClip);
    p.setPen(outlinePen(tone, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pinch);
    p.restore();


    // Nails catch the light and tell the fingertips apart.
    p.setPen(QPen(tone(c.skinShade.darker(120)), 1.8));
    p.setBrush(tone(c.skin.lighter(108)));
    p.drawRoundedRect(QRectF(50, -21, 15, 11), 5, 5);
    p.save();
    // Moves the origin to the thumb's tip first, so that the nail turns about its own centre.
    p.translate(78, 8);
    p.rotate(-30);
    p.drawRoundedRect(QRectF(-8, -6, 16, 12), 5, 5);
    p.restore();
}

const HandColours Hands{QColor(0xf3, 0xca, 0xa4), QColor(0xd9, 0x9c, 0x74), QColor(0x3f, 0x56, 0x6e),
                        QColor(0x2c, 0x3d, 0x50), QColor(0xf5, 0xf1, 0xe8)};

// Where the pencil points touch the pad, in pad coordinates, and how the arms lie.
const QPointF LeftTip(DrawingArea.left(), DrawingArea.top() + 238);
const QPointF RightTip(DrawingArea.left() + 330, DrawingArea.bottom());
// Angles relative to the pad. drawScene adds PadAngle, which gives -40 and 30 degrees in the
// scene.
constexpr double LeftArm = -36;
constexpr double RightArm = 34;
constexpr double HandScale = 0.95;

// ---------------------------------------------------------------- the scene

void drawScene(QPainter &p, int depth)
{
    // Gives 0, 0.2, 0.36, 0.488 and 0.59 for depths 0 to 4, then stays at 0.6 so that deep copies
    // keep some contrast.
    const Tones tone{std::min(0.6, 1.0 - std::pow(0.8, depth))};

    // Once a copy is only a few pixels across its detail is noise; a flat wash reads better.
    if (SceneW * deviceScale(p) < 7) {
        p.fillRect(QRectF(0, 0, SceneW, SceneH), tone(0xa8784f));
        return;
    }

    // Back to front: the pad, with the nested scenes inside it, covers the desk, and the hands
    // then lie on top of both.
    drawDesk(p, tone);
    drawPad(p, tone, depth);

    const QTransform pad = padTransform();
    p.save();
    p.translate(pad.map(LeftTip));
    p.rotate(LeftArm + PadAngle);
    // The negative x scale turns the right hand into a left one. The pencil point is the hand's
    // origin, so neither mirroring nor rotation moves it off the spot set by translate.
    p.scale(-HandScale, HandScale);
    drawHand(p, tone, Hands);
    p.restore();

    p.save();
    p.translate(pad.map(RightTip));
    p.rotate(RightArm + PadAngle);
    p.scale(HandScale, HandScale);
    drawHand(p, tone, Hands);
    p.restore();
}

// ---------------------------------------------------------------- icons

// The icon is kept as a list of plain shapes so the PNGs and the SVG come from one drawing.
struct Shape {
    // Tells which fields count: Rect uses rect and radius, Polygon uses points. The initialisers
    // below go by position, so the order of the fields must not change.
    enum Kind { Rect, Polygon } kind;
    QRectF rect;
    double radius = 0;
    QPolygonF points;
    // An invalid colour, as QColor() makes it, means no fill or no stroke. Both renderIcon and
    // svgColour rely on that.
    QColor fill;
    QColor stroke;
    double strokeWidth = 0;
};

const QColor IconOutline(0x4a, 0x30, 0x22);
const QColor IconPaper(0xf8, 0xf0, 0xdc);
const QColor IconDesk(0xb5, 0x7c, 0x4b);
const QColor IconRing(0x6c, 0x70, 0x78);
const QColor IconYellow(0xf6, 0xc8, 0x3c);
const QColor IconYellowDark(0xd0, 0x94, 0x1c);
const QColor IconWood(0xee, 0xcc, 0xa0);
const QColor IconLead(0x35, 0x31, 0x2e);
const QColor IconEraser(0xe5, 0x80, 0x7c);
const QColor IconMetal(0xb3, 0xb7, 0xbd);

// Icon shapes are placed on a square of this side and scaled to the wanted size when drawn. At 32
// pixels one pixel covers 8 units.
constexpr double IconUnits = 256;

// A pad whose drawing area shows the pad again, until it is too small to read.
void iconPad(std::vector<Shape> &shapes, const QRectF &pad, double unitsPerPixel)
{
    // At least one pixel wide. At 32 pixels the nested pad's 149.6 * 0.045 = 6.7 units would be
    // thinner than that and are raised to 8.
    const double stroke = std::max(pad.width() * 0.045, unitsPerPixel);
    shapes.push_back({Shape::Rect, pad, std::max(pad.width() * 0.05, unitsPerPixel), {}, IconPaper, IconOutline,
                      stroke});

    const int rings = pad.width() > 150 ? 5 : 4;
    const double step = pad.width() / (rings + 1);
    const double ringW = pad.width() * 0.045;
    // Rings that would come out narrower than 1.2 pixels are left out. At 32 pixels the limit is
    // 9.6 units, which the outer pad's 10.3 passes and the nested pad's 6.7 does not.
    if (ringW >= unitsPerPixel * 1.2) {
        for (int i = 1; i <= rings; ++i) {
            const QRectF ring(pad.left() + i * step - ringW / 2, pad.top() - ringW * 1.4, ringW, ringW * 3.2);
            shapes.push_back({Shape::Rect, ring, ringW / 2, {}, IconRing, QColor(), 0});
        }
    }

    const QRectF area = pad.adjusted(pad.width() * 0.09, pad.height() * 0.2, -pad.width() * 0.09,
                                     -pad.height() * 0.08);
    shapes.push_back({Shape::Rect, area, 0, {}, IconDesk, QColor(), 0});

    const QRectF inner = area.adjusted(area.width() * 0.1, area.height() * 0.16, -area.width() * 0.1,
                                       -area.height() * 0.06);
    // Each pad is 0.656 times as wide as the one around it: 228, 149.6, 98.1, 64.4, 42.2. At 256
    // pixels all five are drawn, since the next would fall below 40; at 32 pixels the limit is 48
    // units and four remain.
    if (inner.width() >= 6 * unitsPerPixel && inner.width() > 40)
        iconPad(shapes, inner, unitsPerPixel);
}

std::vector<Shape> iconShapes(int pixels)
{
    const double unitsPerPixel = IconUnits / pixels;
    std::vector<Shape> shapes;
    iconPad(shapes, QRectF(14, 34, 228, 196), unitsPerPixel);

    // Pencil from the lower right, its point on the nested picture.
    const QPointF tip(150, 156);
    // Down and to the right at 45 degrees, since y grows downward; n is the direction across the
    // pencil.
    const QPointF dir(std::cos(M_PI / 4), std::sin(M_PI / 4));
    const QPointF n(-dir.y(), dir.x());
    const double h = 15, len = 128;
    // Converts pencil coordinates, t along from the tip and s to the side, into icon units.
    auto at = [&](double t, double s) { return tip + dir * t + n * s; };
    const double stroke = std::max(8.0, unitsPerPixel);
    const QPolygonF outline({at(0, 0), at(32, -h), at(len, -h), at(len, h), at(32, h)});
    // Shapes are painted in list order. The wood fills the whole pencil, the next ones cover all
    // but the sharpened part, and the outline comes last so that no fill cuts into it.
    shapes.push_back({Shape::Polygon, {}, 0, outline, IconWood, QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0, QPolygonF({at(0, 0), at(13, -h * 0.4), at(13, h * 0.4)}), IconLead,
                      QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0, QPolygonF({at(32, -h), at(len - 34, -h), at(len - 34, 0), at(32, 0)}),
                      IconYellow, QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0, QPolygonF({at(32, 0), at(len - 34, 0), at(len - 34, h), at(32, h)}),
                      IconYellowDark, QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0,
                      QPolygonF({at(len - 34, -h), at(len - 20, -h), at(len - 20, h), at(len - 34, h)}), IconMetal,
                      QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0, QPolygonF({at(len - 20, -h), at(len, -h), at(len, h), at(len - 20, h)}),
                      IconEraser, QColor(), 0});
    shapes.push_back({Shape::Polygon, {}, 0, outline, QColor(), IconOutline, stroke});
    return shapes;
}

// Small sizes put rectangle edges on the pixel grid so the frames stay crisp.
QRectF snapped(const QRectF &r, double strokePx)
{
    // An odd line width is centred on half a pixel so it covers whole pixels. In the 32-pixel icon
    // the outer pad's left edge at 1.75 moves to 1.5, and its 1-pixel line fills exactly 1 to 2.
    // Even widths and bare fills go on whole numbers.
    const double offset = (int(std::lround(strokePx)) % 2) ? 0.5 : 0.0;
    auto snap = [offset](double v) { return std::round(v - offset) + offset; };
    // Width and height never round down to zero, so a thin ring stays visible.
    return QRectF(snap(r.left()), snap(r.top()), std::max(1.0, std::round(r.width())),
                  std::max(1.0, std::round(r.height())));
}

QImage renderIcon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = pixels / IconUnits;
    for (const Shape &s : iconShapes(pixels)) {
        double width = s.strokeWidth * k;
        // Rounded before the rectangle is snapped, because snapped chooses its offset from this
        // width.
        if (pixels <= 64 && s.stroke.isValid())
            width = std::max(1.0, std::round(width));
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : Qt::NoBrush);
        p.setPen(s.stroke.isValid() ? QPen(s.stroke, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
        if (s.kind == Shape::Rect) {
            QRectF r(s.rect.topLeft() * k, s.rect.bottomRight() * k);
            if (pixels <= 64)
                r = snapped(r, s.stroke.isValid() ? width : 0);
            p.drawRoundedRect(r, s.radius * k, s.radius * k);
        } else {
            p.drawPolygon(QTransform::fromScale(k, k).map(s.points));
        }
    }
    return image;
}

QString svgColour(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("none");
}

QString iconSvg()
{
    // QString::number writes a decimal point whatever the locale, as SVG requires.
    auto num = [](double v) { return QString::number(v, 'f', 2); };
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <title>Torvex</title>\n");
    // At 256 pixels one unit is one pixel, so the numbers fit the viewBox without scaling.
    for (const Shape &s : iconShapes(256)) {
        QString paint = QStringLiteral(" fill=\"%1\"").arg(svgColour(s.fill));
        if (s.stroke.isValid())
            paint += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                         .arg(svgColour(s.stroke), num(s.strokeWidth));
        if (s.kind == Shape::Rect) {
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"%6/>\n")
                       .arg(num(s.rect.x()), num(s.rect.y()), num(s.rect.width()), num(s.rect.height()),
                            num(s.radius), paint);
        } else {
            QStringList pts;
            for (const QPointF &pt : s.points)
                pts << num(pt.x()) + QLatin1Char(',') + num(pt.y());
            svg += QStringLiteral("  <polygon points=\"%1\"%2/>\n").arg(pts.join(QLatin1Char(' ')), paint);
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

// Old window managers want a palette icon: quantise to the icon's own colours, alpha as on/off.
QImage paletteIcon(const QImage &full)
{
    // Index 0 is the transparent entry. The colour search below starts at 1, so an opaque pixel
    // cannot end up transparent.
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (const QColor &c : {IconOutline, IconPaper, IconDesk, IconRing, IconYellow, IconYellowDark, IconWood,
                            IconLead, IconEraser, IconMetal})
        palette << c.rgb();
    // Halfway tones keep the anti-aliased edges from looking torn.
    palette << mix(IconOutline, IconPaper, 0.5).rgb() << mix(IconOutline, IconDesk, 0.5).rgb()
            << mix(IconOutline, IconYellow, 0.5).rgb() << mix(IconDesk, IconPaper, 0.5).rgb();

    // Undoes the premultiplied alpha. Otherwise the channels of half-covered edge pixels would be
    // too dark and match the wrong entry.
    const QImage src = full.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            if (qAlpha(in[x]) < 128) {
                dst[x] = 0;
                continue;
            }
            int best = 1, bestDist = INT_MAX;
            for (int i = 1; i < palette.size(); ++i) {
                const int dr = qRed(in[x]) - qRed(palette[i]), dg = qGreen(in[x]) - qGreen(palette[i]),
                          db = qBlue(in[x]) - qBlue(palette[i]);
                // Squared distance with green weighted most and blue least. It cannot exceed 9 *
                // 255 * 255 = 585225, which fits an int easily. On a tie the earlier entry wins.
                const int dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (dist < bestDist) {
                    bestDist = dist;
                    best = i;
                }
            }
            dst[x] = uchar(best);
        }
    }
    return out;
}

QImage renderPicture()
{
    QImage image(SceneW, SceneH, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(PaperTone);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawScene(p, 0);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Must happen before QGuiApplication is constructed, since that is when Qt picks its platform
    // plugin. Offscreen lets the program run without a display; a value the caller has set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        // A wrong call returns 2, a failure to create or write something returns 1.
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = renderPicture().save(out.filePath(QStringLiteral("picture.jpg")), "JPEG", 88);
    // From here on ok stands last in each condition, so one failed file does not keep the
    // remaining ones from being written.
    ok = paletteIcon(renderIcon(32)).save(out.filePath(QStringLiteral("mainicon.png")), "PNG") && ok;

    QFile svg(out.filePath(QStringLiteral("torvex.svg")));
    // If open fails, write is skipped; writing nothing counts as a failure too.
    ok = svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && svg.write(iconSvg().toUtf8()) > 0 && ok;
    svg.close();

    // The folder has to be there before the loop, because saving an image does not create it.
    ok = (out.exists(QStringLiteral("icons")) || out.mkdir(QStringLiteral("icons"))) && ok;
    for (int size : {48, 64, 128, 256})
        ok = renderIcon(size).save(out.filePath(QStringLiteral("icons/%1.png").arg(size)), "PNG") && ok;

    if (!ok) {
        std::fprintf(stderr, "could not write every file into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
