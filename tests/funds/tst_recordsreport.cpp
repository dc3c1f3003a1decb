/*
 * Prints the records display's reports into a RecordingPrinter, without any window, and compares
 * the lines and pages. The choice of report comes from the shared state, not from an argument:
 * tests that set PriceFlag without choosing a fund get the current value of all funds, and those
 * that set SelFund get records, with 31 standing for the whole book. FundTotals is indexed by
 * column and then by fund from 1, and its row 31 holds the totals. Because of this shared state,
 * init resets it and refills the book before each test, and a test must finish its setup before it
 * calls WriteRecordsPrintout.
 */
#include <QTest>
#include "BookFixture.h"
#include "PrintedFigures.h"
#include "TestCore.h"
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/CurrentValueCalc.h"
#include "funds/RecordsDisplayCalc.h"
#include "funds/RecordsReport.h"

// The records display's report as printed lines: the current value of all
// funds, the records of a fund or of the book, their page breaks.
using DisplayBook::Amt;

namespace {

// A blank and 78 underscores, 79 characters in all, so it ends under the last column of the
// records report.
QString Rule() { return QLatin1Char(' ') + QString(78, QLatin1Char('_')); }
// Expected dates go through ShortDate too, so the comparisons do not spell out its pattern.
QString D(int y, int m, int d) { return ShortDate(QDate(y, m, d)); }
} // namespace

class TestRecordsReport : public QObject {
    Q_OBJECT
private slots:
    void init();

    void currentValueReport();
    void currentValueReportInACommaStyle();
    void fundShares_data();
    void fundShares();
    void currentValuePageBreaks();
    void recordsReportOfAFund();
    void recordsReportOfTheBook();
    void recordsReportNegativeAverage();
    void recordsPageBreaks();
    void valueBlockAtTheEnd();
    void recordsWideFigures_data();
    void recordsWideFigures();
    void currentValueWideFigures();

private:
    void priceTheBook();

    RecordingPrinter m_rec;
};

void TestRecordsReport::init()
{
    FreshState();
    DisplayBook::Fill();
    m_rec = RecordingPrinter();
}

// Prices 20, 3 and 60 and the value computed, as "&Calculate" leaves it.
void TestRecordsReport::priceTheBook()
{
    // Column 2 takes the price of a share. Compute uses it with the shares and costs summed from
    // the records: 10 shares at 20 give a value of 200.00, and less the cost of 47.00 a gain of
    // 153.00.
    CurrentValue::PrepareTotals();
    State().FundTotals(2, 1) = Amt(20);
    State().FundTotals(2, 2) = Amt(3);
    State().FundTotals(2, 3) = Amt(60);
    QCOMPARE(CurrentValue::SumRecords(), 0);
    CurrentValue::Compute();
    State().PriceFlag = true;
}

void TestRecordsReport::currentValueReport()
{
    priceTheBook();
    WriteRecordsPrintout(m_rec, QStringLiteral("My Book"));
    QCOMPARE(m_rec.docsEnded(), 1);
    QCOMPARE(m_rec.pages().size(), 1);
    // A fund takes four lines: its name with its part of the whole, an empty line, the figures and
    // another empty line. The page break test counts on these four.
    auto fund = [](const QString& name, const QString& shares, const QString& book, const QString& price,
                   const QString& total, const QString& gain, const QString& pct) {
        return QStringList{
            Cols({{2, name}}), QString(),
            Cols({{10, RightJustify(shares, 12)}, {23, RightJustify(book, 12)}, {38, RightJustify(price, 8)},
                  {47, RightJustify(total, 12)}, {60, RightJustify(gain, 11)}, {72, RightJustify(pct, 7) + QLatin1Char('%')}}),
            QString()};
    };
    QStringList expected = {
        QString(), " My Book", QString(), Cols({{30, "Current Value of all Funds."}}), QString(),
        "   Name of     Number         Book    Current      Current       Gain/    Gain/",
        "      Fund     Shares         Cost      Price        Total      Loss $   Loss %", Rule(), QString()};
    // The part of the whole is cut, not rounded: 200 of 1,460 is 13.698...%, printed as 13.69, so
    // the three parts add up to 99.98. The gain in per cent is rounded: 153 / 47 gives 325.53.
    expected << fund("Growth Fund (13.69%)", "10.0000", "47.00", "20.00", "200.00", "153.00", "325.53");
    expected << fund("Acme Corp (8.21%)", "40.0000", "125.00", "3.00", "120.00", "-5.00", "-4.00");
    expected << fund("Income Trust (78.08%)", "19.0000", "910.00", "60.00", "1,140.00", "230.00", "25.27");
    expected << Rule() << QString();
    // The gain of the whole book is worked out from the totals and not added up from the funds'
    // percentages: 378.00 / 1,082.00 is 34.94%.
    expected << Cols({{2, "Total:     69.0000"}, {23, "   $1,082.00"}, {47, "   $1,460.00"}, {60, "    $378.00"},
                      {72, "  34.94%"}});
    QCOMPARE(m_rec.allLines(), expected);
}

