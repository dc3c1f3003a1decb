/*
 * Drives the help viewer and the About box from the menu's buttons, and checks the guides
 * themselves as files. init() points the viewer at the guides in the build folder; tests that need
 * a missing, broken or huge guide point it at a temporary folder of their own, and the next init()
 * undoes that. The language is global as well: useLanguage() installs it and cleanup() goes back
 * to English. Other tests skip the window and give text straight to GuideText() and GuideHtml(),
 * or compare the English and German files with each other.
 */
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "app/Translations.h"
#include "calc/retire/CdnMortExtras.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/CsvImportDialog.h"
#include "funds/FundBook.h"
#include "funds/FundMenu.h"
#include "funds/PerformanceScreen.h"
#include "networth/DispNet.h"
#include "SpecialFiles.h"
#include "TestSupport.h"

// The two help buttons, the help viewer and the About box.
class TestHelpAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpButtonsOpenTheirGuide_data();
    void helpButtonsOpenTheirGuide();
    void secondButtonReusesTheViewer();
    void missingGuide_data();
    void missingGuide();
    void linksStayInsideTheGuide();
    void guideTextShownWhole_data();
    void guideTextShownWhole();
    void guidesAnchorsResolve_data();
    void guidesAnchorsResolve();
    void userGuideCoversEveryMenuButton_data();
    void userGuideCoversEveryMenuButton();
    void userGuideNamesEveryCaption_data();
    void userGuideNamesEveryCaption();
    void aboutBox();
    void guideThatIsNotAFile_data();
    void guideThatIsNotAFile();
    void hugeGuides_data();
    void hugeGuides();
    void breaksInEndlessRuns_data();
    void breaksInEndlessRuns();
    void shippedGuidesShownAsWritten_data();
    void shippedGuidesShownAsWritten();
    void guideInTheLanguageInUse_data();
    void guideInTheLanguageInUse();
    void languageWithoutItsGuide_data();
    void languageWithoutItsGuide();
    void germanGuideThatIsNotAFile_data();
    void germanGuideThatIsNotAFile();
    void missingGuideInGerman();
    void aboutBoxInGerman();
    void translatedGuidesKeepTheEnglishMarkup_data();
    void translatedGuidesKeepTheEnglishMarkup();

private:
    static void useLanguage(const QString& language);
    void expectGuideRefused();
    // The folder with the shipped guides, set once by initTestCase(); tests that moved the viewer
    // elsewhere use it to go back.
    QString m_guides;
    // Holds the special files made by the _data functions. It is a member because those files must
    // still be there when the test function runs, after its _data function has returned.
    QTemporaryDir m_dir;
    MenuMain* m_menu = nullptr;
    MessageRecorder* m_messages = nullptr;
};

