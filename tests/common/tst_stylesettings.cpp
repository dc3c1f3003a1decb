/*
 * Checks the number style and language settings: parsing their bytes, the defaults for new and
 * existing users, saving and loading, and the choice of a language. Before each test the settings
 * path is pointed into a temporary directory, and afterwards the current number style is put back,
 * because loading and saving both change it. Table-driven tests take their rows from the function
 * of the same name ending in _data; the file tests go through the write() and read() helpers.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "common/PersonalSettings.h"
#include "common/StyleSettings.h"
#include "TestCore.h"

// Lets a NumberStyle be a table column, since addColumn() and QFETCH hand values over by
// meta-type.
Q_DECLARE_METATYPE(NumberStyle)

// "Style.plb" beside the personal settings, and the language chosen.
class TestStyleSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // table-driven one.
    void init();
    void cleanup();
    void parsing_data();
    void parsing();
    void newUserTakesTheLocale();
    void existingUserKeepsEnglish();
    void localeDefault_data();
    void localeDefault();
    void savedChoiceIsReadBack();
    void personalFileIsUntouched();
    void language_data();
    void language();

private:
    void write(const QString& name, const QByteArray& bytes);
    QByteArray read(const QString& name);
    // Shared by all the tests of a run, so init() has to remove the files by name; a test that
    // writes another file must add it there.
    QTemporaryDir m_dir;
};

void TestStyleSettings::init()
{
    QVERIFY(m_dir.isValid());
    // The result is ignored because the file is often not there. A leftover Personal.plb would
    // turn the new user of the next test into an existing one.
    QFile::remove(m_dir.filePath(QStringLiteral("Personal.plb")));
    QFile::remove(m_dir.filePath(QStringLiteral("Style.plb")));
    // Style.plb is looked for beside this path, so one override moves both files.
    SetPersonalSettingsPathOverride(m_dir.filePath(QStringLiteral("Personal.plb")));
}

void TestStyleSettings::cleanup()
{
    SetPersonalSettingsPathOverride(QString());
    // A DotComma or BlankComma left by one test would otherwise change what the next one sees.
    SetNumberStyle(NumberStyle::English);
}

void TestStyleSettings::write(const QString& name, const QByteArray& bytes)
{
    QFile f(m_dir.filePath(name));
    // QVERIFY returns from this helper only: a failed open marks the test as failed, but the
    // caller runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestStyleSettings::read(const QString& name)
{
    QFile f(m_dir.filePath(name));
    // A file that can't be opened reads as empty, so callers compare with bytes that are not
    // empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestStyleSettings::parsing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("language");
    // Read over English style and language "en".
    QTest::newRow("both") << QByteArray("style=1.234,56\r\nlanguage=de\r\n") << NumberStyle::DotComma << "de";
    // A key with an empty value replaces the given "en" by an empty language, while a missing key
    // keeps it.
    QTest::newRow("blank style, LF") << QByteArray("style=1 234,56\nlanguage=\n") << NumberStyle::BlankComma << "";
    // Cut at the underscore, de_DE.UTF-8 gives "de". The last line needs no line end.
    QTest::newRow("locale name kept to its language") << QByteArray("language=de_DE.UTF-8") << NumberStyle::English
                                                      << "de";
    QTest::newRow("unknown style keeps the given") << QByteArray("style=1'234.56\r\n") << NumberStyle::English
                                                   << "en";
    QTest::newRow("no language code keeps the given") << QByteArray("language=../../etc\r\n")
                                                      << NumberStyle::English << "en";
    // A line that can't be understood doesn't end the parsing: the style after it still counts.
    QTest::newRow("unknown keys and junk ignored") << QByteArray("colour=red\r\n\x01\x02\r\nstyle=1.234,56")
                                                   << NumberStyle::DotComma << "en";
    QTest::newRow("empty file") << QByteArray() << NumberStyle::English << "en";
}

void TestStyleSettings::parsing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(NumberStyle, style);
    QFETCH(QString, language);
    // The style is left at its default, which the "empty file" row expects to be English.
    StyleSettings given;
    given.language = QStringLiteral("en");
    const StyleSettings s = ParseStyleSettings(bytes, given);
    QCOMPARE(s.style, style);
    QCOMPARE(s.language, language);
}

void TestStyleSettings::newUserTakesTheLocale()
{
    // The tests run in the C locale: its numbers are English; the language
    // is left to the system.
    const StyleSettings s = LoadStyleSettings();
    QCOMPARE(s.style, NumberStyle::English);
    QCOMPARE(s.language, QString());
    // Loading works out the default without storing it.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Style.plb"))));
}

void TestStyleSettings::existingUserKeepsEnglish()
{
    // Personal.plb without a Style.plb stands for a user from before the choice, who gets English
    // and "en" whatever the locale.
    write(QStringLiteral("Personal.plb"), "\"$\",0,\"\"\r\n");
    const StyleSettings s = LoadStyleSettings();
    QCOMPARE(s.style, NumberStyle::English);
    QCOMPARE(s.language, QStringLiteral("en"));
    QCOMPARE(CurrentNumberStyle(), NumberStyle::English);
}

void TestStyleSettings::localeDefault_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("personalExists");
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("language");
    const QLocale german(QLocale::German, QLocale::Germany), french(QLocale::French, QLocale::France),
        swiss(QLocale::German, QLocale::Switzerland), us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("new user, German") << german << false << NumberStyle::DotComma << "";
    // French groups with a narrow no-break space.
    QTest::newRow("new user, French") << french << false << NumberStyle::BlankComma << "";
    // Swiss German: a decimal point and an apostrophe.
    QTest::newRow("new user, Swiss German") << swiss << false << NumberStyle::English << "";
    QTest::newRow("new user, US") << us << false << NumberStyle::English << "";
    // The same locale as in the first row with only the flag turned: DotComma becomes English and
    // the empty language becomes "en".
    QTest::newRow("existing user, German") << german << true << NumberStyle::English << "en";
    QTest::newRow("existing user, French") << french << true << NumberStyle::English << "en";
}

void TestStyleSettings::localeDefault()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, personalExists);
    QFETCH(NumberStyle, style);
    QFETCH(QString, language);
    const StyleSettings s = DefaultStyleSettings(personalExists, locale);
    QCOMPARE(s.style, style);
    QCOMPARE(s.language, language);
}

void TestStyleSettings::savedChoiceIsReadBack()
{
    StyleSettings s;
    s.style = NumberStyle::DotComma;
    s.language = QStringLiteral("de");
    QVERIFY(SaveStyleSettings(s));
    // The exact bytes are part of the check: style before language, each line ended by \r\n.
    QCOMPARE(read(QStringLiteral("Style.plb")), QByteArray("style=1.234,56\r\nlanguage=de\r\n"));
    QCOMPARE(CurrentNumberStyle(), NumberStyle::DotComma);
    // Moves the current style away from the saved one, so that the check after loading shows that
    // LoadStyleSettings() sets it too.
    SetNumberStyle(NumberStyle::English);
    const StyleSettings back = LoadStyleSettings();
    QCOMPARE(back.style, NumberStyle::DotComma);
    QCOMPARE(back.language, QStringLiteral("de"));
    QCOMPARE(CurrentNumberStyle(), NumberStyle::DotComma);
    // The pattern keeps the English signs, and the output follows the current style: 1000 gives
    // 1.000,00 and not 1,000.00.
    QCOMPARE(Format(Currency::fromInt(1000), QStringLiteral("###,,###.00")), QStringLiteral("1.000,00"));
}

void TestStyleSettings::personalFileIsUntouched()
{
    const QByteArray line("\"Fr\",2,\"Mary Brown\"\r\n");
    write(QStringLiteral("Personal.plb"), line);
    StyleSettings s;
    s.style = NumberStyle::BlankComma;
    QVERIFY(SaveStyleSettings(s));
    QCOMPARE(read(QStringLiteral("Personal.plb")), line);
}

void TestStyleSettings::language_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("languageEnv");
    QTest::addColumn<QString>("langEnv");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("setting first") << "de" << "fr" << "es_ES.UTF-8" << "de";
    // The first entry of the list wins and loses its country: de_AT:en gives "de", and LANG is not
    // reached.
    QTest::newRow("LANGUAGE list") << "" << "de_AT:en" << "en_US.UTF-8" << "de";
    QTest::newRow("LANG") << "" << "" << "de_DE.UTF-8" << "de";
    // C counts as an answer, not as a missing value, so the German LANG is not asked.
    QTest::newRow("C is English") << "" << "C" << "de_DE.UTF-8" << "en";
    QTest::newRow("C.UTF-8") << "" << "" << "C.UTF-8" << "en";
    QTest::newRow("nothing") << "" << "" << "" << "en";
    QTest::newRow("unknown code kept") << "xx" << "" << "" << "xx";
}

void TestStyleSettings::language()
{
    QFETCH(QString, setting);
    QFETCH(QString, languageEnv);
    QFETCH(QString, langEnv);
    QFETCH(QString, chosen);
    // Both environment values are passed in, so the result doesn't depend on the machine's own
    // variables.
    QCOMPARE(ChosenLanguage(setting, languageEnv, langEnv), chosen);
}

QTEST_GUILESS_MAIN(TestStyleSettings)
#include "tst_stylesettings.moc"
