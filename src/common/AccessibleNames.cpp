#include "common/AccessibleNames.h"

#include <limits>
#include <utility>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Ui.h"

namespace {

// The help the window's boxes were last described by.
const char* const HelpGivenProperty = "pelbrookHelpGiven";
const QLatin1String HelpSourceName("pelbrookHelpSource");

// A caption as read out: no access key marks ("&&" is a real "&"), one line,
// no blanks at either end.
QString Spoken(const QString& caption)
{
    // simplified() turns the line breaks into blanks too.
    return Ui::WithoutAccessKeys(caption).simplified();
}

bool HasWords(const QString& s)
{
    for (const QChar c : s)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

QRect InWindow(QWidget* w, QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// A box that shows a worked-out figure: a label in the result colour. It
// takes no focus, but is read with the others when the window is reviewed.
bool IsResultBox(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && w->autoFillBackground()
        && w->palette().color(QPalette::Window) == Ui::Green();
}

// A result box is read as "<its caption>, <its figure>": its name is the
// caption beside it (set when its window is shown), its value and
// description the figure it shows at the moment it is read.
class ResultBoxAccessible : public QAccessibleWidget {
public:
    explicit ResultBoxAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(object());
        const QString figure = label->text().simplified();
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? figure : label->accessibleName();
        case QAccessible::Value:
            return label->accessibleName().isEmpty() ? QString() : figure;
        case QAccessible::Description:
            if (!label->accessibleDescription().isEmpty())
                return label->accessibleDescription();
            return label->accessibleName().isEmpty() ? QString() : figure;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* ResultBoxFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && IsResultBox(static_cast<QWidget*>(object)))
        return new ResultBoxAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

// A button whose caption is only arrows: what it does.
QString ArrowName(const QString& caption)
{
    const QString s = Spoken(caption);
    if (s == QLatin1String("<<") || s == QLatin1String("<"))
        return QCoreApplication::translate("AccessibleNames", "Previous");
    if (s == QLatin1String(">>") || s == QLatin1String(">"))
        return QCoreApplication::translate("AccessibleNames", "Next");
    return QString();
}

// A screen's own help box (DescribeByHelpBox), kept as a child of the box.
class HelpSource : public QObject {
public:
    HelpSource(QPlainTextEdit* box, std::function<QString()> compose)
        : QObject(box), m_box(box), m_compose(std::move(compose))
    {
        setObjectName(HelpSourceName);
    }
    QPlainTextEdit* box() const { return m_box; }
    // What the box shows, or shows once opened.
    QString text() const { return m_compose ? m_compose() : m_box->toPlainText(); }

private:
    QPlainTextEdit* m_box;
    std::function<QString()> m_compose;
};

// A help text as read out: one line for each line with words.
QString HelpLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (HasWords(line))
            lines << line.simplified();
    return lines.join(QLatin1Char('\n'));
}

// The help a screen's help box shows: read as the description of the boxes
// the help is about.
QString HelpOf(QWidget* window)
{
    for (HelpToggle* help : window->findChildren<HelpToggle*>()) {
        const QString lines = HelpLines(help->composedText());
        if (!lines.isEmpty())
            return lines;
    }
    for (QObject* o : window->findChildren<QObject*>(HelpSourceName)) {
        const auto* source = dynamic_cast<const HelpSource*>(o);
        if (!source || source->box()->window() != window)
            continue;
        const QString lines = HelpLines(source->text());
        if (!lines.isEmpty())
            return lines;
    }
    return QString();
}

// The entry boxes and grids of `window` without a description of their own
// are described by its help; those described by an earlier help of the
// window, by the help it has now.
void DescribeFromHelp(QWidget* window)
{
    const QString help = HelpOf(window);
    if (help.isEmpty())
        return;
    const QString before = window->property(HelpGivenProperty).toString();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || w->focusPolicy() == Qt::NoFocus)
            continue;
        const QString own = w->accessibleDescription();
        if (own == help || (!own.isEmpty() && own != before))
            continue;
        // The line of an editable drop-down box is described with its box.
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QAbstractItemView*>(w))
            w->setAccessibleDescription(help);
    }
    if (help != before)
        window->setProperty(HelpGivenProperty, help);
}

// A grid's headings are the cells of its row 0, which the table's own
// column header (out of sight under them) does not know: it is given them,
// so that each cell is read with the heading of its column, and kept in
// step when the headings change.
void ShareHeadings(Grid* grid)
{
    if (grid->property("pelbrookSharedHeadings").toBool())
        return;
    grid->setProperty("pelbrookSharedHeadings", true);
    QAbstractItemModel* m = grid->model();
    auto share = [grid](int first, int last) {
        QAbstractItemModel* model = grid->model();
        if (model->rowCount() == 0)
            return;
        for (int c = std::max(first, 0); c <= last && c < model->columnCount(); ++c) {
            const QString h = Spoken(model->index(0, c).data(Qt::DisplayRole).toString());
            if (QTableWidgetItem* item = grid->horizontalHeaderItem(c)) {
                if (item->text() != h)
                    item->setText(h);
            } else {
                grid->setHorizontalHeaderItem(c, new QTableWidgetItem(h));
            }
        }
    };
    share(0, m->columnCount() - 1);
    QObject::connect(m, &QAbstractItemModel::dataChanged, grid,
                     [share](const QModelIndex& from, const QModelIndex& to) {
                         if (from.row() == 0)
                             share(from.column(), to.column());
                     });
    QObject::connect(m, &QAbstractItemModel::columnsInserted, grid,
                     [share, grid] { share(0, grid->model()->columnCount() - 1); });
}

