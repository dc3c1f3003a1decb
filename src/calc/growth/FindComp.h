#pragma once
// The annual compound rate finder: each "&Calculate" adds one investment's
// annual compound rate and total gain to a table of up to 22 entries. Its
// arithmetic is AddCompoundEntry (CompoundCalc.h).
#include <QList>
#include "calc/CalculatorFrame.h"
#include "calc/growth/CompoundCalc.h"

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
    // The entries made so far.
    ChartPoints chartPoints() const override;
    void showGraph() override;
    void toPrinter() override;
    // A change starts an edit and closes the help view; the entries
    // already made stay.
    Discard discardOnChange() const override { return Discard::Nothing; }

private:
    EntryField* m_cost = nullptr;
    EntryField* m_value = nullptr;
    EntryField* m_term = nullptr;
    QLineEdit* m_name = nullptr;
    // Where the cursor stood in the name when the box was left.
    int m_nameCursor = 0;
    int m_gridRows = 0;
    // Every entry made, in order: what the chart and the printout show.
    QList<CompoundEntry> m_entries;
};
