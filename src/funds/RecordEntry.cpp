#include "funds/RecordEntry.h"

#include <limits>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include "common/Dates.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/FundScreens.h"
#include "funds/NamInput.h"

namespace {

const QString AddCaption = QStringLiteral("&Add Record");
const QString SaveCaption = QStringLiteral("&Save Record");
const QString FundsPrompt = QStringLiteral("Click Dn/Arrow for Funds List");
const QString AmountPattern = QStringLiteral("####,,##0.0000");
const QString Completed = QStringLiteral(" Instruction completed");
constexpr int AmountMaxLength = 13;

// The completion flash: " Instruction completed" on, then blanks, twice.
constexpr int FlashOnMs = 350, FlashOffMs = 140;

QString TodayText()
{
    return ShortDate(QDate::currentDate());
}

QString Amount(Currency v)
{
    return v.isZero() ? QString() : Format(v, AmountPattern);
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect twips)
{
    QLabel* l = Ui::MakeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), twips, Ui::Cyan());
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLineEdit* EntryBox(QWidget* parent, const char* name, QRect twips)
{
    QLineEdit* e = Ui::MakeTextBox(parent, QString::fromLatin1(name), twips);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setContextMenuPolicy(Qt::NoContextMenu); // no pasting past the key rules
    e->setEnabled(false);
    return e;
}

} // namespace

