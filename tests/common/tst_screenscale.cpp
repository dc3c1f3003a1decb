#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/Translations.h"
#include "calc/CalculatorFrame.h"
#include "calc/retire/CdnMortExtras.h"
#include "common/DocumentFiles.h"
#include "common/FileChoosers.h"
#include "common/FileDialogs.h"
#include "common/Grid.h"
#include "common/InCurVal.h"
#include "common/NamInput.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "common/Ui.h"
#include "funds/CsvImportDialog.h"
#include "app/SymbolFonts.h"
#include "funds/CurrValue.h"
#include "funds/FunChose.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/PerformanceScreen.h"
#include "networth/DispNet.h"
#include "funds/FundTableScreen.h"
#include "funds/RecordEntry.h"

// The screens as they are drawn on screens of another pixel ratio (the
// desktop's scale, QT_SCALE_FACTOR) and size: the layout is fitted to the
// screen as the program fits it at start-up. On each, nothing the user reads
// is cut off (a label's, a button's, an option's or a box's text, the item
// a drop-down list shows, a grid cell, the last column beside the scroll
// bar, a list's item, a chart axis's labels), no two controls overlap (nor
// touch, where that misleads: see TouchMisleads), and the window fits the
// screen. The dialogs and the windows beside the screens (the help viewer,
// the chart screen, the message boxes) are checked as their commands open
// them. A text to read in a box of its own may scroll down, not sideways; a
// grid that scrolls sideways (a file's columns) is not cut.
//
// The pixel ratio can only be chosen before the application is made, so the
// program runs itself once per screen: started plainly it starts one copy of
// itself per row of atScale_data() (with --at SCALE WIDTHxHEIGHT) and passes
// when each of them does.

namespace {

struct Setting {
    const char* name;
    const char* scale;
    int width;
    int height;
    // The program's language ("" for its own English).
    const char* language = "";
};

// Screens in device pixels, with the desktop's scale. German texts run
// longer than the English: the screens must make room for them.
const Setting kSettings[] = {
    {"1.0 on 1920x1080", "1", 1920, 1080},
    {"1.5 on 1920x1080", "1.5", 1920, 1080},
    {"2.0 on 1920x1080", "2", 1920, 1080},
    {"1.0 on 1024x600", "1", 1024, 600},
    {"1.5 on 1366x768", "1.5", 1366, 768},
    {"2.0 on 1280x800", "2", 1280, 800},
    {"de 1.0 on 1280x1024", "1", 1280, 1024, "de"},
    {"de 1.0 on 1024x600", "1", 1024, 600, "de"},
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Label(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A control made of others: its parts are its own business.
bool IsContainer(const QWidget* w)
{
    return qobject_cast<const QGroupBox*>(w)
        || (w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject);
}

// Controls that touch without overlapping, where that misleads: a button
// touching anything, an entry box touching what stands above or below it
// (it reads as the box of the caption it touches). A caption just left of
// its box is where it belongs.
bool TouchMisleads(const QWidget* a, const QWidget* b)
{
    auto button = [](const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) != nullptr; };
    auto box = [](const QWidget* w) { return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w); };
    if (button(a) || button(b))
        return true;
    if (!box(a) && !box(b))
        return false;
    const QRect ra = a->geometry(), rb = b->geometry();
    return ra.bottom() + 1 == rb.top() || rb.bottom() + 1 == ra.top();
}

// A plain background a control may stand on: a label (an entry box in the
// lower part of its caption's label) or a frame.
bool IsBackground(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || w->metaObject() == &QFrame::staticMetaObject;
}

// The part of a line edit its text is drawn in.
QRect TextArea(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    return r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
}

class Faults {
public:
    void add(const QString& f) { m_list << f; }
    bool none() const { return m_list.isEmpty(); }
    QString text() const { return m_list.join(QStringLiteral("\n  ")); }

private:
    QStringList m_list;
};

void CheckLabel(const QLabel* l, Faults& f)
{
    if (l->text().trimmed().isEmpty())
        return;
    const QString what = Label(l) + QStringLiteral(" \"") + l->text().simplified() + QLatin1Char('"');
    if (auto* s = qobject_cast<const ScreenLabel*>(l)) {
        const ScreenLabel::Shown sh = s->shown();
        const QRect need = QFontMetrics(sh.font).boundingRect(sh.rect, sh.flags, sh.text);
        if (need.width() > sh.rect.width() || need.height() > sh.rect.height())
            f.add(QStringLiteral("%1 is cut off: needs %2x%3 in %4x%5")
                      .arg(what)
                      .arg(need.width())
                      .arg(need.height())
                      .arg(sh.rect.width())
                      .arg(sh.rect.height()));
        // Nothing standing on the label (a box, a button) covers its text.
        if (QWidget* parent = l->parentWidget()) {
            const QRect text = need.translated(l->pos()).intersected(l->geometry());
            for (QObject* o : parent->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (w && w != l && !w->isWindow() && w->isVisibleTo(parent) && !qobject_cast<QLabel*>(w)
                    && w->geometry().intersects(text))
                    f.add(QStringLiteral("%1 runs under %2").arg(what, Label(w)));
            }
        }
        if (sh.font.pointSizeF() < l->font().pointSizeF())
            f.add(QStringLiteral("%1 is drawn smaller than its font (%2 pt for %3 pt)")
                      .arg(what)
                      .arg(sh.font.pointSizeF(), 0, 'f', 2)
                      .arg(l->font().pointSizeF(), 0, 'f', 2));
        return;
    }
    const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // A label with a buddy shows its "&" as the access key's underline.
    const QString shownText = l->buddy() ? Ui::WithoutAccessKeys(l->text()) : l->text();
    const QRect need = l->fontMetrics().boundingRect(r, flags, shownText);
    if (need.width() > r.width() || need.height() > r.height())
        f.add(QStringLiteral("%1 is cut off: needs %2x%3 in %4x%5")
                  .arg(what)
                  .arg(need.width())
                  .arg(need.height())
                  .arg(r.width())
                  .arg(r.height()));
}

void CheckButton(const QPushButton* b, Faults& f)
{
    QString caption = Ui::WithoutAccessKeys(b->text());
    const QFontMetrics fm = b->fontMetrics();
    // A caption of two lines is as wide as its wider line.
    const QStringList lines = caption.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line) + 4);
    const int height = int(lines.size()) * fm.height();
    if (width > b->width() || height > b->height())
        f.add(QStringLiteral("button %1 \"%2\" is cut off: needs %3x%4 in %5x%6")
                  .arg(Label(b), caption.replace(QLatin1Char('\n'), QLatin1Char(' ')))
                  .arg(width)
                  .arg(height)
                  .arg(b->width())
                  .arg(b->height()));
}

