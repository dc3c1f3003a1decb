/*
 * Checks number formatting, reading, key filtering and number styles through Qt Test, mostly from
 * tables of input and expected text. Patterns are tried on Currency and double values, then the
 * readers are run on text that holds symbols, grouping marks or stray letters. The later tests
 * repeat this for the English, DotComma and BlankComma styles, passing the style as an argument or
 * setting it for the whole program. That program-wide style is the one state the tests share: it
 * has to be English whenever a test begins, so a test that changes it does so through StyleScope.
 */
#include <QTest>
#include <limits>
#include "common/NumberFormat.h"
#include "TestCore.h"

// Qt Test pairs slots by name: one ending in _data fills the table, and the slot named without
// that ending runs once per row. Rename both together, or the QFETCH calls find no data. A slot
// with no such partner runs once.
class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void patterns_data();
    void patterns();
    void doubles_data();
    void doubles();
    void plainAndLabel();
    void rightJustify_data();
    void rightJustify();
    void reading_data();
    void reading();
    void fieldReading_data();
    void fieldReading();
    void filters_data();
    void filters();
    void styledPatterns_data();
    void styledPatterns();
    void styleFollowsCurrent();
    void styledTyping_data();
    void styledTyping();
    void styledFilter_data();
    void styledFilter();
    void styleNames();
};

// addColumn and QFETCH need NumberStyle as a metatype. The macro has to stand outside any
// namespace and before the first use as a column type.
Q_DECLARE_METATYPE(NumberStyle)

namespace {
// Puts the program's style back after a test that changes it.
struct StyleScope {
    // Goes back to English, not to the style found on entry, so scopes must not be nested. Being a
    // destructor's work, this also happens when a failed QCOMPARE returns early from the test.
    explicit StyleScope(NumberStyle s) { SetNumberStyle(s); }
    ~StyleScope() { SetNumberStyle(NumberStyle::English); }
};
} // namespace

void TestNumberFormat::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected"); // for 0, 0.5, 2.5, 1000, 100000, -2.5
    // The pattern doubles as the row name, so a failure report shows which pattern broke.
    auto row = [](const char* p, QStringList e) { QTest::newRow(p) << QString::fromLatin1(p) << e; };
    // With no digit 0 in the pattern, zero gives an empty text. Halves round away from zero: 0.5
    // to 1, 2.5 to 3 and -2.5 to -3.
    row("###", {"", "1", "3", "1000", "100000", "-3"});
    row("##", {"", "1", "3", "1000", "100000", "-3"});
    // The doubled comma turns on grouping by three, which first shows at 1000. The rows below show
    // that the count of # signs before it changes nothing.
    row("#,,###", {"", "1", "3", "1,000", "100,000", "-3"});
    row("###.00", {".00", ".50", "2.50", "1000.00", "100000.00", "-2.50"});
    row("##.00", {".00", ".50", "2.50", "1000.00", "100000.00", "-2.50"});
    // A 0 before the period forces a digit there: 0.5 gives 0.50, where ##.00 gives .50.
    row("##0.00", {"0.00", "0.50", "2.50", "1000.00", "100000.00", "-2.50"});
    for (const char* p : {"###,,###.00", "####,,###.00", "#####,,###.00", "##,,###.00", "#,,###.00"})
        row(p, {".00", ".50", "2.50", "1,000.00", "100,000.00", "-2.50"});
    row("###,,###.000", {".000", ".500", "2.500", "1,000.000", "100,000.000", "-2.500"});
    for (const char* p : {"####,,###.0000", "###,,###.0000", "##,,###.0000", "#,,###.0000"})
        row(p, {".0000", ".5000", "2.5000", "1,000.0000", "100,000.0000", "-2.5000"});
    for (const char* p : {"####,,##0.00", "#####,,##0.00", "###,,##0.00", "##,,##0.00", "#,,##0.00"})
        row(p, {"0.00", "0.50", "2.50", "1,000.00", "100,000.00", "-2.50"});
    row("##,,##0.000", {"0.000", "0.500", "2.500", "1,000.000", "100,000.000", "-2.500"});
    row("####,,##0.0000", {"0.0000", "0.5000", "2.5000", "1,000.0000", "100,000.0000", "-2.5000"});
}

