#pragma once

#include <QString>
#include <QtGlobal>

// Frequencies live in memory as double MHz, -1.0 meaning "not set".
// Files carry them as integer kHz, devices as integer Hz text. These helpers
// are the only place where the conversions happen: they round to the nearest
// unit (512.05 MHz is 512049.99999999994 kHz as a double product).
namespace FrequencyUnits {

constexpr double NotSet = -1.0;
// Two computed frequencies closer than this are the same frequency.
constexpr double ToleranceMHz = 0.001;

bool isSet(double mhz);

// MHz -> integer kHz for files; "not set" (any negative value) gives -1.
qint64 mhzToKhz(double mhz);
// integer kHz from a file -> MHz; negative values give -1.0.
double khzToMhz(qint64 khz);
// MHz -> integer Hz text for device commands ("470125000"); "not set" gives "-1".
QString mhzToHzText(double mhz);
// MHz -> integer Hz.
qint64 mhzToHz(double mhz);
// Hz -> MHz.
double hzToMhz(qint64 hz);

// A fraction of a MHz (0 to 1) onto the 25 kHz grid .000 ... .975: the
// nearer point (a tie goes up), .975 for every fraction from .975 on, 0 below 0.
double snapFractionTo25kHz(double fraction);

// |a - b| < ToleranceMHz.
bool sameFrequency(double a, double b);

} // namespace FrequencyUnits
