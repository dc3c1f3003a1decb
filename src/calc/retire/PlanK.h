#pragma once
// The 401(k) screen: the account's balance projected year by year up to
// retirement from the salary, both contribution rates, raises, return and
// inflation.
#include <QVector>
#include "common/Ui.h"

class EntryField;
class Grid;
class HelpToggle;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class PlanK : public Screen {
    Q_OBJECT
public:
    PlanK();

private:
    void setupGrid();
    void clearResults();
    void calculate();
    void showGraph();
    void toPrinter();
    void exitToMenu();

    QVector<EntryField*> m_fields;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_txtBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_prt = nullptr;
    QPushButton* m_graphs = nullptr;
    QPushButton* m_help1 = nullptr;
    QPushButton* m_calc = nullptr;
    HelpToggle* m_help = nullptr;
};
