#include "common/AccessibleNames.h"

#include <limits>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A caption as read out: no access key marks ("&&" is a real "&"), one line,
// no blanks at either end.
QString Spoken(const QString& caption)
{
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                s.append(caption.at(++i));
            continue;
        }
        s.append(caption.at(i) == QLatin1Char('\n') ? QLatin1Char(' ') : caption.at(i));
    }
    return s.simplified();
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
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

void NameControlsFromLabels(QWidget* window)
{
    QList<QLabel*> labels;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->window() == window && HasWords(Spoken(l->text())))
            labels << l;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || w->focusPolicy() == Qt::NoFocus || HasWords(w->accessibleName()))
            continue;
        if (auto* grid = qobject_cast<QAbstractItemView*>(w)) {
            // The drop-down list of a box is read with the box.
            if (qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            QString name = Headings(grid);
            if (name.isEmpty())
                name = NearestLabel(w, window, labels);
            if (name.isEmpty())
                name = window->windowTitle() + QLatin1String(" table");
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
            Name(w, name.isEmpty() && text->isReadOnly() ? QStringLiteral("Help") : name);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            const QString name = NearestLabel(w, window, labels);
            Name(w, name.isEmpty() && rich->isReadOnly() ? QStringLiteral("Help") : name);
        }
    }
}

void InstallAccessibleNames()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new NameOnShow(qApp));
}
