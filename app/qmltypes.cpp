/*
 * Registers the C++ types that QML documents import, two of them only for attached use or their
 * enum values, and one as a singleton built by its own factory function.
 */
#include "qmltypes.h"

#include "mainwindowentry.h"
#include "model/channel.h"
#include "windowshowing.h"

#include <qqml.h>

namespace QmlTypes {

void registerAll()
{
    // Later calls return at once, so several callers may each ask for registration.
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterUncreatableType<MainWindowEntry>("Spectrall.Shell", 1, 0, "MainWindowEntry",
                                                QStringLiteral("MainWindowEntry is only attached"));
    qmlRegisterSingletonType<WindowShowing>("Spectrall.Shell", 1, 0, "WindowShowing", &WindowShowing::create);
    // For its frequency states (Channel.FrequencyEdited ...); channels come
    // from the controller.
    qmlRegisterUncreatableType<Channel>("Spectrall.Model", 1, 0, "Channel",
                                        QStringLiteral("Channels come from the controller"));
}

} // namespace QmlTypes
