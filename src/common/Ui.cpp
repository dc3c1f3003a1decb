#include "common/Ui.h"

#include <algorithm>
#include <cmath>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

// Pressing a button's access key moves the focus to the button before it is
// clicked, as a mouse click does, so the entry field being typed in loses the
// focus and is re-read first (Qt itself clicks without moving the focus).
// Enter on a focused button presses it, on a screen as in a dialog.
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
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if (enter && !(k->modifiers() & ~Qt::KeypadModifier)) {
                if (!k->isAutoRepeat())
                    if (auto* b = qobject_cast<QPushButton*>(obj); b && b->isEnabled())
                        b->click();
                return true;
            }
        }
        return false;
    }
};

// Escape typed anywhere on a screen presses the screen's exit button. It is
// looked at before the boxes' own key handling (some of them refuse every
// key with a beep); an open drop-down list is a window of its own and keeps
// its Escape, which closes it.
class EscapeLeaves : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !obj->isWidgetType())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* screen = qobject_cast<Screen*>(static_cast<QWidget*>(obj)->window());
        if (!screen)
            return false;
        // Holding the key down leaves one screen, not the next one too.
        if (k->isAutoRepeat())
            return true;
        return screen->pressExitForEscape();
    }
};

// Entry boxes are yellow while they take input; a disabled one is drawn in
// the grey of a box that cannot be typed into, so the two never look alike.
void EntryPalette(QWidget* w)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Ui::Yellow());
        p.setColor(g, QPalette::Text, Qt::black);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    w->setPalette(p);
}

// A push button drawn with the palette of the button drawn before it when
// the two are the same. Each widget holds its own copy of the palette it
// inherits, and the style keeps a drawn button panel by size, state and the
// palette's identity: buttons of one size and look, as on the main menu, are
// then drawn from one panel instead of one each.
// The width a button's caption needs: its widest line, clear of the frame.
int CaptionWidthNeeded(const QPushButton* b)
{
    const QFontMetrics fm = b->fontMetrics();
    int widest = 0;
    for (const QString& line : Ui::WithoutAccessKeys(b->text()).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + 8;
}

// A caption longer than its button (another language's words run longer
// than the English the screens were laid out for) widens the button into
// the free room beside it, half on each side where there is room, so it is
// not cut off. A caption that fits leaves the button where it was placed.
void GrowToCaption(QPushButton* b)
{
    QWidget* parent = b->parentWidget();
    const int need = CaptionWidthNeeded(b);
    if (!parent || b->isWindow() || need <= b->width())
        return;
    const QRect r = b->geometry();
    // The room between the nearest controls left and right on the
    // button's row (a strip the button stands on is no neighbour), less a
    // small gap.
    int left = 0, right = parent->width();
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == b || w->isWindow() || w->isHidden())
            continue;
        const QRect g = w->geometry();
        if (g.contains(r) || g.bottom() < r.top() || g.top() > r.bottom())
            continue;
        if (g.left() > r.right())
            right = std::min(right, g.left());
        else if (g.right() < r.left())
            left = std::max(left, g.right() + 1);
        else
            return; // already overlapping: its place is its screen's business
    }
    const int gap = std::max(2, Ui::Tw(30));
    const int roomLeft = std::max(0, r.left() - left - gap);
    const int roomRight = std::max(0, right - (r.right() + 1) - gap);
    const int extra = need - r.width();
    int growLeft = std::min(roomLeft, extra / 2);
    const int growRight = std::min(roomRight, extra - growLeft);
    growLeft = std::min(roomLeft, extra - growRight);
    b->setGeometry(r.adjusted(-growLeft, 0, growRight, 0));
}

class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void showEvent(QShowEvent* e) override
    {
        if (!e->spontaneous())
            GrowToCaption(this);
        QPushButton::showEvent(e);
    }

    // The focus frame is drawn only once the keyboard has moved the focus
    // in the window (and an auto-default button turns default as it takes
    // the focus): a focus given any other way, as the window system's
    // activation of a window gives its first button the focus just after
    // the window's first paint, leaves the button as it looks, so it is not
    // drawn again for it.
    bool focusShows() const { return autoDefault() || window()->testAttribute(Qt::WA_KeyboardFocusChange); }
    void focusInEvent(QFocusEvent* e) override
    {
        if (focusShows())
            QPushButton::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // A button held down is let go as ever when the focus leaves it.
        if (focusShows() || isDown() || menu())
            QPushButton::focusOutEvent(e);
    }

    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        static QPalette last;
        if (option->palette == last) {
            // The colour group in use (an inactive window's) stays the button's own.
            const QPalette::ColorGroup group = option->palette.currentColorGroup();
            option->palette = last;
            option->palette.setCurrentColorGroup(group);
        } else {
            last = option->palette;
        }
    }
};

