// The interface language: the one-line file "setting.ini" read at start, the
// Japanese translation, and the restart that a change of language needs.

#include "appcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QQmlEngine>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include "common/datafileguard.h"
#include "common/runtimeenvironment.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "storage/datafolderlock.h"

namespace {
// Set while languageChanged is being announced: the documents' handlers ask
// for a retranslation the engine has just had.
int announcingLanguage = 0;

AppController::InstanceStarter &instanceStarter()
{
    static AppController::InstanceStarter starter = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    return starter;
}
} // namespace

void AppController::setInstanceStarter(InstanceStarter starter)
{
    instanceStarter() = std::move(starter);
}

QString AppController::settingFilePath()
{
    return RuntimeEnvironment::dataFilePath(QStringLiteral("setting.ini"));
}

bool AppController::readLanguageSetting(QString &language)
{
    const QString path = settingFilePath();
    // Read only: a file that may not be written still chooses the language.
    QFile file;
    DataFileGuard::State state = DataFileGuard::State::Missing;
    if (!DataFileGuard::openForReading(file, path, SettingFileMaxSize, &state)) {
        if (state == DataFileGuard::State::Missing)
            return false;
        // A pipe or a device would stop the start-up; it is left as it is.
        DataFileGuard::noteRefusal(path, state, SettingFileMaxSize,
                                   tr("The interface is in English, and a change of language is not kept."));
        language = QStringLiteral("english");
        return true;
    }
    language = QStringLiteral("english");
    const QString firstLine = QString::fromUtf8(file.readLine(SettingFileMaxSize));
    const QStringList parts = firstLine.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() >= 2 && parts.at(1).trimmed().toLower() == QLatin1String("jp"))
        language = QStringLiteral("japanese");
    return true;
}

void AppController::checkLangure()
{
    // English keeps the system's formats; Japanese sets its own when its
    // translation is installed.
    QLocale::setDefault(QLocale::system());
    QString language;
    if (readLanguageSetting(language)) {
        if (language == QLatin1String("japanese")) {
            m_languageIndex = 1;
            changeTransLator(language);
        } else {
            m_languageIndex = 0;
        }
        return;
    }

    const QString path = settingFilePath();
    SPL_TRACE << "settingFile: " << path;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        SPL_WARN << "settingFile: Cannot open file:" << path;
        return;
    }
    QTextStream out(&file);
    out << "language:EN\n";
}

void AppController::installTranslation(const QString &language, QTranslator &program, QTranslator &qt)
{
    if (!program.load(QStringLiteral("translation/language_") + language, QStringLiteral(":/")))
        SPL_TRACE << "translation not found: " << language;
    QCoreApplication::installTranslator(&program);
    // Qt's own dialogs and buttons speak the same language, from the
    // translations installed with Qt.
    const QLocale locale(language == QLatin1String("japanese") ? QLocale::Japanese : QLocale::English);
    // Month and weekday names (the calendar) and the file dialogs' dates
    // follow the interface language rather than the system's.
    if (language == QLatin1String("japanese"))
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (qt.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    else
        SPL_TRACE << "Qt translations not found for " << language;
}

void AppController::changeTransLator(QString trans)
{
    installTranslation(trans, m_translator, m_qtTranslator);
    retranslate();
    ++announcingLanguage;
    emit languageChanged();
    --announcingLanguage;
}

void AppController::setQmlEngine(QQmlEngine *engine)
{
    m_qmlEngine = engine;
}

void AppController::retranslate()
{
    // At start-up no document exists yet: they are made with the translation
    // already in force.
    if (m_qmlEngine && announcingLanguage == 0)
        m_qmlEngine->retranslate();
}

void AppController::changleLangure(QString language)
{
    const QString path = settingFilePath();
    SPL_TRACE << "settingFile: " << path;
    // The old file is replaced only when the new one is complete, so a failed
    // write leaves the language as it was and nothing restarts.
    // Only a plain file is replaced: a pipe or a device there stays as it is.
    const DataFileGuard::State state = DataFileGuard::check(path, SettingFileMaxSize);
    if (state == DataFileGuard::State::NotAFile) {
        SPL_WARN << "settingFile: not a plain file, not written: " << path;
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        SPL_WARN << "settingFile: Cannot open file:" << path;
        return;
    }
    SPL_TRACE << "language:" << language;
    file.write(QStringLiteral("language:%1\n").arg(language).toUtf8());
    if (!file.commit()) {
        SPL_WARN << "settingFile: Cannot open file:" << path;
        return;
    }
    SPL_TRACE << "language reset:" << language;
    QTimer::singleShot(1, this, &AppController::restartApp);
}

void AppController::restartApp()
{
    // The new instance opens no project; it keeps the data folder and the
    // network scope of this one, so that it reads the language just written.
    QStringList arguments{QStringLiteral("--data-dir"), RuntimeEnvironment::dataDirectory()};
    if (RuntimeEnvironment::loopbackOnly())
        arguments << QStringLiteral("--loopback-only");
    // The new instance waits until this one has let go of the data folder.
    qputenv(DataFolderLock::restartedByVariable(), QByteArray::number(QCoreApplication::applicationPid()));
    const bool started = instanceStarter()(QCoreApplication::applicationFilePath(), arguments);
    qunsetenv(DataFolderLock::restartedByVariable());
    if (!started) {
        SPL_TRACE << "restartApp: the new instance did not start";
        return;
    }
    // Leaves through the event loop, so that the database and files close.
    QCoreApplication::exit(12);
}
