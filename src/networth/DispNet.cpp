#include "networth/DispNet.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "common/AccessibleNames.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/DocumentGuard.h"
#include "common/FileChoosers.h"
#include "common/FileDialogs.h"
#include "common/InCurVal.h"
#include "common/NamInput.h"

using NetWorth::KeyAction;
using NetWorth::KeyResult;
using NetWorth::List;

namespace {

// Layout, in twips: the two sheets side by side, each with its insert button
// below it, the net worth under them and the buttons along the foot; the
// help text lies over the middle of the window.
const QRect AssetRect(90, 90, 4600, 3810);
const QRect LiabRect(4790, 90, 4600, 3810);
constexpr int InsertTop = 3990, InsertHeight = 400, InsertWidth = 2500;
constexpr int NetTop = 4530, NetHeight = 390;
// The file's guards, in a row of their own above the buttons, each as wide
// as two of them.
constexpr int GuardTop = 5085;
constexpr int ButtonTop = 5760, ButtonHeight = 420, ButtonWidth = 1425, ButtonStep = 1560, ButtonLeft = 165;
const QRect HelpRect(600, 240, 8280, 3660);

// The sheets' own default column width, which SetupGrid adds to.
constexpr int DefaultColTwips = 560;

QString kHelpCaption()
{
    return DispNet::tr("&Help");
}

QString kCloseHelpCaption()
{
    return DispNet::tr("Close &Help");
}


void Colour(QPushButton* b, const QColor& c)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(p);
}

} // namespace

DispNet::DispNet() : Screen(QStringLiteral("DispNet"), tr("Net Worth Statement"), 9480, 6360)
{
    SharedState& s = State();
    NetWorth::ResetStatement();
    s.NetDirty = false;
    // The help button's first click must not be swallowed by an edit left
    // pending on another screen.
    s.EditPending = false;

    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);
    placeAt(60, 345);

    m_assets = new Grid(this, QStringLiteral("Grid6"));
    m_assets->setGeometry(Ui::TwRect(AssetRect.x(), AssetRect.y(), AssetRect.width(), AssetRect.height()));
    m_liabs = new Grid(this, QStringLiteral("Grid7"));
    m_liabs->setGeometry(Ui::TwRect(LiabRect.x(), LiabRect.y(), LiabRect.width(), LiabRect.height()));

    auto* insAss = Ui::MakeButton(
        this, QStringLiteral("InsertAss"), tr("&Insert blank line"),
        QRect(AssetRect.x() + (AssetRect.width() - InsertWidth) / 2, InsertTop, InsertWidth, InsertHeight));
    auto* insLiab = Ui::MakeButton(
        this, QStringLiteral("InsertLiab"), tr("Insert &blank line"),
        QRect(LiabRect.x() + (LiabRect.width() - InsertWidth) / 2, InsertTop, InsertWidth, InsertHeight));
    Colour(insAss, Ui::Cyan());
    Colour(insLiab, Ui::Cyan());

    Ui::MakeLabel(this, QStringLiteral("Label3"), tr(" Net Worth  ="), QRect(2640, NetTop, 1740, NetHeight),
                  Ui::Cyan(), true, 9.75)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_net = Ui::MakeLabel(this, QStringLiteral("Net"), QString(), QRect(4440, NetTop, 600, NetHeight), Ui::Green(),
                          true, 9.75);
    m_net->setWordWrap(false);
    m_net->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_netInfo = Ui::MakeLabel(this, QStringLiteral("NetInfo"), tr("Changes made, Calculate"),
                              QRect(6540, NetTop, 2700, NetHeight), Ui::Cyan(), true, 9.75);
    m_netInfo->setAlignment(Qt::AlignCenter);
    m_netInfo->hide();

    m_help = Ui::MakeHelpBox(this, QStringLiteral("HlpTxt"),
                             QRect(HelpRect.x(), HelpRect.y(), HelpRect.width(), HelpRect.height()), 9.75);
    m_help->installEventFilter(this);
    // Empty until asked for: the sheets are described by the help it shows then.
    DescribeByHelpBox(m_help, &NetWorth::HelpText);

    auto button = [this](int i, const char* name, const QString& caption) {
        return Ui::MakeButton(this, QString::fromLatin1(name), caption,
                              QRect(ButtonLeft + i * ButtonStep, ButtonTop, ButtonWidth, ButtonHeight));
    };
    m_exit = button(0, "Exit1", tr("E&xit to Menu"));
    QPushButton* printr = button(1, "Printr", tr("To &Printer"));
    m_helpButton = button(2, "Help9", kHelpCaption());
    QPushButton* loadnet = button(3, "Loadnet", tr("&Open File"));
    QPushButton* savenet = button(4, "SaveNet", tr("&Save File"));
    QPushButton* calc = button(5, "Calc7", tr("&Calculate"));
    setExitButton(m_exit);
    const int wide = ButtonStep + ButtonWidth;
    QPushButton* recent = Ui::MakeButton(this, QStringLiteral("OpenRecent"), tr("Open R&ecent File"),
                                         QRect(ButtonLeft + 2 * ButtonStep, GuardTop, wide, ButtonHeight));
    QPushButton* restore =
        Ui::MakeButton(this, QStringLiteral("RestoreVersion"), tr("Restore an Earlier &Version"),
                       QRect(ButtonLeft + 4 * ButtonStep, GuardTop, wide, ButtonHeight));
    connect(recent, &QPushButton::clicked, this, &DispNet::openRecentFile);
    connect(restore, &QPushButton::clicked, this, &DispNet::restoreVersion);

    connect(insAss, &QPushButton::clicked, this, [this] { insertBlankLine(List::Assets); });
    connect(insLiab, &QPushButton::clicked, this, [this] { insertBlankLine(List::Liabilities); });
    connect(calc, &QPushButton::clicked, this, &DispNet::calculate);
    connect(m_exit, &QPushButton::clicked, this, &DispNet::leaveStatement);
    connect(m_helpButton, &QPushButton::clicked, this, &DispNet::helpClicked);
    connect(loadnet, &QPushButton::clicked, this, &DispNet::openStatement);
    connect(savenet, &QPushButton::clicked, this, &DispNet::saveStatement);
    connect(printr, &QPushButton::clicked, this, &DispNet::printStatement);

    for (List list : {List::Assets, List::Liabilities}) {
        Grid* g = grid(list);
        setupGrid(g);
        g->installEventFilter(this);
        // Choosing a cell, by mouse or arrow keys, starts a new entry in it.
        connect(g, &QTableWidget::currentCellChanged, this, [this, list] { cellChosen(list); });
        connect(g, &QTableWidget::itemSelectionChanged, this, [this, list] { cellChosen(list); });
        connect(g, &QAbstractItemView::pressed, this, [this, list] { cellChosen(list); });
    }
    setTabOrder(m_assets, m_liabs);
    setTabOrder(m_liabs, insAss);
    setTabOrder(insAss, insLiab);
    setTabOrder(insLiab, m_exit);

    recalcStatement();
}

