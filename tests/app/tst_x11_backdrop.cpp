#include <QApplication>
#include <QTest>
#include <xcb/xcb.h>
#include "app/Backdrop.h"

// The backdrop on a real X server (run under Xvfb): it is an ordinary window
// behind the screens, but not a second entry of the program in the task bar.
class TestX11Backdrop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notInTheTaskBar();
    void notInTheTaskBarWhenShownAgain();
    void otherWindowsListed();
};

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The names of the window's _NET_WM_STATE atoms, as a task bar reads them.
QStringList WindowStates(const QWidget& w)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t window = xcb_window_t(w.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    QStringList names;
    if (reply) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)); ++i) {
            xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            if (name)
                names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
            free(name);
        }
        free(reply);
    }
    return names;
}

} // namespace

void TestX11Backdrop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestX11Backdrop::notInTheTaskBar()
{
    Bakgnd b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    const QStringList states = WindowStates(b);
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(states.join(' ')));
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(states.join(' ')));
    // Still an ordinary window, with its caption: a tool window would be
    // kept above the program's other windows, the backdrop is behind them.
    QCOMPARE(b.windowType(), Qt::Window);
    QCOMPARE(b.windowTitle(), QStringLiteral("Pelbrook Ver95"));
}

void TestX11Backdrop::notInTheTaskBarWhenShownAgain()
{
    Bakgnd b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.hide();
    // A window manager drops the states of a window that is withdrawn.
    xcb_delete_property(Connection(), xcb_window_t(b.winId()), Atom("_NET_WM_STATE"));
    xcb_flush(Connection());
    QVERIFY(WindowStates(b).isEmpty());
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QVERIFY2(WindowStates(b).contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(WindowStates(b).join(' ')));
}

void TestX11Backdrop::otherWindowsListed()
{
    QWidget menu;
    menu.setWindowTitle(QStringLiteral("Pelbrook Ver95"));
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!WindowStates(menu).contains("_NET_WM_STATE_SKIP_TASKBAR"));
}

QTEST_MAIN(TestX11Backdrop)
#include "tst_x11_backdrop.moc"
