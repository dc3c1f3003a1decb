#include <QTest>
#include "common/PrintColumns.h"
#include "common/PrintPages.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "TestCore.h"

// The printer as a text device (the recording every report test prints
// into), the lines per page, the set-up of a printout and the page counter.
class TestPrintPages : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }

    void columnsAndItems();
    void lineEndsInsideText();
    void numberItems_data();
    void numberItems();
    void noEmptyLastPage();
    void linesPerPage_data();
    void linesPerPage();
    void setupPrinterFonts_data();
    void setupPrinterFonts();
    void pageCounterBreaks();
    void wideFieldShiftsTheRest_data();
    void wideFieldShiftsTheRest();
    void printColumns_data();
    void printColumns();
};

void TestPrintPages::columnsAndItems()
{
    RecordingPrinter p;
    p.tab(5);
    p.print(QStringLiteral("abc"));
    p.tab(8);            // exactly at column 8: stays on the line
    p.print(QStringLiteral("de"));
    p.tab(3);            // past column 3: column 3 of the next line
    p.print(QStringLiteral("x"));
    p.endLine();
    p.endLine();         // an empty line
    p.tab(0);            // below column 1 counts as column 1
    p.print(QStringLiteral("y"));
    p.endLine();
    const QStringList expected{QStringLiteral("    abcde"), QStringLiteral("  x"), QString(), QStringLiteral("y")};
    QCOMPARE(p.allLines(), expected);
}

void TestPrintPages::lineEndsInsideText()
{
    RecordingPrinter p;
    p.print(QStringLiteral("\r\n a\r\n b\r\n"));
    p.print(QStringLiteral("c\nd"));
    p.endLine();
    const QStringList expected{QString(), QStringLiteral(" a"), QStringLiteral(" b"), QStringLiteral("c"),
                               QStringLiteral("d")};
    QCOMPARE(p.allLines(), expected);
}

void TestPrintPages::numberItems_data()
{
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("printed");
    QTest::newRow("one") << 1LL << " 1 ";
    QTest::newRow("twelve") << 12LL << " 12 ";
    QTest::newRow("zero") << 0LL << " 0 ";
    QTest::newRow("negative") << -5LL << "-5 ";
}

void TestPrintPages::numberItems()
{
    QFETCH(long long, value);
    QFETCH(QString, printed);
    RecordingPrinter p;
    p.print(QStringLiteral("Page"));
    p.printNumber(value);
    p.endLine();
    QCOMPARE(p.allLines(), QStringList{QStringLiteral("Page") + printed});
}

void TestPrintPages::noEmptyLastPage()
{
    RecordingPrinter p;
    p.print(QStringLiteral("one"));
    p.endLine();
    QCOMPARE(p.page(), 1);
    EndPrintout(p);
    QCOMPARE(p.documents().size(), 1);
    QCOMPARE(p.pages().size(), 1);

    // A new page that gets a line is printed, and the page number follows it.
    RecordingPrinter q;
    q.print(QStringLiteral("one"));
    q.newPage();
    QCOMPARE(q.page(), 2);
    q.endLine();
    EndPrintout(q);
    QCOMPARE(q.pages().size(), 2);
    QCOMPARE(q.pages().at(0), QStringList{QStringLiteral("one")});
    QCOMPARE(q.pages().at(1), QStringList{QString()});
}

void TestPrintPages::linesPerPage_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("lines");
    QTest::newRow("240") << 240.0 << 58;
    QTest::newRow("264") << 264.0 << 52;
    QTest::newRow("tie up to even: 41.5") << 320.0 << 42;
    QTest::newRow("tie down to even: 74.5") << 192.0 << 74;
    QTest::newRow("417") << 417.0 << 30;
}

void TestPrintPages::linesPerPage()
{
    QFETCH(double, height);
    QFETCH(int, lines);
    QCOMPARE(LinesPerPage(height), lines);
    // Measured by SetupPrinter on a printer whose line is that high.
    RecordingPrinter p;
    p.setTextHeight(height);
    State().PageLines = 59;
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), lines);
}

void TestPrintPages::setupPrinterFonts_data()
{
    QTest::addColumn<int>("ptrFont");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pageLines");
    // The recording printer's line is 24 twips per point.
    QTest::newRow("0: printer's own font") << 0 << "Default" << 10.0 << false << 58;
    QTest::newRow("1") << 1 << "Courier New" << 10.0 << true << 58;
    QTest::newRow("2") << 2 << "Courier New" << 11.0 << true << 52;
    QTest::newRow("3: measured after the font is set") << 3 << "Courier New" << 12.0 << true << 47;
}

void TestPrintPages::setupPrinterFonts()
{
    QFETCH(int, ptrFont);
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(int, pageLines);
    State().PtrFont = int16_t(ptrFont);
    RecordingPrinter p;
    SetupPrinter(p);
    p.print(QStringLiteral("x"));
    p.endLine();
    QCOMPARE(p.fontName(), name);
    QCOMPARE(p.fontSize(), size);
    QCOMPARE(p.fontBold(), bold);
    QCOMPARE(int(State().PageLines), pageLines);
    // The first line of every printout is the empty line of the set-up.
    QCOMPARE(p.allLines(), (QStringList{QString(), QStringLiteral("x")}));
}

