#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include "app/HelpViewer.h"
#include "app/MenuMain.h"
#include "common/SharedState.h"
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
    void userGuideCoversEveryMenuButton();
    void aboutBox();
    void guideThatIsNotAFile_data();
    void guideThatIsNotAFile();
    void hugeGuides_data();
    void hugeGuides();
    void breaksInEndlessRuns_data();
    void breaksInEndlessRuns();
    void shippedGuidesShownAsWritten_data();
    void shippedGuidesShownAsWritten();

private:
    void expectGuideRefused();
    QString m_guides;
    QTemporaryDir m_dir;
    MenuMain* m_menu = nullptr;
    MessageRecorder* m_messages = nullptr;
};

void TestHelpAbout::initTestCase()
{
    // The build puts the guides beside the program; the tests run there.
    m_guides = QDir::currentPath();
    QVERIFY2(QFile::exists(QDir(m_guides).filePath(GuideFileName(Guide::UserGuide))), "run from the build folder");
}

void TestHelpAbout::init()
{
    FreshState();
    SetGuideDirectoryOverride(m_guides);
    m_messages = new MessageRecorder;
    m_menu = new MenuMain;
    m_menu->show();
}

void TestHelpAbout::cleanup()
{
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
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("phrase"); // something only that guide says
    QTest::newRow("HowTo") << "HowTo" << int(Guide::UserGuide) << "How to Use the Program" << "Fund Management Menu";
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
    const QString userText = first->browser()->toPlainText();
    QTest::mouseClick(Find<QPushButton>(m_menu, "Getrich"), Qt::LeftButton);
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
    v->resize(800, 600);
    QApplication::processEvents();
    QScrollBar* bar = v->browser()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // A line of the contents jumps to its section further down.
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("#messages")));
    QVERIFY(bar->value() > 0);
    // A link that leaves the guide is not followed: the guide stays shown.
    const QString before = v->browser()->toPlainText();
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("other.html")));
    QCOMPARE(v->browser()->toPlainText(), before);
}

void TestHelpAbout::guideTextShownWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << QByteArray("<p>Caf\xC3\xA9 \xE2\x82\xAC 5</p>") << QStringLiteral("Caf\u00E9 \u20AC 5");
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF<p>Fund</p>") << QStringLiteral("Fund");
    QTest::newRow("Latin-1") << QByteArray("<p>Caf\xE9 \xA3 5</p>") << QStringLiteral("Caf\u00E9 \u00A3 5");
    // A character cut off at the end of the file: nothing of it is dropped.
    QTest::newRow("cut off at the end") << QByteArray("Total 100 \xC3") << QStringLiteral("Total 100 \u00C3");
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
    f.close();
    SetGuideDirectoryOverride(dir.path());
    QVERIFY(HelpViewer::Open(Guide::UserGuide, m_menu));
    QCOMPARE(HelpViewer::current()->browser()->toPlainText(), shown);
    QCOMPARE(m_messages->count(), 0);
}

void TestHelpAbout::guidesAnchorsResolve_data()
{
    QTest::addColumn<int>("guide");
    QTest::newRow("user guide") << int(Guide::UserGuide);
    QTest::newRow("wealth guide") << int(Guide::WealthGuide);
}

void TestHelpAbout::guidesAnchorsResolve()
{
    QFETCH(int, guide);
    QFile f(QDir(m_guides).filePath(GuideFileName(Guide(guide))));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QSet<QString> targets;
    for (const auto& m : QRegularExpression(QStringLiteral("(?:id|name)=\"([^\"]+)\"")).globalMatch(html))
        targets.insert(m.captured(1));
    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        const QString href = m.captured(1);
        QVERIFY2(href.startsWith(QLatin1Char('#')), qPrintable(href + " leaves the guide"));
        QVERIFY2(targets.contains(href.mid(1)), qPrintable(href + " has no target"));
        ++links;
    }
    QVERIFY(links > 0);
}

void TestHelpAbout::userGuideCoversEveryMenuButton()
{
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
    auto* v = qobject_cast<HelpViewer*>(TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(v);
    const QString text = v->browser()->toPlainText();
    for (QPushButton* b : m_menu->findChildren<QPushButton*>()) {
        const QString caption = b->text().remove(QLatin1Char('&'));
        QVERIFY2(text.contains(caption), qPrintable(caption));
    }
}

void TestHelpAbout::aboutBox()
{
    // The box itself: its icon and buttons as well as its texts.
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    SetMessageHook([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        buttons = box.standardButtons();
        return MsgAnswer::Ok;
    });
    QTest::mouseClick(Find<QPushButton>(m_menu, "About"), Qt::LeftButton);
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
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QStringLiteral("The help file Plbuse.html cannot be found or read."));
    QCOMPARE(m_messages->last().title, QStringLiteral("Help"));
    QVERIFY(!TopLevel(QStringLiteral("HelpViewer")));
    QVERIFY(m_menu->isVisible());
}