DispNet::~DispNet()
{
    StatementFile().close();
}

void DispNet::setupGrid(Grid* g)
{
    g->setDefaultColWidthTwips(DefaultColTwips);
    g->setCols(2);
    g->setRows(2);
    g->setRowHeightTwips(0, 300);
    g->setColWidthExtra(NetWorth::Line::Description, 2350);
    g->setColWidthExtra(NetWorth::Line::Amount, 920);
    g->setColAlignment(NetWorth::Line::Description, Qt::AlignLeft);
    g->setColAlignment(NetWorth::Line::Amount, Qt::AlignRight);
    g->setFixedAlignment(Qt::AlignLeft);
    g->setTabKeyNavigation(false);
}

void DispNet::showStatement()
{
    for (List list : {List::Assets, List::Liabilities}) {
        Grid* g = grid(list);
        const bool was = m_settingCell;
        m_settingCell = true;
        g->setRows(NetWorth::GridRows);
        g->clearBelowHeading();
        g->setColAlignment(NetWorth::Line::Amount, Qt::AlignRight);
        g->setText(0, 0, NetWorth::Heading(list));
        g->setBlock(1, 0, NetWorth::GridTexts(list, list == List::Assets ? m_totals.assets : m_totals.liabilities));
        m_settingCell = was;
    }
    SetResultText(m_net, NetWorth::NetWorthText(m_totals.netWorth));
    const int w = m_net->fontMetrics().horizontalAdvance(m_net->text()) + Ui::Tw(120);
    m_net->resize(std::max(w, Ui::Tw(300)), m_net->height());
}

bool DispNet::recalcStatement()
{
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    m_totals = r.totals;
    m_totalsCurrent = !r.wrongEntry;
    showStatement();
    if (r.wrongEntry)
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
    return !r.wrongEntry;
}

