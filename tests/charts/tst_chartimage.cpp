/*
 * Drives the chart screen through its context menu and inspects what comes out of it: files in a
 * temporary folder, the clipboard and the messages recorded. A test calls open() first, which
 * fills m_form; useMenu() and saveAs() work on that form. saveAs() installs a hook that supplies
 * the file path, then has useMenu() choose the save entry. init() and cleanup() build and tear
 * down the caller, recorder and folder around each test.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include "ChartFixtures.h"
#include "TestSupport.h"
#include "charts/ChartControl.h"
#include "charts/ChartScreen.h"
#include "common/Navigation.h"

// The chart's picture leaves the screen: "Save Image..." as PNG at twice the
// size on the screen or, for the 2D charts, as SVG; "Copy Image" to the
// clipboard. The picture is the chart as the screen shows it.
class TestChartImage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOffersSaveAndCopy();
    void pngAtTwiceTheScreenSize();
    void svgOfThe2DChart();
    void threeDSavesPngOnly();
    void blackAndWhiteShownIsSaved();
    void copyImage();
    void cancelSavesNothing();

private:
    // Gives null when no chart screen came up, so the tests wrap the call in QVERIFY before they
    // use m_form.
    ChartScreen* open();
    // Chooses `action` in the chart's context menu; returns the menu's texts.
    QStringList useMenu(const QString& action);
    // Returns the path under m_dir whether or not a file was written there; `filters`, when given,
    // receives the file types offered.
    QString saveAs(const QString& name, QStringList* filters = nullptr);
    static int ColouredPixels(const QImage& img);

    QWidget* m_caller = nullptr;
    // Not deleted through this pointer: cleanup() finds the form by its object name.
    ChartScreen* m_form = nullptr;
    MessageRecorder* m_msgs = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TestChartImage::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
    m_dir = new QTemporaryDir;
    m_caller = new QWidget;
    m_caller->setObjectName(QStringLiteral("Caller"));
    m_caller->show();
}

void TestChartImage::cleanup()
{
    StopWaiting();
    // The hooks are set outside the test object, so without this they would stay in force for the
    // next test.
    SetChartImageFileHook(nullptr);
    SetChartPrintHook(nullptr);
    // The list is a copy, so deleting a form does not disturb the loop. It also clears away the
    // form of a test that stopped early at a failed check.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form1"))
            delete w;
    delete m_caller;
    m_caller = nullptr;
    m_form = nullptr;
    delete m_msgs;
    m_msgs = nullptr;
    // Takes the folder and the pictures saved in it off the disk.
    delete m_dir;
    m_dir = nullptr;
}

ChartScreen* TestChartImage::open()
{
    // saveAs() checks the proposed file name against this chart's title, so a fixture with another
    // title would fail there.
    Fixture::SavingsPlanning();
    OpenChartScreen(m_caller, Fixture::Given());
    m_form = qobject_cast<ChartScreen*>(TopLevel(QStringLiteral("Form1")));
    if (m_form)
        QApplication::setActiveWindow(m_form);
    return m_form;
}

QStringList TestChartImage::useMenu(const QString& action)
{
    QStringList texts;
    // Has to be set up before the event below is sent, since that event brings up the menu. The
    // texts are gathered first, so they are returned even when nothing is chosen.
    WhenShown(QStringLiteral("ChartMenu"), [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        QVERIFY(menu);
        for (QAction* a : menu->actions())
            texts << a->text();
        // An empty name, or one no action has, closes the menu without a choice; the tests use the
        // empty name to read the entries.
        QAction* chosen = action.isEmpty() ? nullptr : menu->findChild<QAction*>(action);
        if (!chosen) {
            menu->close();
            return;
        }
        // Return triggers the active action, so the choice goes through the menu as it does from
        // the keyboard.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // A right-click on the view the chart is drawn in.
    QWidget* target = m_form->graph();
    // The last visible descendant that covers the chart's centre receives the event; if there is
    // none, the chart control itself does.
    for (QWidget* child : m_form->graph()->findChildren<QWidget*>())
        if (child->isVisible() && child->rect().contains(child->mapFrom(m_form->graph(), m_form->graph()->rect().center())))
            target = child;
    const QPoint pos = target->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &e);
    // Ends the wait set up above, whose callback refers to locals of this method.
    StopWaiting();
    return texts;
}

QString TestChartImage::saveAs(const QString& name, QStringList* filters)
{
    const QString path = m_dir->filePath(name);
    SetChartImageFileHook([&](const QString& proposed, const QStringList& offered) {
        // A failing QCOMPARE executes a plain `return;`, which a lambda returning a path cannot
        // contain. The inner lambda returns nothing, so a mismatch is recorded and the path is
        // still handed back.
        [&] { QCOMPARE(proposed, QStringLiteral("Investment value at end of each Year.png")); }();
        if (filters)
            *filters = offered;
        return path;
    });
    useMenu(QStringLiteral("SaveImage"));
    return path;
}

// Looks at every second pixel of every second row, about a quarter of the picture. A pixel counts
// when red and green, or green and blue, differ by more than 24: (200,170,170) counts with 30,
// (200,180,160) does not with 20 and 20.
int TestChartImage::ColouredPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 24 || std::abs(c.green() - c.blue()) > 24)
                ++n;
        }
    return n;
}

void TestChartImage::menuOffersSaveAndCopy()
{
    QVERIFY(open());
    QCOMPARE(useMenu(QString()), (QStringList{"Save Image...", "Copy Image"}));
    // And in the 3D view.
    QTest::mouseClick(Find<QPushButton>(m_form, "ThreeDee"), Qt::LeftButton);
    QCOMPARE(m_form->graph()->shownKind(), int(Charts::Bars3D));
    QCOMPARE(useMenu(QString()), (QStringList{"Save Image...", "Copy Image"}));
}

void TestChartImage::pngAtTwiceTheScreenSize()
{
    QVERIFY(open());
    QStringList filters;
    // Reads the written file back; the image is null if the file is missing or cannot be decoded.
    const QImage saved(saveAs(QStringLiteral("chart.png"), &filters));
    QCOMPARE(filters, (QStringList{"PNG image (*.png)", "SVG image (*.svg)"}));
    QVERIFY(!saved.isNull());
    // A control of 300 by 200 gives a picture of 600 by 400.
    QCOMPARE(saved.size(), m_form->graph()->size() * 2);
    // The chart on the screen is in colour, and so is its picture.
    QVERIFY(ColouredPixels(saved) > 100);
    QCOMPARE(m_msgs->count(), 0);
}

void TestChartImage::svgOfThe2DChart()
{
    QVERIFY(open());
    const QString path = saveAs(QStringLiteral("chart.svg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    QVERIFY(svg.startsWith("<?xml"));
    // Finding the title in the bytes shows that it is written as text and not as drawn outlines.
    QVERIFY(svg.contains("Investment value at end of each Year"));
    QSvgRenderer r(svg);
    QVERIFY(r.isValid());
    // The SVG keeps the control's own size; the doubling applies to PNG.
    QCOMPARE(r.viewBox(), QRect(QPoint(0, 0), m_form->graph()->size()));
}

void TestChartImage::threeDSavesPngOnly()
{
    QVERIFY(open());
    // Same fixture and same control as the 3D picture below, so a difference between the two comes
    // from the kind of chart.
    const QImage flat(saveAs(QStringLiteral("flat.png")));
    QTest::mouseClick(Find<QPushButton>(m_form, "ThreeDee"), Qt::LeftButton);
    QStringList filters;
    const QImage deep(saveAs(QStringLiteral("deep.png"), &filters));
    QCOMPARE(filters, QStringList{"PNG image (*.png)"});
    QCOMPARE(deep.size(), m_form->graph()->size() * 2);
    // The 3D bars, not the 2D chart shown before.
    QVERIFY(deep != flat);
    // An SVG name typed anyway is refused with a reason; nothing is written.
    const QString svg = saveAs(QStringLiteral("deep.svg"));
    QVERIFY(!QFile::exists(svg));
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QStringLiteral("Only the 2D charts can be saved as SVG pictures. Save this chart as PNG."));
    QCOMPARE(m_msgs->last().title, QStringLiteral("Charts"));
}

void TestChartImage::blackAndWhiteShownIsSaved()
{
    QVERIFY(open());
    // A black and white printout leaves the chart shown in black and white.
    SetChartPrintHook([](const QImage&, const QString&) {});
    // Answers are used in the order queued, and must be there before the click that raises the
    // questions.
    m_msgs->answerNext(MsgAnswer::Yes); // Continue with Printout.
    m_msgs->answerNext(MsgAnswer::No);  // Print in Color.
    QTest::mouseClick(Find<QPushButton>(m_form, "Ptr"), Qt::LeftButton);
    QCOMPARE(m_form->graph()->shownStyle(), 0);
    const QImage saved(saveAs(QStringLiteral("bw.png")));
    QVERIFY(!saved.isNull());
    QCOMPARE(ColouredPixels(saved), 0);
}

void TestChartImage::copyImage()
{
    QVERIFY(open());
    QApplication::clipboard()->clear();
    useMenu(QStringLiteral("CopyImage"));
    const QImage copied = QApplication::clipboard()->image();
    // The copy has the control's size, a quarter of the pixels of a saved PNG.
    QCOMPARE(copied.size(), m_form->graph()->size());
    QVERIFY(ColouredPixels(copied) > 50);
    // Ctrl+C on the screen does the same, once the menu has gone.
    QApplication::clipboard()->clear();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QApplication::setActiveWindow(m_form);
    QTest::keyClick(m_form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image().size(), m_form->graph()->size());
}

void TestChartImage::cancelSavesNothing()
{
    QVERIFY(open());
    int asked = 0;
    SetChartImageFileHook([&](const QString&, const QStringList&) {
        ++asked;
        // An empty path stands for a cancelled file dialog.
        return QString();
    });
    useMenu(QStringLiteral("SaveImage"));
    QCOMPARE(asked, 1);
    // The folder is new for each test, so anything in it would have been written by this save.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QCOMPARE(m_msgs->count(), 0);
}

QTEST_MAIN(TestChartImage)
#include "tst_chartimage.moc"
