#include <QPushButton>
#include <QTest>
#include "common/Ui.h"

// A button whose caption is longer than the place it was given (another
// language's words run longer) widens into the room beside it as it is
// shown; one whose caption fits stays where it was placed.
class TestButtonCaption : public QObject {
    Q_OBJECT
private slots:
    void growsIntoTheRoomBeside_data();
    void growsIntoTheRoomBeside();
};

void TestButtonCaption::growsIntoTheRoomBeside_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("neighbours");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits, stays") << "E&xit" << true << true;
    QTest::newRow("long, free room") << "&Zurück zum Hauptmenü des Programms" << false << true;
    QTest::newRow("long, neighbours close") << "&Zurück zum Hauptmenü des Programms" << true << false;
    QTest::newRow("two lines, the wider counts") << "&Preise aus einer\nDatei laden..." << false << true;
}

void TestButtonCaption::growsIntoTheRoomBeside()
{
    QFETCH(QString, caption);
    QFETCH(bool, neighbours);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(Ui::Tw(9480), Ui::Tw(2000));
    // A strip the buttons stand on is no neighbour.
    Ui::MakeLabel(&window, QStringLiteral("Strip"), QString(), QRect(0, 900, 9480, 800), Ui::Grey());
    QPushButton* b = Ui::MakeButton(&window, QStringLiteral("B"), caption, QRect(4000, 1000, 1000, 600));
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;
    if (neighbours) {
        left = Ui::MakeButton(&window, QStringLiteral("L"), QStringLiteral("L"), QRect(2800, 1000, 1100, 600));
        right = Ui::MakeButton(&window, QStringLiteral("R"), QStringLiteral("R"), QRect(5100, 1000, 1100, 600));
    }
    const QRect placed = b->geometry();
    window.show();
    int widest = 0;
    for (const QString& line : Ui::WithoutAccessKeys(caption).split(QLatin1Char('\n')))
        widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
    QCOMPARE(widest + 4 <= b->width(), fits);
    QCOMPARE(b->y(), placed.y());
    QCOMPARE(b->height(), placed.height());
    if (widest + 8 <= placed.width())
        QCOMPARE(b->geometry(), placed);
    // Centred on where it stood, as far as the room allows, and never over
    // a neighbour.
    QVERIFY(b->geometry().contains(placed));
    if (left)
        QVERIFY(!b->geometry().intersects(left->geometry()));
    if (right)
        QVERIFY(!b->geometry().intersects(right->geometry()));
    if (!neighbours && fits)
        QVERIFY(std::abs(b->geometry().center().x() - placed.center().x()) <= 1);
}

QTEST_MAIN(TestButtonCaption)
#include "tst_buttoncaption.moc"