RecordEntry::RecordEntry() : Screen(QStringLiteral("RecordEntry"), QStringLiteral("Edit Funds"), 9480, 6360)
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    // The counters' frame: "Funds   =" at its left, "Records   =" at its
    // right just before the record count, whatever the font's blank width.
    QLabel* frame = Ui::MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("  Funds   ="),
                                  QRect(765, 120, 7845, 330), Ui::Cyan(), true, 9.75);
    frame->setWordWrap(false);
    frame->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto* recordsCaption = new QLabel(QStringLiteral("Records   =  "), frame);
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
    m_numRec = Ui::MakeLabel(this, QStringLiteral("NumRec"), QString(), QRect(7785, 165, 780, 240), Ui::Cyan(),
                             false, 9.75);
    for (QLabel* l : {m_numFunds, m_numRec}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Caption(this, "Label7", " Name of Fund", QRect(135, 660, 1350, 315));
    m_funds = Ui::MakeCombo(this, QStringLiteral("Funds"), QRect(1500, 660, 2925, 315));
    m_funds->setMaxVisibleItems(15);
    m_legend = Ui::MakeLabel(this, QStringLiteral("Label9"),
                             QStringLiteral(" B= Bought             S=Sold          D=Dividend Shares   C=Cash "
                                            "Dividend   F=Fee Cash    U=Unit/Share Fee"),
                             QRect(135, 1080, 4710, 525), Ui::Cyan());
    m_legend->hide();
    m_codeLabel = Caption(this, "Label11", " Transaction Type.", QRect(135, 1710, 2400, 315));
    m_trans = EntryBox(this, "InTrans", QRect(2550, 1710, 1600, 315));
    m_trans->setMaxLength(12);
    QLabel* dateLabel = Caption(this, "Label2", "", QRect(135, 2130, 2400, 315));
    m_date = EntryBox(this, "InDate", QRect(2550, 2130, 1600, 315));
    m_date->setMaxLength(12);
    Caption(this, "Label4", " Price of each Share.", QRect(135, 2550, 2400, 315));
    m_price = EntryBox(this, "InPrice", QRect(2550, 2550, 1600, 315));
    Caption(this, "Label3", " Number of Shares.", QRect(135, 2970, 2400, 315));
    m_number = EntryBox(this, "InNumber", QRect(2550, 2970, 1600, 315));
    Caption(this, "Label5", " Total Commission or Fees.", QRect(135, 3390, 2400, 315));
    m_comm = EntryBox(this, "InComm", QRect(2550, 3390, 1600, 315));
    Caption(this, "Label6", " Total of Cash Dividends.", QRect(135, 3810, 2400, 315));
    m_cashDiv = EntryBox(this, "InCashDiv", QRect(2550, 3810, 1600, 315));
    Caption(this, "Label12", " Book Value.", QRect(135, 4230, 2400, 315));
    m_bookValue = Ui::MakeLabel(this, QStringLiteral("Label13"), QString(), QRect(2550, 4230, 1605, 315), Ui::Green());
    m_bookValue->setWordWrap(false);
    m_bookValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Ui::MakeLabel(this, QStringLiteral("Label14"), QString(), QRect(120, 4650, 4065, 465), Ui::Grey());
    QLabel* recCaption = Ui::MakeLabel(this, QStringLiteral("Label16"), QStringLiteral(" Record  Number"),
                                       QRect(180, 4680, 1100, 405), Ui::Grey(), false);
    recCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_recNumber = Ui::MakeLabel(this, QStringLiteral("Label8"), QString(), QRect(1530, 4770, 300, 240), Ui::Cyan());
    m_recNumber->setWordWrap(false);
    m_recNumber->setAlignment(Qt::AlignCenter);
    m_prev = Ui::MakeButton(this, QStringLiteral("PrevRec"), QStringLiteral("&<<"), QRect(2580, 4710, 700, 330));
    m_next = Ui::MakeButton(this, QStringLiteral("NextRec"), QStringLiteral("&>>"), QRect(3420, 4710, 700, 330));

    Caption(this, "Label10", "    Entry Help                             PgDn to End", QRect(4980, 660, 4380, 315));
    m_txt = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(4980, 990, 4380, 4815));
    m_txt->show();

    QLabel* strip = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    strip->lower();
    m_exit = Ui::MakeButton(this, QStringLiteral("ExBut"), QStringLiteral("E&xit to Menu"), QRect(90, 6000, 1455, 325));
    m_create = Ui::MakeButton(this, QStringLiteral("createfund"), QStringLiteral("Add New &Fund"),
                              QRect(1665, 6000, 1815, 325));
    m_add = Ui::MakeButton(this, QStringLiteral("AddaRec"), AddCaption, QRect(3645, 6000, 1815, 325));
    m_del = Ui::MakeButton(this, QStringLiteral("DelRec"), QStringLiteral("&Delete Record"),
                           QRect(5625, 6000, 1815, 325));
    m_correct = Ui::MakeButton(this, QStringLiteral("Correctrec"), QStringLiteral("&Correct Record"),
                               QRect(7560, 6000, 1815, 325));
    setExitButton(m_exit);

    for (QWidget* w : {static_cast<QWidget*>(m_funds), static_cast<QWidget*>(m_funds->lineEdit()),
                       static_cast<QWidget*>(m_trans), static_cast<QWidget*>(m_date),
                       static_cast<QWidget*>(m_price), static_cast<QWidget*>(m_number),
                       static_cast<QWidget*>(m_comm), static_cast<QWidget*>(m_cashDiv),
                       static_cast<QWidget*>(m_txt)})
        w->installEventFilter(this);
    m_funds->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Only a click on an item chooses a fund, never leaving the list's text.
    disconnect(m_funds->lineEdit(), &QLineEdit::editingFinished, m_funds, nullptr);

    m_flash = new QTimer(this);
    m_flash->setSingleShot(true);
    connect(m_flash, &QTimer::timeout, this, [this] {
        // Steps: 0 on, 1 off, 2 on, 3 off, then the file name again.
        ++m_flashStep;
        if (m_flashStep >= 4) {
            showDone();
            return;
        }
        const bool on = m_flashStep % 2 == 0;
        m_done->setText(on ? Completed : QString(21, QLatin1Char(' ')));
        m_flash->start(on ? FlashOnMs : FlashOffMs);
    });

    connect(m_funds, qOverload<int>(&QComboBox::activated), this, &RecordEntry::fundChosen);
    connect(m_next, &QPushButton::clicked, this, &RecordEntry::nextRecord);
    connect(m_prev, &QPushButton::clicked, this, &RecordEntry::previousRecord);
    connect(m_add, &QPushButton::clicked, this, &RecordEntry::addOrSave);
    connect(m_correct, &QPushButton::clicked, this, &RecordEntry::correctRecord);
    connect(m_create, &QPushButton::clicked, this, &RecordEntry::createFund);
    connect(m_del, &QPushButton::clicked, this, &RecordEntry::deleteRecord);
    connect(m_exit, &QPushButton::clicked, this, &RecordEntry::exitToMenu);

    // Load.
    s.InVals.allocate(5);
    s.EditPending = false;
    m_correcting = false;
    dateLabel->setText(QStringLiteral(" Transaction Date."));
    for (int n = 1; n <= s.RowCount; ++n)
        m_funds->addItem(s.NameTable(0, n));
    m_funds->setEditText(FundsPrompt);
    showDone();
    showCounters();
    s.RecFirst = 0;
    s.RecMode = 0;
    s.RecCursor = 0;
    m_txt->setPlainText(entryHelpText());
    // Down the boxes, the record buttons, the buttons along the foot from
    // left to right, then the entry help. In entry mode only the boxes, the
    // help and "&Save Record" are shown, so Tab goes from the last box on to it.
    QWidget* prev = m_funds;
    for (QWidget* w : QList<QWidget*>{m_trans, m_date, m_price, m_number, m_comm, m_cashDiv, m_prev, m_next, m_exit,
                                      m_create, m_add, m_del, m_correct, m_txt}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

// ------------------------------------------------------------ small pieces

QString RecordEntry::code() const
{
    return m_trans->text().trimmed().left(1).toUpper();
}

void RecordEntry::setFundsText(const QString& name)
{
    // The list's current item follows the text, so that leaving the list
    // never takes the text for a new choice.
    const int i = m_funds->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_funds->setCurrentIndex(i);
    m_funds->setEditText(name);
}

void RecordEntry::showChosenFund()
{
    const SharedState& s = State();
    if (s.SelFund >= 1 && s.SelFund <= m_funds->count()) {
        m_funds->setCurrentIndex(s.SelFund - 1);
        m_funds->setEditText(s.NameTable(0, s.SelFund));
    } else {
        setFundsText(QString());
    }
}

bool RecordEntry::inEntryMode() const
{
    return m_add->text() == SaveCaption;
}

bool RecordEntry::fundTextIsChosenFund() const
{
    const SharedState& s = State();
    const QString name = s.NameTable.inBounds(0, s.SelFund) ? s.NameTable(0, s.SelFund) : QString();
    return s.SelFund >= 1 && s.SelFund <= s.RowCount && m_funds->currentText() == name;
}

void RecordEntry::showCounters()
{
    m_numFunds->setText(NumberWithBlank(State().RowCount));
    m_numRec->setText(NumberWithBlank(State().RecCount));
}

void RecordEntry::showDone()
{
    m_flash->stop();
    m_done->setText(QString(6, QLatin1Char(' ')) + State().FileTitle.toString());
    m_done->adjustSize();
}

void RecordEntry::clearEntryBoxes()
{
    m_recNumber->clear();
    for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
        e->clear();
    m_bookValue->clear();
}

void RecordEntry::lockEntryBoxes()
{
    for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
        e->setEnabled(false);
}

void RecordEntry::unlockEntryBoxes()
{
    if (!m_correcting) {
        for (QLineEdit* e : {m_trans, m_date, m_price, m_number, m_comm, m_cashDiv})
            e->setEnabled(true);
        return;
    }
    const QString c = code();
    const bool trade = c == QLatin1String("B") || c == QLatin1String("S");
    const bool units = c == QLatin1String("D") || c == QLatin1String("U");
    m_date->setEnabled(true);
    m_price->setEnabled(trade || units);
    m_number->setEnabled(trade || units);
    m_comm->setEnabled(trade || c == QLatin1String("F"));
    m_cashDiv->setEnabled(c == QLatin1String("C"));
    m_trans->setEnabled(false);
}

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
    s.RecMode = s.RecCursor = s.CurIdx = int16_t(i);
    SetTransName();
    m_trans->setText(s.TransName);
    const QDate d = RecordDate(i);
    m_date->setText(d.isValid() ? ShortDate(d) : s.RecTags(1, i).toString());
    const Currency price = s.ValTable(1, i);
    Currency shares = s.ValTable(2, i);
    if (shares < Currency())
        shares = -shares;
    const Currency comm = s.ValTable(3, i), div = s.ValTable(4, i);
    s.InVals(1) = price;
    s.InVals(2) = shares;
    s.InVals(3) = comm;
    s.InVals(4) = div;
    const QString& cs = s.CurrSym;
    m_price->setText(price.isZero() ? QString() : cs + Amount(price));
    m_number->setText(Amount(shares));
    m_comm->setText(comm.isZero() ? QString() : cs + Amount(comm));
    m_cashDiv->setText(div.isZero() ? QString() : cs + Amount(div));
    m_bookValue->setText(cs + Format(s.ValTable(5, i), AmountPattern));
}

