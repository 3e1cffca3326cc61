#pragma once

// Helpers shared by the device communication tests: emulated devices on
// loopback addresses and conversions of signal arguments.

#include "deviceemulator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace commfixture {

// A started emulator, or null (with the reason in *error).
inline std::unique_ptr<DeviceEmulator> startEmulator(const EmulatorConfig &config, QString *error = nullptr)
{
    auto emulator = std::make_unique<DeviceEmulator>(config);
    if (!emulator->start()) {
        if (error)
            *error = emulator->errorString();
        return nullptr;
    }
    return emulator;
}

inline EmulatorConfig receiverConfig(const QString &address,
                                     const QString &model = QStringLiteral("KLV-QD6630"))
{
    EmulatorConfig config;
    config.address = address;
    config.modelName = model;
    return config;
}

// A signal argument holding a list of texts (QList<QString> or QStringList).
inline QStringList toStringList(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QList<QString>>())
        return QStringList(value.value<QList<QString>>());
    return value.toStringList();
}

// The values as the connection controller passes them on: enclosing quotes
// removed, unquoted values trimmed.
inline QStringList unquoted(const QStringList &values)
{
    QStringList result;
    for (const QString &value : values) {
        const QString t = value.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
            result << t.mid(1, t.size() - 2);
        else
            result << t;
    }
    return result;
}

} // namespace commfixture
