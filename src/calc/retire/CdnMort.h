#pragma once
// The mortgage and loan calculator. The mode it is built with chooses the
// mortgage tables (term in years, a row a year) or the loan payments (term
// in months, a row a month).
#include "calc/CalculatorFrame.h"
#include "calc/retire/MortgageCalc.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CdnMort : public CalculatorFrame {
    Q_OBJECT
public:
    explicit CdnMort(Mortgage::Mode mode);

    Mortgage::Mode mode() const { return m_mode; }

    // What the result boxes and the compounding choice show.
    QString monthlyPaymentText() const;
    QString yearTotalText() const;
    QString allPaymentsText() const;
    QString compoundingText() const;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void compute() override;
    void showResultBoxes(const QStringList& texts) override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::MortgageLoan; }
    void toPrinter() override;
    void discardOwnResults() override;

private:
    Mortgage::Mode m_mode;
    QLabel* m_label1 = nullptr;
    QLabel* m_label3 = nullptr;
    QLineEdit* m_principal = nullptr;
    QComboBox* m_rate = nullptr;
    QComboBox* m_term = nullptr;
    QComboBox* m_comperiod = nullptr;
    QLabel* m_monthPI = nullptr;
    QLabel* m_totYear = nullptr;
    QLabel* m_allPayments = nullptr;
    EntryField* m_principalField = nullptr;
    EntryField* m_rateField = nullptr;
    EntryField* m_termField = nullptr;
    // The entries of the result shown.
    Mortgage::Input m_shownInput;
};
