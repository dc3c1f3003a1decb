/*
 * Checks printed output at two levels: report code run against recording printers that can be told
 * to fail, and real PDFs written to a temporary home and inspected from outside. Before a test
 * runs, the shared state is made fresh and a viewer hook is installed that collects the paths of
 * opened PDFs instead of showing them. The PDF tests then read the file back, as laid-out text
 * through pdftotext or as raw bytes, or measure how far to the right the printer drew. Message
 * boxes are caught by a recorder, so a test can answer a question and count what was said.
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
#include "../calc/growth/GrowthReportFixtures.h"
#include "calc/growth/GrowthPrintouts.h"
#include "common/Printing.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "TestSupport.h"

namespace {
using namespace GrowthFixture;


// The text of a PDF laid out by pdftotext in columns of `pitch` points.
QString PdfText(const QString& path, double pitch)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // An empty result also stands for a missing tool, so pdfEndToEnd looks for pdftotext itself
    // and skips before it gets here.
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // With -fixed every character cell is `pitch` points wide, which turns a position on the page
    // back into a column number. The last "-" sends the text to standard output, where it is read
    // below.
    p.start(tool, {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(pitch), path,
                   QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestTextPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void setupPrinterFailureKeepsPageLines();
    void confirmAndFailure();

    void pdfEndToEnd_data();
    void pdfEndToEnd();
    void pdfNoEmptyLastPage();
    void printImageToPdf();
    void startupWithoutPrinter();
    void wideReportFitsThePage();

private:
    // One folder for the whole run: the rows of pdfEndToEnd and the later tests share it, and it
    // is deleted with the test object.
    QTemporaryDir m_home;
    QStringList m_opened;
};

void TestTextPrinter::init()
{
    FreshState();
    m_opened.clear();
    // The hook captures this and fills m_opened, which was emptied just before, so a test can
    // expect exactly one opened file.
    SetPdfViewerHook([this](const QString& path) { m_opened << path; });
    SetPdfOnly(true);
}

void TestTextPrinter::cleanup()
{
    // The test printers live on the stack of a test function. Dropping the pointer here, also
    // after a failed check has left the function early, keeps a later test from printing to a dead
    // object.
    SetTestPrinter(nullptr);
}

void TestTextPrinter::setupPrinterFailureKeepsPageLines()
{
    MessageRecorder messages;
    // 40 differs from the 59 lines of startupWithoutPrinter, so a default written by mistake would
    // show.
    State().PageLines = 40;
    State().PtrFont = 3;
    RecordingPrinter p;
    p.failTextHeight(true);
    SetupPrinter(p);
    QCOMPARE(int(State().PageLines), 40);
    QCOMPARE(messages.count(), 0);

    // A printer that fails at once: nothing set, nothing said.
    RecordingPrinter dead;
    dead.failAfter(0);
    SetupPrinter(dead);
    QCOMPARE(int(State().PageLines), 40);
    QCOMPARE(dead.fontName(), QStringLiteral("Default"));
    QCOMPARE(messages.count(), 0);
}

void TestTextPrinter::confirmAndFailure()
{
    Savings3Years();
    MessageRecorder messages;
    RecordingPrinter p;
    SetTestPrinter(&p);

    // No prints nothing.
    messages.answerNext(MsgAnswer::No);
    PrintSavingsReport(nullptr, g_savings, g_result);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QVERIFY(messages.last().yesNo);
    QVERIFY(p.documents().isEmpty());

    // A printer that breaks down in the middle: the printout is abandoned
    // with a message and the program goes on.
    RecordingPrinter broken;
    // The budget of 40 lets the printout begin before the printer fails, unlike the 0 used in
    // setupPrinterFailureKeepsPageLines.
    broken.failAfter(40);
    SetTestPrinter(&broken);
    messages.clear();
    PrintSavingsReport(nullptr, g_savings, g_result);
    // The first message is the question, the second the failure.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().title, QStringLiteral("Printer"));
    QCOMPARE(messages.last().text, QStringLiteral("The printer did not respond. The printout was not completed."));
    QCOMPARE(broken.docsEnded(), 0);

    // Yes prints.
    SetTestPrinter(&p);
    messages.clear();
    PrintSavingsReport(nullptr, g_savings, g_result);
    QCOMPARE(messages.count(), 1);
    // The same printer refused the first printout, so a count of 1 belongs to this run alone.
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
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    // Stops the test before anything is written if the redirected home did not take effect;
    // otherwise the PDF would land in the user's own folder.
    QVERIFY(PrintoutFolder().startsWith(m_home.path()));

    Savings3Years();
    State().PtrFont = int16_t(ptrFont);
    MessageRecorder messages;
    PrintSavingsReport(nullptr, g_savings, g_result);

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
    // Must follow the printer's own choice of font: 0 is the default font, a higher value n is
    // bold Courier New of 9 + n points, so 3 gives 12. A wrong font here gives a wrong pitch and
    // shifts the columns.
    if (ptrFont > 0) {
        font = QFont(QStringLiteral("Courier New"));
        font.setPointSizeF(9 + ptrFont);
        font.setBold(true);
    }
    QPrinter device(QPrinter::HighResolution);
    // Dots become points: an advance of 60 dots at 600 dots per inch is 60 * 72 / 600 = 7.2
    // points.
    const double pitch = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0')) * 72.0 / device.resolution();

    QStringList text;
    for (const QString& l : PdfText(path, pitch).split(QLatin1Char('\n')))
        text << QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")));
    // Every line keeps its columns, behind the page's left margin.
    QString margin;
    bool titleFound = false;
    for (const QString& l : text)
        if (l.contains(QStringLiteral("Investment Growth Calculation"))) {
            // The title is printed at column 25, behind 24 blanks of its own. If it is found at
            // index 30, the page margin is 6 blanks.
            margin = l.left(l.indexOf(QStringLiteral("Investment")) - 24);
            titleFound = true;
            break;
        }
    QVERIFY(titleFound);
    QVERIFY(margin.trimmed().isEmpty());
    // Worked by hand from 100 a year at 10%: year 2 earns 10% of 110 + 100, which is 21, and ends
    // at 231. Year 3 earns 33.10, so the interest totals 10 + 21 + 33.10 = 64.10 and the value is
    // 364.10.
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
        QVERIFY2(text.contains(margin + e), qPrintable(QStringLiteral("not in its columns: ") + e));
    }
}

void TestTextPrinter::pdfNoEmptyLastPage()
{
    QVERIFY(m_home.isValid());
    const QString path = m_home.filePath(QStringLiteral("two.pdf"));
    {
        // The inner block destroys the printer before the file is opened for reading.
        QtTextPrinter p(PdfTarget(path, QStringLiteral("two")));
        SetupPrinter(p);
        p.print(QStringLiteral("first page"));
        p.newPage();
        SetupPrinter(p);
        p.print(QStringLiteral("second page"));
        p.endLine();
        EndPrintout(p);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // The character after "/Page" matters: without it the page tree's "/Type /Pages" would be
    // counted as a page.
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
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is printed.
    QPainter(&chart).fillRect(50, 50, 100, 200, Qt::blue);
    MessageRecorder messages;
    PrintImage(nullptr, chart, QStringLiteral("Chart"));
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

void TestTextPrinter::wideReportFitsThePage()
{
    // 80 columns in bold 12-point "Courier New" just fit; 110 do not, and the
    // report is then printed in a smaller font, all of it on the paper.
    State().PtrFont = 3;
    for (const int width : {78, 110}) {
        const auto body = [width](TextPrinter& p) {
            SetupPrinter(p);
            p.printAt(2, QStringLiteral("Total:"));
            p.printAt(width - 14, QStringLiteral("$9,999,999.99"));
            p.endLine();
            EndPrintout(p);
        };
        // The amount has 13 characters and starts at column width - 14, so it ends at column width
        // - 2: 64 to 76 for a width of 78, and 96 to 108 for 110.
        QCOMPARE(WidestLine(body), width - 2);
        QtTextPrinter printer(PdfTarget(m_home.filePath(QStringLiteral("wide%1.pdf").arg(width)), "wide"));
        // The measured width has to reach the printer before the body runs, because the body calls
        // SetupPrinter first.
        printer.fitColumns(WidestLine(body));
        body(printer);
        QVERIFY2(printer.rightmostDrawn() <= printer.pageWidth(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(width).arg(printer.rightmostDrawn()).arg(printer.pageWidth())));
        // The lower bound catches a font shrunk much further than the page requires.
        QVERIFY(printer.rightmostDrawn() > printer.pageWidth() * 0.75);
        if (width <= 80)
            QCOMPARE(printer.fontPoints(), 12.0);
        else
            QVERIFY(printer.fontPoints() < 12.0);
    }
}

// Fonts and QPrinter need a full GUI application object, which this macro creates.
QTEST_MAIN(TestTextPrinter)
#include "tst_textprinter.moc"
