#pragma once

#include <QProcess>

namespace outsidebench {

// The crowd peer (tools/crowd): that many receivers on 127.252.B.x in one
// process, answering this run's search target; the program is told its port.
class CrowdPeer
{
public:
    ~CrowdPeer();
    bool start(int units);
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

} // namespace outsidebench
