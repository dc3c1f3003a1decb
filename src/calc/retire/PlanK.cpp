/*
 * Builds and runs the 401(k) screen: eight captioned entry boxes on the left, a grid of yearly
 * results and a row of buttons. The constructor turns kFields into labels, boxes and entry fields,
 * keeping each field's pointer in m_in, and then builds the frame around them. compute() gathers
 * the fields' values into one PlanKInput, has CalculatePlanK do the arithmetic and hands the
 * result to showResult(). The entries of a successful calculation stay in m_shownInput, and
 * toPrinter() takes those rather than what the boxes hold by then.
 */
#include "calc/retire/PlanK.h"

#include <algorithm>
#include <QLineEdit>
#include "calc/retire/PlanKCalc.h"
#include "calc/retire/RetirePrintouts.h"
#include "calc/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// One row of the entry column. amount is tested before years, and a row with both false is a rate.
// next names the widget that follows, so a box renamed here must be renamed in the row before it
// too.
struct Field {
    const char* label;
    const char* labelText;
    const char* box;
    double defaultValue;
    bool amount; // an amount with the currency symbol, else a rate or the years
    bool years;
    const char* next;
    // A pointer to member, so that the constructor's loop can put the field it makes into the
    // right place of m_in. compute() reads all eight places without a null check, so each needs
    // its row.
    EntryField* PlanKFields::*field;
};

// The order of the rows sets both the place on the screen, from the top down, and the field index,
// from 1. The captions are only marked for translation here; tr() looks them up when the screen is
// built, in the class's own context, so the mark must say PlanK.
const Field kFields[] = {
    {"Label1", QT_TRANSLATE_NOOP("PlanK", " Current balance in the 401(k)  account."), "InCurrBal", 10000, true, false, "InCurrSal",
     &PlanKFields::balance},
    {"Label2", QT_TRANSLATE_NOOP("PlanK", " Your current annual salary."), "InCurrSal", 50000, true, false, "InCntrbRate", &PlanKFields::salary},
    {"Label3", QT_TRANSLATE_NOOP("PlanK", " Your annual 401(k) rate(%) of  contribution."), "InCntrbRate", 5, false, false, "InCompRate",
     &PlanKFields::ownRate},
    {"Label4", QT_TRANSLATE_NOOP("PlanK", " The Company contribution      rate(%)."), "InCompRate", 4, false, false, "InAnnSalRaise",
     &PlanKFields::companyRate},
    {"Label5", QT_TRANSLATE_NOOP("PlanK", " Estimated rate(%) of annual    salary raise."), "InAnnSalRaise", 4, false, false, "InRetnRate",
     &PlanKFields::raise},
    {"Label6", QT_TRANSLATE_NOOP("PlanK", " Annual rate(%)  of return on    your 401(k)."), "InRetnRate", 10, false, false, "InInflRate",
     &PlanKFields::growth},
    {"Label7", QT_TRANSLATE_NOOP("PlanK", " Estimated rate(%) of annual    inflation."), "InInflRate", 0, false, false, "InNumYears",
     &PlanKFields::inflation},
    {"Label8", QT_TRANSLATE_NOOP("PlanK", " The number of years to          retirement."), "InNumYears", 25, false, true, "Calc",
     &PlanKFields::years},
};

// The column of labels, in twips: from the top of the form to the grey
// strip behind the buttons. Each label holds its entry box in its lower
// part, right-aligned with a margin below it.
constexpr int ColumnTop = 60;
constexpr int StripTop = 5940;
constexpr int LabelWidth = 2625;
constexpr int LabelGap = 15;
// Left edge and width together put the box's right edge at 1170 + 1380 = 2550, which is 75 short
// of the label's 2625.
constexpr int BoxLeft = 1170;
constexpr int BoxWidth = 1380;
constexpr int BoxHeight = 285;
constexpr int BelowBox = 60;

} // namespace