// An option's or a check box's caption beside its mark: as wide as the
// style says the two need.
void CheckToggle(const QAbstractButton* b, Faults& f)
{
    const QString caption = Ui::WithoutAccessKeys(b->text());
    if (caption.trimmed().isEmpty())
        return;
    const QSize need = b->sizeHint();
    if (need.width() > b->width() || b->fontMetrics().height() > b->height())
        f.add(QStringLiteral("option %1 \"%2\" is cut off: needs %3x%4 in %5x%6")
                  .arg(Label(b), caption)
                  .arg(need.width())
                  .arg(b->fontMetrics().height())
                  .arg(b->width())
                  .arg(b->height()));
}

// A drop-down list's field shows the item chosen, whole. (An editable
// one's box is checked as a line edit; the other items are read in the
// list it drops down.)
void CheckCombo(const QComboBox* c, Faults& f)
{
    if (c->isEditable() || c->currentIndex() < 0)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    // The style draws the text a pixel in from either side of the field.
    const QRect field =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).adjusted(1, 0, -1, 0);
    const QFontMetrics fm = c->fontMetrics();
    const QString t = c->currentText();
    const int need = fm.horizontalAdvance(t) + (c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4);
    if (need > field.width())
        f.add(QStringLiteral("choice %1 \"%2\" is cut off: %3 in %4").arg(Label(c), t).arg(need).arg(field.width()));
    if (fm.height() > field.height() + 2)
        f.add(QStringLiteral("choice %1 is too low for its text: %2 in %3").arg(Label(c)).arg(fm.height()).arg(field.height()));
}

// A list's items (a tree's cells): each item in view shows its whole text
// in its place, and in a list the item does not run past the list's right
// edge (a file name seen only by scrolling sideways is cut off). Items
// above or below the part in view are scrolled, not cut.
void CheckItemView(const QAbstractItemView* v, Faults& f)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const auto* tree = qobject_cast<const QTreeView*>(v);
    const QRect port = v->viewport()->rect();
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.font = v->font();
    opt.fontMetrics = v->fontMetrics();
    const int small = v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
    opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(small, small);
    opt.decorationPosition = QStyleOptionViewItem::Left;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.textElideMode = v->textElideMode();
    const QModelIndex root = v->rootIndex();
    int firstShown = -1;
    for (int c = 0; c < m->columnCount(root); ++c) {
        if (tree && tree->isColumnHidden(c))
            continue;
        if (firstShown < 0)
            firstShown = c;
        for (int r = 0; r < m->rowCount(root); ++r) {
            const QModelIndex i = m->index(r, c, root);
            const QString t = i.data(Qt::DisplayRole).toString();
            const QRect at = v->visualRect(i);
            if (t.isEmpty() || !at.isValid() || at.top() < port.top() || at.bottom() > port.bottom())
                continue;
            const QSize need = v->itemDelegateForIndex(i)->sizeHint(opt, i);
            // The first column of a list or a tree ends at the list's edge.
            const int right = c == firstShown ? std::min(at.right(), port.right()) : at.right();
            const int room = right - at.left() + 1;
            if (need.width() > room)
                f.add(QStringLiteral("list %1 item \"%2\" is cut off: needs %3 in %4")
                          .arg(Label(v), t)
                          .arg(need.width())
                          .arg(room));
            if (v->fontMetrics().height() > at.height())
                f.add(QStringLiteral("list %1 item \"%2\" is too low for its text").arg(Label(v), t));
        }
    }
}

// A text to read in a box of its own (a help text, a guide) may scroll
// down, but its lines wrap to the box: none runs off its right side.
void CheckTextBox(const QAbstractScrollArea* e, Faults& f)
{
    if (e->horizontalScrollBar()->maximum() > 0)
        f.add(QStringLiteral("text box %1 runs %2 pixels off its right side")
                  .arg(Label(e))
                  .arg(e->horizontalScrollBar()->maximum()));
}

