/*
 * Gives a test its own controller on a temporary data directory. The constructor sets directory
 * and loopback mode before any controller exists, since a controller reads its settings when it is
 * constructed.
 */
#include "fixture_appcontroller.h"

#include <QFile>

#include "common/runtimeenvironment.h"

AppControllerFixture::AppControllerFixture()
{
    RuntimeEnvironment::setDataDirectory(m_dir.path());
    RuntimeEnvironment::setLoopbackOnly(true);
}

AppControllerFixture::~AppControllerFixture()
{
    // The controller goes first, while the data directory is still set for whatever its
    // destruction does.
    reset();
    RuntimeEnvironment::setDataDirectory(QString());
}

bool AppControllerFixture::writeFile(const QString &name, const QByteArray &text) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure too.
    return file.write(text) == text.size();
}

QByteArray AppControllerFixture::readFile(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

TestAppController *AppControllerFixture::controller()
{
    if (!m_controller)
        m_controller = new TestAppController();
    return m_controller;
}

TestAppController *AppControllerFixture::start()
{
    controller()->initAppcontroller();
    return m_controller;
}

void AppControllerFixture::reset()
{
    // Deleting null does nothing, so reset() may be called repeatedly.
    delete m_controller;
    m_controller = nullptr;
}
