#include <functional>
#include <memory>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QTest>
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "calc/CalculatorFrame.h"
#include "common/SharedState.h"
#include "common/Ui.h"
#include "funds/RecordEntry.h"

// How the screens lay out what they show: captions in their lines, clear of
// their frames; counters level with their captions; disabled boxes unlike
// enabled ones; windows that fit a small screen.
class TestScreenLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionLines_data();
    void captionLines();
    void captionsShownInTheirLines_data();
    void captionsShownInTheirLines();
    void everyLabelShowsAllItsText_data();
    void everyLabelShowsAllItsText();
    void recordCountersLevelWithTheirCaptions();
    void disabledBoxesLookDisabled();
    void helpLinesLevelWithTheirFields_data();
    void helpLinesLevelWithTheirFields();
    void windowsFitASmallScreen_data();
    void windowsFitASmallScreen();
    void buttonsStandClearOfEachOther_data();
    void buttonsStandClearOfEachOther();
    void focusNotFromTheKeyboardDrawsNothingAgain();

private:
    // Owns the screen under test. As a member rather than a local it outlives a check that returns
    // early, and cleanup destroys it in either case.
    std::unique_ptr<QWidget> m_screen;
};

namespace {
using Maker = std::function<QWidget*()>;

// A calculator by its menu row's name, or the record entry screen.
QWidget* Make(const QString& which)
{
    if (const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(which)))
        return row->make();
    return new RecordEntry;
}

// Every calculator, in each of its variants, and the record entry screen.
QStringList Screens()
{
    QStringList names;
    for (const MenuRow& row : CalculatorRows())
        names << QString::fromLatin1(row.name);
    return names << QStringLiteral("RecordEntry");
}

void AddScreens()
{
    QTest::addColumn<QString>("screen");
    for (const QString& n : Screens())
        QTest::newRow(qPrintable(n)) << n;
}

// Where a label's text baseline lies, in its window's coordinates.
int Baseline(const QLabel* l, const QFont& f)
{
    const QFontMetrics fm(f);
    const QRect r = l->contentsRect();
    // Assumes the text is centred vertically in the label. With contents 30 high from 0 and a font
    // of height 16 and ascent 13, the text starts at (30 - 16) / 2 = 7 and its baseline is at 20.
    const int top = r.top() + (r.height() - fm.height()) / 2;
    // Window coordinates make labels comparable even when they have different parents.
    return l->mapTo(l->window(), QPoint(0, top + fm.ascent())).y();
}
} // namespace

void TestScreenLayout::init()
{
    FreshState();
}

void TestScreenLayout::cleanup()
{
    // The screen goes before the scale is restored, so no widget laid out at a small scale is
    // still alive at 1.0. This also runs after a failed check, when the test function itself has
    // stopped halfway.
    m_screen.reset();
    Ui::SetLayoutScale(1.0);
}

void TestScreenLayout::captionLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Blanks at the start are dropped and a long run of blanks inside breaks the line. The run
    // here is seven blanks; the shortest run that breaks in these rows is the four before "Rate
    // (%)." and "your 401(k).".
    QTest::newRow("heading") << "     Annual       Investment" << QStringList{"Annual", "Investment"};
    QTest::newRow("caption") << " Annual Interest/Growth    Rate (%)." << QStringList{"Annual Interest/Growth", "Rate (%)."};
    QTest::newRow("trailing blanks") << " Adjust for Annual             Inflation Rate (%).                        "
                                     << QStringList{"Adjust for Annual", "Inflation Rate (%)."};
    QTest::newRow("three lines") << " Calculate for Amounts      Invested throughout         each:"
                                 << QStringList{"Calculate for Amounts", "Invested throughout", "each:"};
    // Two blanks are a gap between words, not a break.
    QTest::newRow("two blanks") << " Annual rate(%)  of return on    your 401(k)."
                                << QStringList{"Annual rate(%)  of return on", "your 401(k)."};
    QTest::newRow("one line") << " Term in Years." << QStringList{"Term in Years."};
    // Empty text gives one empty line, not an empty list.
    QTest::newRow("empty") << "" << QStringList{""};
}

void TestScreenLayout::captionLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(Ui::CaptionLines(text), lines);
}

void TestScreenLayout::captionsShownInTheirLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("savings rate") << "Savings" << "Label2" << " Annual Interest/Growth     Rate (%)."
                                  << "Annual Interest/Growth\nRate (%).";
    QTest::newRow("capital rate") << "HowMuch" << "Label2" << " Annual Interest/Growth    Rate (%)."
                                  << "Annual Interest/Growth\nRate (%).";
    QTest::newRow("401(k) company rate") << "Plan401K" << "Label4" << " The Company contribution      rate(%)."
                                         << "The Company contribution\nrate(%).";
    QTest::newRow("401(k) years to retirement") << "Plan401K" << "Label8" << " The number of years to          retirement."
                                                << "The number of years to\nretirement.";
    QTest::newRow("mortgage payment") << "Canadian" << "Label4" << " Monthly Principal Plus      Interest Payment."
                                      << "Monthly Principal Plus\nInterest Payment.";
    // A one-line label keeps its gap: the blanks there are spacing.
    QTest::newRow("entry help title") << "RecordEntry" << "Label10"
                                      << "    Entry Help                             PgDn to End"
                                      << "    Entry Help                             PgDn to End";
}