void RecordEntry::showNextRecord()
{
    const SharedState& s = State();
    if (s.RecFirst < 1)
        return;
    for (int i = std::max<int>(s.RecMode, 1); i <= s.RecCount; ++i)
        if (RecordFund(i) == s.RecFirst) {
            showRecord(i);
            return;
        }
}

void RecordEntry::showPreviousRecord()
{
    const SharedState& s = State();
    if (s.RecFirst < 1)
        return;
    for (int i = std::min<int>(s.RecMode, s.RecCount); i >= 1; --i)
        if (RecordFund(i) == s.RecFirst) {
            showRecord(i);
            return;
        }
}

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
        ShowMessage(this, QStringLiteral("Save Record before changing Fund."), QStringLiteral("Help"));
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
    s.RecMode = 1;
    clearEntryBoxes();
    showNextRecord();
    showRecordNumber();
    if (m_trans->text().isEmpty()) {
        s.RecMode = 0;
        startOrSaveEntry();
    }
}

void RecordEntry::nextRecord()
{
    SharedState& s = State();
    s.RecMode = int16_t(s.RecMode + 1);
    showNextRecord();
    showRecordNumber();
    m_prev->setEnabled(true);
    if (s.RecMode != s.RecCursor) {
        s.RecMode = s.RecCursor;
        m_next->setEnabled(false);
        Beep();
    }
}