namespace {

// The first line of the text the viewer shows: the guide's heading.
QString Heading(HelpViewer* v)
{
    // Blank lines before the heading are passed over; a guide without text gives an empty string.
    for (const QString& line : v->browser()->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QString();
}

// The markup of a guide in order, style sheet left out: every tag with its
// attributes.
QStringList Tags(const QString& html)
{
    // Works on a copy, so that taking out the style sheet leaves the caller's text alone.
    QString text = html;
    // The dot must match line breaks, as a style sheet runs over several lines, and the inverted
    // greediness ends the match at the first closing tag. A greedy match would run to the last one
    // and take the text between two style sheets with it.
    text.remove(QRegularExpression(QStringLiteral("<style>.*</style>"),
                                   QRegularExpression::DotMatchesEverythingOption
                                       | QRegularExpression::InvertedGreedinessOption));
    QStringList tags;
    for (const auto& m : QRegularExpression(QStringLiteral("<[^>]+>")).globalMatch(text))
        tags << m.captured(0);
    return tags;
}

QString ReadShipped(const QString& path)
{
    // A file that cannot be opened gives an empty string, which the caller has to check for.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Makes the folders above the file too, so writing "de/..." is enough to create the German
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

void TestHelpAbout::useLanguage(const QString& language)
{
    // The catalogues are looked for below the current folder, which is the build folder here.
    const QStringList folders{QDir::current().filePath(QStringLiteral("translations"))};
    // English is the language of the sources and has no catalogue to install, so false is the
    // right answer for "en" and true for the others.
    QCOMPARE(InstallTranslation(language, folders), language != QLatin1String("en"));
}

void TestHelpAbout::initTestCase()
{
    // The build puts the guides beside the program; the tests run there.
    m_guides = QDir::currentPath();
    QVERIFY2(QFile::exists(QDir(m_guides).filePath(GuideFileName(Guide::UserGuide))), "run from the build folder");
}

void TestHelpAbout::init()
{
    FreshState();
    // Set for each test anew, because several of them leave the override on a temporary folder
    // that no longer exists.
    SetGuideDirectoryOverride(m_guides);
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
}

void TestHelpAbout::cleanup()
{
    // The installed language outlives a test, so it is put back before the next one builds its
    // menu.
    useLanguage(QStringLiteral("en"));
    // A test may end without a viewer, and current() is then null.
    if (HelpViewer* v = HelpViewer::current())
        delete v;
    delete m_menu;
    m_menu = nullptr;
    delete m_messages;
    m_messages = nullptr;
}

void TestHelpAbout::helpButtonsOpenTheirGuide_data()
{
    QTest::addColumn<QString>("button");
    // The enum travels as an int, which Qt Test can store and print without further declarations.
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("phrase"); // something only that guide says
    QTest::newRow("HowTo") << "HowTo" << int(Guide::UserGuide) << "How to Use the Program" << "Fund Management Menu";
    // The stem of the word, so that "diversify" and "diversification" both fit; the test ignores
    // case.
    QTest::newRow("Getrich") << "Getrich" << int(Guide::WealthGuide) << "How to Get Rich and Stay Rich"
                             << "diversif";
}

void TestHelpAbout::helpButtonsOpenTheirGuide()
{
    QFETCH(QString, button);
    QFETCH(int, guide);
    QFETCH(QString, title);
    QFETCH(QString, phrase);
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QWidget* w = TopLevel(QStringLiteral("HelpViewer"));
    QVERIFY(w);
    auto* v = qobject_cast<HelpViewer*>(w);
    QVERIFY(v);
    QCOMPARE(int(v->guide()), guide);
    QCOMPARE(v->windowTitle(), title);
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    // Not modal, so the menu stays usable while the guide is open.
    QVERIFY(!v->isModal());
    const QString text = v->browser()->toPlainText();
    QVERIFY2(text.contains(phrase, Qt::CaseInsensitive), qPrintable(text.left(200)));
    // The menu stays, and nothing was reported.
    QVERIFY(m_menu->isVisible());
    QCOMPARE(m_messages->count(), 0);
}

void TestHelpAbout::secondButtonReusesTheViewer()
{
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    HelpViewer* first = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(first);
    // The text of the first guide, kept to show further down that the same window has changed its
    // contents.
    const QString userText = first->browser()->toPlainText();
    QTest::mouseClick(Find<QPushButton>(m_menu, "Getrich"), Qt::LeftButton);
    // Counts the viewers on the screen by adding 1 for each visible one. A second window would
    // give 2, even if the first had been updated correctly.
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer*>(w) && w->isVisible();
    QCOMPARE(viewers, 1);
    QCOMPARE(int(first->guide()), int(Guide::WealthGuide));
    QVERIFY(first->browser()->toPlainText() != userText);
}

void TestHelpAbout::missingGuide_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("HowTo") << "HowTo" << "Plbuse.html";
    QTest::newRow("Getrich") << "Getrich" << "plbdata.html";
}

void TestHelpAbout::missingGuide()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    // An existing but empty folder: the viewer finds the place and not the file.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    SetGuideDirectoryOverride(empty.path());
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QStringLiteral("The help file %1 cannot be found or read.").arg(file));
    QCOMPARE(m_messages->last().title, QStringLiteral("Help"));
    QVERIFY(!TopLevel(QStringLiteral("HelpViewer")));
    // The program goes on: the menu is there and its buttons still work.
    QVERIFY(m_menu->isVisible());
    // With the guides back in reach the same button must work again, and the count staying at 1
    // shows that no second message came.
    SetGuideDirectoryOverride(m_guides);
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QVERIFY(TopLevel(QStringLiteral("HelpViewer")));
    QCOMPARE(m_messages->count(), 1);
}

void TestHelpAbout::linksStayInsideTheGuide()
{
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    // The viewer opens maximized; a smaller window makes sure that the guide is longer than the
    // page and the scroll bar has somewhere to go.
    v->resize(800, 600);
    QApplication::processEvents();
    // The test emits anchorClicked itself, as a click on a link would, so it need not find where
    // the link is drawn.
    QScrollBar* bar = v->browser()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // A line of the contents jumps to its section further down.
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("#messages")));
    QVERIFY(bar->value() > 0);
    // A link that leaves the guide is not followed: the guide stays shown.
    const QString before = v->browser()->toPlainText();
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("other.html")));
    // The same text as before: the browser neither loaded the target nor went blank.
    QCOMPARE(v->browser()->toPlainText(), before);
}

