#include "funds/FundMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include "common/AccessibleNames.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/DocumentGuard.h"
#include "common/FileChoosers.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"
#include "common/FileDialogs.h"
#include "funds/BookColumns.h"
#include "funds/CsvImportDialog.h"
#include "funds/FundBook.h"
#include "funds/FundScreens.h"
#include "funds/PerformanceScreen.h"
#include "funds/RecordEntry.h"

namespace {
FundMenu* g_fundMenu = nullptr;

constexpr int InfoLeft = 4620, InfoTop = 5490;

QPushButton* CyanButton(QWidget* parent, const char* name, const QString& caption, QRect twips)
{
    QPushButton* b = Ui::MakeButton(parent, QString::fromLatin1(name), caption, twips);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Ui::Cyan());
    p.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(p);
    return b;
}
} // namespace

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

FundMenu* FundMenu::instance()
{
    return g_fundMenu;
}

FundMenu::FundMenu() : Screen(QStringLiteral("FundMenu"), tr("Fund Management Menu"), 9480, 6360)
{
    g_fundMenu = this;
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    QPushButton* load = CyanButton(this, "Loadfile", tr("&Open a File from Disk"), QRect(135, 360, 2715, 450));
    QPushButton* save = CyanButton(this, "SaveFile", tr("&Save Current File to Disk"), QRect(6615, 360, 2805, 450));
    QPushButton* edit = CyanButton(this, "Editrec", tr("&Add and Edit Records"), QRect(135, 1215, 2715, 450));
    QPushButton* sort = CyanButton(this, "SortRec", tr("So&rt Records"), QRect(6615, 1200, 2805, 450));
    QPushButton* disp = CyanButton(this, "Display", tr("&Display Data"), QRect(135, 2025, 2715, 450));
    QPushButton* help = CyanButton(this, "Help7", tr("&Help"), QRect(6615, 2025, 2805, 450));
    QPushButton* comp = CyanButton(this, "CompCurr", tr("&Compute Current Value"), QRect(135, 2880, 2715, 450));
    QPushButton* exit = CyanButton(this, "ExitButton", tr("E&xit to Main Menu"), QRect(6615, 2880, 2805, 450));
    // The file's guards, in a row of their own under the menu's commands.
    QPushButton* recent = CyanButton(this, "OpenRecent", tr("Open R&ecent File"), QRect(135, 3735, 2715, 450));
    QPushButton* restore =
        CyanButton(this, "RestoreVersion", tr("Restore an Earlier &Version"), QRect(6615, 3735, 2805, 450));
    // Records to and from other programs, as CSV files.
    QPushButton* exportCsv = CyanButton(this, "ExportCsv", tr("Expor&t Records as CSV"), QRect(3045, 3735, 3375, 450));
    QPushButton* perf = CyanButton(this, "Performance", tr("&Performance"), QRect(135, 4590, 2715, 450));
    QPushButton* importCsv =
        CyanButton(this, "ImportCsv", tr("&Import Records from CSV..."), QRect(6615, 4590, 2805, 450));
    setTabOrder(recent, exportCsv);
    setTabOrder(exportCsv, restore);
    setExitButton(exit);

    QLabel* caption = Ui::MakeLabel(this, QStringLiteral("Label1"), tr("   Information"),
                                    QRect(4020, 5220, 1365, 255), Ui::Cyan());
    caption->setWordWrap(false);
    m_info = Ui::MakeLabel(this, QStringLiteral("InfoBox"), QString(), QRect(InfoLeft, InfoTop, 1000, 255),
                           Ui::Green());
    m_info->setWordWrap(false);
    m_info->setAlignment(Qt::AlignCenter);

    // A press comes due late (an access key's) or out of a dialog's loop:
    // the menu acts only while it is the window being worked in.
    auto command = [this](QPushButton* b, void (FundMenu::*action)()) {
        connect(b, &QPushButton::clicked, this, [this, action] {
            if (!takesClicks())
                return;
            const QScopedValueRollback<bool> running(m_running, true);
            (this->*action)();
        });
    };
    command(load, &FundMenu::openFile);
    command(save, &FundMenu::saveFile);
    command(edit, &FundMenu::editRecords);
    command(sort, &FundMenu::sortRecords);
    command(disp, &FundMenu::displayData);
    command(comp, &FundMenu::computeCurrentValue);
    command(help, &FundMenu::showHelp);
    command(exit, &FundMenu::leaveFundBook);
    command(recent, &FundMenu::openRecentFile);
    command(restore, &FundMenu::restoreVersion);
    command(perf, &FundMenu::showPerformance);
    command(importCsv, &FundMenu::importCsv);
    command(exportCsv, &FundMenu::exportCsv);

    // The summary line shows the book's counters as they are; the book's
    // tables are then made afresh for the commands to fill.
    ShowBookInfo();
    CreateBookTables();
}

