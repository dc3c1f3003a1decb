#pragma once
// The performance screen "Performance of all Funds": the valuation date, the
// table of every fund's money put in and taken out, current value, total
// gain and returns a year with the whole book's totals, its help, its chart
// and its printout. The window's object name is PerfTable.
#include <optional>
#include <QDate>
#include "common/Ui.h"
#include "funds/Performance.h"

class Grid;
class HelpToggle;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PerformanceScreen : public Screen {
    Q_OBJECT
public:
    // Opens on `valuationDate` (today, or the last record's date when a
    // record lies after today, when none is given) and shows its table.
    explicit PerformanceScreen(const QDate& valuationDate = QDate());

    // "&Calculate", and Enter in the date box: the table for the date typed.
    // False (and a message) when the date or the book cannot give one.
    bool calculate();

    Grid* grid() const { return m_grid; }
    // The table shown, when one is.
    const std::optional<Performance::Table>& table() const { return m_table; }
    QString helpText() const;

private:
    void discardResults();
    void closeHelp();
    void showGraph();
    void toPrinter();
    void toPrices();
    void exitToMenu();

    QLineEdit* m_date = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_calc = nullptr;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_helpBox = nullptr;
    HelpToggle* m_help = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_prices = nullptr;
    QPushButton* m_graph = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_helpButton = nullptr;
    std::optional<Performance::Table> m_table;
};

// The fund menu's "&Performance" after its "No Records in Memory" check:
// the empty-fund check of the price screen; then, when a fund holding shares
// has no current price yet, the price screen, whose "&Calculate" opens the
// table; otherwise the table at once. The menu hides. Returns the screen
// opened (nullptr when refused).
QWidget* OpenPerformance(QWidget* fundMenu);
