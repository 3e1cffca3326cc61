// Profile storage of DataBaseManager: the model-profile library tables and the
// spacing ranges per device category.
#include "databasemanager.h"

#include "common/constants.h"
#include "common/tracewarning.h"
#include "model/band.h"
#include "model/manufacture.h"
#include "model/masterdevice.h"
#include "model/model.h"
#include "model/spacing.h"
#include "model/specificfrequency.h"
#include "model/txpowerlist.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// Rows of table whose column equals id, in id order.
bool selectChildren(QSqlQuery &query, const QString &table, const QString &column, int id)
{
    // SQL cannot bind table or column names, so these are joined into the text; the callers pass
    // schema constants and literals. The id is a value and is bound.
    query.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + column +
                  QStringLiteral(" = :id ORDER BY id"));
    query.bindValue(QStringLiteral(":id"), id);
    // True means that the select ran, not that it found rows. The query then stands before the
    // first row, so callers start with next().
    if (query.exec())
        return true;
    SPL_WARN << "select from " << table << " failed: " << query.lastError().text();
    return false;
}

// A spacing row read from one of the four spacing tables.
std::unique_ptr<Spacing> readSpacing(const QSqlQuery &query, bool withRfMode)
{
    // The four tables share columns 0 to 6, where column 1 is the band id and is skipped because
    // the caller already has the band. Column 7 is read on request, for the channel-spacing table.
    // The result has no QObject parent; the unique_ptr frees it.
    auto spacing = std::make_unique<Spacing>();
    spacing->setId(query.value(0).toInt());
    spacing->setNameInterModulation(query.value(2).toString());
    spacing->setMoreRobust(query.value(3).toDouble());
    spacing->setStandard(query.value(4).toDouble());
    spacing->setMoreFrequency(query.value(5).toDouble());
    spacing->setChecked(query.value(6).toBool());
    if (withRfMode)
        spacing->setRfMode(query.value(7).toInt());
    return spacing;
}

// The nine tables of the model-profile library (a function: the names are
// globals of another source file).
QStringList libraryTables()
{
    // rewriteModelProfiles() empties exactly these tables. A library table left out would keep its
    // old rows, whose parent ids could then match newly written records; a table added needlessly
    // would lose its data at each rewrite.
    return {TABLE_MANUFACTURE,
            TABLE_MODEL,
            TABLE_BAND,
            TABLE_SPECIFIC_FREQUENCY,
            TABLE_TX_POWER,
            TABLE_FILTER_CHANNEL_SPACING,
            TABLE_FILTER_START_SPACING,
            TABLE_FILTER_END_SPACING,
            TABLE_INTERMODULATION_SPACING};
}

} // namespace

// ---- Inserts ----

bool DataBaseManager::insertTableManufacture(const QString &name, bool isPresetData, int *insertedId)
{
    if (!openDatabase())
        return false;
    // insertedId is passed on to insertRow(). rewriteModelProfiles() needs the value as the parent
    // id of the models it writes next.
    const bool ok = insertRow(
        TABLE_MANUFACTURE, {{QStringLiteral("name"), name}, {QStringLiteral("ispresetdata"), isPresetData}},
        insertedId);
    if (ok)
        SPL_TRACE << "manufacturer written: " << name;
    return ok;
}

// manufactureId is stored as given, with no look-up here; a row whose id matches no manufacturer
// is never found by queryModel(). Values are written by column name but read back by position, for
// example name from column 2 and device_type from column 6, so a new column belongs at the end of
// the table.
bool DataBaseManager::insertTableModel(int manufactureId, const QString &name, int numberOfChannel,
                                       double stepSize, double txPower, int deviceType, bool isPresetData,
                                       int *insertedId)
{
    return insertRow(TABLE_MODEL,
                     {{QStringLiteral("manufacture_id"), manufactureId},
                      {QStringLiteral("name"), name},
                      {QStringLiteral("number_of_channel"), numberOfChannel},
                      {QStringLiteral("step_size"), stepSize},
                      {QStringLiteral("tx_power"), txPower},
                      {QStringLiteral("device_type"), deviceType},
                      {QStringLiteral("ispresetdata"), isPresetData}},
                     insertedId);
}

