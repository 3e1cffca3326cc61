// Inclusions: the project's list and the working list of the Inclusions
// window.

#include "usersettingfrequency.h"

#include "inclusion.h"
#include "trace.h"

#include <algorithm>

namespace {

// The rows are upcast one by one because a QList<Inclusion *> does not convert to the
// QList<QObject *> that QML accepts as a model. The variant carries the live objects, not copies,
// so a reader must not hold on to them after their release.
QVariant toVariant(const QList<Inclusion *> &list)
{
    QList<QObject *> objects;
    for (Inclusion *inclusion : list)
        objects.append(inclusion);
    return QVariant::fromValue(objects);
}

// Linear search: where an id occurs twice the first row wins, and -1 stands for an id that is not
// in the list.
int indexOfId(const QList<Inclusion *> &list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->id() == id)
            return i;
    }
    return -1;
}

// An empty list gives 0, so the callers' "maximum + 1" starts the ids at 1. With ids 1, 4 and 2
// the next id is 5: gaps are not filled.
int maxId(const QList<Inclusion *> &list)
{
    int result = 0;
    for (const Inclusion *inclusion : list)
        result = qMax(result, inclusion->id());
    return result;
}

// Pads to at least two digits: 7 gives "Inclusion07", 123 gives "Inclusion123".
QString defaultName(int number)
{
    return QStringLiteral("Inclusion%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// Parenting ties the row's life to this object, which deletes it at the latest in its own
// destruction; releaseInclusions() may do so earlier.
void UserSettingFrequency::adoptInclusion(Inclusion *inclusion)
{
    inclusion->setParent(this);
}

// The project's list and the working list can hold the same objects after saveToInclusion(), so a
// row goes only when neither list contains it. Callers must therefore change their list first and
// pass the former rows afterwards; a row still listed is spared. deleteLater() leaves the object
// valid until control is back in the event loop.
void UserSettingFrequency::releaseInclusions(const QList<Inclusion *> &candidates)
{
    for (Inclusion *inclusion : candidates) {
        if (!m_listInclusion.contains(inclusion) && !m_listInclusionRunning.contains(inclusion))
            inclusion->deleteLater();
    }
}

// Closes the gap in the numbers but leaves the ids alone: deleting number 2 from 1, 2, 3, 4 turns
// 3 and 4 into 2 and 3. The removed row is only taken off the list, so the caller has to keep its
// pointer to release it.
void UserSettingFrequency::renumberAfterDelete(QList<Inclusion *> &list, int idInclusion)
{
    const int index = indexOfId(list, idInclusion);
    if (index < 0)
        return;
    // Read before removeAt(), after which this index names the following row or none.
    const int removedNumber = list.at(index)->inclusionNumber();
    list.removeAt(index);
    for (Inclusion *inclusion : qAsConst(list)) {
        if (inclusion->inclusionNumber() > removedNumber)
            inclusion->setInclusionNumber(inclusion->inclusionNumber() - 1);
    }
}

QVariant UserSettingFrequency::inclusionList() const
{
    return toVariant(m_listInclusion);
}

QVariant UserSettingFrequency::getListInclusionChecked() const
{
    QList<Inclusion *> checked;
    for (Inclusion *inclusion : m_listInclusion) {
        if (inclusion->checked())
            checked.append(inclusion);
    }
    return toVariant(checked);
}

QVariant UserSettingFrequency::inclusionListRunning() const
{
    return toVariant(m_listInclusionRunning);
}

// Starts the working list afresh with clones, so that edits to it do not reach the project's rows.
// This also ends the sharing that saveToInclusion() sets up.
void UserSettingFrequency::inclusionListRunningInitial()
{
    const QList<Inclusion *> old = m_listInclusionRunning;
    m_listInclusionRunning.clear();
    for (const Inclusion *inclusion : qAsConst(m_listInclusion)) {
        Inclusion *copy = inclusion->clone();
        adoptInclusion(copy);
        m_listInclusionRunning.append(copy);
    }
    releaseInclusions(old);
}

// Takes the pointers over without cloning: from here both lists hold the same objects, and a
// change to a row shows in both until inclusionListRunningInitial() runs again. Former project
// rows that the working list does not hold are released.
void UserSettingFrequency::saveToInclusion(bool isFinal)
{
    Q_UNUSED(isFinal)
    const QList<Inclusion *> old = m_listInclusion;
    m_listInclusion = m_listInclusionRunning;
    releaseInclusions(old);
}

void UserSettingFrequency::addInclusionToMap() {}

// The full overload computes the same id again, since the list has not changed in between; name
// and id therefore agree, for example "Inclusion04" with id 4.
void UserSettingFrequency::addInclusion()
{
    const int id = maxId(m_listInclusion) + 1;
    addInclusion(defaultName(id), 1, -1, 150.0, 2000.0, true, QString());
}

int UserSettingFrequency::maxInclusionId() const
{
    return maxId(m_listInclusion);
}

int UserSettingFrequency::maxInclusionRunningId() const
{
    return maxId(m_listInclusionRunning);
}

void UserSettingFrequency::addInclusion(const QString &name, int freqType, int tvCh, double freqStart,
                                        double freqEnd, bool checked, const QString &note, int givenId)
{
    // A positive givenId is used as it stands, with no check against ids already listed; otherwise
    // the row gets the next free id above the maximum.
    const int id = givenId > 0 ? givenId : maxId(m_listInclusion) + 1;
    auto *inclusion = new Inclusion;
    inclusion->setId(id);
    inclusion->setInclusionNumber(id);
    inclusion->setName(name);
    inclusion->setFreqType(freqType);
    inclusion->setTvCh(tvCh);
    inclusion->setFreqStart(freqStart);
    inclusion->setFreqEnd(freqEnd);
    inclusion->setChecked(checked);
    inclusion->setNote(note);
    adoptInclusion(inclusion);
    m_listInclusion.append(inclusion);
}

// Id and number may part here. After row 2 of 1, 2, 3 is deleted, the ids are 1 and 3 and the
// numbers 1 and 2; the new row gets id 4, number 3 and the name "Inclusion03".
void UserSettingFrequency::addInclusionRunning()
{
    const int number = m_listInclusionRunning.size() + 1;
    auto *inclusion = new Inclusion;
    inclusion->setId(maxId(m_listInclusionRunning) + 1);
    inclusion->setInclusionNumber(number);
    inclusion->setChecked(true);
    inclusion->setName(defaultName(number));
    inclusion->setFreqType(1);
    // "No TV channel"; the files know no channel 0.
    inclusion->setTvCh(-1);
    inclusion->setFreqStart(150.0);
    inclusion->setFreqEnd(2000.0);
    adoptInclusion(inclusion);
    m_listInclusionRunning.append(inclusion);
}

// The order of the parameters differs from addInclusion(): tvCh comes before freqType, and note
// before checked. Both of the first two are int, so the compiler does not notice a swap.
void UserSettingFrequency::addInclusionRunning(const QString &name, int tvCh, int freqType, double freqStart,
                                               double freqEnd, const QString &note, bool checked, int givenId)
{
    const int id = givenId > 0 ? givenId : maxId(m_listInclusionRunning) + 1;
    auto *inclusion = new Inclusion;
    inclusion->setId(id);
    inclusion->setInclusionNumber(id);
    inclusion->setName(name);
    inclusion->setTvCh(tvCh);
    inclusion->setFreqType(freqType);
    inclusion->setFreqStart(freqStart);
    inclusion->setFreqEnd(freqEnd);
    inclusion->setNote(note);
    inclusion->setChecked(checked);
    adoptInclusion(inclusion);
    m_listInclusionRunning.append(inclusion);
}

void UserSettingFrequency::deleteInclusion(int idInclusion)
{
    const int index = indexOfId(m_listInclusion, idInclusion);
    if (index < 0)
        return;
    // Fetched before renumberAfterDelete() takes the row off the list; releaseInclusions() then
    // deletes it unless the working list still holds it.
    Inclusion *removed = m_listInclusion.at(index);
    renumberAfterDelete(m_listInclusion, idInclusion);
    releaseInclusions({removed});
}

void UserSettingFrequency::deleteInclusionRunning(int idInclusion)
{
    const int index = indexOfId(m_listInclusionRunning, idInclusion);
    if (index < 0)
        return;
    Inclusion *removed = m_listInclusionRunning.at(index);
    renumberAfterDelete(m_listInclusionRunning, idInclusion);
    releaseInclusions({removed});
}

void UserSettingFrequency::clearInclusionRunning()
{
    // The copy keeps the pointers beyond clear(), and clearing first lets releaseInclusions() see
    // that the working list no longer holds them.
    const QList<Inclusion *> old = m_listInclusionRunning;
    m_listInclusionRunning.clear();
    releaseInclusions(old);
}

int UserSettingFrequency::getIndexInclusionFromInclusionID(int inclusionID) const
{
    if (inclusionID < 0)
        return -1;
    return indexOfId(m_listInclusionRunning, inclusionID);
}

// Each id is followed by a colon, the last one too: ids 1, 3 and 4 give "1:3:4:".
QString UserSettingFrequency::getAllIDOfInclusionList() const
{
    QString ids;
    for (const Inclusion *inclusion : m_listInclusionRunning)
        ids += QString::number(inclusion->id()) + QLatin1Char(':');
    return ids;
}

// Drops the ids that the project's list does not know and keeps the order of the rest.
QString UserSettingFrequency::getArrayIdInclusionHighlight(const QString &inclusionIDArray) const
{
    QString ids;
    for (int id : getListIdFromString(inclusionIDArray)) {
        if (indexOfId(m_listInclusion, id) >= 0)
            ids += QString::number(id) + QLatin1Char(':');
    }
    return ids;
}

// Keeps indexFirstShift as long as one of the given ids stands at that position of the project's
// list. Otherwise the position of the first id is the new start, or -1 if there are no ids or that
// id is unknown.
int UserSettingFrequency::getFirstShiftInclusion(const QString &inclusionIDArray, int indexFirstShift) const
{
    const QList<int> ids = getListIdFromString(inclusionIDArray);
    for (int id : ids) {
        if (indexOfId(m_listInclusion, id) == indexFirstShift)
            return indexFirstShift;
    }
    if (ids.isEmpty())
        return -1;
    return indexOfId(m_listInclusion, ids.first());
}

// The two ends may come in either order and both belong to the range: 4 and 2 give the ids at
// positions 2, 3 and 4 of the working list. If either end is outside the list the result is empty,
// not a shortened range.
QString UserSettingFrequency::getListShiftInclusionId(int firstIndex, int secondIndex) const
{
    const int lower = qMin(firstIndex, secondIndex);
    const int higher = qMax(firstIndex, secondIndex);
    if (lower < 0 || higher >= m_listInclusionRunning.size())
        return QString();
    QString ids;
    for (int i = lower; i <= higher; ++i)
        ids += QString::number(m_listInclusionRunning.at(i)->id()) + QLatin1Char(':');
    return ids;
}

int UserSettingFrequency::getIdFromIndexOfInclusion(int index) const
{
    if (index < 0 || index >= m_listInclusion.size())
        return -1;
    return m_listInclusion.at(index)->id();
}

// Three answers: -1 for an empty working list, 0 if it has rows but none is ticked, 1 if at least
// one is ticked.
int UserSettingFrequency::isCheckToExportInclusionList() const
{
    SPL_TRACE << "isChecktoExportInclusionList in usersettingFrequency with num = "
              << m_listInclusionRunning.size();
    if (m_listInclusionRunning.isEmpty())
        return -1;
    const bool anyChecked = std::any_of(m_listInclusionRunning.cbegin(), m_listInclusionRunning.cend(),
                                        [](const Inclusion *inclusion) { return inclusion->checked(); });
    return anyChecked ? 1 : 0;
}

// Reorders only the pointers of the working list; ids and inclusion numbers stay with their rows,
// so positions taken before the sort no longer hold. std::sort needs a strict order, so
// Inclusion::compare() must return false for equal rows in both directions.
void UserSettingFrequency::sortInclusionList(int nColumnIndex, bool sortUp)
{
    std::sort(m_listInclusionRunning.begin(), m_listInclusionRunning.end(),
              [nColumnIndex, sortUp](const Inclusion *a, const Inclusion *b) {
                  return Inclusion::compare(a, b, nColumnIndex, sortUp);
              });
}
