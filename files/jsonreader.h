#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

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
// A JSON string, trimmed, at most maxLength UTF-16 code units, holding no
// control character (no line break, NUL, ESC, ...): the texts of a file are
// names and labels that a single-line field of the screens could have typed.
// multiLine admits line breaks and tabs (free notes), never other controls.
bool readText(const QJsonObject &object, const QString &key, int maxLength, QString &value,
              bool multiLine = false);
// A text of a single-line field (a name, a label, a line of the project
// information). While a OneLineTextNotes is begun on this thread (a project
// being opened), it is taken as that field could have given it: line breaks
// and tabs become single spaces, the text is trimmed and cut to maxLength
// (never within a character), and a text changed so is noted there as what()
// describes it. Otherwise it is read as readText reads it. False for a value
// that is no JSON string or holds another control character.
bool readLineText(const QJsonObject &object, const QString &key, int maxLength, QString &value,
                  const std::function<QString()> &what);
// Whether text holds no control character (C0, DEL, C1); multiLine admits
// line feed, carriage return and tab.
bool isPlainText(const QString &text, bool multiLine = false);

// The object under key; an empty object when it is missing or no object.
QJsonObject objectOf(const QJsonObject &object, const QString &key);

// A list key of a section: absent gives an empty list and true; present, it
// must be an array whose elements are all objects, else false (a list of
// the wrong shape is refused, never read as an empty list).
bool readObjectArray(const QJsonObject &object, const QString &key, QJsonArray &array);
// The same for a list of values of any type (numbers): only the array is checked.
bool readArray(const QJsonObject &object, const QString &key, QJsonArray &array);
// The same for a section object: absent gives an empty object and true;
// present, it must be an object.
bool readSectionObject(const QJsonObject &object, const QString &key, QJsonObject &section);
// Whether object holds every key.
bool containsAll(const QJsonObject &object, const QStringList &keys, QString *missing = nullptr);

} // namespace JsonReader