void TestHelpAbout::guideTextShownWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Here C3 A9 is one character and E2 82 AC another, so the seven bytes outside ASCII and
    // blanks must not be read one by one.
    QTest::newRow("UTF-8") << QByteArray("<p>Caf\xC3\xA9 \xE2\x82\xAC 5</p>") << QStringLiteral("Caf\u00E9 \u20AC 5");
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF<p>Fund</p>") << QStringLiteral("Fund");
    // E9 followed by a blank is not valid UTF-8, so the text is expected to be read as Latin-1, a
    // character per byte.
    QTest::newRow("Latin-1") << QByteArray("<p>Caf\xE9 \xA3 5</p>") << QStringLiteral("Caf\u00E9 \u00A3 5");
    // A character cut off at the end of the file: nothing of it is dropped.
    QTest::newRow("cut off at the end") << QByteArray("Total 100 \xC3") << QStringLiteral("Total 100 \u00C3");
    // E2 82 are the first two of the three bytes of a euro sign. As the third is missing, the text
    // is no valid UTF-8 and both bytes appear as the Latin-1 characters U+00E2 and U+0082.
    QTest::newRow("cut off after a tag") << QByteArray("<b>End</b>\xE2\x82") << QStringLiteral("End\u00E2\u0082");
}

void TestHelpAbout::guideTextShownWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(QDir(dir.path()).filePath(GuideFileName(Guide::UserGuide)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before the viewer opens it, so that the bytes are in the file and not still in the
    // buffer of f.
    f.close();
    SetGuideDirectoryOverride(dir.path());
    QVERIFY(HelpViewer::Open(Guide::UserGuide, m_menu));
    QCOMPARE(HelpViewer::current()->browser()->toPlainText(), shown);
    QCOMPARE(m_messages->count(), 0);
}

void TestHelpAbout::guidesAnchorsResolve_data()
{
    QTest::addColumn<QString>("file"); // below the guides' folder
    QTest::newRow("user guide") << GuideFileName(Guide::UserGuide);
    QTest::newRow("wealth guide") << GuideFileName(Guide::WealthGuide);
    QTest::newRow("German user guide") << "de/" + GuideFileName(Guide::UserGuide);
    QTest::newRow("German wealth guide") << "de/" + GuideFileName(Guide::WealthGuide);
}

void TestHelpAbout::guidesAnchorsResolve()
{
    QFETCH(QString, file);
    QFile f(QDir(m_guides).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QSet<QString> targets;
    // The names a link can jump to, given by an id or a name attribute.
    for (const auto& m : QRegularExpression(QStringLiteral("(?:id|name)=\"([^\"]+)\"")).globalMatch(html))
        targets.insert(m.captured(1));
    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        const QString href = m.captured(1);
        // Also refuses an empty href, which does not start with "#".
        QVERIFY2(href.startsWith(QLatin1Char('#')), qPrintable(href + " leaves the guide"));
        // The target is what follows the "#": "#messages" needs an element with the id or name
        // "messages".
        QVERIFY2(targets.contains(href.mid(1)), qPrintable(href + " has no target"));
        ++links;
    }
    // Without this, a guide in which the pattern finds no link would pass with nothing checked.
    QVERIFY(links > 0);
}

void TestHelpAbout::userGuideCoversEveryMenuButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

void TestHelpAbout::userGuideCoversEveryMenuButton()
{
    // Every button of the menu, by the caption the menu shows in the
    // language in use.
    QFETCH(QString, language);
    useLanguage(language);
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    const QString text = v->browser()->toPlainText();
    for (QPushButton* b : m_menu->findChildren<QPushButton*>()) {
        // The button's text is taken as the source text for translate(), which gives the caption
        // in the language in use, or the text itself when no translation is installed.
        const QByteArray source = b->text().toLatin1();
        // The guide writes captions without the mark for the access key, so it is taken out before
        // the search.
        const QString caption = QCoreApplication::translate("MenuMain", source.constData()).remove(QLatin1Char('&'));
        QVERIFY2(text.contains(caption), qPrintable(caption));
    }
}

void TestHelpAbout::userGuideNamesEveryCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // Two languages and six windows give 12 rows, tagged like "de DispNet". The window names are
    // keys of this test: the chain of comparisons in userGuideNamesEveryCaption() picks the window
    // by them, and a new name needs a branch there, or it falls through to SymbolFonts.
    for (const char* language : {"en", "de"})
        for (const char* window : {"FundMenu", "DispNet", "Performance", "CsvImport", "LoanExtras", "SymbolFonts"})
            QTest::addRow("%s %s", language, window) << QString::fromLatin1(language) << QString::fromLatin1(window);
}

