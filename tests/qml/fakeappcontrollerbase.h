#pragma once

#include <QObject>
#include <QTranslator>
#include <QVariant>

// Root type of the fake controller (FakeAppController.qml) for the members a
// QML document cannot declare: property names that begin with a capital.
class FakeAppControllerBase : public QObject
{
    Q_OBJECT
    // The running project's properties; the documents read "projectname".
    Q_PROPERTY(QVariant ProjectPropertiesRunning MEMBER m_projectPropertiesRunning NOTIFY
                   projectPropertiesRunningChanged)

public:
    using QObject::QObject;

    // Registers the type as Spectrall.Test 1.0 FakeAppControllerBase.
    static void registerType();

    // The fake's changeTransLator: "japanese" installs the program's and
    // Qt's Japanese translations, anything else takes them out again; then
    // the engine is retranslated.
    Q_INVOKABLE void _installTranslation(const QString &language);
    Q_INVOKABLE void _retranslateEngine();

signals:
    void projectPropertiesRunningChanged();

private:
    QVariant m_projectPropertiesRunning;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_translationInstalled = false;
};
