// Exclusions: the project's list, the working list of the Exclusions window
// with its "E", "S" and "T" rows, and the write-back of the working list.

#include "usersettingfrequency.h"

#include "exclusion.h"
#include "frequencytvchannel.h"
#include "frequencyunits.h"
#include "trace.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <QVector>

#include <algorithm>

namespace {

// The list is rebuilt as QObject pointers because the QVariant is made from a QList<QObject *>.
// Only pointers are copied, so the receiver sees the live rows and owns none of them.
QVariant toVariant(const QList<Exclusion *> &list)
{
    QList<QObject *> objects;
    for (Exclusion *exclusion : list)
        objects.append(exclusion);
    return QVariant::fromValue(objects);
}

// Gives the position of the first row with this id, or -1 when there is none.
int indexOfId(const QList<Exclusion *> &list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->id() == id)
            return i;
    }
    return -1;
}

double hzToMhz(double hz)
{
    // The sign is tested before rounding: -0.3 would round to 0 and look like a real frequency, so
    // every negative input is passed on as exactly -1.
    return FrequencyUnits::hzToMhz(hz < 0.0 ? -1 : qRound64(hz));
}

double mhzToHz(double mhz)
{
    return static_cast<double>(FrequencyUnits::mhzToHz(mhz));
}

// The span an exclusion covers; a single frequency covers its start only.
// False when the exclusion has no start.
bool excludedSpan(const Exclusion *exclusion, double &start, double &end)
{
    // A negative start means that no frequency is set; start and end are then left untouched, so
    // callers must check the result first.
    if (exclusion->freqStart() < 0.0)
        return false;
    start = exclusion->freqStart();
    // Type 0 is a single frequency. A range without an end shrinks to its start as well: 500 with
    // end -1 gives 500 to 500.
    end = (exclusion->frequencyType() == 0 || exclusion->freqEnd() < 0.0) ? start : exclusion->freqEnd();
    // Limits entered in reverse still cover the same span: 600 to 500 becomes 500 to 600.
    if (end < start)
        std::swap(start, end);
    return true;
}

} // namespace

// Rows of both lists get the same Qt parent, so a row can pass from the working list to the
// project's list without a change of ownership.
void UserSettingFrequency::adoptExclusion(Exclusion *exclusion)
{
    exclusion->setParent(this);
}

// Deletes those candidates that neither list holds any more. Callers must therefore update both
// lists before calling this, or the rows they drop will be kept. Deletion through deleteLater
// waits for the event loop, so pointers handed out earlier in the same call chain stay valid until
// then.
void UserSettingFrequency::releaseExclusions(const QList<Exclusion *> &candidates)
{
    for (Exclusion *exclusion : candidates) {
        if (!m_listExclusion.contains(exclusion) && !m_listExclusionRunning.contains(exclusion))
            exclusion->deleteLater();
    }
}

QVariant UserSettingFrequency::exclusionList() const
{
    return toVariant(m_listExclusion);
}

QVariant UserSettingFrequency::exclusionListChecked() const
{
    QList<Exclusion *> checked;
    for (Exclusion *exclusion : m_listExclusion) {
        if (exclusion->checked())
            checked.append(exclusion);
    }
    return toVariant(checked);
}

// User rows are always listed; TV channel and scan rows appear only when their flag is set.
// Filtering makes positions in this result differ from positions in the working list.
QVariant UserSettingFrequency::exclusionListRunning(bool includeTV, bool includeUS) const
{
    QList<Exclusion *> shown;
    for (Exclusion *exclusion : m_listExclusionRunning) {
        const QString symbol = exclusion->symbolType();
        if (symbol == Exclusion::SymbolUser || (includeTV && symbol == Exclusion::SymbolTV) ||
            (includeUS && symbol == Exclusion::SymbolUserScan))
            shown.append(exclusion);
    }
    return toVariant(shown);
}

void UserSettingFrequency::exclusionListRunningInitial()
{
    // The old rows are remembered here and released last, when the list has its new content.
    const QList<Exclusion *> old = m_listExclusionRunning;
    m_listExclusionRunning.clear();

    for (const Exclusion *exclusion : qAsConst(m_listExclusion)) {
        // The window edits copies, so the project's rows stay as they are until saveToExclusion()
        // hands the working rows over.
        Exclusion *copy = exclusion->clone();
        copy->setSymbolType(Exclusion::SymbolUser);
        adoptExclusion(copy);
        m_listExclusionRunning.append(copy);
    }
    appendDerivedExclusionRows();
    releaseExclusions(old);
}