void TestScreenLayout::captionsShownInTheirLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    m_screen.reset(Make(screen));
    m_screen->show();
    // The cast gives null if the named label is a plain QLabel, and the check after it stops the
    // test before shown() is called through that null.
    auto* l = qobject_cast<ScreenLabel*>(Find<QLabel>(m_screen.get(), qPrintable(label)));
    QVERIFY(l);
    // text() keeps the caption with its run of blanks. The line break exists only in what shown()
    // returns, so code that reads the caption back still gets the original string.
    QCOMPARE(l->text(), text);
    const ScreenLabel::Shown sh = l->shown();
    QCOMPARE(sh.text, shown);
    // Centring is demanded only of captions broken into lines; the one-line help title carries its
    // own spacing in its blanks.
    if (shown.contains('\n'))
        QVERIFY(sh.flags & Qt::AlignHCenter);
}

void TestScreenLayout::everyLabelShowsAllItsText_data()
{
    AddScreens();
}

// Every caption, heading and value is drawn whole inside its label and clear
// of the label's frame.
void TestScreenLayout::everyLabelShowsAllItsText()
{
    QFETCH(QString, screen);
    m_screen.reset(Make(screen));
    m_screen->show();
    const auto labels = m_screen->findChildren<ScreenLabel*>();
    QVERIFY(!labels.isEmpty());
    for (ScreenLabel* l : labels) {
        // Blank labels have nothing to measure. isVisibleTo tells whether a label would show along
        // with the screen, so labels hidden on purpose are passed over.
        if (l->text().trimmed().isEmpty() || !l->isVisibleTo(m_screen.get()))
            continue;
        const ScreenLabel::Shown sh = l->shown();
        // Lays the text out with the font, rectangle and flags the label reports for its drawing.
        // The result grows beyond sh.rect when the text does not fit, which is what the next check
        // looks for.
        const QRect need = QFontMetrics(sh.font).boundingRect(sh.rect, sh.flags, sh.text);
        const QString what = l->objectName() + ": " + l->text();
        QVERIFY2(need.width() <= sh.rect.width() && need.height() <= sh.rect.height(), qPrintable(what));
        QVERIFY2(l->contentsRect().contains(sh.rect), qPrintable(what));
        // Nor is any of it hidden under a box standing inside the label.
        for (QWidget* box : m_screen->findChildren<QWidget*>()) {
            // Only line edits and combo boxes with the same parent as the label are compared,
            // since geometry() is relative to the parent and mapFromParent would be wrong for
            // another one. The line edit inside an editable combo box is left out by this too.
            if ((!qobject_cast<QLineEdit*>(box) && !qobject_cast<QComboBox*>(box)) || box->parentWidget() != l->parentWidget()
                || !box->isVisibleTo(m_screen.get()) || qobject_cast<QComboBox*>(box->parentWidget()))
                continue;
            // Brings the box into the label's own coordinates, where sh.rect lies. For a label at
            // (100, 40), a box at (250, 45) starts at (150, 5).
            const QRect boxRect(l->mapFromParent(box->geometry().topLeft()), box->size());
            // Only the rectangle the text occupies counts, so a box may stand on an empty part of
            // the label.
            QVERIFY2(!boxRect.intersects(need.translated(0, 0) & sh.rect), qPrintable(what + " under " + box->objectName()));
        }
        // The strict comparisons keep at least one pixel free between the text's rectangle and the
        // frame on both sides. A label without a frame may use its full width.
        if (l->frameWidth() > 0)
            QVERIFY2(sh.rect.left() > l->contentsRect().left() && sh.rect.right() < l->contentsRect().right(),
                     qPrintable(what));
    }
}

void TestScreenLayout::recordCountersLevelWithTheirCaptions()
{
    m_screen.reset(Make("RecordEntry"));
    m_screen->show();
    auto* frame = Find<QLabel>(m_screen.get(), "Label15");
    auto* records = Find<QLabel>(m_screen.get(), "Label15Records");
    for (const char* name : {"NumFunds", "NumRec"}) {
        auto* counter = Find<QLabel>(m_screen.get(), name);
        QCOMPARE(counter->font().pointSizeF(), frame->font().pointSizeF());
        // One pixel of difference is allowed, because the halving in Baseline drops a remainder
        // that can differ between labels of different heights.
        QVERIFY2(std::abs(Baseline(counter, counter->font()) - Baseline(frame, frame->font())) <= 1, name);
        QVERIFY2(std::abs(Baseline(counter, counter->font()) - Baseline(records, records->font())) <= 1, name);
    }
}

