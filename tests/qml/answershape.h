#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// The shape of an answer of the controller, as a document sees it: its kind
// (boolean, number, string, array, object, null, undefined), whole numbers,
// the format of number texts ("806.125": three decimals), the keys of maps
// and the properties of records with their shapes, the element shape of
// lists (one for all elements) and a leading sentinel entry such as "--" or
// "----". The recording of the real
// controller's answers keeps a shape of each; a scripted answer of the fake
// is checked against it.
class AnswerShape
{
public:
    // The shape of a value the controller returned, or a test scripted
    // (scripted: a number is whole when its value is).
    static QJsonObject of(const QVariant &value, bool scripted = false);
    // Empty when a scripted value of shape `scripted` could be an answer of
    // shape `recorded`, else what differs, in words.
    static QString mismatch(const QJsonObject &recorded, const QJsonObject &scripted);
    // The value as JSON when it holds only plain values (no records, no
    // numbers that JSON cannot hold); `plain` says whether it did.
    static QJsonValue plainValue(const QVariant &value, bool *plain);
    // The format class of a text: "empty", "sentinel", "integer",
    // "decimal:N" (N decimals) or "text".
    static QString textFormat(const QString &text);
};
