#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

// Every signal of an object, in the order they came: one connection per
// signal to this log, each emission with its sequence number, its
// signature and its own arguments. Signals declared with a default argument
// are caught once, under their full signature. Emissions from another thread
// are taken under a lock.
class SignalLog : public QObject
{
public:
    struct Emission
    {
        int sequence = 0;
        QString signal; // signature: name(types)
        QVariantList arguments;
        QString name() const { return signal.left(signal.indexOf(QLatin1Char('('))); }
    };

    // Watches the signals of `source` from the method index `firstMethod` on
    // (its own, not QObject's).
    explicit SignalLog(QObject *source, int firstMethod);

    // The emissions since the last take (in order), and the log emptied.
    QVector<Emission> take();
    int size() const;
    void clear() { take(); }

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    QObject *m_source;
    QVector<int> m_signalIndexes; // by slot offset
    mutable QMutex m_mutex;
    QVector<Emission> m_emissions;
    int m_next = 0;
};