void TestRecordsReport::currentValueReportInACommaStyle()
{
    priceTheBook();
    SetNumberStyle(NumberStyle::DotComma);
    WriteRecordsPrintout(m_rec, QString());
    // The style is set back before the first check, because a failing QVERIFY leaves the function
    // at once and the comma style would stay on. The lines are already recorded by then.
    SetNumberStyle(NumberStyle::English);
    const QStringList lines = m_rec.allLines();
    // A fund's part of the whole takes the comma too.
    QVERIFY(lines.contains(Cols({{2, "Growth Fund (13,69%)"}})));
    QVERIFY(lines.contains(Cols({{10, RightJustify("19,0000", 12)}, {23, RightJustify("910,00", 12)},
                                 {38, RightJustify("60,00", 8)}, {47, RightJustify("1.140,00", 12)},
                                 {60, RightJustify("230,00", 11)}, {72, RightJustify("25,27", 7) + QLatin1Char('%')}})));
    QVERIFY(lines.contains(Cols({{2, "Total:     69,0000"}, {23, "   $1.082,00"}, {47, "   $1.460,00"},
                                 {60, "    $378,00"}, {72, "  34,94%"}})));
}

// The rows fix how a fund's part of the whole is printed. 200 of 300 is cut to 66.66; 1 of 200
// prints as .5, without a leading or trailing zero. A fund worth less than 0 counts as 0 but still
// lowers the total, so 150 beside -50 is 150% of 100. With a total of 0 there is nothing to divide
// by, and both funds show 0.
void TestRecordsReport::fundShares_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("shares");
    QTest::newRow("thirds, cut") << QList<double>{100, 200, 0} << QStringList{"33.33", "66.66", "0"};
    QTest::newRow("half a per cent") << QList<double>{1, 199} << QStringList{".5", "99.5"};
    QTest::newRow("whole") << QList<double>{29, 21} << QStringList{"58", "42"};
    QTest::newRow("below 0 counts 0") << QList<double>{-50, 150} << QStringList{"0", "150"};
    QTest::newRow("no total value") << QList<double>{-50, 50} << QStringList{"0", "0"};
}

void TestRecordsReport::fundShares()
{
    QFETCH(QList<double>, values);
    QFETCH(QStringList, shares);
    DisplayBook::CreateTables();
    State().PriceFlag = true;
    Currency total;
    for (int i = 0; i < values.size(); ++i) {
        DisplayBook::AddFund(QStringLiteral("F%1").arg(i + 1));
        // Column 3 is the current value. It is set directly, with no records or prices behind it,
        // since the percentage needs just this column and its total in row 31.
        State().FundTotals(3, i + 1) = Amt(values[i]);
        total += Amt(values[i]);
    }
    State().FundTotals(3, 31) = total;
    WriteRecordsPrintout(m_rec, QString());
    const QStringList lines = m_rec.allLines();
    for (int i = 0; i < values.size(); ++i)
        QVERIFY2(lines.contains(QStringLiteral(" F%1 (%2%)").arg(i + 1).arg(shares[i])),
                 qPrintable(shares[i]));
}