// Appends one row for each scan and each TV channel without removing earlier ones, so the working
// list must be free of derived rows beforehand.
void UserSettingFrequency::appendDerivedExclusionRows()
{
    for (const UserScan *scan : qAsConst(m_listUserScan)) {
        auto *row = new Exclusion;
        row->setSymbolType(Exclusion::SymbolUserScan);
        // The row takes the id of its scan, which saveToExclusion() uses to find the scan again.
        // It may equal the id of a user row or a TV channel, so an id identifies a row only
        // together with its symbol type.
        row->setId(scan->id());
        row->setChecked(scan->checked());
        row->setFrequencyType(scan->type());
        // Scans keep their limits in Hz while exclusion rows use MHz. TV channel limits below are
        // copied without conversion.
        row->setFreqStart(hzToMhz(scan->freqStart()));
        row->setFreqEnd(hzToMhz(scan->freqEnd()));
        row->setIm(scan->im());
        row->setModelProfile(scan->modelProfile());
        row->setNote(QStringLiteral("Scan"));
        adoptExclusion(row);
        m_listExclusionRunning.append(row);
    }
    for (const FrequencyTVChannel *channel : m_currentTVChannelSetting->frequencyListTVChannel()) {
        auto *row = new Exclusion;
        row->setSymbolType(Exclusion::SymbolTV);
        row->setId(channel->tvID());
        row->setChecked(channel->select());
        // A channel always spans a start and an end, hence a range rather than type 0.
        row->setFrequencyType(1);
        row->setFreqStart(channel->freStart());
        row->setFreqEnd(channel->freEnd());
        row->setIm(channel->im());
        row->setNote(QStringLiteral("TV Ch"));
        adoptExclusion(row);
        m_listExclusionRunning.append(row);
    }
}

namespace {

// The same origin, kind and frequencies (to the kHz).
bool sameDerivedRow(const Exclusion *a, const Exclusion *b)
{
    // Comparing rounded kHz absorbs small floating-point differences: 470.0004 and 470.0 both give
    // 470000, while 470.0006 gives 470001.
    const auto khz = [](double mhz) {
        return qRound64(mhz * 1000.0);
    };
    // Every type other than 0 counts as a range.
    const auto kind = [](int type) {
        return type == 0 ? 0 : 1;
    };
    // The end matters for ranges only. Testing the type of one row is enough there, since both
    // kinds have already been found equal.
    return a->symbolType() == b->symbolType() && kind(a->frequencyType()) == kind(b->frequencyType()) &&
           khz(a->freqStart()) == khz(b->freqStart()) &&
           (a->frequencyType() == 0 || khz(a->freqEnd()) == khz(b->freqEnd()));
}

} // namespace

// Replaces the working list with the given rows and reports how many were used. The rows are only
// read: user rows are created anew, and derived rows merely pass on their marks. The project's
// list, scans and channels change only when saveToExclusion() runs.
ExclusionImport UserSettingFrequency::importExclusionRunning(const QList<Exclusion *> &rows, int maxUserRows)
{
    ExclusionImport result;
    clearExclusionRunning();
    int id = 0;
    for (const Exclusion *row : rows) {
        if (!row->isUserRow())
            continue;
        // Counted before the limit is applied, so the caller can tell that rows were dropped: five
        // user rows with a limit of 3 give 5 in the file and 3 taken.
        ++result.userRowsInFile;
        if (id >= maxUserRows)
            continue;
        // Rows are renumbered 1, 2, 3 in file order, whatever ids they carried. The id is thus
        // above 0, and addExclusionRunning() uses it as given.
        ++id;
        addExclusionRunning(row->exclusionName(), row->frequencyType(), row->freqStart(), row->freqEnd(),
                            row->im(), row->note(), row->checked(), id);
    }
    result.userRowsTaken = id;

    // Rows of RF scans and TV channels stay rows of their scan or channel:
    // the project's own are listed again, and a row of the file gives the
    // one of the same frequencies its check and IM mark.
    const int firstDerived = m_listExclusionRunning.size();
    appendDerivedExclusionRows();
    // Sized for the whole list so that it shares its index with the working list; the entries
    // before firstDerived stay unused.
    QVector<bool> matched(m_listExclusionRunning.size(), false);
    for (const Exclusion *row : rows) {
        if (row->isUserRow())
            continue;
        bool found = false;
        for (int i = firstDerived; i < m_listExclusionRunning.size() && !found; ++i) {
            Exclusion *own = m_listExclusionRunning.at(i);
            // Each row of the project can be claimed once. If the file holds two equal rows and
            // the project one, the first is matched and the second is counted as left out.
            if (matched.at(i) || !sameDerivedRow(own, row))
                continue;
            matched[i] = true;
            own->setChecked(row->checked());
            own->setIm(row->im());
            found = true;
        }
        if (found)
            ++result.derivedRowsMatched;
        else
            ++result.derivedRowsLeftOut;
    }
    return result;
}

