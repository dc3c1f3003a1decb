#pragma once
// The capital required calculator: capital wanted, rate and years in; the
// yearly investment and the year-by-year growth to the goal out. Its
// arithmetic is CalculateCapital (CapitalCalc.h).
#include "calc/CalculatorFrame.h"

class CalCaptl : public CalculatorFrame {
    Q_OBJECT
public:
    CalCaptl();

protected:
    void compute() override;
    // The help text, composed with the current currency symbol.
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::CapitalRequired; }
    void toPrinter() override;
};