void TestScreenLayout::disabledBoxesLookDisabled()
{
    m_screen.reset(Make("RecordEntry"));
    m_screen->show();
    auto* price = Find<QLineEdit>(m_screen.get(), "InPrice");
    // A new RecordEntry must start with the price box disabled; otherwise the first picture would
    // show the enabled colour and prove nothing.
    QVERIFY(!price->isEnabled());
    const QColor yellow = Ui::Yellow();
    const QImage off = price->grab().toImage();
    // The middle pixel is taken because the edges belong to the box's frame.
    const QColor offColour = off.pixelColor(off.width() / 2, off.height() / 2);
    QVERIFY2(offColour != yellow, qPrintable(offColour.name()));
    // The same box, now enabled, must be exactly yellow. That ties the difference seen above to
    // the disabled state rather than to this box having some other colour.
    price->setEnabled(true);
    const QImage on = price->grab().toImage();
    QCOMPARE(on.pixelColor(on.width() / 2, on.height() / 2), yellow);
}

using Facing = QList<QPair<int, QString>>;

void TestScreenLayout::helpLinesLevelWithTheirFields_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("help");
    QTest::addColumn<Facing>("facing");
    QTest::newRow("retirement") << "Retirement" << "Help2"
                                << Facing{{4, "InInvest"}, {8, "InRate"}, {13, "InRateDrawn"}, {18, "InTerm"}};
    QTest::newRow("401(k)") << "Plan401K" << "Help1"
                            << Facing{{3, "InCurrBal"},   {6, "InCurrSal"},      {10, "InCntrbRate"},
                                      {14, "InCompRate"}, {18, "InAnnSalRaise"}, {21, "InRetnRate"},
                                      {25, "InInflRate"}, {28, "InNumYears"}};
    QTest::newRow("mortgage") << "Canadian" << "Help4"
                              << Facing{{4, "InPrincipal"}, {8, "InRate"}, {12, "InTerm"}, {16, "Comperiod"}};
}

// Each example value or instruction is drawn across from the middle of the
// box it speaks of, and the help text itself is as composed.
void TestScreenLayout::helpLinesLevelWithTheirFields()
{
    QFETCH(QString, screen);
    QFETCH(QString, help);
    QFETCH(Facing, facing);
    m_screen.reset(Make(screen));
    m_screen->show();
    QTest::mouseClick(Find<QPushButton>(m_screen.get(), qPrintable(help)), Qt::LeftButton);
    auto* box = Find<QPlainTextEdit>(m_screen.get(), "TxtBox");
    QVERIFY(box->isVisible());
    const QString text = box->toPlainText();
    for (const auto& [line, name] : facing) {
        // Lines in the table count from 1 and blocks from 0, so {4, "InInvest"} looks at block 3.
        const QTextBlock b = box->document()->findBlockByNumber(line - 1);
        // A block that does not exist also has empty text, so this catches a table entry that no
        // longer points at a written line.
        QVERIFY2(!b.text().isEmpty(), qPrintable(name));
        // cursorRect is given in the viewport's coordinates, so it is mapped from the viewport and
        // not from the box. Both middles end up in the screen's coordinates.
        const int lineMid = box->viewport()->mapTo(m_screen.get(), box->cursorRect(QTextCursor(b)).center()).y();
        QWidget* field = Find<QWidget>(m_screen.get(), qPrintable(name));
        const int fieldMid = field->mapTo(m_screen.get(), QPoint(0, field->height() / 2)).y();
        QVERIFY2(std::abs(lineMid - fieldMid) <= 4,
                 qPrintable(QStringLiteral("line %1 at %2, %3 at %4").arg(line).arg(lineMid).arg(name).arg(fieldMid)));
    }
    // Placing the lines changed only their heights, not the text.
    QCOMPARE(box->toPlainText(), text);
    // One block for each line of text: two line ends make three blocks. The line numbers in the
    // table depend on this.
    QCOMPARE(box->document()->blockCount(), text.count('\n') + 1);
}

void TestScreenLayout::windowsFitASmallScreen_data()
{
    AddScreens();
}