// An empty list gives 0, so the first id handed out is 1.
int UserSettingFrequency::maxExclusionId() const
{
    int maxId = 0;
    for (const Exclusion *exclusion : qAsConst(m_listExclusion))
        maxId = qMax(maxId, exclusion->id());
    return maxId;
}

// Ids of derived rows are ignored: with user rows 1 and 2 and a TV channel 40, the next user row
// becomes 3, not 41.
int UserSettingFrequency::maxExclusionRunningUserId() const
{
    int maxId = 0;
    for (const Exclusion *exclusion : qAsConst(m_listExclusionRunning)) {
        if (exclusion->isUserRow())
            maxId = qMax(maxId, exclusion->id());
    }
    return maxId;
}

void UserSettingFrequency::addExclusion(const QString &name, int frequencyType, double freqStart,
                                        double freqEnd, bool im, const QString &note, bool checked, int id)
{
    auto *exclusion = new Exclusion;
    // An id of 0 or less asks for the next free number. A positive id is taken without a check for
    // duplicates, so the caller must keep it unique.
    exclusion->setId(id > 0 ? id : maxExclusionId() + 1);
    exclusion->setExclusionName(name);
    exclusion->setFrequencyType(frequencyType);
    exclusion->setFreqStart(freqStart);
    exclusion->setFreqEnd(freqEnd);
    exclusion->setIm(im);
    exclusion->setNote(note);
    exclusion->setChecked(checked);
    exclusion->setModelProfile(GenericDevice);
    adoptExclusion(exclusion);
    m_listExclusion.append(exclusion);
}

void UserSettingFrequency::addExclusionRunning()
{
    int maxId = 0;
    for (const Exclusion *exclusion : qAsConst(m_listExclusionRunning)) {
        if (exclusion->isUserRow())
            maxId = qMax(maxId, exclusion->id());
    }
    const int id = maxId + 1;
    auto *exclusion = new Exclusion;
    exclusion->setId(id);
    exclusion->setChecked(true);
    // The number is padded to two digits: id 3 gives Exclusion03, id 100 gives Exclusion100.
    exclusion->setExclusionName(QStringLiteral("Exclusion%1").arg(id, 2, 10, QLatin1Char('0')));
    exclusion->setFrequencyType(1);
    exclusion->setFreqStart(150.0);
    exclusion->setFreqEnd(2000.0);
    exclusion->setIm(false);
    exclusion->setModelProfile(GenericDevice);
    adoptExclusion(exclusion);
    m_listExclusionRunning.append(exclusion);
}

void UserSettingFrequency::addExclusionRunning(const QString &name, int frequencyType, double freqStart,
                                               double freqEnd, bool im, const QString &note, bool checked,
                                               int id)
{
    // Numbered after the user rows, the only rows that are found by id.
    auto *exclusion = new Exclusion;
    exclusion->setId(id > 0 ? id : maxExclusionRunningUserId() + 1);
    exclusion->setExclusionName(name);
    exclusion->setFrequencyType(frequencyType);
    exclusion->setFreqStart(freqStart);
    exclusion->setFreqEnd(freqEnd);
    exclusion->setIm(im);
    exclusion->setNote(note);
    exclusion->setChecked(checked);
    exclusion->setModelProfile(GenericDevice);
    adoptExclusion(exclusion);
    m_listExclusionRunning.append(exclusion);
}

void UserSettingFrequency::deleteExclusionRunning(int idExclusion)
{
    deleteExclusionRunning(QList<int>{idExclusion});
}