// The names here and the positions in queryBand() describe the same row: with id and model_id in
// columns 0 and 1, name is column 2 and filter_type column 14. deviceType is a text for a band,
// while a model stores it as a number.
bool DataBaseManager::insertTableBand(int modelId, const QString &name, int freqType, double freqStart,
                                      double freqEnd, const QString &rx, double stepSize, double txPower,
                                      const QString &deviceType, int modulationType, bool isPresetData,
                                      bool appEnable, int rfMode, int filterType, int *insertedId)
{
    return insertRow(TABLE_BAND,
                     {{QStringLiteral("model_id"), modelId},
                      {QStringLiteral("name"), name},
                      {QStringLiteral("freq_type"), freqType},
                      {QStringLiteral("freq_start"), freqStart},
                      {QStringLiteral("freq_end"), freqEnd},
                      {QStringLiteral("rx"), rx},
                      {QStringLiteral("step_size"), stepSize},
                      {QStringLiteral("tx_power"), txPower},
                      {QStringLiteral("device_type"), deviceType},
                      {QStringLiteral("modulation_type"), modulationType},
                      {QStringLiteral("ispresetdata"), isPresetData},
                      {QStringLiteral("isappenable"), appEnable},
                      {QStringLiteral("rf_mode"), rfMode},
                      {QStringLiteral("filter_type"), filterType}},
                     insertedId);
}

// Common writer of the four spacing tables. rfMode is a pointer so that "no such value" differs
// from mode 0: null leaves the column out of the statement, while a pointer to 0 stores 0.
bool DataBaseManager::insertSpacingRow(const QString &table, int bandId, const QString &name,
                                       double moreRobust, double standard, double moreFrequency, bool checked,
                                       const int *rfMode)
{
    QList<QPair<QString, QVariant>> row{
        {QStringLiteral("band_id"), bandId},          {QStringLiteral("name_intermodu"), name},
        {QStringLiteral("more_robust"), moreRobust},  {QStringLiteral("standard"), standard},
        {QStringLiteral("more_freq"), moreFrequency}, {QStringLiteral("checked"), checked}};
    if (rfMode)
        row.append({QStringLiteral("rf_mode"), *rfMode});
    return insertRow(table, row);
}

// The one spacing insert that stores an rf mode. The address of the parameter is enough, because
// insertSpacingRow() reads it before this call returns.
bool DataBaseManager::insertTableFilterChannelSpacingMP(int bandId, const QString &name, double moreRobust,
                                                        double standard, double moreFrequency, bool checked,
                                                        int rfMode)
{
    return insertSpacingRow(TABLE_FILTER_CHANNEL_SPACING, bandId, name, moreRobust, standard, moreFrequency,
                            checked, &rfMode);
}

// The null mode matches queryFilterStartSpacingMP(), which reads its rows without column 7.
bool DataBaseManager::insertTableFilterStartSpacingMP(int bandId, const QString &name, double moreRobust,
                                                      double standard, double moreFrequency, bool checked)
{
    return insertSpacingRow(TABLE_FILTER_START_SPACING, bandId, name, moreRobust, standard, moreFrequency,
                            checked, nullptr);
}

bool DataBaseManager::insertTableFilterEndSpacingMP(int bandId, const QString &name, double moreRobust,
                                                    double standard, double moreFrequency, bool checked)
{
    return insertSpacingRow(TABLE_FILTER_END_SPACING, bandId, name, moreRobust, standard, moreFrequency,
                            checked, nullptr);
}

// The order of the calls matters: queryIntermodulationSpacingMP() assigns the rows by id order and
// not by name, so a band's rows must be written in the order of its list.
bool DataBaseManager::insertTableIntermodulationSpacingMP(int bandId, const QString &name, double moreRobust,
                                                          double standard, double moreFrequency, bool checked)
{
    return insertSpacingRow(TABLE_INTERMODULATION_SPACING, bandId, name, moreRobust, standard, moreFrequency,
                            checked, nullptr);
}

