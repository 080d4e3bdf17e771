// Build step: the stored picture as a label of the layout shows it. A QLabel
// with scaled contents scales its pixmap to its frame at the first paint;
// doing the same here, with the same scaling, gives the very pixels the
// user sees, and the program starts without decoding and scaling the big
// JPEG. Usage: scale_to_frame PICTURE LAYOUT.ui LABEL OUT (.ppm, .png, ...)

#include <QFile>
#include <QImage>
#include <QSize>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The width and height of the label's geometry in a Qt Designer layout.
QSize frameSize(const QString &layoutPath, const QString &label)
{
    QFile file(layoutPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    bool inLabel = false;
    bool inGeometry = false;
    int width = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"widget")
            inLabel = xml.attributes().value(QLatin1String("name")) == label;
        else if (xml.name() == u"property")
            inGeometry = inLabel && xml.attributes().value(QLatin1String("name")) == u"geometry";
        else if (inGeometry && xml.name() == u"width")
            width = xml.readElementText().toInt();
        else if (inGeometry && xml.name() == u"height")
            return QSize(width, xml.readElementText().toInt());
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE LAYOUT.ui LABEL OUT\n", argv[0]);
        return 2;
    }
    const QSize frame = frameSize(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (frame.isEmpty()) {
        std::fprintf(stderr, "%s: no geometry for %s in %s\n", argv[0], argv[3], argv[2]);
        return 1;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    // An opaque picture becomes a pixmap of 32-bit RGB on a true-colour
    // screen; the label scales that image with these very arguments.
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!shown.save(QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[4]);
        return 1;
    }
    return 0;
}