void DispNet::calculate()
{
    // A calculation counts as a change whether or not lines were typed:
    // leaving afterwards asks before the statement goes.
    recalcStatement();
    State().NetDirty = true;
    m_netInfo->hide();
}

// ---- typing into the sheets ----------------------------------------------

void DispNet::cellChosen(List list)
{
    if (m_settingCell)
        return;
    Grid* g = grid(list);
    const QModelIndex idx = g->currentIndex();
    if (!idx.isValid() || !g->selectionModel()->isSelected(idx))
        return;
    Editing& e = editing(list);
    e.row = idx.row();
    e.col = idx.column();
    e.buffer.clear();
}

void DispNet::makeCurrent(List list)
{
    const Editing& e = editing(list);
    Grid* g = grid(list);
    if (g->currentRow() == e.row && g->currentColumn() == e.col)
        return;
    m_settingCell = true;
    g->setCurrentCell(e.row, e.col);
    m_settingCell = false;
}

bool DispNet::gridKey(List list, QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    Editing& ed = editing(list);
    Grid* g = grid(list);
    if (e->key() == Qt::Key_Delete) {
        const KeyResult r = NetWorth::ClearCell(list, ed.row, ed.col, ed.buffer);
        applyKey(list, r);
        return true;
    }
    QList<int> codes;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        codes << 13;
    } else if (e->key() == Qt::Key_Backspace) {
        codes << 8;
    } else {
        const QString t = e->text();
        // Keys without a character (arrows, page keys) and Tab or Escape are
        // the grid's own: they move the current cell or the focus.
        if (t.isEmpty() || t.front().unicode() < 32 || t.front().unicode() == 127)
            return false;
        for (QChar c : t)
            codes << c.unicode();
    }
    for (int code : codes) {
        const KeyResult r = NetWorth::EditCell(list, ed.row, ed.col, ed.buffer, code, g->text(ed.row, ed.col));
        applyKey(list, r);
        if (r.action == KeyAction::RowLimit)
            break;
    }
    return true;
}

void DispNet::applyKey(List list, const KeyResult& r)
{
    Grid* g = grid(list);
    const Editing& ed = editing(list);
    switch (r.action) {
    case KeyAction::RowLimit:
        ShowMessage(this, tr("30 Row limit."), tr("Help"));
        break;
    case KeyAction::MoveDown: {
        const int row = g->currentRow() >= 0 ? g->currentRow() : ed.row;
        const int col = g->currentColumn() >= 0 ? g->currentColumn() : ed.col;
        g->setCurrentCell(std::min(row + 1, g->rows() - 1), col);
        break;
    }
    case KeyAction::Refused:
        Beep();
        break;
    case KeyAction::Ignored:
        break;
    case KeyAction::Typed:
        makeCurrent(list);
        g->setText(ed.row, ed.col, r.cellText);
        edited();
        break;
    }
}

void DispNet::edited()
{
    m_netInfo->show();
    State().NetDirty = true;
    m_totalsCurrent = false;
}

// ---- inserting a line ------------------------------------------------------

void DispNet::insertBlankLine(List list)
{
    const std::optional<QString> answer = ShowInCurVal(this, editing(list).row);
    insertBlankLineAnswered(list, answer.value_or(QString()));
}

void DispNet::insertBlankLineAnswered(List list, const QString& answer)
{
    if (!NetWorth::InsertBlankLine(list, answer))
        return;
    State().NetDirty = true;
    recalcStatement();
}

// ---- help ------------------------------------------------------------------

void DispNet::helpClicked()
{
    SharedState& s = State();
    if (s.EditPending) {
        // The click that took the focus from the open help text closed it.
        s.EditPending = false;
        return;
    }
    if (m_helpButton->text() == kHelpCaption()) {
        m_helpButton->setText(kCloseHelpCaption());
        m_help->show();
        m_help->raise();
        m_help->setFocus(Qt::OtherFocusReason);
    } else {
        m_helpButton->setText(kHelpCaption());
        m_help->hide();
    }
    m_help->setPlainText(NetWorth::HelpText());
}

void DispNet::closeHelpOnFocusLoss()
{
    if (m_helpButton->text() == kHelpCaption())
        return; // already closed (hiding it moved the focus)
    m_helpButton->setText(kHelpCaption());
    m_help->clear();
    m_help->hide();
    State().EditPending = true;
}

