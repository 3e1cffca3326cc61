/*
 * Turns a text into a damaged one chosen entirely by a seed, so the same text and seed give the
 * same mutant again. mutate() takes the kind of damage from the seed and either edits the bytes
 * itself or calls jsonMutant(), which parses the text, picks one value in the tree by its path,
 * changes it and writes the JSON anew. samples() gives a sample count, and seedName() labels a
 * seed with its kind.
 */
#include "fixture_mutations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

namespace Mutations {

namespace {

// Every value of a JSON tree as a path of keys and indexes.
void collectPaths(const QJsonValue &value, const QStringList &prefix, QList<QStringList> &paths)
{
    // A container is listed before its contents, and the root not at all: {"a":[5,6]} gives a, a/0
    // and a/1. Scalars and empty containers end the recursion.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            paths.append(prefix + QStringList{it.key()});
            collectPaths(it.value(), prefix + QStringList{it.key()}, paths);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            paths.append(prefix + QStringList{QString::number(i)});
            collectPaths(array.at(i), prefix + QStringList{QString::number(i)}, paths);
        }
    }
}

// Follows a path made by collectPaths(). The container at hand decides how a part is read, as an
// index in an array and otherwise as a key. An empty path gives the value itself.
QJsonValue valueAt(QJsonValue value, const QStringList &path)
{
    for (const QString &part : path)
        value = value.isArray() ? value.toArray().at(part.toInt()) : value.toObject().value(part);
    return value;
}

// root with fn applied to the container holding the last part of path.
QJsonValue changeAt(const QJsonValue &root, QStringList path,
                    const std::function<void(QJsonObject *, QJsonArray *, const QString &)> &fn)
{
    // The path must not be empty, since takeFirst() needs an element. Qt's JSON containers are
    // values, so fn changes a copy and each level has to store its changed child on the way back.
    // With the path a/1 on {"a":[5,6]}, fn gets the array [5,6] and the part "1", then the object
    // stores the new array under a.
    const QString part = path.takeFirst();
    if (root.isArray()) {
        QJsonArray array = root.toArray();
        if (path.isEmpty())
            fn(nullptr, &array, part);
        else
            array[part.toInt()] = changeAt(array.at(part.toInt()), path, fn);
        return array;
    }
    QJsonObject object = root.toObject();
    if (path.isEmpty())
        fn(&object, nullptr, part);
    else
        object.insert(part, changeAt(object.value(part), path, fn));
    return object;
}

// Exactly one of object and array is set, as changeAt() passes them. An array index must already
// exist, while an object key is replaced if present.
void setValue(QJsonObject *object, QJsonArray *array, const QString &part, const QJsonValue &value)
{
    if (object)
        object->insert(part, value);
    else
        (*array)[part.toInt()] = value;
}

QByteArray jsonMutant(const QByteArray &original, int kind, QRandomGenerator &random)
{
    const QJsonDocument document = QJsonDocument::fromJson(original);
    QList<QStringList> paths;
    collectPaths(document.object(), {}, paths);
    // Text that does not parse, an array at the top level and an empty object all end here,
    // because document.object() is then empty. Past this point the chosen path has at least one
    // part, as changeAt() requires.
    if (paths.isEmpty())
        return original;
    const QStringList path = paths.at(random.bounded(paths.size()));
    const QJsonValue current = valueAt(document.object(), path);
    QJsonValue root = document.object();

    static const QList<QJsonValue> wrongTypes = {QJsonValue(QJsonValue::Null),
                                                 QJsonValue(true),
                                                 QJsonValue(QStringLiteral("7")),
                                                 QJsonValue(1.5),
                                                 QJsonValue(QJsonObject()),
                                                 QJsonValue(QJsonArray()),
                                                 QJsonValue(0)};
    // These are all finite, because Qt writes infinity and NaN as null and the mutant would then
    // hold no number.
    static const QList<QJsonValue> numbers = {QJsonValue(1e308),  QJsonValue(-1e308),       QJsonValue(3e9),
                                              QJsonValue(-3e9),   QJsonValue(2147483648.0), QJsonValue(-1),
                                              QJsonValue(999999), QJsonValue(9999999),      QJsonValue(0.5),
                                              QJsonValue(-0.0)};
    switch (kind) {
    case DeleteKey:
        root = changeAt(root, path, [](QJsonObject *object, QJsonArray *array, const QString &part) {
            if (object)
                object->remove(part);
            else
                array->removeAt(part.toInt());
        });
        break;
    case DuplicateKey: {
        // JSON objects keep one value per key: a duplicated key is written
        // into the text after the original, so the reader sees the later one.
        QByteArray text = QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact);
        const int brace = text.indexOf('{', 1);
        if (brace > 0 && !path.isEmpty()) {
            // QJsonDocument writes only a whole object or array, so the value is wrapped in an
            // array and the brackets are cut off again: ["7"] becomes "7".
            const QByteArray key = "\"" + path.last().toUtf8() + "\":" +
                                   QJsonDocument(QJsonArray{wrongTypes.at(random.bounded(wrongTypes.size()))})
                                       .toJson(QJsonDocument::Compact)
                                       .mid(1)
                                       .chopped(1) +
                                   ",";
            text.insert(brace + 1, key);
        }
        return text;
    }
    case WrongType:
        root = changeAt(root, path, [&](QJsonObject *object, QJsonArray *array, const QString &part) {
            setValue(object, array, part, wrongTypes.at(random.bounded(wrongTypes.size())));
        });
        break;
    case ExtremeNumber:
        root = changeAt(root, path, [&](QJsonObject *object, QJsonArray *array, const QString &part) {
            setValue(object, array, part, numbers.at(random.bounded(numbers.size())));
        });
        break;
    case DeepNesting: {
        // The innermost array is empty and the loop wraps it 200 times, which makes 201 levels.
        QJsonValue deep = QJsonArray();
        for (int i = 0; i < 200; ++i)
            deep = QJsonArray{deep};
        root = changeAt(root, path, [&](QJsonObject *object, QJsonArray *array, const QString &part) {
            setValue(object, array, part, deep);
        });
        break;
    }
    case ControlText: {
        // The JSON writer escapes control characters, so the mutant still parses and the reader
        // meets them only in the decoded string.
        static const QStringList texts = {QStringLiteral("A\nB"), QStringLiteral("A\rB"),
                                          QStringLiteral("\x1b[2J"), QString(QChar(0)) + QStringLiteral("x"),
                                          QStringLiteral("tab\there")};
        root = changeAt(root, path, [&](QJsonObject *object, QJsonArray *array, const QString &part) {
            setValue(object, array, part, texts.at(random.bounded(texts.size())));
        });
        break;
    }
    case OversizedList:
        root = changeAt(root, path, [&](QJsonObject *object, QJsonArray *array, const QString &part) {
            QJsonArray many;
            // Gives 2000 to 3999 elements. A non-empty array repeats its first element, so the
            // entries keep their form; other values, an empty array included, are repeated whole.
            const int count = 2000 + random.bounded(2000);
            for (int i = 0; i < count; ++i)
                many.append(current.isArray() && !current.toArray().isEmpty() ? current.toArray().first()
                                                                              : current);
            setValue(object, array, part, many);
        });
        break;
    default:
        break;
    }
    return QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

