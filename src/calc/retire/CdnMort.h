#pragma once
// The mortgage and loan calculator. The mode it is built with chooses the
// mortgage tables (term in years, a row a year) or the loan payments (term
// in months, a row a month).
#include "calc/retire/MortgageCalc.h"
#include "common/Ui.h"

class EntryField;
class Grid;
class HelpToggle;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CdnMort : public Screen {
    Q_OBJECT
public:
    explicit CdnMort(Mortgage::Mode mode);

    Mortgage::Mode mode() const { return m_mode; }

    // What the printout reads besides the shared tables.
    QString monthlyPaymentText() const;
    QString yearTotalText() const;
    QString allPaymentsText() const;
    QString compoundingText() const;

    void ClearResults();
    void Calculate();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void SetupGrid();
    void commitEntry();
    void showGraph();
    void toPrinter();
    void exitToMenu();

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
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_txtBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_ptr = nullptr;
    QPushButton* m_graphs = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_calc = nullptr;
    HelpToggle* m_helpToggle = nullptr;
    QList<EntryField*> m_fields;
};
