#pragma once

#include <QtGlobal>

// While the application object connects to the window system: a refusal
// there (no display to draw on, no platform plugin that starts) would end the
// process with an abort and a core dump. It is told on standard error instead,
// with what the window system said, and the process ends with exit code 2.
class WindowSystemCheck
{
public:
    // Around the construction of the application object.
    static void begin();
    static void end();
    // The exit code of a start without a window system.
    static constexpr int NoWindowSystemExitCode = 2;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static QtMessageHandler s_previous;
};
