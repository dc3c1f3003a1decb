/*
 * Shows the fund book's returns for a typed valuation date in a grid, and makes a chart and a
 * printout from the same figures. The date text passes a chain of checks into
 * Performance::Compute, and the resulting table is kept in m_table, which feeds the grid, the
 * chart and the printout. An empty m_table means no result: retyping the date empties it, and the
 * chart and printout refuse until the next calculation. While a held fund lacks a price, the price
 * screen opens first, with a function that makes this screen afterwards.
 */
#include "funds/PerformanceScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "common/Dates.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/NamInput.h"
#include "common/Navigation.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CurrValue.h"
#include "funds/CurrentValueCalc.h"
#include "funds/FundScreens.h"
#include "funds/PerformanceReport.h"

namespace {

// In twips, as left, top, width, height. The grid ends at 465 + 5460 = 5925, just above the grey
// strip that starts at 5940. The help box is made over the same rectangle, so a change here moves
// both.
const QRect GridTwips(0, 465, 9480, 5460);
constexpr int ButtonTop = 6000, ButtonHeight = 325, ButtonWidth = 1545;
// The columns' widths: the name, four amounts, the gain in percent and the
// two returns, whose cells may say in words why there is no figure. They
// leave room for the scroll bar of a book of 30 funds.
const int ColumnTwips[] = {2020, 880, 880, 880, 880, 840, 1460, 1460};

// The palette is a copy, so the two colours take effect only once it is set back on the button.
QPushButton* CyanButton(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    QPushButton* b = Ui::MakeButton(parent, name, caption, twips);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Ui::Cyan());
    p.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(p);
    return b;
}

// Enter in the date box calculates; every other key types as usual.
class EnterCalculates : public QObject {
public:
    EnterCalculates(QObject* parent, std::function<void()> calc) : QObject(parent), m_calc(std::move(calc)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees events of many kinds, so the type must be checked before the cast to
        // QKeyEvent below is valid.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_calc();
        // True ends the event here, so the date box never handles the Enter itself.
        return true;
    }

private:
    std::function<void()> m_calc;
};

// A free function has no tr() of its own; borrowing the class's keeps the text in the same
// translation context as the screen's other texts.
QString HelpTitle()
{
    return PerformanceScreen::tr("Help");
}


} // namespace

