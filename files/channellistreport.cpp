/*
 * Turns a list of channels into one CSV text in memory and hands it to the file manager's writer
 * in a single call. Each channel becomes one line whose cells are escaped one by one before they
 * are joined, so a comma inside a name can't shift the columns. Nothing is kept between calls.
 */
#include "channellistreport.h"

#include "channel.h"
#include "filemanager.h"
#include "frequencyunits.h"
#include "trace.h"

#include <QStringList>

namespace ChannelListReport {

namespace {

const QString Placeholder = QStringLiteral("--");
const QString NoneText = QStringLiteral("-1");

QString orPlaceholder(const QString &text)
{
    return text == NoneText ? Placeholder : text;
}

} // namespace

QString quoteCell(const QString &text)
{
    // Most texts leave here unchanged; a"b goes on and becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString inner = text;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// The apostrophe goes in before the quoting, so it ends up inside the quotes: =A1,B2 becomes
// "'=A1,B2".
QString textCell(const QString &text)
{
    QString cell = text;
    if (!cell.isEmpty()) {
        const QChar first = cell.at(0);
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
            first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            cell.prepend(QLatin1Char('\''));
    }
    return quoteCell(cell);
}

QString channelLine(const Channel &channel)
{
    // Same order as the columns in Header; an unset frequency still adds an empty cell to hold its
    // place.
    QStringList fields;
    fields << textCell(channel.modelName() + QLatin1Char('(') + channel.bandName() + QLatin1Char(')'));
    fields << QString::number(channel.deviceID());
    fields << textCell(channel.channelName());
    // Three decimals: every tuning step of the receivers is a whole kHz.
    fields << (FrequencyUnits::isSet(channel.frequency())
                   ? QString::number(FrequencyUnits::mhzToKhz(channel.frequency()) / 1000.0, 'f', 3) +
                         QStringLiteral(" MHz")
                   : QString());
    // The placeholders are the report's own; only the device's texts are
    // made safe.
    const QString group = channel.group() == NoneText ? Placeholder : textCell(channel.group());
    // Needs no apostrophe, since the slash before it keeps it from starting the cell.
    const QString number = orPlaceholder(channel.channel());
    fields << quoteCell(group + QLatin1Char('/') + number);
    // Compared before escaping: textCell would turn -1 into '-1, which no longer matches.
    fields << (channel.inclusionGroup() == NoneText ? Placeholder : textCell(channel.inclusionGroup()));
    return fields.join(QLatin1Char(','));
}

QByteArray reportText(const QList<Channel *> &channels)
{
    QString text = Header + QLatin1Char('\n');
    for (const Channel *channel : channels) {
        // Null entries leave no line; an empty list gives just the header.
        if (channel)
            text += channelLine(*channel) + QLatin1Char('\n');
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace ChannelListReport

bool FileManager::exportChannelListReport(const QString &fileName, const QList<Channel *> &channels)
{
    SPL_TRACE << "exportChannelListReport file=" << fileName << " channels=" << channels.size();
    return writeFileJson(fileName, ChannelListReport::reportText(channels));
}
