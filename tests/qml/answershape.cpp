#include "answershape.h"

#include <QJSValue>
#include <QJsonArray>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

constexpr int kMaxDepth = 4;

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
    if (type == qMetaTypeId<QList<QObject *>>()) {
        for (QObject *object : value.value<QList<QObject *>>())
            elements->append(QVariant::fromValue(object));
        return true;
    }
    const QByteArray name = QMetaType::typeName(type);
    if ((name.startsWith("QList<") || name.startsWith("QVector<")) && value.canConvert<QVariantList>()) {
        *elements = value.value<QVariantList>();
        return true;
    }
    return false;
}

QJsonObject shapeOf(const QVariant &raw, int depth, bool scripted);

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
    if (!value.isValid())
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("undefined")}};
    if (type == QMetaType::Nullptr)
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("null")}};
    if (type == QMetaType::Bool)
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("boolean")}};
    if (isNumberType(type)) {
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
        if (!elements.isEmpty() && unwrap(elements.first()).userType() == QMetaType::QString &&
            AnswerShape::textFormat(elements.first().toString()) == QLatin1String("sentinel")) {
            shape.insert(QStringLiteral("sentinel"), elements.first().toString());
            first = 1;
        }
        // One shape for the elements after a leading sentinel when they all
        // have it; "mixed" when they differ.
        QJsonArray variants;
        for (int i = first; i < elements.size() && depth < kMaxDepth; ++i) {
            const QJsonObject next = shapeOf(elements.at(i), depth + 1, scripted);
            if (!variants.contains(next))
                variants.append(next);
        }
        if (variants.size() > 1)
            shape.insert(QStringLiteral("element"),
                         QJsonObject{{QStringLiteral("kind"), QStringLiteral("mixed")},
                                     {QStringLiteral("variants"), variants}});
        else if (!variants.isEmpty())
            shape.insert(QStringLiteral("element"), variants.first());
        return shape;
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash)
        return objectShape(value.toMap(), depth, scripted);
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        if (!object)
            return QJsonObject{{QStringLiteral("kind"), QStringLiteral("null")}};
        // A record: its properties are its keys (their kinds are the
        // property types, not checked further).
        QJsonObject keys;
        const QMetaObject *meta = object->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            keys.insert(QString::fromLatin1(meta->property(i).name()), QJsonObject());
        return QJsonObject{{QStringLiteral("kind"), QStringLiteral("object")},
                           {QStringLiteral("keys"), keys}};
    }
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("object")}};
}

QString describeText(const QJsonObject &shape)
{
    return shape.value(QStringLiteral("format")).toString();
}

bool numericFormat(const QString &format)
{
    return format == QLatin1String("integer") || format.startsWith(QLatin1String("decimal:"));
}

QString compare(const QJsonObject &recorded, const QJsonObject &scripted, const QString &where)
{
    const QString want = recorded.value(QStringLiteral("kind")).toString();
    const QString have = scripted.value(QStringLiteral("kind")).toString();
    const QString at = where.isEmpty() ? QString() : where + QStringLiteral(": ");
    if (want.isEmpty() || want == QLatin1String("mixed") || want == QLatin1String("undefined"))
        return QString();
    if (want != have) {
        // A record may be missing (null); a list may come as an object with
        // a length only from JavaScript, which the conversion already made a list.
        if (want == QLatin1String("object") && have == QLatin1String("null"))
            return QString();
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
        if (numericFormat(w) && numericFormat(h) && w != h)
            return at + QStringLiteral("a number text of format %1 where the controller's has format %2")
                            .arg(h, w);
        return QString();
    }
    if (want == QLatin1String("array")) {
        const QString ws = recorded.value(QStringLiteral("sentinel")).toString();
        const QString hs = scripted.value(QStringLiteral("sentinel")).toString();
        const bool scriptedEmpty = !scripted.contains(QStringLiteral("element")) && hs.isEmpty();
        const bool recordedEmpty = !recorded.contains(QStringLiteral("element")) && ws.isEmpty();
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
        if (recorded.contains(QStringLiteral("element")) && scripted.contains(QStringLiteral("element"))) {
            const QJsonObject we = recorded.value(QStringLiteral("element")).toObject();
            const QJsonObject he = scripted.value(QStringLiteral("element")).toObject();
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
    }
    return QString();
}

} // namespace

QString AnswerShape::textFormat(const QString &text)
{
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

QJsonObject AnswerShape::of(const QVariant &value, bool scripted)
{
    return shapeOf(value, 0, scripted);
}

QString AnswerShape::mismatch(const QJsonObject &recorded, const QJsonObject &scripted)
{
    return compare(recorded, scripted, QString());
}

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