bool DispNet::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == m_assets || obj == m_liabs) {
        const List list = obj == m_assets ? List::Assets : List::Liabilities;
        if (ev->type() == QEvent::FocusIn) {
            // Back in the sheet, the remembered cell is the current one again.
            const Editing& e = editing(list);
            Grid* g = grid(list);
            if (g->currentRow() != e.row || g->currentColumn() != e.col)
                g->setCurrentCell(e.row, e.col);
        } else if (ev->type() == QEvent::KeyPress) {
            return gridKey(list, static_cast<QKeyEvent*>(ev));
        }
        return false;
    }
    if (obj == m_help) {
        if (ev->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(ev)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                closeHelpOnFocusLoss();
        } else if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                return false; // access keys of the buttons, copying
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return false;
            if (!k->text().isEmpty() || k->key() == Qt::Key_Backspace) {
                Beep();
                return true;
            }
        }
        return false;
    }
    return Screen::eventFilter(obj, ev);
}

// ---- files -------------------------------------------------------------------

void DispNet::beginFileCommand()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("bakgnd"))
            w->show();
    hide();
}

void DispNet::endFileCommand()
{
    show();
    raise();
    activateWindow();
}

std::optional<QString> DispNet::chooseFile(const QString& path)
{
    const QFileInfo info(path);
    State().FileTitle = info.exists() ? info.fileName() : QString();
    return path;
}

bool DispNet::mayEraseStatement()
{
    const SharedState& s = State();
    if (!s.NetDirty)
        return true;
    const bool empty = s.AssetCount == 0 && s.LiabCount == 0 && NetWorth::LastDescribedLine(List::Assets) == 0
        && NetWorth::LastDescribedLine(List::Liabilities) == 0;
    if (empty)
        return true;
    return !AskGoBackToSave(this,
                            s.FileTitle.toString()
                                + tr(" file in memory will be erased. Do you want to go back and "
                                                 "save it to Disk?."));
}

void DispNet::openStatement()
{
    // Unsaved lines are not replaced without the user's word.
    if (!mayEraseStatement())
        return;
    beginFileCommand();
    finishOpen(RunFileDialog(this, FilePurpose::OpenNetWorth));
}

void DispNet::openStatementFile(const QString& path)
{
    if (!mayEraseStatement())
        return;
    beginFileCommand();
    finishOpen(chooseFile(path));
}

void DispNet::finishOpen(const std::optional<QString>& path)
{
    SharedState& s = State();
    DocumentGuard& file = StatementFile();
    const std::optional<DocumentGuard::OpenMode> mode = path ? file.beforeOpen(this, *path) : std::nullopt;
    if (path && !mode) {
        // Not opened after all: the statement in memory keeps its name.
        s.FileTitle = file.path().isEmpty() ? QString() : QFileInfo(file.path()).fileName();
    } else if (path) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QByteArray bytes;
        const bool ok = NetWorth::ReadStatementFile(*path, &bytes);
        QApplication::restoreOverrideCursor();
        if (ok) {
            s.FileTitle = QFileInfo(*path).fileName();
            RememberFileFolder(*path);
            file.opened(*path, bytes, *mode);
        } else {
            ShowMessage(this, tr("File not found or wrong format. Check Filename and/or Directory."),
                        tr("Loading Error"));
            NetWorth::ResetStatement();
            s.FileTitle = QString();
            file.close();
        }
        // The lists in memory are now those of the file (or empty).
        s.NetDirty = false;
    }
    recalcStatement();
    endFileCommand();
}

void DispNet::openRecentFile()
{
    if (!mayEraseStatement())
        return;
    const std::optional<QString> path = ChooseRecentFile(this, RecentKind::Statement);
    if (!path)
        return;
    beginFileCommand();
    finishOpen(chooseFile(*path));
}

void DispNet::restoreVersion()
{
    SharedState& s = State();
    const QString path = StatementFile().path();
    const QString what = QStringLiteral("statement");
    const std::optional<QString> chosen = ChooseVersionToRestore(this, path, what, NetWorth::DescribeStatementBytes);
    if (!chosen || !mayEraseStatement())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = NetWorth::ReadStatementFile(*chosen);
    QApplication::restoreOverrideCursor();
    if (ok) {
        // The version read belongs to the file in memory; it is not on disk
        // until the user saves it.
        s.FileTitle = QFileInfo(path).fileName();
        s.NetDirty = true;
        recalcStatement();
    }
    ReportRestore(this, path, what, ok);
}

