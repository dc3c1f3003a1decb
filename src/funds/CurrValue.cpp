/*
 * Runs the screen where a price is typed for each fund and the book is then valued. The
 * constructor lays out the widgets, clears old sums in the shared FundTotals and fills the grid
 * from it. Keys reach the grid through an event filter, which passes them to a handler that parses
 * the text typed so far and writes the price to both FundTotals and the grid. The object remembers
 * the picked cell and the text typed since it was picked. Calculating sums the records, stops when
 * a price is missing, and otherwise opens the follow-on screen or the value table.
 */
#include "funds/CurrValue.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CsvImportDialog.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FundScreens.h"
#include "funds/FundTableScreen.h"

namespace {
// The price grid's columns: a fund's name, the price typed for it.
constexpr int NameColumn = 0, PriceColumn = 1;
} // namespace

CurrValue::CurrValue(std::function<QWidget*()> next)
    : Screen(QStringLiteral("CurrValue"), tr("Current Prices"), 9480, 6360), m_next(std::move(next))
{
    SharedState& s = State();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);
    placeAt(60, 345);

    QLabel* head = Ui::MakeLabel(this, QStringLiteral("Label2"), tr("Enter the current price per share for each Fund"),
                                 QRect(2160, 0, 5640, 270), Ui::Cyan());
    head->setAlignment(Qt::AlignCenter);
    // Prices kept by another program (a broker's list, a spreadsheet), in
    // the room beside the grid.
    m_import = Ui::MakeButton(this, QStringLiteral("ImportPrices"), tr("Import &Prices\nfrom CSV..."),
                              QRect(90, 270, 1980, 600));
    m_grid = new Grid(this, QStringLiteral("Grid8"));
    m_grid->setGeometry(Ui::TwRect(2160, 270, 5640, 5640));
    QLabel* strip = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    strip->lower();
    m_cancel = Ui::MakeButton(this, QStringLiteral("CancelBut"), tr("E&xit to Menu"), QRect(495, 6000, 1545, 325));
    m_help = Ui::MakeButton(this, QStringLiteral("Help9"), tr("&Help"), QRect(4140, 6000, 1455, 325));
    m_ok = Ui::MakeButton(this, QStringLiteral("CurValOK"), tr("&Calculate"), QRect(7560, 6000, 1545, 325));
    setExitButton(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &CurrValue::exitToMenu);
    connect(m_help, &QPushButton::clicked, this, &CurrValue::showHelp);
    connect(m_ok, &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_import, &QPushButton::clicked, this, &CurrValue::importPrices);

    // Grid set-up and filling.
    s.CurIdx = 2;
    m_grid->setCols(2);
    m_grid->setRows(2);
    m_grid->setRowHeightTwips(0, 300);
    m_grid->setColWidthExtra(NameColumn, 3200);
    m_grid->setColWidthExtra(PriceColumn, 1000);
    // Has to run before the filling loop, which reads FundTotals: it makes sure the table reaches
    // column 8 and row 31, keeps the prices and zeroes the sums.
    CurrentValue::PrepareTotals();
    // Rows past 30 exist in the grid, but keyPress and clearPrice turn them away with the row
    // limit message.
    m_grid->setRows(35);
    m_grid->clearBelowHeading();
    m_grid->setColAlignment(NameColumn, Qt::AlignLeft);
    m_grid->setColAlignment(PriceColumn, Qt::AlignRight);
    m_grid->setText(0, NameColumn, tr("            Name of Fund/Company"));
    m_grid->setText(0, PriceColumn, tr("  Current Price"));
    for (int i = 1; i <= s.RowCount; ++i) {
        m_grid->setText(i, NameColumn, s.NameTable(Col::Fund::Name, i));
        // A zero price means none was entered, so its cell stays blank. SumRecords takes zero the
        // same way when it looks for missing prices.
        if (!s.FundTotals(Col::Value::Price, i).isZero())
            m_grid->setText(i, PriceColumn, Format(s.FundTotals(Col::Value::Price, i), QStringLiteral("####,,###.00")));
    }
    // The heading row starts as the active cell: nothing is typed until a
    // price cell is picked.
    m_grid->setCurrentCell(0, NameColumn, QItemSelectionModel::NoUpdate);
    // The filter and the signals are attached after the grid is filled and its start cell set, so
    // none of the set-up reaches cellChanged and the picked cell stays at 0, 0.
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { cellChanged(row, col); });
    // The current cell can change before it is selected, and cellChanged passes over an unselected
    // cell, so a change of selection reports the cell again.
    connect(m_grid, &QTableWidget::itemSelectionChanged, this,
            [this] { cellChanged(m_grid->currentRow(), m_grid->currentColumn()); });
}

