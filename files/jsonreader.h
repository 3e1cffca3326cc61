#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Value rules shared by the readers of the application's JSON files.
//
// A value counts only with its expected JSON type: an integer key that holds
// no whole number (absent, a string, a boolean, a fraction, beyond 32 bits)
// reads as InvalidInt, a real key that holds no number as InvalidReal, and
// both values are rejected also when they stand in the file. A text must be a
// JSON string and is trimmed before its length (UTF-16 code units) is tested.
// Flags are the numbers 0 and 1, never JSON booleans.
namespace JsonReader {

constexpr int InvalidInt = 999999;
constexpr double InvalidReal = 9999999.0;

// The whole-number value of key, or InvalidInt.
int readInt(const QJsonObject &object, const QString &key);
// The number of key, or InvalidReal.
double readReal(const QJsonObject &object, const QString &key);

// Whole number within [low, high] (and not InvalidInt): stored in value.
bool readIntInRange(const QJsonObject &object, const QString &key, int low, int high, int &value);
// Any whole number but InvalidInt.
bool readAnyInt(const QJsonObject &object, const QString &key, int &value);
// The number 0 or 1.
bool readFlag(const QJsonObject &object, const QString &key, int &value);
// A JSON string, trimmed, at most maxLength UTF-16 code units.
bool readText(const QJsonObject &object, const QString &key, int maxLength, QString &value);

// The object under key; an empty object when it is missing or no object.
QJsonObject objectOf(const QJsonObject &object, const QString &key);
// Whether object holds every key.
bool containsAll(const QJsonObject &object, const QStringList &keys, QString *missing = nullptr);

} // namespace JsonReader