void RecordEntry::previousRecord()
{
    SharedState& s = State();
    s.RecMode = int16_t(s.RecMode - 1);
    showPreviousRecord();
    showRecordNumber();
    m_next->setEnabled(true);
    if (s.RecMode != s.RecCursor) {
        s.RecMode = s.RecCursor;
        m_prev->setEnabled(false);
        m_next->setFocus(Qt::OtherFocusReason);
        Beep();
    }
}

// ------------------------------------------------------------ entry mode

void RecordEntry::addOrSave()
{
    startOrSaveEntry();
}

void RecordEntry::correctRecord()
{
    m_correcting = true;
    startOrSaveEntry();
}

void RecordEntry::startOrSaveEntry()
{
    if (!fundTextIsChosenFund()) {
        if (m_correcting)
            ShowMessage(this, QStringLiteral("No Record selected. See Entry Help."), QStringLiteral("Correct Record"));
        else
            ShowMessage(this, QStringLiteral("No Fund selected. See Entry Help."), QStringLiteral("Add Record"));
        m_correcting = false;
        return;
    }
    if (m_correcting && m_trans->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("No Record to Correct."), QStringLiteral("Correct Record"));
        m_correcting = false;
        return;
    }
    if (m_correcting)
        m_trans->setText(m_trans->text().left(1));
    unlockEntryBoxes();
    const QList<QPushButton*> others = {m_create, m_del, m_correct, m_exit, m_prev, m_next};
    if (inEntryMode()) {
        m_add->setText(AddCaption);
        for (QPushButton* b : others)
            b->show();
        saveRecord();
    } else {
        const bool adding = !m_correcting;
        if (adding)
            clearEntryBoxes();
        m_add->setText(SaveCaption);
        for (QPushButton* b : others)
            b->hide();
        if (adding)
            m_trans->setFocus(Qt::OtherFocusReason);
    }
    for (QLineEdit* e : {m_price, m_number, m_comm, m_cashDiv})
        e->setVisible(true);
}

void RecordEntry::rejectEntry()
{
    SharedState& s = State();
    if (!m_correcting) {
        clearEntryBoxes();
        showNextRecord();
        showRecordNumber();
    } else if (s.RecMode >= 1 && RecordFund(s.RecMode) == s.RecFirst) {
        // A refused correction leaves the record as it was; show it so.
        showRecord(s.RecMode);
    }
    m_entryRejected = 1;
    m_correcting = false;
    lockEntryBoxes();
}

bool RecordEntry::validateRecord()
{
    SharedState& s = State();
    m_entryRejected = 0;
    if (m_date->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Record not saved. Must have a date."), QStringLiteral("Entry Error"));
    } else if (!ReadShortDate(m_date->text()).isValid()) {
        ShowMessage(this, QStringLiteral("Correct date format is ") + TodayText(), QStringLiteral("Invalid Date"));
    } else if (MeetsCodeRule(code(), s.InVals(1), s.InVals(2), s.InVals(3), s.InVals(4))) {
        return true;
    } else {
        const QString head = !m_correcting ? QStringLiteral("Record not Saved.") : QStringLiteral("Record not Corrected.");
        ShowMessage(this,
                    head + QStringLiteral(" Entries must be exactly\nas shown in Entry Help. Select it,\n"
                                          "then Pg/Dn to your transaction type."),
                    QStringLiteral("Entry Error"));
    }
    rejectEntry();
    return false;
}

