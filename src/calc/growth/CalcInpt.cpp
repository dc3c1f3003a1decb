/*
 * Builds the savings growth screen and answers its buttons: six entry boxes down the left, the
 * grid and help text beside them, the buttons along the foot. The constructor settles the mode,
 * builds the frame, makes the fields from one table and places them by measured font heights. A
 * calculation takes a snapshot of the entries, passes it to Savings::Calculate and, on success,
 * keeps it for the printout; comparison mode also adds an entry to a list that its chart and
 * printout draw on. SharedState carries the screen variant, the currency symbol and the
 * pending-edit flag.
 */
#include "calc/growth/CalcInpt.h"

#include <algorithm>
#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include "calc/growth/Calcyear.h"
#include "calc/growth/GrowthPrintouts.h"
#include "calc/growth/SavingsCalc.h"
#include "calc/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// Form and grid placement in twips.
constexpr int FormWidth = 9480;
// The columns share a margin of 90: the boxes end at 90 + 1800 = 1890, the grid starts at 1980 and
// ends at 9390, which leaves 90 of FormWidth. Change one of these and the others must follow.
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
// 22 rows of 220 take 4840 of the grid's 5550, which leaves 710 for the heading and the frame.
constexpr int ComparisonRowHeight = 220;

// The help text's first example value stands on this line, the next ones
// four lines further each, so that each lies level with its entry box.
constexpr int FirstValueLine = 3;
constexpr int LinesPerField = 4;

struct FieldRow {
    const char* label;
    const char* labelText;
    FieldParams params;
    const char* control;
    // A pointer to member, so that the constructor's loop can store each new field in its own
    // place in m_in without a branch per field.
    EntryField* SavingsFields::*field;
};

// The rows stand in screen order from top to bottom, and the help text's values and the tab order
// rely on that order. The index does not follow it: it runs 1, 2, 6, 3, 4, 5. Each `next` names
// the control of the row below, and the last one names the Calc button, so a row moved or added
// needs its neighbours' `next` changed too.
QList<FieldRow> FieldRows()
{
    const auto D = FieldParams::Decimals;
    return {
        {"Label5",
         QT_TRANSLATE_NOOP("CalcInpt", " Amount of  Lump Sum      Invested at Start."),
         {.index = 1,
          .list = {"10000", "15000", "20000", "25000", "30000", "35000"},
          .filter = D,
          .patternLoad = "###,,###.00",
          .patternRead = "###,,###.00",
          .currencyPrefix = true,
          .widthLoad = 15,
          .widthRead = 13,
          .next = "InInvest"},
         "InLumpInv",
         &SavingsFields::lumpSum},
        {"Label1",
         QT_TRANSLATE_NOOP("CalcInpt", " Annual Amount Invested   each Year."),
         {.index = 2,
          .defaultValue = 1000,
          .list = {"1000", "1500", "2000", "2500", "3000", "3500"},
          .filter = D,
          .patternLoad = "###,,###.00",
          .patternRead = "####,,###.00",
          .currencyPrefix = true,
          .widthLoad = 13,
          .widthRead = 13,
          .next = "InIncrRate"},
         "InInvest",
         &SavingsFields::firstAmount},
        {"Label8",
         QT_TRANSLATE_NOOP("CalcInpt", " Increase the annual         Investment rate(%) by"),
         {.index = 6,
          .list = {"3", "4", "5", "6", "7"},
          .filter = D,
          .sign = true,
          .patternLoad = "###.00",
          .patternRead = "###.00",
          .widthLoad = 14,
          .widthRead = 14,
          .suffix = "%",
          .next = "InRate"},
         "InIncrRate",
         &SavingsFields::increase},
        {"Label2",
         QT_TRANSLATE_NOOP("CalcInpt", " Annual Interest/Growth     Rate (%)."),
         {.index = 3,
          .defaultValue = 20,
          .list = {"10", "12.5", "15", "17.5", "20"},
          .filter = D,
          .patternLoad = "###.00",
          .patternRead = "###.00",
          .widthLoad = 14,
          .widthRead = 14,
          .suffix = "%",
          .next = "InTerm"},
         "InRate",
         &SavingsFields::rate},
        {"Label3",
         QT_TRANSLATE_NOOP("CalcInpt", " Time in Years."),
         {.index = 4,
          .defaultValue = 25,
          .list = {"5", "10", "15", "20", "25", "30"},
          .filter = FieldParams::Digits,
          .patternLoad = "###",
          .patternRead = "###",
          .widthLoad = 17,
          .widthRead = 17,
          .next = "inInflatRate"},
         "InTerm",
         &SavingsFields::years},
        {"Label4",
         QT_TRANSLATE_NOOP("CalcInpt", " Adjust for Annual             Inflation Rate (%).                        "),
         {.index = 5,
          .list = {"3", "4", "5", "6", "7"},
          .filter = D,
          .sign = true,
          .patternLoad = "###.00",
          .patternRead = "###.00",
          .widthLoad = 14,
          .widthRead = 14,
          .suffix = "%",
          .next = "Calc"},
         "inInflatRate",
         &SavingsFields::inflation},
    };
}

} // namespace

