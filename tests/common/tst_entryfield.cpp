/*
 * Drives entry fields by key presses and focus moves, then compares the text shown with the figure
 * stored in State().InVals at the field's index. Most tests follow one path: give a box the focus,
 * type, then move to the button, because leaving the box is what stores the figure and lays the
 * text out again. init builds a new form and state for each test, so no test depends on an earlier
 * one. The expected strings count blanks exactly, as the width settings given in init decide the
 * padding.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "TestSupport.h"
#include "common/EntryField.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "common/Ui.h"

// A bare form with one rate box, one amount box with a list, a signed box
// and a button, each an entry field whose change routine counts its runs.
class TestEntryField : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedRateIsShownAsPercent();
    void listChoiceIsShownAsAmount();
    void listItemsInEachStyle_data();
    void listItemsInEachStyle();
    void letterAsFirstKeyEmptiesTheField();
    void deletingOneDigitKeepsTheRest();
    void visitedFieldKeepsItsValue();
    void enterMovesToTheNextControl();
    void minusStartsANegativeEntry();
    void minusRefusedWithoutSign();
    void largeEntryIsKeptForTheCalculation();
    void accessKeyRereadsTheFieldBeforeTheClick();

private:
    QWidget* m_form = nullptr;
    QComboBox* m_rate = nullptr;
    QComboBox* m_amount = nullptr;
    QLineEdit* m_signed = nullptr;
    QPushButton* m_button = nullptr;
    EntryField* m_rateField = nullptr;
    EntryField* m_amountField = nullptr;
    int m_changes = 0;
};

void TestEntryField::init()
{
    FreshState();
    // Must come before the fields load; the indexes used below are 1, 3 and 5.
    State().InVals.allocate(8);
    m_changes = 0;
    m_form = new QWidget;
    m_form->setObjectName("Form");
    m_rate = Ui::MakeCombo(m_form, "InRate", QRect(0, 0, 2000, 300));
    m_amount = Ui::MakeCombo(m_form, "InLumpInv", QRect(0, 400, 2000, 300));
    m_signed = Ui::MakeTextBox(m_form, "InInfl", QRect(0, 800, 2000, 300));
    m_button = Ui::MakeButton(m_form, "Calc", "&Calculate", QRect(0, 1200, 2000, 400));
    auto change = [this] {
        ++m_changes;
        // Set on each run, so a test that later finds it false knows that leaving the field
        // cleared it.
        State().EditPending = true;
    };
    // The width covers the figure but not the suffix: 20 loads as nine blanks and "20.00", 14
    // characters, with "%" after them.
    m_rateField = new EntryField(m_rate,
                                 {.index = 3,
                                  .defaultValue = 20,
                                  .list = {"10", "12.5", "15"},
                                  .patternLoad = "###.00",
                                  .widthLoad = 14,
                                  .suffix = "%",
                                  .next = "InLumpInv"},
                                 change);
    // The two widths tell a loaded text from a reread one: 1000 has six blanks before "$1,000.00"
    // after loading (15) and four after an entry is read (13).
    m_amountField = new EntryField(m_amount,
                                   {.index = 1,
                                    .defaultValue = 1000,
                                    .list = {"10000", "15000"},
                                    .patternLoad = "###,,###.00",
                                    .currencyPrefix = true,
                                    .widthLoad = 15,
                                    .widthRead = 13,
                                    .next = "InInfl"},
                                   change);
    new EntryField(m_signed,
                   {.index = 5, .sign = true, .patternLoad = "###.00", .widthLoad = 14, .suffix = "%", .next = "Calc"},
                   change);
    // Reaches only fields in the form's object tree, which is how the signed field, kept in no
    // member, gets loaded.
    for (EntryField* f : m_form->findChildren<EntryField*>())
        f->load();
    m_form->show();
}

void TestEntryField::cleanup()
{
    delete m_form;
    // The number style is not part of the form, so it is put back here; Qt Test runs cleanup even
    // after a failed test.
    SetNumberStyle(NumberStyle::English);
}

void TestEntryField::typedRateIsShownAsPercent()
{
    QCOMPARE(ShownText(m_rate), QString(9, ' ') + "20.00%");
    TypeInto(m_rate, "12.5", m_button);
    QCOMPARE(State().InVals(3), Currency::fromDouble(12.5));
    QCOMPARE(ShownText(m_rate), QString(9, ' ') + "12.50%");
    QCOMPARE(State().EditPending, false);
    // The whole entry counts as one run, and the new layout written on leaving adds none.
    QCOMPARE(m_changes, 1);
}

void TestEntryField::listChoiceIsShownAsAmount()
{
    QCOMPARE(ShownText(m_amount), QString("      $1,000.00")); // load width 15
    FocusOn(m_amount);
    // The user opens the list from the keyboard and picks its first item, "10000".
    QTest::keyClick(m_amount, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = m_amount->view();
    QTRY_VERIFY(list->isVisible());
    // This only moves the highlight; the Return key below makes the choice.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    // The item stands as plain text while the box has the focus; the amount layout comes on
    // leaving.
    QCOMPARE(ShownText(m_amount), QString("10000"));
    QCOMPARE(m_changes, 1);
    FocusOn(m_button);
    QCOMPARE(State().InVals(1), Currency::fromInt(10000));
    QCOMPARE(ShownText(m_amount), QString("   $10,000.00"));
}

Q_DECLARE_METATYPE(NumberStyle)

void TestEntryField::listItemsInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en") << NumberStyle::English << "12.5" << "12.50%";
    // Both comma styles expect the same text, since 12.5 is too small to show a thousands mark.
    QTest::newRow("dot") << NumberStyle::DotComma << "12,5" << "12,50%";
    QTest::newRow("blank") << NumberStyle::BlankComma << "12,5" << "12,50%";
}

void TestEntryField::listItemsInEachStyle()
{
    // The list offers its items in the style the screen opened in, and the
    // one chosen reads as the figure it shows (not 125).
    QFETCH(NumberStyle, style);
    QFETCH(QString, item);
    QFETCH(QString, shown);
    SetNumberStyle(style);
    // init loaded the field before this style was set, so it is loaded again to rewrite the list
    // items.
    m_rateField->load();
    QCOMPARE(m_rate->itemText(1), item);
    FocusOn(m_rate);
    QTest::keyClick(m_rate, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = m_rate->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(ShownText(m_rate), item);
    FocusOn(m_button);
    QCOMPARE(State().InVals(3), Currency::fromDouble(12.5));
    QCOMPARE(ShownText(m_rate).trimmed(), shown);
}

void TestEntryField::letterAsFirstKeyEmptiesTheField()
{
    BeepCounter beeps;
    FocusOn(m_rate);
    QTest::keyClick(m_rate, Qt::Key_X);
    QCOMPARE(ShownText(m_rate), QString());
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(m_changes, 1);
    FocusOn(m_button);
    // An emptied field reads as zero and does not fall back to its default of 20. The pattern
    // "###.00" shows no digit before the point, hence eleven blanks and ".00".
    QCOMPARE(State().InVals(3), Currency());
    QCOMPARE(ShownText(m_rate), QString(11, ' ') + ".00%");
}

void TestEntryField::deletingOneDigitKeepsTheRest()
{
    // Entering the amount first gives the 13 wide text with four blanks, which the cursor position
    // below counts on; the loaded text has six.
    TypeInto(m_amount, "1000", m_button);
    QCOMPARE(ShownText(m_amount), QString("    $1,000.00"));
    FocusOn(m_amount);
    m_amount->lineEdit()->setCursorPosition(7); // after "$1,"
    QTest::keyClick(m_amount, Qt::Key_Delete);  // removes one 0
    // Nothing is regrouped during editing. The misplaced comma is passed over on leaving, so
    // "$1,00.00" reads as 100.
    QCOMPARE(ShownText(m_amount), QString("    $1,00.00"));
    FocusOn(m_button);
    QCOMPARE(State().InVals(1), Currency::fromInt(100));
    QCOMPARE(ShownText(m_amount), QString("      $100.00"));
}

void TestEntryField::visitedFieldKeepsItsValue()
{
    TypeInto(m_rate, "7", m_button);
    FocusOn(m_amount);
    FocusOn(m_button);
    QCOMPARE(State().InVals(1), Currency::fromInt(1000));
    // Still 15 wide: a reread would have cut it to 13, so a visit without typing leaves the text
    // alone.
    QCOMPARE(ShownText(m_amount), QString("      $1,000.00")); // untouched, load text
    QCOMPARE(State().InVals(3), Currency::fromInt(7));
}

void TestEntryField::enterMovesToTheNextControl()
{
    FocusOn(m_rate);
    QTest::keyClicks(m_rate, "15");
    QTest::keyClick(m_rate, Qt::Key_Return);
    // Lets waiting events run, so that a focus move still queued is done before the check.
    QApplication::processEvents();
    QVERIFY(m_amount->hasFocus());
    QCOMPARE(State().InVals(3), Currency::fromInt(15));
}

void TestEntryField::minusStartsANegativeEntry()
{
    FocusOn(m_signed);
    QTest::keyClicks(m_signed, "-5");
    FocusOn(m_button);
    QCOMPARE(State().InVals(5), Currency::fromInt(-5));
    // The minus takes one place of the 14: nine blanks and "-5.00".
    QCOMPARE(m_signed->text(), QString(9, ' ') + "-5.00%");
}

void TestEntryField::minusRefusedWithoutSign()
{
    BeepCounter beeps;
    TypeInto(m_rate, "-5", m_button);
    // Only the minus is refused; the 5 after it is taken, so the entry reads as 5.
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(State().InVals(3), Currency::fromInt(5));
}

void TestEntryField::largeEntryIsKeptForTheCalculation()
{
    TypeInto(m_amount, "99999999999999999999", m_button);
    // Checks a lower bound only, so the exact figure kept for twenty nines is left open.
    QVERIFY(State().InVals(1) > Currency::fromInt(900000000000000));
    QCOMPARE(State().EditPending, false);
}

void TestEntryField::accessKeyRereadsTheFieldBeforeTheClick()
{
    Currency seenByButton;
    // The slot holds a reference to a local, which is sound because cleanup deletes the button
    // before anything can click it again.
    connect(m_button, &QPushButton::clicked, this, [&] { seenByButton = State().InVals(3); });
    // Qt fires a button's access key only in the active window.
    QApplication::setActiveWindow(m_form);
    FocusOn(m_rate);
    QTest::keyClicks(m_rate, "7.5");
    // Alt+C comes from the "&" in "&Calculate". The rate box still has the focus, so its entry has
    // to be read before the click for the slot to see 7.5.
    QTest::keyClick(m_rate, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(seenByButton, Currency::fromDouble(7.5));
    QCOMPARE(ShownText(m_rate), QString(10, ' ') + "7.50%");
}

QTEST_MAIN(TestEntryField)
#include "tst_entryfield.moc"
