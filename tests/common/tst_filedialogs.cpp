#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include "TestSupport.h"
#include "common/FileDialogs.h"
#include "common/SharedState.h"

// The real file dialog, as the open and save commands run it: set up for
// each purpose, and let go only once the screen has been repainted (letting
// it go costs a wait the user must not have between the Open or Save and the
// screen showing the file).
class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setUpForEachPurpose();
    void letGoOnceTheScreenIsRepainted();
    void typedNameDoesNotCarryOver();
    void fileChosenBeforeDoesNotCarryOver();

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
        // A moment before Enter, as a person takes: what the dialog does
        // meanwhile (its folder read, its list updated) is done by then.
        QTest::qWait(50);
        QTest::keyClick(name, Qt::Key_Return);
    });
    *chosen = RunFileDialog(m_screen, purpose);
    StopWaiting();
    return seen;
}

void TestFileDialogs::setUpForEachPurpose()
{
    std::optional<QString> chosen;
    State().FileTitle = QString();
    const Seen open = run(FilePurpose::OpenFundBook, QString(), &chosen);
    QVERIFY(!chosen);
    QCOMPARE(open.filters, QStringList{QStringLiteral("Investment Manager Database (*.kzs)")});
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(open.suffix, QString());

    // Saving a statement: its filter, mode, suffix and the name of the
    // statement in memory.
    State().FileTitle = QStringLiteral("Home.kzw");
    const QString path = m_dir.filePath(QStringLiteral("Home.kzw"));
    const Seen save = run(FilePurpose::SaveNetWorth, path, &chosen);
    QCOMPARE(save.filters, QStringList{QStringLiteral("Net Worth Database (*.kzw)")});
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QCOMPARE(save.suffix, QStringLiteral("kzw"));
    QCOMPARE(save.name, QStringLiteral("Home.kzw"));
    QVERIFY(chosen);
    QCOMPARE(*chosen, path);
    // A file not there yet: no bare name for the file in memory.
    QCOMPARE(State().FileTitle.toString(), QString());

    // And a book opened again, without the save's suffix.
    const Seen again = run(FilePurpose::OpenFundBook, QString(), &chosen);
    QCOMPARE(again.mode, QFileDialog::AcceptOpen);
    QCOMPARE(again.suffix, QString());
    QCOMPARE(again.filters, open.filters);
}

// The command that ran the dialog has done its work (the file read, the
// screen's texts set) before the dialog goes: it is hidden, and deleted
// once the screen has been repainted.
void TestFileDialogs::letGoOnceTheScreenIsRepainted()
{
    std::optional<QString> chosen;
    const Seen seen = run(FilePurpose::OpenFundBook, QString(), &chosen);
    QVERIFY(seen.dialog);
    QVERIFY(!seen.dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(seen.dialog);
    m_screen->update();
    QTRY_VERIFY_WITH_TIMEOUT(!seen.dialog, 500);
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
    QCOMPARE(next.name, QString());
    State().FileTitle = QStringLiteral("MINE.KZS");
    QCOMPARE(run(FilePurpose::SaveFundBook, QString(), &chosen).name, QStringLiteral("MINE.KZS"));
}

// A file chosen in the dialog's list is not what a later run opens or
// saves: the path the user types then is.
void TestFileDialogs::fileChosenBeforeDoesNotCarryOver()
{
    const QString book = m_dir.filePath(QStringLiteral("BOOK.KZS"));
    const QString statement = m_dir.filePath(QStringLiteral("other/HOME.KZW"));
    QVERIFY(QDir().mkpath(QFileInfo(statement).path()));
    for (const QString& path : {book, statement}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\r\n");
    }
    RememberFileFolder(book);
    // The book clicked in the list, then opened.
    bool clicked = false;
    WhenShown(QStringLiteral("FileDir"), [&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        auto* list = dlg->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
            const QModelIndex i = list->model()->index(r, 0, list->rootIndex());
            if (i.data().toString() == QLatin1String("BOOK.KZS")) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(i).center());
                clicked = true;
            }
        }
        QTest::keyClick(dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    std::optional<QString> chosen = RunFileDialog(m_screen, FilePurpose::OpenFundBook);
    StopWaiting();
    QVERIFY(clicked);
    QVERIFY(chosen);
    QCOMPARE(QFileInfo(*chosen).absoluteFilePath(), QFileInfo(book).absoluteFilePath());

    // Another folder, another kind of file, its path typed.
    ForgetFileFolder();
    State().FileTitle = QString();
    run(FilePurpose::OpenNetWorth, statement, &chosen);
    QVERIFY(chosen);
    QCOMPARE(*chosen, statement);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
