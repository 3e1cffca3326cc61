/*
 * Keeps a band's settings and its rows of specific frequencies, transmit powers and spacings. Rows
 * are found by id, RF mode or list position, and the list getters return new lists holding the
 * same row pointers, so a caller sees later changes to a row but not to the list. Some edits emit
 * bandChanged and others are silent, which matters when choosing between similar functions.
 * Spacing rows are owned here and overwritten in place from a source row. The band's range follows
 * the specific-frequency rows only when updateFreqRangeFromSpecificFrequency is called.
 */
#include "band.h"

#include "common/constants.h"
#include "common/trace.h"
#include "specificfrequency.h"
#include "txpowerlist.h"

#include <algorithm>

namespace {

// Profile frequencies are "not set" exactly at -1.
bool isSetValue(double mhz)
{
    // Exact comparison works because -1.0 has an exact double representation; any other negative
    // value counts as set.
    return mhz != -1.0;
}

// Copies pointers, not rows, so ownership does not move. Row must derive from QObject for the
// append to compile.
template <typename Row>
QList<QObject *> toObjectList(const QList<Row *> &rows)
{
    QList<QObject *> list;
    list.reserve(rows.size());
    for (Row *row : rows)
        list.append(row);
    return list;
}

// Starts from 0, so an empty list gives 0 and the first row added gets id 1. Ids 1, 2 and 5 lead
// to 6 next; removing the row with the highest id frees that id for reuse.
template <typename Row>
int maxRowId(const QList<Row *> &rows)
{
    int maxId = 0;
    for (const Row *row : rows)
        maxId = std::max(maxId, row->id());
    return maxId;
}

// The row gets a null parent, so whoever calls this has to delete it.
Spacing *newSpacingRow(int id, const QString &name, bool checked, int rfMode)
{
    Spacing *row = new Spacing(nullptr);
    row->setId(id);
    row->setNameInterModulation(name);
    row->setChecked(checked);
    row->setRfMode(rfMode);
    return row;
}

} // namespace

Band::Band(QObject *parent)
    : QObject(parent)
    , m_deviceType(CATEGORY_WIRELESS_MICROPHONE)
{
    // Two-transmitter 3rd, 5th, 7th and 9th order, three-transmitter 3rd order.
    static const char *const intermodulationNames[IntermodulationRowCount] = {
        "2 Tx/3rd Order", "2 Tx/5th Order", "2 Tx/7th Order", "2 Tx/9th Order", "3 Tx/3rd Order"};
    // Ids run from 1 to IntermodulationRowCount, one above the list position that
    // setIntermodulationSpacing expects.
    for (int i = 0; i < IntermodulationRowCount; ++i)
        m_intermodulationSpacingList.append(
            newSpacingRow(i + 1, QString::fromLatin1(intermodulationNames[i]), false, 0));

    m_filterStart = newSpacingRow(0, QStringLiteral(""), true, 0);
    m_filterEnd = newSpacingRow(0, QStringLiteral(""), true, 0);
    // This first row carries the initial RF mode and gives filterChannelSpacing something to
    // return before any spacing is set.
    m_filterChannelSpacingList.append(newSpacingRow(0, QStringLiteral(""), true, m_rfMode));
}

Band::~Band()
{
    // Spacing rows were created with a null parent, so they need deleting by hand. Rows of the
    // other two lists are not deleted here; those built from values were given the band as
    // constructor argument.
    qDeleteAll(m_intermodulationSpacingList);
    qDeleteAll(m_filterChannelSpacingList);
    delete m_filterStart;
    delete m_filterEnd;
}

QVariant Band::specificFrequency() const
{
    SPL_TRACE << "specific frequency rows: " << m_specificFrequencyList.size();
    return QVariant::fromValue(toObjectList(m_specificFrequencyList));
}

QVariant Band::txPowerList() const
{
    return QVariant::fromValue(toObjectList(m_txPowerList));
}

QVariant Band::intermodulationSpacing() const
{
    return QVariant::fromValue(toObjectList(m_intermodulationSpacingList));
}

void Band::setBandID(int value)
{
    assign(m_bandID, value);
}

void Band::setBandName(const QString &value)
{
    assign(m_bandName, value);
}

void Band::setFreqType(int value)
{
    assign(m_freqType, value);
}

void Band::setFreqStart(double value)
{
    assign(m_freqStart, value);
}

void Band::setFreqEnd(double value)
{
    assign(m_freqEnd, value);
}

void Band::setModelID(int value)
{
    assign(m_modelID, value);
}

void Band::setRx(const QString &value)
{
    assign(m_rx, value);
}

void Band::setIsInFrequencyRange(bool value)
{
    assign(m_isInFrequencyRange, value);
}

void Band::setStepSize(double value)
{
    assign(m_stepSize, value);
}