PlanK::PlanK() : CalculatorFrame(QStringLiteral("PlanK"), PlanKCaption())
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Grey());
    setFont(Ui::Font(8.25));

    // The second index is the year: CalculatePlanK writes the starting balance at 0, the years
    // from 1 and the total one past the last year, so at the limit of 50 years it reaches 51.
    s.ValTable.allocate(5, 101);
    s.InVals.allocate(8);
    s.HelpShown = false;
    s.EditPending = false;

    // Eight labels of one height, one under the other from the top of the
    // form to the strip: each caption has the room above its box, all in
    // one font, so that the last one, which lies lowest, reads as the others.
    const int top = Ui::Tw(ColumnTop);
    const int gap = std::max(1, Ui::Tw(LabelGap));
    // The height left after one gap above the strip and seven between the labels, shared by eight.
    // In twips that is (5940 - 15 - 60 - 105) / 8 = 720. Another row in kFields needs both the 7
    // and the 8 changed.
    const int labelH = (Ui::Tw(StripTop) - gap - top - 7 * gap) / 8;
    const int boxH = Ui::Tw(BoxHeight);
    const int belowBox = std::max(2, Ui::Tw(BelowBox));
    QList<ScreenLabel*> labels;
    int index = 1;
    int row = 0;
    for (const Field& f : kFields) {
        // The rectangle gives only the left edge and the width; the setGeometry call below keeps
        // those and supplies the top and the height.
        auto* label = static_cast<ScreenLabel*>(Ui::MakeLabel(this, QString::fromLatin1(f.label),
                                                              tr(f.labelText),
                                                              QRect(0, 0, LabelWidth, 0), Ui::Cyan()));
        const int y = top + row++ * (labelH + gap);
        label->setGeometry(label->x(), y, label->width(), labelH);
        labels.append(label);
        QLineEdit* box = Ui::MakeTextBox(this, QString::fromLatin1(f.box), QRect(BoxLeft, 0, BoxWidth, BoxHeight));
        // Placed upwards from the label's lower edge: of its 720 twips, 60 stay below the box and
        // 285 are the box, which leaves 375 for the caption.
        box->setGeometry(box->x(), y + labelH - belowBox - boxH, box->width(), boxH);
        // Delete empties the whole box before the results are cleared.
        FieldParams params{.index = index++,
                           .defaultValue = f.defaultValue,
                           .filter = FieldParams::Decimals,
                           .next = QString::fromLatin1(f.next),
                           .deleteKey = FieldParams::DeleteEmpties};
        if (f.amount) {
            params.patternLoad = QStringLiteral("###,,###.00");
            params.patternRead = QStringLiteral("####,,###.00");
            params.currencyPrefix = true;
            params.widthLoad = 13;
        } else if (f.years) {
            params.patternLoad = QStringLiteral("###");
            params.widthLoad = 15;
        } else {
            params.patternLoad = QStringLiteral("###.00");
            params.widthLoad = 14;
            params.suffix = QStringLiteral("%");
        }
        m_in.*f.field = addField(box, params);
    }
    // Fits to width and height, so it has to wait until the loop has given every label its final
    // size.
    Ui::FitCaptionFont(labels, Ui::CaptionFit::WidthAndHeight);

    // The columns start from a width that lets all of them, with the scroll
    // bar, fit the grid.
    constexpr int columnBase = 540;
    // The five widths add up to 690 + 2 * 1290 + 2 * 1540 = 6350, against a grid 6810 wide.
    const Qt::Alignment right = Qt::AlignRight, centre = Qt::AlignHCenter;
    // The strip's top, 5940, repeats StripTop, from which the labels' height is worked out, so the
    // two must change together. The columns stand in the order of PlanKHeadings() and of the texts
    // CalculatePlanK writes.
    buildFrame({
        .gridName = QStringLiteral("Grid7"),
        .gridTwips = QRect(2655, 60, 6810, 5835),
        .gridRows = 25,
        .fixedCols = 1,
        .columns = {{columnBase + 150, centre},
                    {columnBase + 750, right},
                    {columnBase + 750, right},
                    {columnBase + 1000, right},
                    {columnBase + 1000, right}},
        .headings = PlanKHeadings(),
        .selectsFirstCell = true,
        .stripName = QStringLiteral("Label9"),
        .stripTwips = QRect(0, 5940, 9480, 420),
        .buttons = {{{QStringLiteral("Exitbut1"), tr("E&xit to Menu"), QRect(135, 6000, 1445, 325)},
                     {QStringLiteral("Prt"), tr("To &Printer"), QRect(2250, 6000, 1320, 325)},
                     {QStringLiteral("Graphs"), tr("&Show Graph"), QRect(4230, 6000, 1410, 325)},
                     {QStringLiteral("Help1"), HelpToggle::openCaption(), QRect(6075, 6000, 1365, 325)},
                     {QStringLiteral("Calc"), tr("&Calculate"), QRect(8100, 6000, 1230, 325)}}},
    });
    // Each instruction stands level with the box it speaks of.
    {
        QList<QPair<int, QWidget*>> facing;
        const QList<QPair<int, const char*>> lines = {{3, "InCurrBal"},   {6, "InCurrSal"},      {10, "InCntrbRate"},
                                                      {14, "InCompRate"}, {18, "InAnnSalRaise"}, {21, "InRetnRate"},
                                                      {25, "InInflRate"}, {28, "InNumYears"}};
        for (const auto& [line, name] : lines)
            facing.append({line, findChild<QWidget*>(QLatin1String(name))});
        Ui::KeepLinesFacingFields(helpBox(), facing);
    }
    for (EntryField* f : fields())
        f->load();
}

void PlanK::compute()
{
    const PlanKInput in{.balance = m_in.balance->value(),
                        .salary = m_in.salary->value(),
                        .ownRate = m_in.ownRate->value(),
                        .companyRate = m_in.companyRate->value(),
                        .raise = m_in.raise->value(),
                        .growth = m_in.growth->value(),
                        .inflation = m_in.inflation->value(),
                        .years = m_in.years->value(),
                        .currSym = State().CurrSym};
    const CalcResult r = CalculatePlanK(in, State());
    // A refused or failed calculation leaves the entries of the last good one in place, while
    // showResult() still gets the result with its message.
    if (r.ok())
        m_shownInput = in;
    showResult(r);
}

QString PlanK::helpText() const
{
    return PlanKHelpText();
}

void PlanK::toPrinter()
{
    PrintCalculatorReport(this, [this] { PrintPlanKReport(this, m_shownInput, shownResult()); });
}
