#pragma once
// The price screen "Current Prices": one row per fund, the current price per
// share typed into column 1; "&Calculate" values the book and hands the
// table of all funds to the display screen.
#include <functional>
#include <QString>
#include "common/Ui.h"

class Grid;
class QPushButton;

class CurrValue : public Screen {
    Q_OBJECT
public:
    // `next`, when given, is the table the prices were asked for: once every
    // fund holding shares has a price, "&Calculate" closes the price screen
    // and opens it (returning it) instead of the current value display.
    explicit CurrValue(std::function<QWidget*()> next = {});

    int priceRow() const { return m_priceRow; }
    int priceCol() const { return m_priceCol; }

    // The "&Calculate" button; returns the display screen it opened, or nullptr.
    QWidget* calculate();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void cellChanged(int row, int col);
    void keyPress(int code, const QString& text);
    void clearPrice();
    void showHelp();
    // "Import &Prices from CSV...": the prices of the funds a file names.
    void importPrices();
    void exitToMenu();

    Grid* m_grid = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_import = nullptr;
    int m_priceRow = 0;
    int m_priceCol = 0;
    QString m_priceText;
    std::function<QWidget*()> m_next;
};
