#pragma once
// The fund chooser "Select Fund to Display": a fund by a double click or
// Enter in the list, every record by "&All Records", or Cancel. Modal; the
// answer is SelFund (1..RowCount, 31 all records, 0 Cancel).
#include <QDialog>

class QListWidget;

class FunChose : public QDialog {
    Q_OBJECT
public:
    explicit FunChose(QWidget* parent = nullptr);

public slots:
    // "&Cancel", Escape and a window-manager close.
    void reject() override;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void chooseSelected();

    QListWidget* m_list = nullptr;
};

// Shows the chooser modally; SelFund holds the answer afterwards.
void ShowFunChose(QWidget* parent);
