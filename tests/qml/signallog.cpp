/*
 * Records a source object's signals, from a given method index on, with their arguments and a
 * running number. The constructor connects each signal to a slot index that no declared slot
 * backs, and qt_metacall turns that index back into the signal. Emissions gather under a mutex
 * until they are taken.
 */
#include "signallog.h"

#include <QMetaMethod>
#include <QMutexLocker>

SignalLog::SignalLog(QObject *source, int firstMethod)
    : m_source(source)
{
    const QMetaObject *meta = source->metaObject();
    const int slotBase = QObject::staticMetaObject.methodCount();
    for (int i = firstMethod; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
            continue;
        // Only a successful connection takes a slot number, so signals at 5 and 7 get 0 and 1. The
        // direct connection runs in the emitting thread, while the argument pointers are still
        // valid.
        if (QMetaObject::connect(source, i, this, slotBase + m_signalIndexes.size(), Qt::DirectConnection))
            m_signalIndexes << i;
    }
}

QVector<SignalLog::Emission> SignalLog::take()
{
    QMutexLocker lock(&m_mutex);
    QVector<Emission> out;
    // The numbering is not reset, so batches stay in order among themselves.
    out.swap(m_emissions);
    return out;
}

int SignalLog::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_emissions.size();
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject takes off its own method count, which leaves the position in m_signalIndexes.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id >= m_signalIndexes.size())
        return id - m_signalIndexes.size();
    const QMetaMethod method = m_source->metaObject()->method(m_signalIndexes.at(id));
    Emission emission;
    emission.signal = QString::fromLatin1(method.methodSignature());
    for (int a = 0; a < method.parameterCount(); ++a) {
        const int type = method.parameterType(a);
        // arguments[0] is for the return value. A QVariant parameter is copied as it is, not
        // wrapped in another.
        if (type == QMetaType::QVariant)
            emission.arguments << *reinterpret_cast<QVariant *>(arguments[a + 1]);
        else
            emission.arguments << QVariant(type, arguments[a + 1]);
    }
    // Numbering and appending share one lock, so the list order matches the numbers.
    QMutexLocker lock(&m_mutex);
    emission.sequence = m_next++;
    m_emissions << emission;
    return -1;
}
