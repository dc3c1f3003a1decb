#pragma once
// The savings growth screen; its arithmetic is Savings::Calculate
// (SavingsCalc.h). Planning mode (ScreenMode 1) shows one projection, a grid
// row per year; comparison mode (ScreenMode 2) adds one summary row per
// Calculate, up to 22.
#include <cstdint>
#include "common/CalculatorFrame.h"

class CalcInpt : public CalculatorFrame {
    Q_OBJECT
public:
    CalcInpt();

    int mode() const { return m_mode; }
    int16_t compareCount() const { return m_compareCount; }
    EntryField* field(const QString& name) const;

protected:
    void compute() override;
    QString helpText() const override;
    int chartSource() const override { return 1; }
    void toPrinter() override;
    // The comparisons made so far stay in the grid when an entry changes.
    Discard discardOnChange() const override { return m_compareCount == 0 ? Discard::Everything : Discard::CountOnly; }

private:
    void openYear();

    int m_mode = 1;
    int16_t m_compareCount = 0;
};
