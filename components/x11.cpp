#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

#include <fontconfig/fontconfig.h>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Asks for a window's activation as a pager or task bar does. Some window
// managers (kwin) refuse a program's own request when a window it blocks was
// just clicked, and keep the keys with that blocked window.
void activateAsTaskBar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window->isVisible())
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // source: a pager
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, false, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

class ModalActivation : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        // Keyboard grabs and the pointer's own focus are passing.
        if (focus->mode != XCB_NOTIFY_MODE_NORMAL || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *focused = QWidget::find(WId(focus->event));
        if (!modal || !focused || focused->window() == modal || !modal->isVisible())
            return false;
        // Qt handles the event and asks for the modal window itself; ask
        // again, once that is done, in the way every window manager follows.
        QMetaObject::invokeMethod(
            modal, [modal = QPointer<QWidget>(modal)] {
                if (modal && modal == QApplication::activeModalWidget())
                    activateAsTaskBar(modal);
            },
            Qt::QueuedConnection);
        return false;
    }
};

struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The family of fontconfig's best match, asked as Qt asks it for the
// stand-ins of a missing family: upright, in the user's language.
QString bestMatch(const QString &family)
{
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    const Pattern defaults(FcPatternCreate());
    FcChar8 *language = nullptr;
    if (defaults) {
        FcDefaultSubstitute(defaults.get());
        if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch)
            FcPatternAddString(pattern.get(), FC_LANG, language);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(name));
}

} // namespace

QString systemStandIn(const QString &family)
{
    return bestMatch(family);
}

void markAsNormalWindow(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t normal = atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &normal);
    // The window manager clears the state when the window is hidden; Qt adds
    // its own to what it finds.
    const xcb_atom_t states[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
}

void keepModalWindowsActive()
{
    if (!x11Connection())
        return;
    static ModalActivation filter;
    qApp->installNativeEventFilter(&filter);
}
