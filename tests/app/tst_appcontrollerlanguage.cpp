/*
 * Exercises how the controller reads and changes its language, restarts for it, and passes a new
 * translation on to QML. Each test builds its own AppControllerFixture and, where the start
 * matters, prepares setting.ini before asking for the controller. Restarts go through a function
 * given to setInstanceStarter, whose result decides whether the running program leaves.
 * runEventLoop() makes that visible as a number, 0 for staying and 12 for leaving.
 */
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "fixture_appcontroller.h"
#include "tests/support/expectedwarning.h"

// The language file read at construction, the change of language that
// rewrites it and restarts the program, and the installed translation that
// the documents' bound texts follow.
class TestAppControllerLanguage : public QObject
{
    Q_OBJECT
private slots:
    void readsFirstLine_data();
    void readsFirstLine();
    void settingFileThatIsAFolder();
    void changeThatCannotBeWritten();
    void restartThatDoesNotStartKeepsRunning();
    void changeWritesAndRestarts_data();
    void changeWritesAndRestarts();
    void installedTranslationReachesBoundTexts();
    // Last: once the application has been told to exit, no later event loop runs.
    void restartLeavesWithCode12();

private:
    // Runs an event loop until QCoreApplication::exit or 300 ms; its result.
    static int runEventLoop();
};

// Gives queued work such as a restart its turn. QCoreApplication::exit ends this loop with its own
// code, so 12 can be told from the 0 of the timer.
int TestAppControllerLanguage::runEventLoop()
{
    QEventLoop loop;
    // The loop is also the timer's context object, so the call is dropped if the loop has ended
    // and gone before the 300 ms are over.
    QTimer::singleShot(300, &loop, [&loop] { loop.exit(0); });
    return loop.exec();
}

void TestAppControllerLanguage::readsFirstLine_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QByteArray>("fileAfter");
    // The text between the first and second colon counts, without its surrounding spaces: here JP,
    // so not English. The file is left as it was.
    QTest::newRow("upper case, spaces")
        << true << QByteArray("language: JP \n") << false << QByteArray("language: JP \n");
    QTest::newRow("other word before colon") << true << QByteArray("x:jp") << false << QByteArray("x:jp");
    QTest::newRow("third part ignored")
        << true << QByteArray("language:jp:zz\n") << false << QByteArray("language:jp:zz\n");
    QTest::newRow("only the first line") << true << QByteArray("language:EN\nlanguage:JP\n") << true
                                         << QByteArray("language:EN\nlanguage:JP\n");
    QTest::newRow("english") << true << QByteArray("language:EN\n") << true << QByteArray("language:EN\n");
    // Existing content that names no language means English and is not rewritten. The missing file
    // below is different: it is created with the line language:EN.
    QTest::newRow("empty file") << true << QByteArray() << true << QByteArray();
    QTest::newRow("no colon") << true << QByteArray("languageJP\n") << true << QByteArray("languageJP\n");
    QTest::newRow("missing") << false << QByteArray() << true << QByteArray("language:EN\n");
}

void TestAppControllerLanguage::readsFirstLine()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    AppControllerFixture fixture;
    if (exists)
        QVERIFY(fixture.writeFile(QStringLiteral("setting.ini"), content));
    // setting.ini must be in place by now, as the controller reads it while it is being
    // constructed.
    QTEST(fixture.controller()->isUsingEnglish(), "english");
    QTEST(fixture.readFile(QStringLiteral("setting.ini")), "fileAfter");
}

void TestAppControllerLanguage::settingFileThatIsAFolder()
{
    AppControllerFixture fixture;
    QVERIFY(QDir(fixture.dataDirectory()).mkdir(QStringLiteral("setting.ini")));
    // Not read, and told at start.
    expectFailureTrace(QStringLiteral("data file not used: "));
    QVERIFY(fixture.controller()->isUsingEnglish());
    // Start-up must not have put a file in the folder's place.
    QVERIFY(QFileInfo(fixture.filePath(QStringLiteral("setting.ini"))).isDir());
}

void TestAppControllerLanguage::changeWritesAndRestarts_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("code");
    QTest::newRow("to Japanese") << QByteArray("language:EN\n") << QStringLiteral("JP");
    // The extra line shows that the whole file is replaced: after the change only language:EN is
    // left.
    QTest::newRow("to English") << QByteArray("language:JP\nrest\n") << QStringLiteral("EN");
}

