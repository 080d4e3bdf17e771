#pragma once

// A run's steps as an animated GIF for slides and a learning platform:
// frames made on the window's thread a few at a time, reduced to 256
// colours each and encoded on the thread of a PictureSave, into a file
// written whole or not at all.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PictureSave;
struct GifFileType;

// At most so many frames; a longer run gives every so many steps.
constexpr std::uint64_t gifMostFrames = 300;

// The steps 0 … last shown as frames: every step, or gifMostFrames of them
// evenly spread with the first and the last among them.
std::vector<std::uint64_t> gifSteps(std::uint64_t last);

// Encodes frames of one size one after another; each in its own 256
// colours, the animation repeating.
class GifWriter
{
public:
    explicit GifWriter(QSize size);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    // Shown for `hundredths` of a second; scaled to the size where it has
    // another. False where the encoder failed.
    bool add(const QImage &frame, int hundredths);
    // The file's bytes; empty where anything failed.
    QByteArray finish();

private:
    GifFileType *m_gif = nullptr;
    QSize m_size;
    QByteArray m_data;
    bool m_failed = false;
};

// The frames of a run, painted on the window's thread a few at a time as
// the encoder takes them, so the window goes on answering; each frame is a
// function the encoder calls for its image (a copy of the tree painted, or
// a picture painted there). Stopped, it makes no frame again.
class GifRecording : public QObject
{
    Q_OBJECT

public:
    using Frame = std::function<QImage()>;
    // Frame `i` of `count`, made on the window's thread; `hundredths` each,
    // the last one held longer. The recording belongs to its save.
    GifRecording(std::function<Frame(std::size_t)> frame, std::size_t count, QSize size, int hundredths,
                 const QString &fileName);
    ~GifRecording() override;

    // The save of the file, to follow and to own.
    PictureSave *save() const { return m_save; }
    // Makes no more frames and cancels the save: at once, for a run about
    // to go away.
    void stop();

private:
    void makeFrames();
    void stopFrames();

    struct Queue {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<Frame> frames;
        bool stopped = false;
    };
    std::function<Frame(std::size_t)> m_frame;
    std::size_t m_count, m_made = 0;
    std::shared_ptr<Queue> m_queue;
    QTimer m_timer;
    PictureSave *m_save = nullptr;
};