// Where a line edit draws its text (its padding blanks aside), from the
// left of the first character to the right of the last, as it has scrolled
// it; empty for a text of blanks.
std::optional<std::pair<int, int>> TextSpan(const QLineEdit* e)
{
    const QString t = e->text();
    int first = 0;
    while (first < t.size() && t[first].isSpace())
        ++first;
    if (first == t.size())
        return std::nullopt;
    const QFontMetrics fm = e->fontMetrics();
    const int cursor = e->cursorPosition();
    // The cursor's rectangle reaches 5 pixels left of where it stands.
    const int cursorX = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() + 5;
    const int left = cursorX
        - (cursor >= first ? fm.horizontalAdvance(t.mid(first, cursor - first))
                           : -fm.horizontalAdvance(t.mid(cursor, first - cursor)));
    const int right = cursorX + fm.horizontalAdvance(t.mid(cursor));
    return std::make_pair(left, right);
}

// The shown text lies inside the box's text area.
void CheckLineEdit(const QLineEdit* e, Faults& f)
{
    const auto span = TextSpan(e);
    if (!span)
        return;
    const QRect area = TextArea(e);
    const QString what = Label(e->parentWidget() && qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget() : e);
    if (span->first < area.left() || span->second > area.right() + 1)
        f.add(QStringLiteral("box %1 \"%2\" is cut off: text from %3 to %4, room from %5 to %6")
                  .arg(what, e->text())
                  .arg(span->first)
                  .arg(span->second)
                  .arg(area.left())
                  .arg(area.right() + 1));
    if (e->fontMetrics().height() > area.height() + 2)
        f.add(QStringLiteral("box %1 is too low for its text: %2 in %3")
                  .arg(what)
                  .arg(e->fontMetrics().height())
                  .arg(area.height()));
}

void CheckGrid(const Grid* g, Faults& f)
{
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    int total = 0;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->isColumnHidden(c))
            total += g->columnWidth(c);
    // A grid that scrolls sideways (a file's columns) shows the rest there.
    if (total > g->viewport()->width() && !g->horizontalScrollBar()->isVisible())
        f.add(QStringLiteral("grid %1: its columns (%2 wide) run under the scroll bar (room %3)")
                  .arg(Label(g))
                  .arg(total)
                  .arg(g->viewport()->width()));
    const QFontMetrics fm = g->fontMetrics();
    for (int c = 0; c < g->cols(); ++c) {
        const int room = g->columnWidth(c) - 2 * margin;
        // The heading, in its own lines where they fit the heading row's
        // height, else wrapped at its words.
        const QString heading = g->text(0, c);
        const QStringList lines = Ui::CaptionLines(heading);
        const int headHeight = g->headingView()->rowHeight(0);
        const QRect cell(0, 0, g->columnWidth(c) - 2 * margin, headHeight);
        QRect need;
        if (lines.size() > 1 && lines.size() * fm.lineSpacing() <= headHeight + 2)
            need = fm.boundingRect(cell, int(Qt::AlignCenter), lines.join(QLatin1Char('\n')));
        else
            need = fm.boundingRect(cell, int(Qt::AlignCenter | Qt::TextWordWrap), heading);
        if (need.width() > cell.width() || need.height() > cell.height())
            f.add(QStringLiteral("grid %1 heading %2 \"%3\" is cut off: needs %4x%5 in %6x%7")
                      .arg(Label(g))
                      .arg(c)
                      .arg(heading.simplified())
                      .arg(need.width())
                      .arg(need.height())
                      .arg(cell.width())
                      .arg(cell.height()));
        for (int r = 1; r < g->rows(); ++r) {
            const QString t = g->text(r, c);
            if (t.isEmpty() || g->isRowHidden(r))
                continue;
            if (fm.horizontalAdvance(t) > room)
                f.add(QStringLiteral("grid %1 cell (%2, %3) \"%4\" is cut off: %5 in %6")
                          .arg(Label(g))
                          .arg(r)
                          .arg(c)
                          .arg(t)
                          .arg(fm.horizontalAdvance(t))
                          .arg(room));
            if (fm.height() > g->rowHeight(r))
                f.add(QStringLiteral("grid %1 row %2 is too low for its text").arg(Label(g)).arg(r));
        }
    }
}

// The controls standing side by side in `parent` (a window or a frame),
// then those inside each frame among them.
void CheckPlacing(const QWidget* parent, Faults& f)
{
    QList<const QWidget*> placed;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // A resizable window's grip is drawn over its corner.
        if (w && !w->isWindow() && w->isVisibleTo(parent) && !qobject_cast<const QSizeGrip*>(w))
            placed.append(w);
    }
    const QRect inside = parent->rect();
    for (const QWidget* w : placed) {
        if (!inside.contains(w->geometry()))
            f.add(QStringLiteral("%1 leaves %2").arg(Label(w), Label(parent)));
        if (IsContainer(w))
            CheckPlacing(w, f);
    }
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            const QRect a = placed[i]->geometry(), b = placed[j]->geometry();
            if (!a.intersects(b) && !(a.adjusted(-1, -1, 1, 1).intersects(b) && TouchMisleads(placed[i], placed[j])))
                continue;
            // A box standing on its label, a button on its strip.
            if ((a.contains(b) && IsBackground(placed[i])) || (b.contains(a) && IsBackground(placed[j])))
                continue;
            f.add(QStringLiteral("%1 (%2,%3 %4x%5) %6 %7 (%8,%9 %10x%11)")
                      .arg(Label(placed[i]))
                      .arg(a.x())
                      .arg(a.y())
                      .arg(a.width())
                      .arg(a.height())
                      .arg(a.intersects(b) ? QStringLiteral("overlaps") : QStringLiteral("touches"))
                      .arg(Label(placed[j]))
                      .arg(b.x())
                      .arg(b.y())
                      .arg(b.width())
                      .arg(b.height()));
        }
}

