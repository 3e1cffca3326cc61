/*
 * Reduces a value to a JSON description of its shape and checks whether a scripted value has a
 * shape that fits a recorded one. shapeOf does the first part, going down through lists, maps and
 * QObject properties with propertyShape and objectShape and folding the elements of a list into
 * one shape with merged and mixed. compare does the second, walking both shapes in step and
 * returning the first difference as a text, empty when they fit. An empty shape stands for
 * something unknown and, on the recorded side, fits anything. Apart from constant patterns, no
 * state is kept between calls.
 */
#include "answershape.h"

#include <QJSValue>
#include <QJsonArray>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// Limits how far shapeOf goes down, which also ends the walk through objects whose properties
// point back to each other. At this depth a list gets no element shape, the keys of a map get
// empty shapes, and a record's properties are described by their declared type alone.
constexpr int kMaxDepth = 6;

bool isIntegerType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumberType(int type)
{
    return isIntegerType(type) || type == QMetaType::Double || type == QMetaType::Float;
}

QVariant unwrap(const QVariant &value)
{
    // Values from JavaScript arrive wrapped; toVariant turns an array into a QVariantList and an
    // object into a QVariantMap, so the type checks of the callers see ordinary types.
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// The elements of a list-like value; false when it is none.
bool listOf(const QVariant &value, QVariantList *elements)
{
    const int type = value.userType();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        *elements = value.toList();
        return true;
    }
    // The list has to come in empty, as this branch appends to it while the others assign.
    if (type == qMetaTypeId<QList<QObject *>>()) {
        for (QObject *object : value.value<QList<QObject *>>())
            elements->append(QVariant::fromValue(object));
        return true;
    }
    // Other typed lists are known by their type name, such as QList<int>, and are taken if Qt can
    // convert them to a QVariantList.
    const QByteArray name = QMetaType::typeName(type);
    if ((name.startsWith("QList<") || name.startsWith("QVector<")) && value.canConvert<QVariantList>()) {
        *elements = value.value<QVariantList>();
        return true;
    }
    return false;
}

QJsonObject shapeOf(const QVariant &raw, int depth, bool scripted);

const QString kKind = QStringLiteral("kind");

// One shape for two answers of the same place (elements of one list, the
// answers of one getter): kinds that differ stay side by side ("mixed");
// of one kind, what both hold is kept (whole only when both are, a text
// format only when both have it, the keys of both, the element shapes
// merged); an empty list or a missing record takes the other's shape.
QJsonObject merged(const QJsonObject &a, const QJsonObject &b);

// The variants of two shapes side by side, each kind once (a variant of the
// same kind takes the other in).
QJsonObject mixed(const QJsonObject &a, const QJsonObject &b)
{
    QJsonArray variants;
    auto add = [&variants](const QJsonObject &shape) {
        const QString kind = shape.value(kKind).toString();
        for (int i = 0; i < variants.size(); ++i) {
            const QJsonObject v = variants.at(i).toObject();
            // Arrays must not be merged here. merged sends two arrays with different sentinels to
            // this function, and calling it again for the same pair would go round without end; so
            // arrays stay separate variants and just equal ones are dropped.
            if (v.value(kKind).toString() == kind && kind != QLatin1String("array")) {
                variants[i] = merged(v, shape);
                return;
            }
            if (v == shape)
                return;
        }
        variants.append(shape);
    };
    // A shape that is already mixed is taken apart first, so that the variants stay one flat list:
    // number and string joined with string and null gives number, string, null.
    for (const QJsonObject &shape : {a, b}) {
        if (shape.value(kKind).toString() == QLatin1String("mixed")) {
            for (const QJsonValue &v : shape.value(QStringLiteral("variants")).toArray())
                add(v.toObject());
        } else {
            add(shape);
        }
    }
    return QJsonObject{{kKind, QStringLiteral("mixed")}, {QStringLiteral("variants"), variants}};
}

