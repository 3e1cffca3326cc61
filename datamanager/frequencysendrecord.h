#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The writes of the Deploy under way (or the last one) and their outcomes:
// one entry per channel written, in the order sent, and whether the channels
// are still being sent (a write that fails at once must not end the send).
class FrequencySendRecord
{
public:
    // A send begins; one started while writes of an earlier one still wait
    // joins it (one result for both).
    void begin();
    // One write sent: its entry (outcome still empty) is added; its index.
    int addWrite(const QVariantMap &entry);
    // Every channel was sent. True when every write had its outcome already
    // (none sent, or each failed at once): the result is told now, by an
    // outcome for index -1.
    bool finishSending();
    // One write has its outcome. True when it was the send's last: allWritten
    // then says whether every write was written (the result is told once).
    bool noteOutcome(int index, const QString &outcome, bool *allWritten);
    // Number of channels whose send is waiting for an answer.
    int waiting() const { return m_waiting; }
    // Whether a write of the running Deploy to that address still waits for its outcome.
    bool waitsOn(const QString &address) const;
    // What each write of the last send brought: one map per channel written, in the order
    // sent, with "model", "ip", "rx", "channelName", "frequency" (MHz) and "outcome" ("written",
    // "refused", "no answer" or "not sent": queued behind a silent write, or no connection).
    // The result signal comes once, when every write has its outcome.
    QVariantList outcomes() const { return m_outcomes; }
    // Whether a refusal of a Deploy's write was just told with the Deploy's result (once:
    // the refusal's own error report that follows it in the same turn is then left out).
    void setRefusalTold(bool told) { m_refusalTold = told; }
    bool takeRefusalTold();

private:
    int m_waiting = 0;
    QVariantList m_outcomes;
    bool m_starting = false;
    bool m_refusalTold = false;
};