// A chart's axes draw their labels whole: an axis that has cut a label
// short ("1...") says so.
void CheckChart(const QGraphicsView* v, Faults& f)
{
    if (!v->scene())
        return;
    for (const QGraphicsItem* item : v->scene()->items()) {
        const QGraphicsObject* chart = item->toGraphicsObject();
        if (!chart || item->parentItem())
            continue;
        for (const QObject* axis : chart->findChildren<QObject*>())
            if (axis->property("labelsTruncated").toBool())
                f.add(QStringLiteral("chart %1: an axis's labels are cut off").arg(Label(v)));
    }
}

// A grid's own parts (its heading) are checked with the grid.
bool InGrid(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const Grid*>(p))
            return true;
    return false;
}

QString CheckScreen(QWidget* screen)
{
    Faults f;
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Room for the title bar and the frame the window manager adds.
    // A maximised window is the screen's own size.
    const int frame = screen->isMaximized() ? 0 : 40;
    if (screen->width() > avail.width() || screen->height() + frame > avail.height())
        f.add(QStringLiteral("the window (%1x%2) does not fit the screen (%3x%4)")
                  .arg(screen->width())
                  .arg(screen->height())
                  .arg(avail.width())
                  .arg(avail.height()));
    // Painted once, so each box has scrolled its text as it shows it.
    (void)screen->grab();
    CheckPlacing(screen, f);
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            CheckLabel(l, f);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            CheckButton(b, f);
        else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
            CheckToggle(static_cast<QAbstractButton*>(w), f);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            CheckLineEdit(e, f);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            CheckCombo(c, f);
        else if (auto* g = qobject_cast<Grid*>(w))
            CheckGrid(g, f);
        else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            CheckTextBox(static_cast<QAbstractScrollArea*>(w), f);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(v) && !InGrid(v))
            CheckItemView(v, f);
        else if (auto* view = qobject_cast<QGraphicsView*>(w))
            CheckChart(view, f);
    }
    return f.text();
}

} // namespace

// One run at one screen setting (the copy started with --at).
class TestScreensAtScale : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void screens_data();
    void screens();
    void dialogs_data();
    void dialogs();
    void longNameShowsItsStart();
    void helpLinesLevelWithBoxes_data();
    void helpLinesLevelWithBoxes();

private:
    // The screen `which` as it opens.
    QWidget* open(const QString& which);
    // The screen showing a result: a calculator's worked example (with a
    // name as long as a fund's, where it takes a name).
    void calculate(QWidget* screen, const QString& which);
    // Fails listing what is cut off or overlaps on `w` (the `when` of it).
    void verifyShown(QWidget* w, const QString& when);
    // What is cut off or overlaps on `w`, listed on the output too.
    QString faultsOf(QWidget* w, const QString& when);
    // Runs `open`, which shows the modal window `name` (a dialog, a message
    // box) and waits for it; checks it once it is the one shown, waiting
    // first until `ready` holds (when given), then closes it as Escape does.
    // Fails listing its faults.
    void checkModal(const QString& name, const std::function<void()>& open,
                    const std::function<bool(QWidget*)>& ready = {});

    MessageRecorder* m_msgs = nullptr;
    std::unique_ptr<QWidget> m_screen;
    QTemporaryDir m_dir;
};

void TestScreensAtScale::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

