#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include "TestSupport.h"
#include "app/Translations.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "common/Grid.h"
#include "retire/RetireReportFixtures.h"

// The calculators in German: the catalogue built beside the program puts
// the screens' captions, labels, buttons and messages into German, and the
// catalogue's source leaves no text untranslated.
class TestCalcGerman : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void loanScreenInGerman();
    void incomeOptionsInGerman();
    void mortgageReportInGerman();
    void catalogueComplete();

private:
    MessageRecorder* m_msgs = nullptr;
    QWidget* m_screen = nullptr;
};

namespace {

QStringList Folders()
{
    // The tests run in the build folder, where the program stands.
    return {QDir::current().filePath(QStringLiteral("translations"))};
}

QString CatalogueSource()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../translations/pelbrook-calc_de.ts"));
}

// The "&" that mark an access key ("&&" is a plain "&").
int AccessKeys(QString s)
{
    s.replace(QStringLiteral("&&"), QString());
    return int(s.count(QLatin1Char('&')));
}

QStringList Placeholders(const QString& s)
{
    QStringList l;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(s))
        l.append(m.captured());
    l.sort();
    return l;
}

// Texts that read the same in German; any other text with letters that
// comes back unchanged was left in English.
QStringList SameInGerman()
{
    return {QStringLiteral("%"), QStringLiteral("Name"), QStringLiteral("Inflation"), QStringLiteral("&OK"),
            QStringLiteral("&Extras...")};
}

int LeadingBlanks(const QString& s)
{
    int n = 0;
    while (n < s.size() && s.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

} // namespace

void TestCalcGerman::initTestCase()
{
    QVERIFY(InstallTranslation(QStringLiteral("de"), Folders()));
}

void TestCalcGerman::init()
{
    FreshState();
    m_msgs = new MessageRecorder;
}

void TestCalcGerman::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
    delete m_msgs;
    m_msgs = nullptr;
}

void TestCalcGerman::cleanupTestCase()
{
    InstallTranslation(QStringLiteral("en"), Folders());
}

void TestCalcGerman::loanScreenInGerman()
{
    auto* screen = new CdnMort(Mortgage::Loan);
    m_screen = screen;
    screen->show();
    QApplication::setActiveWindow(screen);
    QCOMPARE(screen->windowTitle(), QString("Monatliche Raten eines Darlehens"));
    QCOMPARE(Find<QLabel>(screen, "Label1")->text(), QString(" Darlehensbetrag."));
    QCOMPARE(Find<QLabel>(screen, "Label3")->text(), QString(" Laufzeit in Monaten."));
    QCOMPARE(Find<QPushButton>(screen, "Calc4")->text(), QString("&Berechnen"));
    QCOMPARE(Find<QPushButton>(screen, "ExitButt")->text(), QString("Zurück zum &Menü"));
    QCOMPARE(Find<Grid>(screen, "Grid4")->text(0, 0), QString("Monat Nr."));

    // A term past the limit: the message and its title in German.
    QPushButton* calc = Find<QPushButton>(screen, "Calc4");
    auto calculate = [calc] {
        FocusOn(calc);
        QTest::mouseClick(calc, Qt::LeftButton);
    };
    // The compounding choices shown in German still choose the periods:
    // semi-annual compounding asks less a month than monthly.
    auto* comp = Find<QComboBox>(screen, "Comperiod");
    QCOMPARE(comp->itemText(0), QString("    Monatlich"));
    QCOMPARE(comp->itemText(3), QString(" Halbjährlich"));
    calculate();
    QCOMPARE(screen->monthlyPaymentText().trimmed(), QString("$879.16"));
    comp->setCurrentIndex(3);
    calculate();
    QCOMPARE(m_msgs->count(), 0);
    QCOMPARE(screen->monthlyPaymentText().trimmed(), QString("$878.22"));
    TypeInto(Find<QComboBox>(screen, "InTerm"), QStringLiteral("481"), Find<QComboBox>(screen, "Comperiod"));
    calculate();
    QCOMPARE(m_msgs->count(), 1);
    QCOMPARE(m_msgs->last().text, QString("Falsche Eingabe, höchstens 40 Jahre."));
    QCOMPARE(m_msgs->last().title, QString("Monatliche Raten eines Darlehens"));
}

