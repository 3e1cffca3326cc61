/*
 * Reads single values out of a parsed QJsonObject and checks their JSON type before handing them
 * on. The integer readers build on readInt and turn its InvalidInt into false; both text readers
 * pass through isPlainText. Scalar and text readers write their out parameter only on success, so
 * a caller's default survives a bad key, while the array and section readers empty theirs first.
 * Apart from its arguments, only readLineText depends on state: the OneLineTextNotes begun on the
 * thread.
 */
#include "jsonreader.h"

#include "onelinetextnotes.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <limits>

namespace JsonReader {

int readInt(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return InvalidInt;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles, so 3.0 passes as 3 while 3.5 differs from its floor and is
    // refused.
    if (!std::isfinite(number) || std::floor(number) != number)
        return InvalidInt;
    // Must come before the cast: converting a double outside int's range, such as 2147483648, is
    // undefined behaviour.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return InvalidInt;
    return static_cast<int>(number);
}

double readReal(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return InvalidReal;
    return value.toDouble();
}

bool readIntInRange(const QJsonObject &object, const QString &key, int low, int high, int &value)
{
    const int number = readInt(object, key);
    // InvalidInt needs its own test, since a range such as 0 to 2000000 would otherwise admit
    // 999999 and so accept a missing key.
    if (number == InvalidInt || number < low || number > high)
        return false;
    value = number;
    return true;
}

bool readAnyInt(const QJsonObject &object, const QString &key, int &value)
{
    const int number = readInt(object, key);
    if (number == InvalidInt)
        return false;
    value = number;
    return true;
}

bool readFlag(const QJsonObject &object, const QString &key, int &value)
{
    return readIntInRange(object, key, 0, 1, value);
}

bool isPlainText(const QString &text, bool multiLine)
{
    for (const QChar c : text) {
        // Works on UTF-16 units; surrogate halves lie far above 0x9f, so characters stored as
        // pairs pass.
        const ushort u = c.unicode();
        if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u <= 0x9f))
            continue;
        if (multiLine && (u == '\n' || u == '\r' || u == '\t'))
            continue;
        return false;
    }
    return true;
}

bool readText(const QJsonObject &object, const QString &key, int maxLength, QString &value, bool multiLine)
{
    const QJsonValue raw = object.value(key);
    if (!raw.isString())
        return false;
    // Trimming first means outer line breaks never count: "Hall\n" reads as "Hall" even without
    // multiLine.
    const QString text = raw.toString().trimmed();
    if (text.size() > maxLength || !isPlainText(text, multiLine))
        return false;
    value = text;
    return true;
}

bool readLineText(const QJsonObject &object, const QString &key, int maxLength, QString &value,
                  const std::function<QString()> &what)
{
    OneLineTextNotes *notes = OneLineTextNotes::current();
    if (!notes)
        return readText(object, key, maxLength, value);
    const QJsonValue raw = object.value(key);
    if (!raw.isString())
        return false;
    const QString original = raw.toString();
    QString text;
    text.reserve(original.size());
    // True while inside a run of breaks, so that only its first one writes a space: "A\r\n\tB"
    // becomes "A B". Spaces already in the text are not merged.
    bool inBreak = false;
    for (const QChar c : original) {
        const bool isBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
        if (isBreak && !inBreak)
            text.append(QLatin1Char(' '));
        else if (!isBreak)
            text.append(c);
        inBreak = isBreak;
    }
    text = text.trimmed();
    // Line breaks and tabs are gone by now, so this refuses the other controls. It runs before the
    // cut, so one lying beyond maxLength still refuses the text.
    if (!isPlainText(text))
        return false;
    if (text.size() > maxLength) {
        int length = maxLength;
        // With maxLength 5 and a high surrogate at index 4, the cut moves back to 4 units so that
        // no half pair is left. The second trim drops a space the cut may have exposed at the end.
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        text = text.left(length).trimmed();
    }
    // Compared with the trimmed original, so a text that lost only outer whitespace is not noted.
    // The description is built by what() only when it is needed.
    if (text != original.trimmed())
        notes->note(what(), text, maxLength);
    value = text;
    return true;
}

bool readObjectArray(const QJsonObject &object, const QString &key, QJsonArray &array)
{
    array = QJsonArray();
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        return true;
    if (!found.value().isArray())
        return false;
    const QJsonArray list = found.value().toArray();
    for (const QJsonValue &element : list) {
        if (!element.isObject())
            return false;
    }
    // Assigned only after the loop has passed every element, so a refused list leaves array empty,
    // not partly filled.
    array = list;
    return true;
}

bool readArray(const QJsonObject &object, const QString &key, QJsonArray &array)
{
    array = QJsonArray();
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        return true;
    if (!found.value().isArray())
        return false;
    array = found.value().toArray();
    return true;
}

bool readSectionObject(const QJsonObject &object, const QString &key, QJsonObject &section)
{
    section = QJsonObject();
    const auto found = object.constFind(key);
    if (found == object.constEnd())
        return true;
    if (!found.value().isObject())
        return false;
    section = found.value().toObject();
    return true;
}

QJsonObject objectOf(const QJsonObject &object, const QString &key)
{
    // A missing key, a wrong type and an empty object all look the same here; readSectionObject
    // tells the wrong type apart.
    return object.value(key).toObject();
}

bool containsAll(const QJsonObject &object, const QStringList &keys, QString *missing)
{
    for (const QString &key : keys) {
        // Only presence counts: a key holding null passes. The first absent key in list order is
        // reported.
        if (!object.contains(key)) {
            if (missing)
                *missing = key;
            return false;
        }
    }
    return true;
}

} // namespace JsonReader
