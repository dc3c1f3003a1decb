#pragma once
// The frame every calculator screen is built in: the result grid, the help
// text box that covers it while the help is open, the five buttons along the
// foot and what they do, and the discarding of results when an entry
// changes. A calculator screen adds its entry fields and its calculation:
// it builds its fields, then calls buildFrame() with the table that places
// the grid and the buttons, then loads its fields.
#include <array>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include "calc/CalcResult.h"
#include "common/EntryField.h"
#include "common/SharedState.h"
#include "common/Ui.h"

class Grid;
class HelpToggle;
class QPlainTextEdit;
class QPushButton;

// One column of a result grid: its width and the alignment of its data cells.
struct GridColumn {
    int widthTwips = 0;
    Qt::Alignment align = Qt::AlignRight;
};

// One of the buttons along the foot of a calculator.
struct FrameButton {
    QString name;
    QString caption;
    QRect twips;
};

// Where the frame's parts go and how the grid starts out. Sizes in twips.
struct CalculatorParams {
    QString gridName;
    QRect gridTwips;
    // The help text box lies over the grid, in this font size.
    double helpPoints = 8.25;
    // Rows at load, heading row included.
    int gridRows = 25;
    int headingTwips = 500;
    // Height of each row below the heading; 0 keeps the grid's own.
    int rowTwips = 0;
    // Width of a column the table does not give; 0 keeps the grid's own.
    int defaultColTwips = 0;
    int fixedCols = 0;
    QList<GridColumn> columns;
    QStringList headings;
    // The first data cell is made current at load, on every discard and
    // after every Calculate.
    bool selectsFirstCell = false;
    // A grey strip behind the buttons (none when stripName is empty).
    QString stripName;
    QRect stripTwips;
    // Exit, print, graph, help and calculate, left to right.
    std::array<FrameButton, 5> buttons;
    // A button pressed by its access key takes no focus, so the field being
    // typed into would not be read; with this set every button reads it first.
    bool buttonsReadField = false;
};

class CalculatorFrame : public Screen {
    Q_OBJECT
public:
    enum Button { Exit, Print, Graph, Help, Calc };

    // The "&Calculate" button: the shown results are discarded (the help
    // view closed with them), then the screen's calculation runs.
    void calculate();
    // Run by every entry change and by the help view's close: the results
    // the entries no longer match go, and the help view closes. While the
    // help text is being shown only the edit is noted.
    void clearResults();

    Grid* grid() const { return m_grid; }
    QPlainTextEdit* helpBox() const { return m_helpBox; }
    QPushButton* button(Button b) const { return m_buttons[b]; }
    // The help text is shown over the grid.
    bool helpOpen() const;

protected:
    CalculatorFrame(const QString& formName, const QString& caption);

    // Builds the grid, the help box, the strip and the buttons, and sets the
    // grid up for its first result. Call once, after the screen's own
    // controls are made (so they come first in the tab order).
    void buildFrame(const CalculatorParams& params);
    // A numeric entry field whose change routine is clearResults(); the first
    // one added is where Enter in the help text moves the focus.
    EntryField* addField(QWidget* box, const FieldParams& params);
    const QList<EntryField*>& fields() const { return m_fields; }

    // The screen's calculation, run by calculate() after the discard: it
    // reads its typed inputs from its fields, runs its arithmetic and passes
    // the result to showResult(). Inputs that cannot be read (a CalcError)
    // are reported as a wrong entry.
    virtual void compute() = 0;
    // Shows a calculation's result: the grid texts, the result boxes, the
    // first data cell made current (where the screen asks for that), then
    // the message when there is one. The result is kept as the one shown.
    void showResult(const CalcResult& result);
    // The last result shown: what the chart and the printout are given while
    // there is a result (RowCount not 0).
    const CalcResult& shownResult() const { return m_shown; }
    // Puts the result boxes' texts into the screen's own boxes.
    virtual void showResultBoxes(const QStringList& texts) { Q_UNUSED(texts); }
    // The help text, composed when the help view opens.
    virtual QString helpText() const = 0;
    // The chart "&Show Graph" opens, and its points: by default the chart
    // of the result shown.
    virtual ChartOrigin chartSource() const = 0;
    virtual ChartPoints chartPoints() const { return m_shown.chart; }
    // "To &Printer".
    virtual void toPrinter() = 0;
    // "&Show Graph"; the default checks there is a result and opens the chart.
    virtual void showGraph();

    // What an entry change discards.
    enum class Discard {
        Everything, // the grid's rows below the headings and the result count
        CountOnly,  // the result count; the rows in the grid stay
        Nothing,    // the results stay (each Calculate adds one more)
    };
    virtual Discard discardOnChange() const { return Discard::Everything; }
    // Results the screen shows outside the grid, emptied on every change.
    virtual void discardOwnResults() {}

    // Makes the first data cell current, where the screen asks for that.
    void selectFirstCell();

private:
    void readTypedField();
    void exitToMenu();

    Grid* m_grid = nullptr;
    QPlainTextEdit* m_helpBox = nullptr;
    HelpToggle* m_help = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
    QList<EntryField*> m_fields;
    bool m_selectsFirstCell = false;
    CalcResult m_shown;
};