// The completer a box's line edit is given before the box takes it, shared
// by all and never used: the box then makes none of its own.
QCompleter* NoCompleter()
{
    static QCompleter* none = new QCompleter(qApp);
    return none;
}

AccessKeyFocus* AccessKeys()
{
    static AccessKeyFocus* f = new AccessKeyFocus(qApp);
    return f;
}

} // namespace

namespace Ui {

namespace {
double g_layoutScale = 1.0;
// The stage every window is placed on, in twips (the largest window with
// its margins), and room for a window's title bar and frame around the
// tallest of them.
constexpr int StageWidthTwips = 9600;
constexpr int StageHeightTwips = 6800;
constexpr int FrameRoomPixels = 40;
} // namespace

double LayoutScale()
{
    return g_layoutScale;
}

void SetLayoutScale(double scale)
{
    g_layoutScale = std::clamp(scale, 0.3, 1.0);
}

double ScaleToFit(const QSize& available)
{
    if (available.width() <= 0 || available.height() <= 0)
        return 1.0;
    const double w = available.width() / (StageWidthTwips * PixelsPerTwip);
    const double h = (available.height() - FrameRoomPixels) / (StageHeightTwips * PixelsPerTwip);
    return std::clamp(std::min(w, h), 0.3, 1.0);
}

void FitLayoutToScreen()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        SetLayoutScale(ScaleToFit(s->availableGeometry().size()));
}

int Tw(int twips)
{
    return int(std::lround(twips * PixelsPerTwip * g_layoutScale));
}

QRect TwRect(int left, int top, int width, int height)
{
    // The edges are rounded, not the sizes: controls that meet in twips meet
    // in pixels, one that ends where its window ends ends there too, and a
    // gap between two keeps its width whatever the scale.
    const int x = Tw(left), y = Tw(top);
    return QRect(x, y, Tw(left + width) - x, Tw(top + height) - y);
}

QFont Font(double points, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points * FontScale * g_layoutScale);
    f.setBold(bold);
    return f;
}