void UserSettingFrequency::deleteExclusionRunning(const QList<int> &idExclusions)
{
    QList<Exclusion *> removed;
    // Walking backwards keeps the index right, because removeAt() only shifts rows that have
    // already been visited.
    for (int i = m_listExclusionRunning.size() - 1; i >= 0; --i) {
        Exclusion *exclusion = m_listExclusionRunning.at(i);
        // A scan or TV row with the same id is left alone; such rows cannot be deleted here.
        if (exclusion->isUserRow() && idExclusions.contains(exclusion->id())) {
            m_listExclusionRunning.removeAt(i);
            removed.append(exclusion);
        }
    }
    releaseExclusions(removed);
}

// The list is emptied before the release, since releaseExclusions() spares every row still listed.
// Rows the project also holds survive.
void UserSettingFrequency::clearExclusionRunning()
{
    const QList<Exclusion *> old = m_listExclusionRunning;
    m_listExclusionRunning.clear();
    releaseExclusions(old);
}

// User rows replace the project's list in their current order, so a sort or a deletion in the
// working list carries over. Derived rows write their values back to their scan or channel, and a
// row whose source no longer exists is passed over.
void UserSettingFrequency::saveToExclusion()
{
    const QList<Exclusion *> oldProject = m_listExclusion;
    m_listExclusion.clear();
    for (Exclusion *row : qAsConst(m_listExclusionRunning)) {
        const QString symbol = row->symbolType();
        if (symbol == Exclusion::SymbolUser) {
            // The row itself is handed over, not a copy. Both lists then share it until
            // exclusionListRunningInitial() builds new copies.
            m_listExclusion.append(row);
        } else if (symbol == Exclusion::SymbolUserScan) {
            for (UserScan *scan : qAsConst(m_listUserScan)) {
                if (scan->id() != row->id())
                    continue;
                scan->setChecked(row->checked());
                scan->setType(row->frequencyType());
                // Back to Hz, the reverse of the conversion made when the row was built.
                scan->setFreqStart(mhzToHz(row->freqStart()));
                scan->setFreqEnd(mhzToHz(row->freqEnd()));
                scan->setIm(row->im());
                scan->setModelProfile(row->modelProfile());
                break;
            }
        } else if (symbol == Exclusion::SymbolTV) {
            for (FrequencyTVChannel *channel : m_currentTVChannelSetting->frequencyListTVChannel()) {
                if (channel->tvID() != row->id())
                    continue;
                channel->setSelect(row->checked());
                channel->setFreStart(row->freqStart());
                channel->setFreEnd(row->freqEnd());
                channel->setIm(row->im());
                break;
            }
        }
    }
    // This must follow the refill. On a second save in a row, the old project rows are the very
    // rows just appended, and their presence in the list is what keeps them alive.
    releaseExclusions(oldProject);
}

// The result is a position in the full working list, with derived rows counted, although only user
// rows can match.
int UserSettingFrequency::getIndexExclusionFromExclusionID(int exclusionID) const
{
    if (exclusionID < 0)
        return -1;
    for (int i = 0; i < m_listExclusionRunning.size(); ++i) {
        const Exclusion *exclusion = m_listExclusionRunning.at(i);
        if (exclusion->id() == exclusionID && exclusion->isUserRow())
            return i;
    }
    return -1;
}

// Each id is followed by a colon, the last one too: ids 1 and 3 give "1:3:", and no user rows give
// an empty string.
QString UserSettingFrequency::getAllIDOfExclusionList() const
{
    QString ids;
    for (const Exclusion *exclusion : m_listExclusionRunning) {
        if (exclusion->isUserRow())
            ids += QString::number(exclusion->id()) + QLatin1Char(':');
    }
    return ids;
}

// Keeps the ids that exist in the project's list; the working list plays no part.
QString UserSettingFrequency::getArrayIdExclusionHighlight(const QString &exclusionIDArray) const
{
    QString ids;
    for (int id : getListIdFromString(exclusionIDArray)) {
        if (indexOfId(m_listExclusion, id) >= 0)
            ids += QString::number(id) + QLatin1Char(':');
    }
    return ids;
}