// 26 funds of equal value fill two pages and put one fund on a third. The first page holds 9 lines
// of heading and 12 funds, 57 lines; the second starts with 3 empty lines in place of the heading
// and so has room for 13 funds, 55 lines.
void TestRecordsReport::currentValuePageBreaks()
{
    DisplayBook::CreateTables();
    State().PriceFlag = true;
    for (int i = 1; i <= 26; ++i) {
        DisplayBook::AddFund(QStringLiteral("F%1").arg(i));
        State().FundTotals(3, i) = Amt(1);
    }
    State().FundTotals(3, 31) = Amt(26);
    WriteRecordsPrintout(m_rec, QString());
    QCOMPARE(State().PageLines, int16_t(58));
    const RecordingPrinter::Document doc = m_rec.pages();
    QCOMPARE(doc.size(), 3);
    // Picks the fund names out of a page: " F13 (3.84%)" split at the blanks gives an empty part,
    // "F13" and the percentage. The heading line with "Fund" is not taken, as it starts with more
    // than one blank.
    auto fundsOn = [](const QStringList& page) {
        QStringList names;
        for (const QString& l : page)
            if (l.startsWith(QLatin1String(" F")))
                names << l.section(QLatin1Char(' '), 1, 1);
        return names;
    };
    QCOMPARE(fundsOn(doc[0]).size(), 12);
    QCOMPARE(fundsOn(doc[0]).last(), QStringLiteral("F12"));
    QCOMPARE(fundsOn(doc[1]).size(), 13);
    QCOMPARE(fundsOn(doc[1]).first(), QStringLiteral("F13"));
    QCOMPARE(fundsOn(doc[2]), QStringList{"F26"});
    // A page ends with the footer after three empty lines; the next starts
    // with three empty lines and the next fund, no headings repeated.
    QCOMPARE(doc[0].mid(doc[0].size() - 4), (QStringList{QString(), QString(), QString(), Footer(1)}));
    QCOMPARE(doc[1].mid(0, 4), (QStringList{QString(), QString(), QString(), " F13 (3.84%)"}));
    QCOMPARE(doc[1].last(), Footer(2));
    QVERIFY(doc[2].last().startsWith(QLatin1String(" Total:")));
    // The heading, 12 funds of four lines, then two empty lines and the footer. The third empty
    // line checked above is the last line of fund 12.
    QCOMPARE(doc[0].size(), 9 + 12 * 4 + 3);
}

