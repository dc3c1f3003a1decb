/*
 * Builds a window with one grid and three buttons, where the view given to the constructor decides
 * the columns and what the middle button does. The constructor leaves the grid empty; ShowRecords
 * or showCurrentValue fills it afterwards, and each expects the columns of its own view. The
 * chosen fund, the row index and the print tables live in the shared state. The constructor
 * allocates the print tables, and exitToMenu releases them and clears the choice before the fund
 * menu returns.
 */
#include "funds/FundTableScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FundScreens.h"
#include "common/InCurVal.h"
#include "funds/RecordsDisplayCalc.h"
#include "funds/RecordsPrintout.h"

namespace {
const QRect GridRect(0, 0, 9480, 5925);
constexpr int ButtonTop = 6000, ButtonHeight = 325;
// The columns' own width, which each layout's increments add to: both
// layouts then fill the grid beside its scroll bar.
constexpr int DefaultColTwips = 580;

// Qt keeps override cursors on a stack, so each one set needs its own restore; the destructor
// gives it on every way out of a function.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

FundTableScreen::FundTableScreen(DisplayView view) : Screen(QStringLiteral("Table1"), QString(), 9480, 6360)
{
    SharedState& s = State();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);
    placeAt(60, 345);

    m_grid = new Grid(this, QStringLiteral("Grid5"));
    m_grid->setGeometry(Ui::TwRect(GridRect.x(), GridRect.y(), GridRect.width(), GridRect.height()));
    m_grid->setDefaultColWidthTwips(DefaultColTwips);
    // QRect::bottom() is the last line inside the rectangle, 5924 here, so the strip starts at
    // 5925 and is 6360 - 5924 - 1 = 435 high, down to the window's edge.
    QLabel* strip = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(),
                                  QRect(0, GridRect.bottom() + 1, 9480, 6360 - GridRect.bottom() - 1), Ui::Grey());
    strip->lower();

    m_exit = Ui::MakeButton(this, QStringLiteral("ExitBut"), tr("E&xit to Menu"),
                            QRect(495, ButtonTop, 1545, ButtonHeight));
    m_graph = Ui::MakeButton(this, QStringLiteral("DrwGraph"), tr("&Show Graph"),
                             QRect(4005, ButtonTop, 1545, ButtonHeight));
    m_print = Ui::MakeButton(this, QStringLiteral("Printr"), tr("To &Printer"),
                             QRect(7515, ButtonTop, 1545, ButtonHeight));
    setExitButton(m_exit);
    connect(m_exit, &QPushButton::clicked, this, &FundTableScreen::exitToMenu);
    connect(m_graph, &QPushButton::clicked, this, &FundTableScreen::drawGraphClicked);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintRecords(this); });

    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    // Has to be set before setupGrid, which takes the row count from it: the grid starts with its
    // heading and one row.
    s.CurIdx = 2;
    setupGrid(view);
    // drawGraphClicked goes by this caption, so the text must stay the same in both places.
    if (view == DisplayView::Records)
        m_graph->setText(tr("&Current Value"));
    if (s.SelFund == 31)
        m_graph->hide();
}

void FundTableScreen::setupGrid(DisplayView view)
{
    const bool records = view == DisplayView::Records;
    // On top of 580 a column, the eight record columns make 4640 + 4615 = 9255 and the seven value
    // columns 4060 + 5191 = 9251, which leaves about 225 of the grid's 9480 for the scroll bar.
    const QVector<int> extra = records ? QVector<int>{530, 595, 595, 630, 505, 505, 505, 750}
                                       : QVector<int>{1950, 595, 595, 420, 616, 595, 420};
    m_grid->setCols(int(extra.size()));
    m_grid->setRows(State().CurIdx);
    m_grid->setRowHeightTwips(0, 570);
    for (int c = 0; c < extra.size(); ++c)
        m_grid->setColWidthExtra(c, extra[c]);
}

void FundTableScreen::ShowRecords()
{
    SharedState& s = State();
    Hourglass wait;
    m_graph->hide();
    RecordsView::Fill f;
    try {
        f = RecordsView::ShowRecords();
    } catch (const CalcError&) {
        // Totals beyond what an amount holds: the records are shown without them.
        f = RecordsView::Fill();
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
    }
    m_grid->setRows(f.gridRows);
    m_grid->clearBelowHeading();
    m_grid->setColAlignment(0, Qt::AlignLeft);
    m_grid->setColAlignment(1, Qt::AlignHCenter);
    for (int c = 2; c <= 7; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(RecordsView::Headings());
    setWindowTitle(s.NameTable(Col::Fund::Name, s.SelFund));
    m_grid->setBlock(1, 0, f.rows);
    // The button hidden at the start comes back only for a single fund; entry 31 keeps it hidden,
    // as in the constructor.
    if (s.SelFund != 31) {
        m_graph->show();
        m_graph->setFocus(Qt::OtherFocusReason);
    }
    m_grid->setCurrentCell(1, 0);
}

void FundTableScreen::showCurrentValue(const QVector<QStringList>& rows)
{
    Hourglass wait;
    m_grid->setRows(35);
    m_grid->clearBelowHeading();
    m_grid->setColAlignment(0, Qt::AlignLeft);
    for (int c = 1; c < m_grid->cols(); ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(CurrentValue::Headings(State().CurrSym));
    setWindowTitle(CurrentValue::Caption());
    m_grid->setBlock(1, 0, rows);
    m_grid->setCurrentCell(1, 0);
}

void FundTableScreen::drawGraphClicked()
{
    if (m_graph->text() == tr("&Current Value")) {
        ShowFundValue();
        return;
    }
    State().ChartSource = ChartOrigin::FundBook;
    OpenChartScreen(this);
}

void FundTableScreen::ShowFundValue()
{
    SharedState& s = State();
    const int b = s.CurIdx;
    const std::optional<QString> price = ShowInCurVal(this);
    // No answer and an empty one both leave the table as it is.
    if (!price || price->isEmpty())
        return;
    const RecordsView::FundValue v = RecordsView::ShowFundValue(*price);
    if (!v.computed) {
        ShowMessage(this, RecordsView::CannotCalculateMessage(), tr("Error"));
        return;
    }
    // Rows count from CurIdx as it stood before the dialog opened: at 10, the first result goes to
    // row 12, column 2.
    for (int k = 0; k < v.rows.size(); ++k)
        for (int c = 0; c < v.rows[k].size(); ++c)
            m_grid->setText(b + 2 + k, 2 + c, v.rows[k][c]);
}

void FundTableScreen::exitToMenu()
{
    SharedState& s = State();
    s.PriceFlag = false;
    m_graph->show();
    s.PrintHeads.release();
    s.PrintTitles.release();
    s.TableFlag = false;
    s.SelFund = 0;
    // The window may be gone after this, so what follows uses no member.
    unload();
    ShowFundMenu();
}
