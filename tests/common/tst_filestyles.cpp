// The files keep the period: a fund book and a statement written under any
// number style, and under the German language and locale, are the very bytes
// the English style writes, and read back to the same again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include "TestSupport.h"
#include "app/Translations.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/FundBook.h"
#include "funds/RecordImport.h"
#include "networth/NetWorth.h"

Q_DECLARE_METATYPE(NumberStyle)

class TestFileStyles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fundBook_data();
    void fundBook();
    void statement_data();
    void statement();
    void recordsExport_data();
    void recordsExport();

private:
    void styles();
    void setUp(NumberStyle style, bool german);
    QTemporaryDir m_dir;
    QByteArray m_book;      // the sample book as the English style writes it
    QByteArray m_statement; // the sample statement, likewise
    QByteArray m_records;   // the sample book's records exported as CSV, likewise
};

namespace {

QStringList Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

QByteArray Sample(const char* name)
{
    QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../data/") + QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestFileStyles::initTestCase()
{
    // The samples, with amounts of several decimals and a subtotal, read and
    // written once in the English style: what every other style must write.
    FreshState();
    CreateBookTables();
    QVERIFY(ParseFundBook(Sample("Dtasampl.KZS")));
    QVERIFY(FormatFundBook(m_book));
    QVERIFY(m_book.contains('.'));
    m_records = Import::RecordsCsv();
    QVERIFY(m_records.contains("\"Bought\""));
    FreshState();
    NetWorth::ResetStatement();
    QVERIFY(NetWorth::ParseStatementFile(Sample("NetSampl.KZW")));
    NetWorth::RecalcStatement();
    m_statement = NetWorth::StatementFileBytes();
    QVERIFY(m_statement.size() > 100);
}

void TestFileStyles::cleanup()
{
    SetNumberStyle(NumberStyle::English);
    InstallTranslation(QStringLiteral("en"), Folders());
    QLocale::setDefault(QLocale::c());
}

void TestFileStyles::styles()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<bool>("german");
    QTest::newRow("1,234.56") << NumberStyle::English << false;
    QTest::newRow("1.234,56") << NumberStyle::DotComma << false;
    QTest::newRow("1 234,56") << NumberStyle::BlankComma << false;
    QTest::newRow("German, 1,234.56") << NumberStyle::English << true;
    QTest::newRow("German, 1.234,56") << NumberStyle::DotComma << true;
    QTest::newRow("German, 1 234,56") << NumberStyle::BlankComma << true;
}

void TestFileStyles::setUp(NumberStyle style, bool german)
{
    SetNumberStyle(style);
    if (german) {
        QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
}

void TestFileStyles::fundBook_data()
{
    styles();
}

void TestFileStyles::fundBook()
{
    QFETCH(NumberStyle, style);
    QFETCH(bool, german);
    setUp(style, german);
    FreshState();
    CreateBookTables();
    QVERIFY(ParseFundBook(m_book));
    const QString path = m_dir.filePath(QStringLiteral("book.kzs"));
    QVERIFY(WriteFundBook(path));
    QCOMPARE(FileBytes(path), m_book);
    // Read back under the same style, it is the same book again.
    ResetFundBook();
    QVERIFY(ReadFundBook(path));
    QByteArray again;
    QVERIFY(FormatFundBook(again));
    QCOMPARE(again, m_book);
}

void TestFileStyles::statement_data()
{
    styles();
}

void TestFileStyles::statement()
{
    QFETCH(NumberStyle, style);
    QFETCH(bool, german);
    setUp(style, german);
    FreshState();
    NetWorth::ResetStatement();
    QVERIFY(NetWorth::ParseStatementFile(m_statement));
    NetWorth::RecalcStatement();
    const QString path = m_dir.filePath(QStringLiteral("statement.kzw"));
    QVERIFY(NetWorth::WriteStatementFile(path));
    QCOMPARE(FileBytes(path), m_statement);
    NetWorth::ResetStatement();
    QVERIFY(NetWorth::ReadStatementFile(path));
    NetWorth::RecalcStatement();
    QCOMPARE(NetWorth::StatementFileBytes(), m_statement);
}

void TestFileStyles::recordsExport_data()
{
    styles();
}

// The records' CSV export is read back by the import of any copy of the
// program: its headings, transaction names and figures stay as English
// writes them.
void TestFileStyles::recordsExport()
{
    QFETCH(NumberStyle, style);
    QFETCH(bool, german);
    setUp(style, german);
    FreshState();
    CreateBookTables();
    QVERIFY(ParseFundBook(m_book));
    QCOMPARE(Import::RecordsCsv(), m_records);
}

QTEST_MAIN(TestFileStyles)
#include "tst_filestyles.moc"