void TestRecordsReport::recordsReportOfAFund()
{
    SharedState& s = State();
    s.SelFund = 1;
    // Any index other than the one the report would end on will do; the check further down wants
    // it back unchanged after printing.
    s.CurIdx = 7;
    WriteRecordsPrintout(m_rec, QString());
    auto rec = [](const QString& type, const QString& date, const QString& price, const QString& shares,
                  const QString& comm, const QString& div, const QString& cash, const QString& book) {
        return Cols({{2, type}, {14, date}, {24, RightJustify(price, 9)}, {33, RightJustify(shares, 9)},
                     {42, RightJustify(comm, 9)}, {51, RightJustify(div, 9)}, {60, RightJustify(cash, 9)},
                     {69, RightJustify(book, 11)}});
    };
    // An empty header still takes its line, as a single blank. The totals follow from the three
    // records: 10 + 5 - 5 shares, 5.00 + 2.00 in commission, and a book value of 105.00 - 58.00 =
    // 47.00, which over 10 shares makes the average 4.7000.
    const QStringList expected = {
        QString(), " ", QString(), Cols({{32, "Growth Fund"}}), QString(), QString(),
        " Trans-           Trade    Share   Number     Comm     Div.    Cash        Book",
        " action            Date    Price   Shares     Fees   Shares    Div.       Value", Rule(), QString(),
        rec("Bought  ", D(1996, 1, 15), "10.00", "10.000", "5.00", "0.00", "0.00", "105.00"),
        rec("Div. Shares", D(1996, 3, 1), "20.00", "5.000", "0.00", "100.00", "0.00", "0.00"),
        rec("Sold    ", D(1996, 6, 30), "12.00", "-5.000", "2.00", "0.00", "0.00", "-58.00"),
        Rule(), QString(), QString(),
        Cols({{2, "Total:"}, {30, "     10.000"}, {42, "    $7.00"}, {51, "  $100.00"}, {60, "     $.00"},
              {69, "     $47.00"}}),
        QString(), QString(), " Average Cost per Share   =     $4.7000"};
    QCOMPARE(m_rec.allLines(), expected);
    QCOMPARE(s.CurIdx, int16_t(7));
    // The same totals as the display's.
    const Currency shares = s.FundTotals(0, 31), book = s.FundTotals(1, 31), grand = s.GrandTotal;
    RecordsView::ShowRecords();
    QCOMPARE(s.FundTotals(0, 31), shares);
    QCOMPARE(s.FundTotals(1, 31), book);
    QCOMPARE(s.GrandTotal, grand);
}

void TestRecordsReport::recordsReportOfTheBook()
{
    State().SelFund = 31;
    WriteRecordsPrintout(m_rec, QStringLiteral("Everything"));
    const QStringList lines = m_rec.allLines();
    QCOMPARE(lines[1], QStringLiteral(" Everything"));
    QCOMPARE(lines[3], Cols({{32, "All Records"}}));
    QCOMPARE(lines.mid(10, 8).size(), 8);
    QVERIFY(lines[14].startsWith(QLatin1String(" Cash Div.")));
    QCOMPARE(lines[17], Cols({{2, "Unit Fee"}, {14, D(1996, 8, 1)}, {24, "    50.00"}, {33, "   -1.000"},
                              {42, "     0.00"}, {51, "   -50.00"}, {60, "     0.00"}, {69, "       0.00"}}));
    QCOMPARE(lines[21], Cols({{2, "Total:"}, {30, "     69.000"}, {42, "   $42.00"}, {51, "   $50.00"},
                              {60, "  $100.00"}, {69, "  $1,082.00"}}));
    // 1,082.00 / 69 shares, rounded to four places.
    QCOMPARE(lines.last(), QStringLiteral(" Average Cost per Share   =    $15.6812"));
}

void TestRecordsReport::recordsReportNegativeAverage()
{
    // Sales brought back more than the purchases cost: the screen shows an
    // average of 0, the printout the negative quotient.
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Winner"));
    DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1), 10, 10, 0, 0, 100);
    DisplayBook::AddRecord(1, "S", QDate(1996, 2, 1), 30, -5, 0, 0, -150);
    State().SelFund = 1;
    WriteRecordsPrintout(m_rec, QString());
    // The book value is 100 - 150 = -50 and 10 - 5 = 5 shares are left, so the quotient is -10.
    // The minus sign comes after the dollar sign.
    QCOMPARE(m_rec.allLines().last(), QStringLiteral(" Average Cost per Share   =   $-10.0000"));
}