void TestHelpAbout::userGuideNamesEveryCaption()
{
    // Every button of the window, and every caption that names a box, as
    // the window shows it in the language in use: the guide tells the user
    // what to press by the words on the screen.
    QFETCH(QString, language);
    QFETCH(QString, window);
    // Installed before the window is built further down, so that its captions are made in this
    // language.
    useLanguage(language);
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    // Line breaks and runs of blanks become one blank, so a caption the guide wraps over two lines
    // is still found.
    const QString text = v->browser()->toPlainText().simplified();

    // Owns the window and deletes it at the end of the test, also when a check ends the test
    // early.
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("FundMenu")) {
        w = std::make_unique<FundMenu>();
    } else if (window == QLatin1String("DispNet")) {
        w = std::make_unique<DispNet>();
    } else if (window == QLatin1String("Performance")) {
        // The performance window is built on a fund book, so the sample book is read first.
        QVERIFY(ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")));
        // Rows count from 1 to RowCount. Each gets a price of 20; the amount does not matter, as
        // the test looks at captions and not at results.
        for (int i = 1; i <= State().RowCount; ++i)
            State().FundTotals(Col::Value::Price, i) = Currency::fromDouble(20);
        w = std::make_unique<PerformanceScreen>(QDate(1995, 12, 31));
    } else if (window == QLatin1String("CsvImport")) {
        // A heading line and one record, handed over as text; no file of this name is read by the
        // test.
        w = std::make_unique<CsvMapping>(nullptr, Import::Kind::Records, QStringLiteral("records.csv"),
                                         "Date,Fund,Type,Shares,Price\n1996-01-15,Growth Fund,Bought,10,10\n");
    } else if (window == QLatin1String("LoanExtras")) {
        w = std::make_unique<CdnMortExtras>(nullptr, Mortgage::Loan, LoanOptions());
    } else {
        w = std::make_unique<SymbolFonts>();
    }
    QStringList captions;
    // The test does not show the window, so isVisible() would be false for all its buttons.
    // isHidden() is true just for those hidden on purpose, whose captions the user does not see.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (!b->isHidden())
            captions << b->text();
    // A label with a buddy names the box beside it; other labels are plain text and need not be in
    // the guide.
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->buddy() && !l->isHidden())
            captions << l->text();
    // A window in which no caption is found would otherwise pass.
    QVERIFY(!captions.isEmpty());
    QStringList missing;
    for (QString caption : captions) {
        // The caption's words: no access key, no line break, no colon or
        // full stop after it.
        caption = caption.remove(QLatin1Char('&')).simplified();
        // A loop, because several marks may follow each other: "Name.:" loses the colon and then
        // the full stop. The three dots of "Extras..." are part of the caption and stay.
        while (caption.endsWith(QLatin1Char(':'))
               || (caption.endsWith(QLatin1Char('.')) && !caption.endsWith(QLatin1String("..."))))
            caption.chop(1);
        // A button without text, such as one with just a picture, leaves an empty caption and is
        // passed over.
        if (!caption.isEmpty() && !text.contains(caption))
            missing << caption;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(" | "))));
}

void TestHelpAbout::aboutBox()
{
    // The box itself: its icon and buttons as well as its texts.
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The hook is given the message box itself, where the recorder's checks elsewhere see text and
    // title. What the test needs is copied out, so nothing depends on the box after the hook
    // returns.
    SetMessageHook([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        buttons = box.standardButtons();
        return MsgAnswer::Ok;
    });
    QTest::mouseClick(Find<QPushButton>(m_menu, "About"), Qt::LeftButton);
    // The blank at the start belongs to the title.
    QCOMPARE(title, QStringLiteral(" Pelbrook Ver95"));
    QCOMPARE(text.split(QLatin1Char('\n')),
             QStringList({"Pelbrook Ver95", "Version 1.48",
                          "A personal finance planner for savings, retirement, loans, investments and net worth."}));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m_menu->isVisible());
}

// The user guide could not be shown: the message, and no viewer.
void TestHelpAbout::expectGuideRefused()
{
    // One message and no more: a guide that cannot be shown is reported once.
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QStringLiteral("The help file Plbuse.html cannot be found or read."));
    QCOMPARE(m_messages->last().title, QStringLiteral("Help"));
    QVERIFY(!TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(m_menu->isVisible());
}

