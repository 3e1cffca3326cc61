#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Band;
class Manufacture;
class Model;

// The profile library: every manufacturer with its models and bands, and the
// working profile that the Device Profiles editor edits (normally one
// manufacturer with one model with one band).
//
// Look-ups read the library list only. The working profile is the first
// manufacturer of the working list, its first model and that model's first
// band. The library destroys only the records it adopted
// (adoptListModelProfile) and the copies it made; the rest stay their owners'.
//
// Source files: devicelibrary.cpp (library contents and look-ups),
// devicelibrary_editor.cpp (working profile, save and export),
// devicelibrary_copy.cpp (record copies).
class DeviceLibrary : public QObject
{
    Q_OBJECT

public:
    explicit DeviceLibrary(QObject *parent = nullptr);
    ~DeviceLibrary() override;

    // ---- Library contents ----
    void setListModelProfile(const QList<QObject *> &list);
    // The same, and the library becomes the owner of every record of the
    // list that has none: they go with the library (also once they left it).
    void adoptListModelProfile(const QList<QObject *> &list);
    QList<QObject *> getListModelProfile() const { return m_library; }
    void addNewManufacture(Manufacture *manufacture);
    int getMaxManufactureID() const;
    // 0: the manufacturer left the library with its last band; 1: the model
    // went, the manufacturer keeps others; 2: the band went, its model keeps
    // others; -1: nothing found, nothing changed.
    int deleteDeviceInModelProfile(int idManu, int idModel, int idBand);
    void deleteModel(int idManu, int idModel);
    Band *getBand(int idManu, int idModel, int idBand) const;
    bool checkExistModel(const QString &nameManufacture, const QString &nameModel,
                         const QString &nameBand) const;
    // The library profile a save of a new model under these names would write
    // over (names trimmed, case ignored, as that save compares them): a map of
    // "manufacture", "model" and "band" (the library's own spelling) and
    // "builtIn" (the band came with the program); empty when none would be.
    QVariantMap profileSavedOverByNames(const QString &nameManufacture, const QString &nameModel,
                                        const QString &nameBand) const;
    QString createNewManufactureName() const;

    // ---- Frequency and step look-ups (MHz; step in kHz) ----
    double getFreqStartValid(int idManu, int idModel, int idBand) const;
    double getFreqEndValid(int idManu, int idModel, int idBand) const;
    double getFreqStartOfDevice(int idManu, int idModel, int idBand) const;
    double getFreqEndOfDevice(int idManu, int idModel, int idBand) const;
    double getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand) const;
    double getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand) const;
    double getStartFreqValid(const QString &manuName, const QString &modelName,
                             const QString &bandName) const;
    double getEndFreqValid(const QString &manuName, const QString &modelName, const QString &bandName) const;
    double getStartFreqOfSpecificFrequencies(const QString &manuName, const QString &modelName,
                                             const QString &bandName) const;
    double getEndFreqOfSpecificFrequencies(const QString &manuName, const QString &modelName,
                                           const QString &bandName) const;
    double getFrequencyStepOfDevice(const QString &manuName, const QString &modelName,
                                    const QString &bandName) const;

    // ---- Working profile (the editor) ----
    void newModel();
    void collectionInfoOfModelProfile(int idManu, int idModel, int idBand);
    void cancelModelProfile();
    QVariant getModelProfile() const;
    // Puts the working profile into the library as copies and rebuilds the
    // working copy from what was saved; true when the library changed.
    bool saveModelProfile(bool isNewModel, bool isNewTemp, const QString &nameManufacture,
                          const QString &nameModel, const QString &nameBand);
    // The manufacturers to write into a model-profile file. The library is not
    // changed: the list holds copies that stay valid until the next call.
    QList<QObject *> getListModelProfileForExport(bool isNewModel);
    void saveDetailProfilesInfo(const QString &manuName, const QString &modelName, double stepSize,
                                double txPower, const QString &bandName, const QString &rx,
                                const QString &deviceType);
    bool checkValidSpecificFrequencyModelProfiles(int idManu, int idModel, int idBand) const;
    void addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage);
    void addTxPower(double value, bool intermod);
    void deleteSpecificFrequency(int idSpec);
    void deleteTxPower(int idTx);
    void deleteAllSpecificFrequency();
    void deleteAllTxPower();
    bool checkValidValueOfFrequency(int idSpec, double freq) const;
    int getMaxIDInSpecificFrequencyList() const;
    // Range (MHz) of the first band of the first model of the profile being
    // edited; 150 and 2000 when there is none.
    double getMinFreqOfCurrentItem() const;
    double getMaxFreqOfCurrentItem() const;
    int getMaxIDInTXPowerList() const;
    QVariant getSpecificFrequencyModelProfiles() const;
    QVariant getTXPowerList() const;
    QVariant getInterModulationSpacingList() const;

private:
    Manufacture *findManufacture(int idManu) const;
    Band *findBandById(int idManu, int idModel, int idBand) const;
    Band *findBandByName(const QString &manuName, const QString &modelName, const QString &bandName) const;
    Manufacture *working() const;

    // Smallest set start / largest set end of the band's rows, by the row rule.
    static double startFromRows(const Band *band, double initial);
    static double endFromRows(const Band *band, double initial);

    // Case B of a save: the working profile's identifiers decide. With
    // forExport the records in list are export copies and the working
    // records are copies already.
    bool saveByIdentifiers(QList<QObject *> &list, Manufacture *w, bool forExport);
    bool saveByNames(Manufacture *w, const QString &nameManufacture, const QString &nameModel,
                     const QString &nameBand);
    void rebuildWorkingCopy(const Manufacture *manufacture, const Model *model, const Band *band);
    void releaseExportCopies();

    // Copies of a band's editable values (devicelibrary_copy.cpp).
    static void copyBandForEditing(Band *target, const Band *source);
    static void copyBandValues(Band *target, const Band *source);
    // The values a new model saved over an existing band carries into it:
    // only what the new model sets (rows it has, values it gave), so nothing
    // of the band is lost that the new model leaves empty.
    static void mergeNewModelValues(Band *target, const Band *source);
    static Band *cloneBand(const Band *source, QObject *owner);
    static Model *cloneModel(const Model *source, QObject *owner);
    static Manufacture *cloneManufacture(const Manufacture *source, QObject *owner);

    QList<QObject *> m_library;
    QList<QObject *> m_working;
    QObject *m_exportCopies = nullptr;
};
