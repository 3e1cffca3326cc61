/*
 * Replaces Qt's message handler between begin() and end(). Ordinary messages pass on to the
 * handler that was there before; a fatal one is turned into a short explanation and ends the
 * process.
 */
#include "windowsystemcheck.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

QtMessageHandler WindowSystemCheck::s_previous = nullptr;

void WindowSystemCheck::begin()
{
    // The calls must not nest: a second begin() would store this handler as its own predecessor,
    // and it would call itself endlessly.
    s_previous = qInstallMessageHandler(&WindowSystemCheck::handler);
}

void WindowSystemCheck::end()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
}

void WindowSystemCheck::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    // Qt aborts once a handler returns from a fatal message, so this path must end the process
    // itself.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "spectrall: cannot open its window: no display could be reached (DISPLAY %s, platform "
                 "%s). Start Spectrall in a desktop session, or with DISPLAY set.\n%s\n",
                 display.isEmpty() ? "not set" : display.constData(),
                 platform.isEmpty() ? "not named" : platform.constData(),
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    // Nothing of the program has started: no clean-up is owed.
    std::_Exit(NoWindowSystemExitCode);
}
