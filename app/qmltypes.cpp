#include "qmltypes.h"

#include "mainwindowentry.h"

#include <qqml.h>

namespace QmlTypes {

void registerAll()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterUncreatableType<MainWindowEntry>("Spectrall.Shell", 1, 0, "MainWindowEntry",
                                                QStringLiteral("MainWindowEntry is only attached"));
}

} // namespace QmlTypes
