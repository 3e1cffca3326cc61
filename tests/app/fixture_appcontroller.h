#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "app/appcontroller.h"

// A controller of its own for one test: an empty data directory set as the
// program's data directory while the fixture lives, and a controller that
// becomes AppController::getInstance() until it is destroyed. start() runs
// the real start-up, with a real DataManager and a ConnectionController that
// stays on loopback.
class TestAppController : public AppController
{
public:
    TestAppController() = default;

    // Widths that availableScreenWidths() reports; empty: the real screens.
    QList<int> fakeScreenWidths;

protected:
    QList<int> availableScreenWidths() const override
    {
        return fakeScreenWidths.isEmpty() ? AppController::availableScreenWidths() : fakeScreenWidths;
    }
};

class AppControllerFixture
{
public:
    AppControllerFixture();
    ~AppControllerFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString dataDirectory() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Writes text to a file of the data directory.
    bool writeFile(const QString &name, const QByteArray &text) const;
    QByteArray readFile(const QString &name) const;

    // The controller, constructed on first use (reads setting.ini then).
    TestAppController *controller();
    // Constructs the controller when needed and runs initAppcontroller.
    TestAppController *start();
    // Destroys the controller with everything it created.
    void reset();

private:
    QTemporaryDir m_dir;
    TestAppController *m_controller = nullptr;
};