PerformanceScreen::PerformanceScreen(const QDate& valuationDate)
    : Screen(Performance::ScreenName, Performance::Caption(), 9480, 6360)
{
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    // The valuation date along the top, the table under it.
    Ui::MakeLabel(this, QStringLiteral("Label1"), tr("Valuation Date"), QRect(135, 75, 1500, 300),
                  Ui::Cyan())
        ->setAlignment(Qt::AlignCenter);
    m_date = Ui::MakeTextBox(this, QStringLiteral("ValDate"), QRect(1710, 60, 1500, 330));
    m_date->setAccessibleName(tr("Valuation date"));
    m_date->setAlignment(Qt::AlignCenter);
    m_date->setMaxLength(20);
    m_calc = CyanButton(this, QStringLiteral("Calc"), tr("&Calculate"), QRect(3330, 45, ButtonWidth, 360));
    m_note = Ui::MakeLabel(this, QStringLiteral("Label2"), QString(), QRect(5040, 75, 4305, 300), Ui::Cyan());
    m_note->setWordWrap(false);
    m_note->setAlignment(Qt::AlignCenter);
    m_grid = new Grid(this, QStringLiteral("PerfGrid"));
    m_grid->setGeometry(Ui::TwRect(GridTwips.x(), GridTwips.y(), GridTwips.width(), GridTwips.height()));

    // The strip lies behind the row of buttons: it spans 5940 to 6360 and the buttons 6000 to
    // 6325. lower() puts it at the bottom of the stack so that it cannot cover them.
    Ui::MakeLabel(this, QStringLiteral("Label3"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey())->lower();
    // The five buttons of this row start 1910 twips apart (150, 2060, 3970, 5880, 7790), which
    // leaves gaps of 365 between widths of 1545; the last ends at 9335, inside the window's 9480.
    m_exit = CyanButton(this, QStringLiteral("ExitBut"), tr("E&xit to Menu"),
                        QRect(150, ButtonTop, ButtonWidth, ButtonHeight));
    m_prices = CyanButton(this, QStringLiteral("Prices"), tr("Current P&rices"),
                          QRect(2060, ButtonTop, ButtonWidth, ButtonHeight));
    m_graph = CyanButton(this, QStringLiteral("DrwGraph"), tr("&Show Graph"),
                         QRect(3970, ButtonTop, ButtonWidth, ButtonHeight));
    m_print = CyanButton(this, QStringLiteral("Printr"), tr("To &Printer"),
                         QRect(5880, ButtonTop, ButtonWidth, ButtonHeight));
    m_helpButton = CyanButton(this, QStringLiteral("Help10"), HelpToggle::openCaption(),
                              QRect(7790, ButtonTop, ButtonWidth, ButtonHeight));
    setExitButton(m_exit);

    connect(m_calc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_exit, &QPushButton::clicked, this, &PerformanceScreen::exitToMenu);
    connect(m_prices, &QPushButton::clicked, this, &PerformanceScreen::toPrices);
    connect(m_graph, &QPushButton::clicked, this, &PerformanceScreen::showGraph);
    connect(m_print, &QPushButton::clicked, this, &PerformanceScreen::toPrinter);
    // The filter is a child of the screen, so it is destroyed with it and its captured pointer
    // does not outlive the screen.
    m_date->installEventFilter(new EnterCalculates(this, [this] { calculate(); }));
    // A date being retyped no longer matches the table shown.
    connect(m_date, &QLineEdit::textEdited, this, &PerformanceScreen::discardResults);
    // The help text box is made when the help is first asked for: most
    // visits never open it, and every one waits for the table.
    connect(m_helpButton, &QPushButton::clicked, this, [this] {
        // This handler stays connected after the first click, so without the test each later click
        // would make another box and toggle.
        if (m_help)
            return; // the toggle has its own connection
        m_helpBox = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), GridTwips);
        QWidget::setTabOrder(m_grid, m_helpBox); // in the grid's place
        m_help = new HelpToggle(m_helpButton, m_helpBox, m_grid, {m_print, m_graph}, m_date,
                                [this] { closeHelp(); }, [this] { return helpText(); });
        // The toggle is made while this click is already being delivered, so its own connection
        // does not take part in it; the first opening is therefore started by hand.
        m_help->clicked();
    });

    const int funds = State().RowCount;
    m_grid->setCols(int(std::size(ColumnTwips)));
    // The totals row's index plus one is the row count. With 3 funds the totals stand in row 3 + 3
    // = 6, so there are 7 rows: the heading, three funds, two empty rows and the totals.
    m_grid->setRows(Performance::TotalsGridRow(funds) + 1);
    m_grid->setRowHeightTwips(0, 760);
    // The column count was taken from ColumnTwips, so the index stays inside that array; a new
    // column needs a width there as well as a heading and a cell text.
    for (int c = 0; c < m_grid->cols(); ++c) {
        m_grid->setColumnWidth(c, Ui::Tw(ColumnTwips[c]));
        m_grid->setColAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(Performance::Headings());

    // Invalid when the book has no records; the note then stays empty.
    const QDate last = Performance::LastRecordDate();
    if (last.isValid())
        m_note->setText(tr(" At the current prices; not before ") + ShortDate(last) + QLatin1Char(' '));
    // An invalid date, the constructor's default, means none was asked for, and the book's default
    // date is used.
    m_date->setText(ShortDate(valuationDate.isValid() ? valuationDate
                                                     : Performance::DefaultValuationDate(QDate::currentDate())));
    // Reads the date back from the text box and fills the grid, so it has to come after both are
    // set up. The result is not needed: after a refusal the screen still opens, with no table, and
    // the user can correct the date.
    calculate();
    m_date->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the first key typed replaces the date.
    m_date->selectAll();
}