CalcInpt::CalcInpt(Savings::Mode mode) : CalculatorFrame(QStringLiteral("CalcInpt"), Savings::Caption(mode))
{
    SharedState& s = State();
    // Anything other than Comparison counts as Planning, so the rest of the class need only test
    // for Comparison. This must come before Savings::Layout, which is given m_mode.
    m_mode = mode == Savings::Comparison ? Savings::Comparison : Savings::Planning;
    s.ScreenMode = m_mode == Savings::Comparison ? ScreenVariant::SavingsComparison : ScreenVariant::SavingsPlanning;
    Ui::SetBackground(this, Ui::Blue());

    Savings::AllocateTables();
    // While the count is zero, discardOnChange() lets a changed entry discard everything; after
    // that only the count goes.
    m_compareCount = 0;
    s.HelpShown = false;
    s.EditPending = false;

    // The comparison table's eight columns and 22 rows fit the grid without
    // scrolling, so its headings always stay in view.
    const Savings::GridLayout l = Savings::Layout(m_mode);
    const bool comparison = m_mode == Savings::Comparison;
    const int colBase = comparison ? ComparisonColWidth : Grid::DefaultColWidthTwips;
    QList<GridColumn> columns;
    // The floor of 120 keeps a column visible when its extra width is strongly negative: 590 - 500
    // would give 90, and 120 is used. The first column is centred, the others are right-aligned so
    // that their figures line up.
    for (int c = 0; c < l.cols; ++c)
        columns.append({std::max(120, colBase + l.widthExtraTwips[c]), c == 0 ? Qt::AlignHCenter : Qt::AlignRight});
    // The buttons along the foot: five of one width, evenly spaced.
    const int bw = 1680, gap = (FormWidth - 2 * FieldLeft - 5 * bw) / 4;
    // With a gap of (9480 - 180 - 8400) / 4 = 225 the buttons start 1905 apart, and the fifth runs
    // from 7710 to 9390, level with the grid's right edge.
    auto at = [&](int i) { return QRect(FieldLeft + i * (bw + gap), ButtonTop, bw, ButtonHeight); };
    buildFrame({
        .gridName = QStringLiteral("Grid1"),
        .gridTwips = QRect(GridLeft, GridTop, GridWidth, GridHeight),
        .helpPoints = 9.0,
        .gridRows = comparison ? l.rows : Savings::PlanningRows,
        .headingTwips = l.headingHeightTwips,
        .rowTwips = comparison ? ComparisonRowHeight : 0,
        .defaultColTwips = comparison ? ComparisonColWidth : 0,
        .columns = columns,
        .headings = l.headings,
        .buttons = {{{QStringLiteral("ExitButton"), tr("E&xit to Menu"), at(0)},
                     {QStringLiteral("Prt"), tr("To &Printer"), at(1)},
                     {QStringLiteral("Graphs"), tr("&Show Graph"), at(2)},
                     {QStringLiteral("Help1"), HelpToggle::openCaption(), at(3)},
                     {QStringLiteral("Calc"), tr("&Calculate"), at(4)}}},
    });
    s.CurIdx = Savings::PlanningRows;
    QPlainTextEdit* text = helpBox();

    // The first entry box stands level with the help text's first example
    // value, which the lines above it hold in place; the other boxes follow
    // evenly down to the Year button above the buttons along the foot, each
    // under a caption label tall enough for its caption whole, in the one
    // font they all share, and clear of the box above. The help text's
    // other values are then kept level with their boxes.
    // The text box puts each line on whole pixels: its line pitch is the
    // font's line spacing rounded up.
    const int line = int(std::ceil(QFontMetricsF(text->font()).lineSpacing()));
    // The top of the first text line in the form's pixels: the box's own position plus its frame
    // and the document's margin.
    const int textTop = text->y() + text->frameWidth() + int(text->document()->documentMargin());
    const QList<FieldRow> rows = FieldRows();
    QList<QComboBox*> boxes;
    QList<ScreenLabel*> labels;
    // Boxes and labels are made at height 0 and moved later, because their places depend on font
    // heights not yet known. The two lists stay parallel: index i is the same row in both.
    for (const FieldRow& r : rows) {
        QComboBox* box = Ui::MakeCombo(this, QString::fromLatin1(r.control), QRect(FieldLeft, 0, FieldWidth, ComboHeight));
        auto* label = static_cast<ScreenLabel*>(Ui::MakeLabel(this, QString::fromLatin1(r.label),
                                                              tr(r.labelText),
                                                              QRect(FieldLeft, 0, FieldWidth, 300), Ui::Cyan()));
        // Fields are added in table order; the focus at the end goes to the first of them, the
        // lump sum.
        m_in.*r.field = addField(box, r.params);
        boxes.append(box);
        labels.append(label);
    }
    auto* label6 = static_cast<ScreenLabel*>(
        Ui::MakeLabel(this, QStringLiteral("Label6"),
                      tr(" Calculate for Amounts      Invested throughout         each:"),
                      QRect(FieldLeft, 0, FieldWidth, 300), Ui::Cyan()));
    QPushButton* year = Ui::MakeButton(this, QStringLiteral("SmalSav"), tr("&Year"),
                                       QRect(FieldLeft, 0, FieldWidth, 360));

    QList<ScreenLabel*> captions = labels;
    captions.append(label6);
    // The font must be fitted before any height is measured below, since it decides how tall each
    // caption is. Label6 takes part in the fitting but not in labelH, as it has a height of its
    // own.
    Ui::FitCaptionFont(captions, Ui::CaptionFit::Width);
    auto whole = [](const ScreenLabel* l) { return l->textHeightNeeded() + l->heightAroundText(); };
    int labelH = 0;
    for (const ScreenLabel* l : labels)
        labelH = std::max(labelH, whole(l));
    const int boxH = boxes.first()->height();
    // The lower limits keep a pixel or two of space where the twips would round down to nothing on
    // a small screen.
    const int toBox = std::max(1, Ui::Tw(15));
    const int apart = std::max(2, Ui::Tw(30));
    // Centres the box on the middle of the fourth text line. With a line of 16 pixels and a box of
    // 20, its top lies 56 - 10 = 46 below textTop.
    const int firstBox = textTop + int((FirstValueLine + 0.5) * line) - boxH / 2;
    const int bottom = Ui::Tw(ButtonTop) - std::max(3, Ui::Tw(90));
    const int label6H = whole(label6);
    // What is left below the rows at their closest, shared by the six gaps
    // under the boxes.
    const int pitch = labelH + toBox + boxH + apart;
    // Five pitches lead from the first box to the sixth; then come that box, Label6 and the Year
    // button with their gaps. The result is negative when the column does not fit.
    const int rest = bottom - (firstBox + 5 * pitch + boxH + apart + label6H + apart + year->height());
    // Whole pixels only: 100 left over gives 16 per gap, and the other 4 stay free above the foot
    // buttons. With no room to spare the rows keep their closest spacing.
    const int extra = std::max(0, rest) / 6;
    for (int i = 0; i < boxes.size(); ++i) {
        const int top = firstBox + i * (pitch + extra);
        boxes[i]->move(boxes[i]->x(), top);
        labels[i]->setGeometry(labels[i]->x(), top - toBox - labelH, labels[i]->width(), labelH);
    }
    const int below = boxes.last()->y() + boxH + apart + extra;
    label6->setGeometry(label6->x(), below, label6->width(), label6H);
    year->move(year->x(), below + label6H + apart);
    {
        QList<QPair<int, QWidget*>> facing;
        for (int i = 0; i < boxes.size(); ++i)
            facing.append({FirstValueLine + 1 + LinesPerField * i, boxes[i]});
        Ui::KeepLinesFacingFields(text, facing);
    }

    // Enter on a focused button presses it.
    for (Button b : {Exit, Print, Graph, Help, Calc})
        button(b)->setAutoDefault(true);
    year->setAutoDefault(true);
    // While the help is open these two cannot be pressed; they look it.
    for (QPushButton* b : {button(Print), button(Graph)}) {
        QPalette p = b->palette();
        // Only the disabled colour changes, so the enabled look stays as it was.
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 170));
        b->setPalette(p);
    }
    connect(year, &QPushButton::clicked, this, &CalcInpt::openYear);

    // The tab order follows the boxes down the left, then the buttons along
    // the foot from left to right.
    QList<QWidget*> order;
    for (EntryField* f : fields())
        order.append(f->box());
    order << year << button(Exit) << button(Print) << button(Graph) << button(Help) << button(Calc);
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs, in
    // order from the first.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (EntryField* f : fields())
        f->load();
    fields().first()->box()->setFocus(Qt::OtherFocusReason);
}

