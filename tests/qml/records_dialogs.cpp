// Real profile-library records for the dialog tests: the Add Unit dialog's
// lists show Manufacture, Model and Band records as the controller returns
// them. Registered in "Spectrall.Test" 1.0 as DialogsManufacture,
// DialogsModel and DialogsBand; tests create them with their properties set.

#include <QCoreApplication>
#include <QQmlEngine>

#include "model/band.h"
#include "model/manufacture.h"
#include "model/model.h"

namespace {

void registerDialogsRecords()
{
    qmlRegisterType<Manufacture>("Spectrall.Test", 1, 0, "DialogsManufacture");
    qmlRegisterType<Model>("Spectrall.Test", 1, 0, "DialogsModel");
    qmlRegisterType<Band>("Spectrall.Test", 1, 0, "DialogsBand");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDialogsRecords)
