#pragma once

#include "common/trace.h"

#include <QString>
#include <QtGlobal>

// Numbers taken from device replies and notifications, checked against the
// range a unit can really send before any arithmetic is done on them. A value
// outside its range is refused (false) and traced; the caller ignores it.
namespace DeviceValues {

// Levels of the level notification and replies (dBm, meter steps, flags).
constexpr int MinLevel = -1000;
constexpr int MaxLevel = 1000;
// Squelch level of a channel: 0 automatic, else the manual level.
constexpr int MaxSquelchLevel = 255;
// Output volume code of the audio parameters.
constexpr int MaxVolumeCode = 255;
// Frequencies in Hz: -1 (not set), 0, or up to the highest band's end.
constexpr qint64 MaxFrequencyHz = 10000000000LL;

// The common case of a number from a device, up to nine digits with an
// optional minus and nothing around them, read without the general
// conversion (a level notification brings dozens of them, ten times a second
// per unit). False for any other text, which the general conversion reads.
inline bool readPlainDecimal(const QString &text, int *value)
{
    const int size = text.size();
    const QChar *c = text.constData();
    const int first = size > 0 && c[0] == QLatin1Char('-') ? 1 : 0;
    if (size == first || size - first > 9)
        return false;
    int v = 0;
    for (int i = first; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
    }
    *value = first ? -v : v;
    return true;
}

// A whole number, blanks around it allowed; value is left as it was when the
// text is not one.
inline bool readInt(const QString &text, int *value)
{
    if (readPlainDecimal(text, value))
        return true;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

inline bool readBounded(const char *kind, const QString &text, qint64 low, qint64 high, qint64 *value)
{
    int plain = 0;
    bool ok = readPlainDecimal(text, &plain);
    const qint64 v = ok ? qint64(plain) : text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    if (v < low || v > high) {
        SPL_TRACE << kind << " " << text.trimmed() << " from a device is out of range, ignored";
        return false;
    }
    *value = v;
    return true;
}

inline bool readBoundedInt(const char *kind, const QString &text, int low, int high, int *value)
{
    qint64 v = 0;
    if (!readBounded(kind, text, low, high, &v))
        return false;
    *value = int(v);
    return true;
}

inline bool level(const QString &text, int *value)
{
    return readBoundedInt("level", text, MinLevel, MaxLevel, value);
}

inline bool squelch(const QString &text, int *value)
{
    return readBoundedInt("squelch level", text, 0, MaxSquelchLevel, value);
}

inline bool volume(const QString &text, int *value)
{
    return readBoundedInt("volume code", text, 0, MaxVolumeCode, value);
}

// A frequency text in Hz (a decimal fraction is rounded) as MHz.
inline bool frequencyHz(const QString &text, qint64 *hz)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return false;
    if (value < -1 || value > double(MaxFrequencyHz)) {
        SPL_TRACE << "frequency " << text.trimmed() << " Hz from a device is out of range, ignored";
        return false;
    }
    *hz = qRound64(value);
    return true;
}

} // namespace DeviceValues
