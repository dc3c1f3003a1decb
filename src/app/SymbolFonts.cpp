#include "app/SymbolFonts.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include "app/Translations.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/NumberFormat.h"
#include "common/PersonalSettings.h"
#include "common/SharedState.h"
#include "common/StyleSettings.h"

namespace {

// A quotation mark ends a text field in the settings file, so it could not
// be read back; the boxes refuse it (typed or pasted).
QValidator* NoQuotes(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), parent);
}

// Leading and trailing blanks removed.
QString TrimBlanks(QString s)
{
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

bool IsEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A key that types a character (Backspace included); moving keys, Tab,
// Escape and key combinations for the window are not typing.
bool TypesCharacter(const QKeyEvent* e)
{
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (e->key() == Qt::Key_Backspace)
        return true;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape)
        return false;
    return !e->text().isEmpty() && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() != 127;
}

bool IsQuote(const QKeyEvent* e)
{
    return !(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier))
        && e->text().contains(QLatin1Char('"'));
}

} // namespace

SymbolFonts::SymbolFonts() : Screen(QStringLiteral("SymbolFonts"), tr("Personalize"), 6000, 5880)
{
    Ui::SetBackground(this, Ui::Grey());
    placeAt(1800, 840);

    m_frame = new QGroupBox(tr("Change Printer Font"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(Ui::TwRect(240, 180, 5520, 2100));
    m_frame->setFont(Ui::Font(9.75));
    const QString captions[4] = {tr("Standard Printer Font"), tr("Courier New 10 point font"),
                                 tr("Courier New 11 point font"), tr("Courier New 12 point font")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(captions[i], m_frame);
        b->setObjectName(QStringLiteral("PtrFt_%1").arg(i));
        b->setGeometry(Ui::TwRect(360, 420 + i * 390, 4800, 360));
        b->setFont(Ui::Font(8.25));
        m_fonts[i] = b;
        connect(b, &QRadioButton::toggled, this, [i](bool on) {
            if (on)
                State().PtrFont = int16_t(i);
        });
    }

    QLabel* l2 = Ui::MakeLabel(this, QStringLiteral("Label2"), tr("  Change Currency Symbol."),
                               QRect(240, 2520, 3960, 420), Ui::Cyan());
    l2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_currency = Ui::MakeTextBox(this, QStringLiteral("InCurrency"), QRect(4440, 2520, 1320, 420), 9.75);
    m_currency->setMaxLength(2);
    m_currency->setAlignment(Qt::AlignCenter);
    m_currency->setValidator(NoQuotes(m_currency));
    m_currency->installEventFilter(this);

    QLabel* l3 = Ui::MakeLabel(this, QStringLiteral("Label3"), tr("Type in your name"),
                               QRect(240, 3120, 2280, 420), Ui::Cyan());
    l3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name = Ui::MakeTextBox(this, QStringLiteral("InMyName"), QRect(2640, 3120, 3120, 420), 9.75);
    m_name->setValidator(NoQuotes(m_name));
    m_name->installEventFilter(this);

    // The number style and the language, kept in their own file beside
    // "Personal.plb", whose line stays as it was.
    QLabel* l4 = Ui::MakeLabel(this, QStringLiteral("Label4"), tr("&Number Style"), QRect(240, 3720, 2280, 420),
                               Ui::Cyan());
    l4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_style = Ui::MakeCombo(this, QStringLiteral("InNumStyle"), QRect(2640, 3720, 3120, 420), 9.75);
    m_style->setEditable(false);
    for (NumberStyle st : {NumberStyle::English, NumberStyle::DotComma, NumberStyle::BlankComma})
        m_style->addItem(NumberStyleName(st), int(st));
    l4->setBuddy(m_style);

    QLabel* l5 = Ui::MakeLabel(this, QStringLiteral("Label5"), tr("&Language"), QRect(240, 4320, 2280, 420),
                               Ui::Cyan());
    l5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_language = Ui::MakeCombo(this, QStringLiteral("InLanguage"), QRect(2640, 4320, 3120, 420), 9.75);
    m_language->setEditable(false);
    // Each language by its own name; the first follows the system.
    m_language->addItem(tr("As the system"), QString());
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    l5->setBuddy(m_language);

    auto* bar = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 4980, 6000, 900), Ui::Grey());
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_exit = Ui::MakeButton(this, QStringLiteral("ExitFonts"), tr("E&xit to Menu"), QRect(1800, 5160, 2400, 510));
    m_exit->raise();
    connect(m_exit, &QPushButton::clicked, this, &SymbolFonts::exitClicked);
    setExitButton(m_exit);

    // Load.
    const SharedState& s = State();
    const int font = s.PtrFont >= 0 && s.PtrFont <= 3 ? s.PtrFont : 0;
    m_fonts[font]->setChecked(true);
    m_currency->setText(s.CurrSym);
    m_name->setText(s.UserName);
    const StyleSettings& style = CurrentStyleSettings();
    m_style->setCurrentIndex(std::max(0, m_style->findData(int(CurrentNumberStyle()))));
    const int lang = m_language->findData(style.language);
    if (lang >= 0) {
        m_language->setCurrentIndex(lang);
    } else {
        // A language chosen in the file that is not offered here is kept.
        m_language->addItem(style.language, style.language);
        m_language->setCurrentIndex(m_language->count() - 1);
    }
    setTabOrder(m_fonts[font], m_currency);
    setTabOrder(m_currency, m_name);
    setTabOrder(m_name, m_style);
    setTabOrder(m_style, m_language);
    setTabOrder(m_language, m_exit);
}

