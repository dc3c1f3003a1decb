/*
 * Lets the user draw on a capital either by a percentage a year or by a fixed amount a month, and
 * passes the entries to CalculateIncome. The two option buttons steer the screen: a change runs
 * optionChosen(), which clears the results and has setupWithdrawal() rebuild the withdrawal field
 * and show or hide the term. compute() reads the fields, and keeps the entries of a successful
 * calculation for the printout. The tables and the screen variant live in the shared State(), so
 * the constructor sizes the tables before any calculation can run.
 */
#include "calc/retire/Income.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include "calc/retire/RetirePrintouts.h"
#include "calc/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// The rectangle is in twips and is converted here. Buttons made with the same parent exclude one
// another, which is what makes the two withdrawal choices a pair.
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Ui::TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    b->setFont(Ui::Font(9.75));
    Ui::SetBackground(b, Ui::Grey());
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    b->setPalette(p);
    return b;
}

} // namespace

Income::Income() : CalculatorFrame(QStringLiteral("Income"), IncomeCaption())
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Grey());

    // The tables this screen works in.
    s.ValTable.allocate(5, 362);
    s.InVals.allocate(5);
    s.HelpShown = false;

    const QColor cyan = Ui::Cyan();
    Ui::MakeLabel(this, QStringLiteral("Label1"), tr(" Current Value of your         Investment on Retirement"),
                  QRect(0, 60, 2355, 915), cyan);
    m_inInvest = Ui::MakeCombo(this, QStringLiteral("InInvest"), QRect(300, 600, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label2"), tr(" Annual Interest/Growth      Rate (%)."),
                  QRect(0, 990, 2355, 915), cyan);
    m_inRate = Ui::MakeCombo(this, QStringLiteral("InRate"), QRect(300, 1530, 1700, 315));
    m_label4 = Ui::MakeLabel(this, QStringLiteral("Label4"), QString(), QRect(0, 1920, 2355, 915), cyan);
    m_inRateDrawn = Ui::MakeCombo(this, QStringLiteral("InRateDrawn"), QRect(300, 2460, 1700, 315));
    m_label3 = Ui::MakeLabel(this, QStringLiteral("Label3"), tr(" Time in Years."), QRect(0, 2850, 2355, 915), cyan);
    m_inTerm = Ui::MakeCombo(this, QStringLiteral("InTerm"), QRect(300, 3360, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label5"), tr(" Withdrawal choices:"), QRect(0, 4560, 2355, 1335), cyan);
    m_option1 = MakeOption(this, QStringLiteral("Option1"), tr("Percentage"), QRect(150, 4980, 1680, 330));
    m_option2 = MakeOption(this, QStringLiteral("Option2"), tr("Fixed Amount"), QRect(150, 5370, 1860, 375));

    // The columns start from a width that lets all of them, with the scroll
    // bar, fit the grid.
    constexpr int columnBase = 540;
    // With the base of 540 the columns are 840, 1890, 1950 and 1990 wide, 6670 in all, which
    // leaves 410 of the grid's 7080 for the scroll bar and borders. The buttons coloured below
    // come from this call, so it has to run first.
    buildFrame({
        .gridName = QStringLiteral("Grid2"),
        .gridTwips = QRect(2385, 60, 7080, 5835),
        .gridRows = 25,
        .fixedCols = 1,
        .columns =
            {{columnBase + 300, Qt::AlignHCenter}, {columnBase + 1350}, {columnBase + 1410}, {columnBase + 1450}},
        .headings = IncomeHeadings(),
        .selectsFirstCell = true,
        .stripName = QStringLiteral("Label6"),
        .stripTwips = QRect(0, 5940, 9475, 420),
        .buttons = {{{QStringLiteral("ExitButton"), tr("E&xit to Menu"), QRect(225, 6000, 1545, 325)},
                     {QStringLiteral("Ptr"), tr("To &Printer"), QRect(2205, 6000, 1455, 325)},
                     {QStringLiteral("Graphs"), tr("&Show Graph"), QRect(4095, 6000, 1500, 325)},
                     {QStringLiteral("Help2"), HelpToggle::openCaption(), QRect(5985, 6000, 1455, 325)},
                     {QStringLiteral("Calc"), tr("&Calculate"), QRect(7740, 6000, 1455, 325)}}},
    });
    Ui::SetBackground(button(Help), cyan);
    Ui::SetBackground(button(Calc), cyan);
    // The example values stand level with the boxes they go into.
    Ui::KeepLinesFacingFields(helpBox(), {{4, m_inInvest}, {8, m_inRate}, {13, m_inRateDrawn}, {18, m_inTerm}});

    // The entry fields; the withdrawal field's pattern follows the option.
    m_investField = addField(m_inInvest,
                             {.index = 1,
                              .defaultValue = 500000,
                              .list = {"500000", "600000", "700000", "800000", "900000", "1000000"},
                              .patternLoad = QStringLiteral("####,,###.00"),
                              .currencyPrefix = true,
                              .widthLoad = 13,
                              .next = QStringLiteral("InRate")});
    // The next names lead from the capital to the rate, the withdrawal and the term, then to
    // Calculate. Index 3 is missing among the fields added here because the withdrawal field takes
    // it in drawnParams().
    m_rateField = addField(m_inRate,
                           {.index = 2,
                            .defaultValue = 10,
                            .list = {"10", "12.5 ", "15", "17.5 ", "20"},
                            .patternLoad = QStringLiteral("###.00"),
                            .widthLoad = 14,
                            .suffix = QStringLiteral("%"),
                            .next = QStringLiteral("InRateDrawn")});
    m_termField = addField(m_inTerm,
                           {.index = 4,
                            .defaultValue = 20,
                            .list = {"10", "15", "20", "25", "30"},
                            .filter = FieldParams::Digits,
                            .patternLoad = QStringLiteral("###"),
                            .widthLoad = 17,
                            .next = QStringLiteral("Calc")});

    // Switching toggles both buttons, one off and one on. Acting on the one turned on makes
    // optionChosen() run once for a change.
    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionChosen();
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionChosen();
    });

    // The other two fields are loaded by setupWithdrawal(), which checking the first option sets
    // off through toggled. That is why the connections and the fields have to exist before that
    // line.
    m_investField->load();
    m_rateField->load();
    // Choosing the first option sets up the withdrawal fields.
    m_option1->setChecked(true);
}

