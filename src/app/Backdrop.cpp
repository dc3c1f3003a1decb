#include "app/Backdrop.h"

#include <QGuiApplication>
#ifdef PELBROOK_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace {

#ifdef PELBROOK_XCB
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name),
                                                           nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

// Marks the window, not yet mapped, as one the task bar and the pager leave
// out (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER). Qt has no call for it; it
// keeps the states it finds on a window when it maps it. A tool window would
// be left out too, but window managers keep those above the program's other
// windows, and the backdrop belongs behind them. Elsewhere than on X11
// nothing is done.
void LeaveOutOfTaskBar([[maybe_unused]] QWidget* w)
{
#ifdef PELBROOK_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t window = xcb_window_t(w->winId());
    const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    if (state == XCB_ATOM_NONE)
        return;
    QList<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* have = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)); ++i)
            atoms.append(have[i]);
    }
    std::free(reply);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = Atom(c, name);
        if (a != XCB_ATOM_NONE && !atoms.contains(a))
            atoms.append(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.constData());
    xcb_flush(c);
#endif
}

} // namespace

Bakgnd::Bakgnd() : Screen(QStringLiteral("bakgnd"), QStringLiteral("Pelbrook Ver95"), 9480, 6360)
{
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);
}

void Bakgnd::showEvent(QShowEvent* e)
{
    // Sent before the window is mapped, each time it is shown: a window
    // manager drops the states of a window that was hidden.
    if (!e->spontaneous())
        LeaveOutOfTaskBar(this);
    Screen::showEvent(e);
}
