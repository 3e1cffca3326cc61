#pragma once

// Checks the setter rule of a Qt record through its meta-object: writing a
// different value emits the notify signal exactly once, writing the same value
// again emits nothing.

#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace SetterCheck {

// A value of the property's type that differs from current.
inline QVariant differentValue(const QVariant &current)
{
    switch (static_cast<int>(current.type())) {
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Double:
        return current.toDouble() + 1.5;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::QString:
        return current.toString() + QStringLiteral("x");
    default:
        return QVariant();
    }
}

// Writable properties of object's own class (not QObject's) that a test can drive.
inline QStringList writableProperties(const QObject *object)
{
    QStringList names;
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable())
            names.append(QString::fromLatin1(property.name()));
    }
    return names;
}

// Empty text when the rule holds, else what went wrong.
inline QString checkProperty(QObject *object, const char *name, bool expectSignal = true)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    if (!property.isValid() || !property.hasNotifySignal())
        return QStringLiteral("%1: no property with a notify signal").arg(QLatin1String(name));
    QSignalSpy spy(object, property.notifySignal());
    const QVariant value = differentValue(property.read(object));
    if (!value.isValid())
        return QStringLiteral("%1: unsupported type").arg(QLatin1String(name));
    property.write(object, value);
    if (property.read(object) != value)
        return QStringLiteral("%1: value not stored").arg(QLatin1String(name));
    const int expected = expectSignal ? 1 : 0;
    if (spy.count() != expected)
        return QStringLiteral("%1: change emitted %2 signals").arg(QLatin1String(name)).arg(spy.count());
    property.write(object, value);
    if (spy.count() != expected)
        return QStringLiteral("%1: equal value emitted a signal").arg(QLatin1String(name));
    return QString();
}

} // namespace SetterCheck