QString kindName(int kind)
{
    // Indexed by the kind's value, so the order must follow the constants and each kind needs an
    // entry. A kind out of range gives a null string.
    static const char *names[] = {"byte flip",     "truncate",       "delete key",   "duplicate key",
                                  "wrong type",    "extreme number", "deep nesting", "garbage",
                                  "invalid UTF-8", "NUL byte",       "control text", "oversized list"};
    return kind >= 0 && kind < KindCount ? QString::fromLatin1(names[kind]) : QString();
}

QByteArray mutate(const QByteArray &original, quint32 seed)
{
    // Every random choice comes from this one generator, so adding or reordering draws changes
    // what an existing seed produces. Consecutive seeds step through the kinds in turn.
    QRandomGenerator random(seed);
    const int kind = static_cast<int>(seed % KindCount);
    QByteArray text = original;
    const int size = text.size();
    switch (kind) {
    case ByteFlip:
        // Replaces one to eight bytes. Positions may repeat, and a new byte may equal the old one.
        for (int i = 0, n = 1 + random.bounded(8); i < n && size > 0; ++i)
            text[random.bounded(size)] = static_cast<char>(random.bounded(256));
        return text;
    case Truncate:
        // The bound excludes size, so at least one byte goes: a text of 5 bytes keeps 0 to 4.
        return text.left(size > 0 ? random.bounded(size) : 0);
    case Garbage: {
        // Inserts 1 to 64 random bytes in front of an existing byte, so the original bytes all
        // remain.
        QByteArray garbage(1 + random.bounded(64), '\0');
        for (char &c : garbage)
            c = static_cast<char>(random.bounded(256));
        text.insert(size > 0 ? random.bounded(size) : 0, garbage);
        return text;
    }
    case InvalidUtf8:
        text.insert(size > 0 ? random.bounded(size) : 0, QByteArray("\xc3\x28\xff\xfe", 4));
        return text;
    case NulByte:
        // The explicit count is needed, as a NUL in a plain C string would end it and insert
        // nothing.
        text.insert(size > 0 ? random.bounded(size) : 0, QByteArray(1, '\0'));
        return text;
    default:
        return jsonMutant(original, kind, random);
    }
}

int samples()
{
    // An unset or non-numeric variable reads as 0 and, like a negative one, leaves the choice to
    // the build below.
    const int wanted = qEnvironmentVariableIntValue("SPECTRALL_MUTANTS");
    if (wanted > 0)
        return wanted;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return SanitizedSamples;
#else
    return DefaultSamples;
#endif
}

QString seedName(quint32 seed)
{
    // Uses the same remainder as mutate(), so the label names the kind that was really applied.
    return QStringLiteral("seed %1 (%2)").arg(seed).arg(kindName(int(seed % KindCount)));
}

} // namespace Mutations
