#pragma once

#include <QProcess>
#include <QString>

namespace outsidebench {

// The bench's private X server (1920x1080x24, no TCP), on the display it
// picks itself.
class Xvfb
{
public:
    ~Xvfb();
    bool start();
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace outsidebench
