/*
 * Drives result grids by menu, keyboard and direct calls, and checks the text they put on the
 * clipboard and the CSV files they write. A grid is filled directly or by working a real screen,
 * exported through its context menu with the file dialog replaced by a hook, and the file is then
 * parsed back and compared cell by cell with what the grid shows. The test's init and cleanup run
 * around every data row, so messages, windows, the clipboard and the temporary folder belong to
 * one row. A callback that works the menu has to be armed before the event that opens it, since
 * its results are read as soon as that event has been handled.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "../funds/DisplayBook.h"
#include "TestSupport.h"
#include "app/Calculators.h"
#include "calc/retire/CdnMort.h"
#include "calc/CalculatorFrame.h"
#include "common/CsvReader.h"
#include "common/Grid.h"
#include "common/GridExport.h"
#include "common/SharedState.h"
#include "funds/CurrValue.h"
#include "networth/DispNet.h"

// Lets a NumberStyle travel in a QVariant, which is how the data tables below store a column of
// styles and QFETCH reads it back.
Q_DECLARE_METATYPE(NumberStyle)

// Tables leaving the grids: Ctrl+C and "Copy Table" to the clipboard,
// "Export CSV..." to a file, read back as a spreadsheet would read it.
class TestGridExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plainNumber_data();
    void plainNumber();
    void csvQuotesTextAndDropsEmptyRows();
    void plainNumberInEachStyle_data();
    void plainNumberInEachStyle();
    void csvInEachStyle_data();
    void csvInEachStyle();
    void everyResultGridHasTheMenu_data();
    void everyResultGridHasTheMenu();
    void everyCalculatorsResultExported_data();
    void everyCalculatorsResultExported();
    void loanOf480MonthsExported();
    void fundValueTableExported();
    void ctrlCCopiesTheSelectedBlock();
    void ctrlCWithoutSelectionCopiesTheWholeTable();
    void copyTableFromTheMenu();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();
    void ctrlCAfterCalculateCopiesTheWholeTable_data();
    void ctrlCAfterCalculateCopiesTheWholeTable();
    void cancelWritesNothing();
    void failedWriteIsReported();

private:
    // Opens the grid's context menu and chooses the action named `action`
    // (empty: reads the menu and closes it). Returns the menu's texts.
    QStringList useMenu(Grid* g, const QString& action, QWidget* at = nullptr);
    QString exportThroughMenu(Grid* g);
    // A calculator's screen showing the result of its worked example.
    CalculatorFrame* calculated(const QString& screen);
    // Every number of the CSV equals the grid's shown amount, read as a
    // spreadsheet reads it; the rows are the grid's non-empty rows.
    void compareWithGrid(const QVector<QStringList>& csv, Grid* g);

    // Made anew by init, so count() speaks of the current data row alone; a test that expects no
    // message compares it with 0.
    MessageRecorder* m_msgs = nullptr;
    // Windows that cleanup deletes. QPointer turns null when a window is destroyed earlier, and
    // deleting null does nothing. Tests append a window as soon as it is made, so that a check
    // that returns early still leaves it to be deleted.
    QList<QPointer<QWidget>> m_windows;
    // Deleting this object removes the folder with its files, so a file name can be used again in
    // the next row without finding an old file.
    QTemporaryDir* m_dir = nullptr;
};

namespace {

// RFC 4180 reader: quoted fields may hold commas, quotes (doubled) and line
// breaks; records end with CR LF.
QVector<QStringList> ReadCsv(const QByteArray& bytes, bool* ok, QChar delimiter = QLatin1Char(','))
{
    *ok = true;
    const QString text = QString::fromUtf8(bytes);
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    // quoted holds while the reader is inside quotes. wasQuoted stays set from the opening quote
    // to the end of the field, so stray text after a closing quote, as in "a"b, is noticed.
    bool quoted = false, wasQuoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one: in "Acme ""Best"" Corp"
            // each pair adds one quote to the field and the second of the pair is skipped. Taken
            // singly, the first would end the field too early.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (!field.isEmpty())
                *ok = false; // a quote inside an unquoted field
            quoted = wasQuoted = true;
        } else if (c == delimiter) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            // Steps over the LF of the pair; otherwise the next turn would meet it as a bare line
            // break and reject a correct file.
            ++i;
        } else if (c == '\n' || c == '\r') {
            *ok = false; // a bare line break
        } else {
            if (wasQuoted)
                *ok = false; // text after a closing quote
            field += c;
        }
    }
    // Each CR LF empties both row and field, so anything left here belongs to a record without its
    // line end. Empty input gives no rows and counts as well formed.
    if (quoted || !field.isEmpty() || !row.isEmpty())
        *ok = false; // the last record is not ended
    return rows;
}

// How a spreadsheet user reads a shown amount: without the symbol, the
// thousands commas and the percent sign.
double ShownValue(QString shown, bool* ok)
{
    shown = shown.trimmed();
    shown.remove(State().CurrSym);
    shown.remove(',');
    shown.remove('%');
    return shown.toDouble(ok);
}

} // namespace

// Qt Test calls this before each test function and before each row of its data. The clipboard is
// emptied so that text found there later was put there by the row itself, and so that an export
// can be shown to leave it alone.
void TestGridExport::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
    m_dir = new QTemporaryDir;
    QApplication::clipboard()->clear();
}

// Runs after each row, also when a check failed and the test returned early, so the settings that
// outlive a test are put back here rather than in the tests.
void TestGridExport::cleanup()
{
    StopWaiting();
    // The hooks installed by the tests capture local variables by reference, so none may stay in
    // place for the next row.
    SetCsvFileDialogHook(nullptr);
    // Tests that set another style rely on this. The English style is what compareWithGrid needs
    // and what the rows of plainNumber are written for.
    SetNumberStyle(NumberStyle::English);
    for (const QPointer<QWidget>& w : m_windows)
        delete w.data();
    m_windows.clear();
    // The fund value table is a window that the price screen opens itself, so it is not in
    // m_windows and is found by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Table1"))
            delete w;
    // The recorder goes after the windows, so it still exists while they are being destroyed.
    delete m_msgs;
    m_msgs = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QStringList TestGridExport::useMenu(Grid* g, const QString& action, QWidget* at)
{
    QStringList texts;
    bool shown = false;
    // Armed before the event is sent. The callback fills texts and shown by reference, and both
    // are read right after sendEvent, so the menu must be opened, worked and closed within that
    // call.
    WhenShown(QStringLiteral("GridMenu"), [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        // A failed QVERIFY in here leaves only the lambda. With shown still false, the warning
        // below then reports that no menu was worked.
        QVERIFY(menu);
        shown = true;
        for (QAction* a : menu->actions())
            texts << a->text();
        if (action.isEmpty()) {
            menu->close();
            return;
        }
        QAction* chosen = menu->findChild<QAction*>(action);
        QVERIFY(chosen);
        // The action is made the active one and taken with Enter, so it is triggered as a user
        // would do it and the menu closes by itself.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The caller may pass another widget, such as the heading's viewport, to open the menu there;
    // the position is then the middle of that widget.
    QWidget* target = at ? at : g->viewport();
    const QPoint pos = target->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &e);
    StopWaiting();
    // Only a warning, as the function still returns a value. The list is then empty, which fails a
    // caller that compares the menu's texts.
    if (!shown)
        qWarning("the grid's context menu did not open");
    return texts;
}

QString TestGridExport::exportThroughMenu(Grid* g)
{
    const QString path = m_dir->filePath(QStringLiteral("table.csv"));
    QString proposed;
    // Stands in for the file dialog: it keeps the proposed name for the check below and answers
    // with a path in the temporary folder.
    SetCsvFileDialogHook([&](const QString& name) {
        proposed = name;
        return path;
    });
    useMenu(g, QStringLiteral("ExportCsv"));
    // QCOMPARE expands to a plain return, which does not compile in a function that returns a
    // QString, hence the lambda. A mismatch is recorded as a failure, but the path is still
    // returned.
    [&] { QCOMPARE(proposed, g->window()->windowTitle() + QStringLiteral(".csv")); }();
    return path;
}

void TestGridExport::compareWithGrid(const QVector<QStringList>& csv, Grid* g)
{
    // Maps records to grid rows, because rows without text are left out of the file. With text in
    // grid rows 1, 3 and 5 the file has four records, and csv[2] is compared with grid row 3.
    QVector<int> shownRows;
    for (int r = 1; r < g->rows(); ++r) {
        bool any = false;
        for (int c = 0; c < g->cols(); ++c)
            any = any || !g->text(r, c).trimmed().isEmpty();
        if (any)
            shownRows << r;
    }
    QCOMPARE(csv.size(), shownRows.size() + 1);
    // Headings hold runs of spaces for their layout on the screen, which the file reduces to
    // single ones. value(c) gives an empty text for a short record instead of reading past its
    // end.
    for (int c = 0; c < g->cols(); ++c)
        QCOMPARE(csv[0].value(c), g->text(0, c).simplified());
    int numbers = 0;
    for (int i = 0; i < shownRows.size(); ++i) {
        const QStringList& line = csv[i + 1];
        QCOMPARE(line.size(), g->cols());
        for (int c = 0; c < g->cols(); ++c) {
            const QString shown = g->text(shownRows[i], c);
            bool gridNumber = false;
            const double want = ShownValue(shown, &gridNumber);
            if (!gridNumber || shown.contains(QRegularExpression("[A-Za-z:/]"))) {
                QCOMPARE(line[c], shown.trimmed());
                continue;
            }
            // A plain number: digits, at most a minus and one dot.
            QVERIFY2(QRegularExpression("^-?\\d+(\\.\\d+)?$").match(line[c]).hasMatch(), qPrintable(line[c]));
            // Compared as values and not as texts, since the file adds the leading zero: a shown
            // ".50" is written as "0.50".
            bool ok = false;
            QCOMPARE(line[c].toDouble(&ok), want);
            QVERIFY(ok);
            ++numbers;
        }
    }
    // Keeps the comparison from passing on labels alone: 481 rows, for example, need at least 482
    // numbers.
    QVERIFY(numbers > shownRows.size());
}

// An empty last column means that the text is not a number in this style, so it would leave the
// grid as text. The accepted rows lose symbol, grouping and percent sign but keep their decimals,
// so "69.0000" stays as it is.
void TestGridExport::plainNumber_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sym");
    QTest::addColumn<QString>("plain");
    QTest::newRow("amount") << "  $1,234,567.89" << "$" << "1234567.89";
    QTest::newRow("no leading zero") << ".00" << "$" << "0.00";
    QTest::newRow("symbol, no leading zero") << "$.50" << "$" << "0.50";
    // The minus may stand on either side of the symbol but goes out in front of the digits; two of
    // them, as in "-$-5.00" below, make it no number.
    QTest::newRow("minus after the symbol") << "$-1,234.50" << "$" << "-1234.50";
    QTest::newRow("minus before the symbol") << "-$5.00" << "$" << "-5.00";
    QTest::newRow("minus, no symbol") << "-.25" << "$" << "-0.25";
    QTest::newRow("percent") << "325.53%" << "$" << "325.53";
    QTest::newRow("shares") << "69.0000" << "$" << "69.0000";
    QTest::newRow("count") << "480" << "$" << "480";
    QTest::newRow("two-letter symbol") << " DM100,000.00" << "DM" << "100000.00";
    QTest::newRow("euro") << "€12.50" << "€" << "12.50";
    QTest::newRow("no symbol set") << "10,000.00" << "" << "10000.00";
    QTest::newRow("a symbol not the user's") << "DM5.00" << "$" << "";
    QTest::newRow("label") << "Total:" << "$" << "";
    QTest::newRow("date") << "01/15/1996" << "$" << "";
    // A grouping comma has to be followed by exactly three digits. This row has four after it and
    // "12,5" has one, so neither is guessed at.
    QTest::newRow("groups not of three") << "1,2345.00" << "$" << "";
    QTest::newRow("decimal comma") << "12,5" << "$" << "";
    QTest::newRow("two minus signs") << "-$-5.00" << "$" << "";
    QTest::newRow("symbol alone") << "$" << "$" << "";
    QTest::newRow("dot alone") << "." << "$" << "";
    QTest::newRow("name with digits") << "3M Company" << "$" << "";
    QTest::newRow("empty") << "" << "$" << "";
}

void TestGridExport::plainNumber()
{
    QFETCH(QString, shown);
    QFETCH(QString, sym);
    // No style is passed, so the one in use decides; these rows are meant for the English style.
    QTEST(PlainNumber(shown, sym), "plain");
}

void TestGridExport::csvQuotesTextAndDropsEmptyRows()
{
    Grid g(nullptr);
    g.setCols(3);
    g.setRows(6);
    g.setHeadings({"    Name of      Fund/Company", "Current   Total ", "Note"});
    // Fills grid rows 1 to 5, of which rows 2 and 4 stay empty and must not show up in the file.
    g.setBlock(1, 0, {{"Acme \"Best\" Corp", "$1,460.00", "a, b"}, {}, {"Café", "$-12.50", "line"}, {},
                      {"Total:", "$1,447.50", ""}});
    // Texts are quoted and their inner quotes doubled, numbers are bare, and an empty cell writes
    // nothing, so the last line ends in a comma before CR LF. The output begins directly with the
    // first quote, with no byte order mark.
    const QByteArray want = "\"Name of Fund/Company\",\"Current Total\",\"Note\"\r\n"
                            "\"Acme \"\"Best\"\" Corp\",1460.00,\"a, b\"\r\n"
                            "\"Café\",-12.50,\"line\"\r\n"
                            "\"Total:\",1447.50,\r\n";
    QCOMPARE(GridCsv(g, "$"), want);
    bool ok = false;
    const QVector<QStringList> back = ReadCsv(GridCsv(g, "$"), &ok);
    QVERIFY(ok);
    QCOMPARE(back.value(1), (QStringList{"Acme \"Best\" Corp", "1460.00", "a, b"}));
    QCOMPARE(back.value(2).value(0), QStringLiteral("Café"));
}

// The plain form drops the grouping but keeps the style's own decimal mark: "$-1.234,50" becomes
// "-1234,50" with DotComma and not "-1234.50".
void TestGridExport::plainNumberInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("plain");
    const NumberStyle en = NumberStyle::English, dot = NumberStyle::DotComma, blank = NumberStyle::BlankComma;
    QTest::newRow("en amount") << en << "$-1,234.50" << "-1234.50";
    QTest::newRow("en, a comma style's amount") << en << "1.234,50" << "";
    QTest::newRow("dot amount") << dot << "$-1.234,50" << "-1234,50";
    QTest::newRow("dot millions") << dot << "  $1.234.567,89" << "1234567,89";
    QTest::newRow("dot no leading zero") << dot << ",00" << "0,00";
    QTest::newRow("dot percent") << dot << "325,53%" << "325,53";
    QTest::newRow("dot shares") << dot << "69,0000" << "69,0000";
    QTest::newRow("dot count") << dot << "480" << "480";
    QTest::newRow("dot, an English amount") << dot << "1,234.50" << "";
    // The period groups digits in this style, so it needs three digits after it; "12.5" must not
    // be read as twelve and a half or as 125.
    QTest::newRow("dot, groups not of three") << dot << "12.5" << "";
    QTest::newRow("dot date") << dot << "15.01.1996" << "";
    QTest::newRow("blank amount") << blank << "$1 234 567,89" << "1234567,89";
    QTest::newRow("blank minus") << blank << "-12,50" << "-12,50";
    QTest::newRow("blank, groups not of three") << blank << "1 23,00" << "";
    QTest::newRow("blank, a period") << blank << "1.234,50" << "";
}

void TestGridExport::plainNumberInEachStyle()
{
    QFETCH(NumberStyle, style);
    QFETCH(QString, shown);
    // The style is passed before it is put in use, so this call shows that the argument is obeyed
    // whatever style is set.
    QTEST(PlainNumber(shown, QStringLiteral("$"), style), "plain");
    // The style in use is the one taken when none is given.
    SetNumberStyle(style);
    QTEST(PlainNumber(shown, QStringLiteral("$")), "plain");
}

void TestGridExport::csvInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QStringList>("cells"); // a row of the grid as shown
    QTest::addColumn<QByteArray>("line");   // its CSV line
    // The name holds a semicolon, a comma and quotes, so it needs quoting whichever delimiter the
    // style has. The two styles with a decimal comma separate fields by semicolons, as 1460,00
    // would otherwise fall into two fields.
    QTest::newRow("en") << NumberStyle::English << QStringList{"Acme; \"Best\", Corp", "$1,460.00", "-.25", "7.5%"}
                        << QByteArray("\"Acme; \"\"Best\"\", Corp\",1460.00,-0.25,7.5\r\n");
    QTest::newRow("dot") << NumberStyle::DotComma << QStringList{"Acme; \"Best\", Corp", "$1.460,00", "-,25", "7,5%"}
                         << QByteArray("\"Acme; \"\"Best\"\", Corp\";1460,00;-0,25;7,5\r\n");
    QTest::newRow("blank") << NumberStyle::BlankComma
                           << QStringList{"Acme; \"Best\", Corp", "$1 460,00", "-,25", "7,5%"}
                           << QByteArray("\"Acme; \"\"Best\"\", Corp\";1460,00;-0,25;7,5\r\n");
}

void TestGridExport::csvInEachStyle()
{
    QFETCH(NumberStyle, style);
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, line);
    SetNumberStyle(style);
    Grid g(nullptr);
    g.setCols(4);
    // Heading row, the row of cells and one empty row. The last is not written, which is why the
    // parsed table below has two rows.
    g.setRows(3);
    g.setHeadings({"Name", "Total", "Gain", "Rate"});
    g.setBlock(1, 0, {cells});
    const QByteArray csv = GridCsv(g, "$");
    const QChar delimiter = CsvDelimiter(style);
    // The heading line is built with the delimiter that CsvDelimiter gives, while the expected
    // data line spells it out, so a wrong delimiter shows up in one of them.
    QCOMPARE(csv, "\"Name\"" + QByteArray(1, char(delimiter.unicode())) + "\"Total\""
                      + QByteArray(1, char(delimiter.unicode())) + "\"Gain\"" + QByteArray(1, char(delimiter.unicode()))
                      + "\"Rate\"\r\n" + line);
    // Passing the style has to give the same bytes as leaving it out while that style is in use.
    QCOMPARE(GridCsv(g, "$", style), csv);
    bool ok = false;
    const QVector<QStringList> back = ReadCsv(csv, &ok, delimiter);
    QVERIFY(ok);
    QCOMPARE(back.value(1).value(0), cells.value(0));
    // The import's own reader takes the file as it stands: its delimiter and
    // its decimal mark are found, and the amounts read back.
    const Csv::Dialect d = Csv::GuessDialect(csv);
    QCOMPARE(d.delimiter, delimiter);
    const Csv::Table t = Csv::Parse(Csv::DialectText(csv, d), d.delimiter, d.quote);
    QCOMPARE(t.rows(), 2);
    QCOMPARE(t.text(1, 0), cells.value(0));
    const QList<QStringView> amounts{t.cell(1, 1), t.cell(1, 2), t.cell(1, 3)};
    const std::optional<Csv::DecimalMark> mark = Csv::GuessDecimalMark(amounts);
    // Checked before the mark is dereferenced below, as reading an empty optional is undefined.
    QVERIFY(mark);
    // The expected value is an optional too, so an amount that could not be read fails the
    // comparison instead of being dereferenced.
    QCOMPARE(Csv::ReadAmount(t.cell(1, 1), *mark), std::optional<Currency>(Currency::fromInt(1460)));
    QCOMPARE(Csv::ReadAmount(t.cell(1, 2), *mark), std::optional<Currency>(Currency::fromDouble(-0.25)));
}

void TestGridExport::everyResultGridHasTheMenu_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("grid"); // empty: the calculator's result grid
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString();
    QTest::newRow("prices") << "CurrValue" << "Grid8";
    QTest::newRow("assets") << "DispNet" << "Grid6";
    QTest::newRow("liabilities") << "DispNet" << "Grid7";
}

void TestGridExport::everyResultGridHasTheMenu()
{
    QFETCH(QString, screen);
    QFETCH(QString, grid);
    QWidget* w = nullptr;
    Grid* g = nullptr;
    // A name that is not in the calculators' list gives null, and the screen is then made by hand
    // in the branches below.
    if (const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(screen))) {
        CalculatorFrame* calc = row->make();
        w = calc;
        g = calc->grid();
    } else if (screen == "CurrValue") {
        DisplayBook::Fill();
        w = new CurrValue;
    } else {
        w = new DispNet;
    }
    m_windows << w;
    w->show();
    // Only the screens that are not calculators name a grid; the others keep the one taken from
    // calc->grid() above.
    if (!grid.isEmpty())
        g = Find<Grid>(w, grid);
    QVERIFY(g);
    const QStringList want{"Copy Table", "Export CSV..."};
    // An empty action name only reads the menu and closes it. Comparing the whole list checks the
    // order too, and that there are no further entries.
    QCOMPARE(useMenu(g, QString()), want);
    // Over the heading row as over the rows below it.
    QCOMPARE(useMenu(g, QString(), g->headingView()->viewport()), want);
}

void TestGridExport::everyCalculatorsResultExported_data()
{
    QTest::addColumn<QString>("screen");
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

// Each calculator's result, calculated from the entries it opens with, leaves
// as the CSV of exactly what its grid shows.
void TestGridExport::everyCalculatorsResultExported()
{
    QFETCH(QString, screen);
    const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(screen));
    CalculatorFrame* calc = row->make();
    m_windows << calc;
    calc->show();
    QApplication::setActiveWindow(calc);
    for (const TypedEntry& e : row->example)
        TypeInto(Find<QWidget>(calc, e.field), e.text, nullptr);
    FocusOn(calc->button(CalculatorFrame::Calc));
    QTest::mouseClick(calc->button(CalculatorFrame::Calc), Qt::LeftButton);
    QCOMPARE(m_msgs->count(), 0);
    // Without result rows the comparison with the grid would have nothing to compare.
    QVERIFY(State().RowCount > 0);
    QFile f(exportThroughMenu(calc->grid()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    bool ok = false;
    const QVector<QStringList> csv = ReadCsv(f.readAll(), &ok);
    QVERIFY(ok);
    compareWithGrid(csv, calc->grid());
    // Asked a second time because the export has run since the first check and must not have
    // raised a message either.
    QCOMPARE(m_msgs->count(), 0);
}

void TestGridExport::loanOf480MonthsExported()
{
    auto* screen = new CdnMort(Mortgage::Loan);
    m_windows << screen;
    screen->show();
    QApplication::setActiveWindow(screen);
    auto* term = Find<QComboBox>(screen, "InTerm");
    // The term is typed into the combo box rather than picked from its list.
    TypeInto(term, "480", Find<QComboBox>(screen, "Comperiod"));
    FocusOn(Find<QPushButton>(screen, "Calc4"));
    QTest::mouseClick(Find<QPushButton>(screen, "Calc4"), Qt::LeftButton);
    Grid* g = Find<Grid>(screen, "Grid4");
    // QCOMPARE wants the same type on both sides, hence the cast of 480.
    QCOMPARE(State().RowCount, int16_t(480));

    QFile f(exportThroughMenu(g));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    bool ok = false;
    const QVector<QStringList> csv = ReadCsv(bytes, &ok);
    QVERIFY(ok);
    // Looks at the raw bytes, so it also covers quoted fields.
    QVERIFY(!bytes.contains('$'));
    // 480 months and the total row.
    QCOMPARE(csv.size(), 1 + 480 + 1);
    QCOMPARE(csv[0], (QStringList{"Month Number", "Interest Payment", "Principal Payment", "Remaining Balance"}));
    // With the heading at index 0, csv[n] is month n: csv[480] is the last month and csv[481] the
    // total row.
    QCOMPARE(csv[1].value(0), QStringLiteral("1"));
    QCOMPARE(csv[480].value(0), QStringLiteral("480"));
    QCOMPARE(csv[481].value(0), QStringLiteral("Total:"));
    QCOMPARE(csv[481].value(2), QStringLiteral("10000.00"));
    QCOMPARE(csv[481].value(3), QStringLiteral("0.00"));
    // The parsed fields no longer show which of them were quoted, so the bytes are checked too:
    // label in quotes, amounts bare, CR LF at the very end. The interest is taken from the parsed
    // row, which leaves its amount open here.
    QVERIFY(bytes.endsWith("\"Total:\"," + csv[481].value(1).toLatin1() + ",10000.00,0.00\r\n"));
    compareWithGrid(csv, g);
    QCOMPARE(m_msgs->count(), 0);
}

void TestGridExport::fundValueTableExported()
{
    DisplayBook::Fill();
    auto* prices = new CurrValue;
    m_windows << prices;
    prices->show();
    QApplication::setActiveWindow(prices);
    Grid* pg = Find<Grid>(prices, "Grid8");
    const double typed[] = {20, 3, 60};
    // Enters one price per fund, in column 1 of rows 1 to 3: the click makes the cell current and
    // the digits are then typed into the grid.
    for (int fund = 1; fund <= 3; ++fund) {
        FocusOn(pg);
        QTest::mouseClick(pg->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pg->visualRect(pg->model()->index(fund, 1)).center());
        QTest::keyClicks(pg, QString::number(typed[fund - 1]));
    }
    QTest::mouseClick(Find<QPushButton>(prices, "CurValOK"), Qt::LeftButton);
    // Pressing OK opens the value table as a window of its own, which cleanup deletes by its name.
    QWidget* table = TopLevel(QStringLiteral("Table1"));
    QVERIFY(table);
    Grid* g = Find<Grid>(table, "Grid5");
    QCOMPARE(g->text(6, 4), QStringLiteral("$1,460.00"));

    QFile f(exportThroughMenu(g));
    QVERIFY(f.open(QIODevice::ReadOnly));
    bool ok = false;
    const QVector<QStringList> csv = ReadCsv(f.readAll(), &ok);
    QVERIFY(ok);
    // The grid has its totals in row 6, but the file has just the heading, three funds and the
    // total, as the empty rows between are dropped. Grid row 6 is therefore csv[4].
    QCOMPARE(csv.size(), 5);
    QCOMPARE(csv[0], (QStringList{"Name of Fund/Company", "Number of Shares", "Book Cost", "Current Price",
                                  "Current Total", "Gain or Loss $", "Gain or Loss %"}));
    // The figures hang together: 10 shares at 20.00 make 200.00, less the cost of 47.00 leaves a
    // gain of 153.00, and 153 / 47 is 325.53 percent.
    QCOMPARE(csv[1], (QStringList{"Growth Fund", "10.0000", "47.00", "20.00", "200.00", "153.00", "325.53"}));
    // The total row has no price, so that field is empty. The gain is 1460.00 - 1082.00 = 378.00,
    // which is 34.94 percent of the cost.
    QCOMPARE(csv[4], (QStringList{"Total:", "69.0000", "1082.00", "", "1460.00", "378.00", "34.94"}));
    compareWithGrid(csv, g);
}

void TestGridExport::ctrlCCopiesTheSelectedBlock()
{
    auto* screen = new CdnMort(Mortgage::Loan);
    m_windows << screen;
    screen->show();
    QApplication::setActiveWindow(screen);
    QTest::mouseClick(Find<QPushButton>(screen, "Calc4"), Qt::LeftButton);
    Grid* g = Find<Grid>(screen, "Grid4");
    // Month 1 to 2, interest and principal: click, then Shift+click.
    FocusOn(g);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(g->model()->index(1, 1)).center());
    // The Shift+click stretches the selection from the cell clicked before to this one, giving a
    // block of two rows by two columns.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      g->visualRect(g->model()->index(2, 2)).center());
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    // The headings of the selected columns come first and the month column is left out. Cells are
    // parted by tabs and every line, the last included, ends in a single LF.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Interest Payment\tPrincipal Payment\n%1\t%2\n%3\t%4\n")
                 .arg(g->text(1, 1), g->text(1, 2), g->text(2, 1), g->text(2, 2)));
    // Pins one amount, since the comparison above takes its expected texts from the grid and would
    // also hold for empty cells.
    QCOMPARE(g->text(1, 1), QStringLiteral("83.33"));
}

void TestGridExport::ctrlCWithoutSelectionCopiesTheWholeTable()
{
    Grid g(nullptr);
    g.setCols(2);
    g.setRows(5);
    g.setHeadings({"Year", "  Current     Value"});
    g.setBlock(1, 0, {{"1", "$1,100.00"}, {"2", "$1,210.00"}, {}, {"Total:", "$2,310.00"}});
    g.show();
    g.clearSelection();
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    // Unlike the CSV, the clipboard text keeps symbols and thousands commas. The empty row is left
    // out and the heading's runs of spaces become single ones.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Year\tCurrent Value\n1\t$1,100.00\n2\t$1,210.00\nTotal:\t$2,310.00\n"));
}

void TestGridExport::copyTableFromTheMenu()
{
    auto* g = new Grid(nullptr);
    m_windows << g;
    g->setCols(2);
    g->setRows(3);
    g->setHeadings({"Year", "Value"});
    g->setBlock(1, 0, {{"1", "$5.00"}, {"Total:", "$5.00"}});
    g->show();
    g->setCurrentCell(1, 1); // a selected cell: the menu still copies it all
    useMenu(g, QStringLiteral("CopyTable"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Year\tValue\n1\t$5.00\nTotal:\t$5.00\n"));
}

// Returns null when the screen is unknown, a message appeared or no rows came out, so callers
// verify the pointer before using it. The window is in m_windows by then and cleanup deletes it in
// any case.
CalculatorFrame* TestGridExport::calculated(const QString& screen)
{
    const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(screen));
    if (!row)
        return nullptr;
    CalculatorFrame* calc = row->make();
    m_windows << calc;
    calc->show();
    QApplication::setActiveWindow(calc);
    for (const TypedEntry& e : row->example)
        TypeInto(Find<QWidget>(calc, e.field), e.text, nullptr);
    FocusOn(calc->button(CalculatorFrame::Calc));
    QTest::mouseClick(calc->button(CalculatorFrame::Calc), Qt::LeftButton);
    return m_msgs->count() == 0 && State().RowCount > 0 ? calc : nullptr;
}

// The first Down highlights the first entry, so one press reaches Copy Table and two reach Export
// CSV. Key and modifiers are kept as int and turned back into their enums for the key click.
void TestGridExport::menuFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("downs");
    QTest::addColumn<bool>("exports");
    QTest::newRow("Menu key, Copy Table") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 1 << false;
    QTest::newRow("Menu key, Export CSV") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 2 << true;
    QTest::newRow("Shift+F10, Copy Table") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 1 << false;
    QTest::newRow("Shift+F10, Export CSV") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 2 << true;
}

// The grid's menu is worked from the keyboard alone: the Menu key or
// Shift+F10 opens it by the current cell, the arrows choose and Enter takes.
void TestGridExport::menuFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, downs);
    QFETCH(bool, exports);
    CalculatorFrame* calc = calculated(QStringLiteral("Plan401K"));
    QVERIFY(calc);
    Grid* g = calc->grid();
    const QString path = m_dir->filePath(QStringLiteral("keys.csv"));
    int asked = 0;
    // Counts the calls, so that the copy rows can show that no file was asked for and the export
    // rows that it was asked for once.
    SetCsvFileDialogHook([&](const QString&) {
        ++asked;
        return path;
    });
    g->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A key event reaches the right handler only if the grid has the focus, which also needs its
    // window to be active.
    QVERIFY(g->hasFocus());
    bool shown = false;
    QRect menuAt;
    WhenShown(QStringLiteral("GridMenu"), [&](QWidget* menu) {
        shown = true;
        // Taken while the menu is open; the position is checked once it has closed.
        menuAt = menu->geometry();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(g, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    StopWaiting();
    QVERIFY(shown);
    // Opened over the grid, by its current cell.
    const QRect gridOnScreen(g->mapToGlobal(QPoint(0, 0)), g->size());
    // Only the top left corner is checked, as a menu opened near the edge may reach beyond the
    // grid.
    QVERIFY2(gridOnScreen.contains(menuAt.topLeft()), "the menu opened away from the grid");
    if (exports) {
        QCOMPARE(asked, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must equal, byte for byte, what GridCsv gives for the grid's present contents
        // and the symbol in use.
        QCOMPARE(f.readAll(), GridCsv(*g, State().CurrSym));
        // Holds because init emptied the clipboard: an export must put nothing there.
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    } else {
        QCOMPARE(asked, 0);
        QCOMPARE(QApplication::clipboard()->text(), GridCopyText(*g, true));
    }
    // The grid keeps the focus of its window: the window's activation comes
    // back from the closed menu in its own time, and the focus with it.
    QTRY_COMPARE(calc->focusWidget(), static_cast<QWidget*>(g));
}

void TestGridExport::ctrlCAfterCalculateCopiesTheWholeTable_data()
{
    QTest::addColumn<QString>("screen");
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
}

// Calculate makes a cell current on some screens; the user did not select
// it, so Ctrl+C right after copies the whole table. A cell the user then
// clicks is a selection, and Ctrl+C copies it alone.
void TestGridExport::ctrlCAfterCalculateCopiesTheWholeTable()
{
    QFETCH(QString, screen);
    CalculatorFrame* calc = calculated(screen);
    QVERIFY(calc);
    Grid* g = calc->grid();
    g->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    const QString whole = QApplication::clipboard()->text();
    QCOMPARE(whole, GridCopyText(*g, true));
    // Both sides of the comparison above come from the grid's own copying, so this makes sure
    // there is a heading and at least one row in it.
    QVERIFY(whole.count('\n') >= 2);
    // The two screens named here are let off the check for a total row.
    QVERIFY(whole.contains(QStringLiteral("Total:")) || screen == QLatin1String("Compound")
            || screen == QLatin1String("SavingComp"));

    const QRect cell = g->visualRect(g->model()->index(2, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    // One cell still brings its heading: with the heading "Value" and the cell " $5.00" the
    // clipboard would hold "Value\n$5.00\n".
    QCOMPARE(QApplication::clipboard()->text(),
             g->text(0, 1).simplified() + QLatin1Char('\n') + g->text(2, 1).trimmed() + QLatin1Char('\n'));
}

void TestGridExport::cancelWritesNothing()
{
    auto* g = new Grid(nullptr);
    m_windows << g;
    g->setWindowTitle("Results");
    g->show();
    int asked = 0;
    // An empty path is the hook's way of saying that the user cancelled the dialog.
    SetCsvFileDialogHook([&](const QString&) {
        ++asked;
        return QString();
    });
    QVERIFY(!ExportGridCsv(*g));
    // Shows that the export got as far as asking, so the false result comes from the cancelled
    // dialog and not from an earlier exit.
    QCOMPARE(asked, 1);
    QCOMPARE(m_msgs->count(), 0);
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestGridExport::failedWriteIsReported()
{
    auto* g = new Grid(nullptr);
    m_windows << g;
    g->setWindowTitle("Results");
    g->show();
    // The folder chosen does not exist (removed after the dialog closed).
    const QString path = m_dir->filePath(QStringLiteral("gone/table.csv"));
    // The temporary folder exists but its subfolder "gone" does not, so the file cannot be created
    // there.
    SetCsvFileDialogHook([&](const QString&) { return path; });
    QVERIFY(!ExportGridCsv(*g));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().title, QStringLiteral("Saving Error"));
    QVERIFY(m_msgs->last().text.startsWith(QStringLiteral("The table could not be saved as\n") + path + "\n\n"));
    // The reason after the blank line is not compared word for word, only required to be there:
    // the message must be longer than its fixed sentence with three line breaks plus the path.
    QVERIFY(m_msgs->last().text.size() > QString("The table could not be saved as\n\n\n").size() + path.size());
    QVERIFY(!QFile::exists(path));
}

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
