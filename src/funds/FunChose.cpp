/*
 * Shows the modal list of funds and leaves the choice in the shared SelFund. Each way out sets it
 * before the dialog closes: a double click or Enter stores the list row plus one, "All Records"
 * stores 31, and cancelling stores 0. The answer is read from there, as ShowFunChose returns
 * nothing.
 */
#include "funds/FunChose.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include "common/SharedState.h"
#include "common/Ui.h"
#include "funds/BookColumns.h"

namespace {
constexpr int DialogWidth = 4800, DialogHeight = 4380;
}

FunChose::FunChose(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    SharedState& s = State();
    setObjectName(QStringLiteral("FunChose"));
    setWindowTitle(tr("Select Fund to Display"));
    setFixedSize(Ui::Tw(DialogWidth), Ui::Tw(DialogHeight));
    setFont(Ui::Font(9.75));
    Ui::SetBackground(this, Ui::Grey());

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Fund"));
    m_list->setGeometry(Ui::TwRect(240, 180, 4320, 2400));
    m_list->setFont(Ui::Font(9.75));
    QPalette p = m_list->palette();
    p.setColor(QPalette::Base, Ui::Yellow());
    p.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(p);

    QLabel* l2 = Ui::MakeLabel(this, QStringLiteral("Label2"),
                               tr(" Double click a Fund name to show its     records or All Records for "
                                  "complete list."),
                               QRect(240, 2700, 4320, 720), Ui::Cyan());
    l2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* all = Ui::MakeButton(this, QStringLiteral("AllRec"), tr("&All Records"), QRect(240, 3660, 2040, 450));
    QPushButton* cancel = Ui::MakeButton(this, QStringLiteral("Command2"), tr("&Cancel"), QRect(2520, 3660, 2040, 450));
    connect(all, &QPushButton::clicked, this, [this] {
        State().SelFund = 31;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &FunChose::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { chooseSelected(); });
    m_list->installEventFilter(this);

    // Every row is added in order, even one with an empty name, so that list row 0 is fund 1.
    // chooseSelected relies on this.
    for (int i = 1; i <= s.RowCount; ++i)
        m_list->addItem(s.NameTable(Col::Fund::Name, i));
    // Selecting the first fund lets Enter work at once. An empty book has nothing to select.
    if (s.RowCount > 0)
        m_list->setCurrentRow(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

bool FunChose::eventFilter(QObject* obj, QEvent* e)
{
    // Enter is taken here, before the dialog can use it to press a button.
    if (obj == m_list && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseSelected();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void FunChose::chooseSelected()
{
    const QList<QListWidgetItem*> sel = m_list->selectedItems();
    // List row 2 gives fund 3. With nothing selected the answer is 0, the same as after Cancel.
    State().SelFund = sel.isEmpty() ? 0 : int16_t(m_list->row(sel.first()) + 1);
    accept();
}

void FunChose::reject()
{
    State().SelFund = 0;
    QDialog::reject();
}

void ShowFunChose(QWidget* parent)
{
    const Screen::DialogScope scope(parent);
    FunChose dlg(parent);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.exec();
}