void TestRecordsReport::recordsPageBreaks()
{
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Busy"));
    DisplayBook::AddFund(QStringLiteral("Quiet"));
    // Every tenth step also adds a record to the second fund, 11 in all, mixed in among the
    // others. They must neither print nor use up lines when only fund 1 is chosen.
    for (int k = 0; k < 110; ++k) {
        DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1).addDays(k), 1, 1, 0, 0, 1);
        if (k % 10 == 0)
            DisplayBook::AddRecord(2, "B", QDate(1996, 1, 1).addDays(k), 1, 1, 0, 0, 1);
    }
    State().SelFund = 1;
    WriteRecordsPrintout(m_rec, QString());
    const RecordingPrinter::Document doc = m_rec.pages();
    QCOMPARE(doc.size(), 3);
    auto records = [](const QStringList& page) {
        int n = 0;
        for (const QString& l : page)
            n += l.startsWith(QLatin1String(" Bought")) ? 1 : 0;
        return n;
    };
    // Both full pages reach 58 lines before their footer part: 10 lines of heading and 48 records,
    // then 3 empty lines and 55 records. That leaves 110 - 48 - 55 = 7 for the last page.
    QCOMPARE(records(doc[0]), 48);
    QCOMPARE(records(doc[1]), 55);
    QCOMPARE(records(doc[2]), 7);
    QCOMPARE(doc[0].mid(doc[0].size() - 3), (QStringList{QString(), QString(), Footer(1)}));
    QCOMPARE(doc[1].mid(0, 3), (QStringList{QString(), QString(), QString()}));
    QVERIFY(doc[1][3].startsWith(QLatin1String(" Bought")));
    QCOMPARE(doc[2].last(), QStringLiteral(" Average Cost per Share   =     $1.0000"));
}

// Once a price has been worked out for the chosen fund, its value block comes after the average,
// at the very end. 100 shares at 12 are worth 1,200.00, which is 150.00 above the cost of
// 1,050.00, or 14.29%.
void TestRecordsReport::valueBlockAtTheEnd()
{
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Only"));
    DisplayBook::AddRecord(1, "B", QDate(1996, 1, 1), 10, 100, 50, 0, 1050);
    State().SelFund = 1;
    RecordsView::ShowRecords();
    QVERIFY(RecordsView::ShowFundValue(QStringLiteral("12")).computed);
    WriteRecordsPrintout(m_rec, QString());
    const QStringList lines = m_rec.allLines();
    const int avg = int(lines.indexOf(QStringLiteral(" Average Cost per Share   =    $10.5000")));
    // indexOf gives -1 when the line is missing; without this check mid() would then start at the
    // first line and the failure would be hard to read.
    QVERIFY(avg > 0);
    QCOMPARE(lines.mid(avg + 1),
             (QStringList{QString(), QString(), QString(),
                          " Current Price                   Value                Gain $            Gain %",
                          QLatin1Char(' ') + QString(77, QLatin1Char('_')), QString(),
                          "      $12.0000               $1,200.00               $150.00             14.29%"}));
}

// Figures wider than their column end at its right edge, as the figures above
// and below them do, with a blank before them; where the room before a
// column is too small, it widens and what follows moves right.
void TestRecordsReport::recordsWideFigures_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("commission");
    QTest::addColumn<double>("book");
    QTest::newRow("fits") << 12.5 << 10.0 << 1260.0;
    // 1,500,000.00 needs 12 characters where the price column has 9.
    QTest::newRow("price of 12 characters") << 1.5e6 << 10.0 << 1.5e8;
    QTest::newRow("commission of 10 characters, book value of 14") << 125.0 << 15000.0 << 1.5e8;
}