void CurrValue::cellChanged(int row, int col)
{
    const QTableWidgetItem* it = m_grid->item(row, col);
    if (!it || !it->isSelected())
        return;
    m_priceRow = row;
    m_priceCol = col;
    // With the typed text gone, the first key in a cell replaces its price instead of adding to
    // it: typing 3 on 12.50 gives 3.00.
    m_priceText.clear();
}

// Sees the grid's keys before the grid does. Returning true swallows a key, returning false lets
// the grid act on it.
bool CurrValue::eventFilter(QObject* obj, QEvent* e)
{
    if (obj != m_grid)
        return Screen::eventFilter(obj, e);
    // When focus returns, the recorded cell is made current again, so that typing goes on where
    // the user left it. The grid still gets the event.
    if (e->type() == QEvent::FocusIn) {
        m_grid->setCurrentCell(m_priceRow, m_priceCol);
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (k->key()) {
    // Delete is swallowed in the name column too, where it changes nothing.
    case Qt::Key_Delete:
        if (m_grid->currentColumn() != NameColumn)
            clearPrice();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // keyPress takes character codes: 13 for Enter, 8 for Backspace, and the Unicode value of
        // any printable key.
        keyPress(13, QString());
        return true;
    case Qt::Key_Backspace:
        keyPress(8, QString());
        return true;
    default:
        break;
    }
    if (k->text().isEmpty() || !k->text().at(0).isPrint())
        return false; // arrows and the other moving keys work as usual
    keyPress(k->text().at(0).unicode(), k->text());
    return true;
}

// Parses the whole text again at each key, so with a period as decimal mark the keys 1, 2, period
// and 5 store 1, 12, 12 and 12.5 in turn.
void CurrValue::keyPress(int code, const QString& text)
{
    SharedState& s = State();
    // Row 31 of FundTotals holds the totals, so a price may go into rows 1 to 30 only.
    if (m_priceRow > 30) {
        ShowMessage(this, CurrentValue::RowLimitMessage(), tr("Help"));
        return;
    }
    if (m_grid->currentColumn() == NameColumn || m_priceRow < 1)
        return;
    // Enter moves down by sending the grid a Down key. That event passes through eventFilter
    // again, which lets it go on because it carries no text.
    if (code == 13) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(m_grid, &down);
        return;
    }
    // Backspace wipes the whole price, not just its last digit.
    if (code == 8) {
        clearPrice();
        return;
    }
    // Digits and the decimal mark of the style in use.
    if (code != DecimalMark(CurrentNumberStyle()).unicode() && m_priceCol == 1 && (code < '0' || code > '9')) {
        Beep();
        return;
    }
    // The longer text is tried in locals first, so a refused key leaves m_priceText, FundTotals
    // and the grid as they were.
    const QString typed = m_priceText + text;
    Currency price;
    try {
        price = CurrentValue::PriceFromTyped(typed);
    } catch (const CalcError&) {
        // More digits than a price can hold: the key is refused.
        Beep();
        return;
    }
    // Making the cell current can call cellChanged, which empties m_priceText, so the new text is
    // stored after this call.
    m_grid->setCurrentCell(m_priceRow, m_priceCol);
    m_priceText = typed;
    s.FundTotals(Col::Value::Price, m_priceRow) = price;
    m_grid->setText(m_priceRow, m_priceCol, Format(price, QStringLiteral("#,,###.00")));
}

