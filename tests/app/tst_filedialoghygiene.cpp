#include "filedialoghygiene.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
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

private:
    static QLineEdit *nameField(QFileDialog &dialog);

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

QTEST_MAIN(TestFileDialogHygiene)
#include "tst_filedialoghygiene.moc"
