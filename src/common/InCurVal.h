#pragma once
// The number dialog "Input ": one number under a label: the current price
// per share, or, given a line number, the net worth line to insert a blank
// line at. Modal. Answers the typed text for "&OK" (possibly empty), nothing
// for "&Cancel".
#include <optional>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class InCurVal : public QDialog {
    Q_OBJECT
public:
    explicit InCurVal(QWidget* parent = nullptr, std::optional<int> insertLine = std::nullopt);

    // The text typed in the box.
    QString typedText() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QLineEdit* m_value = nullptr;
    QPushButton* m_ok = nullptr;
};

// "&Cancel", Escape and a window-manager close answer nothing.
std::optional<QString> ShowInCurVal(QWidget* parent, std::optional<int> insertLine = std::nullopt);