void TestHelpAbout::guideThatIsNotAFile_data()
{
    // The rows are added by the shared helper, which makes its files in m_dir; the test fetches
    // their path.
    AddSpecialFileRows(m_dir.path());
}

void TestHelpAbout::guideThatIsNotAFile()
{
    // The guide's name leads to the special file.
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A link with the guide's name, so that the viewer meets the special file where it expects the
    // guide.
    QVERIFY(QFile::link(path, QDir(dir.path()).filePath(GuideFileName(Guide::UserGuide))));
    SetGuideDirectoryOverride(dir.path());
    {
        // Opening a named pipe for reading waits until somebody opens it for writing, so a reader
        // that does not look first would hang the test. The watchdog lives for this block alone
        // and tells through fired() whether that happened.
        FifoWatchdog watchdog(path);
        QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    expectGuideRefused();
}

void TestHelpAbout::hugeGuides_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // As an empty text means refused, a row for a guide that is accepted must expect some text.
    QTest::addColumn<QString>("shown"); // empty: refused
    const qsizetype mb = 1024 * 1024;
    const qsizetype limit = GuideSizeLimit;
    QTest::newRow("a 3 MB line") << QByteArray(3 * mb, 'x') << QString();
    QTest::newRow("1 MB of quotation marks") << QByteArray(mb, '"') << QString();
    // The limit itself is still accepted, as the rows below show; one byte more is refused.
    QTest::newRow("one word one byte over the limit") << QByteArray(limit + 1, 'x') << QString();
    // As large as a guide may be, and with no place to break a line.
    QTest::newRow("one word as large as the limit") << QByteArray(limit, 'x') << QString(limit, QLatin1Char('x'));
    QTest::newRow("quotation marks up to the limit") << QByteArray(limit, '"') << QString(limit, QLatin1Char('"'));
    // Entities of 6 bytes are added as long as another one fits. With a limit of 20 this would
    // give 3 of them, 18 bytes in all, and the row would expect 18 / 6 = 3 blanks.
    QByteArray spaces;
    while (spaces.size() + 6 <= limit)
        spaces += "&nbsp;";
    // (The plain text gives a non-breaking space as a blank.)
    QTest::newRow("non-breaking spaces up to the limit") << spaces << QString(spaces.size() / 6, QLatin1Char(' '));
}

