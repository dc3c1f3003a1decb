#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include "TestSupport.h"
#include "common/FileDialogs.h"
#include "common/SharedState.h"

// The real file dialog, as the open and save commands run it: one dialog
// kept for the run (letting it go costs the user a wait between the Open or
// Save and the screen showing the file), set up afresh for each purpose.
class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneDialogSetUpForEachPurpose();
    void typedNameDoesNotCarryOver();

private:
    struct Seen {
        QPointer<QFileDialog> dialog;
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString suffix;
        QString name;
    };
    // Runs the dialog for `purpose`; once it shows, notes what it shows,
    // types `typed` (when given) and presses Enter, else cancels.
    Seen run(FilePurpose purpose, const QString& typed, std::optional<QString>* chosen);

    QWidget* m_screen = nullptr;
    QTemporaryDir m_dir;
};

void TestFileDialogs::init()
{
    FreshState();
    ForgetFileFolder();
    SetFileDialogHook(nullptr);
    m_screen = new QWidget;
    m_screen->setObjectName(QStringLiteral("FundMenu"));
    m_screen->show();
}

void TestFileDialogs::cleanup()
{
    StopWaiting();
    delete m_screen;
    m_screen = nullptr;
}

TestFileDialogs::Seen TestFileDialogs::run(FilePurpose purpose, const QString& typed, std::optional<QString>* chosen)
{
    Seen seen;
    WhenShown(QStringLiteral("FileDir"), [&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg)
            return;
        seen.dialog = dlg;
        seen.filters = dlg->nameFilters();
        seen.mode = dlg->acceptMode();
        seen.suffix = dlg->defaultSuffix();
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name)
            seen.name = name->text();
        if (typed.isEmpty() || !name) {
            dlg->reject();
            return;
        }
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    *chosen = RunFileDialog(m_screen, purpose);
    StopWaiting();
    return seen;
}

void TestFileDialogs::oneDialogSetUpForEachPurpose()
{
    std::optional<QString> chosen;
    State().FileTitle = QString();
    const Seen open = run(FilePurpose::OpenFundBook, QString(), &chosen);
    QVERIFY(open.dialog);
    QVERIFY(!chosen);
    QCOMPARE(open.filters, QStringList{QStringLiteral("Investment Manager Database (*.kzs)")});
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(open.suffix, QString());
    // Kept: not deleted once the command is done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open.dialog);

    // The same dialog saves a statement: its filter, mode, suffix and the
    // name of the statement in memory.
    State().FileTitle = QStringLiteral("Home.kzw");
    const QString path = m_dir.filePath(QStringLiteral("Home.kzw"));
    const Seen save = run(FilePurpose::SaveNetWorth, path, &chosen);
    QCOMPARE(save.dialog.data(), open.dialog.data());
    QCOMPARE(save.filters, QStringList{QStringLiteral("Net Worth Database (*.kzw)")});
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QCOMPARE(save.suffix, QStringLiteral("kzw"));
    QCOMPARE(save.name, QStringLiteral("Home.kzw"));
    QVERIFY(chosen);
    QCOMPARE(*chosen, path);
    // A file not there yet: no bare name for the file in memory.
    QCOMPARE(State().FileTitle.toString(), QString());

    // And opens a book again, without the save's suffix.
    const Seen again = run(FilePurpose::OpenFundBook, QString(), &chosen);
    QCOMPARE(again.dialog.data(), open.dialog.data());
    QCOMPARE(again.mode, QFileDialog::AcceptOpen);
    QCOMPARE(again.suffix, QString());
    QCOMPARE(again.filters, open.filters);
}

// A name typed and cancelled is gone the next time: the dialog proposes the
// name of the file in memory, or none.
void TestFileDialogs::typedNameDoesNotCarryOver()
{
    std::optional<QString> chosen;
    State().FileTitle = QString();
    WhenShown(QStringLiteral("FileDir"), [](QWidget* w) {
        if (auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("half typed"));
        qobject_cast<QDialog*>(w)->reject();
    });
    QVERIFY(!RunFileDialog(m_screen, FilePurpose::SaveFundBook));
    StopWaiting();
    const Seen next = run(FilePurpose::SaveFundBook, QString(), &chosen);
    QVERIFY(next.dialog);
    QCOMPARE(next.name, QString());
    State().FileTitle = QStringLiteral("MINE.KZS");
    QCOMPARE(run(FilePurpose::SaveFundBook, QString(), &chosen).name, QStringLiteral("MINE.KZS"));
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
