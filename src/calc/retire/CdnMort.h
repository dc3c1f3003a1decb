#pragma once
// The mortgage and loan calculator. The mode it is built with chooses the
// mortgage tables (term in years, a row a year) or the loan payments (term
// in months, a row a month).
#include "calc/CalculatorFrame.h"
#include "calc/retire/CdnMortExtras.h"
#include "calc/retire/MortgageCalc.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

    // What "&Extras..." set: what Calculate solves for and the extra
    // payments. Setting them discards the results shown, like any entry.
    const LoanOptions& options() const { return m_options; }
    void setOptions(const LoanOptions& options);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void compute() override;
    void showResultBoxes(const QStringList& texts) override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::MortgageLoan; }
    void toPrinter() override;
    void discardOwnResults() override;

private:
    // "&Extras...": the dialog, and its choices put in force on OK.
    void editOptions();
    // The grid's columns: the extra payments' column beside the principal
    // while there are extras; the box solved for shown as a result box.
    void showOptions();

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
    QPushButton* m_extrasButton = nullptr;
    LoanOptions m_options;
    // The result shown, with its entries (the value solved for in place).
    Mortgage::LoanResult m_shownLoan;
};
