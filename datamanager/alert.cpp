/*
 * Maps alert codes to display names and keeps one alert's occurrences as QObject children,
 * appended at the back and dropped from the front, so those still held are destroyed with the
 * alert.
 */
#include "alert.h"

#include <array>

namespace {
// Indexed by alert code; empty names are intended.
const std::array<const char *, 17> AlertNames = {{
    "Low Battery",
    "Low Rf Signal",
    "Tx Mute",
    "Rx Mute",
    "Antenna Overcurrent",
    "Rf Overload",
    "Af Overload",
    "Interference Alert",
    "Switch Backup Frequence",
    "",
    "",
    "Device Detection",
    "Internal Process Error",
    "Dante Connection Error",
    "Change Frequency",
    "Charging Status",
    "",
}};
} // namespace

Alert::Alert(int alertCode, QObject *parent)
    : QObject(parent)
    , m_alertName(alertCodeToName(alertCode))
{}

QString Alert::alertCodeToName(int alertCode)
{
    if (alertCode < 0 || alertCode >= static_cast<int>(AlertNames.size()))
        return QString();
    return QString::fromLatin1(AlertNames[static_cast<size_t>(alertCode)]);
}

QVariant Alert::content() const
{
    // Upcast to QObject pointers because QML can read a variant holding this list type as a model.
    QList<QObject *> objects;
    objects.reserve(m_content.size());
    for (AlertContent *entry : m_content)
        objects.append(entry);
    return QVariant::fromValue(objects);
}

void Alert::appendContent(AlertContent *entry)
{
    if (!entry)
        return;
    entry->setParent(this);
    m_content.append(entry);
}

void Alert::removeOldestContent()
{
    if (m_content.isEmpty())
        return;
    // Off the list at once, but the object lives until the event loop deletes it, so pointers
    // handed out earlier survive the current call.
    m_content.takeFirst()->deleteLater();
}

AlertContent::AlertContent(const QString &text, QObject *parent)
    : QObject(parent)
    , m_modelName(text)
{}
