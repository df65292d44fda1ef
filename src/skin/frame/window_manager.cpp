/*
 * Queries the X server through Qt's native XCB connection. WindowManagerPresent follows the root
 * window's _NET_SUPPORTING_WM_CHECK property to the window it names. ClearIconicStart rewrites a
 * window's WM_HINTS so that its initial state reads normal. Both return early off the xcb platform
 * or without a connection, and every XCB reply is released with free.
 */
#include "skin/frame/window_manager.h"

#include "skin/controls/te_controls.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quillon {

namespace {

// The window that root's _NET_SUPPORTING_WM_CHECK names, 0 when none.
xcb_window_t supportingWindow(xcb_connection_t *c, xcb_window_t root)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return 0;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return 0;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!reply)
        return 0;
    xcb_window_t window = 0;
    if (xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        std::memcpy(&window, xcb_get_property_value(reply), sizeof window);
    std::free(reply);
    return window;
}

} // namespace

bool WindowManagerPresent()
{
    if (QGuiApplication::platformName() != "xcb")
        return OnWayland(); // a compositor manages every window there
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Only the first root screen of the connection is checked.
    return screen && supportingWindow(c, screen->root) != 0;
}

void ClearIconicStart(QWidget &window)
{
    if (QGuiApplication::platformName() != "xcb" || !window.windowHandle())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = xcb_window_t(window.winId());
    // WM_HINTS: flags, input, initial_state, and six more; StateHint is bit 1.
    enum { StateHint = 1 << 1, NormalState = 1, IconicState = 3, Fields = 9 };
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, Fields), nullptr);
    if (!reply)
        return;
    uint32_t hints[Fields] = {};
    const int length = xcb_get_property_value_length(reply);
    // Only a 32-bit property holding at least flags, input and initial_state is copied; otherwise
    // the hints stay zero and the StateHint test returns.
    if (reply->format == 32 && length >= int(3 * sizeof(uint32_t)))
        std::memcpy(hints, xcb_get_property_value(reply), std::min<size_t>(size_t(length), sizeof hints));
    std::free(reply);
    if (!(hints[0] & StateHint) || hints[2] != IconicState)
        return;
    hints[2] = NormalState;
    // Replaces the whole property with nine words; any words the window's property lacked are
    // written as zero.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, Fields, hints);
    // Flushes so the request reaches the server before the window is mapped again.
    xcb_flush(c);
}

} // namespace quillon
