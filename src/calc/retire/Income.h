#pragma once
// The retirement income screen: a capital drawn on by a percentage a year or
// a fixed amount a month, shown year by year. Its arithmetic is
// CalculateIncome (IncomeCalc.h).
#include "calc/CalculatorFrame.h"
#include "calc/retire/IncomeCalc.h"

class QComboBox;
class QLabel;
class QRadioButton;

class Income : public CalculatorFrame {
    Q_OBJECT
public:
    Income();

    IncomeOption option() const;

protected:
    void compute() override;
    QString helpText() const override;
    ChartOrigin chartSource() const override;
    void toPrinter() override;

private:
    void setupWithdrawal();
    void optionChosen();
    FieldParams drawnParams(IncomeOption opt) const;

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
    // The entries of the result shown.
    IncomeInput m_shownInput;
};