// Finds a field by its box's object name, the `control` of FieldRows(). The match is
// case-sensitive, as in "inInflatRate" beside "InRate"; an unknown name gives nullptr, which the
// caller must check.
EntryField* CalcInpt::field(const QString& name) const
{
    for (EntryField* f : fields())
        if (f->box()->objectName() == name)
            return f;
    return nullptr;
}

// Reads all six fields at once, along with the mode and the current currency symbol. It needs the
// pointers in m_in, so it can run only after the constructor has added the fields.
Savings::Input CalcInpt::input() const
{
    return {.mode = m_mode,
            .lumpSum = m_in.lumpSum->value(),
            .firstAmount = m_in.firstAmount->value(),
            .rate = m_in.rate->value(),
            .years = m_in.years->value(),
            .inflation = m_in.inflation->value(),
            .increase = m_in.increase->value(),
            .currSym = State().CurrSym};
}

void CalcInpt::compute()
{
    const Savings::Input in = input();
    const CalcResult r = Savings::Calculate(in, m_compareCount, State());
    // A refused calculation leaves the kept entries and the comparison list as they were, yet
    // still goes to showResult() below with its message.
    if (r.ok()) {
        m_shownInput = in;
        if (m_mode == Savings::Comparison)
            m_comparisons.append(Savings::ComparisonOf(in, r.periods));
    }
    showResult(r);
}

