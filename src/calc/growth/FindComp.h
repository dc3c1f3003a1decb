#pragma once
// The annual compound rate finder: each "&Calculate" adds one investment's
// annual compound rate and total gain to a table of up to 22 entries.
#include <QList>
#include "common/Ui.h"

class EntryField;
class Grid;
class HelpToggle;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FindComp : public Screen {
    Q_OBJECT
public:
    FindComp();

    // The "&Calculate" button: adds one entry.
    void calculateEntry();
    // The change routine of every field: starts an edit and closes the help
    // view; the entries already made stay.
    void beginEntry();
    QString showHelpText() const;
    // Grid rows filled so far.
    int gridRowCount() const { return m_gridRows; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void setupGrid();
    void showGraph();
    void toPrinter();
    void exitToMenu();

    QList<EntryField*> m_fields;
    QLineEdit* m_name = nullptr;
    Grid* m_grid = nullptr;
    QPlainTextEdit* m_txt = nullptr;
    HelpToggle* m_help = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_printr = nullptr;
    QPushButton* m_graph = nullptr;
    QPushButton* m_help8 = nullptr;
    QPushButton* m_calc1 = nullptr;
    int m_gridRows = 0;
};