void TestHelpAbout::hugeGuides()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(QDir(dir.path()).filePath(GuideFileName(Guide::UserGuide)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A short write would leave a smaller guide than the row means, and one over the limit might
    // then be accepted.
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    f.close();
    SetGuideDirectoryOverride(dir.path());
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    // An empty text marks the rows that must be refused; the checks after this block are for
    // guides that are shown.
    if (shown.isEmpty()) {
        expectGuideRefused();
        return;
    }
    QCOMPARE(m_messages->count(), 0);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    // Every character is shown; the run may have been given invisible breaks.
    QCOMPARE(v->browser()->toPlainText().remove(QChar(0x200B)), shown);
}

void TestHelpAbout::breaksInEndlessRuns_data()
{
    // "|" in `shown` stands for the zero-width space the viewer adds.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    // Repeats a unit n times. The unit may be several characters long, so x(3, "&nbsp;") is three
    // entities and 18 characters.
    const auto x = [](qsizetype n, const char* unit = "x") {
        QString s;
        for (qsizetype i = 0; i < n; ++i)
            s += QString::fromUtf8(unit);
        return s;
    };
    // The rows count in this limit: a run may have k characters, and a break goes in before the
    // next one.
    const qsizetype k = GuideRunLimit;
    QTest::newRow("words") << "<p>Plain words, as a guide has them.</p>" << "<p>Plain words, as a guide has them.</p>";
    // Exactly k characters need no break; the first would come before character k + 1.
    QTest::newRow("a run as long as the limit") << x(k) << x(k);
    // A break after k and another after 2k characters leave 88 at the end, which get none.
    QTest::newRow("one endless word") << x(2 * k + 88) << x(k) + "|" + x(k) + "|" + x(88);
    // Blank and line break both set the count back to 0, so three runs of k characters in a row
    // stay as they are.
    QTest::newRow("a blank starts a new run") << x(k) + " " + x(k) + "\n" + x(k) << x(k) + " " + x(k) + "\n" + x(k);
    // Tags do not count and do not end a run. The numbers here are written out: 200 + 56 = 256
    // characters come before the break and 44 of the 100 after it, so this row fits a run limit of
    // 256.
    QTest::newRow("a run goes on across tags") << "<b>" + x(200) + "</b><i>" + x(100) + "</i>"
                                               << "<b>" + x(200) + "</b><i>" + x(56) + "|" + x(44) + "</i>";
    // An entity counts as one character however long it is written, so the break comes after k
    // entities and not after k letters.
    QTest::newRow("entities are never cut") << x(k + 44, "&nbsp;") << x(k, "&nbsp;") + "|" + x(44, "&nbsp;");
    QTest::newRow("a lone ampersand is a character") << x(k + 4, "&") << x(k, "&") + "|" + x(4, "&");
    // A break inside the attribute would change the target of the link, so the 3k characters there
    // are left alone and not counted.
    QTest::newRow("an attribute is never cut") << "<a href=\"#" + x(3 * k) + "\">a</a>"
                                              << "<a href=\"#" + x(3 * k) + "\">a</a>";
    // The ">" inside the quotes must not end the tag. If it did, the rest of the attribute would
    // be taken for text and get breaks.
    QTest::newRow("a quoted > inside a tag") << "<a title='1 > 0" + x(3 * k) + "'>a</a>"
                                            << "<a title='1 > 0" + x(3 * k) + "'>a</a>";
    // The ">" of the tag inside must not end the comment; what follows it would then be taken for
    // text.
    QTest::newRow("a comment") << "<!-- <b> " + x(3 * k) + " -->" << "<!-- <b> " + x(3 * k) + " -->";
    // A style sheet is not text: it is left alone, and the count is still 0 after it, so the break
    // comes after k characters of the text that follows.
    QTest::newRow("a style sheet, then text") << "<style>" + x(3 * k) + "</style>" + x(k + 1)
                                              << "<style>" + x(3 * k) + "</style>" + x(k) + "|x";
    // The accent belongs to the "e" and is not counted: k - 1 letters and the "e" make k, and the
    // break waits until after the accent.
    QTest::newRow("a letter keeps its accent") << x(k - 1) + "e\u0301x" << x(k - 1) + "e\u0301|x";
    // With no letter to belong to, the accents would put off the break for ever, so it is made
    // after 2k of them at the latest. With k = 256, 515 accents get one break, after 512.
    QTest::newRow("a row of accents alone") << x(2 * k + 3, "\u0301") << x(2 * k, "\u0301") + "|" + x(3, "\u0301");
    // Such a character takes two 16-bit units in a QString but counts as one, and the break never
    // falls between its halves.
    QTest::newRow("characters beyond 16 bits are never split") << x(k + 2, "\U0001F600")
                                                                << x(k, "\U0001F600") + "|" + x(2, "\U0001F600");
}

void TestHelpAbout::breaksInEndlessRuns()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    // The rows write the break as "|" so that it can be seen; here it becomes the real character
    // before comparing.
    QCOMPARE(GuideHtml(html), shown.replace(QLatin1Char('|'), QChar(0x200B)));
}

void TestHelpAbout::shippedGuidesShownAsWritten_data()
{
    // The same four files as for the anchors, the German ones included.
    guidesAnchorsResolve_data();
}

void TestHelpAbout::shippedGuidesShownAsWritten()
{
    QFETCH(QString, file);
    QFile f(QDir(m_guides).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.size() <= GuideSizeLimit / 4); // room for the guide to grow
    const QString html = GuideText(f.readAll());
    // The text comes back unchanged, so no run in a shipped guide is long enough to be given a
    // break.
    QCOMPARE(GuideHtml(html), html);
}

void TestHelpAbout::guideInTheLanguageInUse_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("phrase"); // something only that guide says in that language
    // The test requires this phrase to be absent, which shows a guide in the wrong language even
    // if the window's title is right.
    QTest::addColumn<QString>("foreign"); // the same guide in the other language
    QTest::newRow("English user guide") << "en" << "HowTo" << "How to Use the Program"
                                        << "Pelbrook Ver95 \u2014 How to Use the Program" << "Fund Management Menu"
                                        << "Das Menü der Fondsverwaltung";
    QTest::newRow("German user guide") << "de" << "HowTo" << "Bedienung des Programms"
                                       << "Pelbrook Ver95 \u2014 Bedienung des Programms"
                                       << "Das Menü der Fondsverwaltung" << "Fund Management Menu";
    QTest::newRow("English wealth guide") << "en" << "Getrich" << "How to Get Rich and Stay Rich"
                                          << "How to Get Rich and Stay Rich" << "Spread your risks"
                                          << "Streuen Sie Ihre Risiken";
    QTest::newRow("German wealth guide") << "de" << "Getrich" << "Wie man reich wird und bleibt"
                                         << "Wie man reich wird und bleibt" << "Streuen Sie Ihre Risiken"
                                         << "Spread your risks";
}

