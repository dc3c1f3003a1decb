#pragma once
// The retirement income screen: a capital drawn on by a percentage a year or
// a fixed amount a month, shown year by year.
#include "calc/retire/IncomeCalc.h"
#include "common/EntryField.h"
#include "common/Ui.h"

class Grid;
class HelpToggle;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Income : public Screen {
    Q_OBJECT
public:
    Income();

    IncomeOption option() const;

private:
    void setupGrid();
    void setupWithdrawal();
    void optionChosen();
    void clearResults();
    void showHelpText();
    void calculate();
    void showGraph();
    void toPrinter();
    void exitToMenu();
    FieldSpec drawnSpec(IncomeOption opt) const;

    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QComboBox* m_inInvest = nullptr;
    QComboBox* m_inRate = nullptr;
    QComboBox* m_inRateDrawn = nullptr;
    QComboBox* m_inTerm = nullptr;
    EntryField* m_investField = nullptr;
    EntryField* m_rateField = nullptr;
    EntryField* m_drawnField = nullptr;
    EntryField* m_termField = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_txtBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_ptr = nullptr;
    QPushButton* m_graphs = nullptr;
    QPushButton* m_help2 = nullptr;
    QPushButton* m_calc = nullptr;
    HelpToggle* m_help = nullptr;
};
