#include "calc/growth/CalcInpt.h"

#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include "calc/growth/Calcyear.h"
#include "calc/growth/GridAdapter.h"
#include "calc/growth/GrowthPrintouts.h"
#include "calc/growth/SavingsCalc.h"
#include "common/CalculatorButtons.h"
#include "common/EntryField.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

// Form and grid placement in twips.
constexpr int FormWidth = 9480;
constexpr int FormHeight = 6360;
constexpr int FieldLeft = 90;
constexpr int FieldWidth = 1800;
constexpr int GridLeft = 1980;
constexpr int GridTop = 90;
constexpr int GridWidth = 7410;
constexpr int GridHeight = 5550;
constexpr int ButtonTop = 5850;
constexpr int ButtonHeight = 450;
constexpr int ComboHeight = 300;
constexpr int ComparisonColWidth = 590;
constexpr int ComparisonRowHeight = 220;

// The help text's first example value stands on this line, the next ones
// four lines further each, so that each lies level with its entry box.
constexpr int FirstValueLine = 3;
constexpr int LinesPerField = 4;

struct FieldRow {
    const char* label;
    const char* labelText;
    FieldSpec params;
    const char* control;
};

QList<FieldRow> FieldRows()
{
    auto params = [](int index, double def, QStringList list, FieldSpec::Filter filter, bool sign,
                   const char* load, const char* read, bool prefix, int wLoad, int wRead,
                   const char* suffix, const char* next) {
        FieldSpec s;
        s.index = index;
        s.defaultValue = def;
        s.list = std::move(list);
        s.filter = filter;
        s.sign = sign;
        s.patternLoad = QString::fromLatin1(load);
        s.patternRead = QString::fromLatin1(read);
        s.currencyPrefix = prefix;
        s.widthLoad = wLoad;
        s.widthRead = wRead;
        s.suffix = QString::fromLatin1(suffix);
        s.next = QString::fromLatin1(next);
        s.deleteKey = FieldSpec::DeleteRunsChange;
        s.listClickRunsChange = true;
        return s;
    };
    const auto D = FieldSpec::Decimals;
    return {
        {"Label5", " Amount of  Lump Sum      Invested at Start.",
         params(1, 0, {"10000", "15000", "20000", "25000", "30000", "35000"}, D, false, "###,,###.00",
              "###,,###.00", true, 15, 13, "", "InInvest"),
         "InLumpInv"},
        {"Label1", " Annual Amount Invested   each Year.",
         params(2, 1000, {"1000", "1500", "2000", "2500", "3000", "3500"}, D, false, "###,,###.00",
              "####,,###.00", true, 13, 13, "", "InIncrRate"),
         "InInvest"},
        {"Label8", " Increase the annual         Investment rate(%) by",
         params(6, 0, {"3", "4", "5", "6", "7"}, D, true, "###.00", "###.00", false, 14, 14, "%", "InRate"),
         "InIncrRate"},
        {"Label2", " Annual Interest/Growth     Rate (%).",
         params(3, 20, {"10", "12.5", "15", "17.5", "20"}, D, false, "###.00", "###.00", false, 14, 14, "%",
              "InTerm"),
         "InRate"},
        {"Label3", " Time in Years.",
         params(4, 25, {"5", "10", "15", "20", "25", "30"}, FieldSpec::Digits, false, "###", "###", false, 17,
              17, "", "inInflatRate"),
         "InTerm"},
        {"Label4", " Adjust for Annual             Inflation Rate (%).                        ",
         params(5, 0, {"3", "4", "5", "6", "7"}, D, true, "###.00", "###.00", false, 14, 14, "%", "Calc"),
         "inInflatRate"},
    };
}

} // namespace