ChartPoints CalcInpt::chartPoints() const
{
    // The chart is made anew from the list at each call, with the currency symbol of that moment.
    if (m_mode == Savings::Comparison)
        return Savings::ComparisonChart(m_comparisons, State().CurrSym);
    return CalculatorFrame::chartPoints();
}

// Prints from what was kept at the last successful calculation, not from the boxes, so the entries
// on paper belong to the figures beside them.
void CalcInpt::toPrinter()
{
    if (m_mode == Savings::Comparison)
        PrintCalculatorReport(this, [this] { PrintSavingsComparisons(this, m_comparisons); });
    else
        PrintCalculatorReport(this, [this] { PrintSavingsReport(this, m_shownInput, shownResult()); });
}

// show() returns at once, so whatever must follow the dialog is done in the finished handler. It
// runs however the dialog ends, whether or not an amount was inserted, and clears the results. The
// dialog deletes itself on closing, so no pointer to it is kept.
void CalcInpt::openYear()
{
    auto* dlg = new Calcyear(this, m_in.firstAmount);
    connect(dlg, &QDialog::finished, this, [this] {
        clearResults();
        State().EditPending = false;
    });
    // Modality has to be set before show(); Qt does not apply it to a window already visible.
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
}

QString CalcInpt::helpText() const
{
    return Savings::HelpText(m_mode, State().CurrSym);
}