void TestCalcGerman::incomeOptionsInGerman()
{
    m_screen = new Income;
    m_screen->show();
    QCOMPARE(m_screen->windowTitle(), QString("Berechnung des Ruhestandseinkommens"));
    QCOMPARE(Find<QRadioButton>(m_screen, "Option1")->text(), QString("Prozentsatz"));
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(), QString(" Jahresentnahme in (%)   des aktuellen Werts."));
    Find<QRadioButton>(m_screen, "Option2")->click();
    QCOMPARE(Find<QLabel>(m_screen, "Label4")->text(), QString(" Monatlich entnommener      Betrag."));
}

// The ends of the words (or numbers) of a printed line, by column.
static QList<int> Ends(const QString& line)
{
    QList<int> ends;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\S+")).globalMatch(line))
        ends.append(int(m.capturedEnd()));
    return ends;
}

void TestCalcGerman::mortgageReportInGerman()
{
    using namespace RetireFixture;
    MortgageInputs(Mortgage::Mortgages, 500, 10, 2, QStringLiteral(" SemiAnnually"));
    FillRows(LoanAmounts, {{1, 39.31, 237.56, 262.44}, {2, 14.43, 262.44, 0}, {2, 53.74, 500, 0}});
    Boxes(QStringLiteral("      $23.07"), QStringLiteral("     $276.84"), QStringLiteral("     $553.74"));
    const Pages pages = PrintRecorded(MortgageReport);
    QCOMPARE(pages.size(), 1);
    const QStringList& page = pages.at(0);
    QCOMPARE(page.at(2), Cols({{32, QStringLiteral(" Hypothekentabelle")}}));
    QCOMPARE(page.at(4), Cols({{2, QStringLiteral("Hypothekenbetrag")}, {47, QStringLiteral("       $500.00")}}));
    QCOMPARE(page.at(10), Cols({{2, QStringLiteral("Zinsperioden")}, {47, QStringLiteral("  Halbjährlich")}}));
    // The table's German heading stands over its columns: each heading ends
    // where the amounts below it end.
    const QString heading = page.at(19);
    QCOMPARE(heading.simplified(), QString("Jahr Zinsen Tilgung Restschuld"));
    const QString row = page.at(22);
    QCOMPARE(row.simplified(), QString("1 39.31 237.56 262.44"));
    QCOMPARE(Ends(heading).mid(1), Ends(row).mid(1));
    QCOMPARE(page.at(26).simplified(), QString("Summe: $53.74 $500.00 $.00"));
}

void TestCalcGerman::catalogueComplete()
{
    QFile f(CatalogueSource());
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QXmlStreamReader xml(&f);
    QString context, source, translation;
    bool unfinished = false;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ++messages;
            const QString where = context + QLatin1String(": ") + source.left(40);
            if (unfinished || translation.isEmpty())
                faults << where + QLatin1String(" is not translated");
            else if (translation == source && source.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))
                     && !SameInGerman().contains(source))
                faults << where + QLatin1String(" is left in English");
            else if (AccessKeys(translation) != AccessKeys(source))
                faults << where + QLatin1String(" loses or adds an access key");
            else if (Placeholders(translation) != Placeholders(source))
                faults << where + QLatin1String(" changes its placeholders");
            else if (LeadingBlanks(source) > 0 && LeadingBlanks(translation) == 0)
                faults << where + QLatin1String(" loses its leading blank");
            else if (source.endsWith(QLatin1Char('\n')) != translation.endsWith(QLatin1Char('\n')))
                faults << where + QLatin1String(" changes its line ending");
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 200);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCalcGerman)
#include "tst_calc_german.moc"
