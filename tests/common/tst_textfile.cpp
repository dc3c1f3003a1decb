// The text files' shared reading: the bytes as text and the fields of the text.
#include <QTemporaryDir>
#include <QTest>
#include "common/TextFile.h"
#include "SpecialFiles.h"

using Rules = FieldReader::Rules;

// Tests the three steps apart from each other: ReadSmallFile() from file to bytes, DecodeText()
// from bytes to text, and FieldReader from text to fields.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void fields_data();
    void fields();
    void readsWithinTheLimit_data();
    void readsWithinTheLimit();
    void refusesWhatIsNotAFile_data();
    void refusesWhatIsNotAFile();

private:
    QTemporaryDir m_dir;
};

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("\"Bo\",1\r\n") << QStringLiteral("\"Bo\",1\r\n");
    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral("Caf\u00e9 \u20ac");
    // \xe9 followed by a blank is not valid UTF-8, so each byte becomes the character of the same
    // number: \xe9 gives U+00E9.
    QTest::newRow("Latin-1") << QByteArray("Caf\xe9 \xa3") << QStringLiteral("Caf\u00e9 \u00a3");
    // One byte that is not UTF-8 makes the whole file Latin-1, so a text is
    // never half one and half the other.
    QTest::newRow("mixed") << QByteArray("\xc3\xa9 \xe9") << QStringLiteral("\u00c3\u00a9 \u00e9");
    // \xc3 opens a two-byte character whose second byte is missing. That makes the text Latin-1,
    // and the byte is kept as U+00C3.
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("ab\xc3") << QStringLiteral("ab\u00c3");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeText(bytes), text);
}

void TestTextFile::fields_data()
{
    // Each field as kind:text (N nothing, Q quoted, B bare), joined by "|";
    // the reading stops where next() is false.
    QTest::addColumn<int>("rules");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fields");
    // The enum travels as an int, which needs no meta-type declaration; fields() casts it back.
    const int lenient = int(Rules::Lenient), strict = int(Rules::Strict);

    QTest::newRow("lenient: kinds and blanks") << lenient << "\"a\", b \t,,\t\"c d\"" << "Q:a|B:b|N:|Q:c d";
    // \r\n has to count as one line end, or an empty field would appear between a and b.
    QTest::newRow("lenient: line ends of every kind") << lenient << "a\r\nb\nc\rd" << "B:a|B:b|B:c|B:d";
    QTest::newRow("lenient: an empty line is an empty field") << lenient << "a\r\n\r\nb" << "B:a|N:|B:b";
    QTest::newRow("lenient: text after a closing quote skipped") << lenient << "\"a\"junk,b" << "Q:a|B:b";
    // The line end closes the quote, so one missing quote can't swallow the lines after it.
    QTest::newRow("lenient: unclosed quote ends at the line end") << lenient << "\"ab\r\nc" << "Q:ab|B:c";
    // A comma announces another field, so an empty one follows; a line end, as in the next row,
    // does not.
    QTest::newRow("lenient: a comma at the end") << lenient << "a," << "B:a|N:";
    QTest::newRow("lenient: a line end at the end") << lenient << "a\r\n" << "B:a";
    QTest::newRow("lenient: a quote inside a bare text") << lenient << "a\"b,c" << "B:a\"b|B:c";
    QTest::newRow("lenient: nothing") << lenient << "" << "";

    QTest::newRow("strict: kinds and blanks") << strict << "\"a\", b \t,,\t\"c d\"" << "Q:a|B:b|N:|Q:c d";
    // A line of blanks alone counts as empty too.
    QTest::newRow("strict: empty lines skipped") << strict << "a\r\n\r\n  \r\nb\n" << "B:a|B:b";
    // The line end inside the quotes stays in the text unchanged.
    QTest::newRow("strict: a quoted text runs over a line end") << strict << "\"a\r\nb\",c" << "Q:a\r\nb|B:c";
    QTest::newRow("strict: blanks after a closing quote") << strict << "\"a\"  ,b" << "Q:a|B:b";
    // The faulty field is not handed over in part: next() is false for it, and only the x before
    // it is seen.
    QTest::newRow("strict: text after a closing quote stops") << strict << "x,\"a\"junk,b" << "B:x";
    QTest::newRow("strict: a quote inside a bare text stops") << strict << "x,a\"b,c" << "B:x";
    QTest::newRow("strict: unclosed quote stops") << strict << "x,\"ab\r\nc" << "B:x";
    // Unlike the lenient row for the same text, no empty field follows the comma.
    QTest::newRow("strict: a comma at the end") << strict << "a," << "B:a";
}