QFont SerifFont(double points, bool bold)
{
    QFont f;
    f.setFamilies(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(points * FontScale * g_layoutScale);
    f.setBold(bold);
    return f;
}

QColor Blue()
{
    return QColor(0, 0, 160);
}
QColor Cyan()
{
    return QColor(0, 255, 255);
}
QColor Yellow()
{
    return QColor(255, 255, 0);
}
QColor Green()
{
    return QColor(0, 255, 0);
}
QColor Grey()
{
    return QColor(192, 192, 192);
}

void SetBackground(QWidget* w, const QColor& c)
{
    // Only the window colour: buttons and boxes inside keep their own look.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, c.lightness() < 100 ? Qt::white : Qt::black);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips, const QColor& bg, bool border,
                  double points)
{
    auto* l = new ScreenLabel(text, parent);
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

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips, double points)
{
    auto* b = new PushButton(caption, parent);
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
    // Editable through a line edit of its own that comes with a completer:
    // given none, the box makes one (a model over its items and a dozen
    // connections, most of what a box costs to make, six of them on the
    // savings screen) only to drop it below.
    auto* edit = new QLineEdit(c);
    edit->setCompleter(NoCompleter());
    c->setLineEdit(edit);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    c->setFont(Font(points));
    c->setMaxVisibleItems(10);
    EntryPalette(c);
    c->lineEdit()->setPalette(c->palette());
    return c;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    e->setFont(Font(points));
    EntryPalette(e);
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

QString WithoutAccessKeys(const QString& caption)
{
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            s.append(caption.at(i));
        else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
            s.append(caption.at(++i));
    }
    return s;
}

QStringList CaptionLines(const QString& text)
{
    static const QRegularExpression kBreak(QStringLiteral(" {3,}"));
    QStringList lines = text.trimmed().split(kBreak, Qt::SkipEmptyParts);
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

namespace {

// The pixel size whose line spacing is nearest `height`.
QFont FontForLineHeight(const QFont& base, double height)
{
    QFont best = base;
    double bestGap = 1e9;
    for (int px = 1; px <= 200; ++px) {
        QFont f = base;
        f.setPixelSize(px);
        const double gap = std::abs(QFontMetricsF(f).lineSpacing() - height);
        if (gap < bestGap) {
            bestGap = gap;
            best = f;
        }
        if (QFontMetricsF(f).lineSpacing() > height)
            break;
    }
    return best;
}

void PlaceFacingLines(QPlainTextEdit* box, QList<QPair<int, QWidget*>> facing)
{
    QTextDocument* doc = box->document();
    std::sort(facing.begin(), facing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int previous = 0; // blocks before this number are placed
    for (const auto& [line, field] : facing) {
        const QTextBlock anchor = doc->findBlockByNumber(line - 1);
        if (!field || !anchor.isValid() || anchor.text().trimmed().isEmpty())
            continue;
        const QPoint mid = field->mapTo(box->window(), QPoint(0, field->height() / 2));
        const double target = box->viewport()->mapFrom(box->window(), mid).y();
        QList<QTextBlock> blanks;
        for (QTextBlock b = doc->findBlockByNumber(previous); b.isValid() && b.blockNumber() < line - 1; b = b.next())
            if (b.text().trimmed().isEmpty())
                blanks.append(b);
        previous = line;
        for (int i = 0; i < blanks.size(); ++i) {
            const double now = box->cursorRect(QTextCursor(anchor)).center().y();
            const double delta = target - now;
            if (std::abs(delta) < 1)
                break;
            const QTextBlock b = blanks[i];
            const double height = box->document()->documentLayout()->blockBoundingRect(b).height();
            const double wanted = std::max(1.0, height + delta / (blanks.size() - i));
            QTextCharFormat f;
            f.setFont(FontForLineHeight(box->font(), wanted));
            QTextCursor c(b);
            c.setBlockCharFormat(f);
        }
    }
}

} // namespace

void KeepLinesFacingFields(QPlainTextEdit* box, const QList<QPair<int, QWidget*>>& facing)
{
    auto placing = std::make_shared<bool>(false);
    QList<QPair<int, QPointer<QWidget>>> fields;
    for (const auto& f : facing)
        fields.append({f.first, f.second});
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, placing, fields] {
        if (*placing || box->document()->isEmpty())
            return;
        *placing = true;
        QList<QPair<int, QWidget*>> now;
        for (const auto& f : fields)
            now.append({f.first, f.second.data()});
        PlaceFacingLines(box, now);
        *placing = false;
    });
}

void FitCaptionFont(const QList<ScreenLabel*>& labels, CaptionFit fit)
{
    double size = 0;
    for (const ScreenLabel* l : labels) {
        if (l->text().trimmed().isEmpty())
            continue;
        const double fits = l->pointSizeToFit(fit == CaptionFit::WidthAndHeight);
        size = size > 0 ? std::min(size, fits) : fits;
    }
    if (size <= 0)
        return;
    for (ScreenLabel* l : labels) {
        QFont f = l->font();
        if (f.pointSizeF() > size) {
            f.setPointSizeF(size);
            l->setFont(f);
        }
    }
}

QPoint StagePos(int left, int top)
{
    // The stage is the 9600 x 6800 twip area every window's position is given in.
    QPoint origin(0, 0);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        const int w = Tw(StageWidthTwips), h = Tw(StageHeightTwips);
        origin = avail.topLeft() + QPoint(std::max(0, (avail.width() - w) / 2), std::max(0, (avail.height() - h) / 2));
    }
    return origin + QPoint(Tw(left), Tw(top));
}

} // namespace Ui

QRect ScreenLabel::textRect() const
{
    QRect r = contentsRect();
    const int m = margin();
    r.adjust(m, m, -m, -m);
    // A framed label keeps half an "x" clear of its frame on both sides.
    if (frameWidth() > 0 && indent() < 0) {
        const int pad = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) / 2;
        r.adjust(pad, 0, -pad, 0);
    } else if (indent() > 0) {
        r.adjust(indent(), 0, -indent(), 0);
    }
    return r;
}

ScreenLabel::Shown ScreenLabel::laidOut(const QRect& r, const QFont& font) const
{
    Shown sh;
    sh.text = text();
    sh.font = font;
    sh.rect = r;
    const Qt::Alignment a = alignment();
    sh.flags = int(a) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (wordWrap()) {
        // The caption's own lines where they fit; also where they do not but
        // the caption cannot stand on one line either (a box below it takes
        // the room): then its lines, in the smaller font found below, rather
        // than the words broken wherever the width runs out, gap included.
        const QStringList lines = Ui::CaptionLines(sh.text);
        const QFontMetrics fm(font);
        if (lines.size() > 1
            && (lines.size() * fm.lineSpacing() <= r.height() + 2
                || fm.horizontalAdvance(sh.text.trimmed()) > r.width())) {
            sh.text = lines.join(QLatin1Char('\n'));
            sh.flags = int(Qt::AlignHCenter) | int(a & Qt::AlignVertical_Mask) | int(Qt::TextWordWrap);
        }
    }
    return sh;
}

int ScreenLabel::textHeightNeeded() const
{
    QRect r = textRect();
    r.setHeight(100000);
    const Shown sh = laidOut(r, font());
    return QFontMetrics(font()).boundingRect(r, sh.flags, sh.text).height();
}

