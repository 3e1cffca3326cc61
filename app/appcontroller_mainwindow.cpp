#include "appcontroller.h"

// The texts that the splash and the main window read while they are created:
// the version and copyright.

QString AppController::getAppVer() const
{
    return QStringLiteral("0.96.0");
}

QString AppController::getAppCopyrights() const
{
    return QStringLiteral("Copyright (C) The Spectrall developers. All rights reserved.");
}
