/*
 * Checks the money type's fixed-point arithmetic and the bounds of the tables that hold such
 * amounts. An amount is a 64-bit count of ten-thousandths, so 12.0 has the raw value 120000, and
 * comparing raw values exposes an error in the last digit. Qt Test runs a slot ending in _data
 * first, then its partner once per row, with the columns fetched by name. A result that cannot be
 * held, or an index out of bounds, has to throw CalcError rather than wrap or be clamped.
 */
#include <QTest>
#include <limits>
#include "common/Currency.h"
#include "common/Tables.h"

class TestCurrency : public QObject {
    Q_OBJECT
private slots:
    void fromDouble_data();
    void fromDouble();
    void overflow();
    void outsideTheRangeIsRefused_data();
    void outsideTheRangeIsRefused();
    void int16Rounding_data();
    void int16Rounding();
    void tableBounds();
    void product();
};

void TestCurrency::fromDouble_data()
{
    QTest::addColumn<double>("value");
    // The column type has to match the type named in QFETCH, which is why the rows wrap plain
    // integers in qint64.
    QTest::addColumn<qint64>("raw");
    QTest::newRow("whole") << 12.0 << qint64(120000);
    // The double nearest 0.00005 lies slightly above it, so the exact result is just over 0.5 and
    // rounds to 1. Multiplying by 10000 in double could round to exactly 0.5, and ties-to-even
    // would then give 0.
    QTest::newRow("0.00005 holds just above the tie") << 0.00005 << qint64(1);
    QTest::newRow("1.00025 holds just above the tie") << 1.00025 << qint64(10003);
    QTest::newRow("12.5 exact") << 12.5 << qint64(125000);
    // 12.62375 scales to 126237.5, where a tie would go to the even 126238. The stored double is a
    // little smaller, so 126237 is right.
    QTest::newRow("100.99/8 holds below the tie") << 100.99 / 8 << qint64(126237);
    QTest::newRow("negative") << -2.5 << qint64(-25000);
    // Powers of two are exact in binary, so these rows are true ties and test the ties-to-even
    // rule itself.
    QTest::newRow("exact tie goes to even (down)") << 1.0 / 32 << qint64(312);  // 312.5
    QTest::newRow("exact tie goes to even (up)") << 3.0 / 32 << qint64(938);    // 937.5
    QTest::newRow("negative exact tie") << -1.0 / 32 << qint64(-312);
}

void TestCurrency::fromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Currency::fromDouble(value).raw(), raw);
}

void TestCurrency::overflow()
{
    QVERIFY_THROWS_EXCEPTION(CalcError, Currency::fromDouble(1e300));
    QVERIFY_THROWS_EXCEPTION(CalcError, Currency::fromDouble(std::numeric_limits<double>::infinity()));
    // NaN compares false with any bound, so a check made only of "too large" and "too small" would
    // let it through.
    QVERIFY_THROWS_EXCEPTION(CalcError, Currency::fromDouble(std::nan("")));
    // Five steps below the largest raw value: adding 10 passes the top by 5, and subtracting 10
    // from its negative passes the bottom by 4, as the negative side reaches one step further.
    const Currency big = Currency::fromRaw(std::numeric_limits<int64_t>::max() - 5);
    QVERIFY_THROWS_EXCEPTION(CalcError, big + Currency::fromRaw(10));
    QVERIFY_THROWS_EXCEPTION(CalcError, -big - Currency::fromRaw(10));
    QVERIFY_THROWS_EXCEPTION(CalcError, big * 2);
    QCOMPARE((Currency::fromInt(3) * 4).raw(), qint64(120000));
    QCOMPARE(Currency::fromDouble(922337203685477.0).raw(), qint64(9223372036854770000));
}