bool SymbolFonts::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == m_currency) {
        switch (ev->type()) {
        case QEvent::MouseButtonRelease:
            // A click starts a new symbol.
            State().EditPending = true;
            m_currency->clear();
            break;
        case QEvent::KeyPress:
            return currencyKey(static_cast<QKeyEvent*>(ev));
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason)
                currencyLostFocus();
            break;
        default:
            break;
        }
    } else if (obj == m_name) {
        if (ev->type() == QEvent::KeyPress)
            return nameKey(static_cast<QKeyEvent*>(ev));
        if (ev->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason)
            nameLostFocus();
    }
    return Screen::eventFilter(obj, ev);
}

bool SymbolFonts::currencyKey(QKeyEvent* e)
{
    if (IsEnter(e)) {
        m_name->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (IsQuote(e)) {
        Beep();
        return true;
    }
    if (!TypesCharacter(e))
        return false;
    if (!State().EditPending) {
        m_currency->clear();
        State().EditPending = true;
    }
    return false; // typed by the box itself, at most two characters
}

bool SymbolFonts::nameKey(QKeyEvent* e)
{
    if (IsEnter(e)) {
        m_exit->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (IsQuote(e)) {
        Beep();
        return true;
    }
    return false;
}

void SymbolFonts::currencyLostFocus()
{
    if (!State().EditPending)
        return;
    // The symbol is two characters at most: a longer entry keeps its first two.
    m_currency->setText(RightJustify(m_currency->text().left(2), 2));
    State().EditPending = false;
}

void SymbolFonts::nameLostFocus()
{
    State().UserName = m_name->text();
    State().EditPending = false;
}

void SymbolFonts::exitClicked()
{
    if (m_done)
        return;
    m_done = true;
    // The access key presses the button without moving the focus: finish
    // the box being typed in first, as leaving it would.
    if (m_currency->hasFocus())
        currencyLostFocus();
    if (m_name->hasFocus())
        nameLostFocus();
    SharedState& s = State();
    s.CurrSym = TrimBlanks(m_currency->text());
    // A failed write is not reported: the values stay in use for this run.
    WritePersonalSettings();
    // The style is in use at once; a new language from the next start.
    StyleSettings chosen;
    chosen.style = NumberStyle(m_style->currentData().toInt());
    chosen.language = m_language->currentData().toString();
    SaveStyleSettings(chosen);
    // The screens are made in the language in use: say when another one
    // comes, rather than leave the choice without a visible effect.
    QString running = InstalledLanguage();
    if (running.isEmpty())
        running = QStringLiteral("en");
    if (StartUpLanguage() != running)
        ShowMessage(this, tr("The program speaks %1 from its next start.").arg(m_language->currentText()),
                    tr("Language"));
    ShowUserName();
    emit closedForGood();
    unload();
}

void SymbolFonts::runModal()
{
    QEventLoop loop;
    connect(this, &SymbolFonts::closedForGood, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    for (QRadioButton* b : m_fonts)
        if (b->isChecked())
            b->setFocus(Qt::OtherFocusReason);
    if (!m_done)
        loop.exec();
}

void SymbolFonts::RunFromMenu(QWidget* menu)
{
    if (menu)
        menu->hide();
    auto* dlg = new SymbolFonts;
    dlg->runModal();
    ShowMainMenu();
}