QJsonObject merged(const QJsonObject &a, const QJsonObject &b)
{
    if (a == b)
        return a;
    const QString ka = a.value(kKind).toString();
    const QString kb = b.value(kKind).toString();
    if (ka == QLatin1String("null") && kb == QLatin1String("object"))
        return b;
    if (kb == QLatin1String("null") && ka == QLatin1String("object"))
        return a;
    // Two mixed shapes have the same kind but still need their variants joined one by one.
    if (ka != kb || ka == QLatin1String("mixed"))
        return mixed(a, b);
    QJsonObject out{{kKind, ka}};
    if (ka == QLatin1String("number")) {
        // 3 and 2.5 give a plain number, which compare then lets both whole numbers and fractions
        // fit.
        if (a.value(QStringLiteral("integer")).toBool() && b.value(QStringLiteral("integer")).toBool())
            out.insert(QStringLiteral("integer"), true);
    } else if (ka == QLatin1String("string")) {
        // An integer text and a free text, such as "12" and "Vox", leave a string without format,
        // and textFits accepts any text for that.
        if (a.value(QStringLiteral("format")) == b.value(QStringLiteral("format")))
            out.insert(QStringLiteral("format"), a.value(QStringLiteral("format")));
    } else if (ka == QLatin1String("array")) {
        const bool emptyA = !a.contains(QStringLiteral("element")) && !a.contains(QStringLiteral("sentinel"));
        const bool emptyB = !b.contains(QStringLiteral("element")) && !b.contains(QStringLiteral("sentinel"));
        if (emptyA)
            return b;
        if (emptyB)
            return a;
        // An absent sentinel reads as undefined, so a list with one and a list without one also
        // end up side by side.
        if (a.value(QStringLiteral("sentinel")) != b.value(QStringLiteral("sentinel")))
            return mixed(a, b);
        if (a.contains(QStringLiteral("sentinel")))
            out.insert(QStringLiteral("sentinel"), a.value(QStringLiteral("sentinel")));
        for (const char *key : {"width", "rising"}) {
            if (a.contains(QString::fromLatin1(key)) &&
                a.value(QString::fromLatin1(key)) == b.value(QString::fromLatin1(key)))
                out.insert(QString::fromLatin1(key), a.value(QString::fromLatin1(key)));
        }
        // A list that holds just its sentinel has no element shape and takes the one of the other
        // list.
        const QJsonObject ea = a.value(QStringLiteral("element")).toObject();
        const QJsonObject eb = b.value(QStringLiteral("element")).toObject();
        if (ea.isEmpty() || eb.isEmpty())
            out.insert(QStringLiteral("element"), ea.isEmpty() ? eb : ea);
        else
            out.insert(QStringLiteral("element"), merged(ea, eb));
    } else if (ka == QLatin1String("object")) {
        // A shape without keys says nothing about its members. It wins over the one with keys,
        // since compare accepts any keys for it.
        if (!a.contains(QStringLiteral("keys")) || !b.contains(QStringLiteral("keys")))
            return a.contains(QStringLiteral("keys")) ? b : a;
        QJsonObject keys = a.value(QStringLiteral("keys")).toObject();
        const QJsonObject kb2 = b.value(QStringLiteral("keys")).toObject();
        for (auto it = kb2.constBegin(); it != kb2.constEnd(); ++it) {
            const QJsonObject mine = keys.value(it.key()).toObject();
            // An empty shape under a key means unknown and gives way to a known one, whichever
            // side it is on.
            if (!keys.contains(it.key()) || mine.isEmpty())
                keys.insert(it.key(), it.value());
            else if (!it.value().toObject().isEmpty())
                keys.insert(it.key(), merged(mine, it.value().toObject()));
        }
        out.insert(QStringLiteral("keys"), keys);
        if (a.value(QStringLiteral("record")).toBool() && b.value(QStringLiteral("record")).toBool())
            out.insert(QStringLiteral("record"), true);
    }
    return out;
}