void TestCurrency::outsideTheRangeIsRefused_data()
{
    // The largest amount is 922337203685477.5807; the doubles next to it are
    // 922337203685477.5 (held) and 922337203685477.625 (not).
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("held");
    // Compared only when held is true; the zeros in the refused rows are fillers.
    QTest::addColumn<qint64>("raw");
    // The raw value is 807 below the 64-bit maximum and needs more than a double's 53 bits, so a
    // scaled product kept in double would miss the last digits.
    QTest::newRow("largest held") << 922337203685477.5 << true << qint64(9223372036854775000);
    QTest::newRow("smallest held") << -922337203685477.5 << true << qint64(-9223372036854775000);
    QTest::newRow("just above") << 922337203685477.625 << false << qint64(0);
    QTest::newRow("just below") << -922337203685477.625 << false << qint64(0);
    // From here the scaled value is far outside 64 bits. A conversion that wrapped could land back
    // in range for some magnitudes and not others, hence the many sizes.
    QTest::newRow("2^52") << 4503599627370496.0 << false << qint64(0);
    QTest::newRow("1e16") << 1e16 << false << qint64(0);
    QTest::newRow("1e30") << 1e30 << false << qint64(0);
    QTest::newRow("1.7e34") << 1.7e34 << false << qint64(0);
    QTest::newRow("2e34") << 2e34 << false << qint64(0);
    QTest::newRow("3e34") << 3e34 << false << qint64(0);
    QTest::newRow("1e35") << 1e35 << false << qint64(0);
    QTest::newRow("-1e35") << -1e35 << false << qint64(0);
    QTest::newRow("5e36") << 5e36 << false << qint64(0);
    QTest::newRow("1.06e37") << 1.06e37 << false << qint64(0);
    QTest::newRow("1e40") << 1e40 << false << qint64(0);
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << false << qint64(0);
    // Too small is not an error: the amount rounds to zero.
    QTest::newRow("below the smallest step") << 1e-300 << true << qint64(0);
}

void TestCurrency::outsideTheRangeIsRefused()
{
    QFETCH(double, value);
    QFETCH(bool, held);
    QFETCH(qint64, raw);
    if (held)
        QCOMPARE(Currency::fromDouble(value).raw(), raw);
    else
        QVERIFY_THROWS_EXCEPTION(CalcError, Currency::fromDouble(value));
}

void TestCurrency::int16Rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    // 15840 / 240 is 66, less 8 gives 58.
    QTest::newRow("58") << 15840.0 / 240 - 8 << 58;
    QTest::newRow("52") << 15840.0 / 264 - 8 << 52;
    QTest::newRow("25.4") << 25.4 << 25;
}

void TestCurrency::int16Rounding()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(RoundToInt16(value)), expected);
    // The same value through the Currency overload has to agree; the rows have at most four
    // decimals, so the conversion does not change them.
    QCOMPARE(int(RoundToInt16(Currency::fromDouble(value))), expected);
}

void TestCurrency::tableBounds()
{
    Table2<Currency> t;
    QVERIFY_THROWS_EXCEPTION(CalcError, t(0, 0)); // not allocated
    t.allocate(5, 101);
    // The sizes given to allocate are the highest valid indexes, not counts, so (5, 101) is the
    // last cell, while 6 and 102 are refused.
    t(5, 101) = Currency::fromInt(7);
    QCOMPARE(t(5, 101).raw(), qint64(70000));
    QVERIFY_THROWS_EXCEPTION(CalcError, t(6, 0));
    QVERIFY_THROWS_EXCEPTION(CalcError, t(0, 102));
    QVERIFY_THROWS_EXCEPTION(CalcError, t(-1, 0));
    t.allocate(5, 10); // allocating clears
    QCOMPARE(t(5, 10).raw(), qint64(0));
    // Released, the table is back in its unallocated state and refuses even (0, 0).
    t.release();
    QVERIFY_THROWS_EXCEPTION(CalcError, t(0, 0));
    Table1<QString> s;
    s.allocate(3);
    QVERIFY(s(3).isEmpty());
    QVERIFY_THROWS_EXCEPTION(CalcError, s(4));
}

void TestCurrency::product()
{
    // 1.0001 x 0.5 = 0.50005: a tie, to the even 0.5000; 1.0003 x 0.5 goes up to 0.5002.
    QCOMPARE(Product(Currency::fromRaw(10001), Currency::fromRaw(5000)).raw(), qint64(5000));
    QCOMPARE(Product(Currency::fromRaw(10003), Currency::fromRaw(5000)).raw(), qint64(5002));
    // Rounding is symmetric about zero: -5001.5 goes to the even -5002.
    QCOMPARE(Product(Currency::fromRaw(-10003), Currency::fromRaw(5000)).raw(), qint64(-5002));
    QCOMPARE(Product(Currency::fromDouble(12.5), Currency::fromInt(40)), Currency::fromInt(500));
    // Both factors fit, but the product of 1e18 would need a raw value of 1e22, above the limit of
    // about 9.2e18.
    QVERIFY_THROWS_EXCEPTION(CalcError, Product(Currency::fromInt(1000000000), Currency::fromInt(1000000000)));
}

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
