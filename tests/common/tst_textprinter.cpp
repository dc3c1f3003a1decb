/*
 * Tests text printing from single items up to finished PDF files. RecordingPrinter keeps lines and
 * pages in memory, so columns, line ends, page breaks and breakdowns can be compared exactly;
 * QtTextPrinter writes real PDFs, which are read back or measured. Printing takes the font choice,
 * the lines per page and the report's figures from State(), so a test fills that in before it
 * prints. init collects the paths of finished PDFs in m_opened, and cleanup withdraws whatever
 * printer a test has put in place.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "calc/growth/GrowthPrintouts.h"
#include "common/Printing.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "TestSupport.h"

namespace {


// The text of a PDF laid out by pdftotext in columns of `pitch` points.
QString PdfText(const QString& path, double pitch)
{
    // Without the tool the result is an empty string. pdfEndToEnd looks for the tool itself first
    // and skips, so there an empty text means a failure.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // "-fixed" makes the tool place the characters in columns `pitch` points wide, which is why
    // the caller has to measure the font. The final "-" sends the text to standard output.
    p.start(tool, {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(pitch), path,
                   QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A savings projection of 100.00 a year at 10% for 3 years, as Calculate leaves it.
void FillSavings3Years()
{
    SharedState& s = State();
    s.InVals.allocate(8);
    s.ValTable.allocate(5, 101);
    // Slots 2, 3 and 4 hold the yearly amount, the rate in percent and the number of years.
    s.InVals(2) = Currency::fromInt(100);
    s.InVals(3) = Currency::fromInt(10);
    s.InVals(4) = Currency::fromInt(3);
    // Interest is earned on the old balance plus the new payment: year 2 gives (110 + 100) * 10% =
    // 21 and a value of 231, year 3 gives 33.1 and 364.1. The fourth row is the total, with 300
    // paid in and 10 + 21 + 33.1 = 64.1 earned.
    const double rows[4][4] = {{1, 100, 10, 110}, {2, 100, 21, 231}, {3, 100, 33.1, 364.1}, {3, 300, 64.1, 364.1}};
    // ValTable takes the column first and counts from 1, so rows[1][3], the 231, goes to
    // ValTable(4, 2).
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s.ValTable(c + 1, r + 1) = Currency::fromDouble(rows[r][c]);
    // Counts the years only; the total stands in the row after them.
    s.RowCount = 3;
}
} // namespace

class TestTextPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void columnsAndItems();
    void lineEndsInsideText();
    void numberItems_data();
    void numberItems();
    void noEmptyLastPage();
    void linesPerPage_data();
    void linesPerPage();
    void setupPrinterFonts_data();
    void setupPrinterFonts();
    void setupPrinterFailureKeepsPageLines();
    void pageCounterBreaks();
    void confirmAndFailure();

    void pdfEndToEnd_data();
    void pdfEndToEnd();
    void pdfNoEmptyLastPage();
    void printImageToPdf();
    void startupWithoutPrinter();
    void wideFieldShiftsTheRest_data();
    void wideFieldShiftsTheRest();
    void wideReportFitsThePage();

private:
    // Stands in for the home folder in the PDF tests. It is removed together with the test object,
    // after the last test.
    QTemporaryDir m_home;
    QStringList m_opened;
};

void TestTextPrinter::init()
{
    FreshState();
    m_opened.clear();
    // Paths are recorded here in place of a viewer being opened. The list was emptied just before,
    // so its size counts the PDFs of the current test alone.
    SetPdfViewerHook([this](const QString& path) { m_opened << path; });
    SetPdfOnly(true);
}

void TestTextPrinter::cleanup()
{
    // The printers given to SetTestPrinter are locals of the test functions. Taking the pointer
    // back here, even after a failed check, keeps it from pointing at a destroyed printer.
    SetTestPrinter(nullptr);
}

void TestTextPrinter::columnsAndItems()
{
    RecordingPrinter p;
    // Columns count from 1, so tab(5) leaves four blanks. "abc" then fills columns 5 to 7 and the
    // next free column is 8.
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

void TestTextPrinter::lineEndsInsideText()
{
    RecordingPrinter p;
    // "\r\n" is a single line end. The first one gives an empty line, and the last one leaves the
    // printer at the start of a new line, where "c" begins without a further empty line between.
    p.print(QStringLiteral("\r\n a\r\n b\r\n"));
    p.print(QStringLiteral("c\nd"));
    p.endLine();
    const QStringList expected{QString(), QStringLiteral(" a"), QStringLiteral(" b"), QStringLiteral("c"),
                               QStringLiteral("d")};
    QCOMPARE(p.allLines(), expected);
}

void TestTextPrinter::numberItems_data()
{
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("printed");
    // A number is followed by one blank, and a number that is not negative also has a blank where
    // the sign would stand: 12 prints as " 12 " and -5 as "-5 ".
    QTest::newRow("one") << 1LL << " 1 ";
    QTest::newRow("twelve") << 12LL << " 12 ";
    QTest::newRow("zero") << 0LL << " 0 ";
    QTest::newRow("negative") << -5LL << "-5 ";
}

void TestTextPrinter::numberItems()
{
    QFETCH(long long, value);
    QFETCH(QString, printed);
    RecordingPrinter p;
    p.print(QStringLiteral("Page"));
    p.printNumber(value);
    p.endLine();
    QCOMPARE(p.allLines(), QStringList{QStringLiteral("Page") + printed});
}

void TestTextPrinter::noEmptyLastPage()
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
    // This empty line alone makes the second page count, so the page is printed and holds one
    // empty string.
    q.endLine();
    EndPrintout(q);
    QCOMPARE(q.pages().size(), 2);
    QCOMPARE(q.pages().at(0), QStringList{QStringLiteral("one")});
    QCOMPARE(q.pages().at(1), QStringList{QString()});
}

void TestTextPrinter::linesPerPage_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("lines");
    // The rows agree with 15840 / height - 8, rounded with ties to even: 240 gives 66 - 8 = 58,
    // 320 gives 49.5 - 8 = 41.5 and so 42, 192 gives 82.5 - 8 = 74.5 and so 74.
    QTest::newRow("240") << 240.0 << 58;
    QTest::newRow("264") << 264.0 << 52;
    QTest::newRow("tie up to even: 41.5") << 320.0 << 42;
    QTest::newRow("tie down to even: 74.5") << 192.0 << 74;
    QTest::newRow("417") << 417.0 << 30;
}

void TestTextPrinter::linesPerPage()
{
    QFETCH(double, height);
    QFETCH(int, lines);
    QCOMPARE(LinesPerPage(height), lines);
    // Measured by SetupPrinter on a printer whose line is that high.
    RecordingPrinter p;
    p.setTextHeight(height);
    // No row expects 59, so the comparison below passes only if SetupPrinter really stored a new
    // value.
    State().PageLines = 59;
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), lines);
}

void TestTextPrinter::setupPrinterFonts_data()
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
    // 12 points make a line of 12 * 24 = 288 twips, and 15840 / 288 - 8 = 47. Measured before the
    // font is set, at 10 points, it would be 58.
    QTest::newRow("3: measured after the font is set") << 3 << "Courier New" << 12.0 << true << 47;
}

void TestTextPrinter::setupPrinterFonts()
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

void TestTextPrinter::setupPrinterFailureKeepsPageLines()
{
    MessageRecorder messages;
    // Font 3 would give 47 lines if the measuring worked, so finding 40 afterwards shows that the
    // old value was kept.
    State().PageLines = 40;
    State().PtrFont = 3;
    RecordingPrinter p;
    p.failTextHeight(true);
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), 40);
    QCOMPARE(messages.count(), 0);

    // A printer that fails at once: nothing set, nothing said.
    RecordingPrinter dead;
    // PtrFont is still 3 here, so the font name "Default" below shows that the failure came before
    // the font was changed.
    dead.failAfter(0);
    SetupPrinter(dead);
    QCOMPARE(int(State().PageLines), 40);
    QCOMPARE(dead.fontName(), QStringLiteral("Default"));
    QCOMPARE(messages.count(), 0);
}

void TestTextPrinter::pageCounterBreaks()
{
    // Counter from 22, restart 6, 58 lines a page: a break after the 36th
    // line and then after every 52.
    RecordingPrinter p;
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), 58);
    // A break falls where the counter reaches the 58 lines of a page: 22 + 36 = 58 on the first
    // page and 6 + 52 = 58 after a restart. The callback prints the heading of a new page.
    PageCounter counter(p, 22, 6, [](TextPrinter& q) { q.print(QStringLiteral("HEAD")); q.endLine(); });
    // 98 lines in all: the breaks come after 36 and 88, and the last 10 lines stand on the third
    // page.
    for (int i = 1; i <= 36 + 52 + 10; ++i) {
        p.print(QString::number(i));
        p.endLine();
        // Called once the line is ended, so a page break falls between two lines and not inside
        // one.
        counter.lineDone();
    }
    EndPrintout(p);
    const auto pages = p.pages();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0].mid(pages[0].size() - 4),
             (QStringList{QStringLiteral("36"), QString(), QString(), Footer(1)}));
    // A new page opens with an empty line and then the heading, before the numbers go on.
    QCOMPARE(pages[1].mid(0, 3), (QStringList{QString(), QStringLiteral("HEAD"), QStringLiteral("37")}));
    QCOMPARE(pages[1].mid(pages[1].size() - 4),
             (QStringList{QStringLiteral("88"), QString(), QString(), Footer(2)}));
    // The last page ends with its last line: the footer belongs to a page break, and EndPrintout
    // adds none.
    QCOMPARE(pages[2].last(), QStringLiteral("98"));
}

void TestTextPrinter::confirmAndFailure()
{
    FillSavings3Years();
    MessageRecorder messages;
    RecordingPrinter p;
    SetTestPrinter(&p);

    // No prints nothing.
    messages.answerNext(MsgAnswer::No);
    PrintSavingsReport(nullptr);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QVERIFY(messages.last().yesNo);
    QVERIFY(p.documents().isEmpty());

    // A printer that breaks down in the middle: the printout is abandoned
    // with a message and the program goes on.
    RecordingPrinter broken;
    // Late enough for the printout to have begun and early enough that it cannot finish.
    broken.failAfter(40);
    SetTestPrinter(&broken);
    messages.clear();
    PrintSavingsReport(nullptr);
    // The question and then the failure message.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QCOMPARE(messages.last().text, QStringLiteral("The printer did not respond. The printout was not completed."));
    // An abandoned printout must not be ended as a document, or half a report would count as
    // printed.
    QCOMPARE(broken.docsEnded(), 0);

    // Yes prints.
    SetTestPrinter(&p);
    messages.clear();
    PrintSavingsReport(nullptr);
    // No answer is queued here; the recorder's own reply lets the printout go ahead. The single
    // message is the question.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(p.docsEnded(), 1);
    QCOMPARE(p.pages().size(), 1);
}

void TestTextPrinter::pdfEndToEnd_data()
{
    QTest::addColumn<int>("ptrFont");
    QTest::newRow("system fixed-width font") << 0;
    QTest::newRow("Courier New 10") << 1;
    QTest::newRow("Courier New 12") << 3;
}

void TestTextPrinter::pdfEndToEnd()
{
    QFETCH(int, ptrFont);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(m_home.isValid());
    // HOME, the XDG variable and the test mode all influence where standard folders lie. They are
    // set before the folder is asked for, and the check below proves that it lies in the temporary
    // folder before a report is written.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(PrintoutFolder().startsWith(m_home.path()));

    FillSavings3Years();
    State().PtrFont = int16_t(ptrFont);
    MessageRecorder messages;
    PrintSavingsReport(nullptr);

    // The question comes first and then the message naming the file that was written.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.seen().at(0).text, QStringLiteral("Continue with Printout."));
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QCOMPARE(m_opened.size(), 1);
    const QString path = m_opened.first();
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path)), qPrintable(messages.last().text));
    QVERIFY(path.startsWith(PrintoutFolder() + QLatin1Char('/')));
    QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Investment Growth Calculation ")));
    QVERIFY(path.endsWith(QStringLiteral(".pdf")));
    QVERIFY(QFileInfo(path).size() > 0);

    // The column width of the printout's font, in points.
    QFont font = DefaultPrinterFont();
    if (ptrFont > 0) {
        font = QFont(QStringLiteral("Courier New"));
        // The same sizes as SetupPrinter uses: font 1 is 10 points and font 3 is 12. The measured
        // pitch is right only while the two agree.
        font.setPointSizeF(9 + ptrFont);
        font.setBold(true);
    }
    QPrinter device(QPrinter::HighResolution);
    // The advance is in the printer's dots, and there are 72 points to an inch. At 1200 dots an
    // inch, 120 dots make 120 * 72 / 1200 = 7.2 points.
    const double pitch = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0')) * 72.0 / device.resolution();

    QStringList text;
    for (const QString& l : PdfText(path, pitch).split(QLatin1Char('\n')))
        text << QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")));
    // Every line keeps its columns, behind the page's left margin.
    QString margin;
    bool titleFound = false;
    for (const QString& l : text)
        if (l.contains(QStringLiteral("Investment Growth Calculation"))) {
            // The title is printed at column 25, so 24 of the blanks before it belong to the
            // report and the rest is the margin. Found at position 30, it leaves a margin of 6
            // columns.
            margin = l.left(l.indexOf(QStringLiteral("Investment")) - 24);
            titleFound = true;
            break;
        }
    QVERIFY(titleFound);
    QVERIFY(margin.trimmed().isEmpty());
    // The amounts are those of FillSavings3Years: the row of year 2 and the totals. Their leading
    // blanks are part of the fields, which align the figures on the right.
    const QStringList expectedLines{
        Cols({{25, QStringLiteral("Investment Growth Calculation")}}),
        Cols({{2, QStringLiteral("Annual Amount Invested each Year")}, {52, QStringLiteral("       $100.00")}}),
        Cols({{2, QStringLiteral("Annual Interest/Growth Rate(%)")}, {52, QStringLiteral("         10.00%")}}),
        Cols({{2, QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value")}}),
        Cols({{2, QStringLiteral("  2")}, {17, QStringLiteral("        100.00")}, {39, QStringLiteral("        21.00")},
              {61, QStringLiteral("       231.00")}}),
        Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("       $300.00")}, {39, QStringLiteral("       $64.10")},
              {61, QStringLiteral("      $364.10")}}),
    };
    for (const QString& e : expectedLines) {
        // Compares whole lines, so a field shifted by a single column makes the check fail.
        QVERIFY2(text.contains(margin + e), qPrintable(QStringLiteral("not in its columns: ") + e));
    }
}

void TestTextPrinter::pdfNoEmptyLastPage()
{
    QVERIFY(m_home.isValid());
    const QString path = m_home.filePath(QStringLiteral("two.pdf"));
    {
        // The inner block destroys the printer before the file is opened, so the PDF is complete
        // when it is read.
        QtTextPrinter p(PdfTarget(path, QStringLiteral("two")));
        SetupPrinter(p);
        p.print(QStringLiteral("first page"));
        p.newPage();
        // The set-up is repeated on the second page, as a further part of a printout would do.
        // Neither that nor EndPrintout may add a third page.
        SetupPrinter(p);
        p.print(QStringLiteral("second page"));
        p.endLine();
        EndPrintout(p);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // The character after "/Page" is part of the search, so that the "/Type /Pages" entry, the
    // parent of the pages, is not counted.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

void TestTextPrinter::printImageToPdf()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QImage chart(400, 300, QImage::Format_RGB32);
    chart.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is printed.
    QPainter(&chart).fillRect(50, 50, 100, 200, Qt::blue);
    MessageRecorder messages;
    PrintImage(nullptr, chart, QStringLiteral("Chart"));
    // One message where a report gives two: an image is printed without the question beforehand.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(QFileInfo(m_opened.first()).fileName().startsWith(QStringLiteral("Chart ")));
    QVERIFY(QFileInfo(m_opened.first()).size() > 0);
}

void TestTextPrinter::startupWithoutPrinter()
{
    QCOMPARE(StartupPageLines(), 59);
}

void TestTextPrinter::wideFieldShiftsTheRest_data()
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

void TestTextPrinter::wideFieldShiftsTheRest()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    RecordingPrinter p;
    // printAt keeps the line where tab() would start a new one. "12345678901" fills columns 1 to
    // 11, so "abc" cannot start at 11; it follows one blank later, at 13 to 15, and "z" still
    // finds column 21 free.
    p.printAt(1, fields[0]);
    p.printAt(11, fields[1]);
    p.printAt(21, fields[2]);
    p.endLine();
    p.endDoc();
    QCOMPARE(p.allLines(), QStringList{line});
}

void TestTextPrinter::wideReportFitsThePage()
{
    // 80 columns in bold 12-point "Courier New" just fit; 110 do not, and the
    // report is then printed in a smaller font, all of it on the paper.
    State().PtrFont = 3;
    for (const int width : {78, 110}) {
        // Run several times, by WidestLine to measure and then by the real printer, so it has to
        // print the same thing on each run.
        const auto body = [width](TextPrinter& p) {
            SetupPrinter(p);
            p.printAt(2, QStringLiteral("Total:"));
            p.printAt(width - 14, QStringLiteral("$9,999,999.99"));
            p.endLine();
            EndPrintout(p);
        };
        // The amount is 13 characters long and starts at width - 14, so it ends at width - 2:
        // column 76 for 78 and column 108 for 110.
        QCOMPARE(WidestLine(body), width - 2);
        QtTextPrinter printer(PdfTarget(m_home.filePath(QStringLiteral("wide%1.pdf").arg(width)), "wide"));
        // Has to come before the printing, because the font must suit the widest line before the
        // first line is drawn.
        printer.fitColumns(WidestLine(body));
        body(printer);
        QVERIFY2(printer.rightmostDrawn() <= printer.pageWidth(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(width).arg(printer.rightmostDrawn()).arg(printer.pageWidth())));
        // The lower bound keeps the font from shrinking more than needed: the widest line must
        // still reach past three quarters of the page.
        QVERIFY(printer.rightmostDrawn() > printer.pageWidth() * 0.75);
        if (width <= 80)
            QCOMPARE(printer.fontPoints(), 12.0);
        else
            QVERIFY(printer.fontPoints() < 12.0);
    }
}

QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