double ScreenLabel::pointSizeToFit(bool height) const
{
    // The caption's own lines, or the words of a caption without breaks of
    // its own (word wrap puts each on a line where the width runs out).
    QStringList units = Ui::CaptionLines(text());
    if (units.size() == 1 && wordWrap())
        units = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QRect area = height ? shownRect() : textRect();
    QFont f = font();
    const double full = f.pointSizeF();
    for (double size = full; size > full * 0.5; size *= 0.98) {
        f.setPointSizeF(size);
        const QFontMetrics fm(f);
        // Laid out as the label lays it out: each on one line, within the room.
        bool fits = true;
        for (const QString& u : units) {
            const QRect r = fm.boundingRect(QRect(0, 0, area.width(), 100000),
                                            int(Qt::AlignHCenter | Qt::TextWordWrap), u);
            fits = fits && r.width() <= area.width() && r.height() < fm.lineSpacing() + fm.height() / 2;
        }
        if (fits && height) {
            const Shown sh = laidOut(area, f);
            const QRect need = fm.boundingRect(area, sh.flags, sh.text);
            fits = need.width() <= area.width() && need.height() <= area.height();
        }
        if (fits)
            return size;
    }
    return full * 0.5;
}

int ScreenLabel::heightAroundText() const
{
    return height() - contentsRect().height() + 2 * margin();
}

QRect ScreenLabel::shownRect() const
{
    QRect r = textRect();
    // A box standing inside the label's lower part (an entry box under its
    // caption) leaves the text only the room above it.
    if (QWidget* parent = parentWidget()) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == this || qobject_cast<QLabel*>(w) || w->isWindow() || !w->isVisibleTo(parent))
                continue;
            const QRect g(mapFromParent(w->geometry().topLeft()), w->size());
            if (g.intersects(r) && g.top() > r.top() + r.height() / 4)
                r.setBottom(std::min(r.bottom(), g.top() - 1));
        }
    }
    return r;
}

ScreenLabel::Shown ScreenLabel::shown() const
{
    const QRect r = shownRect();
    Shown sh = laidOut(r, font());
    // Too big for the box: smaller, in steps, until it all shows.
    const double full = font().pointSizeF();
    for (int step = 0; step < 12 && full > 0; ++step) {
        const QRect need = QFontMetrics(sh.font).boundingRect(r, sh.flags, sh.text);
        if (need.width() <= r.width() && need.height() <= r.height())
            break;
        const double smaller = sh.font.pointSizeF() * 0.93;
        if (smaller < full * 0.55)
            break;
        sh.font.setPointSizeF(smaller);
    }
    return sh;
}

void ScreenLabel::paintEvent(QPaintEvent* e)
{
    if (text().isEmpty() || buddy() || textFormat() == Qt::RichText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const Shown sh = shown();
    p.setFont(sh.font);
    style()->drawItemText(&p, sh.rect, sh.flags, palette(), isEnabled(), sh.text, foregroundRole());
}

Screen::Screen(const QString& formName, const QString& caption, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setFixedSize(Ui::Tw(widthTwips), Ui::Tw(heightTwips));
    setFont(Ui::Font(9.75));
    static EscapeLeaves* escape = [] {
        auto* f = new EscapeLeaves(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)escape;
}

void Screen::setEscapeLeaves(bool on)
{
    m_escapeLeaves = on;
}

bool Screen::pressExitForEscape()
{
    if (!m_escapeLeaves || !m_exit || !m_exit->isEnabled() || !m_exit->isVisibleTo(this))
        return false;
    m_exit->click();
    return true;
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
    m_unloading = true;
    guardButtons();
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

void Screen::guardButtons()
{
    // Gone, or hidden under a screen it opened (a chart, its own file
    // dialog): no button acts. While one of its dialogs runs, its exit does
    // not. A press already on its way when the screen was hidden (an access
    // key's) thus never works on a screen the user is not in.
    const bool all = m_unloading || m_hidden;
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        b->blockSignals(all || (b == m_exit && m_dialogs > 0));
}

void Screen::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    m_hidden = true;
    guardButtons();
}

void Screen::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || !m_hidden)
        return;
    m_hidden = false;
    guardButtons();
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
    if (m_screen->m_dialogs++ == 0)
        m_screen->guardButtons();
}

Screen::DialogScope::~DialogScope()
{
    if (!m_screen || --m_screen->m_dialogs > 0)
        return;
    m_screen->guardButtons();
    if (m_screen->m_deleteWanted) {
        m_screen->m_deleteWanted = false;
        // The delete held back was delivered, which marks the object as
        // asked already; unmarked, the new request is not dropped.
        m_screen->d_ptr->deleteLaterCalled = false;
        m_screen->deleteLater();
    }
}