void TestNumberFormat::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    // The order must match the expected strings in patterns_data, and each row needs all six,
    // since the loop indexes the list without checking its length.
    const double values[] = {0, 0.5, 2.5, 1000, 100000, -2.5};
    for (int i = 0; i < 6; ++i) {
        // Both overloads must give the same text. These values fit in four decimals, so turning
        // them into Currency loses nothing.
        QCOMPARE(Format(Currency::fromDouble(values[i]), pattern), expected[i]);
        QCOMPARE(Format(values[i], pattern), expected[i]);
    }
}

void TestNumberFormat::doubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // The percent family: 0, 0.005, 0.025, 10, 1000, -0.025.
    const double pv[] = {0, 0.005, 0.025, 10, 1000, -0.025};
    // A percent sign multiplies by 100 before rounding: 0.025 becomes 2.5 and is shown as 2.50%.
    const char* pct[] = {".00%", ".50%", "2.50%", "1000.00%", "100000.00%", "-2.50%"};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QString("###.00% %1").arg(pv[i]))) << pv[i] << "###.00%" << pct[i];
    // Grouping applies to the multiplied value, so 10 becomes 1000 and already takes a comma.
    const char* g2[] = {".00%", ".50%", "2.50%", "1,000.00%", "100,000.00%", "-2.50%"};
    const char* g3[] = {".000%", ".500%", "2.500%", "1,000.000%", "100,000.000%", "-2.500%"};
    const char* g4[] = {".0000%", ".5000%", "2.5000%", "1,000.0000%", "100,000.0000%", "-2.5000%"};
    for (int i = 0; i < 6; ++i) {
        QTest::newRow(qPrintable(QString("g2 %1").arg(pv[i]))) << pv[i] << "#,,###.00%" << g2[i];
        QTest::newRow(qPrintable(QString("g3 %1").arg(pv[i]))) << pv[i] << "#,,###.000%" << g3[i];
        QTest::newRow(qPrintable(QString("g4 %1").arg(pv[i]))) << pv[i] << "#,,###.0000%" << g4[i];
    }
    // Rounding at the last decimal: a half away from zero.
    QTest::newRow("0.125") << 0.125 << "###.00" << ".13";
    QTest::newRow("-0.125") << -0.125 << "###.00" << "-.13";
    QTest::newRow("0.004") << 0.004 << "###.00" << ".00";
    // The sign depends on the rounded result: -0.004 rounds to zero at two decimals, so no minus
    // is left.
    QTest::newRow("-0.004 has no sign") << -0.004 << "###.00" << ".00";
    // A double goes to 15 significant digits first: 1.005 holds 1.00499999...
    QTest::newRow("1.005") << 1.005 << "###.00" << "1.01";
    // The commas only group; 1000 is not divided by a thousand.
    QTest::newRow("grouping not scaling") << 1000.0 << "###,,###.00" << "1,000.00";
    QTest::newRow("millions") << 1234567.891 << "####,,##0.00" << "1,234,567.89";
    // Rounding 999.995 carries into a fourth whole digit, so the grouping comma can only be placed
    // after rounding.
    QTest::newRow("carry") << 999.995 << "#,,###.00" << "1,000.00";
}

void TestNumberFormat::doubles()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(Format(value, pattern), expected);
}

