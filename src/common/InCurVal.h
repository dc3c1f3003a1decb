#pragma once
// The number dialog "Input ": one number under a label chosen by ScreenMode
// (0: the current price per share; 1 or 2: the net worth line to insert a
// blank line at, proposing InsertLine). Modal. Answers in DlgText: the typed
// text, or an empty text for Cancel.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class InCurVal : public QDialog {
    Q_OBJECT
public:
    explicit InCurVal(QWidget* parent = nullptr);

public slots:
    // "&Cancel", Escape and a window-manager close: DlgText = "".
    void reject() override;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QLineEdit* m_value = nullptr;
    QPushButton* m_ok = nullptr;
};

void ShowInCurVal(QWidget* parent);