bool FundMenu::takesClicks() const
{
    // Hidden, it has a screen of its own open (or one of its commands has
    // hidden it for a file dialog): that screen is the one worked in.
    return !m_running && isVisible() && !QApplication::activeModalWidget();
}

FundMenu::~FundMenu()
{
    // The manager is closed: its file is no longer held.
    FundBookFile().close();
    if (g_fundMenu == this)
        g_fundMenu = nullptr;
}

void SetInfoBox(const QString& text)
{
    FundMenu* m = FundMenu::instance();
    if (!m)
        return;
    QLabel* l = m->infoBox();
    SetResultText(l, text);
    const int w = l->fontMetrics().horizontalAdvance(text) + Ui::Tw(120);
    const int h = l->fontMetrics().height() + Ui::Tw(60);
    // The label grows to the right from its place; a long file name moves it
    // left rather than past the edge of the window.
    const int left = std::max(Ui::Tw(60), std::min(Ui::Tw(InfoLeft), m->width() - Ui::Tw(60) - w));
    l->setGeometry(left, Ui::Tw(InfoTop), std::min(w, m->width() - Ui::Tw(120)), h);
}

void ShowBookInfo()
{
    QString text = BookInfoText();
    if (FundBookFile().readOnly() && !State().FileTitle.toString().isEmpty())
        text += FundMenu::tr("(read-only) ");
    SetInfoBox(text);
}

void ShowFundMenu()
{
    if (FundMenu* m = FundMenu::instance()) {
        m->show();
        m->raise();
        m->activateWindow();
    }
}

RecordSortResult RunRecordSort(QWidget* parent, int markedRow)
{
    RecordSortResult res;
    {
        WaitCursor wait;
        res = SortRecords(markedRow);
    }
    if (!res.ok)
        ShowMessage(parent, FundMenu::tr("Cannot sort file"), FundMenu::tr("Help"));
    ShowBookInfo();
    return res;
}

bool FundMenu::mayEraseBook()
{
    const SharedState& s = State();
    if (!s.FileDirty || s.RecCount == 0)
        return true;
    const QString text = s.FileTitle.toString()
        + FundMenu::tr(" file in memory will be erased. Do you want to go back and Save Current File to Disk?.");
    return !AskGoBackToSave(this, text);
}

void FundMenu::openFile()
{
    SharedState& s = State();
    // Unsaved records are not replaced without the user's word.
    if (!mayEraseBook())
        return;
    hide();
    if (const std::optional<QString> path = RunFileDialog(this, FilePurpose::OpenFundBook))
        openBookFile(*path);
    s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    ShowFundMenu();
    ShowBookInfo();
}

void FundMenu::openBookFile(const QString& path)
{
    SharedState& s = State();
    DocumentGuard& file = FundBookFile();
    const std::optional<DocumentGuard::OpenMode> mode = file.beforeOpen(this, path);
    if (!mode) {
        // Not opened after all: the book in memory keeps its name.
        s.FileTitle = file.path().isEmpty() ? QString() : QFileInfo(file.path()).fileName();
        return;
    }
    bool loaded;
    QByteArray bytes;
    {
        WaitCursor wait;
        loaded = ReadFundBook(path, &bytes);
    }
    if (loaded) {
        RememberFileFolder(path);
        file.opened(path, bytes, *mode);
    } else {
        ShowMessage(this, FundMenu::tr("File not found or wrong format. Check Filename and/or Directory"),
                    FundMenu::tr("Load File"));
        ResetFundBook();
        file.close();
    }
}

void FundMenu::openRecentFile()
{
    SharedState& s = State();
    if (!mayEraseBook())
        return;
    const std::optional<QString> path = ChooseRecentFile(this, RecentKind::FundBook);
    if (!path)
        return;
    s.FileTitle = QFileInfo(*path).fileName();
    openBookFile(*path);
    s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    ShowBookInfo();
}

void FundMenu::restoreVersion()
{
    SharedState& s = State();
    const QString path = FundBookFile().path();
    const QString what = QStringLiteral("book");
    const std::optional<QString> chosen = ChooseVersionToRestore(this, path, what, DescribeFundBookBytes);
    if (!chosen || !mayEraseBook())
        return;
    bool loaded;
    {
        WaitCursor wait;
        loaded = ReadFundBook(*chosen);
    }
    // The version read belongs to the file in memory; it is not on disk
    // until the user saves it.
    s.FileTitle = QFileInfo(path).fileName();
    if (loaded) {
        s.FileDirty = true;
        s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    }
    ShowBookInfo();
    ReportRestore(this, path, what, loaded);
}