void TestNumberFormat::plainAndLabel()
{
    QCOMPARE(PlainText(Currency::fromInt(1)), QString("1"));
    // PlainText writes only the decimals that are needed and keeps the 0 before the period, unlike
    // a pattern made of # signs.
    QCOMPARE(PlainText(Currency::fromDouble(2.5)), QString("2.5"));
    QCOMPARE(PlainText(Currency::fromDouble(-0.0125)), QString("-0.0125"));
    QCOMPARE(PlainText(Currency()), QString("0"));
    // LabelNumber puts a blank where a negative number has its minus, so 5 and -5 take the same
    // width.
    QCOMPARE(LabelNumber(5), QString(" 5"));
    QCOMPARE(LabelNumber(-5), QString("-5"));
    QCOMPARE(LabelNumber(22), QString(" 22"));
    QCOMPARE(LabelNumber(2.5), QString(" 2.5"));
    // The Currency rounding of 0.125 in four decimals is exact, so the
    // pattern's half-away rule applies to it too.
    QCOMPARE(Format(Currency::fromDouble(0.125), "###.00"), QString(".13"));
    QCOMPARE(Format(Currency::fromDouble(-0.125), "###.00"), QString("-.13"));
}

void TestNumberFormat::rightJustify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // Five characters in a width of nine get four blanks in front.
    QTest::newRow("shorter") << "12.50" << 9 << "    12.50";
    QTest::newRow("exact") << "abc" << 3 << "abc";
    QTest::newRow("empty") << "" << 4 << "    ";
    // A longer text is never cut: every digit of an amount, rate or figure stays.
    QTest::newRow("longer amount whole") << "$12,500,000.00" << 13 << "$12,500,000.00";
    QTest::newRow("15 to 13 whole") << "123456789012345" << 13 << "123456789012345";
    QTest::newRow("rate wider than its box") << "123,456.0000%" << 12 << "123,456.0000%";
    QTest::newRow("width 0") << "7" << 0 << "7";
}

void TestNumberFormat::rightJustify()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(RightJustify(text, width), expected);
}

void TestNumberFormat::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12.5" << 12.5;
    // Blanks, tabs and line feeds are skipped even between digits, so this reads as 12.5.
    QTest::newRow("blanks anywhere") << "  1 2 . 5 " << 12.5;
    QTest::newRow("tabs and line feeds") << "\t1\n0" << 10.0;
    QTest::newRow("sign") << "-3.25" << -3.25;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("second period stops") << "1.2.3" << 1.2;
    QTest::newRow("stops at letter") << "45abc" << 45.0;
    // ReadNumber knows no currency symbols: it stops at the first character and returns 0.
    // ReadFieldNumber is the one that takes a symbol.
    QTest::newRow("currency symbol first") << "$1,000.00" << 0.0;
    QTest::newRow("comma stops") << "1,000.00" << 1.0;
    QTest::newRow("letter first") << "x12" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone period") << "." << 0.0;
    QTest::newRow("leading period") << ".75" << 0.75;
    // The percent sign just ends the number; the result is 12.5, not 0.125.
    QTest::newRow("percent suffix") << "12.50%" << 12.5;
    // More digits than a double holds: too large for any amount, never 0.
    const double most = std::numeric_limits<double>::max();
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << most;
    QTest::newRow("400 nines, negative") << "-" + QString(400, QLatin1Char('9')) << -most;
    QTest::newRow("320 digits with decimals") << "1" + QString(319, QLatin1Char('0')) + ".25" << most;
    // The limit is on size, not on digit count: 1e308 has 309 digits but still fits in a double.
    QTest::newRow("309 digits still a number") << "1" + QString(308, QLatin1Char('0')) << 1e308;
    QTest::newRow("a fraction below the smallest step") << "0." + QString(400, QLatin1Char('0')) + "1" << 0.0;
    // Leading zeros add length but no value, so a long text alone must not give the largest
    // double.
    QTest::newRow("400 leading zeros") << QString(400, QLatin1Char('0')) + "7" << 7.0;
}

void TestNumberFormat::reading()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a small relative difference, which leaves no room around zero: rows
    // expecting 0.0 pass only on an exact zero.
    QCOMPARE(ReadNumber(text), value);
}