// One row per entry, tied to its band by band_id alone. querySpecificFrequency() reads type to
// is_create from columns 2 to 6, in the order given here.
bool DataBaseManager::insertTableSpecificFrequency(int bandId, int type, double freqStart, double freqEnd,
                                                   int usage, bool isCreate)
{
    return insertRow(TABLE_SPECIFIC_FREQUENCY, {{QStringLiteral("band_id"), bandId},
                                                {QStringLiteral("type"), type},
                                                {QStringLiteral("freq_start"), freqStart},
                                                {QStringLiteral("freq_end"), freqEnd},
                                                {QStringLiteral("usage"), usage},
                                                {QStringLiteral("is_create"), isCreate}});
}

// queryTXPower() finds these rows through band_id and reads the power from column 2 and the check
// mark from column 3.
bool DataBaseManager::insertTableTXPower(int bandId, double txPower, bool intermodChecked)
{
    return insertRow(TABLE_TX_POWER, {{QStringLiteral("band_id"), bandId},
                                      {QStringLiteral("tx_power"), txPower},
                                      {QStringLiteral("intermod_checked"), intermodChecked}});
}

// ---- Rewrite of the library tables ----

bool DataBaseManager::writeBand(int modelId, const Band *band)
{
    // Filled by the band insert. The child rows below store it as band_id, so the band has to be
    // written first.
    int bandId = 0;
    if (!insertTableBand(modelId, band->bandName(), band->freqType(), band->freqStart(), band->freqEnd(),
                         band->rx(), band->stepSize(), band->txPower(), band->deviceType(),
                         band->modulationType(), band->isPresetData(), band->appEnable(), band->rfMode(),
                         band->filterType(), &bandId))
        return false;

    // In this and the other lists, an entry of another type casts to null and is skipped without
    // failing the band. A failed insert returns at once and leaves the rows already written; the
    // rollback in rewriteModelProfiles() removes them.
    for (QObject *object : band->getListSpecificFrequency()) {
        const auto *row = qobject_cast<const SpecificFrequency *>(object);
        if (row && !insertTableSpecificFrequency(bandId, row->type(), row->freqStart(), row->freqEnd(),
                                                 row->usage(), row->isCreate()))
            return false;
    }
    for (QObject *object : band->getListTXPower()) {
        const auto *row = qobject_cast<const TXPowerList *>(object);
        if (row && !insertTableTXPower(bandId, row->txPower(), row->intermodCheck()))
            return false;
    }
    // Written in list order, which becomes the id order that the reader turns back into indexes.
    for (QObject *object : band->getInterModulationSpacingList()) {
        const auto *row = qobject_cast<const Spacing *>(object);
        if (row &&
            !insertTableIntermodulationSpacingMP(bandId, row->nameInterModulation(), row->moreRobust(),
                                                 row->standard(), row->moreFrequency(), row->checked()))
            return false;
    }
    // A band without a start filter gets no row, and reading it back then leaves the start values
    // of the new Band untouched. The end filter below works the same way.
    if (const Spacing *row = band->filterStart()) {
        if (!insertTableFilterStartSpacingMP(bandId, row->nameInterModulation(), row->moreRobust(),
                                             row->standard(), row->moreFrequency(), row->checked()))
            return false;
    }
    if (const Spacing *row = band->filterEnd()) {
        if (!insertTableFilterEndSpacingMP(bandId, row->nameInterModulation(), row->moreRobust(),
                                           row->standard(), row->moreFrequency(), row->checked()))
            return false;
    }
    // The rf mode is written with each channel row, since it is what tells a band's channel rows
    // apart when they are read back.
    for (QObject *object : band->filterChannelSpacingList()) {
        const auto *row = qobject_cast<const Spacing *>(object);
        if (row && !insertTableFilterChannelSpacingMP(bandId, row->nameInterModulation(), row->moreRobust(),
                                                      row->standard(), row->moreFrequency(), row->checked(),
                                                      row->rfMode()))
            return false;
    }
    return true;
}

