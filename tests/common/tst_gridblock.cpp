#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include "common/Grid.h"

namespace {

QString Cell(const Grid& g, int r, int c)
{
    return g.model()->index(r, c).data().toString();
}

// Every cell's text, row by row.
QList<QStringList> Texts(const Grid& g)
{
    QList<QStringList> out;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < g.columnCount(); ++c)
            line << Cell(g, r, c);
        out << line;
    }
    return out;
}

} // namespace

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

    // How the table was last written, then emptied below the headings.
    void clearBelowHeadingEmptiesEveryCellOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("cell by cell") << 0;
        QTest::newRow("block") << 1;
        QTest::newRow("table") << 2;
    }
    void clearBelowHeadingEmptiesEveryCellOnce()
    {
        QFETCH(int, how);
        QWidget form;
        Grid g(&form);
        g.setCols(2);
        g.setRows(3);
        g.setHeadings({"Year", "Value"});
        if (how == 0) {
            g.setText(1, 0, "1");
            g.setText(2, 1, "$5.00");
        } else if (how == 1) {
            g.setBlock(1, 0, {{"1", ""}, {"", "$5.00"}});
        } else {
            g.setBlock({.rows = 3, .texts = {{"1"}, {"", "$5.00"}}});
        }
        QCOMPARE(g.text(2, 1), QString("$5.00"));
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        g.clearBelowHeading();
        QCOMPARE(Texts(g), (QList<QStringList>{{"Year", "Value"}, {"", ""}, {"", ""}}));
        QCOMPARE(g.text(1, 0), QString());
        QCOMPARE(changed.count(), 1);
        // Nothing left to empty: the views are not told again.
        g.clearBelowHeading();
        QCOMPARE(changed.count(), 1);
    }

    // A text written again after the grid was emptied is shown again.
    void sameTextAfterClearingIsShown()
    {
        QWidget form;
        Grid g(&form);
        g.setCols(2);
        g.setRows(3);
        g.setText(1, 0, "Total:");
        g.setBlock(2, 1, {{"$9.00"}});
        g.clearBelowHeading();
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        g.setText(1, 0, "Total:");
        g.setBlock(2, 1, {{"$9.00"}});
        QCOMPARE(Cell(g, 1, 0), QString("Total:"));
        QCOMPARE(Cell(g, 2, 1), QString("$9.00"));
        QCOMPARE(changed.count(), 2);
        g.clearBelowHeading();
        g.setBlock({.rows = 3, .texts = {{"Total:"}, {"", "$9.00"}}});
        QCOMPARE(Texts(g), (QList<QStringList>{{"", ""}, {"Total:", ""}, {"", "$9.00"}}));
    }

    // A result table: the rows it needs, its texts from row 1, every other
    // cell below the headings empty, one notice to the views.
    void tableReplacesTheBody_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QStringList>>("expected");
        QTest::newRow("grows") << 5
                               << QList<QStringList>{{"Month", "Payment"}, {"1", "$83.33"}, {"2", "$83.32"},
                                                     {"", ""}, {"Total:", "$166.65"}};
        QTest::newRow("shrinks, the rest left out") << 3
                                                    << QList<QStringList>{{"Month", "Payment"}, {"1", "$83.33"},
                                                                          {"2", "$83.32"}};
    }
    void tableReplacesTheBody()
    {
        QFETCH(int, rows);
        QFETCH(QList<QStringList>, expected);
        QWidget form;
        Grid g(&form);
        g.setCols(2);
        g.setRows(4);
        g.setHeadings({"Month", "Payment"});
        g.setBlock(1, 0, {{"old", "old"}, {"old", "old"}, {"old", "old"}});
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        g.setBlock({.rows = rows, .texts = {{"1", "$83.33", "past the last column"}, {"2", "$83.32"}, {}, {"Total:", "$166.65"}}});
        QCOMPARE(Texts(g), expected);
        QCOMPARE(g.rows(), rows);
        QCOMPARE(changed.count(), 1);
        // Every cell is there to be chosen, the empty ones too.
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c)
                QVERIFY(g.item(r, c));
    }

    // What a table, the cells written after it, the emptying and the next
    // table leave shown: whatever came last, never an older table's text.
    void laterWritesWin_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<QStringList>>("expected");
        const QStringList heads{"Month", "Payment"};
        QTest::newRow("a cell after the table")
            << "table cell" << QList<QStringList>{heads, {"1", "$83.33"}, {"Total:", "$9.99"}};
        QTest::newRow("a table after a cell")
            << "cell table" << QList<QStringList>{heads, {"1", "$83.33"}, {"Total:", "$166.65"}};
        QTest::newRow("a shorter table after a longer one")
            << "table short" << QList<QStringList>{heads, {"7", ""}, {"", ""}};
        QTest::newRow("emptied, then a cell")
            << "table clear cell" << QList<QStringList>{heads, {"", ""}, {"", "$9.99"}};
        QTest::newRow("the same text again after emptying")
            << "table clear table" << QList<QStringList>{heads, {"1", "$83.33"}, {"Total:", "$166.65"}};
        QTest::newRow("rows added after a table too long for the grid")
            << "long grow" << QList<QStringList>{heads, {"1", "$83.33"}, {"Total:", "$166.65"}, {"", ""}, {"", ""}};
    }
    void laterWritesWin()
    {
        QFETCH(QString, steps);
        QFETCH(QList<QStringList>, expected);
        QWidget form;
        Grid g(&form);
        g.setCols(2);
        g.setRows(3);
        g.setHeadings({"Month", "Payment"});
        const QVector<QStringList> table{{"1", "$83.33", "past the last column"}, {"Total:", "$166.65"}};
        for (const QString& step : steps.split(' ')) {
            if (step == "table")
                g.setBlock({.rows = 3, .texts = table});
            else if (step == "long")
                g.setBlock({.rows = 3, .texts = table + QVector<QStringList>{{"past the last row", "x"}}});
            else if (step == "short")
                g.setBlock({.rows = 3, .texts = {{"7"}}});
            else if (step == "cell")
                g.setText(2, 1, "$9.99");
            else if (step == "clear")
                g.clearBelowHeading();
            else if (step == "grow")
                g.setRows(5);
        }
        QCOMPARE(Texts(g), expected);
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                QCOMPARE(g.text(r, c), expected[r][c]);
    }

    // A column is widened for a text that needs it, whatever the text, and
    // keeps its own width when none does; a narrowed-back column follows.
    void columnsFitTheirTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << "$12,500,000.00";
        QTest::newRow("wide letters") << "WWWWWWWWWWWWWWWWWW";
        QTest::newRow("kerning pairs") << "AVAVAVAVAVAVAVAVAVAV To Ty Yo";
        QTest::newRow("beyond Latin") << QString::fromUtf8("\u0645\u0627\u0644\u064a\u0629 \u0645\u0627\u0644\u064a\u0629 \u0645\u0627\u0644\u064a\u0629");
        QTest::newRow("short") << "1";
    }
    void columnsFitTheirTexts()
    {
        QFETCH(QString, text);
        QWidget form;
        Grid g(&form);
        g.setCols(2);
        g.setRows(30);
        // Each column starts a little narrower than the text.
        const int own = std::max(20, g.fontMetrics().horizontalAdvance(text) * 4 / 5);
        g.setColumnWidth(0, own);
        g.setColumnWidth(1, own);
        // The text alone, and the text at the edge of many shorter ones.
        QVector<QStringList> body(28, QStringList{QStringLiteral("1"), text.left(3)});
        body[27] = {text, text};
        g.setBlock({.rows = 30, .texts = body});
        g.fitColumnsToContent();
        for (int c = 0; c < 2; ++c) {
            QVERIFY2(g.fontMetrics().horizontalAdvance(text) < g.columnWidth(c), qPrintable(text));
            QVERIFY(g.columnWidth(c) >= own);
        }
        // Emptied again, the columns go back to their own widths.
        g.clearBelowHeading();
        g.fitColumnsToContent();
        QCOMPARE(g.columnWidth(0), own);
        QCOMPARE(g.columnWidth(1), own);
    }

    // The vertical scroll bar keeps its width whatever the layout's scale:
    // where the screen's column widths and the bar come to more than the
    // grid holds, the columns give up the room beyond their texts (in
    // proportion) so that the last one ends beside the bar, every text
    // whole; with the bar gone they take their own widths again. Texts that
    // need more than the room keep it, and the grid scrolls sideways.
    void columnsKeepClearOfTheScrollBar_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("fits");
        QTest::newRow("room to spare") << "$1,200.00" << true;
        QTest::newRow("texts wider than the grid") << "$123,456,789,012,345,678,901,234.00" << false;
    }
    void columnsKeepClearOfTheScrollBar()
    {
        QFETCH(QString, amount);
        QFETCH(bool, fits);
        QWidget form;
        form.resize(500, 400);
        Grid g(&form);
        g.setGeometry(0, 0, 400, 300);
        g.setCols(4);
        g.setRows(5);
        g.setHeadings({"Year", "  Annual    Investment", "Interest", "  Current    Value"});
        g.setRowHeightTwips(0, 500);
        // Widths that fill the grid exactly while there is no scroll bar.
        const int inner = 400 - 2 * g.frameWidth();
        const QList<int> own{inner / 7, 2 * inner / 7, 2 * inner / 7, inner - inner / 7 - 4 * inner / 7};
        for (int c = 0; c < 4; ++c)
            g.setColumnWidth(c, own[c]);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto line = [&](int y) { return QStringList{QString::number(y), "$100.00", "$20.00", amount}; };
        auto widths = [&] {
            QList<int> w;
            for (int c = 0; c < 4; ++c)
                w << g.columnWidth(c);
            return w;
        };
        g.setBlock({.rows = 5, .texts = {line(1)}});
        QTest::qWait(20);
        if (fits)
            QCOMPARE(widths(), own);
        // A long table: the scroll bar comes.
        QVector<QStringList> body;
        for (int y = 1; y <= 50; ++y)
            body << line(y);
        g.setBlock({.rows = 52, .texts = body});
        QTest::qWait(20);
        QVERIFY(g.verticalScrollBar()->isVisible());
        const int total = g.columnWidth(0) + g.columnWidth(1) + g.columnWidth(2) + g.columnWidth(3);
        if (fits)
            QVERIFY2(total <= g.viewport()->width(), qPrintable(QString("%1 in %2").arg(total).arg(g.viewport()->width())));
        else
            QVERIFY(total > g.viewport()->width());
        const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
        for (int c = 0; c < 4; ++c) {
            for (const QString& t : line(50))
                if (t == line(50)[c])
                    QVERIFY2(g.fontMetrics().horizontalAdvance(t) + 2 * margin <= g.columnWidth(c), qPrintable(t));
        }
        // Short again: the bar goes, the columns have their own widths.
        g.setBlock({.rows = 5, .texts = {line(1)}});
        QTest::qWait(20);
        QVERIFY(!g.verticalScrollBar()->isVisible());
        if (fits)
            QCOMPARE(widths(), own);
    }

    // A window's activation changes how a grid looks only where its colours
    // differ between an active and an inactive window: where they do not
    // (the program's own colours), the grid is not drawn again, as it was
    // each time a screen opened. Where they do, it is.
    void activationRepaintsOnlyWhatChanges_data()
    {
        QTest::addColumn<bool>("coloursDiffer");
        QTest::newRow("same colours") << false;
        QTest::newRow("inactive selection greyed") << true;
    }
    void activationRepaintsOnlyWhatChanges()
    {
        QFETCH(bool, coloursDiffer);
        QWidget form;
        form.resize(400, 300);
        Grid g(&form);
        g.setGeometry(0, 0, 400, 300);
        g.setCols(2);
        g.setRows(5);
        g.setHeadings({"Year", "Value"});
        g.setBlock(1, 0, {{"1", "$1.00"}});
        if (coloursDiffer) {
            QPalette p = g.palette();
            p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
            g.setPalette(p);
        }
        // The focus is in an entry box beside the grid, as on a calculator.
        QLineEdit box(&form);
        box.setGeometry(0, 300, 100, 20);
        form.resize(400, 330);
        box.setFocus();
        QWidget other;
        other.resize(100, 100);
        form.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::setActiveWindow(&other);
        QTest::qWait(20);
        struct Count : QObject {
            QWidget* window = nullptr;
            int paints = 0;
            bool eventFilter(QObject* obj, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && obj->isWidgetType() && static_cast<QWidget*>(obj)->window() == window
                    && obj != window && !qobject_cast<QLineEdit*>(obj))
                    ++paints;
                return false;
            }
        } count;
        count.window = &form;
        qApp->installEventFilter(&count);
        QApplication::setActiveWindow(&form);
        QTest::qWait(20);
        qApp->removeEventFilter(&count);
        QVERIFY(form.isActiveWindow());
        if (coloursDiffer)
            QVERIFY(count.paints > 0);
        else
            QCOMPARE(count.paints, 0);
    }

    // The grid draws its lines itself; they must be the lines a plain table
    // view of the same rows and columns draws.
    void gridLinesLandWhereTheViewDrawsThem_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("rows fill part of the grid") << 6 << 0;
        QTest::newRow("more rows than fit") << 60 << 0;
        QTest::newRow("scrolled down") << 60 << 25;
        QTest::newRow("scrolled to the end") << 60 << 59;
    }
    void gridLinesLandWhereTheViewDrawsThem()
    {
        QFETCH(int, rows);
        QFETCH(int, scrollTo);
        const int height = 300;
        const QList<int> widths = {37, 90, 61, 120};
        QWidget form;
        Grid g(&form);
        g.setGeometry(0, 0, 420, height);
        g.setCols(int(widths.size()));
        g.setRows(rows);
        QTableWidget plain(int(rows), int(widths.size()), &form);
        plain.setGeometry(430, 0, 420, height);
        plain.setPalette(g.palette());
        plain.setFont(g.font());
        plain.verticalHeader()->hide();
        plain.horizontalHeader()->setFixedHeight(g.horizontalHeader()->height());
        plain.verticalHeader()->setDefaultSectionSize(g.verticalHeader()->defaultSectionSize());
        plain.setVerticalScrollMode(g.verticalScrollMode());
        plain.setRowHidden(0, true);
        for (int c = 0; c < widths.size(); ++c) {
            g.setColumnWidth(c, widths[c]);
            plain.setColumnWidth(c, widths[c]);
        }
        form.resize(860, height);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        g.selectionModel()->clear();
        g.setCurrentIndex(QModelIndex());
        if (scrollTo > 0) {
            g.scrollTo(g.model()->index(scrollTo, 0), QAbstractItemView::PositionAtTop);
            plain.scrollTo(plain.model()->index(scrollTo, 0), QAbstractItemView::PositionAtTop);
            QCOMPARE(g.verticalScrollBar()->value(), plain.verticalScrollBar()->value());
        }
        const QImage mine = g.viewport()->grab().toImage();
        const QImage theirs = plain.viewport()->grab().toImage();
        QCOMPARE(mine.size(), theirs.size());
        // Lines were drawn at all: a column's right edge is not white.
        const int edge = widths[0] - 1;
        QVERIFY(mine.pixel(edge, 2) != QColor(Qt::white).rgb());
        QVERIFY(mine == theirs);
    }

    // The grid's scroll bar is painted in bands; on the screen it must look
    // as the same scroll bar painted in one piece.
    void scrollBarLooksAsOnePiece_data()
    {
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("at the top") << 0;
        QTest::newRow("half way") << 100;
        QTest::newRow("at the end") << 199;
    }
    void scrollBarLooksAsOnePiece()
    {
        QFETCH(int, scrollTo);
        QWidget form;
        form.resize(640, 500);
        Grid banded(&form, QStringLiteral("Banded"));
        Grid whole(&form, QStringLiteral("Whole"));
        // The second grid's scroll bar paints itself as any other does.
        QObject* bands = whole.verticalScrollBar()->findChild<QObject*>(QStringLiteral("BandedPaint"));
        QVERIFY(bands);
        delete bands;
        int left = 0;
        for (Grid* g : {&banded, &whole}) {
            g->setGeometry(left, 0, 300, 500);
            g->setCols(2);
            g->setRows(200);
            left += 320;
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QImage> shown;
        for (Grid* g : {&banded, &whole}) {
            g->scrollTo(g->model()->index(scrollTo, 0), QAbstractItemView::PositionAtTop);
            QVERIFY(g->verticalScrollBar()->isVisible());
            QVERIFY(g->verticalScrollBar()->height() > 300);
        }
        QTest::qWait(20);
        for (Grid* g : {&banded, &whole}) {
            const QScrollBar* bar = g->verticalScrollBar();
            const QPoint at = bar->mapTo(&form, QPoint(0, 0)) + form.geometry().topLeft();
            shown << form.screen()->grabWindow(0, at.x(), at.y(), bar->width(), bar->height()).toImage();
        }
        QCOMPARE(shown[0].size(), shown[1].size());
        QVERIFY(shown[0] == shown[1]);
        // What was grabbed is a scroll bar: its slider is lighter than its groove.
        bool light = false, dark = false;
        for (int y = 0; y < shown[0].height(); ++y) {
            const int grey = qGray(shown[0].pixel(shown[0].width() / 2, y));
            light = light || grey > 245;
            dark = dark || grey < 235;
        }
        QVERIFY(light && dark);
    }

    // Each text is drawn on exactly the pixels a shaped single line gets in
    // its cell, with the cell's alignment: amounts at the right edge, centred
    // and left ones where they belong, signs and currency symbols included;
    // every cell of the picture stays the same when its text is redrawn over
    // it by the painter's own text drawing.
    void textsLandWhereShapedTextDoes_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("right") << int(Qt::AlignRight);
        QTest::newRow("left") << int(Qt::AlignLeft);
        QTest::newRow("centre") << int(Qt::AlignHCenter);
    }
    void textsLandWhereShapedTextDoes()
    {
        QFETCH(int, align);
        const QStringList texts = {"$1,234,567.89", "(12.50)", "-3.5%", "480", "   $83.33", "1 11 111 7/1",
                                   QString::fromUtf8("\u20ac1.234,56"), QString::fromUtf8("\u00a3 5"),
                                   QString::fromUtf8("\u00a5100"), "$-0.01", "+7", "#*:"};
        QWidget form;
        Grid g(&form);
        g.setGeometry(0, 0, 400, 30 * int(texts.size()));
        g.setCols(1);
        g.setRows(int(texts.size()) + 1);
        g.setColumnWidth(0, 300);
        g.setColAlignment(0, Qt::Alignment(align));
        QVector<QStringList> body;
        for (const QString& t : texts)
            body.append({t});
        g.setBlock({.rows = int(texts.size()) + 1, .texts = body});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // No cell current or selected: every cell is drawn plain.
        g.selectionModel()->clear();
        const QPixmap shown = g.viewport()->grab();
        QPixmap expected = shown;
        {
            QPainter p(&expected);
            p.setFont(g.font());
            p.setPen(Qt::black);
            const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
            for (int r = 1; r <= texts.size(); ++r) {
                const QRect cell = g.visualRect(g.model()->index(r, 0)).adjusted(margin, 0, -margin, 0);
                QVERIFY(!cell.isEmpty());
                p.fillRect(cell.adjusted(0, 0, 0, -1), Qt::white);
                p.save();
                p.setClipRect(cell);
                p.drawText(cell, align | Qt::AlignVCenter | Qt::TextSingleLine, texts[r - 1]);
                p.restore();
            }
        }
        const QImage a = shown.toImage();
        const QImage b = expected.toImage();
        for (int r = 1; r <= texts.size(); ++r) {
            const QRect cell = g.visualRect(g.model()->index(r, 0));
            QVERIFY2(a.copy(cell) == b.copy(cell), qPrintable(texts[r - 1]));
            // The text is there at all: the cell has dark pixels.
            bool inked = false;
            for (int y = cell.top(); y <= cell.bottom() && !inked; ++y)
                for (int x = cell.left(); x <= cell.right() && !inked; ++x)
                    inked = qGray(a.pixel(x, y)) < 100;
            QVERIFY2(inked, qPrintable(texts[r - 1]));
        }
    }
};

QTEST_MAIN(TestGridBlock)
#include "tst_gridblock.moc"
