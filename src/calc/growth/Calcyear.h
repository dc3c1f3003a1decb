#pragma once
// The per-period annualiser, a modal dialog of the savings growth
// calculator: an amount invested every month, quarter or half-year becomes
// the amount reached at the end of the year, which Insert writes into the
// calculator's "Annual Amount Invested each Year". Its arithmetic is
// AnnualiseDeposits (Annualiser.h).
#include <QDialog>
#include "common/Currency.h"

class EntryField;
class QLabel;
class QRadioButton;

class Calcyear : public QDialog {
    Q_OBJECT
public:
    // `calculator` is the savings growth screen whose InInvest receives Insert.
    explicit Calcyear(QWidget* calculator);

    void AnnualiseDeposits();
    Currency yearAmount() const { return m_yearAmount; }

public slots:
    // Exit, Escape and a window-manager close: InVals(7) and (8) are cleared.
    void reject() override;

private:
    void insert();
    int periods() const;

    QWidget* m_calculator;
    Currency m_yearAmount;
    QLabel* m_result = nullptr;
    QRadioButton* m_options[3] = {};
    EntryField* m_deposit = nullptr;
    EntryField* m_rate = nullptr;
};