void RecordEntry::saveRecord()
{
    SharedState& s = State();
    if (!validateRecord())
        return;
    // A full book still takes corrections: only a new record needs a row.
    if (!m_correcting && s.RecCount >= Book::MaxEntryRecords) {
        ShowMessage(this, QStringLiteral("Files are limited to 1000 records\nYou will have to start a new\nFile."),
                    QStringLiteral("Help"));
        m_correcting = false;
        return;
    }
    const bool correcting = m_correcting;
    const int row = correcting ? s.RecMode : s.RecCount + 1;
    try {
        StoreRecord(row, s.SelFund, code(), ReadShortDate(m_date->text()), s.InVals(1), s.InVals(2), s.InVals(3),
                    s.InVals(4));
    } catch (const CalcError&) {
        // Amounts whose book value does not fit: nothing is stored.
        ShowMessage(this, QStringLiteral("Wrong entry, try again"), QStringLiteral("Entry Error"));
        rejectEntry();
        return;
    }
    if (!correcting)
        s.RecCount = int16_t(s.RecCount + 1);
    s.RecMode = int16_t(row);
    showNextRecord();
    showRecordNumber();
    m_numRec->setText(NumberWithBlank(s.RecCount));
    ShowBookInfo();
    flashCompleted();
    lockEntryBoxes();
    m_correcting = false;
}

void RecordEntry::flashCompleted()
{
    State().FileDirty = true;
    m_flashStep = 0;
    m_done->setText(Completed);
    m_done->adjustSize();
    m_flash->start(FlashOnMs);
}

// ------------------------------------------------------------ funds and deletion

void RecordEntry::createFund()
{
    SharedState& s = State();
    m_correcting = false;
    const std::optional<QString> typed = ShowNamInput(this);
    // A name typed as "1" is taken as Cancel, as it always was.
    if (!typed || *typed == QLatin1String("1") || typed->isEmpty())
        return;
    QString name = *typed;
    if (s.RowCount >= Book::MaxFunds) {
        ShowMessage(this, QStringLiteral("Funds are limited to 30. \nYou will have to start a new\n File."),
                    QStringLiteral("Help"));
        return;
    }
    // The book file holds names between double quotes and has no escape for
    // them: a quote inside a name would make the saved book unreadable.
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    // The names table is shared; a fund is added only where it has a row.
    if (!s.NameTable.inBounds(1, s.RowCount + 1)) {
        ShowMessage(this, QStringLiteral("Wrong entry, try again"), QStringLiteral("Help"));
        return;
    }
    unlockEntryBoxes();
    s.RowCount = int16_t(s.RowCount + 1);
    s.SelFund = s.RowCount;
    s.NameTable(0, s.SelFund) = name;
    s.NameTable(1, s.SelFund) = NumberWithBlank(s.SelFund);
    m_funds->addItem(name);
    showChosenFund();
    s.RecFirst = s.RowCount;
    s.RecMode = 0;
    clearEntryBoxes();
    showCounters();
    startOrSaveEntry();
}