void TestTextFile::fields()
{
    QFETCH(int, rules);
    QFETCH(QString, text);
    QFETCH(QString, fields);
    FieldReader r(text, Rules(rules));
    QStringList seen;
    TextField f;
    // The guard ends the loop if next() never turns false, so the comparison fails instead of the
    // test hanging. The longest rows give four fields, well below 20.
    for (int guard = 0; guard < 20 && r.next(f); ++guard) {
        const char* kind = f.kind == TextField::Kind::Quoted ? "Q" : f.kind == TextField::Kind::Bare ? "B" : "N";
        QCOMPARE(f.quoted(), f.kind == TextField::Kind::Quoted);
        seen << QString::fromLatin1(kind) + QLatin1Char(':') + f.text;
    }
    QCOMPARE(seen.join(QLatin1Char('|')), fields);
}

void TestTextFile::readsWithinTheLimit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("over");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QByteArray>("bytes"); // what `out` holds after the call
    const int fails = int(OverLimit::Fails), start = int(OverLimit::ReadsStart);
    // The value `out` starts with. A read that fails must leave it there, while a read of nothing
    // that succeeds must clear it.
    const QByteArray kept = "kept";
    QTest::newRow("as large as the limit") << "ten" << qint64(10) << fails << true << QByteArray("0123456789");
    QTest::newRow("one byte over the limit") << "ten" << qint64(9) << fails << false << kept;
    QTest::newRow("empty within a limit of 0") << "empty" << qint64(0) << fails << true << QByteArray();
    QTest::newRow("start: as large as the limit") << "ten" << qint64(10) << start << true << QByteArray("0123456789");
    // The file has ten bytes, so a limit of 9 gives the first nine and still counts as read.
    QTest::newRow("start: one byte over the limit") << "ten" << qint64(9) << start << true << QByteArray("012345678");
    QTest::newRow("start: a limit of 0") << "ten" << qint64(0) << start << true << QByteArray();
    // ReadsStart eases only the size rule; a missing file fails in both modes.
    QTest::newRow("no such file") << "missing" << qint64(10) << fails << false << kept;
    QTest::newRow("start: no such file") << "missing" << qint64(10) << start << false << kept;
    QTest::newRow("no name") << "" << qint64(10) << fails << false << kept;
}

void TestTextFile::readsWithinTheLimit()
{
    QFETCH(QString, file);
    QFETCH(qint64, limit);
    QFETCH(int, over);
    QFETCH(bool, read);
    QFETCH(QByteArray, bytes);
    for (const auto& [name, content] : {std::pair{"ten", "0123456789"}, std::pair{"empty", ""}}) {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes are surely on disk only once f is closed, which happens at the end of each
        // pass, before the read below.
        f.write(content);
    }
    QByteArray out = "kept";
    // An empty name is passed on as it is, because filePath() would turn it into the path of the
    // directory.
    QCOMPARE(ReadSmallFile(file.isEmpty() ? QString() : m_dir.filePath(file), limit, out, OverLimit(over)), read);
    QCOMPARE(out, bytes);
}

void TestTextFile::refusesWhatIsNotAFile_data()
{
    // The helper supplies the rows, with the "path" column fetched below.
    AddSpecialFileRows(m_dir.path());
}

void TestTextFile::refusesWhatIsNotAFile()
{
    QFETCH(QString, path);
    // Reading just the start must not open a way round the refusal, so each path is tried in both
    // modes.
    for (const OverLimit over : {OverLimit::Fails, OverLimit::ReadsStart}) {
        QByteArray out = "kept";
        bool read = true;
        {
            // Opening a FIFO for reading can wait for a writer without end. The watchdog has to
            // exist before the read starts, and fired() is asked while it still lives.
            FifoWatchdog watchdog(path);
            // The limit is generous, so that a refusal comes from the kind of file and not from
            // its size.
            read = ReadSmallFile(path, 1024 * 1024, out, over);
            QVERIFY2(!watchdog.fired(), "the reader waited for a writer");
        }
        QVERIFY(!read);
        QCOMPARE(out, QByteArray("kept"));
    }
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
