#include "windowing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

#include <xcb/xcb.h>

void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return; // the user's choice; -platform on the command line wins anyway
    // Native Wayland lets no program place its windows. Wayland stays the
    // fallback where the X server cannot be reached.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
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

// Moves a window that sticks out of the screen, once the window system has
// shown it and its frame is known; then leaves it to the user.
class FrameCheck : public QObject
{
public:
    FrameCheck(QWidget *window, const QWidget *owner)
        : QObject(window)
        , m_window(window)
        , m_owner(owner)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
            m_window->windowHandle()->installEventFilter(this);
        if (watched == m_window->windowHandle() && event->type() == QEvent::Expose
            && m_window->windowHandle()->isExposed()) {
            const QRect frame = m_window->frameGeometry();
            const QPoint fitted = fittedPosition(frame, availableArea(frame.topLeft(), m_owner));
            if (fitted != frame.topLeft())
                m_window->windowHandle()->setFramePosition(fitted);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    const QWidget *m_owner;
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
    new FrameCheck(window, owner);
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
    new BeforeShowing(window, [window] {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || QGuiApplication::platformName() != u"xcb")
            return;
        xcb_connection_t *connection = x11->connection();
        const auto atom = [connection](const char *name) {
            const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(qstrlen(name)), name);
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
            const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
            return result;
        };
        const auto id = xcb_window_t(window->winId());
        const xcb_atom_t normal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &normal);
        // The window manager clears the state when the window is hidden; Qt
        // adds its own to what it finds.
        const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            2, states);
    });
}