bool DataBaseManager::rewriteModelProfiles(const QList<QObject *> &manufactures)
{
    // Returns without a rollback: if the driver refused because a transaction is already open,
    // that one belongs to another caller and must not be undone here.
    if (!beginTransaction())
        return false;

    // Returns false so that each failing step can end with a single return statement; the text
    // names the step in the trace.
    const auto fail = [this](const char *what) {
        SPL_WARN << "model profiles not stored (" << what << "), rolled back";
        rollback();
        return false;
    };

    // The deletes are part of the transaction, so a later failure brings the old library back. An
    // empty list of manufacturers is valid input and leaves an empty library.
    for (const QString &table : libraryTables()) {
        if (!deleteAllDataOfTable(table))
            return fail("empty tables");
    }
    for (QObject *object : manufactures) {
        // A null or an object of another type is passed over, so its data is missing from the new
        // library although the call succeeds.
        const auto *manufacture = qobject_cast<const Manufacture *>(object);
        if (!manufacture)
            continue;
        // The new id links the levels: if the manufacturer is written as row 1, its models get
        // manufacture_id 1, whatever id the record carried before. The records are const here and
        // keep their old ids, so fresh ids are seen only after getDeviceLibrary() reads the tables
        // again.
        int manufactureId = 0;
        if (!insertTableManufacture(manufacture->manufactureName(), manufacture->isPresetData(),
                                    &manufactureId))
            return fail("manufacturer");
        for (const Model *model : manufacture->models()) {
            int modelId = 0;
            if (!insertTableModel(manufactureId, model->modelName(), model->numOfChannel(), model->stepSize(),
                                  model->txPower(), model->deviceType(), model->isPresetData(), &modelId))
                return fail("model");
            // writeBand() stores the band with all its child rows; one failing row among them ends
            // the whole rewrite.
            for (const Band *band : model->bands()) {
                if (!writeBand(modelId, band))
                    return fail("band");
            }
        }
    }
    // SQLite can leave the transaction open when a commit fails, for instance on a locked file, so
    // this path needs the rollback too.
    if (!commit())
        return fail("commit");
    return true;
}

// ---- Reads ----

void DataBaseManager::getDeviceLibrary()
{
    SPL_TRACE << "reading the model-profile library";
    // The records of an earlier read belong to whoever took them.
    m_manufactureList.clear();
    // The list is already cleared at this point, so a failure to open leaves it empty and does not
    // show the previous library.
    if (!openDatabase())
        return;
    // The order is fixed: queryModel() walks the manufacturers found here, and queryBand() walks
    // the models attached to them. Run out of order, the later steps would find nothing to attach
    // to.
    queryManufacture();
    queryModel();
    queryBand();
}

// Appends to m_manufactureList and neither clears it nor opens the database; getDeviceLibrary()
// does both beforehand.
void DataBaseManager::queryManufacture()
{
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TABLE_MANUFACTURE + QStringLiteral(" ORDER BY id"))) {
        SPL_WARN << "manufacturers not read: " << query.lastError().text();
        return;
    }
    while (query.next()) {
        auto *manufacture = new Manufacture();
        manufacture->setManufactureID(query.value(0).toInt());
        manufacture->setManufactureName(query.value(1).toString());
        manufacture->setIsPresetData(query.value(2).toBool());
        m_manufactureList.append(manufacture);
    }
}

void DataBaseManager::queryModel()
{
    for (QObject *object : qAsConst(m_manufactureList)) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (!manufacture)
            continue;
        QSqlQuery query(*getDatabase());
        // A failed select costs this manufacturer its models, after a trace line, and the loop
        // goes on with the next one.
        if (!selectChildren(query, TABLE_MODEL, QStringLiteral("manufacture_id"),
                            manufacture->manufactureID()))
            continue;
        while (query.next()) {
            // The manufacturer becomes the QObject parent, so deleting it deletes its models as
            // well.
            auto *model = new Model(manufacture);
            model->setModelID(query.value(0).toInt());
            // Column 1 holds the same value, since the select matched on it.
            model->setManufactureID(manufacture->manufactureID());
            model->setModelName(query.value(2).toString());
            model->setNumOfChannel(query.value(3).toInt());
            model->setStepSize(query.value(4).toDouble());
            model->setTxPower(query.value(5).toDouble());
            model->setDeviceType(query.value(6).toInt());
            model->setIsPresetData(query.value(7).toBool());
            manufacture->addModel(model);
        }
    }
}

