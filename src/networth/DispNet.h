#pragma once
// The net worth statement screen: assets on the left, liabilities on the
// right, typed straight into the cells; "&Calculate" tidies both lists,
// works out the "Sub Total" lines, the totals and the net worth. Lines can
// be inserted, the statement opened from and saved to a file, and printed.
#include <optional>
#include "common/Ui.h"
#include "networth/NetWorth.h"

class Grid;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class DispNet : public Screen {
    Q_OBJECT
public:
    DispNet();
    // The statement is closed with its screen: its file is no longer held.
    ~DispNet() override;

    // The buttons.
    void calculate();                          // Calc7
    void insertBlankLine(NetWorth::List list); // InsertAss / InsertLiab
    void openStatement();                      // Loadnet (asks first when there are unsaved lines)
    void saveStatement();                      // SaveNet
    void openRecentFile();                     // OpenRecent (asks first as Loadnet does)
    void restoreVersion();                     // RestoreVersion: an earlier version kept of the file
    void printStatement();                     // Printr
    void leaveStatement();                     // Exit1
    void helpClicked();                        // Help9

    // The open and save commands with the file already chosen, as the file
    // dialog leaves it (FileTitle its bare name when the file exists).
    void openStatementFile(const QString& path);
    void saveStatementFile(const QString& path);

    // The insert with the insert dialog's answer already given.
    void insertBlankLineAnswered(NetWorth::List list, const QString& answer);

    // Tidies and totals both lists and shows them (RecalcStatement); false
    // (after "Wrong entry, try again") when an amount is too large.
    bool recalcStatement();

    const NetWorth::Totals& totals() const { return m_totals; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // The cell being edited in a grid and the text typed into it so far.
    struct Editing {
        int row = 0;
        int col = 0;
        QString buffer;
    };

    void setupGrid(Grid* g);
    void showStatement();
    void cellChosen(NetWorth::List list);
    bool gridKey(NetWorth::List list, QKeyEvent* e);
    void applyKey(NetWorth::List list, const NetWorth::KeyResult& r);
    void makeCurrent(NetWorth::List list);
    void edited();
    void beginFileCommand();
    void endFileCommand();
    void finishOpen(const std::optional<QString>& path);
    // Recalculates and checks there is something to save ("No Records to Save").
    bool prepareSave();
    void finishSave(const Mixed& titleBefore, const std::optional<QString>& path);
    // The dialog again, for a save the user wants under another name.
    std::optional<QString> chooseAgain(const Mixed& titleBefore);
    // Whether the statement in memory may be replaced: nothing unsaved, or
    // the user answered No to the "Changed File in Memory" question.
    bool mayEraseStatement();
    void closeHelpOnFocusLoss();
    static std::optional<QString> chooseFile(const QString& path);

    Grid* grid(NetWorth::List list) const { return list == NetWorth::List::Assets ? m_assets : m_liabs; }
    Editing& editing(NetWorth::List list) { return list == NetWorth::List::Assets ? m_assetEdit : m_liabEdit; }

    Grid* m_assets = nullptr;
    Grid* m_liabs = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_netInfo = nullptr;
    QPlainTextEdit* m_help = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_exit = nullptr;
    Editing m_assetEdit;
    Editing m_liabEdit;
    NetWorth::Totals m_totals;
    // The totals are those of the lines as they stand: no line changed since
    // the last RecalcStatement, and it met no amount too large to total.
    bool m_totalsCurrent = false;
    bool m_settingCell = false;
};
