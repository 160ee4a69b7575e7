#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window manager of the ICCCM owns the selection WM_S<screen>.
bool ownsManagerSelection(xcb_connection_t* c, int screen)
{
    const xcb_atom_t selection = atomNamed(c, ("WM_S" + std::to_string(screen)).c_str());
    if (selection == XCB_ATOM_NONE)
        return false;
    const auto reply = owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

// The window a window's _NET_SUPPORTING_WM_CHECK names, none without one.
xcb_window_t supportingWindow(xcb_connection_t* c, xcb_window_t of, xcb_atom_t check)
{
    const auto reply =
        owned(xcb_get_property_reply(c, xcb_get_property(c, 0, of, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// An EWMH window manager names a window of its own on the root window, and
// that window names itself (a name left by a manager that has ended names
// a window that is gone).
bool hasSupportingWindow(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atomNamed(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t manager = supportingWindow(c, root, check);
    return manager != XCB_WINDOW_NONE && supportingWindow(c, manager, check) == manager;
}

// The root window above the window, and the number of its screen.
struct Root {
    xcb_window_t window = XCB_WINDOW_NONE;
    int screen = 0;
};

Root rootAbove(xcb_connection_t* c, xcb_window_t window)
{
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return {};
    int screen = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem > 0; xcb_screen_next(&it)) {
        if (it.data->root == tree->root)
            return {tree->root, screen};
        ++screen;
    }
    return {};
}

}  // namespace

bool windowManagerDecoratesLater(const QWindow& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const Root root = rootAbove(c, xcb_window_t(window.winId()));
    return root.window != XCB_WINDOW_NONE &&
           (hasSupportingWindow(c, root.window) || ownsManagerSelection(c, root.screen));
}