void FundMenu::saveFile()
{
    SharedState& s = State();
    hide();
    if (s.RecCount == 0) {
        ShowMessage(this, FundMenu::tr("No Records to Save"), FundMenu::tr("Help"));
    } else {
        const Mixed titleBefore = s.FileTitle;
        // The dialog runs again when the user would rather save under
        // another name than write over a file.
        while (const std::optional<QString> path = RunFileDialog(this, FilePurpose::SaveFundBook)) {
            const DocumentGuard::SaveStep step = FundBookFile().beforeSave(this, *path);
            if (step != DocumentGuard::SaveStep::Write) {
                s.FileTitle = titleBefore;
                if (step == DocumentGuard::SaveStep::ChooseAgain)
                    continue;
                break;
            }
            SaveResult written;
            QByteArray bytes;
            {
                WaitCursor wait;
                written = WriteFundBook(*path, &bytes);
            }
            if (written) {
                // Only a book that reached the disk is no longer changed.
                s.FileDirty = false;
                RememberFileFolder(*path);
                FundBookFile().saved(*path, bytes);
            } else {
                if (written.outcome == SaveResult::Outcome::BadName)
                    ShowMessage(
                        this, s.FileTitle.toString() + FundMenu::tr(" Bad filename, must be in the form MYFILE.KZS"),
                        FundMenu::tr("Saving Error"));
                else
                    ShowMessage(this, SaveFailedText(*path, written), FundMenu::tr("Saving Error"));
                if (written.outcome == SaveResult::Outcome::NotSynced) {
                    // The file holds the book, though a power cut may still
                    // undo it: it stays unsaved, and its next save is not
                    // taken for another program's change.
                    s.FileTitle = QFileInfo(*path).fileName();
                    FundBookFile().saved(*path, bytes);
                } else {
                    // The book in memory is still the one it was, and still unsaved.
                    s.FileTitle = titleBefore;
                }
            }
            break;
        }
    }
    ShowFundMenu();
    ShowBookInfo();
}

void FundMenu::importCsv()
{
    if (ImportRecordsFromCsv(this))
        ShowBookInfo();
}

void FundMenu::exportCsv()
{
    ExportRecordsToCsv(this);
}

void FundMenu::editRecords()
{
    hide();
    auto* entry = new RecordEntry;
    entry->show();
    entry->raise();
    entry->activateWindow();
}

void FundMenu::sortRecords()
{
    SharedState& s = State();
    s.FileDirty = true;
    s.FundTotals.allocate(Col::Value::BoughtCost, Book::AllRecordsRow);
    SetInfoBox(FundMenu::tr(" Sorting Funds and Records. "));
    {
        WaitCursor wait;
        SortFunds();
    }
    RunRecordSort(this);
}

namespace {
bool RecordsInMemory(QWidget* parent)
{
    // After every record was deleted, row 1 still holds the code of a
    // deleted record: the count says whether there is anything to show.
    const SharedState& s = State();
    if (s.RecCount > 0 && s.RowCount > 0 && s.RecTags.inBounds(Col::Tag::Code, 1)
        && !s.RecTags(Col::Tag::Code, 1).toString().isEmpty())
        return true;
    ShowMessage(parent, FundMenu::tr("No Records in Memory"), FundMenu::tr("Help"));
    return false;
}
} // namespace

void FundMenu::displayData()
{
    if (RecordsInMemory(this))
        OpenRecordsDisplay(this);
}

void FundMenu::computeCurrentValue()
{
    if (RecordsInMemory(this))
        OpenCurrentValue(this);
}

void FundMenu::showPerformance()
{
    if (RecordsInMemory(this))
        OpenPerformance(this);
}

void FundMenu::showHelp()
{
    ShowMessage(this,
                tr("To use all commands you must have a file in memory.\n\n"
                   "Go to Add and Edit Records to start new file or Open a File from Disk.\n\n"
                   "There is a sample file in the package called Dtasampl.KZS. Load it and try all the "
                   "various features."),
                FundMenu::tr("Help"));
}

void FundMenu::leaveFundBook()
{
    if (!mayEraseBook())
        return;
    // A book without records cannot be saved, so nothing is lost by erasing
    // it; erasing it also keeps its nameless funds out of the next visit.
    EraseFundBook();
    FundBookFile().close();
    unload();
    ShowMainMenu();
}
