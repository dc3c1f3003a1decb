/*
 * Prints small reports through RunPrintout and inspects the resulting PDF with the outside
 * programs pdftotext and pdfinfo. One test forces PDF output and catches the file's path with a
 * viewer hook; the others register a QPrinter that writes a PDF as the system printer and drive
 * the preview dialog from a callback. That callback has to be set with WhenShown before
 * RunPrintout opens the dialog. The hook, the printer and the default locale outlast a test, so
 * cleanup() puts them back each time.
 */
#include <QAction>
#include <QFile>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "TestSupport.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

// With a printer the printout opens in the print preview, and printing goes
// through the print dialog; with none it is a PDF on the paper of the
// user's country, its lines per page counted on that paper.
class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void previewThenPrint();
    void pageRangeOfTheDialog();
    void previewClosedPrintsNothing();

private:
    QString pdfText(const QString& path);
    QString pdfInfo(const QString& path);

    // Both are made by init() and deleted by cleanup(), so each test row gets its own.
    MessageRecorder* m_msgs = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

namespace {

// A report of three pages, each opened by the printer set-up.
void ThreePages(TextPrinter& p)
{
    const char* const words[] = {"first", "second", "third"};
    for (int page = 0; page < 3; ++page) {
        SetupPrinter(p);
        p.print(QStringLiteral("The %1 page").arg(QLatin1String(words[page])));
        p.endLine();
        // A new page is started between pages but not after the third, so the report stays at
        // three pages.
        if (page < 2)
            p.newPage();
    }
    EndPrintout(p);
}

QString Run(const QString& program, const QStringList& args)
{
    // Standard output alone is returned. A program that cannot be started gives an empty text,
    // which then fails the callers' checks for expected words.
    QProcess proc;
    proc.start(program, args);
    proc.waitForFinished(60000);
    return QString::fromLocal8Bit(proc.readAllStandardOutput());
}

} // namespace

void TestPrintPreview::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
    m_dir = new QTemporaryDir;
}

void TestPrintPreview::cleanup()
{
    StopWaiting();
    // The printer tests pass the address of a local QPrinter, which is gone by now, and the viewer
    // hook refers to a local string; both must be cleared before the next test.
    SetTestSystemPrinter(nullptr);
    SetPdfOnly(false);
    SetPdfViewerHook(nullptr);
    QLocale::setDefault(QLocale::c());
    delete m_msgs;
    m_msgs = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QString TestPrintPreview::pdfText(const QString& path)
{
    return Run("pdftotext", {"-layout", path, "-"});
}

QString TestPrintPreview::pdfInfo(const QString& path)
{
    return Run("pdfinfo", {path});
}

void TestPrintPreview::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("United States") << "en_US" << "612 x 792 pts (letter)";
    QTest::newRow("Canada") << "fr_CA" << "612 x 792 pts (letter)";
    QTest::newRow("Britain") << "en_GB" << "595 x 842 pts (A4)";
    QTest::newRow("Germany") << "de_DE" << "595 x 842 pts (A4)";
}

void TestPrintPreview::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    // Has to come before RunPrintout, because the paper is chosen by the default locale.
    QLocale::setDefault(QLocale(locale));
    SetPdfOnly(true);
    QString pdf;
    SetPdfViewerHook([&](const QString& path) { pdf = path; });
    int pageLines = 0;
    double lineTwips = 0;
    RunPrintout(nullptr, QStringLiteral("Paper"), [&](TextPrinter& p) {
        SetupPrinter(p);
        // The page length and the line height are taken inside the callback, after SetupPrinter,
        // while the text printer is there to be measured.
        pageLines = State().PageLines;
        lineTwips = p.textHeight(QStringLiteral("abc"));
        p.print(QStringLiteral("Paper test"));
        EndPrintout(p);
    });
    QVERIFY(!pdf.isEmpty());
    const QString info = pdfInfo(pdf);
    QFETCH(QString, pageSize);
    QVERIFY2(info.contains("Page size:       " + pageSize), qPrintable(info));
    // The lines per page are counted on that paper: on Letter as on the
    // 11-inch page, on A4 (842 points) a few more.
    const double paper = pageSize.contains("letter") ? 15840.0 : 842 * 20.0;
    // Paper and line height are in twips, 20 to a point: Letter is 792 x 20 = 15840 and A4 is 842
    // x 20 = 16840. Eight lines are held back. A line of 240 twips would give 66 - 8 = 58 lines on
    // Letter, and on A4 70.2 - 8, rounded to 62.
    QCOMPARE(pageLines, int(std::nearbyint(paper / lineTwips - 8.0)));
    QFile::remove(pdf);
}

