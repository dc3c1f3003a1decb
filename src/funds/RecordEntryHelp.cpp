// The entry help beside the record boxes: how to create a book, add and
// correct records, and one example entry for each transaction code, dated
// today in the user's short date.
#include "funds/RecordEntry.h"

#include <QDate>
#include <QStringList>
#include "funds/RecordEntryText.h"
#include "common/HelpText.h"
#include "common/HelpToggle.h"

// Builds the whole help as one plain string, in reading order: general advice, one example for
// each transaction code, then correcting and deleting. It is static and uses nothing of the
// screen, so the constructor can call it at any point. The button names are written out here, so a
// renamed button needs its new name in this text too.
QString RecordEntry::entryHelpText()
{
    const QString today = EntryText::Today();
    QString t;
    // Adds to the same string through a reference, so the order of the calls is the order on
    // screen. Each paragraph ends with a blank line.
    auto para = [&t](const QString& p) { t += p + QStringLiteral("\n\n"); };
    para(tr("On start the record boxes are blank. With a file loaded, open the list beside  Name of Fund "
            "and click a company to see its records."));
    para(tr("You must use the Add New Fund, Add Record or Correct Record buttons to activate the record "
            "form for data entry  - all toolbar buttons will disappear and be replaced with Save Record "
            "button."));
    para(tr("When a transaction code is chosen only the input boxes required will be shown. It is "
            "important to choose the right code, because the program calculates with it. The six "
            "examples below cover all possible transactions; most people will use only 3 of them."));
    para(tr("              To Create a New File."));
    para(tr("With no file loaded, click Add New Fund, type in the name of the Fund or Company and click "
            "OK. Type in the transaction code, the date and the data in the boxes shown, then click "
            "Save Record. More Funds can be added at any time."));
    para(tr("To add records to a company, select it in the list, click Add Record, enter the data and "
            "click Save Record. Save and name your file with Save Current File to Disk from the Fund "
            "Management Menu."));
    struct Example {
        QStringList heading;
        QStringList values; // code, date, price, shares, commission, cash dividend ("" = box not used)
    };
    // The values go by position, in the order of the boxes on the screen. An unused box keeps its
    // empty string: the dividend of code C is the sixth value and needs three empty ones before
    // it.
    const QList<Example> examples = {
        {{tr(" Shows data entry for shares Bought.")},
         {QStringLiteral(" B"), today, QStringLiteral(" 10.00"), QStringLiteral(" 100"), tr(" 50.00 or 0"), QString()}},
        {{tr(" Shows data entry for shares Sold. ")},
         {QStringLiteral(" S"), today, QStringLiteral(" 10.00"), QStringLiteral(" 100"), tr(" 50.00 or 0"), QString()}},
        {{tr(" Shows data entry for total Cash Dividends.")},
         {QStringLiteral(" C"), today, QString(), QString(), QString(), QStringLiteral(" 100.00")}},
        {{tr(" Shows data entry for shares received as"), tr(" Dividends. (Mainly used by Mutual Funds).")},
         {QStringLiteral(" D"), today, QStringLiteral(" 10.00"), QStringLiteral(" 10"), QString(), QString()}},
        {{tr(" Shows data entry for a cash Fee charged"), tr(" that was not part of a trade.")},
         {QStringLiteral(" F"), today, QString(), QString(), QStringLiteral(" 100.00 "), QString()}},
        {{tr(" Shows data entry for Units/Shares sold to"), tr(" pay Management Fee. (Mutual Funds).")},
         {QStringLiteral(" U"), today, QStringLiteral(" 10.00"), QStringLiteral(" 5"), QString(), QString()}},
    };
    for (const Example& ex : examples) {
        t += ex.heading.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
        // A copy, because the examples are constant and the end of the list is cut off below. Code
        // B loses its last empty value and prints five.
        QStringList values = ex.values;
        // Trailing unused boxes need no lines.
        while (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        // An empty value in the middle still prints its blank lines, which keeps the later values
        // level with their boxes. Code F has gaps for price and shares before its fee, and only
        // the dividend after it is dropped.
        for (const QString& v : values)
            t += v + QStringLiteral("\n\n");
        // One more line break sets an example apart from the next, beyond the blank line that
        // follows each value.
        t += QLatin1Char('\n');
    }
    para(tr("Record: Clicking << or >> buttons will scroll through the selected Fund and show its "
            "records and number."));
    para(tr("To correct a record, display it and click Correct Record. Only cells used by that "
            "transaction type code will be active. Make the changes and click Save Record. Name or "
            "Type Code cannot be changed. Click Delete Record to delete record shown."));
    para(tr("To Delete a Fund Name all records in Fund must be deleted first. With no records left in "
            "Fund, Delete Record will delete the Fund Name from File."));
    para(tr("Book Value: A positive figure represents cash paid out by you, a negative figure cash "
            "received."));
    para(tr("For greater detail read 'How to use the Program'. Load the file DtaSampl.KZS and try out "
            "all the features."));
    // Added directly and not through para(), so no further blank lines follow the end of the text.
    t += HelpEnd(30);
    return t;
}