// Runs one select per model and six more per band: 3 models with 4 bands each take 3 + 12 * 6 = 75
// selects.
void DataBaseManager::queryBand()
{
    SPL_TRACE << "reading the bands";
    for (QObject *object : qAsConst(m_manufactureList)) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (!manufacture)
            continue;
        for (Model *model : manufacture->models()) {
            QSqlQuery query(*getDatabase());
            if (!selectChildren(query, TABLE_BAND, QStringLiteral("model_id"), model->modelID()))
                continue;
            while (query.next()) {
                auto *band = new Band(model);
                // The id must be set before the six child queries below, which select their rows
                // by band->bandID().
                band->setBandID(query.value(0).toInt());
                band->setModelID(model->modelID());
                band->setBandName(query.value(2).toString());
                band->setFreqType(query.value(3).toInt());
                band->setFreqStart(query.value(4).toDouble());
                band->setFreqEnd(query.value(5).toDouble());
                band->setRx(query.value(6).toString());
                band->setStepSize(query.value(7).toDouble());
                band->setTxPower(query.value(8).toDouble());
                band->setDeviceType(query.value(9).toString());
                band->setModulationType(query.value(10).toInt());
                band->setIsPresetData(query.value(11).toBool());
                band->setAppEnable(query.value(12).toBool());
                band->setRfMode(query.value(13).toInt());
                band->setFilterType(query.value(14).toInt());
                // The child reads run while the band select is still open. Each has its own
                // QSqlQuery, so the position in the outer result is kept.
                querySpecificFrequency(band);
                queryTXPower(band);
                queryIntermodulationSpacingMP(band);
                queryFilterStartSpacingMP(band);
                queryFilterEndSpacingMP(band);
                queryFilterChannelSpacingMP(band);
                // Added last, so the model receives a band that already has its child rows.
                model->addBand(band);
            }
        }
    }
}

void DataBaseManager::querySpecificFrequency(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    if (!selectChildren(query, TABLE_SPECIFIC_FREQUENCY, QStringLiteral("band_id"), band->bandID()))
        return;
    while (query.next()) {
        // Owned by the band, like the rows of queryTXPower(). Column 1, the band id, is skipped.
        auto *row = new SpecificFrequency(band);
        row->setId(query.value(0).toInt());
        row->setType(query.value(2).toInt());
        row->setFreqStart(query.value(3).toDouble());
        row->setFreqEnd(query.value(4).toDouble());
        row->setUsage(query.value(5).toInt());
        row->setIsCreate(query.value(6).toBool());
        band->addSpecificFrequency(row);
    }
}

void DataBaseManager::queryTXPower(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    if (!selectChildren(query, TABLE_TX_POWER, QStringLiteral("band_id"), band->bandID()))
        return;
    while (query.next()) {
        auto *row = new TXPowerList(band);
        row->setId(query.value(0).toInt());
        row->setTxPower(query.value(2).toDouble());
        row->setIntermodCheck(query.value(3).toBool());
        band->addTxPower(row);
    }
}

// The position in id order selects the entry, not the stored name: rows with ids 41, 42 and 43 go
// to indexes 0, 1 and 2. If there are fewer rows than Band::IntermodulationRowCount, the remaining
// entries keep what the band already had.
void DataBaseManager::queryIntermodulationSpacingMP(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    // The Spacing that readSpacing() returns is destroyed at the end of the statement that passes
    // it on, here and in the three filter reads below. The band must therefore take over its
    // values and not keep the pointer.
    if (!selectChildren(query, TABLE_INTERMODULATION_SPACING, QStringLiteral("band_id"), band->bandID()))
        return;
    // Row k of the table carries the values of the band's k-th order; rows past
    // the band's last order are ignored.
    for (int index = 0; query.next() && index < Band::IntermodulationRowCount; ++index)
        band->setIntermodulationSpacing(readSpacing(query, false).get(), index);
}

