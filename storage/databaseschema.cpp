#include "databaseschema.h"

#include "common/constants.h"
#include "preferenceinfor.h"

#include <QMetaProperty>

namespace {

QString spacingColumns(bool withRfMode)
{
    QString columns = QStringLiteral("(id INTEGER primary key, band_id int, name_intermodu varchar(50), "
                                     "more_robust double, standard double, more_freq double, checked bool");
    if (withRfMode)
        columns += QStringLiteral(", rf_mode int");
    return columns + QLatin1Char(')');
}

QString preferenceColumnType(int index)
{
    if (index == 1)
        return QStringLiteral("varchar(50)");
    if (index == PreferenceInfor::ValueCount - 1)
        return QStringLiteral("varchar(255)");
    return QStringLiteral("int");
}

QString preferenceColumns()
{
    QStringList columns{QStringLiteral("id INTEGER primary key")};
    for (int i = 0; i < PreferenceInfor::ValueCount; ++i)
        columns << DatabaseSchema::preferenceColumn(i) + QLatin1Char(' ') + preferenceColumnType(i);
    return QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

namespace DatabaseSchema {

QStringList tableNames()
{
    return {TABLE_PROJECT_INFO,
            TABLE_MANUFACTURE,
            TABLE_MODEL,
            TABLE_BAND,
            TABLE_FILTER_CHANNEL_SPACING,
            TABLE_FILTER_START_SPACING,
            TABLE_FILTER_END_SPACING,
            TABLE_INTERMODULATION_SPACING,
            TABLE_TX_POWER,
            TABLE_SPECIFIC_FREQUENCY,
            TABLE_TAG,
            TABLE_MASTER_DEVICE,
            TABLE_TV_CH_SETTING,
            TABLE_PREFERENCES};
}

bool isKnownTable(const QString &table)
{
    return tableNames().contains(table);
}

QString columnDefinitions(const QString &table)
{
    if (table == TABLE_PROJECT_INFO)
        return QStringLiteral("(id INTEGER primary key, path varchar(300))");
    if (table == TABLE_MANUFACTURE)
        return QStringLiteral("(id INTEGER primary key, name varchar(50), ispresetdata bool)");
    if (table == TABLE_MODEL)
        return QStringLiteral("(id INTEGER primary key, manufacture_id int, name varchar(50), "
                              "number_of_channel int, step_size double, tx_power double, device_type int, "
                              "ispresetdata bool)");
    if (table == TABLE_BAND)
        return QStringLiteral("(id INTEGER primary key, model_id int, name varchar(50), freq_type int, "
                              "freq_start double, freq_end double, rx varchar(2), step_size double, "
                              "tx_power double, device_type varchar(50), modulation_type int, "
                              "ispresetdata bool, isappenable bool, rf_mode int, filter_type int)");
    if (table == TABLE_FILTER_CHANNEL_SPACING)
        return spacingColumns(true);
    if (table == TABLE_FILTER_START_SPACING || table == TABLE_FILTER_END_SPACING ||
        table == TABLE_INTERMODULATION_SPACING)
        return spacingColumns(false);
    if (table == TABLE_TX_POWER)
        return QStringLiteral(
            "(id INTEGER primary key, band_id int, tx_power double, intermod_checked bool)");
    if (table == TABLE_SPECIFIC_FREQUENCY)
        return QStringLiteral("(id INTEGER primary key, band_id int, type int, freq_start double, "
                              "freq_end double, usage int, is_create bool)");
    if (table == TABLE_TAG)
        return QStringLiteral(
            "(id INTEGER primary key, tag_name varchar(50), tag_color varchar(20), tag_backup varchar(1))");
    if (table == TABLE_MASTER_DEVICE)
        return QStringLiteral("(id INTEGER primary key, device_name varchar(50), robust_start double, "
                              "robust_end double, standard_start double, standard_end double, "
                              "more_freq_start double, more_freq_end double)");
    if (table == TABLE_TV_CH_SETTING)
        return QStringLiteral("(name varchar, comment varchar, area varchar, region varchar, state varchar, "
                              "city varchar, guard_band varchar, tv_ch_list varchar)");
    if (table == TABLE_PREFERENCES)
        return preferenceColumns();
    return QString();
}

QString preferenceColumn(int index)
{
    // The lock flag and the password text are stored under other names than
    // their properties; every other column bears its property's name.
    if (index == 0)
        return QStringLiteral("passwordchk");
    if (index == 1)
        return QStringLiteral("password");
    const QMetaObject &meta = PreferenceInfor::staticMetaObject;
    return QString::fromLatin1(meta.property(meta.propertyOffset() + index).name());
}

} // namespace DatabaseSchema