void TestHelpAbout::guideInTheLanguageInUse()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, phrase);
    QFETCH(QString, foreign);
    useLanguage(language);
    // English counts as no language installed, so an empty string is expected for it.
    QCOMPARE(InstalledLanguage(), language == QLatin1String("en") ? QString() : language);
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), title);
    QCOMPARE(Heading(v), heading);
    const QString text = v->browser()->toPlainText();
    QVERIFY2(text.contains(phrase), qPrintable(text.left(300)));
    QVERIFY(!text.contains(foreign));
    QCOMPARE(m_messages->count(), 0);
    // Back in English, the same button shows the English guide again.
    useLanguage(QStringLiteral("en"));
    // The viewer is still open and is used again, which is why v can be read below without looking
    // for the window anew.
    QTest::mouseClick(Find<QPushButton>(m_menu, button), Qt::LeftButton);
    QVERIFY(Heading(v).contains(QLatin1String(button == QLatin1String("HowTo") ? "How to Use" : "How to Get Rich")));
}

void TestHelpAbout::languageWithoutItsGuide_data()
{
    // What the German folder holds where the viewer looks for the German
    // user guide; each time the English one is shown instead.
    QTest::addColumn<QString>("german"); // "" none, "dir" a folder, else the file's bytes
    QTest::addColumn<bool>("germanFolder");
    // The first two rows differ in the folder alone: in both there is nothing under the name of
    // the German user guide.
    QTest::newRow("no German folder") << QString() << false;
    QTest::newRow("a German folder without this guide") << QString() << true;
    // The words in this column are keys, which languageWithoutItsGuide() turns into a file or a
    // folder.
    QTest::newRow("an empty German guide") << QStringLiteral("empty") << true;
    QTest::newRow("a German guide over the size limit") << QStringLiteral("huge") << true;
    QTest::newRow("a folder named like the guide") << QStringLiteral("dir") << true;
}

