/*
 * Decides which of two monitor tiles sorts first under a chosen key. The call operator rejects an
 * unknown key, has buildKeys reduce both tiles to a pair of keys, then compares these as text or
 * as numbers. buildKeys starts from plain field values and lets special cases overwrite them, so
 * the order of its steps matters. Text goes through compareSortText, which ranks by class first
 * and by content second.
 */
#include "monitorsortcomparator.h"

#include "common/constants.h"
#include "monitorchannel.h"

namespace {

enum TextClass
{
    BlankText = 0,
    NumberText = 1,
    OtherText = 2
};

bool isUnsignedInteger(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Signs and decimal points are not digits here, so "-5" and "1.5" count as OtherText.
TextClass textClass(const QString &text)
{
    if (isUnsignedInteger(text))
        return NumberText;
    return MonitorSortComparator::hasNoLetterOrDigit(text) ? BlankText : OtherText;
}

// Compares two digit strings by value, whatever their length.
int compareNumbers(const QString &a, const QString &b)
{
    // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0". After
    // that the longer text is the larger number, so "12" beats "7". Nothing is converted, so long
    // numbers can't overflow.
    auto significant = [](const QString &text) {
        int start = 0;
        while (start < text.size() - 1 && text.at(start) == QLatin1Char('0'))
            ++start;
        return text.mid(start);
    };
    const QString x = significant(a);
    const QString y = significant(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// The pair of keys of two tiles: texts or numbers, by the sort key.
struct KeyPair
{
    bool isText = true;
    QString textA, textB;
    double numberA = 0, numberB = 0;

    // Fills the texts too, because isText stays as it was: under a text key, overriding numbers
    // are compared through textA and textB. Ids 9 and 10 become "9" and "10", which compareNumbers
    // orders by value.
    void setNumbers(double a, double b)
    {
        numberA = a;
        numberB = b;
        textA = QString::number(a, 'g', 17);
        textB = QString::number(b, 'g', 17);
    }
};

QString textKey(const MonitorChannel *tile, int key)
{
    if (!tile)
        return QString();
    switch (key) {
    case MonitorSortModelName:
        return tile->modelName();
    case MonitorSortChannelName:
        return tile->channelName();
    case MonitorSortGroupNumber:
        return tile->groupNum();
    default:
        return QString();
    }
}

double numberKey(const MonitorChannel *tile, int key)
{
    if (!tile)
        return 0;
    return key == MonitorSortDeviceId ? tile->deviceNwID() : tile->frequency();
}

// Lark numbers count from 1, so "2" picks the entry at index 1; "0", a number past the end or text
// that is no number gives an empty key, which sorts as blank. Other models outside both series
// keep their key.
QString groupKey(const MonitorChannel *tile, const QString &key)
{
    const int series = MonitorSortComparator::deviceSeries(tile ? tile->modelName() : QString());
    if (series < 0)
        return key;
    bool ok = false;
    const int n = key.toInt(&ok, 10);
    if (series == 1)
        return ok && n >= 1 && n <= LARK_GROUP_LIST.size() ? LARK_GROUP_LIST.at(n - 1) : QString();
    return ok && n >= 0 ? key : QString();
}

KeyPair buildKeys(const MonitorChannel *a, const MonitorChannel *b, int key)
{
    KeyPair keys;
    keys.isText = key != MonitorSortDeviceId && key != MonitorSortFrequency;
    if (keys.isText) {
        keys.textA = textKey(a, key);
        keys.textB = textKey(b, key);
    } else {
        keys.setNumbers(numberKey(a, key), numberKey(b, key));
    }

    const QString typeA = a ? a->deviceType() : QString();
    const QString typeB = b ? b->deviceType() : QString();
    const bool chargerA = typeA == CATEGORY_BATTERY_CHARGER;
    const bool chargerB = typeB == CATEGORY_BATTERY_CHARGER;

    if (chargerA && chargerB) {
        if (key == MonitorSortChannelName && a->chargerName() != b->chargerName()) {
            keys.textA = a->chargerName();
            keys.textB = b->chargerName();
        } else if (a->id() != b->id()) {
            keys.setNumbers(a->id(), b->id());
        } else {
            keys.setNumbers(a->chargerNo(), b->chargerNo());
        }
    }

    // Must stay ahead of the next case, whose 0 and 1 are ranks and not group numbers to
    // translate.
    if (key == MonitorSortGroupNumber) {
        keys.textA = groupKey(a, keys.textA);
        keys.textB = groupKey(b, keys.textB);
    }

    // Exactly one tile is a charger here. The other may be null, as its type is then empty.
    if (typeA != typeB && (chargerA || chargerB)) {
        keys.setNumbers(chargerA ? 0 : 1, chargerA ? 1 : 0);
    }

    if (key == MonitorSortModelName && a && b && typeA == typeB && typeA == CATEGORY_WIRELESS_MICROPHONE &&
        a->modelName() == b->modelName()) {
        keys.textA = a->bandName();
        keys.textB = b->bandName();
    }
    return keys;
}

} // namespace

bool MonitorSortComparator::hasNoLetterOrDigit(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter() || c.isDigit())
            return false;
    }
    return true;
}

int MonitorSortComparator::compareSortText(const QString &a, const QString &b)
{
    const TextClass classA = textClass(a);
    const TextClass classB = textClass(b);
    int order = 0;
    if (classA != classB)
        order = classA < classB ? -1 : 1;
    else if (classA == NumberText)
        order = compareNumbers(a, b);
    else
        order = a.compare(b, Qt::CaseSensitive);
    if (order == 0)
        return 0;
    return order < 0 ? 1 : 2;
}

int MonitorSortComparator::deviceSeries(const QString &modelName)
{
    if (modelName == MODEL_NAME_LARK_RX)
        return 1;
    if (modelName == MODEL_NAME_WREN_RX)
        return 0;
    return -1;
}

bool MonitorSortComparator::operator()(const MonitorChannel *a, const MonitorChannel *b) const
{
    if (!isValidKey(key))
        return false;
    const KeyPair keys = buildKeys(a, b, key);
    if (keys.isText) {
        const int order = compareSortText(keys.textA, keys.textB);
        // Descending asks for 2 instead of negating the ascending answer, so equal keys give false
        // both ways, as sorting requires.
        return ascending ? order == 1 : order == 2;
    }
    return ascending ? keys.numberA < keys.numberB : keys.numberA > keys.numberB;
}