CalcInpt::CalcInpt(Savings::Mode mode)
    : Screen(QStringLiteral("CalcInpt"), Savings::Caption(mode), FormWidth, FormHeight)
{
    SharedState& s = State();
    m_mode = mode == Savings::Comparison ? Savings::Comparison : Savings::Planning;
    s.ScreenMode = m_mode == Savings::Comparison ? ScreenVariant::SavingsComparison : ScreenVariant::SavingsPlanning;
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    Savings::AllocateTables();
    m_compareCount = 0;
    s.HelpShown = false;
    s.EditPending = false;

    m_grid = new Grid(this, QStringLiteral("Grid1"));
    m_grid->setGeometry(Ui::TwRect(GridLeft, GridTop, GridWidth, GridHeight));
    m_text = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(GridLeft, GridTop, GridWidth, GridHeight), 9.0);

    // The entry boxes are placed level with the lines of the help text's
    // first example, which lies over the grid to their right.
    // The text box puts each line on whole pixels: its line pitch is the
    // font's line spacing rounded up.
    const int line = int(std::ceil(QFontMetricsF(m_text->font()).lineSpacing()));
    const int textTop = m_text->y() + m_text->frameWidth() + int(m_text->document()->documentMargin());
    const int comboH = Ui::Tw(ComboHeight);
    const QList<FieldRow> rows = FieldRows();
    QWidget* firstField = nullptr;
    int below = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const FieldRow& r = rows[i];
        const int centre = textTop + int((FirstValueLine + LinesPerField * i + 0.5) * line);
        QComboBox* box = Ui::MakeCombo(this, QString::fromLatin1(r.control), QRect(FieldLeft, 0, FieldWidth, ComboHeight));
        box->move(box->x(), centre - comboH / 2);
        QLabel* label = Ui::MakeLabel(this, QString::fromLatin1(r.label), QString::fromLatin1(r.labelText),
                                      QRect(FieldLeft, 0, FieldWidth, 0), Ui::Cyan(), true, 8.25);
        const int lh = label->heightForWidth(label->width()) + 2;
        label->setGeometry(label->x(), box->y() - lh - 1, label->width(), lh);
        auto* f = new EntryField(box, r.params, [this] { ClearResults(); });
        m_fields.append(f);
        if (!firstField)
            firstField = box;
        below = box->y() + box->height();
    }

    QLabel* label6 = Ui::MakeLabel(this, QStringLiteral("Label6"),
                                   QStringLiteral(" Calculate for Amounts      Invested throughout         each:"),
                                   QRect(FieldLeft, 0, FieldWidth, 0), Ui::Cyan(), true, 8.25);
    const int l6h = label6->heightForWidth(label6->width()) + 2;
    label6->setGeometry(label6->x(), below + Ui::Tw(60), label6->width(), l6h);
    QPushButton* year = Ui::MakeButton(this, QStringLiteral("SmalSav"), QStringLiteral("&Year"),
                                       QRect(FieldLeft, 0, FieldWidth, 360));
    year->move(year->x(), label6->y() + l6h + Ui::Tw(30));

    // Buttons along the bottom.
    const int bw = 1680, gap = (FormWidth - 2 * FieldLeft - 5 * bw) / 4;
    auto button = [&](const char* name, const char* caption, int i) {
        QPushButton* b = Ui::MakeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption),
                                        QRect(FieldLeft + i * (bw + gap), ButtonTop, bw, ButtonHeight));
        b->setAutoDefault(true); // Enter on a focused button presses it
        return b;
    };
    QPushButton* exitButton = button("ExitButton", "E&xit to Menu", 0);
    m_prt = button("Prt", "To &Printer", 1);
    m_graphs = button("Graphs", "&Show Graph", 2);
    QPushButton* help = button("Help1", "&Help", 3);
    QPushButton* calc = button("Calc", "&Calculate", 4);
    year->setAutoDefault(true);

    // While the help is open these two cannot be pressed; they look it.
    for (QPushButton* b : {m_prt, m_graphs}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 170));
        b->setPalette(p);
    }
    m_help = new HelpToggle(help, m_text, m_grid, {m_prt, m_graphs}, firstField, [this] { ClearResults(); },
                            [this] { return composeHelp(); });

    connect(calc, &QPushButton::clicked, this, &CalcInpt::Calculate);
    connect(year, &QPushButton::clicked, this, &CalcInpt::openYear);
    connect(m_graphs, &QPushButton::clicked, this, &CalcInpt::showGraph);
    connect(m_prt, &QPushButton::clicked, this, &CalcInpt::toPrinter);
    connect(exitButton, &QPushButton::clicked, this, &CalcInpt::exitToMenu);
    setExitButton(exitButton);

    // The tab order follows the boxes down the left, then the buttons along
    // the foot from left to right.
    QWidget* prev = nullptr;
    for (QWidget* w : QList<QWidget*>{m_fields[0]->box(), m_fields[1]->box(), m_fields[2]->box(),
                                      m_fields[3]->box(), m_fields[4]->box(), m_fields[5]->box(), year,
                                      exitButton, m_prt, m_graphs, help, calc}) {
        if (prev)
            setTabOrder(prev, w);
        prev = w;
    }

    s.CurIdx = Savings::PlanningRows;
    SetupGrid();
    for (EntryField* f : m_fields)
        f->load();
    firstField->setFocus(Qt::OtherFocusReason);
}

