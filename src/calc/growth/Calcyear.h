#pragma once
// The per-period annualiser, a modal dialog of the savings growth
// calculator: an amount invested every month, quarter or half-year becomes
// the amount reached at the end of the year, which Insert writes into the
// calculator's "Annual Amount Invested each Year". Its arithmetic is
// AnnualiseDeposits (Annualiser.h).
#include <QDialog>
#include <QPointer>
#include "common/Currency.h"
#include "common/EntryField.h"

class QLabel;
class QRadioButton;

class Calcyear : public QDialog {
    Q_OBJECT
public:
    // `calculator` is the savings growth screen; `annualAmount` its field
    // (InInvest) that Insert writes the amount into.
    Calcyear(QWidget* calculator, EntryField* annualAmount);

    void AnnualiseDeposits();
    Currency yearAmount() const { return m_yearAmount; }

public slots:
    // Exit, Escape and a window-manager close: the dialog's two entries
    // (InVals(8) and (7)) are cleared.
    void reject() override;

private:
    void insert();
    int periods() const;

    QPointer<EntryField> m_annualAmount;
    Currency m_yearAmount;
    QLabel* m_result = nullptr;
    QRadioButton* m_options[3] = {};
    EntryField* m_deposit = nullptr;
    EntryField* m_rate = nullptr;
};