void TestRecordsReport::recordsWideFigures()
{
    using namespace PrintedFigures;
    QFETCH(double, price);
    QFETCH(double, commission);
    QFETCH(double, book);
    DisplayBook::CreateTables();
    DisplayBook::AddFund(QStringLiteral("Big"));
    // An ordinary record goes before the wide one. Its figures must end where the wide ones do,
    // which shows that a column widens for the whole table and not just for one line.
    DisplayBook::AddRecord(1, "B", QDate(1996, 1, 15), 10, 10, 5, 0, 105);
    DisplayBook::AddRecord(1, "B", QDate(1996, 2, 15), price, 100, commission, 0, book);
    State().SelFund = 1;
    WriteRecordsPrintout(m_rec, QString());
    const QStringList lines = m_rec.allLines();
    const QString first = lines[10], second = lines[11], totals = lines[15];
    // The type, the date and six figures; "Total:" and five.
    QCOMPARE(Words(first).size(), 8);
    QCOMPARE(Words(second).size(), 8);
    QCOMPARE(Words(second).mid(2, 3),
             (QStringList{Format(Amt(price), QStringLiteral("##,,##0.00")), "100.000",
                          Format(Amt(commission), QStringLiteral("##,,##0.00"))}));
    QCOMPARE(Words(second).last(), Format(Amt(book), QStringLiteral("###,,##0.00")));
    QCOMPARE(Words(totals).size(), 6);
    QCOMPARE(Words(totals).last(), "$" + Format(Amt(105 + book), QStringLiteral("###,,###.00")));
    // The ends of the type and the date are dropped, as those two are aligned at the left.
    const QList<int> ends = Last(Ends(first), 6);
    QCOMPARE(Last(Ends(second), 6), ends);
    if (QByteArray(QTest::currentDataTag()) == "fits")
        QCOMPARE(ends, (QList<int>{32, 41, 50, 59, 68, 79}));
    // The total of the shares ends one column before the shares, as it does
    // with figures that fit; the other totals under their columns.
    QCOMPARE(Last(Ends(totals), 5), (QList<int>{ends[1] - 1, ends[2], ends[3], ends[4], ends[5]}));
    // "=" and the average apart.
    const QStringList average = Words(lines.last());
    QCOMPARE(average.at(average.size() - 2), QStringLiteral("="));
    QVERIFY2(average.last().startsWith(QLatin1Char('$')), qPrintable(lines.last()));
}

void TestRecordsReport::currentValueWideFigures()
{
    using namespace PrintedFigures;
    DisplayBook::CreateTables();
    State().PriceFlag = true;
    auto& t = State().FundTotals;
    // By column: shares, book cost, price, value, gain and gain in per cent. They are stored as
    // finished figures, so the test depends on the printing alone and not on the calculation.
    const QList<QList<double>> funds{{10, 47, 20, 200, 153, 325.53}, {1e6, 1.5e8, 150, 1.5e8, 0, 0}};
    for (int i = 1; i <= 2; ++i) {
        DisplayBook::AddFund(QStringLiteral("F%1").arg(i));
        for (int c = 0; c < 6; ++c)
            t(c, i) = Amt(funds[i - 1][c]);
    }
    // There is no total for the price, so column 2 is 0 here and the total line prints five
    // figures, not six.
    const QList<double> totals{1000010, 150000047, 0, 150000200, 153, 0.0001};
    for (int c = 0; c < 6; ++c)
        t(c, 31) = Amt(totals[c]);
    WriteRecordsPrintout(m_rec, QString());
    const QStringList lines = m_rec.allLines();
    // 200 of 150,000,200 is far below a hundredth of a per cent and is cut to 0.
    QCOMPARE(lines[9], QStringLiteral(" F1 (0%)"));
    const QString first = lines[11], second = lines[15], total = lines.last();
    QCOMPARE(Words(first).size(), 6);
    QCOMPARE(Words(second), (QStringList{"1,000,000.0000", "150,000,000.00", "150.00", "150,000,000.00", ".00", ".00%"}));
    QCOMPARE(Ends(second), Ends(first));
    // A zero percentage prints as .00% on a fund's line but as 0.00% on the total line.
    QCOMPARE(Words(total), (QStringList{"Total:", "1,000,010.0000", "$150,000,047.00", "$150,000,200.00", "$153.00", "0.00%"}));
    // The total of the shares ends two columns before the shares, as it does
    // with figures that fit; the other totals under their columns.
    const QList<int> ends = Ends(first);
    // ends[2] is left out because it belongs to the price.
    QCOMPARE(Last(Ends(total), 5), (QList<int>{ends[0] - 2, ends[1], ends[3], ends[4], ends[5]}));
}

QTEST_GUILESS_MAIN(TestRecordsReport)
#include "tst_recordsreport.moc"
