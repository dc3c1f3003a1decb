/*
 * Builds the common body of a calculator screen and runs its cycle of edit, calculate, show and
 * discard. An entry change runs clearResults(); the Calculate button discards in the same way,
 * then calls the screen's compute(), which hands its result to showResult(). The shared state
 * steers this: HelpShown cuts a discard short, EditPending marks an entry not yet calculated with,
 * and RowCount tells whether a result stands. buildFrame() has to run before anything that
 * discards or shows results.
 */
#include "calc/CalculatorFrame.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include "calc/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

CalculatorFrame::CalculatorFrame(const QString& formName, const QString& caption)
    : Screen(formName, caption, 9480, 6360)
{
    placeAt(60, 345);
}

void CalculatorFrame::buildFrame(const CalculatorParams& p)
{
    m_selectsFirstCell = p.selectsFirstCell;
    m_grid = new Grid(this, p.gridName);
    m_grid->setGeometry(Ui::TwRect(p.gridTwips.x(), p.gridTwips.y(), p.gridTwips.width(), p.gridTwips.height()));
    m_helpBox = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), p.gridTwips, p.helpPoints);

    if (!p.stripName.isEmpty())
        Ui::MakeLabel(this, p.stripName, QString(), p.stripTwips, Ui::Grey())->lower();
    // One index serves both arrays, so `p.buttons` must follow the order of the Button enum: exit,
    // print, graph, help, calculate. A swapped pair would give a button the other's action.
    for (int i = 0; i < 5; ++i) {
        const FrameButton& b = p.buttons[size_t(i)];
        m_buttons[size_t(i)] = Ui::MakeButton(this, b.name, b.caption, b.twips);
    }
    setExitButton(m_buttons[Exit]);

    // Connected first, so the typed field is read before the button acts.
    if (p.buttonsReadField)
        for (QPushButton* b : m_buttons)
            connect(b, &QPushButton::clicked, this, &CalculatorFrame::readTypedField);
    connect(m_buttons[Calc], &QPushButton::clicked, this, &CalculatorFrame::calculate);
    connect(m_buttons[Graph], &QPushButton::clicked, this, [this] { showGraph(); });
    connect(m_buttons[Print], &QPushButton::clicked, this, [this] { toPrinter(); });
    connect(m_buttons[Exit], &QPushButton::clicked, this, &CalculatorFrame::exitToMenu);
    m_help = new HelpToggle(
        m_buttons[Help], m_helpBox, m_grid, {m_buttons[Print], m_buttons[Graph]},
        m_fields.isEmpty() ? nullptr : m_fields.first()->box(), [this] { clearResults(); },
        [this] { return helpText(); });

    // The grid as it stands before the first result: its rows, so the first
    // Calculate only fills them in.
    State().CurIdx = int16_t(p.gridRows);
    if (p.defaultColTwips > 0)
        m_grid->setDefaultColWidthTwips(p.defaultColTwips);
    m_grid->setCols(int(p.columns.size()));
    m_grid->setRows(p.gridRows);
    m_grid->setFixedCols(p.fixedCols);
    m_grid->setRowHeightTwips(0, p.headingTwips);
    if (p.rowTwips > 0)
        for (int r = 1; r < p.gridRows; ++r)
            m_grid->setRowHeightTwips(r, p.rowTwips);
    for (int c = 0; c < p.columns.size(); ++c) {
        m_grid->setColumnWidth(c, Ui::Tw(p.columns[c].widthTwips));
        m_grid->setColAlignment(c, p.columns[c].align);
    }
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(p.headings);
    selectFirstCell();
}

EntryField* CalculatorFrame::addField(QWidget* box, const FieldParams& params)
{
    auto* f = new EntryField(box, params, [this] { clearResults(); });
    m_fields.append(f);
    // buildFrame() passes on the first field when it already exists; this covers a screen that
    // adds its first field afterwards.
    if (m_help && m_fields.size() == 1)
        m_help->setFirstField(box);
    return f;
}

bool CalculatorFrame::helpOpen() const
{
    return m_help && m_help->isOpen();
}

void CalculatorFrame::selectFirstCell()
{
    if (m_selectsFirstCell)
        m_grid->setCurrentCell(1, 0);
}

// Needs buildFrame() to have run, because the grid and the help view are used without a null
// check. A field must therefore not report a change before that.
void CalculatorFrame::clearResults()
{
    SharedState& s = State();
    discardOwnResults();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_help->clearText();
    // CountOnly leaves the old rows in view but sets RowCount to 0, so the graph button refuses
    // them; Nothing keeps the count as well, so the result can still be drawn.
    const Discard discard = discardOnChange();
    if (discard == Discard::Everything)
        m_grid->clearBelowHeading();
    if (m_help->isOpen())
        m_help->close();
    selectFirstCell();
    s.HelpShown = false;
    if (discard != Discard::Nothing)
        s.RowCount = 0;
}

void CalculatorFrame::calculate()
{
    // HelpShown is cleared first, or clearResults() would return early and leave the old rows and
    // count. EditPending is cleared afterwards, because clearResults() sets it.
    SharedState& s = State();
    s.HelpShown = false;
    clearResults();
    s.EditPending = false;
    // A number typed beyond what an amount holds is refused before anything
    // is worked out with it: no rows, no result boxes, RowCount as discarded.
    if (HoldsTooLargeEntry(this)) {
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
        return;
    }
    // The error is caught here because Qt does not support exceptions leaving a slot. One thrown
    // before showResult() leaves m_shown as it was.
    try {
        compute();
    } catch (const CalcError&) {
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
    }
}

void CalculatorFrame::showResult(const CalcResult& r)
{
    // Kept for a failure too, replacing the earlier result, so shownResult() alone does not prove
    // there is something to draw or print; RowCount does.
    m_shown = r;
    if (r.fillsGrid) {
        m_grid->setBlock({.rows = r.gridRows, .row = r.firstRow, .texts = r.texts});
        selectFirstCell();
    }
    showResultBoxes(r.boxes);
    if (r.ok())
        return;
    if (r.emptiesHelpText)
        m_helpBox->clear();
    ShowMessage(this, r.message, r.title);
}

void CalculatorFrame::showGraph()
{
    ShowCalculatorGraph(this, chartSource(), chartPoints());
}

void CalculatorFrame::readTypedField()
{
    if (State().EditPending != 1)
        return;
    // The focus may be on a child of the field's box, such as the line edit inside a combo box, so
    // ancestors count as a match. Only the focused field is reread.
    QWidget* focus = focusWidget();
    for (EntryField* f : m_fields) {
        QWidget* box = f->box();
        if (box && focus && (focus == box || box->isAncestorOf(focus))) {
            f->reread();
            return;
        }
    }
}

void CalculatorFrame::exitToMenu()
{
    // LeaveCalculator() comes last, since it unloads this screen.
    m_helpBox->clear();
    LeaveCalculator(this);
}
