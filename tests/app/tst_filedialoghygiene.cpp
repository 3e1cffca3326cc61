#include "filedialoghygiene.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The widget file dialogs behind the QML file dialogs, shown again and again
// as the program does, with the tidier installed on the application.
class TestFileDialogHygiene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileNameStartsEmpty_data();
    void fileNameStartsEmpty();
    void completerClosesWithDialog_data();
    void completerClosesWithDialog();
    void datesInProgramLocale_data();
    void datesInProgramLocale();
    void hiddenDialogLeavesFoldersAlone_data();
    void hiddenDialogLeavesFoldersAlone();

private:
    static QLineEdit *nameField(QFileDialog &dialog);
    static QStringList shownNames(QFileDialog &dialog);

    FileDialogHygiene m_hygiene;
    QTemporaryDir m_folder;
};

void TestFileDialogHygiene::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const char *name : {"stage-left.splproj", "stage-right.splproj", "foyer.splproj"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qApp->installEventFilter(&m_hygiene);
}

QLineEdit *TestFileDialogHygiene::nameField(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

void TestFileDialogHygiene::fileNameStartsEmpty_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::newRow("save, name typed") << int(QFileDialog::AcceptSave) << QStringLiteral("festival");
    QTest::newRow("open, name typed") << int(QFileDialog::AcceptOpen) << QStringLiteral("foyer.splproj");
}

void TestFileDialogHygiene::fileNameStartsEmpty()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFileDialog dialog(nullptr, QStringLiteral("Choose"), m_folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
    QLineEdit *name = nameField(dialog);
    QVERIFY(name);
    for (int showing = 0; showing < 2; ++showing) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(name->text(), QString());
        QTest::keyClicks(name, typed);
        QVERIFY(!name->text().isEmpty());
        dialog.hide();
    }
}

void TestFileDialogHygiene::completerClosesWithDialog_data()
{
    QTest::addColumn<bool>("rejected");
    QTest::newRow("hidden by the program") << false;
    QTest::newRow("cancelled") << true;
}

void TestFileDialogHygiene::completerClosesWithDialog()
{
    QFETCH(bool, rejected);
    QFileDialog dialog(nullptr, QStringLiteral("Choose"), m_folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QLineEdit *name = nameField(dialog);
    QVERIFY(name && name->completer());
    QAbstractItemView *popup = name->completer()->popup();
    name->setFocus();
    // The folder is read in the background: type again until the names are known.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            name->clear();
            QTest::keyClicks(name, QStringLiteral("sta"));
            return popup->isVisible();
        }(),
        10000);
    if (rejected)
        dialog.reject();
    else
        dialog.hide();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!popup->isVisible());
}

void TestFileDialogHygiene::datesInProgramLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// The list's dates are those of the program's locale, whatever the
// system's; the other columns stay as the dialog has them.
void TestFileDialogHygiene::datesInProgramLocale()
{
    QFETCH(QLocale, locale);
    const QLocale before;
    QLocale::setDefault(locale);
    QFileDialog dialog(nullptr, QStringLiteral("Choose"), m_folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QAbstractItemView *>(QStringLiteral("treeView"));
    QVERIFY(view && view->model());
    QAbstractItemModel *model = view->model();
    const QString path = m_folder.filePath(QStringLiteral("foyer.splproj"));
    const QString expected = locale.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
    // The folder is read in the background.
    QString name, shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row) {
                name = model->index(row, 0, root).data().toString();
                shown = model->index(row, 3, root).data().toString();
                if (name == QLatin1String("foyer.splproj"))
                    return true;
            }
            return false;
        }(),
        10000);
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
    QCOMPARE(name, QStringLiteral("foyer.splproj"));
}

QStringList TestFileDialogHygiene::shownNames(QFileDialog &dialog)
{
    QStringList names;
    auto *view = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->model())
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    return names;
}

void TestFileDialogHygiene::hiddenDialogLeavesFoldersAlone_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("created");
    QTest::newRow("file added to the folder shown") << QString() << true;
    QTest::newRow("file removed from the folder shown") << QString() << false;
    QTest::newRow("file added to a folder the name completion read") << QStringLiteral("tour") << true;
}

// A hidden dialog re-reads no folder when files come and go there (each
// re-reading is the main thread's work on every entry of the folder), yet
// shows the folder as it is at its next opening, with its history as the
// user left it; a folder read for the completion is as fresh when visited.
void TestFileDialogHygiene::hiddenDialogLeavesFoldersAlone()
{
    QFETCH(QString, folder);
    QFETCH(bool, created);
    QTemporaryDir shown;
    QVERIFY(shown.isValid());
    QVERIFY(QDir(shown.path()).mkdir(QStringLiteral("tour")));
    const QString where = folder.isEmpty() ? shown.path() : shown.filePath(folder);
    const QString changed = where + QStringLiteral("/encore.splproj");
    if (!created)
        QVERIFY(QFile(changed).open(QIODevice::WriteOnly));
    QFileDialog dialog(nullptr, QStringLiteral("Choose"), shown.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *files = dialog.findChild<QFileSystemModel *>();
    QVERIFY(files);
    auto *back = dialog.findChild<QToolButton *>(QStringLiteral("backButton"));
    QVERIFY(back);
    const auto listedIn = [&](const QString &path) {
        const QModelIndex at = files->index(path);
        return at.isValid() && !files->canFetchMore(at) && files->rowCount(at) > 0;
    };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(shownNames(dialog).contains(QStringLiteral("tour")), 10000);
    if (!folder.isEmpty()) {
        // As typing "tour/" into the name field has the completion read it.
        QVERIFY(QFile(shown.filePath(QStringLiteral("tour/curtain.splproj"))).open(QIODevice::WriteOnly));
        files->fetchMore(files->index(where));
        QTRY_VERIFY_WITH_TIMEOUT(listedIn(where), 10000);
    }
    const bool backBefore = back->isEnabled();
    dialog.hide();

    // A watching model of the same folder shows when the change has been
    // seen: by then a dialog still watching would have taken it in too.
    QFileSystemModel witness;
    QSignalSpy witnessLoaded(&witness, &QFileSystemModel::directoryLoaded);
    const QModelIndex witnessed = witness.setRootPath(where);
    QTRY_VERIFY_WITH_TIMEOUT(witnessLoaded.count() > 0, 10000);
    const auto witnessLists = [&] {
        for (int row = 0; row < witness.rowCount(witnessed); ++row) {
            if (witness.fileName(witness.index(row, 0, witnessed)) == QLatin1String("encore.splproj"))
                return true;
        }
        return false;
    };
    QCOMPARE(witnessLists(), !created);

    QSignalSpy inserted(files, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(files, &QAbstractItemModel::rowsRemoved);
    if (created)
        QVERIFY(QFile(changed).open(QIODevice::WriteOnly));
    else
        QVERIFY(QFile::remove(changed));
    QTRY_COMPARE_WITH_TIMEOUT(witnessLists(), created, 10000);
    // The dialog's model hears of a change on the same path; what it was
    // sent by now is delivered.
    QCoreApplication::processEvents();
    QCOMPARE(inserted.count() + removed.count(), 0);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!folder.isEmpty())
        dialog.setDirectory(where);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(dialog).contains(QStringLiteral("encore.splproj")), created, 10000);
    if (folder.isEmpty())
        QCOMPARE(back->isEnabled(), backBefore);
}

QTEST_MAIN(TestFileDialogHygiene)
#include "tst_filedialoghygiene.moc"
