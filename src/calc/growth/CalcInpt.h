#pragma once
// The savings growth calculator: planning mode (one projection, a grid row
// per year) and comparison mode (one summary row per Calculate, up to 22).
#include <cstdint>
#include <QList>
#include "calc/growth/SavingsCalc.h"
#include "common/Ui.h"

class EntryField;
class Grid;
class HelpToggle;
class QPlainTextEdit;
class QPushButton;

class CalcInpt : public Screen {
    Q_OBJECT
public:
    explicit CalcInpt(Savings::Mode mode);

    // Run by every field change, by the Year button and at the start of Calculate.
    void ClearResults();
    // The Calculate button.
    void Calculate();

    int mode() const { return m_mode; }
    int16_t compareCount() const { return m_compareCount; }
    EntryField* field(const QString& name) const;

private:
    void SetupGrid();
    void showGraph();
    void toPrinter();
    void openYear();
    void exitToMenu();
    QString composeHelp() const;

    int m_mode = 1;
    int16_t m_compareCount = 0;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_text = nullptr;
    HelpToggle* m_help = nullptr;
    QPushButton* m_prt = nullptr;
    QPushButton* m_graphs = nullptr;
    QList<EntryField*> m_fields;
};