// A 1280 x 800 screen at 125 % leaves about 1024 x 600 for windows.
void TestScreenLayout::windowsFitASmallScreen()
{
    QFETCH(QString, screen);
    const QSize available(1024, 600);
    // The scale is set before the screen is made. For the comparison at full size the test
    // likewise builds a new screen instead of rescaling this one.
    Ui::SetLayoutScale(Ui::ScaleToFit(available));
    // If the scale stayed at 1.0, the checks below would say nothing about shrinking.
    QVERIFY(Ui::LayoutScale() < 1.0);
    m_screen.reset(Make(screen));
    m_screen->show();
    // height() leaves out the title bar and frame of the window, so 40 pixels are kept back: with
    // 600 available the screen may be at most 560 high.
    QVERIFY(m_screen->height() + 40 <= available.height());
    QVERIFY(m_screen->width() <= available.width());
    // Every button lies inside the window, its caption readable.
    const auto buttons = m_screen->findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton* b : buttons) {
        if (!b->isVisibleTo(m_screen.get()))
            continue;
        // A button may sit inside a container, so its corner is mapped to the screen instead of
        // being read from geometry().
        const QRect r(b->mapTo(m_screen.get(), QPoint(0, 0)), b->size());
        QVERIFY2(m_screen->rect().contains(r), qPrintable(b->objectName()));
        // The "&" marks the shortcut letter and is not drawn, so "&Help" is measured as "Help".
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove('&')) < b->width(), qPrintable(b->objectName()));
    }
    // At full size the same screen is larger: the layout did scale.
    const QSize small = m_screen->size();
    // The small screen is destroyed before the scale and the shared state change under it; its
    // size was saved beforehand for the last check.
    m_screen.reset();
    Ui::SetLayoutScale(1.0);
    FreshState();
    m_screen.reset(Make(screen));
    QVERIFY(m_screen->width() > small.width());
}

void TestScreenLayout::buttonsStandClearOfEachOther_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("small");
    for (const QString& n : Screens()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 full size").arg(n))) << n << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 small screen").arg(n))) << n << true;
    }
}

// No two buttons touch: at least a pixel of the screen shows between them,
// on a small screen at 125 % too.
void TestScreenLayout::buttonsStandClearOfEachOther()
{
    QFETCH(QString, screen);
    QFETCH(bool, small);
    if (small)
        Ui::SetLayoutScale(Ui::ScaleToFit(QSize(1024, 600)));
    m_screen.reset(Make(screen));
    m_screen->show();
    QList<QPair<QString, QRect>> placed;
    for (QPushButton* b : m_screen->findChildren<QPushButton*>())
        if (b->isVisibleTo(m_screen.get()))
            placed.append({b->objectName(), QRect(b->mapTo(m_screen.get(), QPoint(0, 0)), b->size())});
    // With fewer than two buttons the loops below would compare nothing and the test would pass
    // empty.
    QVERIFY(placed.size() >= 2);
    // Each pair is compared once, with the first button grown by a pixel on every side. A button
    // over x 10 to 59 grows to 9 to 60, so a neighbour starting at 60 fails and one starting at 61
    // passes, with pixel 60 free between them.
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j)
            QVERIFY2(!placed[i].second.adjusted(-1, -1, 1, 1).intersects(placed[j].second),
                     qPrintable(placed[i].first + QStringLiteral(" touches ") + placed[j].first));
}

namespace {
// Counts the paints of the widgets of one window.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && obj->isWidgetType() && static_cast<QWidget*>(obj)->window() == m_window)
            painted << obj->objectName();
        return false;
    }

private:
    QWidget* m_window;
};
} // namespace

// The main menu's first button takes the focus when the window is
// activated, after its first paint. No focus frame is drawn for a focus the
// keyboard did not move, so the button looks as it did and is not drawn
// again (the menu was drawn twice, the same pixels, some 10 ms apart). Once
// the keyboard moves the focus, the frame shows on the button it goes to.
void TestScreenLayout::focusNotFromTheKeyboardDrawsNothingAgain()
{
    MenuMain menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QApplication::processEvents();
    auto* first = Find<QPushButton>(&menu, "Savings");
    auto* second = Find<QPushButton>(&menu, "Plan401K");
    const QImage firstBefore = first->grab().toImage();
    const QImage secondBefore = second->grab().toImage();
    QApplication::setActiveWindow(&menu);
    first->clearFocus();
    QApplication::processEvents();
    QVERIFY(!first->hasFocus());
    {
        PaintCount paints(&menu);
        // As the window system's activation gives it.
        first->setFocus(Qt::ActiveWindowFocusReason);
        QApplication::processEvents();
        QVERIFY(first->hasFocus());
        QCOMPARE(paints.painted, QStringList());
        QCOMPARE(first->grab().toImage(), firstBefore);
    }
    PaintCount paints(&menu);
    QTest::keyClick(first, Qt::Key_Tab);
    QApplication::processEvents();
    QVERIFY(second->hasFocus());
    QVERIFY(paints.painted.contains(QStringLiteral("Plan401K")));
    QVERIFY(second->grab().toImage() != secondBefore);
}

// QTEST_MAIN creates the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
