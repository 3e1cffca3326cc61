#pragma once

#include <QObject>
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

signals:
    void projectPropertiesRunningChanged();

private:
    QVariant m_projectPropertiesRunning;
};