void TestAppControllerLanguage::changeWritesAndRestarts()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, code);
    AppControllerFixture fixture;
    QVERIFY(fixture.writeFile(QStringLiteral("setting.ini"), before));
    AppController *controller = fixture.controller();

    QStringList started;
    QStringList startArguments;
    // Records what would be started in place of starting it. Both lists are captured by reference
    // and must outlive the postponed restart.
    AppController::setInstanceStarter([&](const QString &program, const QStringList &arguments) {
        started << program;
        startArguments = arguments;
        // Reported as not started, so that this process keeps running.
        return false;
    });
    controller->changleLangure(code);
    QCOMPARE(fixture.readFile(QStringLiteral("setting.ini")), QByteArray("language:" + code.toUtf8() + "\n"));
    // The restart waits for the event loop.
    QVERIFY(started.isEmpty());
    // QTRY_COMPARE keeps processing events until the lists match or its time runs out, which gives
    // the postponed restart its turn.
    QTRY_COMPARE(started, QStringList{QCoreApplication::applicationFilePath()});
    // The new instance is pointed at the same data directory. Arguments after the first two are
    // not compared.
    QCOMPARE(startArguments.mid(0, 2), (QStringList{"--data-dir", fixture.dataDirectory()}));
}

void TestAppControllerLanguage::restartThatDoesNotStartKeepsRunning()
{
    AppControllerFixture fixture;
    AppController::setInstanceStarter([](const QString &, const QStringList &) { return false; });
    fixture.controller()->restartApp();
    QCOMPARE(runEventLoop(), 0);
}

void TestAppControllerLanguage::changeThatCannotBeWritten()
{
    expectFailureTrace(QStringLiteral("settingFile: not a plain file, not written: "));
    AppControllerFixture fixture;
    QVERIFY(QDir(fixture.dataDirectory()).mkdir(QStringLiteral("setting.ini")));
    // Not read, and told at start.
    expectFailureTrace(QStringLiteral("data file not used: "));
    AppController *controller = fixture.controller();
    int starts = 0;
    AppController::setInstanceStarter([&starts](const QString &, const QStringList &) {
        ++starts;
        // Answers true on purpose: a restart would then raise the count and make the loop return
        // 12, so both checks below would notice it.
        return true;
    });
    controller->changleLangure(QStringLiteral("JP"));
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(starts, 0);
}

void TestAppControllerLanguage::installedTranslationReachesBoundTexts()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.controller();
    QQmlEngine engine;
    controller->setQmlEngine(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    property bool running: false\n"
                      "    property string caption: running ? qsTranslate(\"DLQuickCheck\", \"Stop\")\n"
                      "                                     : qsTranslate(\"DLQuickCheck\", \"Calculate\")\n"
                      "}\n",
                      QUrl());
    // Declared after the engine, so the document is destroyed before the engine it belongs to.
    std::unique_ptr<QObject> document(component.create());
    QVERIFY2(document, qPrintable(component.errorString()));
    QCOMPARE(document->property("caption").toString(), QStringLiteral("Calculate"));

    // The texts are translated when the documents hear of the change.
    QString captionWhenTold;
    // Sender and receiver share a thread, so the lambda runs inside the emit and keeps the caption
    // of that moment. A text refreshed only after the signal would show up here as Calculate.
    connect(controller, &AppController::languageChanged, this,
            [&] { captionWhenTold = document->property("caption").toString(); });
    controller->changeTransLator(QStringLiteral("japanese"));
    // translate returns the source text when it finds no translation, so a difference from the
    // English words proves that one is installed.
    const QString calculate = QCoreApplication::translate("DLQuickCheck", "Calculate");
    const QString stop = QCoreApplication::translate("DLQuickCheck", "Stop");
    QVERIFY2(calculate != QLatin1String("Calculate") && stop != QLatin1String("Stop"),
             "the translation is installed");
    QCOMPARE(captionWhenTold, calculate);
    // The binding is whole: the caption follows its state in the new language.
    document->setProperty("running", true);
    // Had the caption been overwritten with a fixed string, it would still show the translated
    // Calculate here.
    QCOMPARE(document->property("caption").toString(), stop);
}

void TestAppControllerLanguage::restartLeavesWithCode12()
{
    AppControllerFixture fixture;
    // Reported as started, which is what lets the controller end this process.
    AppController::setInstanceStarter([](const QString &, const QStringList &) { return true; });
    fixture.controller()->changleLangure(QStringLiteral("JP"));
    QCOMPARE(runEventLoop(), 12);
}

QTEST_MAIN(TestAppControllerLanguage)
#include "tst_appcontrollerlanguage.moc"
