#pragma once
// The savings growth screen; its arithmetic is Savings::Calculate
// (SavingsCalc.h). Planning mode shows one projection, a grid row per year;
// comparison mode adds one summary row per Calculate, up to 22.
#include <cstdint>
#include <QList>
#include "calc/CalculatorFrame.h"
#include "calc/growth/SavingsCalc.h"

// The screen's entry fields, by what they hold.
struct SavingsFields {
    EntryField* lumpSum = nullptr;
    EntryField* firstAmount = nullptr;
    EntryField* increase = nullptr;
    EntryField* rate = nullptr;
    EntryField* years = nullptr;
    EntryField* inflation = nullptr;
};

class CalcInpt : public CalculatorFrame {
    Q_OBJECT
public:
    explicit CalcInpt(Savings::Mode mode);

    int mode() const { return m_mode; }
    int16_t compareCount() const { return m_compareCount; }
    EntryField* field(const QString& name) const;

protected:
    void compute() override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::SavingsGrowth; }
    // Planning: the year chart of the result shown; comparisons: all made so far.
    ChartPoints chartPoints() const override;
    void toPrinter() override;
    // The comparisons made so far stay in the grid when an entry changes.
    Discard discardOnChange() const override { return m_compareCount == 0 ? Discard::Everything : Discard::CountOnly; }

private:
    void openYear();
    // The entries as the fields hold them.
    Savings::Input input() const;

    int m_mode = 1;
    int16_t m_compareCount = 0;
    SavingsFields m_in;
    // The entries of the result shown, and the comparisons made.
    Savings::Input m_shownInput;
    QList<Savings::ComparisonEntry> m_comparisons;
};
