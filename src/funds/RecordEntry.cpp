/*
 * Runs the screen where a user picks a fund, steps through its records and adds, corrects or
 * deletes them. The book lives in the shared State(): SelFund is the fund chosen, RecFirst the
 * fund being stepped through, RecCurrent the row shown and InVals the amounts to store. Choosing a
 * fund sets these, and every search for a record goes by RecFirst. Adding and correcting both pass
 * through startOrSaveEntry twice, once to open the boxes and once to validate, store and show the
 * row again. Between the two calls m_correcting remembers which of the two is under way.
 */
#include "funds/RecordEntry.h"

#include <limits>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include "common/AccessibleNames.h"
#include "common/Dates.h"
#include "common/HelpText.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/FundScreens.h"
#include "common/NamInput.h"
#include "funds/RecordEntryText.h"
#include "funds/TransactionCodes.h"

using namespace EntryText;

namespace {

// The caption of m_add doubles as the mode flag, so it is set only from this function and
// SaveCaption(), never from a literal.
QString AddCaption()
{
    return RecordEntry::tr("&Add Record");
}

// inEntryMode() compares the button's text with this one. A button given any other wording would
// read as browse mode.
QString SaveCaption()
{
    return RecordEntry::tr("&Save Record");
}

// Stands in the list's text until a fund is chosen. As it differs from the fund's name,
// fundTextIsChosenFund() refuses adding, correcting and deleting while it is there.
QString FundsPrompt()
{
    return RecordEntry::tr("Click Dn/Arrow for Funds List");
}

QString Completed()
{
    return RecordEntry::tr(" Instruction completed");
}

// The completion flash: " Instruction completed" on, then blanks, twice.
constexpr int FlashOnMs = 350, FlashOffMs = 140;

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect twips)
{
    QLabel* l = Ui::MakeLabel(parent, QString::fromLatin1(name), text, twips, Ui::Cyan());
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// An entry box starts disabled, because the screen opens in browse mode; unlockEntryBoxes() turns
// it on when an entry begins.
QLineEdit* EntryBox(QWidget* parent, const char* name, QRect twips)
{
    QLineEdit* e = Ui::MakeTextBox(parent, QString::fromLatin1(name), twips);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setContextMenuPolicy(Qt::NoContextMenu); // no pasting past the key rules
    e->setEnabled(false);
    return e;
}

} // namespace