void TestScreensAtScale::cleanup()
{
    SetFileDialogHook(nullptr);
    DeleteOpenCharts();
    if (HelpViewer* v = HelpViewer::current())
        delete v;
    m_screen.reset();
    delete m_msgs;
    m_msgs = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestScreensAtScale::screens_data()
{
    QTest::addColumn<QString>("screen");
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
    QTest::newRow("MenuMain") << QStringLiteral("MenuMain");
    QTest::newRow("RecordEntry") << QStringLiteral("RecordEntry");
    QTest::newRow("RecordsDisplay") << QStringLiteral("RecordsDisplay");
    for (const char* name : {"FundMenu", "FunChose", "CurrValue", "Performance", "DispNet", "SymbolFonts"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // The small input dialogs: the price, and the blank line to insert.
    QTest::newRow("InCurVal") << QStringLiteral("InCurVal");
    QTest::newRow("InCurVal insert") << QStringLiteral("InCurVal insert");
}

QWidget* TestScreensAtScale::open(const QString& which)
{
    QWidget* w = nullptr;
    if (which == QLatin1String("MenuMain")) {
        w = new MenuMain;
    } else if (which == QLatin1String("RecordEntry")) {
        w = new RecordEntry;
    } else if (which == QLatin1String("RecordsDisplay")) {
        // The sample book's records, every one.
        if (!ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")))
            return nullptr;
        State().SelFund = Book::AllRecordsRow;
        auto* table = new FundTableScreen(DisplayView::Records);
        table->show();
        table->ShowRecords();
        return table;
    } else if (which == QLatin1String("FundMenu") || which == QLatin1String("FunChose")
               || which == QLatin1String("CurrValue") || which == QLatin1String("Performance")) {
        // With the sample book in memory.
        if (!ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")))
            return nullptr;
        if (which == QLatin1String("FundMenu"))
            w = new FundMenu;
        else if (which == QLatin1String("FunChose"))
            w = new FunChose;
        else if (which == QLatin1String("CurrValue"))
            w = new CurrValue;
        else {
            // Every fund priced, so the table opens at once.
            ShowBookInfo();
            for (int i = 1; i <= State().RowCount; ++i)
                State().FundTotals(2, i) = Currency::fromDouble(20.0);
            w = new PerformanceScreen(QDate(1995, 12, 31));
        }
    } else if (which == QLatin1String("DispNet")) {
        // A copy of the sample: the runs at each setting open it at once.
        const QString copy = m_dir.filePath(QStringLiteral("NetSampl.KZW"));
        if (!QFile::copy(QFINDTESTDATA("../../data/NetSampl.KZW"), copy))
            return nullptr;
        auto* sheet = new DispNet;
        sheet->show();
        sheet->openStatementFile(copy);
        w = sheet;
    } else if (which == QLatin1String("SymbolFonts")) {
        w = new SymbolFonts;
    } else if (which == QLatin1String("InCurVal")) {
        w = new InCurVal(nullptr);
    } else if (which == QLatin1String("InCurVal insert")) {
        w = new InCurVal(nullptr, 12);
    } else if (const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(which))) {
        w = row->make();
    }
    if (!w)
        return nullptr;
    w->show();
    QApplication::setActiveWindow(w);
    return w;
}

void TestScreensAtScale::calculate(QWidget* screen, const QString& which)
{
    const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(which));
    auto* calc = qobject_cast<CalculatorFrame*>(screen);
    if (!row || !calc)
        return;
    for (const TypedEntry& e : row->example)
        TypeInto(Find<QWidget>(calc, QString::fromLatin1(e.field)), QString::fromLatin1(e.text), nullptr);
    if (auto* name = calc->findChild<QLineEdit*>(QStringLiteral("NamInv")))
        TypeInto(name, QStringLiteral("Royal Canadian Equity Fund"), nullptr);
    FocusOn(calc->button(CalculatorFrame::Calc));
    QTest::mouseClick(calc->button(CalculatorFrame::Calc), Qt::LeftButton);
}

QString TestScreensAtScale::faultsOf(QWidget* w, const QString& when)
{
    QApplication::processEvents();
    if (const QString dir = qEnvironmentVariable("PELBROOK_SCREENSHOTS"); !dir.isEmpty())
        w->grab().save(QDir(dir).filePath(QStringLiteral("%1 %2 at %3 on %4x%5.png")
                                              .arg(QString::fromLatin1(QTest::currentDataTag()), when,
                                                   qEnvironmentVariable("QT_SCALE_FACTOR"))
                                              .arg(QGuiApplication::primaryScreen()->size().width())
                                              .arg(QGuiApplication::primaryScreen()->size().height())));
    const QString faults = CheckScreen(w);
    if (!faults.isEmpty())
        // In full: a failure's own message is cut short.
        std::fprintf(stdout, "%s %s, at layout scale %g, pixel ratio %g:\n  %s\n", QTest::currentDataTag(),
                     qPrintable(when), Ui::LayoutScale(), w->devicePixelRatioF(), qPrintable(faults));
    return faults;
}

void TestScreensAtScale::verifyShown(QWidget* w, const QString& when)
{
    if (!faultsOf(w, when).isEmpty())
        QFAIL("what is cut off or overlaps is listed above");
}

void TestScreensAtScale::checkModal(const QString& name, const std::function<void()>& open,
                                    const std::function<bool(QWidget*)>& ready)
{
    QString faults;
    bool reached = false;
    QElapsedTimer clock;
    clock.start();
    // Its timers go with it, should the window never show.
    QObject waiting;
    std::function<void()> look = [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d->objectName() != name || !d->isVisible()) {
            if (clock.elapsed() < 5000)
                QTimer::singleShot(1, &waiting, look);
            return;
        }
        reached = true;
        QApplication::setActiveWindow(d);
        if (ready)
            (void)QTest::qWaitFor([&] { return ready(d); }, 2000);
        faults = faultsOf(d, name + QStringLiteral(" as opened"));
        if (auto* dlg = qobject_cast<QDialog*>(d))
            dlg->reject();
    };
    QTimer::singleShot(0, &waiting, look);
    open();
    QVERIFY2(reached, qPrintable(name + QStringLiteral(" did not show")));
    if (!faults.isEmpty())
        QFAIL("what is cut off or overlaps is listed above");
}

void TestScreensAtScale::screens()
{
    QFETCH(QString, screen);
    QWidget* w = open(screen);
    QVERIFY(w);
    m_screen.reset(w);
    verifyShown(w, QStringLiteral("as opened"));
    calculate(w, screen);
    QVERIFY2(m_msgs->count() == 0, qPrintable(m_msgs->last().text));
    verifyShown(w, QStringLiteral("with a result"));
}

void TestScreensAtScale::dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* name :
         {"Extras mortgage", "Extras loan", "Calcyear", "InCurVal", "InCurVal line", "NamInput", "CsvImport records",
          "CsvImport prices", "CsvPreview", "TypeWords", "DateOrder", "RecentFiles", "RestoreVersion",
          "FileDialog open", "FileDialog save", "HelpViewer", "WealthGuide", "About", "Chart", "LongMessage"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The program's dialogs and its windows beside the screens, each as the
// command that shows it opens it.
void TestScreensAtScale::dialogs()
{
    QFETCH(QString, dialog);
    // The boxes are shown as the user sees them, not answered by the hook.
    delete m_msgs;
    m_msgs = nullptr;
    auto parent = [this](const QString& which) {
        m_screen.reset(open(which));
        return m_screen.get();
    };
    if (dialog.startsWith(QLatin1String("Extras"))) {
        QWidget* calc = parent(dialog.endsWith(QLatin1String("loan")) ? QStringLiteral("LoanPmt")
                                                                         : QStringLiteral("Canadian"));
        QVERIFY(calc);
        // With the boxes filled as far as their amounts go.
        auto filled = [](QWidget* d) {
            const QList<QPair<const char*, const char*>> entries = {
                {"InPayment", "12,345,678.90"},     {"InExtra", "1,234,567.89"},     {"InExtraFrom", "480"},
                {"InOnceMonth_1", "480"},           {"InOnceAmount_1", "1,234,567.89"}, {"InOnceMonth_12", "120"},
                {"InOnceAmount_12", "250,000.00"}};
            for (const auto& [name, text] : entries)
                Find<QLineEdit>(d, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
            return true;
        };
        checkModal(
            QStringLiteral("CdnMortExtras"),
            [&] { QTest::mouseClick(Find<QPushButton>(calc, QStringLiteral("Extras")), Qt::LeftButton); }, filled);
    } else if (dialog == QLatin1String("Calcyear")) {
        // Shown over the savings screen, modal without a loop of its own.
        QWidget* calc = parent(QStringLiteral("Savings"));
        QVERIFY(calc);
        QTest::mouseClick(Find<QPushButton>(calc, QStringLiteral("SmalSav")), Qt::LeftButton);
        auto* year = qobject_cast<QDialog*>(TopLevel(QStringLiteral("Calcyear")));
        QVERIFY(year);
        QApplication::setActiveWindow(year);
        const QString faults = faultsOf(year, QStringLiteral("as opened"));
        year->reject();
        QVERIFY2(faults.isEmpty(), "what is cut off or overlaps is listed above");
    } else if (dialog.startsWith(QLatin1String("InCurVal"))) {
        const std::optional<int> line =
            dialog.endsWith(QLatin1String("line")) ? std::optional<int>(24) : std::nullopt;
        checkModal(QStringLiteral("InCurVal"), [&] { (void)ShowInCurVal(nullptr, line); });
    } else if (dialog == QLatin1String("NamInput")) {
        checkModal(QStringLiteral("NamInput"), [] { (void)ShowNamInput(nullptr); });
    } else if (dialog.startsWith(QLatin1String("Csv")) || dialog == QLatin1String("TypeWords")) {
        const bool prices = dialog.endsWith(QLatin1String("prices"));
        const QString file = m_dir.filePath(prices ? QStringLiteral("Kurse.csv") : QStringLiteral("Konto.csv"));
        WriteFile(file, prices ? QByteArray("Fund;Price\n"
                                            "Blue Ridge Growth Fund;12,50\n"
                                            "Royal Canadian Equity Fund;8,25\n")
                               : QByteArray("Date;Fund;Type;Shares;Price;Commission\n"
                                            "15.01.1996;Blue Ridge Growth Fund;Buy;10;12,50;1,00\n"
                                            "16.01.1996;Royal Canadian Equity Fund;Buy;5;2,00;\n"
                                            "17.01.1996;Royal Canadian Equity Fund;Interest;;;\n"));
        SetFileDialogHook([file](FilePurpose, const QString&) { return file; });
        QWidget* menu = parent(QStringLiteral("FundMenu"));
        QVERIFY(menu);
        const auto import = [&] { prices ? (void)ImportPricesFromCsv(menu) : (void)ImportRecordsFromCsv(menu); };
        if (dialog.startsWith(QLatin1String("CsvImport"))) {
            checkModal(QStringLiteral("CsvImport"), import);
        } else {
            // The preview, or the words of each type, opened from the mapping.
            const bool words = dialog == QLatin1String("TypeWords");
            auto inner = [&](QWidget* mapping) {
                checkModal(dialog, [&] {
                    QTest::mouseClick(Find<QPushButton>(mapping, words ? QStringLiteral("WordsButton")
                                                                       : QStringLiteral("PreviewButton")),
                                      Qt::LeftButton);
                });
                return true;
            };
            checkModal(QStringLiteral("CsvImport"), import, inner);
        }
    } else if (dialog == QLatin1String("DateOrder")) {
        checkModal(QStringLiteral("Message"), [] {
            (void)AskDateOrder(nullptr, QStringLiteral("03/04/1996"),
                               CsvMapping::tr("Import Records from CSV"));
        });
    } else if (dialog == QLatin1String("RecentFiles") || dialog == QLatin1String("RestoreVersion")) {
        SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
        const QString book = m_dir.filePath(QStringLiteral("Household Accounts 2026.kzs"));
        const QByteArray sample = ReadAll(QFINDTESTDATA("../../data/Dtasampl.KZS"));
        WriteFile(book, sample);
        const bool recent = dialog == QLatin1String("RecentFiles");
        if (recent) {
            // One of them moved away since.
            WriteFile(m_dir.filePath(QStringLiteral("Dtasampl.KZS")), sample);
            NoteRecentFile(RecentKind::FundBook,
                           QStringLiteral("/home/margaret/Documents/Household Accounts/Savings Plan 1995.kzs"));
            NoteRecentFile(RecentKind::FundBook, m_dir.filePath(QStringLiteral("Dtasampl.KZS")));
            NoteRecentFile(RecentKind::FundBook, book);
            checkModal(QStringLiteral("RecentFiles"), [] { (void)ChooseRecentFile(nullptr, RecentKind::FundBook); });
        } else {
            // Three saves, each keeping what it replaced.
            for (int i = 0; i < 3; ++i) {
                QVERIFY(KeepBackup(book));
                WriteFile(book, sample);
            }
            QCOMPARE(BackupsOf(book).size(), 3);
            checkModal(QStringLiteral("RestoreVersion"), [&] {
                (void)ChooseVersionToRestore(nullptr, book, QStringLiteral("book"), DescribeFundBookBytes);
            });
        }
        SetPersonalSettingsPathOverride(QString());
    } else if (dialog.startsWith(QLatin1String("FileDialog"))) {
        // A folder of books, the one in memory proposed for a save.
        for (const char* name : {"Dtasampl.KZS", "Household Accounts 2026.kzs", "Savings Plan 1995.kzs"})
            WriteFile(m_dir.filePath(QString::fromLatin1(name)), QByteArray());
        RememberFileFolder(m_dir.filePath(QStringLiteral("Dtasampl.KZS")));
        QWidget* menu = parent(QStringLiteral("FundMenu"));
        QVERIFY(menu);
        State().FileTitle = QStringLiteral("Household Accounts 2026.kzs");
        const FilePurpose purpose =
            dialog.endsWith(QLatin1String("save")) ? FilePurpose::SaveFundBook : FilePurpose::OpenFundBook;
        // Checked once the folder's files are listed, and the moment the
        // dialog then takes to lay them out has passed (as for a person, who
        // reads them after that).
        auto listed = [](QWidget* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            for (QAbstractItemView* v : fd->findChildren<QAbstractItemView*>())
                if (v->isVisibleTo(fd) && !qobject_cast<QHeaderView*>(v) && v->model()
                    && v->model()->rowCount(v->rootIndex()) >= 3) {
                    QTest::qWait(20);
                    return true;
                }
            return false;
        };
        checkModal(QStringLiteral("FileDir"), [&] { (void)RunFileDialog(menu, purpose); }, listed);
        ForgetFileFolder();
    } else if (dialog == QLatin1String("HelpViewer") || dialog == QLatin1String("WealthGuide")) {
        // The build puts the guides beside the program; the tests run there.
        SetGuideDirectoryOverride(QDir::currentPath());
        QWidget* menu = parent(QStringLiteral("MenuMain"));
        QVERIFY(HelpViewer::Open(dialog == QLatin1String("HelpViewer") ? Guide::UserGuide : Guide::WealthGuide, menu));
        SetGuideDirectoryOverride(QString());
        verifyShown(HelpViewer::current(), QStringLiteral("as opened"));
    } else if (dialog == QLatin1String("About")) {
        QWidget* menu = parent(QStringLiteral("MenuMain"));
        checkModal(QStringLiteral("Message"), [&] { ShowAbout(menu); });
    } else if (dialog == QLatin1String("Chart")) {
        // The savings' years, drawn from the calculator's result.
        QWidget* calc = parent(QStringLiteral("Savings"));
        QVERIFY(calc);
        calculate(calc, QStringLiteral("Savings"));
        QTest::mouseClick(Find<QPushButton>(calc, QStringLiteral("Graphs")), Qt::LeftButton);
        QWidget* chart = TopLevel(QStringLiteral("Form1"));
        QVERIFY2(chart, "the chart screen did not open (its module could not be loaded?)");
        QApplication::setActiveWindow(chart);
        verifyShown(chart, QStringLiteral("as opened"));
    } else if (dialog == QLatin1String("LongMessage")) {
        // A long text, with a file's whole path in it.
        const QString text =
            QStringLiteral("The book /home/margaret/Documents/Pelbrook/Household Accounts 2026.kzs was changed by "
                           "another program after it was opened here. Saving now writes over those changes; the "
                           "file as it is on disk is kept as an earlier version, which Restore an Earlier Version "
                           "brings back. Save the book in memory under another name to keep both.");
        checkModal(QStringLiteral("Message"), [&] {
            ShowMessage(nullptr, text, QStringLiteral("Changed on Disk"), MsgButtons::OkCancel, MsgIcon::Warning);
        });
    } else {
        QFAIL("no such dialog");
    }
}

// A name longer than the box shows its start once the box is left: its
// first letter whole at the box's left edge.
void TestScreensAtScale::longNameShowsItsStart()
{
    QWidget* w = open(QStringLiteral("Compound"));
    QVERIFY(w);
    m_screen.reset(w);
    auto* name = Find<QLineEdit>(w, QStringLiteral("NamInv"));
    QVERIFY(name);
    const QString longName = QStringLiteral("Canadian Balanced Equity Growth Fund, Series A");
    TypeInto(name, longName, Find<QWidget>(w, QStringLiteral("Calc1")));
    QCOMPARE(name->text(), longName);
    QVERIFY(name->fontMetrics().horizontalAdvance(longName) > TextArea(name).width());
    (void)w->grab();
    const auto span = TextSpan(name);
    QVERIFY(span);
    QVERIFY2(span->first >= TextArea(name).left(),
             qPrintable(QStringLiteral("the name starts at %1, the box's text at %2")
                            .arg(span->first)
                            .arg(TextArea(name).left())));
}

using Facing = QList<QPair<int, QString>>;

void TestScreensAtScale::helpLinesLevelWithBoxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Facing>("facing");
    const Facing savings{{4, "InLumpInv"}, {8, "InInvest"}, {12, "InIncrRate"},
                         {16, "InRate"},   {20, "InTerm"},  {24, "inInflatRate"}};
    QTest::newRow("Savings") << QStringLiteral("Savings") << savings;
    QTest::newRow("SavingComp") << QStringLiteral("SavingComp") << savings;
    QTest::newRow("Plan401K") << QStringLiteral("Plan401K")
                              << Facing{{3, "InCurrBal"},   {6, "InCurrSal"},      {10, "InCntrbRate"},
                                        {14, "InCompRate"}, {18, "InAnnSalRaise"}, {21, "InRetnRate"},
                                        {25, "InInflRate"}, {28, "InNumYears"}};
}

// The help text's lines that speak of an entry box (an example's value, an
// instruction) stand level with it, the boxes placed as this scale places
// them.
void TestScreensAtScale::helpLinesLevelWithBoxes()
{
    QFETCH(QString, screen);
    QFETCH(Facing, facing);
    auto* calc = qobject_cast<CalculatorFrame*>(open(screen));
    QVERIFY(calc);
    m_screen.reset(calc);
    QTest::mouseClick(calc->button(CalculatorFrame::Help), Qt::LeftButton);
    QPlainTextEdit* box = calc->helpBox();
    QVERIFY(box->isVisible());
    for (const auto& [line, name] : facing) {
        const QTextBlock b = box->document()->findBlockByNumber(line - 1);
        QVERIFY2(!b.text().trimmed().isEmpty(), qPrintable(name));
        const QRect r = box->cursorRect(QTextCursor(b));
        const int lineMid = box->viewport()->mapTo(calc, r.center()).y();
        QWidget* field = Find<QWidget>(calc, name);
        QVERIFY(field);
        const int fieldMid = field->mapTo(calc, QPoint(0, field->height() / 2)).y();
        QVERIFY2(std::abs(lineMid - fieldMid) <= std::max(2, r.height() / 2),
                 qPrintable(QStringLiteral("line %1 at %2, %3 at %4").arg(line).arg(lineMid).arg(name).arg(fieldMid)));
    }
}

// The plain run: one copy per setting, all at once.
class TestScreenScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void atScale_data();
    void atScale();

private:
    QList<QProcess*> m_runs;
};

void TestScreenScale::initTestCase()
{
    for (const Setting& s : kSettings) {
        auto* p = new QProcess(this);
        p->setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PELBROOK_TEST_LANGUAGE"), QString::fromLatin1(s.language));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--at"), QString::fromLatin1(s.scale),
                  QStringLiteral("%1x%2").arg(s.width).arg(s.height)});
        m_runs << p;
    }
}