void DataBaseManager::queryFilterStartSpacingMP(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    if (!selectChildren(query, TABLE_FILTER_START_SPACING, QStringLiteral("band_id"), band->bandID()))
        return;
    // One start filter is expected. Should several rows exist, the one with the highest id is
    // applied last and wins; without a row the band keeps its own values.
    while (query.next())
        band->setFilterStart(readSpacing(query, false).get());
}

void DataBaseManager::queryFilterEndSpacingMP(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    if (!selectChildren(query, TABLE_FILTER_END_SPACING, QStringLiteral("band_id"), band->bandID()))
        return;
    // As with the start filter, the last row in id order decides.
    while (query.next())
        band->setFilterEnd(readSpacing(query, false).get());
}

// A band can have several channel rows. Unlike the intermodulation rows they are passed without an
// index, so the row itself, read here with its rf mode, is all that setChannelSpacing() has to go
// by.
void DataBaseManager::queryFilterChannelSpacingMP(Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    if (!selectChildren(query, TABLE_FILTER_CHANNEL_SPACING, QStringLiteral("band_id"), band->bandID()))
        return;
    while (query.next())
        band->setChannelSpacing(readSpacing(query, true).get());
}

// Copies five values of a stored band into one the caller already has. Its id, name and child rows
// are not touched, and nothing reports whether a match was found.
void DataBaseManager::queryBandInfo(const QString &manufactureName, const QString &modelName,
                                    const QString &bandName, Band *band)
{
    if (!band)
        return;
    QSqlQuery query(*getDatabase());
    // The joins follow the parent ids upwards, because the same band name may occur under other
    // models or manufacturers. Selecting b.* keeps the band columns at the positions used in
    // queryBand(). If the three names match more than one row, the order by id makes the lowest
    // one count.
    query.prepare(
        QStringLiteral("SELECT b.* FROM ") + TABLE_BAND + QStringLiteral(" b JOIN ") + TABLE_MODEL +
        QStringLiteral(" m ON m.id = b.model_id JOIN ") + TABLE_MANUFACTURE +
        QStringLiteral(" f ON f.id = m.manufacture_id WHERE f.name = :manufacture AND m.name = :model "
                       "AND b.name = :band ORDER BY b.id"));
    query.bindValue(QStringLiteral(":manufacture"), manufactureName);
    query.bindValue(QStringLiteral(":model"), modelName);
    query.bindValue(QStringLiteral(":band"), bandName);
    // A failed statement and an empty result both leave the band as it was.
    if (!execLogged(query, "band look-up") || !query.next())
        return;
    // Columns 4 and 5 are the frequency limits, 8 the transmit power, 12 the enable flag and 14
    // the filter type, so a change to the band table affects this method as well as queryBand().
    band->setFreqStart(query.value(4).toDouble());
    band->setFreqEnd(query.value(5).toDouble());
    band->setTxPower(query.value(8).toDouble());
    band->setAppEnable(query.value(12).toBool());
    band->setFilterType(query.value(14).toInt());
}

void DataBaseManager::queryMasterDevice()
{
    if (!openDatabase())
        return;
    QSqlQuery query(*getDatabase());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TABLE_MASTER_DEVICE +
                    QStringLiteral(" ORDER BY id"))) {
        SPL_WARN << "master devices not read: " << query.lastError().text();
        return;
    }
    // After the id and the name come three pairs of start and end: columns 2 and 3 robust, 4 and 5
    // standard, 6 and 7 more frequency. An empty table adds nothing to the list.
    while (query.next()) {
        auto *device = new MasterDevice(this); // the list's records live as long as the manager
        device->setId(query.value(0).toInt());
        device->setDeviceName(query.value(1).toString());
        device->setRobustStart(query.value(2).toDouble());
        device->setRobustEnd(query.value(3).toDouble());
        device->setStandardStart(query.value(4).toDouble());
        device->setStandardEnd(query.value(5).toDouble());
        device->setMoreFrequencyStart(query.value(6).toDouble());
        device->setMoreFrequencyEnd(query.value(7).toDouble());
        m_masterDeviceList.append(device);
    }
}