// The shape of a record's property: by its declared type for plain values
// (the value of the moment says nothing more); by its value for lists,
// maps, records and values declared as any; nothing for other types
// (colours, addresses, dates), which a document may give as texts.
QJsonObject propertyShape(const QMetaProperty &property, const QObject *object, int depth, bool scripted)
{
    const int type = property.userType();
    if (property.isEnumType() || isIntegerType(type))
        return QJsonObject{{kKind, QStringLiteral("number")}, {QStringLiteral("integer"), true}};
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QJsonObject{{kKind, QStringLiteral("number")}};
    if (type == QMetaType::Bool)
        return QJsonObject{{kKind, QStringLiteral("boolean")}};
    if (type == QMetaType::QString)
        return QJsonObject{{kKind, QStringLiteral("string")}};
    const bool byValue = type == QMetaType::QVariant || type == QMetaType::QVariantList ||
                         type == QMetaType::QVariantMap || type == QMetaType::QStringList ||
                         type == qMetaTypeId<QList<QObject *>>() ||
                         (QMetaType::typeFlags(type) & QMetaType::PointerToQObject);
    if (!byValue || depth >= kMaxDepth)
        return QJsonObject();
    QJsonObject shape = shapeOf(property.read(object), depth + 1, scripted);
    // A text of the moment has no format of its own.
    if (shape.value(kKind).toString() == QLatin1String("string"))
        shape.remove(QStringLiteral("format"));
    return shape;
}

QJsonObject objectShape(const QVariantMap &members, int depth, bool scripted)
{
    QJsonObject keys;
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        keys.insert(it.key(), depth < kMaxDepth ? shapeOf(it.value(), depth + 1, scripted) : QJsonObject());
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("object")}, {QStringLiteral("keys"), keys}};
}

QJsonObject shapeOf(const QVariant &raw, int depth, bool scripted)
{
    const QVariant value = unwrap(raw);
    const int type = value.userType();
    // JavaScript's undefined comes as an invalid variant and is a kind of its own, apart from
    // null, which compare may take for a missing record.
    if (!value.isValid())
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("undefined")}};
    if (type == QMetaType::Nullptr)
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("null")}};
    if (type == QMetaType::Bool)
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("boolean")}};
    if (isNumberType(type)) {
        // A script's 5 may come as the double 5.0 and is then whole, while 5.0 from an answer of
        // type double may be a fraction next time and is not marked.
        QJsonObject shape{{QStringLiteral("kind"), QStringLiteral("number")}};
        // A scripted number counts as whole by its value, an answer by its type.
        if (isIntegerType(type) || (scripted && std::floor(value.toDouble()) == value.toDouble()))
            shape.insert(QStringLiteral("integer"), true);
        return shape;
    }
    if (type == QMetaType::QString)
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("string")},
                           {QStringLiteral("format"), AnswerShape::textFormat(value.toString())}};
    QVariantList elements;
    if (listOf(value, &elements)) {
        QJsonObject shape{{QStringLiteral("kind"), QStringLiteral("array")}};
        int first = 0;
        // A leading entry of dashes such as "--" is kept as its text, not its format, because
        // compare asks for the same text. It is left out of the element shape, or it would make a
        // list of number texts look like free texts.
        if (!elements.isEmpty() && unwrap(elements.first()).userType() == QMetaType::QString &&
            AnswerShape::textFormat(elements.first().toString()) == QLatin1String("sentinel")) {
            shape.insert(QStringLiteral("sentinel"), elements.first().toString());
            first = 1;
        }
        // One shape for the elements after a leading sentinel (merged:
        // "mixed" only where their kinds differ).
        QJsonObject element;
        // Each further element is folded into the shape so far. Texts "01" and "02" keep the
        // format integer, while one "A" among them takes it away for good.
        for (int i = first; i < elements.size() && depth < kMaxDepth; ++i) {
            const QJsonObject next = shapeOf(elements.at(i), depth + 1, scripted);
            element = element.isEmpty() ? next : merged(element, next);
        }
        if (!element.isEmpty())
            shape.insert(QStringLiteral("element"), element);
        // Whole numbers as texts (a unit's groups and channels, "01" ...):
        // their width when the controller pads them, and whether they rise.
        if (element.value(kKind) == QLatin1String("string") &&
            element.value(QStringLiteral("format")) == QLatin1String("integer")) {
            // width is -1 before the first text and 0 once two lengths differ, and 0 then stays.
            // "01", "02" gives 2 with padded set; "9", "10" gives 1 and then 0.
            int width = -1;
            bool padded = false;
            bool rising = true;
            for (int i = first; i < elements.size(); ++i) {
                const QString text = elements.at(i).toString();
                padded = padded || (text.size() > 1 && text.startsWith(QLatin1Char('0')));
                width = width < 0 || width == text.size() ? text.size() : 0;
                // Equal neighbours also end the rise. A sentinel is not read as a number, because
                // the comparison starts one after first.
                if (i > first && text.toLongLong() <= elements.at(i - 1).toString().toLongLong())
                    rising = false;
            }
            // An answer of "10", "11" does not show whether it is padded, so it gets no width. A
            // script gets it in any case: against a recorded width of 2, "10", "11" fits and "1",
            // "2" with width 1 does not.
            if (width > 0 && (padded || scripted))
                shape.insert(QStringLiteral("width"), width);
            // A single text counts as rising, so a script with one entry is not refused for its
            // order.
            if (rising && elements.size() > first)
                shape.insert(QStringLiteral("rising"), true);
        }
        return shape;
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash)
        return objectShape(value.toMap(), depth, scripted);
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        if (!object)
            return QJsonObject{{QStringLiteral("kind"), QStringLiteral("null")}};
        // A record: its properties are its keys.
        QJsonObject keys;
        const QMetaObject *meta = object->metaObject();
        // Starts after the properties of QObject itself, so objectName is no key; those of the
        // classes in between are included.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            keys.insert(QString::fromLatin1(meta->property(i).name()),
                        propertyShape(meta->property(i), object, depth, scripted));
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("object")},
                           {QStringLiteral("keys"), keys},
                           {QStringLiteral("record"), true}};
    }
    // A type not handled above becomes an object without keys, which fits any other object.
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("object")}};
}

