#pragma once
// The investment manager's own menu "Fund Management Menu": open and save
// the fund book, edit, sort, display and value it, a help message, and the
// way back to the main menu.
#include "common/Ui.h"
#include "funds/FundBook.h"

class QLabel;
class QPushButton;

class FundMenu : public Screen {
    Q_OBJECT
public:
    FundMenu();
    ~FundMenu() override;
    static FundMenu* instance();

    QLabel* infoBox() const { return m_info; }

    // Asks first when the book in memory has unsaved records.
    void openFile();
    // The open command for a file already chosen (the dialog left FileTitle
    // as its bare name): the lock question, the read, the failure message.
    void openBookFile(const QString& path);
    // The recent files of the manager; asks first as the open command does.
    void openRecentFile();
    void saveFile();
    // Lists the kept earlier versions of the book's file and reads the one
    // chosen into memory, marked changed.
    void restoreVersion();
    // Records of a CSV file of another program added to the book, after a
    // preview; the book's records written as such a file.
    void importCsv();
    void exportCsv();
    void editRecords();
    void sortRecords();
    void displayData();
    void computeCurrentValue();
    // The performance table of the book at the current prices.
    void showPerformance();
    void showHelp();
    // Leaves the manager, asking first when the book has unsaved records.
    void leaveFundBook();

private:
    // Whether the book in memory may be replaced: true when it has no unsaved
    // records or the user answered No to the "Changed File in Memory" question.
    bool mayEraseBook();
    // Whether a button press may act now: the menu is shown, none of its own
    // commands is running and no modal dialog is up.
    bool takesClicks() const;

    bool m_running = false;

    QLabel* m_info = nullptr;
};

// The book summary line into the fund menu's InfoBox (when the menu exists).
void ShowBookInfo();
// Shows `text` in InfoBox, sized to it.
void SetInfoBox(const QString& text);

// The hourglass pointer while a file command, a sort or a computation runs.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The record sort with its pointer and its failure message ("Cannot sort
// file"); ends with ShowBookInfo. Returns where the marked record stands
// and whether the sort ran.
RecordSortResult RunRecordSort(QWidget* parent, int markedRow = 0);