void Band::setTxPower(double value)
{
    // A power of 0 mW means "not set".
    assign(m_txPower, value == 0.0 ? -1.0 : value);
}

void Band::setDeviceType(const QString &value)
{
    assign(m_deviceType, value);
}

void Band::setModulationType(int value)
{
    assign(m_modulationType, value);
}

void Band::setFilterType(int value)
{
    assign(m_filterType, value);
}

void Band::setCentralFrequency(double value)
{
    assign(m_centralFrequency, value);
}

void Band::setRfMode(int value)
{
    assign(m_rfMode, value);
}

void Band::setAppEnable(bool value)
{
    // Stored directly rather than through assign, and no signal is emitted here.
    m_appEnable = value;
}

void Band::setIsPresetData(bool value)
{
    m_isPresetData = value;
}

// ---- Specific-frequency rows ----

void Band::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    SpecificFrequency *row = new SpecificFrequency(this);
    row->setId(getMaxIDInSpecificFrequencyList() + 1);
    row->setType(typeSpec);
    row->setFreqStart(freqStart);
    row->setFreqEnd(freqEnd);
    row->setUsage(usage);
    m_specificFrequencyList.append(row);
    emit bandChanged();
}

// Unlike the overload taking values, this keeps the row's own id and emits nothing. A null row is
// ignored.
void Band::addSpecificFrequency(SpecificFrequency *row)
{
    if (row)
        m_specificFrequencyList.append(row);
}

void Band::deleteSpecificFrequency(int idSpec)
{
    SPL_TRACE << "delete specific frequency id " << idSpec << " of " << m_specificFrequencyList.size();
    for (int i = 0; i < m_specificFrequencyList.size(); ++i) {
        if (m_specificFrequencyList.at(i)->id() == idSpec) {
            // Only the list entry goes; the row object is not deleted, so lists handed out earlier
            // keep a usable pointer.
            m_specificFrequencyList.removeAt(i);
            SPL_TRACE << "deleted, rows left: " << m_specificFrequencyList.size();
            emit bandChanged();
            return;
        }
    }
}

void Band::deleteAllSpecificFrequency()
{
    m_specificFrequencyList.clear();
    emit bandChanged();
}

// Silent counterpart of deleteAllSpecificFrequency: the same clearing without bandChanged.
void Band::clearSpecificFrequencyList()
{
    m_specificFrequencyList.clear();
}

QList<QObject *> Band::getListSpecificFrequency() const
{
    return toObjectList(m_specificFrequencyList);
}

int Band::getMaxIDInSpecificFrequencyList() const
{
    return maxRowId(m_specificFrequencyList);
}

// ---- Transmit-power rows ----

void Band::addTxPower(double value, bool intermod)
{
    // A power already listed is ignored, along with its intermod flag: adding 50 with false and
    // then 50 with true leaves one row, still false. The overload taking a row makes no such
    // check.
    for (const TXPowerList *row : qAsConst(m_txPowerList)) {
        if (row->txPower() == value)
            return;
    }
    TXPowerList *row = new TXPowerList(this);
    row->setId(getMaxIDInTXPowerList() + 1);
    row->setTxPower(value);
    row->setIntermodCheck(intermod);
    m_txPowerList.append(row);
    emit bandChanged();
}

void Band::addTxPower(TXPowerList *row)
{
    if (!row)
        return;
    m_txPowerList.append(row);
    emit bandChanged();
}

void Band::deleteTxPower(int idTx)
{
    SPL_TRACE << "delete transmit power id " << idTx << " of " << m_txPowerList.size();
    for (int i = 0; i < m_txPowerList.size(); ++i) {
        if (m_txPowerList.at(i)->id() == idTx) {
            m_txPowerList.removeAt(i);
            SPL_TRACE << "deleted, rows left: " << m_txPowerList.size();
            emit bandChanged();
            return;
        }
    }
}

void Band::deleteAllTxPower()
{
    m_txPowerList.clear();
    emit bandChanged();
}

// Empties the list without bandChanged, unlike deleteAllTxPower.
void Band::clearTxPowerList()
{
    m_txPowerList.clear();
}

QList<QObject *> Band::getListTXPower() const
{
    return toObjectList(m_txPowerList);
}

int Band::getMaxIDInTXPowerList() const
{
    return maxRowId(m_txPowerList);
}

// ---- Spacing rows ----

QList<QObject *> Band::getInterModulationSpacingList() const
{
    return toObjectList(m_intermodulationSpacingList);
}

QList<QObject *> Band::filterChannelSpacingList() const
{
    return toObjectList(m_filterChannelSpacingList);
}

// Returns the row for the current RF mode. If that mode has none yet, the last row in the list
// stands in, so the result can belong to another mode. The row remains owned by the band.
Spacing *Band::filterChannelSpacing() const
{
    for (Spacing *row : m_filterChannelSpacingList) {
        if (row->rfMode() == m_rfMode)
            return row;
    }
    return m_filterChannelSpacingList.isEmpty() ? nullptr : m_filterChannelSpacingList.last();
}