// The text of the label the box stands in (a caption over the box), else of
// the label nearest to its left on its line, else of the nearest just above
// it; empty when there is none.
QString NearestLabel(QWidget* box, QWidget* window, const QList<QLabel*>& labels)
{
    const QRect b = InWindow(box, window);
    QString around, left, above;
    qint64 aroundArea = std::numeric_limits<qint64>::max();
    int leftGap = std::numeric_limits<int>::max(), aboveGap = std::numeric_limits<int>::max();
    for (QLabel* l : labels) {
        if (l == box)
            continue;
        const QRect r = InWindow(l, window);
        const QString text = Spoken(l->text());
        // A caption box with the entry box inside it, below its words.
        if (r.contains(b)) {
            const qint64 area = qint64(r.width()) * r.height();
            if (area < aroundArea) {
                aroundArea = area;
                around = text;
            }
            continue;
        }
        const bool sameLine = r.top() < b.bottom() && b.top() < r.bottom();
        const bool sameColumn = r.left() < b.right() && b.left() < r.right();
        if (sameLine && r.right() <= b.left() + 2 && b.left() - r.right() < leftGap) {
            leftGap = b.left() - r.right();
            left = text;
        } else if (sameColumn && r.bottom() <= b.top() + 2 && b.top() - r.bottom() < aboveGap) {
            aboveGap = b.top() - r.bottom();
            above = text;
        }
    }
    if (!around.isEmpty())
        return around;
    return left.isEmpty() ? above : left;
}

// A grid's heading row (its row 0), the headings that say something.
QString Headings(QAbstractItemView* grid)
{
    const QAbstractItemModel* m = grid->model();
    if (!m || m->rowCount() == 0)
        return QString();
    QStringList parts;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString h = Spoken(m->index(0, c).data(Qt::DisplayRole).toString());
        if (HasWords(h))
            parts << h;
    }
    return parts.join(QLatin1String(", "));
}

void Name(QWidget* w, const QString& name)
{
    if (HasWords(name))
        w->setAccessibleName(name);
}

class NameOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Show && obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            if (w->isWindow())
                NameControlsFromLabels(w);
            // A help box made when the help is first asked for: the screen
            // has help from now on.
            else if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->isReadOnly())
                DescribeFromHelp(w->window());
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

void NameControlsFromLabels(QWidget* window)
{
    QList<QLabel*> labels;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && !IsResultBox(l) && HasWords(Spoken(l->text())))
            labels << l;
    DescribeFromHelp(window);
    // A message is read by its title (its name) and its text: given as its
    // description too, which readers announce with the box.
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->accessibleDescription().isEmpty())
        box->setAccessibleDescription(box->text());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        if (auto* grid = qobject_cast<Grid*>(w))
            ShareHeadings(grid);
        if (IsResultBox(w)) {
            if (!HasWords(w->accessibleName()))
                Name(w, NearestLabel(w, window, labels));
            continue;
        }
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (HasWords(w->accessibleName()))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!HasWords(Spoken(button->text())))
                Name(w, button->toolTip().isEmpty() ? ArrowName(button->text()) : button->toolTip());
        } else if (auto* view = qobject_cast<QGraphicsView*>(w)) {
            // A chart: read by the title of its screen.
            Name(w, window->windowTitle());
            Name(view->viewport(), window->windowTitle());
        } else if (auto* grid = qobject_cast<QAbstractItemView*>(w)) {
            // The drop-down list of a box is read with the box.
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            QString name = Headings(grid);
            if (name.isEmpty())
                name = NearestLabel(w, window, labels);
            if (name.isEmpty())
                name = QCoreApplication::translate("AccessibleNames", "%1 table").arg(window->windowTitle());
            Name(w, name);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            // The line of an editable drop-down box is named as its box.
            auto* combo = qobject_cast<QComboBox*>(w->parentWidget());
            QWidget* box = combo ? combo : w;
            QString name = box->accessibleName();
            if (!HasWords(name))
                name = NearestLabel(box, window, labels);
            Name(box, name);
            Name(w, name);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            const QString name = NearestLabel(w, window, labels);
            Name(w,
                 name.isEmpty() && text->isReadOnly() ? QCoreApplication::translate("AccessibleNames", "Help") : name);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            const QString name = NearestLabel(w, window, labels);
            Name(w,
                 name.isEmpty() && rich->isReadOnly() ? QCoreApplication::translate("AccessibleNames", "Help") : name);
        }
    }
}

void DescribeByHelpBox(QPlainTextEdit* helpBox, std::function<QString()> compose)
{
    const bool shownText = !compose;
    auto* source = new HelpSource(helpBox, std::move(compose));
    if (!shownText)
        return;
    // A screen whose help follows what is being entered: the boxes follow
    // it. Before the window is first shown its showing describes them.
    QObject::connect(helpBox, &QPlainTextEdit::textChanged, source, [helpBox] {
        QWidget* window = helpBox->window();
        if (window->isVisible())
            DescribeFromHelp(window);
    });
}

void SetResultText(QLabel* box, const QString& text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    // Results are shown at every Calculate: nothing more for a reader unless
    // one is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    if (!iface)
        return;
    if (box->accessibleName().isEmpty()) {
        // Not named from a caption: the figure is its name.
        QAccessibleEvent name(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        return;
    }
    QAccessibleValueChangeEvent value(iface, iface->text(QAccessible::Value));
    QAccessible::updateAccessibility(&value);
    // Its description is the figure too, unless the code gave it one.
    if (box->accessibleDescription().isEmpty()) {
        QAccessibleEvent description(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

void InstallAccessibleNames()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ResultBoxFactory);
    qApp->installEventFilter(new NameOnShow(qApp));
}
