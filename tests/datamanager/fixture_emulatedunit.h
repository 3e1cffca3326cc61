#pragma once

#include "communication/connectioncontroller.h"
#include "communication/detecteddevice.h"
#include "deviceemulator.h"

#include <QString>

// One emulated unit on a loopback address and a connection controller
// without discovery for the data manager under test to send through. The
// manager keeps a pointer to the controller: hand it over only while this
// object lives.
class EmulatedUnit
{
public:
    EmulatedUnit(const QString &address, const QString &modelName);

    bool start() { return m_emulator.start(); }
    QString errorString() const { return m_emulator.errorString(); }
    DeviceEmulator &emulator() { return m_emulator; }
    ConnectionController &controller() { return m_controller; }

private:
    static EmulatorConfig config(const QString &address, const QString &modelName);

    DeviceEmulator m_emulator;
    DetectedDevice m_detected;
    ConnectionController m_controller;
};
