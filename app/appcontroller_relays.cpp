// Slots that turn reports of the connection controller and the data manager
// into the controller's own signals.

#include "appcontroller.h"

void AppController::requestRefreshUnmatchedDevice()
{
    emit requestRefreshUnmatchedDeviceSignal();
}

void AppController::sortSuccessCategory()
{
    emit sortDeviceOfCategorySuccess();
}

void AppController::sortDeviceOfSelectRxSuccess()
{
    emit deviceOfSelectRxWalkTestChanged();
}

void AppController::sortDeviceOfSelectRxForUserScanSuccess()
{
    emit deviceOfSelectRxForUserScanChanged();
}

void AppController::executeSquelchWalkTestChanged(int squelchValue, QString ipAddress)
{
    emit squelchWalkTestChanged(squelchValue, ipAddress);
}

void AppController::executeRefreshMonitorOnlineWindow(int code)
{
    // With its code: the online view reloads on code 1 (a unit's tiles removed).
    emit groupRefreshMonitorOnlineWindow(code);
}

void AppController::maxChannelResultResponse(int maxChannel)
{
    emit maxChannelResultSignal(maxChannel);
}

void AppController::executeRefreshWalkTest()
{
    emit refreshWalkTest();
}

void AppController::executeRefreshDataWalkTest()
{
    emit refreshDataWalkTest();
}

void AppController::executeRefreshNotificationWalkTest()
{
    emit refreshNotificationWalkTest();
}
