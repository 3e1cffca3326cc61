#include "testnetwork.h"

#include <QCoreApplication>

namespace TestNetwork {

QString searchTarget()
{
    return QStringLiteral("urn:spectrall-test:device:%1:1").arg(QCoreApplication::applicationPid());
}

QString unitAddress(int n)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const int a = 1 + int((pid / 250) % 250);
    const int b = 1 + int(pid % 250);
    return QStringLiteral("127.%1.%2.%3").arg(a).arg(b).arg(n);
}

} // namespace TestNetwork

namespace {

// Before main(): a controller that a test constructs starts its discovery
// with this target at once.
const bool g_searchTargetSet = [] {
    if (qEnvironmentVariableIsEmpty("SPL_SSDP_ST"))
        qputenv("SPL_SSDP_ST", TestNetwork::searchTarget().toUtf8());
    return true;
}();

} // namespace