EntryField* CalcInpt::field(const QString& name) const
{
    for (EntryField* f : m_fields)
        if (f->box()->objectName() == name)
            return f;
    return nullptr;
}

void CalcInpt::SetupGrid()
{
    const Savings::GridLayout l = Savings::Layout(m_mode);
    // The comparison table's eight columns and 22 rows fit the grid without
    // scrolling, so its headings always stay in view.
    if (m_mode == Savings::Comparison)
        m_grid->setDefaultColWidthTwips(ComparisonColWidth);
    m_grid->setCols(l.cols);
    m_grid->setRows(m_mode == Savings::Planning ? State().CurIdx : l.rows);
    m_grid->setRowHeightTwips(0, l.headingHeightTwips);
    if (m_mode == Savings::Comparison)
        for (int r = 1; r < l.rows; ++r)
            m_grid->setRowHeightTwips(r, ComparisonRowHeight);
    for (int c = 0; c < l.cols; ++c) {
        m_grid->setColWidthExtra(c, l.widthExtraTwips[c]);
        m_grid->setColAlignment(c, c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    }
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(l.headings);
}

void CalcInpt::ClearResults()
{
    SharedState& s = State();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_help->clearText();
    if (m_compareCount == 0)
        m_grid->clearBelowHeading();
    if (m_help->isOpen()) {
        m_help->close();
        s.EditPending = false;
    }
    s.HelpShown = false;
    s.RowCount = 0;
}

void CalcInpt::Calculate()
{
    SharedState& s = State();
    s.HelpShown = false;
    ClearResults();
    s.RowCount = 0;
    s.EditPending = false;
    GridAdapter grid(m_grid);
    const Savings::Outcome o = Savings::Calculate(m_mode, m_compareCount, grid);
    grid.commit();
    if (!o.message.isEmpty())
        ShowMessage(this, o.message, o.title);
}

void CalcInpt::showGraph()
{
    ShowCalculatorGraph(this, ChartOrigin::SavingsGrowth);
}

void CalcInpt::toPrinter()
{
    PrintCalculatorReport(this, m_mode == Savings::Comparison ? PrintSavingsComparisons : PrintSavingsReport);
}

void CalcInpt::openYear()
{
    auto* dlg = new Calcyear(this);
    connect(dlg, &QDialog::finished, this, [this] {
        ClearResults();
        State().EditPending = false;
    });
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
}

void CalcInpt::exitToMenu()
{
    LeaveCalculator(this);
}

QString CalcInpt::composeHelp() const
{
    return Savings::HelpText(m_mode, State().CurrSym);
}