// Builds the widgets first, then the event filters and signals, then fills in the shared state.
// The state comes last because showDone() and showCounters() write into labels that must exist by
// then.
RecordEntry::RecordEntry() : Screen(QStringLiteral("RecordEntry"), tr("Edit Funds"), 9480, 6360)
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    // The counters' frame: "Funds   =" at its left, "Records   =" at its
    // right just before the record count, whatever the font's blank width.
    QLabel* frame = Ui::MakeLabel(this, QStringLiteral("Label15"), tr("  Funds   ="), QRect(765, 120, 7845, 330),
                                  Ui::Cyan(), true, 9.75);
    frame->setWordWrap(false);
    frame->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto* recordsCaption = new QLabel(tr("Records   =  "), frame);
    recordsCaption->setObjectName(QStringLiteral("Label15Records"));
    recordsCaption->setFont(Ui::Font(9.75));
    recordsCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    recordsCaption->setGeometry(Ui::TwRect(5200, 15, 7785 - 765 - 5200, 300));
    // The counters and the file name stand centred on the frame's middle
    // line in the frame's font, so their figures share its baseline.
    m_numFunds = Ui::MakeLabel(this, QStringLiteral("NumFunds"), QString(), QRect(1665, 165, 510, 240), Ui::Cyan(),
                               false, 9.75);
    m_done = Ui::MakeLabel(this, QStringLiteral("Done"), QString(), QRect(3870, 165, 1000, 240), Ui::Cyan(), false,
                           9.75);
    m_done->setWordWrap(false);
    m_done->setAlignment(Qt::AlignCenter);
    m_numRec = Ui::MakeLabel(this, QStringLiteral("NumRec"), QString(), QRect(7785, 165, 780, 240), Ui::Cyan(), false,
                             9.75);
    for (QLabel* l : {m_numFunds, m_numRec}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Caption(this, "Label7", tr(" Name of Fund"), QRect(135, 660, 1350, 315));
    m_funds = Ui::MakeCombo(this, QStringLiteral("Funds"), QRect(1500, 660, 2925, 315));
    m_funds->setMaxVisibleItems(15);
    m_legend = Ui::MakeLabel(this, QStringLiteral("Label9"),
                             tr(" B= Bought             S=Sold          D=Dividend Shares   C=Cash "
                                "Dividend   F=Fee Cash    U=Unit/Share Fee"),
                             QRect(135, 1080, 4710, 525), Ui::Cyan());
    m_legend->hide();
    m_codeLabel = Caption(this, "Label11", tr(" Transaction Type."), QRect(135, 1710, 2400, 315));
    m_trans = EntryBox(this, "InTrans", QRect(2550, 1710, 1600, 315));
    m_trans->setMaxLength(12);
    QLabel* dateLabel = Caption(this, "Label2", QString(), QRect(135, 2130, 2400, 315));
    m_date = EntryBox(this, "InDate", QRect(2550, 2130, 1600, 315));
    m_date->setMaxLength(12);
    Caption(this, "Label4", tr(" Price of each Share."), QRect(135, 2550, 2400, 315));
    m_price = EntryBox(this, "InPrice", QRect(2550, 2550, 1600, 315));
    Caption(this, "Label3", tr(" Number of Shares."), QRect(135, 2970, 2400, 315));
    m_number = EntryBox(this, "InNumber", QRect(2550, 2970, 1600, 315));
    Caption(this, "Label5", tr(" Total Commission or Fees."), QRect(135, 3390, 2400, 315));
    m_comm = EntryBox(this, "InComm", QRect(2550, 3390, 1600, 315));
    Caption(this, "Label6", tr(" Total of Cash Dividends."), QRect(135, 3810, 2400, 315));
    m_cashDiv = EntryBox(this, "InCashDiv", QRect(2550, 3810, 1600, 315));
    Caption(this, "Label12", tr(" Book Value."), QRect(135, 4230, 2400, 315));
    m_bookValue = Ui::MakeLabel(this, QStringLiteral("Label13"), QString(), QRect(2550, 4230, 1605, 315), Ui::Green());
    m_bookValue->setWordWrap(false);
    m_bookValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Ui::MakeLabel(this, QStringLiteral("Label14"), QString(), QRect(120, 4650, 4065, 465), Ui::Grey());
    QLabel* recCaption = Ui::MakeLabel(this, QStringLiteral("Label16"), tr(" Record  Number"),
                                       QRect(180, 4680, 1100, 405), Ui::Grey(), false);
    recCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_recNumber = Ui::MakeLabel(this, QStringLiteral("Label8"), QString(), QRect(1530, 4770, 300, 240), Ui::Cyan());
    m_recNumber->setWordWrap(false);
    m_recNumber->setAlignment(Qt::AlignCenter);
    m_prev = Ui::MakeButton(this, QStringLiteral("PrevRec"), QStringLiteral("&<<"), QRect(2580, 4710, 700, 330));
    m_next = Ui::MakeButton(this, QStringLiteral("NextRec"), QStringLiteral("&>>"), QRect(3420, 4710, 700, 330));

    Caption(this, "Label10", tr("    Entry Help                             PgDn to End"), QRect(4980, 660, 4380, 315));
    m_txt = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(4980, 990, 4380, 4815));
    m_txt->show();
    DescribeByHelpBox(m_txt);

    QLabel* strip = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    // The strip is only a backdrop for the foot buttons, so it goes beneath its siblings and
    // cannot cover them.
    strip->lower();
    m_exit = Ui::MakeButton(this, QStringLiteral("ExBut"), tr("E&xit to Menu"), QRect(90, 6000, 1455, 325));
    m_create = Ui::MakeButton(this, QStringLiteral("createfund"), tr("Add New &Fund"), QRect(1665, 6000, 1815, 325));
    m_add = Ui::MakeButton(this, QStringLiteral("AddaRec"), AddCaption(), QRect(3645, 6000, 1815, 325));
    m_del = Ui::MakeButton(this, QStringLiteral("DelRec"), tr("&Delete Record"), QRect(5625, 6000, 1815, 325));
    m_correct = Ui::MakeButton(this, QStringLiteral("Correctrec"), tr("&Correct Record"), QRect(7560, 6000, 1815, 325));
    setExitButton(m_exit);

    // An editable combo box and its line edit are separate objects that receive their own events,
    // so the filter goes on both.
    for (QWidget* w :
         {static_cast<QWidget*>(m_funds), static_cast<QWidget*>(m_funds->lineEdit()), static_cast<QWidget*>(m_trans),
          static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_price), static_cast<QWidget*>(m_number),
          static_cast<QWidget*>(m_comm), static_cast<QWidget*>(m_cashDiv), static_cast<QWidget*>(m_txt)})
        w->installEventFilter(this);
    m_funds->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Only a click on an item chooses a fund, never leaving the list's text.
    disconnect(m_funds->lineEdit(), &QLineEdit::editingFinished, m_funds, nullptr);

    m_flash = new QTimer(this);
    m_flash->setSingleShot(true);
    // One flash runs 350 + 140 + 350 + 140 = 980 ms: flashCompleted() shows the text and starts
    // step 0, and the fourth timeout puts the file name back. The timer is single shot, so each
    // step has to start the next one.
    connect(m_flash, &QTimer::timeout, this, [this] {
        // Steps: 0 on, 1 off, 2 on, 3 off, then the file name again.
        ++m_flashStep;
        if (m_flashStep >= 4) {
            showDone();
            return;
        }
        const bool on = m_flashStep % 2 == 0;
        m_done->setText(on ? Completed() : QString(21, QLatin1Char(' ')));
        m_flash->start(on ? FlashOnMs : FlashOffMs);
    });

    // activated is emitted only for a choice made by the user. Setting the index from code, as
    // showChosenFund() does, therefore does not come back into fundChosen().
    connect(m_funds, qOverload<int>(&QComboBox::activated), this, &RecordEntry::fundChosen);
    connect(m_next, &QPushButton::clicked, this, &RecordEntry::nextRecord);
    connect(m_prev, &QPushButton::clicked, this, &RecordEntry::previousRecord);
    connect(m_add, &QPushButton::clicked, this, &RecordEntry::addOrSave);
    connect(m_correct, &QPushButton::clicked, this, &RecordEntry::correctRecord);
    connect(m_create, &QPushButton::clicked, this, &RecordEntry::createFund);
    connect(m_del, &QPushButton::clicked, this, &RecordEntry::deleteRecord);
    connect(m_exit, &QPushButton::clicked, this, &RecordEntry::exitToMenu);

    // Nothing is being entered yet; the list holds the book's funds and no
    // record is shown.
    s.InVals.allocate(5);
    s.EditPending = false;
    m_correcting = false;
    dateLabel->setText(tr(" Transaction Date."));
    // Item n - 1 is fund n. fundChosen() and showChosenFund() both rely on this, so the list must
    // not be sorted or filtered on its own.
    for (int n = 1; n <= s.RowCount; ++n)
        m_funds->addItem(s.NameTable(Col::Fund::Name, n));
    // Must follow the filling of the list: the first item added to an empty combo box becomes
    // current and puts its own name in the text.
    m_funds->setEditText(FundsPrompt());
    showDone();
    showCounters();
    // Below 1 there is no fund to step through, and showNextRecord() and showPreviousRecord()
    // return false at once.
    s.RecFirst = 0;
    s.RecCurrent.reset();
    s.RecCursor = 0;
    m_txt->setPlainText(entryHelpText());
    // Down the boxes, the record buttons, the buttons along the foot from
    // left to right, then the entry help. In entry mode only the boxes, the
    // help and "&Save Record" are shown, so Tab goes from the last box on to it.
    QWidget* prev = m_funds;
    // Each call links one widget to the one before it, so the order of this list is the Tab order.
    for (QWidget* w : QList<QWidget*>{m_trans, m_date, m_price, m_number, m_comm, m_cashDiv, m_prev, m_next, m_exit,
                                      m_create, m_add, m_del, m_correct, m_txt}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

// ------------------------------------------------------------ small pieces

QString RecordEntry::code() const
{
    // Only the first letter counts, in either case: " bought" gives "B". An empty box gives an
    // empty string.
    return m_trans->text().trimmed().left(1).toUpper();
}

void RecordEntry::setFundsText(const QString& name)
{
    // The list's current item follows the text, so that leaving the list
    // never takes the text for a new choice.
    const int i = m_funds->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Setting the index also replaces the text, so the name is written afterwards. A name not in
    // the list leaves the current item alone and changes only the text.
    if (i >= 0)
        m_funds->setCurrentIndex(i);
    m_funds->setEditText(name);
}

// Goes by fund number, so two funds with the same name are not mixed up. Fund 3 is item 2; a
// number outside the list leaves the text empty.
void RecordEntry::showChosenFund()
{
    const SharedState& s = State();
    if (s.SelFund >= 1 && s.SelFund <= m_funds->count()) {
        m_funds->setCurrentIndex(s.SelFund - 1);
        m_funds->setEditText(s.NameTable(Col::Fund::Name, s.SelFund));
    } else {
        setFundsText(QString());
    }
}

// There is no separate mode variable: the screen is in entry mode exactly while m_add carries the
// save caption.
bool RecordEntry::inEntryMode() const
{
    return m_add->text() == SaveCaption();
}

// SelFund alone does not prove a choice on this screen, since it lives in the shared state and the
// constructor does not reset it. The list's text has to show that fund's name as well. The bounds
// are checked before the name is read.
bool RecordEntry::fundTextIsChosenFund() const
{
    const SharedState& s = State();
    const QString name = s.NameTable.inBounds(Col::Fund::Name, s.SelFund) ? s.NameTable(Col::Fund::Name, s.SelFund)
                                                                          : QString();
    return s.SelFund >= 1 && s.SelFund <= s.RowCount && m_funds->currentText() == name;
}

void RecordEntry::showCounters()
{
    m_numFunds->setText(NumberWithBlank(State().RowCount));
    m_numRec->setText(NumberWithBlank(State().RecCount));
}

void RecordEntry::showDone()
{
    // A flash still running would otherwise write over the file name at its next timeout.
    m_flash->stop();
    m_done->setText(QString(6, QLatin1Char(' ')) + State().FileTitle.toString());
    m_done->adjustSize();
}

void RecordEntry::clearEntryBoxes()
{
    m_recNumber->clear();
    for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
        e->clear();
    SetResultText(m_bookValue, QString());
}

void RecordEntry::lockEntryBoxes()
{
    for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
        e->setEnabled(false);
}

void RecordEntry::unlockEntryBoxes()
{
    // A new record has no code yet, so every box opens.
    if (!m_correcting) {
        for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
            e->setEnabled(true);
        return;
    }
    // A correction keeps its transaction code: the code box is locked and only the amounts that
    // code uses are opened. amountIndex() counts from 1 as InVals does and Trans::Amount from 0,
    // so the price box, slot 1, becomes amount 0.
    const QString c = code();
    m_date->setEnabled(true);
    for (QLineEdit* box : amountBoxes())
        box->setEnabled(Trans::Uses(c, Trans::Amount(amountIndex(box) - 1)));
    m_trans->setEnabled(false);
}

// Takes back the choice of a code: the amount boxes are all visible again and the code box is
// empty.
void RecordEntry::resetTypeCode()
{
    for (QLineEdit* e : {m_price, m_number, m_comm, m_cashDiv})
        e->setVisible(true);
    m_trans->clear();
}

// ------------------------------------------------------------ showing records

void RecordEntry::showRecord(int i)
{
    SharedState& s = State();
    // SetTransName() takes no argument and leaves its result in TransName, so the row has to be in
    // the shared state before the call.
    s.RecCurrent = s.RecCursor = s.CurIdx = int16_t(i);
    SetTransName();
    m_trans->setText(s.TransName);
    const QDate d = RecordDate(i);
    // A stored date that cannot be read is shown as the text it was stored as, not left blank.
    m_date->setText(d.isValid() ? ShortDate(d) : s.RecTags(Col::Tag::Date, i).toString());
    const Currency price = s.ValTable(Col::Rec::Price, i);
    Currency shares = s.ValTable(Col::Rec::Shares, i);
    // Shares are shown and handed on without their sign: a stored -25 appears as 25, and 25 also
    // goes into InVals. The sign is therefore not available to code that reads InVals.
    if (shares < Currency())
        shares = -shares;
    const Currency comm = s.ValTable(Col::Rec::Commission, i), div = s.ValTable(Col::Rec::CashDividend, i);
    // A correction starts from these four slots, in the order price, shares, commission, cash
    // dividend. saveRecord() takes its amounts from here and not from the boxes, so the boxes and
    // the slots must be filled together.
    s.InVals(1) = price;
    s.InVals(2) = shares;
    s.InVals(3) = comm;
    s.InVals(4) = div;
    const QString& cs = s.CurrSym;
    // A zero price, commission or dividend leaves its box blank. The share count is written even
    // when it is zero, and without the currency symbol.
    m_price->setText(price.isZero() ? QString() : cs + Amount(price));
    m_number->setText(Amount(shares));
    m_comm->setText(comm.isZero() ? QString() : cs + Amount(comm));
    m_cashDiv->setText(div.isZero() ? QString() : cs + Amount(div));
    SetResultText(m_bookValue, cs + Format(s.ValTable(Col::Rec::BookValue, i), AmountPattern));
}

// True only for a row inside the book that belongs to the fund being stepped through; row 0,
// meaning no record, fails the first test.
bool RecordEntry::isStoredRecord(int row) const
{
    const SharedState& s = State();
    return row >= 1 && row <= s.RecCount && RecordFund(row) == s.RecFirst;
}

int RecordEntry::currentRow()
{
    return State().RecCurrent.value_or(0);
}

// Scans upward from the given row, that row included, so a caller wanting the following record
// passes currentRow() + 1. With no record shown that is row 1, the start of the book.
bool RecordEntry::showNextRecord(int from)
{
    const SharedState& s = State();
    if (s.RecFirst < 1)
        return false;
    for (int i = std::max(from, 1); i <= s.RecCount; ++i)
        if (RecordFund(i) == s.RecFirst) {
            showRecord(i);
            return true;
        }
    return false;
}

// Scans downward, the given row included. A row beyond the end is brought back to RecCount, and
// with no record shown the caller passes -1, so the loop does not run.
bool RecordEntry::showPreviousRecord(int from)
{
    const SharedState& s = State();
    if (s.RecFirst < 1)
        return false;
    for (int i = std::min<int>(from, s.RecCount); i >= 1; --i)
        if (RecordFund(i) == s.RecFirst) {
            showRecord(i);
            return true;
        }
    return false;
}

// The number shown is the record's place within its fund, not its row in the book. If the fund
// owns rows 2, 5 and 7 and RecCursor is 5, the label reads 2. When RecCursor is outside the book
// no row matches and the label keeps its text.
void RecordEntry::showRecordNumber()
{
    const SharedState& s = State();
    int count = 0;
    for (int r = 1; r <= s.RecCount; ++r) {
        if (RecordFund(r) == s.RecFirst)
            ++count;
        if (r == s.RecCursor) {
            m_recNumber->setText(QString::number(count));
            m_recNumber->adjustSize();
            // The label grows with its number but never becomes narrower than its original 300
            // units.
            m_recNumber->resize(std::max(m_recNumber->width() + Ui::Tw(90), Ui::Tw(300)), Ui::Tw(240));
            return;
        }
    }
}

// ------------------------------------------------------------ fund and navigation

void RecordEntry::fundChosen(int index)
{
    SharedState& s = State();
    if (inEntryMode()) {
        // The click has already changed the list's text, so showChosenFund() puts back the fund
        // the entry belongs to.
        ShowMessage(this, tr("Save Record before changing Fund."), tr("Help"));
        showChosenFund();
        return;
    }
    // The list holds funds 1..RowCount in order: the item chosen is the fund,
    // even when another fund has the same name.
    if (index < 0 || index >= s.RowCount)
        return;
    m_funds->setEditText(m_funds->itemText(index));
    s.SelFund = s.RecFirst = int16_t(FundNumberOf(index + 1));
    m_next->setEnabled(true);
    // The old row belongs to the fund just left. If the new fund has no records, currentRow() must
    // give 0 and not that row.
    s.RecCurrent.reset();
    clearEntryBoxes();
    showNextRecord(1);
    showRecordNumber();
    // A blank code box after the search means the fund has no records, so the screen goes straight
    // on to adding the first one.
    if (m_trans->text().isEmpty()) {
        s.RecCurrent.reset();
        startOrSaveEntry();
    }
}

void RecordEntry::nextRecord()
{
    // Nothing further: the screen stays on the record it stood on.
    const bool found = showNextRecord(currentRow() + 1);
    showRecordNumber();
    m_prev->setEnabled(true);
    // The button is turned off by the step that finds nothing, not on reaching the last record.
    // Stepping back turns it on again.
    if (!found) {
        m_next->setEnabled(false);
        Beep();
    }
}

void RecordEntry::previousRecord()
{
    const bool found = showPreviousRecord(currentRow() - 1);
    showRecordNumber();
    m_next->setEnabled(true);
    if (!found) {
        m_prev->setEnabled(false);
        // m_next was enabled just above, so it can take the focus that a disabled button cannot
        // keep.
        m_next->setFocus(Qt::OtherFocusReason);
        Beep();
    }
}

// ------------------------------------------------------------ entry mode

void RecordEntry::addOrSave()
{
    // m_correcting is left as it is, because this same button also saves a correction begun by
    // correctRecord().
    startOrSaveEntry();
}

void RecordEntry::correctRecord()
{
    // Set before the call, which reads it to choose its checks and messages and clears it again
    // when the correction is refused.
    m_correcting = true;
    startOrSaveEntry();
}

// Called once to open an entry and once more to save it; the caption of m_add tells which call
// this is. A refused start returns before anything is unlocked or hidden, so the screen stays in
// browse mode.
void RecordEntry::startOrSaveEntry()
{
    if (!fundTextIsChosenFund()) {
        if (m_correcting)
            ShowMessage(this, tr("No Record selected. See Entry Help."), tr("Correct Record"));
        else
            ShowMessage(this, tr("No Fund selected. See Entry Help."), tr("Add Record"));
        m_correcting = false;
        return;
    }
    // True only on the call that opens a correction. On the saving call the boxes hold the user's
    // changes, and showing the record again would wipe them out.
    const bool startsCorrection = m_correcting && !inEntryMode();
    if (m_correcting && (m_trans->text().isEmpty() || (startsCorrection && !isStoredRecord(currentRow())))) {
        ShowMessage(this, tr("No Record to Correct."), tr("Correct Record"));
        m_correcting = false;
        return;
    }
    // A correction rewrites the record the screen stands on, so it starts
    // from that record's own values, whatever the boxes hold: a new record
    // refused at the record limit leaves its entry in them.
    if (startsCorrection) {
        showRecord(currentRow());
        showRecordNumber();
    }
    // showRecord() fills the box with TransName, of which an entry keeps only the leading letter,
    // the part code() reads.
    if (m_correcting)
        m_trans->setText(m_trans->text().left(1));
    // Comes after m_correcting and the code box are settled, as both decide which boxes open.
    unlockEntryBoxes();
    const QList<QPushButton*> others = {m_create, m_del, m_correct, m_exit, m_prev, m_next};
    if (inEntryMode()) {
        // Browse mode is restored before saving, so a refused entry also ends with the other
        // buttons back in place.
        m_add->setText(AddCaption());
        for (QPushButton* b : others)
            b->show();
        saveRecord();
    } else {
        const bool adding = !m_correcting;
        // A new record starts from empty boxes, while a correction keeps the values just shown.
        if (adding)
            clearEntryBoxes();
        m_add->setText(SaveCaption());
        for (QPushButton* b : others)
            b->hide();
        if (adding)
            m_trans->setFocus(Qt::OtherFocusReason);
    }
    for (QLineEdit* e : {m_price, m_number, m_comm, m_cashDiv})
        e->setVisible(true);
}

// Ends an entry that was not stored. A refused new record never changed RecCurrent, so the search
// returns to the record shown before, or to the fund's first record if there was none.
void RecordEntry::rejectEntry()
{
    if (!m_correcting) {
        clearEntryBoxes();
        showNextRecord(currentRow());
        showRecordNumber();
    } else if (isStoredRecord(currentRow())) {
        // A refused correction leaves the record as it was; show it so.
        showRecord(currentRow());
    }
    m_entryRejected = 1;
    // Cleared only after the branches above have read it to decide what to show.
    m_correcting = false;
    lockEntryBoxes();
}

// The checks run in order and the first to fail gives the only message: date missing, date
// unreadable, amount too large, then the amounts against the rule for the code. Every failure ends
// in rejectEntry(), so a caller that gets false has nothing left to undo.
bool RecordEntry::validateRecord()
{
    SharedState& s = State();
    m_entryRejected = 0;
    if (m_date->text().isEmpty()) {
        ShowMessage(this, tr("Record not saved. Must have a date."), tr("Entry Error"));
    } else if (!ReadShortDate(m_date->text()).isValid()) {
        ShowMessage(this, tr("Correct date format is ") + Today(), tr("Invalid Date"));
    } else if (holdsTooLargeAmount()) {
        // Nothing that does not fit an amount is stored.
        ShowMessage(this, tr("Wrong entry, try again"), tr("Entry Error"));
    } else if (MeetsCodeRule(code(), s.InVals(1), s.InVals(2), s.InVals(3), s.InVals(4))) {
        return true;
    } else {
        // Worded before rejectEntry(), which clears m_correcting.
        const QString head = !m_correcting ? tr("Record not Saved.") : tr("Record not Corrected.");
        ShowMessage(this,
                    head
                        + tr(" Entries must be exactly\nas shown in Entry Help. Select it,\n"
                             "then Pg/Dn to your transaction type."),
                    tr("Entry Error"));
    }
    rejectEntry();
    return false;
}

// The code and date are read from the boxes, the amounts from InVals. After a successful store the
// row is shown again from the book, so the screen displays what was stored and not what was typed.
void RecordEntry::saveRecord()
{
    SharedState& s = State();
    if (!validateRecord())
        return;
    // A full book still takes corrections: only a new record needs a row.
    if (!m_correcting && s.RecCount >= Book::MaxEntryRecords) {
        ShowMessage(this, tr("Files are limited to 1000 records\nYou will have to start a new\nFile."), tr("Help"));
        m_correcting = false;
        return;
    }
    const bool correcting = m_correcting;
    // With 12 records a new one goes to row 13, while a correction writes over the row shown.
    const int row = correcting ? currentRow() : s.RecCount + 1;
    try {
        StoreRecord(row, s.SelFund, code(), ReadShortDate(m_date->text()), s.InVals(1), s.InVals(2), s.InVals(3),
                    s.InVals(4));
    } catch (const CalcError&) {
        // Amounts whose book value does not fit: nothing is stored.
        ShowMessage(this, tr("Wrong entry, try again"), tr("Entry Error"));
        rejectEntry();
        return;
    }
    // The count goes up only once StoreRecord() has succeeded. Had it thrown, the new row would
    // still lie outside the book.
    if (!correcting)
        s.RecCount = int16_t(s.RecCount + 1);
    s.RecCurrent = int16_t(row);
    // The search includes its starting row, so it finds the record just stored.
    showNextRecord(row);
    showRecordNumber();
    m_numRec->setText(NumberWithBlank(s.RecCount));
    ShowBookInfo();
    flashCompleted();
    lockEntryBoxes();
    m_correcting = false;
}

// Besides the flash this marks the file as changed, so it is called only after the book has been
// altered. A flash already running starts over from step 0.
void RecordEntry::flashCompleted()
{
    State().FileDirty = true;
    m_flashStep = 0;
    m_done->setText(Completed());
    m_done->adjustSize();
    m_flash->start(FlashOnMs);
}

// ------------------------------------------------------------ funds and deletion

void RecordEntry::createFund()
{
    SharedState& s = State();
    // Makes unlockEntryBoxes() and startOrSaveEntry() below treat what follows as a new record.
    m_correcting = false;
    const std::optional<QString> typed = ShowNamInput(this);
    // A name typed as "1" is taken as Cancel, as it always was.
    if (!typed || *typed == QLatin1String("1") || typed->isEmpty())
        return;
    QString name = *typed;
    if (s.RowCount >= Book::MaxFunds) {
        ShowMessage(this, tr("Funds are limited to 30. \nYou will have to start a new\n File."), tr("Help"));
        return;
    }
    // The book file holds names between double quotes and has no escape for
    // them: a quote inside a name would make the saved book unreadable.
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    // The names table is shared; a fund is added only where it has a row.
    if (!s.NameTable.inBounds(Col::Fund::Number, s.RowCount + 1)) {
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
        return;
    }
    unlockEntryBoxes();
    // The count is raised first, so the new fund's number, its row in the names table and its
    // place in the list all agree: after 4 funds the new one is fund 5, item 4.
    s.RowCount = int16_t(s.RowCount + 1);
    s.SelFund = s.RowCount;
    s.NameTable(Col::Fund::Name, s.SelFund) = name;
    s.NameTable(Col::Fund::Number, s.SelFund) = NumberWithBlank(s.SelFund);
    // showChosenFund() accepts a number only up to the length of the list, so the item has to be
    // there first.
    m_funds->addItem(name);
    showChosenFund();
    s.RecFirst = s.RowCount;
    s.RecCurrent.reset();
    clearEntryBoxes();
    showCounters();
    // A new fund goes straight to its first record. This call opens an entry and cannot save one,
    // because the button for creating funds is hidden in entry mode.
    startOrSaveEntry();
}

// Does one of two things: a fund without records is itself deleted, otherwise the record shown is.
// The question to the user comes before the choice between them.
void RecordEntry::deleteRecord()
{
    SharedState& s = State();
    if (!fundTextIsChosenFund()) {
        ShowMessage(this, tr("No Record Selected. See Entry Help."), tr("Delete Record"));
        return;
    }
    // Deleting cannot be undone: Enter alone must not confirm it.
    if (ShowMessage(this, tr("Are you sure you wish to delete the current record."), tr("Help"), MsgButtons::CancelOk,
                    MsgIcon::Warning)
        != MsgAnswer::Ok)
        return;
    int count = 0;
    for (int r = 1; r <= s.RecCount; ++r)
        if (RecordFund(r) == s.SelFund)
            ++count;
    if (count == 0) {
        // The fund sort takes the fund being deleted to the end of the list,
        // whatever the names, and the last row is dropped.
        {
            WaitCursor wait;
            SortFunds(s.SelFund);
        }
        // After the sort the last row is the fund being deleted. It is cleared while RowCount
        // still points at it, and the count is lowered afterwards.
        s.NameTable(Col::Fund::Name, s.RowCount).clear();
        s.NameTable(Col::Fund::Number, s.RowCount).clear();
        s.RowCount = int16_t(s.RowCount - 1);
        // The Funds list on this screen still has the order from before the sort, so its items no
        // longer match the fund numbers and must not be used again.
        exitToMenu();
        return;
    }
    const int row = currentRow();
    // The fund has records, but the screen may be standing on none of them; row 0 is refused here
    // before the sort is given a row to mark.
    if (row < 1 || row > s.RecCount || RecordFund(row) != s.SelFund) {
        ShowMessage(this, tr("No Record Selected. See Entry Help."), tr("Delete Record"));
        return;
    }
    // The book is put in date order with the record being deleted taken to
    // the end, whatever the dates; exactly that record goes, wherever it
    // stands (where it was, when the sort could not run).
    const RecordSortResult sorted = RunRecordSort(this, row);
    RemoveRecordRow(sorted.markedRow);
    m_numRec->setText(NumberWithBlank(s.RecCount));
    ShowBookInfo();
    clearEntryBoxes();
    // Sorting and removing may have moved every row, so the old row number means nothing now and
    // the display starts again at the fund's first record.
    s.RecCurrent.reset();
    flashCompleted();
    showNextRecord(1);
    showRecordNumber();
    if (m_trans->text().isEmpty())
        s.RecCurrent.reset();
}

// Hands the screen back to the fund menu. After unload() only the shared state and free functions
// are used, no member of this screen. InVals, allocated by the constructor, is released here.
void RecordEntry::exitToMenu()
{
    // Only browse mode has a way out (a window-manager close included):
    // an entry ends with "&Save Record".
    if (inEntryMode())
        return;
    SharedState& s = State();
    m_correcting = false;
    s.EditPending = false;
    unload();
    ShowFundMenu();
    ShowBookInfo();
    s.InVals.release();
    s.RecCurrent.reset();
    s.RecCursor = 0;
}