void TestNumberFormat::fieldReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("value");
    QTest::newRow("own symbol and commas") << "   $1,000.00" << "$" << 1000.0;
    // Commas are dropped without checking their places, so a half-edited 1,00.00 reads as 100.
    QTest::newRow("one digit deleted") << "   $1,00.00" << "$" << 100.0;
    QTest::newRow("percent") << "        12.50%" << "" << 12.5;
    QTest::newRow("two-letter symbol") << " Fr1,234.5" << "Fr" << 1234.5;
    QTest::newRow("letter first still 0") << "abc" << "$" << 0.0;
    QTest::newRow("negative") << "-2.5" << "" << -2.5;
    // Only the given prefix is skipped. Any other symbol stops the reading at once and gives 0.
    QTest::newRow("other symbol is not ignored") << "€5" << "$" << 0.0;
}

void TestNumberFormat::fieldReading()
{
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QFETCH(double, value);
    QCOMPARE(ReadFieldNumber(text, prefix), value);
}

void TestNumberFormat::filters_data()
{
    QTest::addColumn<int>("code");
    // The digit and decimal columns hold what each filter returns: the same code for an accepted
    // key, 0 for a refused one.
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("decimal");
    QTest::newRow("backspace") << 8 << 8 << 8;
    QTest::newRow("127") << 127 << 127 << 127;
    QTest::newRow("period") << 46 << 0 << 46;
    QTest::newRow("0") << int('0') << int('0') << int('0');
    QTest::newRow("9") << int('9') << int('9') << int('9');
    QTest::newRow("letter") << int('a') << 0 << 0;
    // Both filters refuse the minus, although the readers accept a sign.
    QTest::newRow("minus") << int('-') << 0 << 0;
    QTest::newRow("comma") << int(',') << 0 << 0;
    QTest::newRow("blank") << 32 << 0 << 0;
}

void TestNumberFormat::filters()
{
    QFETCH(int, code);
    QFETCH(int, digit);
    QFETCH(int, decimal);
    // Must exist before the filters are called. Each refused key beeps once and an accepted one
    // stays silent; the reset keeps the first filter's beep out of the second count.
    BeepCounter beeps;
    QCOMPARE(FilterDigitKey(code), digit);
    QCOMPARE(beeps.count(), digit == 0 ? 1 : 0);
    beeps.reset();
    QCOMPARE(FilterDecimalKey(code), decimal);
    QCOMPARE(beeps.count(), decimal == 0 ? 1 : 0);
}

void TestNumberFormat::styledPatterns_data()
{
    QTest::addColumn<NumberStyle>("style");
    // Patterns are written with English marks in every style; only the output changes, so
    // ###,,###.00 gives 1.234,56 in DotComma.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct Row {
        const char* pattern;
        double value;
        const char* english;
        const char* dot;
        const char* blank;
    };
    const Row rows[] = {
        {"###,,###.00", 1234.56, "1,234.56", "1.234,56", "1 234,56"},
        {"####,,###.00", 1234567.891, "1,234,567.89", "1.234.567,89", "1 234 567,89"},
        {"###,,###.00", 0.5, ".50", ",50", ",50"},
        {"###,,###.00", -2.5, "-2.50", "-2,50", "-2,50"},
        {"###,,###.00", 999, "999.00", "999,00", "999,00"},
        {"##0.00", 0, "0.00", "0,00", "0,00"},
        {"###.00", 1000, "1000.00", "1000,00", "1000,00"},
        {"#,,###", 100000, "100,000", "100.000", "100 000"},
        {"###", 2.5, "3", "3", "3"},
        {"###,,###.0000", 1000, "1,000.0000", "1.000,0000", "1 000,0000"},
        {"###.00%", 0.025, "2.50%", "2,50%", "2,50%"},
        {"#,,###.000%", 10, "1,000.000%", "1.000,000%", "1 000,000%"},
    };
    for (const Row& r : rows) {
        // QString::number keeps six significant digits, so 1234567.891 appears as 1.23457e+06 in
        // the name. The value tested is the full one.
        const QString name = QString::fromLatin1(r.pattern) + QLatin1Char(' ') + QString::number(r.value);
        QTest::newRow(qPrintable(name + " en")) << NumberStyle::English << r.pattern << r.value << r.english;
        QTest::newRow(qPrintable(name + " dot")) << NumberStyle::DotComma << r.pattern << r.value << r.dot;
        QTest::newRow(qPrintable(name + " blank")) << NumberStyle::BlankComma << r.pattern << r.value << r.blank;
    }
}