// Leaves the RF mode out, so the filter edges keep theirs and setChannelSpacing must set it
// separately.
void Band::copySpacing(Spacing *target, const Spacing *source)
{
    target->setId(source->id());
    target->setNameInterModulation(source->nameInterModulation());
    target->setMoreRobust(source->moreRobust());
    target->setStandard(source->standard());
    target->setMoreFrequency(source->moreFrequency());
    target->setChecked(source->checked());
}

void Band::setChannelSpacing(const Spacing *source)
{
    if (!source)
        return;
    Spacing *target = nullptr;
    // Keeps one row per RF mode: a known mode is overwritten in place, so pointers to its row stay
    // valid, and a new mode gets its own row.
    for (Spacing *row : qAsConst(m_filterChannelSpacingList)) {
        if (row->rfMode() == source->rfMode()) {
            target = row;
            break;
        }
    }
    if (!target) {
        target = new Spacing(nullptr);
        m_filterChannelSpacingList.append(target);
    }
    copySpacing(target, source);
    // Needed for a new row, since later lookups match on this value.
    target->setRfMode(source->rfMode());
    emit bandChanged();
}

void Band::setFilterStart(const Spacing *source)
{
    if (!source)
        return;
    copySpacing(m_filterStart, source);
    emit bandChanged();
}

void Band::setFilterEnd(const Spacing *source)
{
    if (!source)
        return;
    copySpacing(m_filterEnd, source);
    emit bandChanged();
}

void Band::setIntermodulationSpacing(const Spacing *source, int index)
{
    if (!source || index < 0 || index >= m_intermodulationSpacingList.size())
        return;
    // The index is a list position from 0, so index 0 changes the row with id 1. Id and name are
    // not copied, which keeps the fixed row labels.
    Spacing *target = m_intermodulationSpacingList.at(index);
    target->setMoreRobust(source->moreRobust());
    target->setStandard(source->standard());
    target->setMoreFrequency(source->moreFrequency());
    target->setChecked(source->checked());
    emit bandChanged();
}

// ---- Checks and derived values ----

bool Band::checkValidSpecificFrequencyModelProfiles() const
{
    // An empty list passes. Each row needs a type and a start, and an end too unless it is a
    // single frequency; whether start lies below end is not checked.
    for (const SpecificFrequency *row : m_specificFrequencyList) {
        if (row->type() == SpecificFrequency::TypeNone)
            return false;
        if (!isSetValue(row->freqStart()))
            return false;
        if (row->type() != SpecificFrequency::TypeSingle && !isSetValue(row->freqEnd()))
            return false;
    }
    SPL_TRACE << "specific frequency rows are valid: " << m_specificFrequencyList.size();
    return true;
}

// Returns true when the frequency collides with no other row. The row with idSpec is skipped, so a
// row being edited does not clash with itself.
bool Band::checkValidValueOfFrequency(int idSpec, double freq) const
{
    for (const SpecificFrequency *row : m_specificFrequencyList) {
        if (row->id() == idSpec)
            continue;
        const bool hasStart = isSetValue(row->freqStart());
        const bool hasEnd = isSetValue(row->freqEnd());
        if (hasStart && hasEnd) {
            // Both edges belong to the range: with a row from 470 to 480, 480 is refused and 480.1
            // is accepted. A row with just one edge set blocks that exact value alone.
            if (freq >= row->freqStart() && freq <= row->freqEnd())
                return false;
        } else if (hasStart) {
            if (freq == row->freqStart())
                return false;
        } else if (hasEnd) {
            if (freq == row->freqEnd())
                return false;
        }
    }
    return true;
}

void Band::updateFreqRangeFromSpecificFrequency()
{
    // Starting values that double as markers for "nothing found": a start counts only below 2001
    // and an upper edge only above 0.
    const double noLowest = 2001.0;
    const double noHighest = 0.0;
    double lowest = noLowest;
    double highest = noHighest;
    for (const SpecificFrequency *row : qAsConst(m_specificFrequencyList)) {
        // Without this check the -1 of an unset start would win the minimum.
        if (isSetValue(row->freqStart()))
            lowest = std::min(lowest, row->freqStart());
        // A single frequency is both the lower and the upper edge of its row.
        const double upper = row->type() == SpecificFrequency::TypeSingle ? row->freqStart() : row->freqEnd();
        if (isSetValue(upper))
            highest = std::max(highest, upper);
    }
    // A single 600 and a range from 470 to 480 give 470 and 600. With no usable edge the previous
    // value stays. The members are written directly, so bandChanged is not emitted here.
    if (lowest != noLowest)
        m_freqStart = lowest;
    if (highest != noHighest)
        m_freqEnd = highest;
}