void TestScreenScale::cleanupTestCase()
{
    for (QProcess* p : m_runs) {
        p->kill();
        p->waitForFinished();
    }
}

void TestScreenScale::atScale_data()
{
    QTest::addColumn<int>("run");
    for (int i = 0; i < int(std::size(kSettings)); ++i)
        QTest::newRow(kSettings[i].name) << i;
}

void TestScreenScale::atScale()
{
    QFETCH(int, run);
    QProcess* p = m_runs[run];
    QVERIFY2(p->waitForFinished(240000), "the run at this setting did not end");
    const QByteArray out = p->readAll();
    if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
        std::fputs(out.constData(), stdout);
        QFAIL("the run at this setting failed (its output is above)");
    }
}

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--at") == 0) {
        // The screen: its size in device pixels, the desktop's scale.
        const QStringList size = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (size.size() != 2 || !file.open(QIODevice::WriteOnly))
            return 2;
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(size[0], size[1])
                       .toUtf8());
        file.close();
        qputenv("QT_SCALE_FACTOR", argv[2]);
        // The file dialog keeps its layout (its columns, its side bar) in
        // Qt's own settings: each run starts from none.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
        int n = 1;
        QApplication app(n, argv);
        QTEST_SET_MAIN_SOURCE_PATH
        Ui::FitLayoutToScreen();
        // The tests run in the build folder, where the catalogues stand.
        const QString language = qEnvironmentVariable("PELBROOK_TEST_LANGUAGE");
        if (!language.isEmpty()
            && !InstallTranslation(language, {QDir::current().filePath(QStringLiteral("translations"))}))
            return 3;
        TestScreensAtScale t;
        argv[3] = argv[0];
        return QTest::qExec(&t, argc - 3, argv + 3);
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestScreenScale t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_screenscale.moc"