void TestHelpAbout::languageWithoutItsGuide()
{
    QFETCH(QString, german);
    QFETCH(bool, germanFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir guides(dir.path());
    // The English guide lies in the folder itself and the German one in "de" below it, under the
    // same file name.
    WriteFile(guides.filePath(GuideFileName(Guide::UserGuide)), "<h1>English guide</h1><p>In English.</p>");
    if (germanFolder) {
        // The other guide is there in German, so the folder is a real one.
        WriteFile(guides.filePath("de/" + GuideFileName(Guide::WealthGuide)), "<h1>Deutsch</h1>");
        // For a row without a key no branch below fits, and nothing is put at this path. The huge
        // guide has 16 bytes of heading and then as many as the limit allows, so it is 16 bytes
        // over.
        const QString path = guides.filePath("de/" + GuideFileName(Guide::UserGuide));
        if (german == QLatin1String("empty"))
            WriteFile(path, QByteArray());
        else if (german == QLatin1String("huge"))
            WriteFile(path, "<h1>Deutsch</h1>" + QByteArray(GuideSizeLimit, 'x'));
        else if (german == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(path));
    }
    SetGuideDirectoryOverride(dir.path());
    useLanguage(QStringLiteral("de"));
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    // Falling back to English is no error and is not reported.
    QCOMPARE(m_messages->count(), 0);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    QCOMPARE(Heading(v), QStringLiteral("English guide"));
    // The window is named in the language in use all the same.
    QCOMPARE(v->windowTitle(), QStringLiteral("Bedienung des Programms"));
    // The fallback goes guide by guide: the missing user guide does not make the wealth guide
    // English too.
    if (germanFolder) {
        // The guide the folder does hold is shown in German.
        QTest::mouseClick(Find<QPushButton>(m_menu, "Getrich"), Qt::LeftButton);
        QCOMPARE(Heading(v), QStringLiteral("Deutsch"));
    }
}

void TestHelpAbout::germanGuideThatIsNotAFile_data()
{
    AddSpecialFileRows(m_dir.path());
}

void TestHelpAbout::germanGuideThatIsNotAFile()
{
    // The German guide's name leads to the special file: the reader neither
    // waits nor reads without end, and the English guide is shown.
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(QDir(dir.path()).filePath(GuideFileName(Guide::UserGuide)), "<h1>English guide</h1>");
    // Linking makes no folders, so "de" has to be there first.
    QVERIFY(QDir(dir.path()).mkdir("de"));
    QVERIFY(QFile::link(path, QDir(dir.path()).filePath("de/" + GuideFileName(Guide::UserGuide))));
    SetGuideDirectoryOverride(dir.path());
    useLanguage(QStringLiteral("de"));
    {
        // As in guideThatIsNotAFile(), a pipe without a writer would hold up a reader that does
        // not look first.
        FifoWatchdog watchdog(path);
        QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    // Unlike guideThatIsNotAFile(), there is a guide to fall back on, so no message is expected.
    QCOMPARE(m_messages->count(), 0);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    QCOMPARE(Heading(v), QStringLiteral("English guide"));
}

void TestHelpAbout::missingGuideInGerman()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    SetGuideDirectoryOverride(empty.path());
    useLanguage(QStringLiteral("de"));
    QTest::mouseClick(Find<QPushButton>(m_menu, "Getrich"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    // The message gives the plain file name, without the "de" folder.
    QCOMPARE(m_messages->last().text,
             QStringLiteral("Die Hilfedatei plbdata.html wurde nicht gefunden oder kann nicht gelesen werden."));
    QCOMPARE(m_messages->last().title, QStringLiteral("Hilfe"));
    QVERIFY(!TopLevel(QStringLiteral("HelpViewer")));
}

void TestHelpAbout::aboutBoxInGerman()
{
    // The menu was built before this, in init(), but the texts of the box must still come out in
    // German.
    useLanguage(QStringLiteral("de"));
    QTest::mouseClick(Find<QPushButton>(m_menu, "About"), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().title, QStringLiteral(" Pelbrook Ver95"));
    QCOMPARE(m_messages->last().text.split(QLatin1Char('\n')),
             QStringList({"Pelbrook Ver95", "Version 1.48",
                          "Ein Planer für die persönlichen Finanzen: Sparen, Ruhestand, Darlehen, Anlagen und "
                          "Nettovermögen."}));
}

void TestHelpAbout::translatedGuidesKeepTheEnglishMarkup_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("user guide") << GuideFileName(Guide::UserGuide);
    QTest::newRow("wealth guide") << GuideFileName(Guide::WealthGuide);
}

void TestHelpAbout::translatedGuidesKeepTheEnglishMarkup()
{
    // Only the text is translated: the same anchors, the same links, and
    // every tag as in the English guide, in the same order.
    QFETCH(QString, file);
    const QString english = ReadShipped(QDir(m_guides).filePath(file));
    const QString german = ReadShipped(QDir(m_guides).filePath("de/" + file));
    QVERIFY(!english.isEmpty() && !german.isEmpty());
    // Gives the first captured group of each match in the order of the text, so a pattern passed
    // to it needs a group.
    const auto all = [](const QString& html, const char* pattern) {
        QStringList found;
        for (const auto& m : QRegularExpression(QLatin1String(pattern)).globalMatch(html))
            found << m.captured(1);
        return found;
    };
    const QStringList anchors = all(english, "(?:id|name)=\"([^\"]+)\"");
    // If the pattern stopped matching, both lists would be empty and the comparison below would
    // pass.
    QVERIFY(anchors.size() > 5);
    // Compared as lists, so the order and any repeats must agree as well.
    QCOMPARE(all(german, "(?:id|name)=\"([^\"]+)\""), anchors);
    QCOMPARE(all(german, "href=\"([^\"]*)\""), all(english, "href=\"([^\"]*)\""));
    const QStringList tags = Tags(english);
    const QStringList germanTags = Tags(german);
    // Runs to the end of the shorter list, so at() stays in range. Comparing the tags before their
    // number names the place where the two guides first part, which a mere difference in count
    // would not show.
    for (qsizetype i = 0; i < qMin(tags.size(), germanTags.size()); ++i)
        QVERIFY2(germanTags.at(i) == tags.at(i),
                 qPrintable(QStringLiteral("tag %1: %2 for %3").arg(i).arg(germanTags.at(i), tags.at(i))));
    QCOMPARE(germanTags.size(), tags.size());
    // The German guide is written in German: its own title, and a character
    // English never needs.
    QVERIFY(german.contains(QRegularExpression(QStringLiteral("[\u00E4\u00F6\u00FC\u00DF]"))));
    QVERIFY(all(german, "<title>([^<]*)</title>") != all(english, "<title>([^<]*)</title>"));
}

// The tests open real windows, so they need a full QApplication, which this main function creates.
QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