// Reads the second button alone, so the answer is Percentage as long as neither has been checked.
IncomeOption Income::option() const
{
    return m_option2->isChecked() ? IncomeOption::FixedAmount : IncomeOption::Percentage;
}

// Both sets share the combo box and index 3, but differ in pattern, list and default: a percentage
// with a % suffix, or an amount with the currency prefix. The next control differs too, because
// the term box is hidden for a fixed amount and the path has to go straight to Calculate.
FieldParams Income::drawnParams(IncomeOption opt) const
{
    if (opt == IncomeOption::Percentage)
        return {.index = 3,
                .defaultValue = 8,
                .list = {"10", "12.5", "15", "17.5", "20"},
                .patternLoad = QStringLiteral("###.00"),
                .widthLoad = 14,
                .suffix = QStringLiteral("%"),
                .next = QStringLiteral("InTerm")};
    return {.index = 3,
            .defaultValue = 1000,
            .list = {"1000", "2000", "3000", "4000"},
            .patternLoad = QStringLiteral("####,,###.00"),
            .currencyPrefix = true,
            .widthLoad = 13,
            .next = QStringLiteral("Calc")};
}

void Income::optionChosen()
{
    // An open help view shows the text of the option now chosen.
    if (helpOpen())
        helpBox()->setPlainText(helpText());
    // The results go before the fields change, so figures worked out under one option do not stay
    // on show under the other.
    clearResults();
    setupWithdrawal();
}

// Called for a change of option and once from the constructor by way of the first option. It puts
// the withdrawal and term entries back to a starting state, so what was typed in them under the
// other option is not carried over.
void Income::setupWithdrawal()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomePercentage;
    const IncomeOption opt = option();
    // The withdrawal field is read in the pattern of the option now chosen.
    delete m_drawnField;
    // Made directly rather than with addField(), since it is replaced at each change of option.
    // The previous one is deleted first so that two fields never serve the same combo box; on the
    // first call the pointer is null and the delete does nothing. The callback clears the results
    // when the entry changes.
    m_drawnField = new EntryField(m_inRateDrawn, drawnParams(opt), [this] { clearResults(); });
    if (opt == IncomeOption::Percentage) {
        m_inTerm->show();
        m_label3->show();
        m_label4->setText(tr(" Annual Income Withdrawn  as a (%) of Current Value."));
        m_drawnField->load();
        m_termField->load();
    } else {
        m_inTerm->hide();
        m_label3->hide();
        m_label4->setText(tr(" Monthly Amount of Cash     Withdrawn."));
        m_inTerm->clear();
        // Replaces the capital the user had entered, and the percentage branch does not put it
        // back. With the default entries, 100000 at 10% earns about 10000 a year while 1000 a
        // month takes 12000, so the capital runs down.
        m_investField->setValue(Currency::fromInt(100000));
        m_drawnField->load();
        m_termField->setText(QString());
        // Set after the fields are filled; until here the variant is the percentage one given at
        // the top.
        s.ScreenMode = ScreenVariant::IncomeFixedAmount;
    }
    // Comes last, so that filling the fields above does not leave an edit marked as pending.
    s.EditPending = false;
}

void Income::compute()
{
    const IncomeOption opt = option();
    // The entries are gathered once into a single value, so the calculation and the later printout
    // work from the same figures.
    const IncomeInput in{.option = opt,
                         .capital = m_investField->value(),
                         .rate = m_rateField->value(),
                         .drawn = m_drawnField->value(),
                         // The term is read under "Percentage" only: its field is hidden under "Fixed Amount".
                         .years = opt == IncomeOption::Percentage ? m_termField->value() : Currency(),
                         .currSym = State().CurrSym};
    const CalcResult r = CalculateIncome(in, State());
    // Kept only when the calculation succeeds, so a refused entry does not overwrite the figures
    // of an earlier good result.
    if (r.ok())
        m_shownInput = in;
    showResult(r);
}

// Depends on the option, which is why optionChosen() sets the text again when the help is open.
QString Income::helpText() const
{
    return IncomeHelpText(option(), State().CurrSym);
}

ChartOrigin Income::chartSource() const
{
    return option() == IncomeOption::FixedAmount ? ChartOrigin::IncomeStartOfYear : ChartOrigin::IncomeEndOfYear;
}

void Income::toPrinter()
{
    // Prints the stored entries with the result shown, not what the boxes hold at the moment.
    PrintCalculatorReport(this, [this] { PrintIncomeReport(this, m_shownInput, shownResult()); });
}