void RecordEntry::deleteRecord()
{
    SharedState& s = State();
    if (!fundTextIsChosenFund()) {
        ShowMessage(this, QStringLiteral("No Record Selected. See Entry Help."), QStringLiteral("Delete Record"));
        return;
    }
    // Deleting cannot be undone: Enter alone must not confirm it.
    if (ShowMessage(this, QStringLiteral("Are you sure you wish to delete the current record."), QStringLiteral("Help"),
                    MsgButtons::CancelOk, MsgIcon::Warning)
        != MsgAnswer::Ok)
        return;
    int count = 0;
    for (int r = 1; r <= s.RecCount; ++r)
        if (RecordFund(r) == s.SelFund)
            ++count;
    if (count == 0) {
        const int fund = s.SelFund;
        s.NameTable(0, fund) = QStringLiteral("zzzzzzzzz");
        {
            WaitCursor wait;
            SortFunds(fund);
        }
        s.NameTable(0, s.RowCount).clear();
        s.NameTable(1, s.RowCount).clear();
        s.RowCount = int16_t(s.RowCount - 1);
        exitToMenu();
        return;
    }
    if (s.RecMode < 1 || s.RecMode > s.RecCount || RecordFund(s.RecMode) != s.SelFund) {
        ShowMessage(this, QStringLiteral("No Record Selected. See Entry Help."), QStringLiteral("Delete Record"));
        return;
    }
    const QString marker = ReadShortDate(QStringLiteral("12/10/2078")).isValid() ? QStringLiteral("12/10/2078")
                                                                                   : QStringLiteral("2078/12/12");
    s.RecTags(1, s.RecMode) = marker;
    const RecordSortResult sorted = RunRecordSort(this, s.RecMode);
    // Exactly the marked record goes, wherever the sort left it.
    if (sorted.ok && sorted.markedRow == s.RecCount)
        s.RecCount = int16_t(s.RecCount - 1);
    else
        RemoveRecordRow(sorted.markedRow);
    m_numRec->setText(NumberWithBlank(s.RecCount));
    ShowBookInfo();
    clearEntryBoxes();
    s.RecMode = 1;
    flashCompleted();
    showNextRecord();
    showRecordNumber();
    if (m_trans->text().isEmpty())
        s.RecMode = 0;
}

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
    s.RecMode = 0;
    s.RecCursor = 0;
}

// ------------------------------------------------------------ keys and focus

bool RecordEntry::codeKey(QKeyEvent* e)
{
    SharedState& s = State();
    const int key = e->key();
    QString ch = e->text();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool backspace = key == Qt::Key_Backspace;
    if (key == Qt::Key_Delete) {
        resetTypeCode();
        return true;
    }
    if (!enter && !backspace && (ch.isEmpty() || !ch.at(0).isPrint()))
        return false; // moving keys and Tab
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return !(e->modifiers() & Qt::AltModifier); // no pasting; access keys go to the buttons
    // Every key of the code box starts the amounts again; the boxes are
    // emptied with them so that they never show amounts the entry does not hold.
    for (int i = 0; i <= 5; ++i)
        s.InVals(i) = Currency();
    for (QLineEdit* box : {m_price, m_number, m_comm, m_cashDiv})
        box->clear();
    s.EditPending = false;
    if (backspace)
        return false;
    if (enter && !m_trans->text().isEmpty()) {
        m_date->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QChar c = enter ? QChar() : ch.at(0).toUpper();
    QList<QLineEdit*> hide;
    if (c == QLatin1Char('B') || c == QLatin1Char('S'))
        hide = {m_cashDiv};
    else if (c == QLatin1Char('C'))
        hide = {m_price, m_number, m_comm};
    else if (c == QLatin1Char('D') || c == QLatin1Char('U'))
        hide = {m_comm, m_cashDiv};
    else if (c == QLatin1Char('F'))
        hide = {m_price, m_number, m_cashDiv};
    else {
        m_trans->setText(enter ? QString() : ch);
        ShowMessage(this,
                    QStringLiteral("Transaction Code, one letter, must be:\nB=Bought, S=Sold, C=Cash Div, D=Div. "
                                   "Shares, \nF=Fee Cash or U=Unit Fee"),
                    QStringLiteral("Help"));
        resetTypeCode();
        return true;
    }
    resetTypeCode();
    for (QLineEdit* box : hide)
        box->hide();
    return false; // the letter is typed into the emptied box
}

bool RecordEntry::dateKey(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString c = code();
        QWidget* next = m_price;
        if (c == QLatin1String("C"))
            next = m_cashDiv;
        else if (c == QLatin1String("F"))
            next = m_comm;
        else if (!c.isEmpty() && !QStringLiteral("BSUD").contains(c))
            next = nullptr;
        if (next)
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Backspace)
        return false;
    const QString ch = e->text();
    if (ch.isEmpty() || !ch.at(0).isPrint())
        return false; // moving keys, Delete and Tab edit or move as usual
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return !(e->modifiers() & Qt::AltModifier);
    const QChar c = ch.at(0);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/') || c == QLatin1Char('.')
        || c == QLatin1Char('-') || c == QLatin1Char(' '))
        return false;
    Beep();
    return true;
}

void RecordEntry::dateLeft()
{
    if (m_trans->text().isEmpty() || ReadShortDate(m_date->text()).isValid())
        return;
    ShowMessage(this, QStringLiteral("Correct date format is ") + TodayText(), QStringLiteral("Invalid Date"));
    QTimer::singleShot(0, m_date, [d = m_date] {
        if (d->isEnabled() && d->isVisible())
            d->setFocus(Qt::OtherFocusReason);
    });
}