void TestPrintPages::pageCounterBreaks()
{
    // Counter from 22, restart 6, 58 lines a page: a break after the 36th
    // line and then after every 52.
    RecordingPrinter p;
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), 58);
    PageCounter counter(p, 22, 6, [](TextPrinter& q) { q.print(QStringLiteral("HEAD")); q.endLine(); });
    for (int i = 1; i <= 36 + 52 + 10; ++i) {
        p.print(QString::number(i));
        p.endLine();
        counter.lineDone();
    }
    EndPrintout(p);
    const auto pages = p.pages();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0].mid(pages[0].size() - 4),
             (QStringList{QStringLiteral("36"), QString(), QString(), Footer(1)}));
    QCOMPARE(pages[1].mid(0, 3), (QStringList{QString(), QStringLiteral("HEAD"), QStringLiteral("37")}));
    QCOMPARE(pages[1].mid(pages[1].size() - 4),
             (QStringList{QStringLiteral("88"), QString(), QString(), Footer(2)}));
    QCOMPARE(pages[2].last(), QStringLiteral("98"));
}

void TestPrintPages::wideFieldShiftsTheRest_data()
{
    QTest::addColumn<QStringList>("fields"); // printed at columns 1, 11, 21
    QTest::addColumn<QString>("line");
    // Fields that fit stay at their columns.
    QTest::newRow("fits") << QStringList{"  12.00", "   3.50", "ok"} << "  12.00      3.50   ok";
    QTest::newRow("ends at the next column")
        << QStringList{"1234567890", "abc", "z"} << "1234567890abc       z";
    // A field one column too wide pushes the next one right, one blank after it.
    QTest::newRow("one too wide") << QStringList{"12345678901", "abc", "z"} << "12345678901 abc     z";
    // Far too wide: both following fields move, nothing goes to the next line.
    QTest::newRow("pushes two") << QStringList{"$12,500,000,000.00", "$1,244,338.40", "%"}
                                << "$12,500,000,000.00 $1,244,338.40 %";
}

void TestPrintPages::wideFieldShiftsTheRest()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    RecordingPrinter p;
    p.printAt(1, fields[0]);
    p.printAt(11, fields[1]);
    p.printAt(21, fields[2]);
    p.endLine();
    p.endDoc();
    QCOMPARE(p.allLines(), QStringList{line});
}

using Lines = QList<QStringList>;
Q_DECLARE_METATYPE(Lines)

// A label at column 2, figures in columns 10..17 and 20..27, a label at 30;
// every line fitted before any is printed. An empty text in a line leaves
// that column out of it.
void TestPrintPages::printColumns_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("fits")
        << Lines{{"Cash", "   12.00", "    3.50", "ok"}, {"Bonds", "  100.00", "  100.00", "ok"}}
        << QStringList{Cols({{2, "Cash"}, {10, "   12.00"}, {20, "    3.50"}, {30, "ok"}}),
                       Cols({{2, "Bonds"}, {10, "  100.00"}, {20, "  100.00"}, {30, "ok"}})};
    // Wider than its column, with room before it: it ends where the column
    // does, and so does the figure above it.
    QTest::newRow("room before the column")
        << Lines{{"Cash", "   12.00", "    3.50", "ok"}, {"Bonds", "234,567.00", "  100.00", "ok"}}
        << QStringList{Cols({{2, "Cash"}, {10, "   12.00"}, {20, "    3.50"}, {30, "ok"}}),
                       Cols({{2, "Bonds"}, {8, "234,567.00"}, {20, "  100.00"}, {30, "ok"}})};
    // A figure that would touch the label before it widens its column: it
    // and everything after it move right, on both lines.
    QTest::newRow("widens and shifts")
        << Lines{{"Cash", "   12.00", "    3.50", "ok"}, {"Total assets", "12,345.00", "  100.00", "ok"}}
        << QStringList{Cols({{2, "Cash"}, {16, "   12.00"}, {26, "    3.50"}, {36, "ok"}}),
                       Cols({{2, "Total assets"}, {15, "12,345.00"}, {26, "  100.00"}, {36, "ok"}})};
    // Two figures that would meet: the second column widens by what it needs.
    QTest::newRow("figure after figure")
        << Lines{{"A", "12345678", "12345678", "ok"}, {"B", "1", "123456789012", "ok"}}
        << QStringList{Cols({{2, "A"}, {10, "12345678"}, {23, "12345678"}, {33, "ok"}}),
                       Cols({{2, "B"}, {17, "1"}, {19, "123456789012"}, {33, "ok"}})};
    // A blank figure keeps its blanks; an empty label its column.
    QTest::newRow("blank figure, no label")
        << Lines{{"", "        ", "    3.50", ""}} << QStringList{Cols({{2, ""}, {10, "        "}, {20, "    3.50"}})};
}

void TestPrintPages::printColumns()
{
    QFETCH(Lines, lines);
    QFETCH(QStringList, printed);
    PrintColumns columns({{2, 0}, {10, 8}, {20, 8}, {30, 0}});
    QList<PrintColumns::Line> pieces;
    for (const QStringList& l : lines) {
        PrintColumns::Line line;
        for (int i = 0; i < l.size(); ++i)
            if (!l[i].isEmpty() || i == 0)
                line.append({i, l[i]});
        pieces.append(line);
        columns.fit(line);
    }
    RecordingPrinter p;
    QStringList texts;
    for (const PrintColumns::Line& line : pieces) {
        columns.print(p, line);
        p.endLine();
        texts << columns.text(line);
    }
    p.endDoc();
    QCOMPARE(p.allLines(), printed);
    QCOMPARE(texts, printed);
}

QTEST_GUILESS_MAIN(TestPrintPages)
#include "tst_printpages.moc"
