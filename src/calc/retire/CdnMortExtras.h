#pragma once
// The mortgage and loan screen's "Extras and Solving" dialog: what Calculate
// works out (the monthly payment, or the amount, the term or the rate from a
// given monthly payment), and the extra payments (a regular amount each
// month from a chosen month, and up to twelve single amounts in chosen
// months). Modal; "&OK" answers the choices once every entry reads, and
// "&Cancel", Escape or a close answer nothing.
#include <array>
#include <optional>
#include <QDialog>
#include "calc/retire/MortgageCalc.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// What the dialog sets: the choice of what is solved for, the payment it is
// worked out from, and the extras.
struct LoanOptions {
    Mortgage::Solve solve = Mortgage::Solve::Payment;
    Currency payment;
    Mortgage::Extras extras;
    bool operator==(const LoanOptions&) const = default;
};

class CdnMortExtras : public QDialog {
    Q_OBJECT
public:
    CdnMortExtras(QWidget* parent, Mortgage::Mode mode, const LoanOptions& current);

    // The choices as the boxes hold them; nothing (after a message saying
    // which entry is wrong, the focus on it) when an entry does not read.
    std::optional<LoanOptions> read();

    // The help text shown in the dialog.
    static QString HelpText(Mortgage::Mode mode);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void accept() override;
    void solveChanged();
    void clearExtras();
    // The value of an amount box (0 when empty); nothing, with the message
    // shown and the focus on the box, when it is not an amount.
    std::optional<Currency> amountIn(QLineEdit* box);
    // The month of a month box (0 when empty); nothing when it is beyond the
    // screen's longest term.
    std::optional<int> monthIn(QLineEdit* box);
    void refuse(QLineEdit* box, const QString& message);

    Mortgage::Mode m_mode;
    std::array<QRadioButton*, 4> m_solve{};
    QLineEdit* m_payment = nullptr;
    QLineEdit* m_extra = nullptr;
    QLineEdit* m_from = nullptr;
    std::array<QLineEdit*, Mortgage::MaxOneOffs> m_onceMonth{};
    std::array<QLineEdit*, Mortgage::MaxOneOffs> m_onceAmount{};
    QPushButton* m_ok = nullptr;
    std::optional<LoanOptions> m_answer;

    friend std::optional<LoanOptions> ShowCdnMortExtras(QWidget*, Mortgage::Mode, const LoanOptions&);
};

// Runs the dialog over `parent`: the new choices for "&OK", nothing otherwise.
std::optional<LoanOptions> ShowCdnMortExtras(QWidget* parent, Mortgage::Mode mode, const LoanOptions& current);
