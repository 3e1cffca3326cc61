/*
 * Builds request lines from a word and its values, and takes received bytes apart in the other
 * direction. splitLines cuts a buffer into lines; parseLine strips the terminators, lets findWord
 * pass the optional header fields, tells ACK and NAK from values and leaves the values to
 * splitValues. A fixed word table gives each word its kind, and buildRequest goes by that kind to
 * refuse words the application does not send. Nothing is kept between calls except lookup tables,
 * which are built on first use and only read afterwards.
 */
#include "commandmodel.h"

#include "common/commandheader.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

struct WordEntry
{
    const char *word;
    CommandModel::Kind kind;
};

// The whole vocabulary. Answers, signals and value layouts per word are the
// connection controller's business; here only the kind matters.
const WordEntry kVocabulary[] = {
    // queries
    {"gprmi", CommandModel::Kind::Get},
    {"gnetw", CommandModel::Kind::Get},
    {"gstch", CommandModel::Kind::Get},
    {"gveri", CommandModel::Kind::Get},
    {"gprch", CommandModel::Kind::Get},
    {"gprcm", CommandModel::Kind::Get},
    {"gprrx", CommandModel::Kind::Get},
    {"gprad", CommandModel::Kind::Get},
    {"gprtx", CommandModel::Kind::Get},
    {"gprgr", CommandModel::Kind::Get},
    {"garlv", CommandModel::Kind::Get},
    {"gilog", CommandModel::Kind::Get},
    {"gschg", CommandModel::Kind::Get},
    {"gnmlb", CommandModel::Kind::Get},
    // parameter writes
    {"sprcm", CommandModel::Kind::Set},
    {"sprrx", CommandModel::Kind::Set},
    {"sprch", CommandModel::Kind::Set},
    {"sprad", CommandModel::Kind::Set},
    {"sprtx", CommandModel::Kind::Set},
    {"sprgr", CommandModel::Kind::Set},
    {"snmlb", CommandModel::Kind::Set},
    {"silog", CommandModel::Kind::Set},
    {"snetw", CommandModel::Kind::Set},
    {"sitlv", CommandModel::Kind::Set},
    // actions
    {"rrbot", CommandModel::Kind::Request},
    {"rdflp", CommandModel::Kind::Request},
    {"rmute", CommandModel::Kind::Request},
    {"ruloc", CommandModel::Kind::Request},
    {"rspan", CommandModel::Kind::Request},
    // device notifications
    {"narlv", CommandModel::Kind::Notify},
    {"nmute", CommandModel::Kind::Notify},
    {"nbatt", CommandModel::Kind::Notify},
    {"nstch", CommandModel::Kind::Notify},
    {"npwst", CommandModel::Kind::Notify},
    {"nrbot", CommandModel::Kind::Notify},
    {"nprad", CommandModel::Kind::Notify},
    {"nprch", CommandModel::Kind::Notify},
    {"nprcm", CommandModel::Kind::Notify},
    {"nbkmd", CommandModel::Kind::Notify},
    {"nprgr", CommandModel::Kind::Notify},
    {"nprrx", CommandModel::Kind::Notify},
    {"nschg", CommandModel::Kind::Notify},
    {"naltm", CommandModel::Kind::Notify},
    // data streams that follow an acknowledged request
    {"nspan", CommandModel::Kind::Stream},
    {"nbwlk", CommandModel::Kind::Stream},
};

const QHash<QString, CommandModel::Kind> &vocabulary()
{
    // Built on the first call; C++ makes the initialisation of a local static safe against
    // concurrent first calls.
    static const QHash<QString, CommandModel::Kind> table = [] {
        QHash<QString, CommandModel::Kind> t;
        for (const WordEntry &e : kVocabulary)
            t.insert(QString::fromLatin1(e.word), e.kind);
        return t;
    }();
    return table;
}