// The old table is dropped before the first check, so a refusal at any step leaves an empty grid
// and not figures that belong to another date. The help is closed first because it takes the
// grid's place.
bool PerformanceScreen::calculate()
{
    SharedState& s = State();
    closeHelp();
    discardResults();
    const QDate date = ReadShortDate(m_date->text());
    const QString problem = Performance::ValuationDateProblem(date);
    if (!problem.isEmpty()) {
        ShowMessage(this, problem, Performance::Caption());
        return false;
    }
    // Records count from 1, so 0 can stand for "all dates read" and any other result is the record
    // number named in the message.
    if (const int r = Performance::RecordWithoutDate()) {
        ShowMessage(this,
                    tr("The date of record %1 does not read as a date. Correct it on the Edit Funds "
                                   "screen.")
                        .arg(r),
                    Performance::Caption());
        return false;
    }
    if (Performance::FundWithoutPrice() != 0) {
        // Prices are typed on the price screen; this one never lacks them
        // unless the book changed under it.
        ShowMessage(this, CurrentValue::MissingPriceMessage(), CurrentValue::MissingPriceTitle());
        return false;
    }
    // Compute throws when an amount overflows. The assignment is then not reached, so m_table
    // stays empty as discardResults left it.
    try {
        m_table = Performance::Compute(date);
    } catch (const CalcError&) {
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
        return false;
    }
    // Puts the date into the standard short form. setText does not emit textEdited, so this does
    // not discard the table just made.
    m_date->setText(ShortDate(date));
    // The row count is worked out again from the current RowCount, so the grid follows a book
    // whose number of funds differs from when the screen was made.
    m_grid->setBlock({.rows = Performance::TotalsGridRow(s.RowCount) + 1,
                      .texts = Performance::GridRows(*m_table, s.CurrSym)});
    m_grid->setCurrentCell(1, 0);
    return true;
}

void PerformanceScreen::discardResults()
{
    // After the first edited character the table is already gone, so further typing does not clear
    // the grid again.
    if (!m_table)
        return;
    // The table and the grid are emptied together, so the chart and the printout cannot use
    // figures that are no longer shown.
    m_table.reset();
    m_grid->clearBelowHeading();
}

void PerformanceScreen::closeHelp()
{
    // The shared flag is cleared even if the help was never opened; m_help is null until the first
    // click on the help button.
    State().HelpShown = false;
    if (m_help && m_help->isOpen())
        m_help->close();
}

void PerformanceScreen::showGraph()
{
    SharedState& s = State();
    if (!m_table) {
        ShowMessage(this, tr("No Data to work with. Calculate."), tr("Advisory"));
        return;
    }
    // This mark stays in the shared state after the chart opens; toPrices and exitToMenu set it
    // back to FundBook.
    s.ChartSource = ChartOrigin::Performance;
    s.ChartTitle = Performance::ChartTitle();
    OpenChartScreen(this, Performance::ChartOf(*m_table));
}

void PerformanceScreen::toPrinter()
{
    if (!m_table) {
        ShowMessage(this, tr("No data to print. Calculate."), tr("Help"));
        return;
    }
    if (!ConfirmPrintout(this))
        return;
    // No answer from the header box counts as an empty header and does not stop the printout.
    const QString header = ShowNamInput(this, tr(" Enter Printout Header")).value_or(QString());
    // The print function holds its own copy, so it depends neither on m_table, which an edited
    // date resets, nor on this screen.
    const Performance::Table table = *m_table;
    RunPrintout(this, Performance::Caption(),
                [table, header](TextPrinter& p) { Performance::WritePrintout(p, table, header); });
}

void PerformanceScreen::toPrices()
{
    // The date typed comes back with the table the prices open.
    const QDate typed = ReadShortDate(m_date->text());
    // A date that fails the check is passed on as an invalid one, so the new screen starts at its
    // default date and not with a refusal message.
    const QDate date = Performance::ValuationDateProblem(typed).isEmpty() ? typed : QDate();
    closeHelp();
    State().ChartSource = ChartOrigin::FundBook;
    unload();
    // The function captures only the date, by value. It must not use this screen, which is
    // unloaded before the prices are shown.
    auto* prices = new CurrValue([date]() -> QWidget* {
        auto* screen = new PerformanceScreen(date);
        screen->show();
        return screen;
    });
    prices->show();
}

void PerformanceScreen::exitToMenu()
{
    closeHelp();
    // The shared state is put back before the menu appears, so the menu does not start with this
    // screen's chart mark.
    State().ChartSource = ChartOrigin::FundBook;
    unload();
    ShowFundMenu();
}

