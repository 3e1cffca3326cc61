#pragma once

#include "bandprofile.h"
#include "calcinput.h"
#include "channelinput.h"

#include <QList>
#include <QString>

class Band;
class Channel;
class ChannelList;
class DeviceLibrary;
class Exclusion;
class History;
class Inclusion;
class TagList;
class TVChannelSetting;
class UserScan;
class UserSettingFrequency;

// Turns the live model (channels, profile library, coordination settings)
// into the calculation library's value input. Runs on the thread that owns
// the model objects, i.e. the main thread; the result shares nothing with
// them, so the calculation thread can work on it while the main thread goes
// on editing or deleting the model.
//
// Units: every frequency of the result is integer kHz (MHz values through
// FrequencyUnits::mhzToKhz, RF-scan values from whole Hz, both rounded to
// the nearest kHz); spacings are kHz as the profile rows hold them.
class CalcSnapshotBuilder
{
public:
    // The lists a coordination keeps channels clear of and binds them to.
    struct Conditions
    {
        QList<Exclusion *> exclusions;
        QList<Inclusion *> inclusions;
        const TVChannelSetting *tvChannels = nullptr; // null: no TV channels
        QList<UserScan *> userScans;
    };

    // Program-wide switches and preferences a calculation takes with it.
    struct Switches
    {
        bool userScansOn = false;  // RF-scan results take part
        bool tvChannelsOn = false; // TV channels take part
        bool multipointOn = false; // one multipoint group is one transmitter
        int minSpacingKhz = -1;    // preference minimum spacing; -1: each channel's own
        // The values in force now (main thread only: reads the preference mirror).
        static Switches current();
    };

    explicit CalcSnapshotBuilder(const DeviceLibrary *library);

    // The project's stored exclusions, inclusions and RF-scan entries with the
    // calculation's TV-channel setting. A null settings object gives none.
    static Conditions storedConditions(const UserSettingFrequency *settings);
    // The copies a frequency-plan history keeps. A null history gives none.
    static Conditions historyConditions(const History *history);
    // The channels of the list that pass the selected tags of tagList (all of
    // them without a tag list). A null list gives none.
    static QList<Channel *> channelsToCalculate(const ChannelList *channelList, const TagList *tagList);

    // The input of a coordination or a frequency check: one entry per channel
    // in the given order, the band profiles the channels use (looked up by
    // manufacturer, model and band name, case-insensitively), the conditions
    // and the switches. With txIm the receiver filter keeps out only products
    // an external source takes part in.
    ktcalc::CalcInput build(const QList<Channel *> &channels, const Conditions &conditions,
                            const Switches &switches, bool txIm) const;

    // The channels whose band the library holds and the locked ones with a
    // frequency, in their order. A plan leaves the others without a
    // frequency: it has no band to place them in.
    QList<Channel *> channelsWithBand(const QList<Channel *> &channels) const;

    // The band with these identifiers as a profile; false when the library has
    // no such band.
    bool bandProfileById(int idManu, int idModel, int idBand, ktcalc::BandProfile &profile) const;

    // One band of the library as a profile.
    static ktcalc::BandProfile bandProfile(const QString &manufactureName, const QString &modelName,
                                           const Band *band);
    // One channel's own values (its band profile index is left unset).
    static ktcalc::ChannelInput channelInput(const Channel *channel);
    // "MANUFACTURER-MODEL-BAND" as exclusions and RF-scan entries name their
    // model profile; empty for none and for the generic device.
    static std::string modelProfileKey(const QString &modelProfile);

private:
    const Band *findBand(const QString &manufactureName, const QString &modelName, const QString &bandName,
                         QString &foundManufacture, QString &foundModel) const;
    static void addConditions(ktcalc::CalcInput &input, const Conditions &conditions);

    const DeviceLibrary *m_library;
};