void TestHelpAbout::guideThatIsNotAFile_data()
{
    AddSpecialFileRows(m_dir.path());
}

void TestHelpAbout::guideThatIsNotAFile()
{
    // The guide's name leads to the special file.
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::link(path, QDir(dir.path()).filePath(GuideFileName(Guide::UserGuide))));
    SetGuideDirectoryOverride(dir.path());
    {
        FifoWatchdog watchdog(path);
        QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
        QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
    }
    expectGuideRefused();
}

void TestHelpAbout::hugeGuides_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // empty: refused
    const qsizetype mb = 1024 * 1024;
    const qsizetype limit = GuideSizeLimit;
    QTest::newRow("a 3 MB line") << QByteArray(3 * mb, 'x') << QString();
    QTest::newRow("1 MB of quotation marks") << QByteArray(mb, '"') << QString();
    QTest::newRow("one word one byte over the limit") << QByteArray(limit + 1, 'x') << QString();
    // As large as a guide may be, and with no place to break a line.
    QTest::newRow("one word as large as the limit") << QByteArray(limit, 'x') << QString(limit, QLatin1Char('x'));
    QTest::newRow("quotation marks up to the limit") << QByteArray(limit, '"') << QString(limit, QLatin1Char('"'));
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
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    f.close();
    SetGuideDirectoryOverride(dir.path());
    QTest::mouseClick(Find<QPushButton>(m_menu, "HowTo"), Qt::LeftButton);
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
    const auto x = [](qsizetype n, const char* unit = "x") {
        QString s;
        for (qsizetype i = 0; i < n; ++i)
            s += QString::fromUtf8(unit);
        return s;
    };
    const qsizetype k = GuideRunLimit;
    QTest::newRow("words") << "<p>Plain words, as a guide has them.</p>" << "<p>Plain words, as a guide has them.</p>";
    QTest::newRow("a run as long as the limit") << x(k) << x(k);
    QTest::newRow("one endless word") << x(2 * k + 88) << x(k) + "|" + x(k) + "|" + x(88);
    QTest::newRow("a blank starts a new run") << x(k) + " " + x(k) + "\n" + x(k) << x(k) + " " + x(k) + "\n" + x(k);
    QTest::newRow("a run goes on across tags") << "<b>" + x(200) + "</b><i>" + x(100) + "</i>"
                                               << "<b>" + x(200) + "</b><i>" + x(56) + "|" + x(44) + "</i>";
    QTest::newRow("entities are never cut") << x(k + 44, "&nbsp;") << x(k, "&nbsp;") + "|" + x(44, "&nbsp;");
    QTest::newRow("a lone ampersand is a character") << x(k + 4, "&") << x(k, "&") + "|" + x(4, "&");
    QTest::newRow("an attribute is never cut") << "<a href=\"#" + x(3 * k) + "\">a</a>"
                                              << "<a href=\"#" + x(3 * k) + "\">a</a>";
    QTest::newRow("a quoted > inside a tag") << "<a title='1 > 0" + x(3 * k) + "'>a</a>"
                                            << "<a title='1 > 0" + x(3 * k) + "'>a</a>";
    QTest::newRow("a comment") << "<!-- <b> " + x(3 * k) + " -->" << "<!-- <b> " + x(3 * k) + " -->";
    QTest::newRow("a style sheet, then text") << "<style>" + x(3 * k) + "</style>" + x(k + 1)
                                              << "<style>" + x(3 * k) + "</style>" + x(k) + "|x";
    QTest::newRow("a letter keeps its accent") << x(k - 1) + "e\u0301x" << x(k - 1) + "e\u0301|x";
    QTest::newRow("a row of accents alone") << x(2 * k + 3, "\u0301") << x(2 * k, "\u0301") + "|" + x(3, "\u0301");
    QTest::newRow("characters beyond 16 bits are never split") << x(k + 2, "\U0001F600")
                                                                << x(k, "\U0001F600") + "|" + x(2, "\U0001F600");
}

void TestHelpAbout::breaksInEndlessRuns()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    QCOMPARE(GuideHtml(html), shown.replace(QLatin1Char('|'), QChar(0x200B)));
}

void TestHelpAbout::shippedGuidesShownAsWritten_data()
{
    guidesAnchorsResolve_data();
}

void TestHelpAbout::shippedGuidesShownAsWritten()
{
    QFETCH(int, guide);
    QFile f(QDir(m_guides).filePath(GuideFileName(Guide(guide))));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.size() <= GuideSizeLimit / 4); // room for the guide to grow
    const QString html = GuideText(f.readAll());
    QCOMPARE(GuideHtml(html), html);
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