void TestPrintPreview::previewThenPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // A PDF file takes the place of paper, so that the printed pages can be read back.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = m_dir->filePath("printed.pdf");
    printer.setOutputFileName(out);
    SetTestSystemPrinter(&printer);
    int previewPages = 0;
    bool printOffered = false;
    WhenShown(QStringLiteral("PrintPreview"), [&](QWidget* w) {
        auto* preview = w->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        // The preview may lay out its pages after the dialog appears, so this waits for them
        // instead of reading the count at once.
        QTRY_VERIFY(preview->pageCount() > 0);
        previewPages = preview->pageCount();
        for (QAction* a : w->findChildren<QAction*>())
            printOffered = printOffered || a->text().contains("Print", Qt::CaseInsensitive);
        // What the dialog's Print button does once the print dialog is
        // accepted.
        preview->print();
        qobject_cast<QDialog*>(w)->accept();
    });
    RunPrintout(nullptr, QStringLiteral("Three pages"), ThreePages);
    QCOMPARE(previewPages, 3);
    QVERIFY(printOffered);
    QCOMPARE(printer.docName(), QStringLiteral("Three pages"));
    const QString text = pdfText(out);
    QVERIFY2(text.contains("The first page") && text.contains("The second page") && text.contains("The third page"),
             qPrintable(text));
    // The line feed after the 3 keeps a count such as 30 from passing.
    QVERIFY(pdfInfo(out).contains(QRegularExpression("Pages:\\s+3\n")));
    // A printer: no PDF message.
    QCOMPARE(m_msgs->count(), 0);
}

void TestPrintPreview::pageRangeOfTheDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = m_dir->filePath("page2.pdf");
    printer.setOutputFileName(out);
    SetTestSystemPrinter(&printer);
    WhenShown(QStringLiteral("PrintPreview"), [&](QWidget* w) {
        auto* preview = w->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        // The user asked the print dialog for page 2 only.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        preview->print();
        qobject_cast<QDialog*>(w)->accept();
    });
    RunPrintout(nullptr, QStringLiteral("Page two"), ThreePages);
    const QString text = pdfText(out);
    QVERIFY2(text.contains("The second page"), qPrintable(text));
    QVERIFY(!text.contains("The first page"));
    QVERIFY(!text.contains("The third page"));
    QVERIFY(pdfInfo(out).contains(QRegularExpression("Pages:\\s+1\n")));
}

void TestPrintPreview::previewClosedPrintsNothing()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = m_dir->filePath("none.pdf");
    printer.setOutputFileName(out);
    SetTestSystemPrinter(&printer);
    // Without this flag the test would also pass if the preview had never opened, since no file
    // would be written then either.
    bool shown = false;
    WhenShown(QStringLiteral("PrintPreview"), [&](QWidget* w) {
        shown = true;
        qobject_cast<QDialog*>(w)->reject();
    });
    RunPrintout(nullptr, QStringLiteral("Closed"), ThreePages);
    QVERIFY(shown);
    QVERIFY(!QFile::exists(out));
    QCOMPARE(m_msgs->count(), 0);
}

// The preview dialog is a widget and needs a QApplication, which QTEST_MAIN sets up and the
// guiless form does not.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
