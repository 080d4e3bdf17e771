#include "windowing.h"

#include "x11.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>


void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return; // the user's choice; -platform on the command line wins anyway
    // Native Wayland lets no program place its windows. Wayland stays the
    // fallback where the X server cannot be reached, in a session that names
    // one: without it the attempt only adds Wayland's own complaint.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

QPoint fittedPosition(const QRect &frame, const QRect &area)
{
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {fit(frame.x(), frame.width(), area.x(), area.width()),
            fit(frame.y(), frame.height(), area.y(), area.height())};
}

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The owner's screen, or the one at the point for a window without owner.
QRect availableArea(QPoint at, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::screenAt(at);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The frame around a window's client area. Until the window manager has
// told its frame, the owner's stands in: the same window manager draws both.
// (While kwin is still framing a window, Qt may read a frame smaller than
// the window from it.)
// Margins a window manager has told: none, or a kwin frame still being
// made, are not.
bool known(const QMargins &m)
{
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

QRect outerFrame(const QWidget *window, const QWidget *owner)
{
    QMargins margins = frameMargins(window);
    if (!known(margins))
        margins = owner && known(frameMargins(owner)) ? frameMargins(owner) : QMargins();
    return window->geometry().marginsAdded(margins);
}

// Puts a window's frame at a place: its client area moves by the same amount,
// which means the same whether or not the frame is known yet.
void moveFrame(QWidget *window, const QRect &frame, QPoint to)
{
    window->setGeometry(window->geometry().translated(to - frame.topLeft()));
}

// Once the window system has shown a window, moves its frame where it should
// be if it is elsewhere; then leaves the window to the user. Where asked, a
// move the window manager makes a moment later (openbox may still centre a
// box over its owner) is undone once, when the window's own frame is known.
class FrameCheck : public QObject
{
public:
    using Wanted = std::function<QPoint(const QRect &frame)>;

    FrameCheck(QWidget *window, const QWidget *owner, Wanted wanted, bool settle = false)
        : QObject(window)
        , m_window(window)
        , m_owner(owner)
        , m_wanted(std::move(wanted))
        , m_settle(settle)
    {
        window->installEventFilter(this);
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = m_window->windowHandle();
        if (watched == m_window && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            m_exposed = true;
            check();
            if (!m_settle) {
                m_window->removeEventFilter(this);
                deleteLater();
                return false;
            }
            QTimer::singleShot(1000, this, [this] {
                m_window->removeEventFilter(this);
                deleteLater();
            });
        } else if (watched == m_window && event->type() == QEvent::Move && m_settle && m_exposed
                   && known(frameMargins(m_window))) {
            // Once it has had to be undone, the window is left alone.
            QTimer::singleShot(0, this, [this] { m_settle = m_settle && !check(); });
        }
        return false;
    }

private:
    // Whether the frame had to be moved.
    bool check()
    {
        const QRect frame = outerFrame(m_window, m_owner);
        const QPoint wanted = m_wanted(frame);
        if (wanted == frame.topLeft())
            return false;
        moveFrame(m_window, frame, wanted);
        return true;
    }

    QWidget *m_window;
    QPointer<const QWidget> m_owner;
    Wanted m_wanted;
    bool m_settle;
    bool m_exposed = false;
};

} // namespace

void placeAtDesignedPosition(QWidget *window, const QWidget *owner)
{
    const QVariant designed = window->property("designedPosition");
    if (!designed.isValid())
        return;
    // Not yet framed: its owner's frame is the best guess (the same window
    // manager draws both).
    const QMargins margins = frameMargins(owner ? owner : window);
    const QRect frame(designed.toPoint(), window->size().grownBy(margins));
    // Before the native window exists, move() places the frame.
    window->move(fittedPosition(frame, availableArea(frame.topLeft(), owner)));
    new FrameCheck(window, owner, [owner](const QRect &frame) {
        return fittedPosition(frame, availableArea(frame.topLeft(), owner));
    });
}

QPoint centredPosition(const QSize &frame, const QRect &area)
{
    const QPoint middle(area.x() + (area.width() - frame.width()) / 2,
                        area.y() + (area.height() - frame.height()) / 2);
    return fittedPosition(QRect(middle, frame), area);
}

void centreOnScreen(QWidget *window, const QWidget *owner)
{
    // Window managers centre an owned window over its owner, and some ignore
    // where the program asks it to be before it is framed.
    const auto area = [window, owner] {
        return availableArea(window->geometry().center(), owner);
    };
    const QRect frame = outerFrame(window, owner);
    moveFrame(window, frame, centredPosition(frame.size(), area()));
    new FrameCheck(window, owner, [area](const QRect &frame) { return centredPosition(frame.size(), area()); }, true);
}

namespace {

// Runs an action each time a window is about to be shown: its native window
// exists then, and the window system has not yet seen it mapped.
class BeforeShowing : public QObject
{
public:
    BeforeShowing(QWidget *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void setOwner(QWidget *window, QWidget *owner)
{
    new BeforeShowing(window, [window, owner] {
        if (owner->windowHandle())
            window->windowHandle()->setTransientParent(owner->windowHandle());
    });
}

void frameAsNormalWindow(QWidget *window)
{
    new BeforeShowing(window, [window] { markAsNormalWindow(window); });
}
