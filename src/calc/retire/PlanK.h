#pragma once
// The 401(k) screen: the account's balance projected year by year up to
// retirement from the salary, both contribution rates, raises, return and
// inflation. Its arithmetic is CalculatePlanK (PlanKCalc.h).
#include "calc/CalculatorFrame.h"

class PlanK : public CalculatorFrame {
    Q_OBJECT
public:
    PlanK();

protected:
    void compute() override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::PlanK; }
    void toPrinter() override;
};