bool DispNet::prepareSave()
{
    // The lines are saved as they stand: typed lines not yet calculated are
    // tidied and counted first, so the count line matches the lines. Lines
    // whose totals cannot be worked out are not saved.
    if (!recalcStatement())
        return false;
    m_netInfo->hide();
    const SharedState& s = State();
    if (s.AssetCount == 0 && s.LiabCount == 0) {
        ShowMessage(this, tr("No Records to Save"), tr("Help"));
        return false;
    }
    return true;
}

void DispNet::saveStatement()
{
    beginFileCommand();
    const Mixed titleBefore = State().FileTitle;
    std::optional<QString> path;
    if (prepareSave())
        path = RunFileDialog(this, FilePurpose::SaveNetWorth);
    finishSave(titleBefore, path);
}

void DispNet::saveStatementFile(const QString& path)
{
    beginFileCommand();
    const Mixed titleBefore = State().FileTitle;
    std::optional<QString> chosen;
    if (prepareSave())
        chosen = chooseFile(path);
    finishSave(titleBefore, chosen);
}

std::optional<QString> DispNet::chooseAgain(const Mixed& titleBefore)
{
    State().FileTitle = titleBefore;
    return RunFileDialog(this, FilePurpose::SaveNetWorth);
}

void DispNet::finishSave(const Mixed& titleBefore, const std::optional<QString>& chosen)
{
    SharedState& s = State();
    bool saved = false;
    std::optional<QString> path = chosen;
    // The dialog runs again when the user would rather save under another
    // name than write over a file.
    while (path) {
        const DocumentGuard::SaveStep step = StatementFile().beforeSave(this, *path);
        if (step == DocumentGuard::SaveStep::ChooseAgain) {
            path = chooseAgain(titleBefore);
            continue;
        }
        if (step == DocumentGuard::SaveStep::Cancel) {
            s.FileTitle = titleBefore;
            break;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QByteArray bytes;
        const SaveResult r = NetWorth::WriteStatementFile(*path, &bytes);
        QApplication::restoreOverrideCursor();
        if (r) {
            s.FileTitle = QFileInfo(*path).fileName();
            RememberFileFolder(*path);
            StatementFile().saved(*path, bytes);
            saved = true;
        } else {
            if (r.outcome == SaveResult::Outcome::BadName)
                ShowMessage(this,
                            s.FileTitle.toString() + tr(" Bad Filename. Must be in the form MYFILE.KZW"),
                            tr("Saving Error"));
            else
                ShowMessage(this, SaveFailedText(*path, r), tr("Saving Error"));
            if (r.outcome == SaveResult::Outcome::NotSynced) {
                // The file holds the statement, though a power cut may still
                // undo it: it stays unsaved, and its next save is not taken
                // for another program's change.
                s.FileTitle = QFileInfo(*path).fileName();
                StatementFile().saved(*path, bytes);
            } else {
                // The statement in memory is still the file it was.
                s.FileTitle = titleBefore;
            }
        }
        break;
    }
    // Only a statement that reached the disk counts as saved: after a
    // cancelled or failed save, leaving still asks.
    if (saved)
        s.NetDirty = false;
    endFileCommand();
}

// ---- printout ----------------------------------------------------------------

void DispNet::printStatement()
{
    if (!ConfirmPrintout(this))
        return;
    // Lines typed since the last calculation are tidied and totalled first,
    // so that the printed totals are those of the printed lines; totals that
    // could not be worked out are not printed.
    if (!m_totalsCurrent && !recalcStatement())
        return;
    // Cancel answers nothing and prints no header; whatever is typed, "1"
    // included, is the header.
    const QString header = ShowNamInput(this, tr(" Enter Printout Header")).value_or(QString());
    const NetWorth::Totals totals = m_totals;
    RunPrintout(this, tr("Net Worth Statement"),
                [&](TextPrinter& p) { NetWorth::WriteStatementReport(p, header, totals); });
}

// ---- leaving -------------------------------------------------------------------

void DispNet::leaveStatement()
{
    SharedState& s = State();
    if (!mayEraseStatement())
        return;
    s.NetDirty = false;
    s.EditPending = false;
    s.FileTitle = QString();
    StatementFile().close();
    NetWorth::ReleaseStatement();
    unload();
    ShowMainMenu();
}
