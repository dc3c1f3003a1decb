#pragma once
// "Edit Funds": choosing a fund, stepping through its records, adding and
// correcting records, creating funds and deleting records or empty funds.
// Browse mode: boxes disabled, "&<<" and "&>>" step the record shown. Entry
// mode ("&Add Record", "&Correct Record"): only "&Save Record" is left and
// only the boxes the transaction code uses take typing.
#include <array>
#include <QList>
#include "common/Ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class RecordEntry : public Screen {
    Q_OBJECT
public:
    RecordEntry();

    // Fund selection (a click on an item of the Funds list).
    void fundChosen(int index);
    void nextRecord();
    void previousRecord();
    void addOrSave();
    void correctRecord();
    void createFund();
    void deleteRecord();
    void exitToMenu();

    static QString entryHelpText();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool inEntryMode() const;
    void setFundsText(const QString& name);
    // The list shows fund SelFund (by its place in the list, not its name).
    void showChosenFund();
    bool fundTextIsChosenFund() const;
    void clearEntryBoxes();
    void lockEntryBoxes();
    void unlockEntryBoxes();
    void resetTypeCode();
    // Show the first record of the fund being stepped through at or after
    // (before) row `from`; false, with nothing changed, when there is none.
    bool showNextRecord(int from);
    bool showPreviousRecord(int from);
    void showRecord(int row);
    // The row of the record the screen stands on; 0 when none.
    static int currentRow();
    // A record of the fund being stepped through (RecFirst).
    bool isStoredRecord(int row) const;
    void showRecordNumber();
    void startOrSaveEntry();
    bool validateRecord();
    void saveRecord();
    void rejectEntry();
    void flashCompleted();
    void showCounters();
    void showDone();

    bool codeKey(class QKeyEvent* e);
    bool dateKey(class QKeyEvent* e);
    bool amountKey(QLineEdit* box, class QKeyEvent* e);
    void amountReread(QLineEdit* box);
    // An amount box holds a number beyond what an amount holds.
    bool holdsTooLargeAmount() const;
    void dateLeft();
    QWidget* amountNext(QLineEdit* box) const;
    int amountIndex(QLineEdit* box) const;
    // The four amount boxes in entry order: price, shares, commission, cash dividend.
    QList<QLineEdit*> amountBoxes() const;
    QString code() const;

    QLabel* m_numFunds = nullptr;
    QLabel* m_numRec = nullptr;
    QLabel* m_done = nullptr;
    QComboBox* m_funds = nullptr;
    QLabel* m_legend = nullptr;    // Label9
    QLabel* m_codeLabel = nullptr; // Label11
    QLineEdit* m_trans = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_price = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_comm = nullptr;
    QLineEdit* m_cashDiv = nullptr;
    QLabel* m_bookValue = nullptr; // Label13
    QLabel* m_recNumber = nullptr; // Label8
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPlainTextEdit* m_txt = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_del = nullptr;
    QPushButton* m_correct = nullptr;
    QTimer* m_flash = nullptr;
    // In entry mode: correcting the record shown rather than adding one.
    bool m_correcting = false;
    int m_flashStep = 0;
    int m_entryRejected = 0;
    // Per amount box (by its InVals slot 1..4): the text shown for its last
    // re-reading beyond the range, empty when none.
    std::array<QString, 5> m_tooLargeText;
};
