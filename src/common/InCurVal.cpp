/*
 * Asks for one number in a fixed-size dialog and hands back the typed text without parsing it.
 * ShowInCurVal runs the dialog and reads the box only after acceptance, so an empty string means
 * OK on an empty box and nullopt means it was cancelled. The filter on the box screens typed
 * characters and makes Enter a step to the OK button, so a second Enter is what accepts.
 */
#include "common/InCurVal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "common/NumberFormat.h"
#include "common/Ui.h"

InCurVal::InCurVal(QWidget* parent, std::optional<int> insertLine)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("InCurVal"));
    setWindowTitle(tr("Input "));
    setFixedSize(Ui::Tw(2400), Ui::Tw(1920));
    setFont(Ui::Font(9.75));
    Ui::SetBackground(this, Ui::Blue());
    move(Ui::StagePos(3405, 4050));

    // The blanks break the question into its lines in the label.
    const QString question = insertLine ? tr("   Insert a blank line       at line number %1 ?").arg(*insertLine)
                                        : tr("   Current Price per         Share");
    QLabel* label = Ui::MakeLabel(this, QStringLiteral("Label1"), question, QRect(180, 90, 1995, 1335), Ui::Cyan());
    m_value = Ui::MakeTextBox(this, QStringLiteral("CurVal"), QRect(450, 975, 1545, 360), 9.75);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box lies inside the label's area (975 to 1335 within 90 to 1425 downwards), so it has to
    // stack above the label to be seen.
    m_value->raise();
    (void)label;
    QLabel* strip = Ui::MakeLabel(this, QStringLiteral("Label2"), QString(), QRect(0, 1500, 2400, 420), Ui::Grey());
    // The strip covers 1500 to 1920 and the buttons stand on it at 1560 to 1885, so it goes to the
    // back.
    strip->lower();
    QPushButton* cancel = Ui::MakeButton(this, QStringLiteral("NoAccept"), tr("&Cancel"), QRect(90, 1560, 1050, 325));
    m_ok = Ui::MakeButton(this, QStringLiteral("Accept"), tr("&OK"), QRect(1305, 1560, 1005, 325));
    // Enter on a focused button presses it.
    cancel->setAutoDefault(true);
    m_ok->setAutoDefault(true);
    connect(cancel, &QPushButton::clicked, this, &InCurVal::reject);
    connect(m_ok, &QPushButton::clicked, this, &InCurVal::accept);
    m_value->installEventFilter(this);
    m_value->setFocus(Qt::OtherFocusReason);
}

bool InCurVal::eventFilter(QObject* obj, QEvent* e)
{
    if (obj != m_value || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // The key is consumed after the focus moves; passed on, it would reach QDialog, which
        // presses its default button on Enter.
        m_ok->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Backspace, and Ctrl or Alt with another key, go by unfiltered, so editing shortcuts and the
    // buttons' access keys keep working.
    if (k->key() == Qt::Key_Backspace || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return false; // moving keys and Delete edit as usual
    // A 0 from the filter means the character is refused, and returning true drops the key before
    // the box sees it.
    if (FilterDecimalKey(t.at(0).unicode()) == 0)
        return true;
    return false;
}

QString InCurVal::typedText() const
{
    return m_value->text();
}

std::optional<QString> ShowInCurVal(QWidget* parent, std::optional<int> insertLine)
{
    // Made before the dialog and so destroyed after it. The dialog is on the stack yet a child of
    // `parent`, which therefore must not be deleted while exec() runs.
    const Screen::DialogScope scope(parent);
    InCurVal dlg(parent, insertLine);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.typedText();
}