// Empties the cell, the stored price and the typed text together, so that the grid and FundTotals
// keep showing the same thing.
void CurrValue::clearPrice()
{
    if (m_priceRow > 30) {
        ShowMessage(this, CurrentValue::RowLimitMessage(), tr("Help"));
        return;
    }
    if (m_priceRow < 1)
        return;
    m_grid->setCurrentCell(m_priceRow, m_priceCol);
    m_grid->setText(m_priceRow, m_priceCol, QString());
    State().FundTotals(Col::Value::Price, m_priceRow) = Currency();
    m_priceText.clear();
}

// The import has already put its prices into FundTotals, so column 1 only has to be redrawn from
// there.
void CurrValue::importPrices()
{
    if (!ImportPricesFromCsv(this))
        return;
    const SharedState& s = State();
    for (int i = 1; i <= s.RowCount && i < m_grid->rows(); ++i) {
        const Currency price = s.FundTotals(Col::Value::Price, i);
        m_grid->setText(i, PriceColumn, price.isZero() ? QString() : Format(price, QStringLiteral("####,,###.00")));
    }
    // A price typed next starts afresh.
    m_priceText.clear();
}

void CurrValue::showHelp()
{
    // The cell takes the decimal mark of the number style: the help says
    // which, and writes its example as it is typed.
    const bool comma = DecimalMark(CurrentNumberStyle()) == QLatin1Char(',');
    ShowMessage(this,
                comma ? tr("Select Current Price cell by clicking on it or by using arrow keys to move around. "
                           "Selected cell will have dotted lines around it.\n\n"
                           "Cell will only accept input from number and comma or decimal keys. Delete entries "
                           "with Backspace key.\n\n"
                           "For DtaSampl enter 20,00 for all Current Price inputs. ")
                      : tr("Select Current Price cell by clicking on it or by using arrow keys to move around. "
                           "Selected cell will have dotted lines around it.\n\n"
                           "Cell will only accept input from number and period or decimal keys. Delete entries "
                           "with Backspace key.\n\n"
                           "For DtaSampl enter 20.00 for all Current Price inputs. "),
                tr("Help"));
}

// Compute runs only when SumRecords found no missing price and no follow-on screen was given.
// After a failure or a missing price the screen stays open and nullptr is returned.
QWidget* CurrValue::calculate()
{
    SharedState& s = State();
    QVector<QStringList> rows;
    {
        // The wait cursor is taken off before a message opens. Catching CalcError between the two
        // calls keeps the restore from being skipped.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bool failed = false;
        int missing = 0;
        try {
            missing = CurrentValue::SumRecords();
            if (missing == 0 && !m_next)
                rows = CurrentValue::Compute();
        } catch (const CalcError&) {
            failed = true;
            // SumRecords adds to whatever the sums hold, so a half-finished run must be cleared or
            // the next one would count those shares twice.
            CurrentValue::ResetSums();
        }
        QGuiApplication::restoreOverrideCursor();
        if (failed) {
            ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
            return nullptr;
        }
        if (missing != 0) {
            ShowMessage(this, CurrentValue::MissingPriceMessage(), CurrentValue::MissingPriceTitle());
            return nullptr;
        }
    }
    if (m_next) {
        // The copy keeps the function usable whatever unload does to this screen and its members.
        const std::function<QWidget*()> next = m_next;
        unload();
        return next();
    }
    s.PriceFlag = true;
    auto* table = new FundTableScreen;
    table->show();
    table->showCurrentValue(rows);
    unload();
    return table;
}

void CurrValue::exitToMenu()
{
    unload();
    ShowFundMenu();
}
