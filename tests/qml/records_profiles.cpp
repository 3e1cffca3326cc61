// Real profile-library records for the fake of the Device Profiles editor:
// the singleton ProfilesRecords in "Spectrall.Test" 1.0 makes them; each
// record is owned by the singleton until clear().
#include "band.h"
#include "manufacture.h"
#include "model.h"
#include "specificfrequency.h"
#include "txpowerlist.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

namespace {

class ProfilesRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QObject *manufacture(int id, const QString &name)
    {
        auto *record = new Manufacture(this);
        record->setManufactureID(id);
        record->setManufactureName(name);
        return record;
    }

    Q_INVOKABLE QObject *model(int id, const QString &name)
    {
        auto *record = new Model(this);
        record->setModelID(id);
        record->setModelName(name);
        return record;
    }

    Q_INVOKABLE QObject *band(int id, const QString &name, const QString &rx, double stepSize, double txPower,
                              const QString &deviceType, int modulationType, int rfMode)
    {
        auto *record = new Band(this);
        record->setBandID(id);
        record->setBandName(name);
        record->setRx(rx);
        record->setStepSize(stepSize);
        record->setTxPower(txPower);
        record->setDeviceType(deviceType);
        record->setModulationType(modulationType);
        record->setRfMode(rfMode);
        return record;
    }

    Q_INVOKABLE QObject *txPower(int id, double value, bool intermod)
    {
        auto *record = new TXPowerList(this);
        record->setId(id);
        record->setTxPower(value);
        record->setIntermodCheck(intermod);
        return record;
    }

    Q_INVOKABLE QObject *specificFrequency(int id, int type, double freqStart, double freqEnd,
                                           bool isCreate = false)
    {
        auto *record = new SpecificFrequency(this);
        record->setId(id);
        record->setType(type);
        record->setFreqStart(freqStart);
        record->setFreqEnd(freqEnd);
        record->setUsage(-1);
        record->setIsCreate(isCreate);
        return record;
    }

    Q_INVOKABLE void clear()
    {
        const QList<QObject *> owned = children();
        for (QObject *child : owned)
            delete child;
    }
};

void registerProfilesRecords()
{
    qmlRegisterSingletonType<ProfilesRecords>(
        "Spectrall.Test", 1, 0, "ProfilesRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ProfilesRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProfilesRecords)

#include "records_profiles.moc"