// Keeps the given anchor index if one of the ids sits there, else falls back to the first id. With
// project ids 4, 7, 9 and the ids 7 and 9, anchor 2 stays 2, while anchor 0 gives 1, the position
// of 7. The result is -1 for no ids or an unknown first id.
int UserSettingFrequency::getFirstShiftExclusion(const QString &exclusionIDArray, int indexFirstShift) const
{
    const QList<int> ids = getListIdFromString(exclusionIDArray);
    for (int id : ids) {
        if (indexOfId(m_listExclusion, id) == indexFirstShift)
            return indexFirstShift;
    }
    if (ids.isEmpty())
        return -1;
    return indexOfId(m_listExclusion, ids.first());
}

// Takes the two positions in either order, both included. For user row 1, a TV row and user row 2,
// positions 2 and 0 give "1:2:". Positions outside the working list give an empty string.
QString UserSettingFrequency::getListShiftExclusionId(int firstIndex, int secondIndex) const
{
    const int lower = qMin(firstIndex, secondIndex);
    const int higher = qMax(firstIndex, secondIndex);
    if (lower < 0 || higher >= m_listExclusionRunning.size())
        return QString();
    QString ids;
    for (int i = lower; i <= higher; ++i) {
        const Exclusion *exclusion = m_listExclusionRunning.at(i);
        if (exclusion->isUserRow())
            ids += QString::number(exclusion->id()) + QLatin1Char(':');
    }
    return ids;
}

// The index counts in the project's list, not in the working list.
int UserSettingFrequency::getIdFromIndexOfExclusion(int index) const
{
    if (index < 0 || index >= m_listExclusion.size())
        return -1;
    return m_listExclusion.at(index)->id();
}

// Uses the same condition as exclusionListRunning(), so rows hidden from view keep their check
// mark.
void UserSettingFrequency::selectAllExclusions(bool bSelected, bool bShowTVCH, bool bShowUserScan)
{
    for (Exclusion *exclusion : qAsConst(m_listExclusionRunning)) {
        const QString symbol = exclusion->symbolType();
        if (symbol == Exclusion::SymbolUser || (bShowTVCH && symbol == Exclusion::SymbolTV) ||
            (bShowUserScan && symbol == Exclusion::SymbolUserScan))
            exclusion->setChecked(bSelected);
    }
}

// Gives -1 for an empty working list, 0 when no row is checked and 1 when at least one is. Derived
// rows count as well.
int UserSettingFrequency::isCheckToExportExclusionList() const
{
    SPL_TRACE << "isCheckToExportExclusionList in usersettingFrequency with num = "
              << m_listExclusionRunning.size();
    if (m_listExclusionRunning.isEmpty())
        return -1;
    const bool anyChecked = std::any_of(m_listExclusionRunning.cbegin(), m_listExclusionRunning.cend(),
                                        [](const Exclusion *exclusion) { return exclusion->checked(); });
    return anyChecked ? 1 : 0;
}

void UserSettingFrequency::sortExclusionRunningList(int nColumnIndex, bool sortUp)
{
    // std::sort needs compare() to be a strict ordering, false for two equal rows in both
    // directions, and may reorder equal rows. Derived rows can end up between user rows.
    std::sort(m_listExclusionRunning.begin(), m_listExclusionRunning.end(),
              [nColumnIndex, sortUp](const Exclusion *a, const Exclusion *b) {
                  return Exclusion::compare(a, b, nColumnIndex, sortUp);
              });
}

// Tests the checked rows of the project's list. Limits are in MHz, and freqBegin must not exceed
// freqEnd: 520 to 490 would pass as clear of an exclusion from 500 to 510. Touching counts as
// meeting, so 510 to 520 is not clear of it.
bool UserSettingFrequency::isRangeClearOfExclusions(double freqBegin, double freqEnd) const
{
    for (const Exclusion *exclusion : m_listExclusion) {
        double start = 0.0;
        double end = 0.0;
        if (!exclusion->checked() || !excludedSpan(exclusion, start, end))
            continue;
        // A range meets an exclusion unless it lies wholly below or above it.
        if (!(freqEnd < start || freqBegin > end))
            return false;
    }
    return true;
}

bool UserSettingFrequency::isFrequencyClearOfExclusions(double frequency) const
{
    for (const Exclusion *exclusion : m_listExclusion) {
        double start = 0.0;
        double end = 0.0;
        if (!exclusion->checked() || !excludedSpan(exclusion, start, end))
            continue;
        // Both limits belong to the exclusion. A single frequency has equal limits and so blocks
        // only exactly that value, without tolerance.
        if (start <= frequency && frequency <= end)
            return false;
    }
    return true;
}
