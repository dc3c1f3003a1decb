#pragma once
// The 401(k) screen: the account's balance projected year by year up to
// retirement from the salary, both contribution rates, raises, return and
// inflation. Its arithmetic is CalculatePlanK (PlanKCalc.h).
#include "calc/CalculatorFrame.h"
#include "calc/retire/PlanKCalc.h"

// The screen's entry fields, by what they hold.
struct PlanKFields {
    EntryField* balance = nullptr;
    EntryField* salary = nullptr;
    EntryField* ownRate = nullptr;
    EntryField* companyRate = nullptr;
    EntryField* raise = nullptr;
    EntryField* growth = nullptr;
    EntryField* inflation = nullptr;
    EntryField* years = nullptr;
};

class PlanK : public CalculatorFrame {
    Q_OBJECT
public:
    PlanK();

protected:
    void compute() override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::PlanK; }
    void toPrinter() override;

private:
    PlanKFields m_in;
    // The entries of the result shown.
    PlanKInput m_shownInput;
};
