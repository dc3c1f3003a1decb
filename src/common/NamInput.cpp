/*
 * Asks for one line of text in a dialog built on the stack, with no dialog class of its own. The
 * button handlers write into a local `answer`, which is returned once exec() ends, and a small
 * filter object takes care of Enter in the text box.
 */
#include "common/NamInput.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "common/Ui.h"

namespace {

// Enter in the name box moves the focus to "&OK".
class EnterToOk : public QObject {
public:
    EnterToOk(QObject* parent, QWidget* ok) : QObject(parent), m_ok(ok) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_ok->setFocus(Qt::TabFocusReason);
                // Consumed, so that the same key press does not go on to the dialog and press its
                // default button.
                return true;
            }
        }
        return false;
    }

private:
    QWidget* m_ok;
};

} // namespace

std::optional<QString> ShowNamInput(QWidget* parent, const QString& label)
{
    // Made before the dialog, so that it outlasts it.
    const Screen::DialogScope scope(parent);
    QDialog dlg(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dlg.setObjectName(QStringLiteral("NamInput"));
    dlg.setWindowTitle(QCoreApplication::translate("NamInput", "Input"));
    dlg.setFixedSize(Ui::Tw(3990), Ui::Tw(1425));
    dlg.setFont(Ui::Font(9.75));
    dlg.move(Ui::StagePos(2565, 4050));

    Ui::MakeLabel(&dlg, QStringLiteral("FName"),
                  label.isEmpty() ? QCoreApplication::translate("NamInput", " Type in new Fund or Company Name")
                                  : label,
                  QRect(120, 120, 3705, 735), Ui::Cyan());
    // The box (510 to 795 downwards) lies inside the label (120 to 855) and shows above it because
    // it is made later: sibling widgets stack in order of creation.
    QLineEdit* box = Ui::MakeTextBox(&dlg, QStringLiteral("InFName"), QRect(240, 510, 3480, 285));
    QLabel* strip = Ui::MakeLabel(&dlg, QStringLiteral("Label1"), QString(), QRect(0, 990, 3975, 420), Ui::Grey());
    strip->lower();
    QPushButton* ok = Ui::MakeButton(&dlg, QStringLiteral("Acept"), QCoreApplication::translate("NamInput", "&OK"),
                                     QRect(300, 1050, 1095, 315));
    QPushButton* cancel = Ui::MakeButton(&dlg, QStringLiteral("NAcept"),
                                         QCoreApplication::translate("NamInput", "&Cancel"),
                                         QRect(2640, 1050, 1095, 315));
    // Installing a filter does not hand over ownership, so the filter is made a child of the
    // dialog and ends with it.
    box->installEventFilter(new EnterToOk(&dlg, ok));

    // Closing the dialog any other way (Escape) answers as Cancel.
    std::optional<QString> answer;
    // Capturing locals by reference works because exec() keeps this function's frame alive while
    // the buttons can be clicked. An empty box still gives an answer, an empty string, which
    // callers can tell from nullopt.
    QObject::connect(ok, &QPushButton::clicked, &dlg, [&] {
        answer = box->text();
        dlg.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dlg, [&] {
        answer.reset();
        dlg.reject();
    });
    box->setFocus();
    // The result code is not needed, as `answer` already tells OK from every other way out.
    dlg.exec();
    return answer;
}
