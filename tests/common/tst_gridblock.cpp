#include <QSignalSpy>
#include <QTest>
#include "common/Grid.h"

// Writing a whole result table into the grid at once.
class TestGridBlock : public QObject {
    Q_OBJECT
private slots:
    void writesFromTheGivenCellAndClips()
    {
        QWidget form;
        Grid g(&form, "Grid4");
        g.setCols(3);
        g.setRows(4);
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        g.setBlock(2, 1, {{"a", "b", "past the last column"}, {"c", "d"}, {"past the last row"}});
        QCOMPARE(g.model()->index(2, 1).data().toString(), QString("a"));
        QCOMPARE(g.model()->index(2, 2).data().toString(), QString("b"));
        QCOMPARE(g.model()->index(3, 1).data().toString(), QString("c"));
        QCOMPARE(g.model()->index(3, 2).data().toString(), QString("d"));
        QCOMPARE(g.text(2, 0), QString());
        QCOMPARE(g.rowCount(), 4);
        QCOMPARE(g.columnCount(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), g.model()->index(2, 1));
        QCOMPARE(changed[0][1].toModelIndex(), g.model()->index(3, 2));
    }
};

QTEST_MAIN(TestGridBlock)
#include "tst_gridblock.moc"
