/*
 * Finds the frame margins of an X11 window in two ways: by asking the window manager and polling
 * for its answer, or on a property event that reports a change. Both end in frameExtents(), which
 * reads the property from the server and scales it, so the event serves only as a trigger. The
 * reads are blocking round trips on Qt's own xcb connection, and a failed one becomes an empty
 * value.
 */
#include "frameextents.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Window managers answer within a few milliseconds; a window is not held back longer than this.
constexpr int AnswerMilliseconds = 200;

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct Atoms {
    xcb_atom_t supported;
    xcb_atom_t supportingWmCheck;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t frameExtents;
};

xcb_atom_t intern(xcb_connection_t *x, std::string_view name)
{
    // xcb allocates replies with malloc and leaves them to the caller; the deleter frees them on
    // every path.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, name.size(), name.data()), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The program has one connection to one X server.
const Atoms &atoms(xcb_connection_t *x)
{
    static const Atoms names { intern(x, "_NET_SUPPORTED"), intern(x, "_NET_SUPPORTING_WM_CHECK"),
                               intern(x, "_NET_REQUEST_FRAME_EXTENTS"), intern(x, "_NET_FRAME_EXTENTS") };
    return names;
}

// A property of 32-bit values; empty where the window does not have it.
std::vector<quint32> property(xcb_connection_t *x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                              quint32 length)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, false, window, name, type, 0, length), nullptr),
        &std::free);
    // The format is 0 for an absent property, and a property of another type comes without values,
    // so both yield an empty vector.
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values.
    return { values, values + xcb_get_property_value_length(reply.get()) / 4 };
}

// The property holds left, right, top and bottom, in pixels of the screen.
std::optional<QMargins> frameExtents(xcb_connection_t *x, const QWidget &window)
{
    const std::vector<quint32> extents = property(x, window.internalWinId(), atoms(x).frameExtents,
                                                  XCB_ATOM_CARDINAL, 4);
    if (extents.size() != 4)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    // QMargins takes left, top, right, bottom, hence the index order 0, 2, 1, 3: the values 8, 8,
    // 60, 8 at ratio 2 give 4, 30, 4, 4.
    return QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio), qRound(extents[1] / ratio),
                    qRound(extents[3] / ratio));
}

xcb_window_t rootOf(xcb_connection_t *x, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A window manager runs (its check window names itself) and says that it answers the request.
bool answersFrameRequests(xcb_connection_t *x, xcb_window_t root)
{
    const std::vector<quint32> check = property(x, root, atoms(x).supportingWmCheck, XCB_ATOM_WINDOW, 1);
    // A root property left behind by a finished manager names a window that is gone or no longer
    // confirms itself, so the second read must return the same id.
    if (check.size() != 1
        || property(x, check.front(), atoms(x).supportingWmCheck, XCB_ATOM_WINDOW, 1) != check)
        return false;
    const std::vector<quint32> supported = property(x, root, atoms(x).supported, XCB_ATOM_ATOM, 4096);
    return std::find(supported.cbegin(), supported.cend(), atoms(x).requestFrameExtents) != supported.cend();
}

} // namespace

QMargins requestFrameExtents(QWidget &window)
{
    xcb_connection_t *x = connection();
    if (!x)
        return {};
    // winId() creates the native window if there is none yet; the polling below uses
    // internalWinId(), which would not.
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = rootOf(x, id);
    // A failed rootOf() gives window 0, whose properties read as empty, so that case returns here
    // too.
    if (!answersFrameRequests(x, root))
        return {};
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms(x).requestFrameExtents;
    xcb_send_event(x, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(x);
    // The answer is the property set on the window; its notification would come only through the
    // event loop, which must not run inside a handler.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    // The property is read at least once, and the calling thread blocks meanwhile; a value already
    // present ends the wait on the first pass.
    do {
        if (const std::optional<QMargins> extents = frameExtents(x, window))
            return *extents;
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}

std::optional<QMargins> announcedFrameExtents(const QWidget &window, const QByteArray &eventType,
                                              const void *message)
{
    xcb_connection_t *x = connection();
    if (!x || eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events that came through SendEvent.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    // A deleted property also raises this event, but leaves no values to read.
    if (change->window != window.internalWinId() || change->atom != atoms(x).frameExtents
        || change->state != XCB_PROPERTY_NEW_VALUE)
        return std::nullopt;
    return frameExtents(x, window);
}
