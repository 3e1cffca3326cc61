/*
 * Swaps the translators of the running application, then has the QML engine evaluate its
 * translated bindings again, since texts already shown do not follow a new translator by
 * themselves.
 */
#include "fakeappcontrollerbase.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QtQml>

void FakeAppControllerBase::registerType()
{
    qmlRegisterType<FakeAppControllerBase>("Spectrall.Test", 1, 0, "FakeAppControllerBase");
}

void FakeAppControllerBase::_installTranslation(const QString &language)
{
    // At most one pair stays installed: a second "japanese" in a row removes both translators
    // before it loads them again.
    if (m_translationInstalled) {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_qtTranslator);
        m_translationInstalled = false;
    }
    if (language == QLatin1String("japanese")) {
        if (!m_translator.load(QStringLiteral("translation/language_japanese"), QStringLiteral(":/")))
            qWarning("the Japanese translation is missing");
        m_qtTranslator.load(QLocale(QLocale::Japanese), QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::installTranslator(&m_qtTranslator);
        m_translationInstalled = true;
    }
    _retranslateEngine();
}

void FakeAppControllerBase::_retranslateEngine()
{
    // qmlEngine() gives null for an object created outside QML; nothing is refreshed then.
    if (QQmlEngine *engine = qmlEngine(this))
        engine->retranslate();
}