QString PerformanceScreen::helpText() const
{
    const QString cs = State().CurrSym;
    // The limits and the "n/a" wordings are typed out here, so they must be kept in step with
    // HighestRate (1000.0 is 100,000 %), LowestRate (-0.9999 is -99.99 %) and NoRateText. The
    // closing example is fixed text too: 10,388.00 - 6,750.00 = 3,638.00, and 3,638.00 / 6,750.00
    // = 0.53896, shown as 53.90%. The currency symbol is joined in between the translated pieces.
    return tr("How each fund, and the whole book, has done up to the valuation date, at the current prices typed "
               "on the price screen.\n\n"
               "Money Put In: what you paid into the fund: purchases with their commissions, cash fees, and any "
               "sale whose commission was more than it brought.\n"
               "Money Taken Out: what the fund paid you: sales after their commissions, and cash dividends.\n"
               "Current Value: the shares held times the current price per share.\n"
               "Total Gain: the current value plus the money taken out less the money put in.\n"
               "Gain % of Money In: the total gain in percent of the money put in.\n"
               "Money-Weighted Return a Year: the rate a year at which the money you put in, on the days you put "
               "it in, grows into the money taken out and the current value on their days (days counted as they "
               "fall, 365 to the year), so it shows how your own buying and selling worked out.\n"
               "Time-Weighted Return a Year: the rate a year of the fund's own course, chained from record to "
               "record at each record's price and at the current price on the valuation date, so that how much "
               "you bought or sold, and when, does not count; the total row has none, since one fund's records "
               "give no prices for the others.\n\n"
               "Dividend shares and unit fees change the shares held but move no cash. A cash dividend or fee "
               "after everything was sold counts with the holding that ended; a fee before the first purchase "
               "counts with that purchase.\n\n"
               "Where there is no figure the cell says why:\n"
               "n/a: nothing back yet - every cash flow so far was money put in.\n"
               "n/a: no money put in - the fund was never paid into.\n"
               "n/a: all on one day - everything happened on one day (bought and sold the same day, or valued on "
               "the day of purchase), so no rate a year exists.\n"
               "n/a: several rates fit - more than one rate balances the cash flows, so none of them is the "
               "return.\n"
               "n/a: no rate fits - no rate balances them.\n"
               "n/a: over 100,000 % or under -99.99 % - the rate lies beyond what is shown (a few days' gain made "
               "a rate a year, or everything lost).\n"
               "n/a: shares below 0 - more shares went out than came in.\n"
               "n/a: money out first - money or shares came back before any money went in.\n\n"
               "The valuation date is today when the screen opens (the last record's date when a record lies "
               "after today). Type another date in your short date form, not before the last record's date, and "
               "press Enter or Calculate.\n\n"
               "Current Prices opens the price screen; its Calculate brings you back here with the new prices. "
               "Show Graph charts each fund's money-weighted return a year (a fund without one is drawn at 0). To "
               "Printer prints the table. Right-click the table to copy it or to save it as a CSV file.\n\n"
               "For DtaSampl enter 20.00 for all Current Price inputs: Blue Ridge Growth Fund, for example, had ")
        + cs
        + tr("6,750.00 put in and is worth ") + cs
        + tr("10,388.00, a gain of 53.90%.") + QString(50, QLatin1Char(' ')) + tr("End");
}

QWidget* OpenPerformance(QWidget* fundMenu)
{
    // Checked before the menu is hidden, so a refusal leaves the user on the menu.
    if (CurrentValue::FindEmptyFund() != 0) {
        ShowMessage(fundMenu, CurrentValue::EmptyFundMessage(), HelpTitle());
        return nullptr;
    }
    // The menu may be null; there is then nothing to hide.
    if (fundMenu)
        fundMenu->hide();
    // Only funds that hold shares count here, so a fund sold out completely does not send the user
    // to the price screen.
    if (Performance::FundWithoutPrice() != 0) {
        // The prices first; their "&Calculate" opens the table.
        auto* prices = new CurrValue([]() -> QWidget* {
            // No date is passed on this way, since none has been typed yet; the screen picks its
            // default.
            auto* screen = new PerformanceScreen;
            screen->show();
            return screen;
        });
        prices->show();
        return prices;
    }
    auto* screen = new PerformanceScreen;
    screen->show();
    return screen;
}