QString describeText(const QJsonObject &shape)
{
    return shape.value(QStringLiteral("format")).toString();
}

// Whether a text of format `have` can stand where the controller answers a
// text of format `want`: a part that is some text takes any part that is
// not empty nor a sentinel; numbers keep their decimals; the separators of
// texts of parts are the same.
bool textFits(const QString &want, const QString &have)
{
    // A text of no known format (a record's text property) fits any.
    if (want.isEmpty() || have.isEmpty() || want == have)
        return true;
    // Formats are put together with the same three separators as the texts, so they can be split
    // the same way; the colon in "decimal:3" is not one of them.
    static const QRegularExpression separator(QStringLiteral("[;_|]"));
    const QStringList wantParts = want.split(separator);
    const QStringList haveParts = have.split(separator);
    if (wantParts.size() != haveParts.size())
        return false;
    QString wantSeparators = want;
    QString haveSeparators = have;
    // What is left are the separators in order. "decimal:3_integer" and "decimal:3;integer" have
    // two parts each and differ just here.
    wantSeparators.remove(QRegularExpression(QStringLiteral("[^;_|]")));
    haveSeparators.remove(QRegularExpression(QStringLiteral("[^;_|]")));
    if (wantSeparators != haveSeparators)
        return false;
    for (int i = 0; i < wantParts.size(); ++i) {
        const QString &w = wantParts.at(i);
        const QString &h = haveParts.at(i);
        if (w == h)
            continue;
        // This works in one direction: where free text is wanted a number will do, but a free text
        // does not pass for a number, nor decimal:2 for decimal:3.
        if (w == QLatin1String("text") && h != QLatin1String("empty") && h != QLatin1String("sentinel"))
            continue;
        return false;
    }
    return true;
}

