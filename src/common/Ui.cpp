#include "common/Ui.h"

#include <cmath>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Pressing a button's access key moves the focus to the button before it is
// clicked, as a mouse click does, so the entry field being typed in loses the
// focus and is re-read first (Qt itself clicks without moving the focus).
class AccessKeyFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut) {
            auto* w = static_cast<QWidget*>(obj);
            if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
                w->setFocus(Qt::ShortcutFocusReason);
        }
        return false;
    }
};

AccessKeyFocus* AccessKeys()
{
    static AccessKeyFocus* f = new AccessKeyFocus(qApp);
    return f;
}

} // namespace

namespace Ui {

int Tw(int twips)
{
    return int(std::lround(twips * PixelsPerTwip));
}

QRect TwRect(int left, int top, int width, int height)
{
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

QFont Font(double points, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points * FontScale);
    f.setBold(bold);
    return f;
}

QFont SerifFont(double points, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(points * FontScale);
    f.setBold(bold);
    return f;
}

QColor Blue() { return QColor(0, 0, 160); }
QColor Cyan() { return QColor(0, 255, 255); }
QColor Yellow() { return QColor(255, 255, 0); }
QColor Green() { return QColor(0, 255, 0); }
QColor Grey() { return QColor(192, 192, 192); }

void SetBackground(QWidget* w, const QColor& c)
{
    // Only the window colour: buttons and boxes inside keep their own look.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, c.lightness() < 100 ? Qt::white : Qt::black);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips,
                  const QColor& bg, bool border, double points)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    l->setFont(Font(points));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (border)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(l, bg);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, bg.lightness() < 100 ? Qt::white : Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                        double points)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    b->setFont(Font(points));
    b->setAutoDefault(false);
    b->installEventFilter(AccessKeys());
    return b;
}

QComboBox* MakeCombo(QWidget* parent, const QString& name, QRect twips, double points)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    c->setFont(Font(points));
    c->setMaxVisibleItems(10);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Yellow());
    p.setColor(QPalette::Text, Qt::black);
    c->setPalette(p);
    c->lineEdit()->setPalette(p);
    return c;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    e->setFont(Font(points));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Yellow());
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}

QPlainTextEdit* MakeHelpBox(QWidget* parent, const QString& name, QRect twips, double points)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    t->setFont(Font(points));
    t->setReadOnly(true);
    t->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, Cyan());
    p.setColor(QPalette::Text, Qt::black);
    t->setPalette(p);
    t->hide();
    return t;
}

QPoint StagePos(int left, int top)
{
    // The stage is the 9600 x 6800 twip area the forms were laid out on.
    QPoint origin(0, 0);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        const int w = Tw(9600), h = Tw(6800);
        origin = avail.topLeft() + QPoint(std::max(0, (avail.width() - w) / 2),
                                          std::max(0, (avail.height() - h) / 2));
    }
    return origin + QPoint(Tw(left), Tw(top));
}

} // namespace Ui

Screen::Screen(const QString& formName, const QString& caption, int widthTwips, int heightTwips,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setFixedSize(Ui::Tw(widthTwips), Ui::Tw(heightTwips));
    setFont(Ui::Font(9.75));
}

void Screen::placeAt(int leftTwips, int topTwips)
{
    move(Ui::StagePos(leftTwips, topTwips));
}

void Screen::unload()
{
    // A click already on its way (a close request's exit, an access key's
    // press) finds the screen gone and does nothing: leaving runs once, and
    // no button works on the tables the leaving released.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        b->blockSignals(true);
    m_unloading = true;
    close();
    deleteLater();
}

void Screen::closeEvent(QCloseEvent* e)
{
    if (m_unloading) {
        e->accept();
        return;
    }
    // Closed by the window manager: behave as the exit button, later, so the
    // exit handler never runs inside the close event it was asked from.
    e->ignore();
    if (m_exit && m_exit->isEnabled() && !dialogOpen())
        QTimer::singleShot(0, m_exit, [b = m_exit] { b->click(); });
}

bool Screen::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete && m_dialogs > 0) {
        // Deleted once its last message box or dialog has returned.
        m_deleteWanted = true;
        return true;
    }
    return QWidget::event(e);
}

Screen::DialogScope::DialogScope(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* s = qobject_cast<Screen*>(p->window())) {
            m_screen = s;
            break;
        }
    if (!m_screen)
        return;
    if (m_screen->m_dialogs++ == 0 && m_screen->m_exit)
        m_screen->m_exitWasBlocked = m_screen->m_exit->blockSignals(true);
}

Screen::DialogScope::~DialogScope()
{
    if (!m_screen || --m_screen->m_dialogs > 0)
        return;
    if (m_screen->m_exit && !m_screen->m_unloading)
        m_screen->m_exit->blockSignals(m_screen->m_exitWasBlocked);
    if (m_screen->m_deleteWanted) {
        m_screen->m_deleteWanted = false;
        // The delete held back was delivered, which marks the object as
        // asked already; unmarked, the new request is not dropped.
        m_screen->d_ptr->deleteLaterCalled = false;
        m_screen->deleteLater();
    }
}