int RecordEntry::amountIndex(QLineEdit* box) const
{
    if (box == m_price)
        return 1;
    if (box == m_number)
        return 2;
    if (box == m_comm)
        return 3;
    return 4;
}

QWidget* RecordEntry::amountNext(QLineEdit* box) const
{
    const QString c = code();
    if (box == m_price)
        return m_number;
    if (box == m_number)
        return c == QLatin1String("D") || c == QLatin1String("U") ? static_cast<QWidget*>(m_add) : m_comm;
    if (box == m_comm)
        return QStringLiteral("BSUDF").contains(c) && !c.isEmpty() ? static_cast<QWidget*>(m_add) : m_cashDiv;
    return m_add;
}

bool RecordEntry::amountKey(QLineEdit* box, QKeyEvent* e)
{
    SharedState& s = State();
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QWidget* next = amountNext(box))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Delete) {
        // The Delete key edits the shown amount in place; the edited text is
        // read again when the box is left, as any typed text is.
        s.EditPending = true;
        return false;
    }
    int code = 0;
    if (key == Qt::Key_Backspace)
        code = 8;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint())
        code = e->text().at(0).unicode();
    else
        return false; // moving keys and Tab
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (e->modifiers() & Qt::AltModifier)
            return false;
        if (key == Qt::Key_C || key == Qt::Key_A)
            return false;
        Beep();
        return true;
    }
    code = FilterDecimalKey(code);
    if (!s.EditPending) {
        box->clear();
        s.EditPending = true;
    }
    if (code == 0)
        return true;
    if (code != 8 && box->text().size() - box->selectedText().size() >= AmountMaxLength) {
        Beep();
        return true;
    }
    return false;
}

void RecordEntry::amountReread(QLineEdit* box)
{
    SharedState& s = State();
    if (!s.EditPending || !s.InVals.inBounds(4))
        return;
    const bool withSymbol = box != m_number;
    const QString prefix = withSymbol ? s.CurrSym : QString();
    const double d = ReadFieldNumber(box->text(), prefix);
    Currency v;
    try {
        v = Currency::fromDouble(d);
    } catch (const CalcError&) {
        // Too large to hold: kept at the largest amount; saving then refuses it.
        v = Currency::fromRaw(d < 0 ? -std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::max());
    }
    s.InVals(amountIndex(box)) = v;
    box->setText(prefix + Format(v, AmountPattern));
    s.EditPending = false;
}