QString compare(const QJsonObject &recorded, const QJsonObject &scripted, const QString &where)
{
    const QString want = recorded.value(QStringLiteral("kind")).toString();
    const QString have = scripted.value(QStringLiteral("kind")).toString();
    // The place grows with the descent, by ".key" for a member and "[]" for a list element, so a
    // message may start with ".items[].name: ".
    const QString at = where.isEmpty() ? QString() : where + QStringLiteral(": ");
    if (want.isEmpty())
        return QString();
    if (want == QLatin1String("mixed")) {
        // Fits when it fits one of the variants.
        QString first;
        for (const QJsonValue &variant : recorded.value(QStringLiteral("variants")).toArray()) {
            const QString why = compare(variant.toObject(), scripted, where);
            if (why.isEmpty())
                return QString();
            if (first.isEmpty())
                first = why;
        }
        return first;
    }
    if (want != have) {
        // A record may be missing (null); a list may come as an object with
        // a length only from JavaScript, which the conversion already made a list.
        if ((want == QLatin1String("object") && have == QLatin1String("null")) ||
            (want == QLatin1String("null") && have == QLatin1String("object")))
            return QString();
        if (want == QLatin1String("undefined"))
            return at + QStringLiteral("a %1 where the controller answers nothing").arg(have);
        return at + QStringLiteral("a %1 where the controller answers a %2").arg(have, want);
    }
    if (want == QLatin1String("number")) {
        if (recorded.value(QStringLiteral("integer")).toBool() &&
            !scripted.value(QStringLiteral("integer")).toBool())
            return at + QStringLiteral("a fraction where the controller answers a whole number");
        return QString();
    }
    if (want == QLatin1String("string")) {
        const QString w = describeText(recorded);
        const QString h = describeText(scripted);
        if (!textFits(w, h))
            return at + QStringLiteral("a text of format %1 where the controller's has format %2").arg(h, w);
        return QString();
    }
    if (want == QLatin1String("array")) {
        const QString ws = recorded.value(QStringLiteral("sentinel")).toString();
        const QString hs = scripted.value(QStringLiteral("sentinel")).toString();
        const bool scriptedEmpty = !scripted.contains(QStringLiteral("element")) && hs.isEmpty();
        const bool recordedEmpty = !recorded.contains(QStringLiteral("element")) && ws.isEmpty();
        // An empty list on either side fits whatever the other starts with. A list of nothing but
        // a sentinel does not count as empty.
        if (!recordedEmpty && !scriptedEmpty && ws != hs) {
            if (hs.isEmpty())
                return at +
                       QStringLiteral("a list without the leading \"%1\" the controller's list starts with")
                           .arg(ws);
            if (ws.isEmpty())
                return at +
                       QStringLiteral("a list starting with \"%1\"; the controller's list has no such entry")
                           .arg(hs);
            return at +
                   QStringLiteral("a list starting with \"%1\" where the controller's starts with \"%2\"")
                       .arg(hs, ws);
        }
        // Texts the controller pads to a width, or answers rising, come so.
        if (recorded.contains(QStringLiteral("width")) && scripted.contains(QStringLiteral("element")) &&
            scripted.value(QStringLiteral("width")) != recorded.value(QStringLiteral("width")))
            return at + QStringLiteral("whole numbers not padded to %1 digits as the controller pads them")
                            .arg(recorded.value(QStringLiteral("width")).toInt());
        if (recorded.value(QStringLiteral("rising")).toBool() &&
            scripted.contains(QStringLiteral("element")) &&
            !scripted.value(QStringLiteral("rising")).toBool())
            return at +
                   QStringLiteral("whole numbers out of the rising order the controller answers them in");
        if (recorded.contains(QStringLiteral("element")) && scripted.contains(QStringLiteral("element"))) {
            const QJsonObject we = recorded.value(QStringLiteral("element")).toObject();
            const QJsonObject he = scripted.value(QStringLiteral("element")).toObject();
            // Each variant here stands for an entry the script does have, so all must fit. For
            // mixed recorded elements one fitting variant is enough, which compare settles when
            // called with we.
            if (he.value(QStringLiteral("kind")).toString() == QLatin1String("mixed")) {
                const QJsonArray variants = he.value(QStringLiteral("variants")).toArray();
                for (const QJsonValue &variant : variants) {
                    const QString inner = compare(we, variant.toObject(), where + QStringLiteral("[]"));
                    if (!inner.isEmpty())
                        return inner;
                }
                return QString();
            }
            return compare(we, he, where + QStringLiteral("[]"));
        }
        return QString();
    }
    if (want == QLatin1String("object")) {
        const QJsonObject wk = recorded.value(QStringLiteral("keys")).toObject();
        const QJsonObject hk = scripted.value(QStringLiteral("keys")).toObject();
        if (wk.isEmpty())
            return QString();
        QStringList unknown;
        // All unknown keys are collected first, so that one message names them together. After
        // this check each key of the script has a recorded counterpart for the loop below.
        for (auto it = hk.constBegin(); it != hk.constEnd(); ++it) {
            if (!wk.contains(it.key()))
                unknown << it.key();
        }
        if (!unknown.isEmpty())
            return at + QStringLiteral("keys %1 the controller's answer does not have (it has %2)")
                            .arg(unknown.join(QStringLiteral(", ")), wk.keys().join(QStringLiteral(", ")));
        for (auto it = hk.constBegin(); it != hk.constEnd(); ++it) {
            const QString inner = compare(wk.value(it.key()).toObject(), it.value().toObject(),
                                          where + QLatin1Char('.') + it.key());
            if (!inner.isEmpty())
                return inner;
        }
        // Checked last, so a wrong value under a present key is reported before a missing key. A
        // script object without known keys is let through.
        QStringList missing;
        for (auto it = wk.constBegin(); it != wk.constEnd(); ++it) {
            if (!hk.contains(it.key()))
                missing << it.key();
        }
        // A record of the program's own classes has the properties of its
        // class; a map made by a test must have every key.
        if (!missing.isEmpty() && scripted.contains(QStringLiteral("keys")) &&
            !scripted.value(QStringLiteral("record")).toBool())
            return at + QStringLiteral("keys %1 missing that the controller's answer has")
                            .arg(missing.join(QStringLiteral(", ")));
    }
    return QString();
}

} // namespace

