#pragma once
// The numeric entry field: a yellow text box or editable drop-down box whose
// first key replaces the whole content, whose keys are filtered, and whose
// text is read as a number into InVals when it loses the focus (only while
// EditPending is set), then shown again in its pattern, right-justified.
#include <functional>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include "common/Currency.h"

class QComboBox;
class QLineEdit;
class QWidget;

struct FieldParams {
    enum Filter { Digits, Decimals };
    enum DeleteKey {
        DeleteRunsChange, // Delete runs the change routine, then deletes as usual
        DeleteEmpties,    // Delete empties the whole field, then runs the change routine
        DeleteNothing     // no Delete-key handling
    };

    int index = 0;           // InVals element
    double defaultValue = 0; // stored at load
    QStringList list;        // drop-down items, written with the period
    Filter filter = Decimals;
    bool sign = false;   // a typed "-" is accepted
    QString patternLoad; // shown at load
    QString patternRead; // shown on re-reading (empty = same as load)
    bool currencyPrefix = false;
    int widthLoad = 13;
    int widthRead = 0; // 0 = same as load
    QString suffix;    // "%" or nothing
    QString next;      // object name of the control that Enter moves to
    DeleteKey deleteKey = DeleteRunsChange;
    bool listClickRunsChange = true;
};

class EntryField : public QObject {
    Q_OBJECT
public:
    // `box` is a QComboBox (editable) or a QLineEdit; the field handles its keys
    // and focus. `change` is the change routine.
    EntryField(QWidget* box, FieldParams params, std::function<void()> change);

    QWidget* box() const { return m_box; }
    const FieldParams& params() const { return m_params; }
    QString text() const;
    void setText(const QString& t);

    // The value the field holds (its InVals element, where the shared record
    // keeps it): what a calculation reads its input from. Throws CalcError
    // when the screen's inputs are not allocated.
    Currency value() const;
    // Holds `v` and shows it in the re-reading pattern, as a typed entry is
    // shown once read.
    void setValue(Currency v);

    // The shown text of a value: RightJustify(prefix + pattern, width) + suffix.
    QString shownText(Currency v, bool atLoad) const;
    // Store the default in InVals, show it in the load pattern, fill the list.
    void load();
    // Show a value in the re-reading pattern (without storing it).
    void show(Currency v);
    // The focus-loss re-reading: text -> number -> InVals -> shown text.
    // A number beyond what an amount holds is no amount: the field shows it
    // as read and holds a too-large entry until its text changes.
    void reread();
    bool holdsTooLarge() const;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool keyPress(class QKeyEvent* e);
    void focusNext();
    QString prefix() const;

    QPointer<QWidget> m_box;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_edit = nullptr;
    FieldParams m_params;
    std::function<void()> m_change;
    // The text shown for the last too-large re-reading (empty when none).
    QString m_tooLargeText;
};

// Whether an entry field of `window` holds a too-large entry: a calculation
// refuses to run on it.
bool HoldsTooLargeEntry(const QWidget* window);
