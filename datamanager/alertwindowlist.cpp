// The Alert window's list of alert lines.

#include "alertwindowlist.h"

#include "alert.h"

void AlertWindowList::add(Alert *alert)
{
    if (!alert || m_alerts.contains(alert))
        return;
    alert->setParent(m_owner);
    m_alerts.append(alert);
    // One order entry per line already held, so dropping the oldest can reach these lines too.
    for (int i = 0; i < alert->contentCount(); ++i)
        m_lineOrder.append(alert);
}

void AlertWindowList::clear()
{
    while (!m_alerts.isEmpty())
        m_alerts.takeFirst()->deleteLater();
    m_lineOrder.clear();
}

void AlertWindowList::deleteAll()
{
    // Deleting a child also detaches it from its owner, so the owner's destructor does not delete
    // it again.
    for (Alert *alert : qAsConst(m_alerts))
        delete alert;
    m_alerts.clear();
    m_lineOrder.clear();
}

int AlertWindowList::lineCount() const
{
    int count = 0;
    for (const Alert *alert : m_alerts)
        count += alert->contentCount();
    return count;
}

// Matches by name, not code: codes 9, 10 and 16 have empty names and share one alert.
void AlertWindowList::addLine(int alertCode, const QString &line)
{
    const QString name = Alert::alertCodeToName(alertCode);
    Alert *target = nullptr;
    for (Alert *alert : qAsConst(m_alerts)) {
        if (alert->alertName() == name) {
            target = alert;
            break;
        }
    }
    if (!target) {
        target = new Alert(alertCode);
        // Added while still empty, so add() records no order entry; the line's single entry comes
        // from the append below.
        add(target);
    }
    target->appendContent(new AlertContent(line));
    m_lineOrder.append(target);
    while (lineCount() > MaxLines)
        dropOldestLine();
}

void AlertWindowList::dropOldestLine()
{
    Alert *alert = nullptr;
    // Membership is tested first, so a pointer that is no longer listed is not dereferenced.
    while (!m_lineOrder.isEmpty() && !alert) {
        Alert *candidate = m_lineOrder.takeFirst();
        if (m_alerts.contains(candidate) && candidate->contentCount() > 0)
            alert = candidate;
    }
    if (!alert) {
        // Lines added to an alert directly are not in the order list: the
        // first alert's oldest line goes.
        for (Alert *candidate : qAsConst(m_alerts)) {
            if (candidate->contentCount() > 0) {
                alert = candidate;
                break;
            }
        }
    }
    if (!alert)
        return;
    alert->removeOldestContent();
    // An emptied alert leaves both lists, so the next line of its name creates a new alert.
    if (alert->contentCount() == 0) {
        m_alerts.removeOne(alert);
        m_lineOrder.removeAll(alert);
        alert->deleteLater();
    }
}
