#pragma once
// The annual compound rate finder: each "&Calculate" adds one investment's
// annual compound rate and total gain to a table of up to 22 entries. Its
// arithmetic is AddCompoundEntry (CompoundCalc.h).
#include "calc/CalculatorFrame.h"

class QLineEdit;

class FindComp : public CalculatorFrame {
    Q_OBJECT
public:
    FindComp();

    // Grid rows filled so far.
    int gridRowCount() const { return m_gridRows; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void compute() override;
    QString helpText() const override;
    ChartOrigin chartSource() const override { return ChartOrigin::CompoundRate; }
    void showGraph() override;
    void toPrinter() override;
    // A change starts an edit and closes the help view; the entries
    // already made stay.
    Discard discardOnChange() const override { return Discard::Nothing; }

private:
    QLineEdit* m_name = nullptr;
    int m_gridRows = 0;
};
