#pragma once
// The investment manager's display screen: the records of one fund or of
// the whole book, or the current value of all funds, as it is built. The
// window's object name is Table1, which tests and tools find it by.
#include <QStringList>
#include <QVector>
#include "common/Ui.h"

class Grid;
class QPushButton;

enum class DisplayView { CurrentValue, Records };

class FundTableScreen : public Screen {
    Q_OBJECT
public:
    explicit FundTableScreen(DisplayView view = DisplayView::CurrentValue);

    // Fills the grid with the records of SelFund, their totals and average.
    void ShowRecords();
    // Writes the current value table (rows 1..) under its headings.
    void showCurrentValue(const QVector<QStringList>& rows);

private:
    void setupGrid(DisplayView view);
    void drawGraphClicked();
    void ShowFundValue();
    void exitToMenu();

    Grid* m_grid = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_graph = nullptr;
    QPushButton* m_print = nullptr;
};
