#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Channel;

// The channel-list report: a comma-separated table of channels for a
// spreadsheet. UTF-8 with a byte-order mark (so that spreadsheets take the
// encoding), "\n" line ends, fields quoted by the usual CSV rules, and no
// field that a spreadsheet would evaluate as a formula.
namespace ChannelListReport {

inline const QString Header =
    QStringLiteral("Model(Band),Device ID,Channel Name,Frequency,Gr : Ch,Inclusion Group");

// A text field made safe: a leading "=", "+", "-", "@", tab or carriage
// return gets a "'" in front, then the field is quoted when it holds a comma,
// a double quote or a line break (inner quotes doubled).
QString textCell(const QString &text);
// A field the report builds itself from fixed parts: only quoted when needed.
QString quoteCell(const QString &text);

// One data line (without line end) of a channel.
QString channelLine(const Channel &channel);
// The whole file: byte-order mark, header and one line per channel.
QByteArray reportText(const QList<Channel *> &channels);

} // namespace ChannelListReport
