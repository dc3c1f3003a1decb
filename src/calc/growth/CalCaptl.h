#pragma once
// The capital required calculator: capital wanted, rate and years in; the
// yearly investment and the year-by-year growth to the goal out. Its
// arithmetic is CalculateCapital (CapitalCalc.h).
#include "calc/CalculatorFrame.h"
#include "calc/growth/CapitalCalc.h"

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

private:
    // The fields of the capital wanted, the rate and the years.
    EntryField* m_capital = nullptr;
    EntryField* m_rate = nullptr;
    EntryField* m_years = nullptr;
    // The entries of the result shown.
    Capital::Input m_shownInput;
};
