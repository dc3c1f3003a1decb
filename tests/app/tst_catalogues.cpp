/*
 * Reads the Qt Linguist files as plain XML and checks their contents, without installing a
 * translation. ReadCatalogue() flattens a file into a list of Message, and the tests work on such
 * lists: one looks at the messages of a single file, one compares the contexts of the files of a
 * language, and one has lupdate collect the texts of the sources and looks them up in the German
 * files. Faults are gathered in a list and reported together at the end, so that one run shows
 * them all.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Every translation catalogue the program ships (translations/*.ts) is
// finished: each text has its translation, none is left empty or in
// English, and each keeps what the screens rely on: its access key, its
// placeholders, the blanks and line break it starts or ends with.
class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void catalogueFinished_data();
    void catalogueFinished();
    void contextInOneCatalogue();
    void everyTextHasItsTranslation();
};

namespace {

QDir TranslationSources()
{
    // Starts from the path of this source file, so it leads to the catalogues in the source tree
    // whatever folder the test runs in.
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../translations"));
}

// The "&" that mark an access key ("&&" is a plain "&").
int AccessKeys(QString s)
{
    // The pairs go first, or they would be counted as two keys: "Profit && &Loss" becomes "Profit
    // &Loss" and gives 1.
    s.replace(QStringLiteral("&&"), QString());
    return int(s.count(QLatin1Char('&')));
}

QStringList Placeholders(const QString& s)
{
    // Sorted, because a translation may change the order: "%2 of %1" and "%1 von %2" both give %1,
    // %2. Repeats stay in the list, so a placeholder used twice must be used twice in the
    // translation.
    QStringList l;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%(\\d|n)")).globalMatch(s))
        l.append(m.captured());
    l.sort();
    return l;
}

// Texts that read the same in German; any other text with letters that
// comes back unchanged was left in English.
bool SameInGerman(const QString& s)
{
    // Compared exactly after trimming, so a text with an access key needs its own entry beside the
    // one without.
    static const QStringList same{QStringLiteral("%"),         QStringLiteral("Name"),  QStringLiteral("Inflation"),
                                  QStringLiteral("&OK"),       QStringLiteral("OK"),    QStringLiteral("&Extras..."),
                                  QStringLiteral("Pelbrook Ver95"), QStringLiteral("Information"),
                                  QStringLiteral("Version %1")};
    // Without two letters side by side there is nothing to translate, as in "%1 - %2".
    return same.contains(s.trimmed()) || !s.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// One message element of a catalogue, with the context it stood under.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    // The type attribute, such as "unfinished"; empty for a finished translation.
    QString type;
};

// Goes through the file once, element by element. A context's name holds for the messages after
// it, and a message is added to the list when its translation has been read, so its source must
// stand before that. On broken XML *error is set and the messages read so far are returned;
// otherwise *error is left as it was.
QList<Message> ReadCatalogue(QFile& f, QString* error)
{
    QList<Message> list;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A new Message, so that no translations of the one before are carried over.
            m = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            // Child elements are allowed in a source text; by default readElementText() would take
            // one as an error.
            m.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms stand in elements of their own.
            QString text;
            // Read piece by piece, since the element holds either plain text or numerusform
            // elements. With plural forms, the white space between them also lands in text, but is
            // then not used. Testing atEnd() here too ends the loop when the file breaks off
            // inside a translation.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    m.translations.append(xml.readElementText());
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // No plural forms: the text is the one translation, added even when empty so that the
            // caller can report it.
            if (m.translations.isEmpty())
                m.translations.append(text);
            list.append(m);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return list;
}

} // namespace

void TestCatalogues::catalogueFinished_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir = TranslationSources();
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // A wrong folder would give an empty list and no rows; asking for a file known to be there
    // shows that.
    QVERIFY(files.contains(QStringLiteral("pelbrook_de.ts")));
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestCatalogues::catalogueFinished()
{
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    QString error;
    const QList<Message> messages = ReadCatalogue(f, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (!m.type.isEmpty()) {
            faults << where + QStringLiteral(" is ") + m.type;
            continue;
        }
        // Plural forms are checked one by one, and the first test that fits names the fault.
        // "&Print" given as "Drucken" is neither empty nor unchanged, but has 0 access keys for 1
        // and is reported for that.
        for (const QString& t : m.translations) {
            if (t.isEmpty() && !m.source.isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (t == m.source && !SameInGerman(m.source))
                faults << where + QStringLiteral(" is left in English");
            else if (AccessKeys(t) != AccessKeys(m.source))
                faults << where + QStringLiteral(" loses or adds an access key: \"") + t + QLatin1Char('"');
            else if (Placeholders(t) != Placeholders(m.source))
                faults << where + QStringLiteral(" loses or adds a placeholder: \"") + t + QLatin1Char('"');
            else if (t.startsWith(QLatin1Char(' ')) != m.source.startsWith(QLatin1Char(' '))
                     || t.endsWith(QLatin1Char(' ')) != m.source.endsWith(QLatin1Char(' '))
                     || t.startsWith(QLatin1Char('\n')) != m.source.startsWith(QLatin1Char('\n'))
                     || t.endsWith(QLatin1Char('\n')) != m.source.endsWith(QLatin1Char('\n')))
                faults << where + QStringLiteral(" starts or ends otherwise: \"") + t + QLatin1Char('"');
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A screen's texts stand in one catalogue only: of two, the one installed
// last would decide, and a refresh of the other would go unseen.
void TestCatalogues::contextInOneCatalogue()
{
    const QDir dir = TranslationSources();
    QHash<QString, QStringList> holders; // context, the catalogues holding it, per language
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
        QString error;
        // A set, so that a context counts once per file however many messages it has.
        QSet<QString> contexts;
        for (const Message& m : ReadCatalogue(f, &error))
            contexts.insert(m.context);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // "pelbrook-funds_de.ts": the language after the last "_".
        const QString language = name.section(QLatin1Char('_'), -1);
        // The key is the end of the file name and the context, as in "de.ts MenuMain". The same
        // context in another language thus has a key of its own and is no fault.
        for (const QString& c : contexts)
            holders[language + QLatin1Char(' ') + c].append(name);
    }
    QStringList faults;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        if (it.value().size() > 1)
            faults << it.key().section(QLatin1Char(' '), 1) + QStringLiteral(" is in ") + it.value().join(QStringLiteral(", "));
    // A QHash has no fixed order; sorting gives the same report on each run.
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every text the program's sources put through the translation system
// (as lupdate finds them) stands, translated, in one of the catalogues: a
// text added without its translation would be shown in English.
void TestCatalogues::everyTextHasItsTranslation()
{
    QTemporaryDir dir;
    const QString all = dir.filePath(QStringLiteral("all.ts"));
    QProcess lupdate;
    // Errors of lupdate come out with its normal output, so the check below can show both.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PELBROOK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   TranslationSources().filePath(QStringLiteral("../src")), QStringLiteral("-ts"), all});
    // Waits up to a minute; the wait also fails when lupdate could not be started.
    QVERIFY2(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0, lupdate.readAll().constData());
    QFile f(all);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString error;
    const QList<Message> wanted = ReadCatalogue(f, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Guards against a run that finds next to nothing, for which the comparison below would pass.
    QVERIFY(wanted.size() > 500);

    // Context and source joined by a character not expected in either, so that "A" with "BC" and
    // "AB" with "C" stay apart.
    QSet<QString> shipped;
    const QDir sources = TranslationSources();
    for (const QString& name : sources.entryList({QStringLiteral("*_de.ts")}, QDir::Files)) {
        QFile c(sources.filePath(name));
        QVERIFY(c.open(QIODevice::ReadOnly));
        // An unfinished or empty translation does not count as shipped, so its text is listed as
        // missing.
        for (const Message& m : ReadCatalogue(c, &error))
            if (m.type.isEmpty() && !m.translations.value(0).isEmpty())
                shipped.insert(m.context + QLatin1Char('\x01') + m.source);
    }
    QStringList missing;
    for (const Message& m : wanted)
        if (!shipped.contains(m.context + QLatin1Char('\x01') + m.source))
            missing << m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated:\n") + missing.join(QLatin1Char('\n'))));
}

// The tests use no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
