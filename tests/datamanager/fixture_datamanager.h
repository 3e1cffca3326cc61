#pragma once

#include <QString>
#include <QTemporaryDir>

// An empty data directory of its own for one data manager under test, set as
// the program's data directory while the fixture lives. Device traffic stays
// on the loopback interface.
class DataManagerFixture
{
public:
    DataManagerFixture();
    ~DataManagerFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString dataDirectory() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
};
