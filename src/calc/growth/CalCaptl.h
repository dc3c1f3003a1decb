#pragma once
// The capital required calculator: capital wanted, rate and years in; the
// yearly investment and the year-by-year growth to the goal out.
#include <QList>
#include "common/Ui.h"

class EntryField;
class Grid;
class HelpToggle;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

class CalCaptl : public Screen {
    Q_OBJECT
public:
    CalCaptl();

    // The "&Calculate" button.
    void calculate();
    // Run by every field change: the results are discarded.
    void clearResults();
    // The help text, composed with the current currency symbol.
    QString showHelpText() const;

private:
    void setupGrid();
    void showGraph();
    void toPrinter();
    void exitToMenu();

    QList<EntryField*> m_fields;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_txt = nullptr;
    HelpToggle* m_help = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_prt = nullptr;
    QPushButton* m_graphs = nullptr;
    QPushButton* m_help1 = nullptr;
    QPushButton* m_calc = nullptr;
};