bool RecordEntry::eventFilter(QObject* obj, QEvent* ev)
{
    const QEvent::Type t = ev->type();
    if (t == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(ev);
        if (obj == m_funds || obj == m_funds->lineEdit()) {
            const int key = e->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (m_next->isVisible() && m_next->isEnabled())
                    m_next->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_F4
                || ((key == Qt::Key_Down || key == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier)))
                return false; // moving on, or opening the list
            if (key == Qt::Key_Down && !(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
                // The Down arrow opens the list, as the prompt in the box says.
                if (m_funds->count() > 0)
                    m_funds->showPopup();
                return true;
            }
            if (e->modifiers() & Qt::AltModifier)
                return false; // access keys
            // The fund is only picked from the list.
            if (!e->text().isEmpty() && key != Qt::Key_Delete)
                Beep();
            return true;
        }
        if (obj == m_trans)
            return codeKey(e);
        if (obj == m_date)
            return dateKey(e);
        if (obj == m_price || obj == m_number || obj == m_comm || obj == m_cashDiv)
            return amountKey(static_cast<QLineEdit*>(obj), e);
        if (obj == m_txt) {
            const int key = e->key();
            if (e->text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab
                || (e->modifiers() & Qt::AltModifier))
                return false; // scrolling keys scroll
            if (e->matches(QKeySequence::Copy))
                return false;
            Beep();
            return true;
        }
    } else if (t == QEvent::FocusIn && obj == m_trans) {
        m_legend->show();
        m_codeLabel->setText(QStringLiteral(" Transaction Type Code."));
    } else if (t == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        // Only a move inside the screen counts as leaving a box: a message
        // box or another window taking the focus is not.
        const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (obj == m_trans) {
            m_trans->setText(m_trans->text().trimmed().left(1).toUpper());
            m_legend->hide();
            m_codeLabel->setText(QStringLiteral(" Transaction Type."));
        } else if (obj == m_date && leaving) {
            dateLeft();
        } else if ((obj == m_price || obj == m_number || obj == m_comm || obj == m_cashDiv) && leaving) {
            amountReread(static_cast<QLineEdit*>(obj));
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// ------------------------------------------------------------ help

QString RecordEntry::entryHelpText()
{
    const QString today = TodayText();
    QString t;
    auto para = [&t](const QString& p) { t += p + QStringLiteral("\n\n"); };
    para(QStringLiteral("On start the record boxes are blank. With a file loaded, open the list beside  Name of Fund "
                        "and click a company to see its records."));
    para(QStringLiteral("You must use the Add New Fund, Add Record or Correct Record buttons to activate the record "
                        "form for data entry  - all toolbar buttons will disappear and be replaced with Save Record "
                        "button."));
    para(QStringLiteral("When a transaction code is chosen only the input boxes required will be shown. It is "
                        "important to choose the right code, because the program calculates with it. The six "
                        "examples below cover all possible transactions; most people will use only 3 of them."));
    para(QStringLiteral("              To Create a New File."));
    para(QStringLiteral("With no file loaded, click Add New Fund, type in the name of the Fund or Company and click "
                        "OK. Type in the transaction code, the date and the data in the boxes shown, then click "
                        "Save Record. More Funds can be added at any time."));
    para(QStringLiteral("To add records to a company, select it in the list, click Add Record, enter the data and "
                        "click Save Record. Save and name your file with Save Current File to Disk from the Fund "
                        "Management Menu."));
    struct Example {
        QStringList heading;
        QStringList values; // code, date, price, shares, commission, cash dividend ("" = box not used)
    };
    const QList<Example> examples = {
        {{QStringLiteral(" Shows data entry for shares Bought.")},
         {QStringLiteral(" B"), today, QStringLiteral(" 10.00"), QStringLiteral(" 100"), QStringLiteral(" 50.00 or 0"), QString()}},
        {{QStringLiteral(" Shows data entry for shares Sold. ")},
         {QStringLiteral(" S"), today, QStringLiteral(" 10.00"), QStringLiteral(" 100"), QStringLiteral(" 50.00 or 0"), QString()}},
        {{QStringLiteral(" Shows data entry for total Cash Dividends.")},
         {QStringLiteral(" C"), today, QString(), QString(), QString(), QStringLiteral(" 100.00")}},
        {{QStringLiteral(" Shows data entry for shares received as"),
          QStringLiteral(" Dividends. (Mainly used by Mutual Funds).")},
         {QStringLiteral(" D"), today, QStringLiteral(" 10.00"), QStringLiteral(" 10"), QString(), QString()}},
        {{QStringLiteral(" Shows data entry for a cash Fee charged"), QStringLiteral(" that was not part of a trade.")},
         {QStringLiteral(" F"), today, QString(), QString(), QStringLiteral(" 100.00 "), QString()}},
        {{QStringLiteral(" Shows data entry for Units/Shares sold to"),
          QStringLiteral(" pay Management Fee. (Mutual Funds).")},
         {QStringLiteral(" U"), today, QStringLiteral(" 10.00"), QStringLiteral(" 5"), QString(), QString()}},
    };
    for (const Example& ex : examples) {
        t += ex.heading.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
        QStringList values = ex.values;
        // Trailing unused boxes need no lines.
        while (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        for (const QString& v : values)
            t += v + QStringLiteral("\n\n");
        t += QLatin1Char('\n');
    }
    para(QStringLiteral("Record: Clicking << or >> buttons will scroll through the selected Fund and show its "
                        "records and number."));
    para(QStringLiteral("To correct a record, display it and click Correct Record. Only cells used by that "
                        "transaction type code will be active. Make the changes and click Save Record. Name or "
                        "Type Code cannot be changed. Click Delete Record to delete record shown."));
    para(QStringLiteral("To Delete a Fund Name all records in Fund must be deleted first. With no records left in "
                        "Fund, Delete Record will delete the Fund Name from File."));
    para(QStringLiteral("Book Value: A positive figure represents cash paid out by you, a negative figure cash "
                        "received."));
    para(QStringLiteral("For greater detail read 'How to use the Program'. Load the file DtaSampl.KZS and try out "
                        "all the features."));
    t += HelpEnd(30);
    return t;
}