void TestNumberFormat::styledPatterns()
{
    QFETCH(NumberStyle, style);
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Format(Currency::fromDouble(value), pattern, style), expected);
    QCOMPARE(Format(value, pattern, style), expected);
}

void TestNumberFormat::styleFollowsCurrent()
{
    // Fails if an earlier test left another style behind.
    QCOMPARE(CurrentNumberStyle(), NumberStyle::English);
    {
        // The inner block ends this scope before the last check, which shows that the overload
        // without a style argument is back to English.
        StyleScope scope(NumberStyle::DotComma);
        QCOMPARE(Format(Currency::fromInt(1000), QStringLiteral("###,,###.00")), QStringLiteral("1.000,00"));
        QCOMPARE(ReadFieldNumber(QStringLiteral("   $1.000,50"), QStringLiteral("$")), 1000.5);
        // Year numbers are the same in every style; a fraction takes the comma.
        QCOMPARE(PlainText(Currency::fromInt(2027)), QStringLiteral("2027"));
        QCOMPARE(PlainText(Currency::fromDouble(2.5)), QStringLiteral("2,5"));
        QCOMPARE(PlainText(Currency::fromDouble(-0.0125)), QStringLiteral("-0,0125"));
        // Chart labels such as "Row 3".
        QCOMPARE(LabelNumber(3), QStringLiteral(" 3"));
        QCOMPARE(LabelNumber(2.5), QStringLiteral(" 2,5"));
        QCOMPARE(LabelNumber(-1.25), QStringLiteral("-1,25"));
        // Files keep the period.
        QCOMPARE(ReadNumber(QStringLiteral("2.5")), 2.5);
    }
    QCOMPARE(Format(Currency::fromInt(1000), QStringLiteral("###,,###.00")), QStringLiteral("1,000.00"));
}

void TestNumberFormat::styledTyping_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("value");
    const NumberStyle en = NumberStyle::English, dot = NumberStyle::DotComma, blank = NumberStyle::BlankComma;
    QTest::newRow("en both marks") << en << "1,234.56" << "" << 1234.56;
    // The comma is the English grouping mark and is dropped, so 1,5 reads as 15.
    QTest::newRow("en 1,5 groups") << en << "1,5" << "" << 15.0;
    QTest::newRow("en 1.5") << en << "1.5" << "" << 1.5;
    QTest::newRow("dot both marks") << dot << "1.234,56" << "" << 1234.56;
    QTest::newRow("dot comma only") << dot << "1234,5" << "" << 1234.5;
    QTest::newRow("dot lone period groups") << dot << "1.5" << "" << 15.0;
    // In DotComma the comma starts the decimals and the period is dropped: 1,234.56 reads as
    // 1.23456.
    QTest::newRow("dot english text") << dot << "1,234.56" << "" << 1.23456;
    QTest::newRow("dot shown amount") << dot << "   $1.000,00" << "$" << 1000.0;
    QTest::newRow("dot percent") << dot << "        12,50%" << "" << 12.5;
    QTest::newRow("dot negative") << dot << "-2,5" << "" << -2.5;
    QTest::newRow("dot second comma stops") << dot << "1,2,3" << "" << 1.2;
    QTest::newRow("dot letter first") << dot << "abc" << "$" << 0.0;
    QTest::newRow("blank both marks") << blank << "1 234,56" << "" << 1234.56;
    QTest::newRow("blank no-break space") << blank << QString::fromUtf8("1\u00a0234,56") << "" << 1234.56;
    QTest::newRow("blank comma only") << blank << "1234,5" << "" << 1234.5;
    // BlankComma drops periods as well as blanks, so 1.5 reads as 15.
    QTest::newRow("blank lone period groups") << blank << "1.5" << "" << 15.0;
    QTest::newRow("blank shown amount") << blank << "  Fr100 000,25" << "Fr" << 100000.25;
}

