#include "fakeappcontrollerbase.h"

#include <QtQml>

void FakeAppControllerBase::registerType()
{
    qmlRegisterType<FakeAppControllerBase>("Spectrall.Test", 1, 0, "FakeAppControllerBase");
}
