// SPDX-FileCopyrightText: 2026 The kymata authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FrameEstimate.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace ui {
namespace {

// A window manager answers a request for the frame within a few
// milliseconds; one that has not answered in this time never will.
constexpr int answerWaitMs = 250;
constexpr unsigned long answerPollMs = 2;

// An xcb reply, freed with free() as xcb asks.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> own(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property, as owned bytes and a view.
struct Cardinals {
    XcbReply<xcb_get_property_reply_t> reply{nullptr, &std::free};
    std::span<const std::uint32_t> values;
};

Cardinals property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                   std::uint32_t count)
{
    Cardinals read;
    read.reply = own(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, count), nullptr));
    if (read.reply && read.reply->format == 32 && read.reply->type == type) {
        read.values = {static_cast<const std::uint32_t*>(xcb_get_property_value(read.reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(read.reply.get()) / 4)};
    }
    return read;
}

// The root window of the window's screen.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const auto tree = own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// True when a window manager runs: the window it names as its own exists.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root)
{
    const Cardinals check =
        property(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    return !check.values.empty() && rootOf(connection, check.values[0]) != XCB_WINDOW_NONE;
}

// True when the window manager lists the hint among those it supports.
bool supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t hint)
{
    constexpr std::uint32_t manyHints = 1024;
    const Cardinals supported =
        property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, manyHints);
    return std::find(supported.values.begin(), supported.values.end(), hint) != supported.values.end();
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Cardinals read = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (read.values.size() != 4) {
        return std::nullopt;
    }
    return QMargins(static_cast<int>(read.values[0]), static_cast<int>(read.values[2]),
                    static_cast<int>(read.values[1]), static_cast<int>(read.values[3]));
}

std::optional<QMargins> x11Frame(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (const auto known = frameExtents(connection, window, extents)) {
        return known;
    }
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    if (!windowManagerRuns(connection, root)) {
        return QMargins();
    }
    if (!supports(connection, root, request)) {
        return std::nullopt;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const QDeadlineTimer answered(answerWaitMs);
    while (!answered.hasExpired()) {
        if (const auto estimate = frameExtents(connection, window, extents)) {
            return estimate;
        }
        QThread::msleep(answerPollMs);
    }
    return std::nullopt;
}

} // namespace

std::optional<QMargins> estimatedFrame(const QWidget& window)
{
    // Making the window's native window does not show it.
    const WId id = window.winId();
    // The headless platform offers the X11 interface too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        return x11Frame(x11->connection(), static_cast<xcb_window_t>(id));
    }
    if (const QWindow* handle = window.windowHandle()) {
        return handle->frameMargins();
    }
    return std::nullopt;
}

} // namespace ui
