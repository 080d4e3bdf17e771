#include "gif.h"

#include "export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

int toBuffer(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

QString failure(const QString &fileName)
{
    return QCoreApplication::translate("Gif", "Die Datei „%1“ lässt sich nicht schreiben: das GIF lässt sich nicht "
                                              "erzeugen, vielleicht reicht der Speicher nicht.")
        .arg(QDir::toNativeSeparators(fileName));
}

// The last frame stays a while, so the end can be read before it repeats.
constexpr int lastHundredths = 300;
// Frames waiting for the encoder: enough to keep it busy, few in memory.
constexpr std::size_t waiting = 4;

} // namespace

std::vector<std::uint64_t> gifSteps(std::uint64_t last)
{
    std::vector<std::uint64_t> steps;
    if (last < gifMostFrames) {
        for (std::uint64_t s = 0; s <= last; ++s)
            steps.push_back(s);
        return steps;
    }
    // i · last / (n − 1) without overflow: last may be near 2^64.
    const std::uint64_t n = gifMostFrames, q = last / (n - 1), r = last % (n - 1);
    for (std::uint64_t i = 0; i < n; ++i)
        steps.push_back(i * q + i * r / (n - 1));
    return steps;
}

GifWriter::GifWriter(QSize size)
    : m_size(size)
{
    int error = 0;
    m_gif = EGifOpen(&m_data, toBuffer, &error);
    if (!m_gif || size.isEmpty() || size.width() > 0xFFFF || size.height() > 0xFFFF) {
        m_failed = true;
        return;
    }
    EGifSetGifVersion(m_gif, true);
    // Each frame brings its own colours; the animation repeats for ever.
    static const char loopName[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};
    m_failed = EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, nullptr) != GIF_OK
               || EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
               || EGifPutExtensionBlock(m_gif, 11, loopName) != GIF_OK
               || EGifPutExtensionBlock(m_gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(m_gif) != GIF_OK;
}

GifWriter::~GifWriter()
{
    if (m_gif)
        EGifCloseFile(m_gif, nullptr);
}

bool GifWriter::add(const QImage &frame, int hundredths)
{
    if (m_failed || frame.isNull())
        return !(m_failed = true);
    const QImage rgb = (frame.size() == m_size ? frame : frame.scaled(m_size, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation))
                           .convertToFormat(QImage::Format_RGB888);
    const auto w = std::size_t(m_size.width()), h = std::size_t(m_size.height());
    std::vector<GifByteType> red(w * h), green(w * h), blue(w * h), indices(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const uchar *line = rgb.constScanLine(int(y));
        for (std::size_t x = 0; x < w; ++x) {
            red[y * w + x] = line[3 * x];
            green[y * w + x] = line[3 * x + 1];
            blue[y * w + x] = line[3 * x + 2];
        }
    }
    ColorMapObject *colours = GifMakeMapObject(256, nullptr);
    if (!colours)
        return !(m_failed = true);
    int count = 256;
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, std::clamp(hundredths, 2, 0xFFFF), NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    bool ok = GifQuantizeBuffer(unsigned(w), unsigned(h), &count, red.data(), green.data(), blue.data(),
                                indices.data(), colours->Colors) == GIF_OK;
    // The quantizer keeps five bits a channel: each colour becomes the mean
    // of the pixels given it, so white paper stays white.
    if (ok) {
        std::vector<std::array<std::uint64_t, 4>> sums(256);
        for (std::size_t i = 0; i < w * h; ++i) {
            auto &sum = sums[indices[i]];
            sum[0] += red[i];
            sum[1] += green[i];
            sum[2] += blue[i];
            ++sum[3];
        }
        for (std::size_t c = 0; c < 256; ++c)
            if (const std::uint64_t n = sums[c][3])
                colours->Colors[c] = {GifByteType((sums[c][0] + n / 2) / n), GifByteType((sums[c][1] + n / 2) / n),
                                      GifByteType((sums[c][2] + n / 2) / n)};
    }
    ok = ok && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
         && EGifPutImageDesc(m_gif, 0, 0, int(w), int(h), false, colours) == GIF_OK;
    for (std::size_t y = 0; ok && y < h; ++y)
        ok = EGifPutLine(m_gif, indices.data() + y * w, int(w)) == GIF_OK;
    GifFreeMapObject(colours);
    m_failed = !ok;
    return ok;
}

QByteArray GifWriter::finish()
{
    const bool closed = m_gif && EGifCloseFile(m_gif, nullptr) == GIF_OK;
    m_gif = nullptr;
    if (m_failed || !closed)
        return {};
    return m_data;
}

GifRecording::GifRecording(std::function<Frame(std::size_t)> frame, std::size_t count, QSize size, int hundredths,
                           const QString &fileName)
    : m_frame(std::move(frame))
    , m_count(count)
    , m_queue(std::make_shared<Queue>())
{
    m_save = new PictureSave(
        [queue = m_queue, count, size, hundredths, fileName](ExportProgress &progress) -> QString {
            GifWriter writer(size);
            for (std::size_t i = 0; i < count; ++i) {
                Frame next;
                {
                    std::unique_lock lock(queue->mutex);
                    while (queue->frames.empty()) {
                        // Cancelled: nothing written, nothing said.
                        if (progress.cancel || queue->stopped)
                            return {};
                        queue->ready.wait_for(lock, std::chrono::milliseconds(50));
                    }
                    next = std::move(queue->frames.front());
                    queue->frames.pop_front();
                }
                if (progress.cancel)
                    return {};
                if (!writer.add(next(), i + 1 == count ? std::max(hundredths, lastHundredths) : hundredths))
                    return failure(fileName);
                progress.permille = int(1000 * (i + 1) / count);
            }
            const QByteArray data = writer.finish();
            return data.isEmpty() ? failure(fileName) : saveWhole(data, fileName);
        },
        fileName);
    setParent(m_save);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &GifRecording::makeFrames);
    m_timer.start();
}

// Goes with its save, whose thread has ended by then.
GifRecording::~GifRecording()
{
    stopFrames();
}

void GifRecording::stop()
{
    // Cancelled before the encoder is woken: it must not end as if done,
    // which would say a file was written that was not.
    m_save->cancel();
    stopFrames();
}

void GifRecording::stopFrames()
{
    m_timer.stop();
    // What makes the frames may hold a view of the run: it goes first.
    m_frame = nullptr;
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->stopped = true;
    }
    m_queue->ready.notify_all();
}

void GifRecording::makeFrames()
{
    // A few frames at a time, then the window answers again.
    QElapsedTimer slice;
    slice.start();
    while (m_made < m_count && slice.elapsed() < 40) {
        {
            const std::lock_guard lock(m_queue->mutex);
            if (m_queue->stopped || m_queue->frames.size() >= waiting)
                return;
        }
        Frame frame;
        // Nothing may escape into Qt: a frame that could not be made fails the save.
        try {
            frame = m_frame(m_made);
        } catch (...) {
            frame = [] { return QImage(); };
        }
        ++m_made;
        {
            const std::lock_guard lock(m_queue->mutex);
            m_queue->frames.push_back(std::move(frame));
        }
        m_queue->ready.notify_one();
    }
    if (m_made == m_count) {
        m_timer.stop();
        m_frame = nullptr;
    }
}
