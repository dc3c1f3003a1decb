#pragma once
#include "common/Ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The settings dialog "Personalize": printer font, currency symbol and the
// user's name, the number style and the language. Closing it by "E&xit to
// Menu" writes "Personal.plb" and "Style.plb" and shows the name on the menu.
class SymbolFonts : public Screen {
    Q_OBJECT
public:
    SymbolFonts();

    // Hides the menu, runs the dialog modal until it closes, shows the menu.
    static void RunFromMenu(QWidget* menu);
    // Runs the dialog modal until it closes.
    void runModal();

signals:
    void closedForGood();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool currencyKey(class QKeyEvent* e);
    bool nameKey(class QKeyEvent* e);
    void currencyLostFocus();
    void nameLostFocus();
    void exitClicked();

    QGroupBox* m_frame = nullptr;
    QRadioButton* m_fonts[4] = {};
    QLineEdit* m_currency = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_style = nullptr;
    QComboBox* m_language = nullptr;
    QPushButton* m_exit = nullptr;
    bool m_done = false;
};
