#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DeviceEmulator;

// The text commands of the standalone emulator, read from standard input, from
// its control port on 127.0.0.1 or given with --exec. One command per line:
//
//   UNIT COMMAND [ARGUMENTS]     UNIT: a unit's address, or "all"
//
// execute() carries one out on the units it was given and returns the answer
// text: "ok", the listing, or a line starting with "error:".
class EmulatorControl
{
public:
    void addUnit(DeviceEmulator *unit) { m_units << unit; }
    QList<DeviceEmulator *> units() const { return m_units; }

    QString execute(const QString &line);
    static QString help();

    // Value positions of a receiver channel's level block that the commands pin.
    enum LevelField
    {
        TxLevel = 1,
        RxLevel = 2,
        AntennaAMeter = 3,
        AntennaADbm = 4,
        AntennaBMeter = 5,
        AntennaBDbm = 6,
        Mute = 8,
        TxMute = 17,
        Lock = 20,
        RfPower = 22,
        Battery = 25,
    };

private:
    QString carryOut(DeviceEmulator *unit, const QString &command, const QStringList &args);
    QString pin(DeviceEmulator *unit, const QString &channel, const QList<int> &fields,
                const QStringList &values);
    QString pinBay(DeviceEmulator *unit, const QStringList &args);
    QString listing() const;

    QList<DeviceEmulator *> m_units;
    // A bay's values (status, error, charge status, rate, time) before it was
    // first pinned, by "address unit bay": what "free" brings back.
    QHash<QString, QStringList> m_unpinnedBays;
};