void TestNumberFormat::styledTyping()
{
    QFETCH(NumberStyle, style);
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QFETCH(double, value);
    QCOMPARE(ReadFieldNumber(text, prefix, style), value);
    // ReadTypedNumber takes no prefix, so it is compared only on rows without a symbol.
    if (prefix.isEmpty())
        QCOMPARE(ReadTypedNumber(text, style), value);
}

void TestNumberFormat::styledFilter_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("decimal");
    QTest::newRow("en period") << NumberStyle::English << 46 << 46;
    QTest::newRow("en comma") << NumberStyle::English << int(',') << 0;
    QTest::newRow("dot comma") << NumberStyle::DotComma << int(',') << int(',');
    // The period is refused as a typed key here, although the reader accepts it as a grouping mark
    // in existing text.
    QTest::newRow("dot period") << NumberStyle::DotComma << 46 << 0;
    QTest::newRow("blank comma") << NumberStyle::BlankComma << int(',') << int(',');
    QTest::newRow("blank period") << NumberStyle::BlankComma << 46 << 0;
    QTest::newRow("blank digit") << NumberStyle::BlankComma << int('7') << int('7');
}

void TestNumberFormat::styledFilter()
{
    QFETCH(NumberStyle, style);
    QFETCH(int, code);
    QFETCH(int, decimal);
    // FilterDecimalKey has no style argument and follows the program's style, so each row sets it
    // first.
    StyleScope scope(style);
    BeepCounter beeps;
    QCOMPARE(FilterDecimalKey(code), decimal);
    QCOMPARE(beeps.count(), decimal == 0 ? 1 : 0);
}

void TestNumberFormat::styleNames()
{
    for (NumberStyle s : {NumberStyle::English, NumberStyle::DotComma, NumberStyle::BlankComma}) {
        NumberStyle back = NumberStyle::English;
        // For English this return value is the real check, since back already holds English before
        // the call.
        QVERIFY(NumberStyleFromName(NumberStyleName(s), &back));
        QCOMPARE(back, s);
    }
    // A style's name is a sample amount written in that style.
    QCOMPARE(NumberStyleName(NumberStyle::DotComma), QStringLiteral("1.234,56"));
    NumberStyle unchanged = NumberStyle::DotComma;
    // An unknown name returns false and leaves the output argument as it was.
    QVERIFY(!NumberStyleFromName(QStringLiteral("1'234.56"), &unchanged));
    QCOMPARE(unchanged, NumberStyle::DotComma);
    // What the locales write.
    QCOMPARE(NumberStyleForLocale(QLatin1Char('.'), QLatin1Char(',')), NumberStyle::English);
    QCOMPARE(NumberStyleForLocale(QLatin1Char(','), QLatin1Char('.')), NumberStyle::DotComma);
    // The decimal mark comes first, then the grouping mark. The narrow no-break space and the
    // ordinary one both lead to BlankComma.
    QCOMPARE(NumberStyleForLocale(QLatin1Char(','), QChar(0x202F)), NumberStyle::BlankComma);
    QCOMPARE(NumberStyleForLocale(QLatin1Char(','), QChar(0x00A0)), NumberStyle::BlankComma);
}

// Builds a main with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