bool isControl(QChar c)
{
    // CR and LF fall in this range, so a value stripped of these characters cannot end its line
    // early.
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool isDigits(const QStringRef &token, int length)
{
    if (token.size() != length)
        return false;
    for (QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isWord(const QStringRef &token)
{
    if (token.isEmpty())
        return false;
    for (QChar c : token) {
        // Plain lower-case ASCII only, so "ACK" or a token with a digit is not a word.
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return false;
    }
    return true;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Cuts the next blank-separated token from text starting at pos.
QStringRef nextToken(const QString &text, int &pos)
{
    while (pos < text.size() && isBlank(text.at(pos)))
        ++pos;
    // Equal to the text size when only blanks were left, so an empty token means the end of the
    // text. The token refers into text, which must outlive it.
    const int start = pos;
    while (pos < text.size() && !isBlank(text.at(pos)))
        ++pos;
    return text.midRef(start, pos - start);
}

// Strips the line terminators and finds the word. On return `pos` is just
// after the word.
QString findWord(const QString &text, int &pos)
{
    pos = 0;
    // The header place reached: 0 at the start, 1 after the four-digit field, 2 after the
    // two-digit one. "0000 00 gprmi" goes 0, 1, 2 and then meets the word; "00 gprmi" goes
    // straight to 2. In "00 0000 gprmi" the second token is no longer accepted as a header field
    // and fails the word test.
    int tokenIndex = 0;
    while (pos < text.size()) {
        const int before = pos;
        const QStringRef token = nextToken(text, pos);
        if (token.isEmpty())
            return QString();
        // The two header fields, each optional, in their places.
        if ((tokenIndex == 0 && isDigits(token, 4)) || (tokenIndex <= 1 && isDigits(token, 2))) {
            tokenIndex = isDigits(token, 4) ? 1 : 2;
            continue;
        }
        if (!isWord(token)) {
            pos = before;
            return QString();
        }
        return token.toString();
    }
    return QString();
}

// Small whole numbers in their plain decimal form ("0", "85", "-63"), one
// shared text each: level notifications are made of them, dozens per line
// and many lines a second, and a copy of a shared text costs no allocation.
// The digits are read here by hand: QStringRef::toInt costs more than the
// allocation it would spare.
constexpr int SharedNumberLow = -255;
// Both bounds must fit in the four characters that sharedNumberText accepts, as "-255" just does.
constexpr int SharedNumberHigh = 255;

// Returns null when the text has no shared copy; the caller then makes its own string.
const QString *sharedNumberText(const QStringRef &text)
{
    const int size = text.size();
    if (size == 0 || size > 4)
        return nullptr;
    const QChar *c = text.constData();
    const bool negative = c[0] == QLatin1Char('-');
    int i = negative ? 1 : 0;
    if (i == size)
        return nullptr;
    // Only the form QString::number gives: no sign but a minus, no leading
    // zero, no "-0". Any other spelling keeps its own text.
    if (c[i] == QLatin1Char('0') && (size > i + 1 || negative))
        return nullptr;
    // Cannot overflow: at most four digits get here, so 9999 is the largest value.
    int value = 0;
    for (; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return nullptr;
        value = value * 10 + (u - '0');
    }
    if (negative)
        value = -value;
    if (value < SharedNumberLow || value > SharedNumberHigh)
        return nullptr;
    static const QVector<QString> texts = [] {
        QVector<QString> all;
        all.reserve(SharedNumberHigh - SharedNumberLow + 1);
        for (int v = SharedNumberLow; v <= SharedNumberHigh; ++v)
            all.append(QString::number(v));
        return all;
    }();
    // The lowest number sits at index 0, so "-63" is found at -63 + 255 = 192. The list never
    // changes once built, which keeps the pointer valid.
    return &texts.at(value - SharedNumberLow);
}

QString withoutTerminators(QString text)
{
    // Takes off any run of CR and LF, so "\r\n" goes as a whole.
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n'))))
        text.chop(1);
    return text;
}

} // namespace

CommandModel::Kind CommandModel::kindOf(const QString &word)
{
    return vocabulary().value(word, Kind::Unknown);
}

bool CommandModel::isKnownWord(const QString &word)
{
    return kindOf(word) != Kind::Unknown;
}

bool CommandModel::isOutgoingWord(const QString &word)
{
    const Kind k = kindOf(word);
    return k == Kind::Get || k == Kind::Set || k == Kind::Request;
}

bool CommandModel::isUnsolicitedWord(const QString &word)
{
    const Kind k = kindOf(word);
    return k == Kind::Notify || k == Kind::Stream;
}

QString CommandModel::sanitizeValue(const QString &value, bool *changed)
{
    QString clean;
    clean.reserve(value.size());
    for (QChar c : value) {
        if (!isControl(c))
            clean.append(c);
    }

    const QChar quote = QLatin1Char('"');
    QString result;
    // The size test keeps a lone quote from counting as both the opening and the closing one. With
    // the branches below, "a"b" in its outer quotes becomes "ab", while a bare a,b becomes "a,b"
    // and stays one parameter.
    if (clean.size() >= 2 && clean.startsWith(quote) && clean.endsWith(quote)) {
        QString inner = clean.mid(1, clean.size() - 2);
        inner.remove(quote);
        result = quote + inner + quote;
    } else {
        result = clean;
        result.remove(quote);
        if (result.contains(QLatin1Char(',')))
            result = quote + result + quote;
    }
    // Compared with the untouched input, so removed control characters, removed quotes and added
    // quotes all count.
    if (changed)
        *changed = (result != value);
    return result;
}

QByteArray CommandModel::buildRequest(const QString &word, const QList<QString> &values)
{
    // Words of the notify and stream kinds are refused here as well as unknown ones; the caller
    // sees an empty array.
    if (!isOutgoingWord(word))
        return QByteArray();

    QString line =
        COMMAND_FIELD1_DEFAULT + QLatin1Char(' ') + COMMAND_FIELD2_DEFAULT + QLatin1Char(' ') + word;
    // Without values no blank follows the word; the terminator comes directly after it.
    if (!values.isEmpty()) {
        line += QLatin1Char(' ');
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0)
                line += QLatin1Char(',');
            line += sanitizeValue(values.at(i));
        }
    }
    // Added after the values were sanitized, which would otherwise have removed it.
    line += QLatin1Char('\r');
    return line.toUtf8();
}

CommandModel::Line CommandModel::parseLine(const QByteArray &line)
{
    return parseLine(QString::fromUtf8(line));
}

CommandModel::Line CommandModel::parseLine(const QString &rawLine)
{
    Line result;
    const QString text = withoutTerminators(rawLine);
    int pos = 0;
    result.word = findWord(text, pos);
    // The result still has its defaults here: not valid, not well formed, no values.
    if (result.word.isEmpty())
        return result;
    result.valid = true;

    const QString rest = text.mid(pos).trimmed();
    // The whole rest must be ACK; "ACK 1" is read as a value instead.
    if (rest.compare(QLatin1String("ACK"), Qt::CaseInsensitive) == 0) {
        result.type = ReplyType::Ack;
        result.wellFormed = true;
        return result;
    }
    // NAK must stand alone or be followed by a blank, so a value such as "NAKED" is not taken for
    // a refusal. "NAK 3" gives the code "3", a bare "NAK" an empty code.
    if (rest.startsWith(QLatin1String("NAK"), Qt::CaseInsensitive) &&
        (rest.size() == 3 || isBlank(rest.at(3)))) {
        result.type = ReplyType::Nak;
        result.nakCode = rest.mid(3).trimmed();
        result.wellFormed = true;
        return result;
    }
    // The type stays Answer. A word with nothing after it gives an empty, well-formed list.
    result.values = splitValues(rest, &result.wellFormed);
    return result;
}

QString CommandModel::wordOf(const QByteArray &line)
{
    int pos = 0;
    return findWord(withoutTerminators(QString::fromUtf8(line)), pos);
}

QList<QString> CommandModel::splitValues(const QString &text, bool *ok)
{
    QList<QString> values;
    bool balanced = true;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (ok)
            *ok = true;
        return values;
    }

    // Each value is cut out of the line once: level notifications bring
    // dozens of values per line, many lines a second.
    const QChar quote = QLatin1Char('"');
    const QChar comma = QLatin1Char(',');
    const QChar *chars = trimmed.constData();
    const int size = trimmed.size();
    // Commas inside quotes are counted too, so this may reserve too much but never too little.
    values.reserve(int(std::count(chars, chars + size, comma)) + 1);
    // Handles the characters from from up to, but not including, to. An empty stretch still adds a
    // value, so that later ones keep their positions: 1,,3 gives three values.
    auto finish = [&](int from, int to) {
        if (from == to) {
            values.append(QString());
            return;
        }
        const QStringRef t = trimmed.midRef(from, to - from).trimmed();
        if (t.size() >= 2 && t.startsWith(quote) && t.endsWith(quote)) {
            // Trimming was done outside the quotes, so blanks inside them survive.
            values.append(t.mid(1, t.size() - 2).toString());
        } else if (const QString *shared = sharedNumberText(t)) {
            values.append(*shared);
        } else {
            // A quote inside an unenclosed value, as in ab"c, stays in the text but marks the line
            // as not well formed.
            if (t.contains(quote))
                balanced = false;
            values.append(t.toString());
        }
    };

    bool inQuotes = false;
    int from = 0;
    for (int i = 0; i < size; ++i) {
        if (chars[i] == quote) {
            // Commas count as separators only while this is false: "a,b",5 gives the two values
            // a,b and 5.
            inQuotes = !inQuotes;
        } else if (chars[i] == comma && !inQuotes) {
            finish(from, i);
            from = i + 1;
        }
    }
    // No comma follows the last value, so it is closed here; a trailing comma as in 1, adds an
    // empty value.
    finish(from, size);
    if (inQuotes)
        balanced = false;
    if (ok)
        *ok = balanced;
    return values;
}

QList<QByteArray> CommandModel::splitLines(const QByteArray &data, int *discarded)
{
    return splitLines(data.constData(), data.size(), discarded);
}

QList<QByteArray> CommandModel::splitLines(const char *data, int size, int *discarded)
{
    QList<QByteArray> lines;
    int dropped = 0;
    int start = 0;
    while (start < size) {
        int end = start;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        const int length = end - start;
        // A line of exactly MaxLineBytes is kept. The empty stretch between CR and LF has length 0
        // and is skipped without counting as discarded.
        if (length > MaxLineBytes)
            ++dropped;
        else if (length > 0)
            lines.append(QByteArray(data + start, length));
        start = end + 1;
    }
    if (discarded)
        *discarded = dropped;
    return lines;
}
