#pragma once

#include <QProcess>
#include <QString>

namespace outsidebench {

// The emulated units: scale_bench's player (the emulator's units on
// 127.0.<subnet>.x, answering only this run's search target).
class Units
{
public:
    ~Units();
    bool start(int receivers, int chargers);
    // The player's answer to "lines" (command lines received) or to
    // "notifying" (units asked for level notifications).
    int ask(const char *question);
    static QString searchTarget();

private:
    QProcess m_process;
};

} // namespace outsidebench
