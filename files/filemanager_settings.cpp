// Readers of the "app_setting" and "project_properties" sections.

#include "filemanager.h"

#include "constants.h"
#include "jsonreader.h"
#include "preferenceinfor.h"
#include "projectproperties.h"
#include "projectwriter.h"
#include "trace.h"

#include <limits>

using namespace JsonReader;

namespace {

// Used where only the lower bound matters, such as ids and distances, and as the length limit of
// the password text.
constexpr int IntMax = std::numeric_limits<int>::max();

// Returns false in every case, so callers can trace and leave in one statement. The first argument
// opens the trace text: for an alert event it is the event's key, which gives "low_battery missing
// key threshold".
bool missing(const char *what, const QString &key)
{
    SPL_TRACE << what << " missing key " << key;
    return false;
}

// Takes the key but not the value, so the content of a refused field does not reach the trace from
// here.
bool rejected(const char *what, const QString &key)
{
    SPL_TRACE << what << " wrong value of " << key;
    return false;
}

// Reads a required whole number within [low, high] into the setter.
template <typename Setter>
bool requiredInt(const QJsonObject &object, const QString &key, int low, int high, Setter set)
{
    // Absence is tested apart from the range, so the trace can tell a key that is not there from
    // one with a bad value.
    if (!object.contains(key))
        return missing("importAppSetting", key);
    int value = 0;
    // The setter runs only after this test, so a refused value never reaches the record.
    if (!readIntInRange(object, key, low, high, value))
        return rejected("importAppSetting", key);
    set(value);
    return true;
}

// The same for a key that may be absent (the property keeps its value).
template <typename Setter>
bool optionalInt(const QJsonObject &object, const QString &key, int low, int high, Setter set)
{
    // Only absence is forgiven. A key that is present goes through the same test as a required
    // one, and a bad value still fails the section.
    if (!object.contains(key))
        return true;
    return requiredInt(object, key, low, high, set);
}

// One row of the table that drives the reading of the alert events: the key in the file, the
// setters its values go to and the bounds of its threshold.
struct AlertEvent
{
    const char *key;
    void (PreferenceInfor::*setAlert)(int);
    void (PreferenceInfor::*setLogging)(int);
    // This pointer also decides whether the file must contain a "threshold" key for the event.
    void (PreferenceInfor::*setThreshold)(int); // null when the event has no threshold
    // Both bounds are inclusive and are not looked at when setThreshold is null; such rows hold 0,
    // 0.
    int thresholdLow;
    int thresholdHigh;
};

// Every event listed here is required in the file, so a new row makes projects without that key
// fail to open. The low_rf_signal bounds are negative, with the smaller number first: -80 is
// accepted, while -97 and -65 are refused.
const AlertEvent AlertEvents[] = {
    {"low_battery", &PreferenceInfor::setLowBatteryAlert, &PreferenceInfor::setLowBatteryLogging,
     &PreferenceInfor::setLowBatteryThreshold, 0, 2},
    {"low_rf_signal", &PreferenceInfor::setLowRFSignalAlert, &PreferenceInfor::setLowRFSignalLogging,
     &PreferenceInfor::setLowRFSignalThreshold, -96, -66},
    {"tx_mute", &PreferenceInfor::setTxMuteAlert, &PreferenceInfor::setTxMuteLogging, nullptr, 0, 0},
    {"rx_mute", &PreferenceInfor::setRxMuteAlert, &PreferenceInfor::setRxMuteLogging, nullptr, 0, 0},
    {"antenna_overcurrent", &PreferenceInfor::setAntennaAlert, &PreferenceInfor::setAntennaLogging, nullptr,
     0, 0},
    {"rf_overload", &PreferenceInfor::setRfOverloadAlert, &PreferenceInfor::setRfOverloadLogging, nullptr, 0,
     0},
    {"af_overload", &PreferenceInfor::setAfOverloadAlert, &PreferenceInfor::setAfOverloadLogging, nullptr, 0,
     0},
    {"interference_alert", &PreferenceInfor::setInterfenceAlertAlert,
     &PreferenceInfor::setInterfenceAlertLogging, nullptr, 0, 0},
    {"switch_backup_frequency", &PreferenceInfor::setSwitchBackupFrequencyAlert,
     &PreferenceInfor::setSwitchBackupFrequencyLogging, nullptr, 0, 0},
    {"reboot", &PreferenceInfor::setRebootAlert, &PreferenceInfor::setRebootLogging, nullptr, 0, 0},
    {"power_on_off", &PreferenceInfor::setPowerAlert, &PreferenceInfor::setPowerLogging, nullptr, 0, 0},
    {"device_detection", &PreferenceInfor::setDeviceDetectionAlert,
     &PreferenceInfor::setDeviceDetectionLogging, nullptr, 0, 0},
    {"internal_processing_error", &PreferenceInfor::setInternalProcessingErrorAlert,
     &PreferenceInfor::setInternalProcessingErrorLogging, nullptr, 0, 0},
    {"dante_connection_error", &PreferenceInfor::setDanteConnectionErrorAlert,
     &PreferenceInfor::setDanteConnectionErrorLogging, nullptr, 0, 0},
    {"change_frequency", &PreferenceInfor::setChangeFrequencyAlert,
     &PreferenceInfor::setChangeFrequencyLogging, nullptr, 0, 0},
    {"charging_status", &PreferenceInfor::setChargingStatusAlert, &PreferenceInfor::setChargingStatusLogging,
     nullptr, 0, 0},
    {"temp_alert", &PreferenceInfor::setTempAlertAlert, &PreferenceInfor::setTempAlertLogging, nullptr, 0, 0},
};

// Builds the list form that containsAll takes. Latin-1 is enough because the names are plain ASCII
// literals.
QStringList keys(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

// Builds a new PreferenceInfor from the section. The groups are checked and read in turn, and the
// first absent key or bad value ends the reading with false. Optional keys that are absent leave
// the value that the record's constructor gave.
bool FileManager::importAppSetting(const QJsonObject &project, PreferenceInfor *&preferences)
{
    const QString sectionKey = QStringLiteral("app_setting");
    if (!project.contains(sectionKey))
        return missing("importAppSetting", sectionKey);

    const QJsonObject app = objectOf(project, sectionKey);
    const QJsonObject general = objectOf(app, QStringLiteral("general"));
    QString absent;
    // The parts of "app_setting" are tested before those of "general", so when "general" itself is
    // absent the trace names it and not one of its children.
    if (!containsAll(app, keys({"general", "freq_coordination", "monitor", "update"}), &absent) ||
        !containsAll(general,
                     keys({"password_info", "access_permission", "boot_up_window", "mp_receiver_info"}),
                     &absent))
        return missing("importAppSetting", absent);

    PreferenceInfor *record = new PreferenceInfor();
    // The record is handed over before it is filled. A failure above leaves the caller's pointer
    // as it was; a failure below leaves it on a partly filled record, which is then the caller's
    // to release.
    preferences = record;
    // Turns a setter of PreferenceInfor into a callable taking one int, as requiredInt and
    // optionalInt expect. The record and the setter are captured by value, so the result does not
    // depend on the life of this lambda.
    auto set = [record](void (PreferenceInfor::*setter)(int)) {
        return [record, setter](int value) {
            (record->*setter)(value);
        };
    };

    const QJsonObject coordination = objectOf(app, QStringLiteral("freq_coordination"));
    const QJsonObject update = objectOf(app, QStringLiteral("update"));
    // The containers are tested before their values are read, so an absent group is traced by its
    // own name.
    if (!containsAll(coordination, keys({"general", "calculation"}), &absent) ||
        !containsAll(update, keys({"check_type"}), &absent))
        return missing("importAppSetting", absent);

    // general / password_info
    const QJsonObject passwordInfo = objectOf(general, QStringLiteral("password_info"));
    if (!requiredInt(passwordInfo, QStringLiteral("enabled"), 0, 1, set(&PreferenceInfor::setPassword)))
        return false;
    const QString passwordKey = QStringLiteral("password");
    // The text is optional even when the password is enabled above; without the key the record's
    // text is not touched.
    if (passwordInfo.contains(passwordKey)) {
        // Never traced. A text from an older file that is not yet in the
        // stored form is hashed by the record.
        QString text;
        if (!readText(passwordInfo, passwordKey, IntMax, text))
            return rejected("importAppSetting", passwordKey);
        record->setPassString(text);
    }

    // general / access_permission
    const QJsonObject access = objectOf(general, QStringLiteral("access_permission"));
    // Only the edit permission is required. The || chain stops at the first failure, so the
    // setters after it do not run.
    if (!requiredInt(access, QStringLiteral("edit_func_enabled"), 0, 1,
                     set(&PreferenceInfor::setEditFunction)) ||
        !optionalInt(access, QStringLiteral("unit_list_enabled"), 0, 1,
                     set(&PreferenceInfor::setDeviceList)) ||
        !optionalInt(access, QStringLiteral("monitor_enabled"), 0, 1, set(&PreferenceInfor::setMonitor)) ||
        !optionalInt(access, QStringLiteral("bg_color"), 0, 1, set(&PreferenceInfor::setBgColor)))
        return false;

    // general / boot_up_window, mp_receiver_info
    const QJsonObject bootUp = objectOf(general, QStringLiteral("boot_up_window"));
    // Page ids start at 1, so a stored 0 is refused here and not taken as "no page". Leaving the
    // key out is the way to give no page.
    if (!requiredInt(bootUp, QStringLiteral("enabled"), 0, 1, set(&PreferenceInfor::setMonitorPageChk)) ||
        !optionalInt(bootUp, QStringLiteral("mon_page_id"), 1, IntMax,
                     set(&PreferenceInfor::setMonitorPageID)))
        return false;
    const QJsonObject multiPoint = objectOf(general, QStringLiteral("mp_receiver_info"));
    if (!requiredInt(multiPoint, QStringLiteral("enabled"), 0, 1, set(&PreferenceInfor::setMultiPoint)))
        return false;

    // freq_coordination
    const QJsonObject coordinationGeneral = objectOf(coordination, QStringLiteral("general"));
    // The region must be given, while the distance may be left out. Neither has an upper limit
    // here, so whether the number belongs to a known entry is not tested at this point.
    if (!requiredInt(coordinationGeneral, QStringLiteral("default_region"), 0, IntMax,
                     set(&PreferenceInfor::setCountryID)) ||
        !optionalInt(coordinationGeneral, QStringLiteral("default_distance"), 0, IntMax,
                     set(&PreferenceInfor::setUnitID)))
        return false;
    const QJsonObject calculation = objectOf(coordination, QStringLiteral("calculation"));
    // A negative minimum spacing makes no sense to the coordination: refused.
    if (!requiredInt(calculation, QStringLiteral("show_risk"), 0, 1, set(&PreferenceInfor::setRiskChannel)) ||
        !optionalInt(calculation, QStringLiteral("min_spacing"), 0, IntMax,
                     set(&PreferenceInfor::setThreshold)))
        return false;

    // monitor
    const QJsonObject monitor = objectOf(app, QStringLiteral("monitor"));
    // Both parts are required before either is read, so an absent "event_logging_setting" is found
    // before any alert is stored.
    if (!containsAll(monitor, keys({"alerts_logging", "event_logging_setting"}), &absent))
        return missing("importAppSetting", absent);
    const QJsonObject alerts = objectOf(monitor, QStringLiteral("alerts_logging"));
    // A first pass over the keys alone, so a file that lacks an event is refused before any alert
    // setting is stored. The second pass reads the values.
    for (const AlertEvent &event : AlertEvents) {
        if (!alerts.contains(QString::fromLatin1(event.key)))
            return missing("importAppSetting", QString::fromLatin1(event.key));
    }
    for (const AlertEvent &event : AlertEvents) {
        const QJsonObject entry = objectOf(alerts, QString::fromLatin1(event.key));
        // An event with a threshold needs three keys, the others two. A "threshold" given for an
        // event without one is ignored and does not fail the section.
        const QStringList entryKeys =
            event.setThreshold ? keys({"threshold", "alert", "logging"}) : keys({"alert", "logging"});
        if (!containsAll(entry, entryKeys, &absent))
            return missing(event.key, absent);
        // The null test has to stand first: it keeps set() from wrapping a null setter that
        // requiredInt would then call.
        if (event.setThreshold && !requiredInt(entry, QStringLiteral("threshold"), event.thresholdLow,
                                               event.thresholdHigh, set(event.setThreshold)))
            return false;
        // The two flags are independent, so an event may be logged without an alert and the other
        // way round.
        if (!requiredInt(entry, QStringLiteral("alert"), 0, 1, set(event.setAlert)) ||
            !requiredInt(entry, QStringLiteral("logging"), 0, 1, set(event.setLogging)))
            return false;
    }

    const QJsonObject eventLogging = objectOf(monitor, QStringLiteral("event_logging_setting"));
    if (!containsAll(eventLogging, keys({"max_file_size", "max_file_duration", "max_days_to_keep_files"}),
                     &absent))
        return missing("importAppSetting", absent);
    // All three limits start at 1, so 0 cannot be used to mean unlimited. The upper bounds are
    // inclusive: 24 is accepted as a duration and 25 fails the section.
    if (!requiredInt(eventLogging, QStringLiteral("max_file_size"), 1, 100,
                     set(&PreferenceInfor::setMaxFileSize)) ||
        !requiredInt(eventLogging, QStringLiteral("max_file_duration"), 1, 24,
                     set(&PreferenceInfor::setMaxFileDuration)) ||
        !requiredInt(eventLogging, QStringLiteral("max_days_to_keep_files"), 1, 90,
                     set(&PreferenceInfor::setMaxFileDaysToKeepFiles)))
        return false;

    // update: only tested; opening a project never changes the update check
    // or the log folder.
    if (!requiredInt(update, QStringLiteral("check_type"), 0, 1, [](int) {}))
        return false;
    // These two values come from the program's globals and not from the file, so the record agrees
    // with the running program after a project is opened. They are set last, and a record from a
    // failed reading does not have them.
    record->setIsAutoCheckVersion(g_IsAutoCheckVersion);
    record->setDirectorSaveKLVSPL(g_DirectorSaveKLVSPL);
    return true;
}

// Builds a new ProjectProperties from the section with a table of fields. The three groups are
// required, but each field in them is optional and keeps the record's initial value when absent. A
// bad value ends the reading.
bool FileManager::importProjectProperties(const QJsonObject &project, ProjectProperties *&properties)
{
    const QString sectionKey = QStringLiteral("project_properties");
    if (!project.contains(sectionKey))
        return missing("importProjectProperties", sectionKey);

    ProjectProperties *record = new ProjectProperties();
    // Handed over before it is filled, as with the preferences: after a later failure the caller
    // holds a record with only the fields before the bad one.
    properties = record;

    const QJsonObject section = objectOf(project, sectionKey);
    QString absent;
    // "notes" is not in this list, as it lies directly in the section and is optional like the
    // other fields.
    if (!containsAll(section, keys({"project_information", "point_of_contact", "venue_information"}),
                     &absent))
        return missing("importProjectProperties", absent);

    // Describes one text of the section: where it lies, its length limit, the setter that takes it
    // and the name shown for it.
    struct Field
    {
        const char *group; // null: directly in "project_properties"
        const char *key;
        int maxLength;
        void (ProjectProperties::*setter)(const QString &);
        const char *what; // for the user; null for a multi-line box
    };
    // The same key can appear in several groups, as "name", "phone" and "email" do, so a row is
    // identified by group and key together. Rows are read in this order, which decides which bad
    // field is traced first.
    static const Field fields[] = {
        {"project_information", "project_name", ProjectWriter::ProjectNameMaxLength,
         &ProjectProperties::setProjectname, "the project name"},
        {"project_information", "customer_name", 30, &ProjectProperties::setCustomername,
         "the customer name"},
        {"point_of_contact", "name", 30, &ProjectProperties::setPocname, "the point of contact's name"},
        {"point_of_contact", "address", 50, &ProjectProperties::setPocaddress, nullptr},
        {"point_of_contact", "phone1", 20, &ProjectProperties::setPocphone1,
         "the point of contact's phone 1"},
        {"point_of_contact", "phone2", 20, &ProjectProperties::setPocphone2,
         "the point of contact's phone 2"},
        {"point_of_contact", "fax", 20, &ProjectProperties::setPocfax, "the point of contact's fax"},
        {"point_of_contact", "email", 50, &ProjectProperties::setPocemail, "the point of contact's e-mail"},
        {"venue_information", "name", 30, &ProjectProperties::setVenuename, "the venue name"},
        {"venue_information", "street_address", 50, &ProjectProperties::setVenuestreetaddress, nullptr},
        {"venue_information", "city", 20, &ProjectProperties::setVenuecity, "the venue's city"},
        {"venue_information", "state", 20, &ProjectProperties::setVenuestate, "the venue's state"},
        {"venue_information", "postal_code", 10, &ProjectProperties::setVenuepostalcode,
         "the venue's postal code"},
        {"venue_information", "country", 30, &ProjectProperties::setVenuecountry, "the venue's country"},
        {"venue_information", "phone", 20, &ProjectProperties::setVenuephone, "the venue's phone"},
        {"venue_information", "fax", 20, &ProjectProperties::setVenuefax, "the venue's fax"},
        {"venue_information", "email", 50, &ProjectProperties::setVenueemail, "the venue's e-mail"},
        {nullptr, "notes", 100, &ProjectProperties::setNotes, nullptr},
    };
    for (const Field &field : fields) {
        // A null group selects the section itself, which is how "notes" is found.
        const QJsonObject owner = field.group ? objectOf(section, QString::fromLatin1(field.group)) : section;
        const QString key = QString::fromLatin1(field.key);
        if (!owner.contains(key))
            continue;
        // The notes and the two street addresses are typed into multi-line
        // boxes; every other field is one line.
        QString text;
        // The name also picks the reader: giving a multi-line field a name here would have it read
        // as a single line. The lambda's reference to the row stays valid because the table is
        // static.
        const bool read = field.what ? readLineText(owner, key, field.maxLength, text,
                                                    [&field] { return QString::fromLatin1(field.what); })
                                     : readText(owner, key, field.maxLength, text, true);
        // The trace carries the key without its group, so a refused "name" may be that of the
        // contact or of the venue.
        if (!read)
            return rejected("importProjectProperties", key);
        (record->*field.setter)(text);
    }
    return true;
}
