// Real profile-library records for the fake of the Device Profiles editor:
// the singleton ProfilesRecords in "Spectrall.Test" 1.0 makes them; each
// record is owned by the singleton until clear().
#include "band.h"
#include "manufacture.h"
#include "model.h"
#include "spacing.h"
#include "specificfrequency.h"
#include "txpowerlist.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

namespace {

// Each factory method creates its record with the singleton as parent, fills it through setters
// and returns it as a plain QObject. The parent matters twice: QML does not garbage-collect a
// returned object that has one, and children() serves as the only list of what clear() must
// delete.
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

    // QML may leave out the last argument: specificFrequency(1, 0, 450.0, 470.0) gives a record
    // with isCreate false.
    Q_INVOKABLE QObject *specificFrequency(int id, int type, double freqStart, double freqEnd,
                                           bool isCreate = false)
    {
        auto *record = new SpecificFrequency(this);
        record->setId(id);
        record->setType(type);
        record->setFreqStart(freqStart);
        record->setFreqEnd(freqEnd);
        // Usage is not a parameter, so each record made here is given -1, whatever its type.
        record->setUsage(-1);
        record->setIsCreate(isCreate);
        return record;
    }

    // A manufacturer holding the model "New Model" with the band "New Band",
    // as a new model starts.
    Q_INVOKABLE QObject *newModelProfile(int id, const QString &name)
    {
        auto *record = new Manufacture(this);
        record->setManufactureID(id);
        record->setManufactureName(name);
        record->newModel(QStringLiteral("New Model"), QStringLiteral("New Band"));
        // newModel() is not told about the singleton, so its models and their bands are moved
        // directly under it. They then appear in children() beside the manufacturer and no longer
        // depend on another QObject parent.
        for (Model *model : record->models()) {
            model->setParent(this);
            for (Band *band : model->bands())
                band->setParent(this);
        }
        return record;
    }

    // The working copy of a library selection: a manufacturer like `manufacture`
    // holding a model like `model` that holds the given bands themselves.
    Q_INVOKABLE QObject *workingCopy(QObject *manufacture, QObject *model, const QVariantList &bands)
    {
        // A null argument or a record of another type casts to null. The check comes before
        // anything is created, so a refused call leaves no half-built copy among the children.
        auto *sourceManufacture = qobject_cast<Manufacture *>(manufacture);
        auto *sourceModel = qobject_cast<Model *>(model);
        if (!sourceManufacture || !sourceModel)
            return nullptr;
        auto *copy = new Manufacture(this);
        copy->setManufactureID(sourceManufacture->manufactureID());
        copy->setManufactureName(sourceManufacture->manufactureName());
        // Only the ID and name come from the source model. Its own bands are not read, so an empty
        // list adds none to the copy.
        auto *modelCopy = new Model(this);
        modelCopy->setModelID(sourceModel->modelID());
        modelCopy->setModelName(sourceModel->modelName());
        for (const QVariant &band : bands)
            modelCopy->addBand(qobject_cast<Band *>(band.value<QObject *>()));
        copy->addModel(modelCopy);
        return copy;
    }

    // Leaves rfMode as Spacing's constructor set it; setChannelSpacing() is where a row gets its
    // mode.
    Q_INVOKABLE QObject *spacing(double moreRobust, double standard, double moreFrequency)
    {
        auto *record = new Spacing(this);
        record->setMoreRobust(moreRobust);
        record->setStandard(standard);
        record->setMoreFrequency(moreFrequency);
        return record;
    }

    // Sets the band's channel-spacing row of rfMode (added when missing).
    Q_INVOKABLE void setChannelSpacing(QObject *band, int rfMode, double moreRobust, double standard,
                                       double moreFrequency)
    {
        auto *target = qobject_cast<Band *>(band);
        if (!target)
            return;
        // The row is a local without a parent: it never joins children(), and its address is valid
        // only until this method returns.
        Spacing row;
        row.setRfMode(rfMode);
        row.setMoreRobust(moreRobust);
        row.setStandard(standard);
        row.setMoreFrequency(moreFrequency);
        target->setChannelSpacing(&row);
    }

    Q_INVOKABLE void clear()
    {
        // Deleting a child removes it from children(), so the loop walks a copy of the list
        // instead of the one that shrinks. Deletion is immediate, and records a test still holds
        // are gone afterwards.
        const QList<QObject *> owned = children();
        for (QObject *child : owned)
            delete child;
    }
};

void registerProfilesRecords()
{
    // The lambda runs when an engine first uses the singleton. Each engine gets its own instance
    // and owns it, so remaining records go with the engine.
    qmlRegisterSingletonType<ProfilesRecords>(
        "Spectrall.Test", 1, 0, "ProfilesRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ProfilesRecords; });
}

} // namespace

// Runs the registration while the QCoreApplication is constructed, before a test can load QML that
// imports the module.
Q_COREAPP_STARTUP_FUNCTION(registerProfilesRecords)

#include "records_profiles.moc"
