/*
 * Builds the emulator from a configuration with address and model name, and stops the controller's
 * discovery as soon as the members exist.
 */
#include "fixture_emulatedunit.h"

#include "communication/discoverycontroller.h"

EmulatedUnit::EmulatedUnit(const QString &address, const QString &modelName)
    : m_emulator(config(address, modelName))
    , m_controller(&m_detected)
{
    m_controller.discoveryController()->stop();
}

EmulatorConfig EmulatedUnit::config(const QString &address, const QString &modelName)
{
    EmulatorConfig config;
    config.address = address;
    config.modelName = modelName;
    return config;
}