namespace {

QString partFormat(const QString &text)
{
    // The order of the tests decides: "-" is a sentinel and no number, "-5" an integer, and "5."
    // or "1e3" falls through to text.
    static const QRegularExpression sentinel(QStringLiteral("^-+$"));
    static const QRegularExpression integer(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.(\\d+)$"));
    if (text.isEmpty())
        return QStringLiteral("empty");
    if (sentinel.match(text).hasMatch())
        return QStringLiteral("sentinel");
    if (integer.match(text).hasMatch())
        return QStringLiteral("integer");
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch())
        return QStringLiteral("decimal:%1").arg(m.capturedLength(1));
    return QStringLiteral("text");
}

} // namespace

QString AnswerShape::textFormat(const QString &text)
{
    // A text of parts ("name;colour", "806.125_1", "3:4:") is the formats of
    // its parts with the separators between them.
    static const QRegularExpression separator(QStringLiteral("[;_|]"));
    // A file's address or path is a path, whatever its characters.
    static const QRegularExpression path(QStringLiteral("^(file:|qrc:|/|[A-Za-z]:[\\\\/])"));
    // Has to come before the split, or the underscore in "/a_b" would make a path a text of two
    // parts.
    if (path.match(text).hasMatch())
        return QStringLiteral("path");
    if (text.isEmpty() || !text.contains(separator))
        return partFormat(text);
    QString format;
    int start = 0;
    auto it = separator.globalMatch(text);
    // For "806.125_1" the loop adds "decimal:3_" and the last line "integer". The part before a
    // leading or after a trailing separator is empty, so "a;" gives "text;empty".
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        format += partFormat(text.mid(start, m.capturedStart() - start)) + m.captured();
        start = m.capturedEnd();
    }
    return format + partFormat(text.mid(start));
}

// The flag scripted marks values made by a test. It loosens what counts as whole and gives widths
// without padding, so both sides need the right flag before mismatch is called.
QJsonObject AnswerShape::of(const QVariant &value, bool scripted)
{
    return shapeOf(value, 0, scripted);
}

// The order of the arguments matters: the recorded shape sets the conditions, such as whole
// numbers and widths, and the scripted one has to meet them. An empty result means it fits.
QString AnswerShape::mismatch(const QJsonObject &recorded, const QJsonObject &scripted)
{
    return compare(recorded, scripted, QString());
}

// Turns a value into JSON by recursion through lists and maps. plain is set to false when
// something has no JSON form and is not set to true here, so the caller has to start it as true.
QJsonValue AnswerShape::plainValue(const QVariant &raw, bool *plain)
{
    const QVariant value = unwrap(raw);
    const int type = value.userType();
    if (!value.isValid() || type == QMetaType::Nullptr)
        return QJsonValue(QJsonValue::Null);
    if (type == QMetaType::Bool)
        return value.toBool();
    if (isNumberType(type)) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) {
            *plain = false;
            return QJsonValue();
        }
        return d;
    }
    if (type == QMetaType::QString)
        return value.toString();
    QVariantList elements;
    if (listOf(value, &elements)) {
        QJsonArray array;
        // The walk goes on after a part that is not plain, which leaves a null in its place; the
        // flag is what tells the caller.
        for (const QVariant &e : qAsConst(elements))
            array.append(plainValue(e, plain));
        return array;
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), plainValue(it.value(), plain));
        return object;
    }
    *plain = false;
    return QJsonValue();
}
