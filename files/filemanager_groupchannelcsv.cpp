// Group/channel tables as CSV text: the Wren export and import and the Lark
// import (used for the built-in default table).

#include "filemanager.h"

#include "cellelement.h"
#include "device.h"
#include "frequencyunits.h"
#include "trace.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// Each file must match its pair of counts exactly: readCsvTable takes them as the table's
// dimensions and refuses a file with fewer or more rows.
constexpr int WrenGroups = Device::WrenGroupCount;
constexpr int WrenChannels = 60;
constexpr int LarkGroups = Device::LarkGroupCount;
constexpr int LarkChannels = 40;
// Inclusive limits, applied by the Lark import only; the Wren import tests against its model band
// instead.
constexpr double MinFrequencyMHz = 150.0;
constexpr double MaxFrequencyMHz = 2000.0;

// Logs the reason and returns false, so a parse step can log and leave in a single return
// statement.
bool fail(const QString &what)
{
    SPL_TRACE << "group/channel CSV ---------> " << what;
    return false;
}

// Reads a table of `groups` x `channels`; accept() tests each MHz value.
bool readCsvTable(const QString &path, int groups, int channels, const std::function<bool(double)> &accept,
                  QList<bool> &enables, QList<CellElement *> &cells)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot open ") + path);
    const QByteArray bytes = FileManager::readBounded(file, FileManager::MaxOtherFileSize);
    file.close();
    if (bytes.size() > FileManager::MaxOtherFileSize || bytes.contains('\0'))
        return fail(QStringLiteral("too large or holds a NUL byte: ") + path);
    QTextStream in(bytes, QIODevice::ReadOnly);
    in.setCodec("UTF-8");

    QString line;
    if (!in.readLineInto(&line))
        return fail(QStringLiteral("no line"));
    // Only the first two fields are looked at here and in the rows below, so extra columns are
    // ignored.
    QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() < 2 || fields.at(0).trimmed() != QLatin1String("group") ||
        fields.at(1).trimmed() != QLatin1String("enable"))
        return fail(QStringLiteral("first line is not group,enable"));

    // Flags are taken by position; the label in the first field is not checked. If the file ends
    // early, the loop just stops and the separator read below reports the failure.
    for (int g = 0; g < groups; ++g) {
        if (!in.readLineInto(&line))
            break;
        fields = line.split(QLatin1Char(','));
        if (fields.size() < 2)
            return fail(QStringLiteral("enable line %1 has fewer than two fields").arg(g + 1));
        if (fields.at(1) == QLatin1String("1"))
            enables.append(true);
        else if (fields.at(1) == QLatin1String("0"))
            enables.append(false);
        else
            return fail(QStringLiteral("enable line %1: flag is not 0 or 1").arg(g + 1));
    }

    if (!in.readLineInto(&line))
        return fail(QStringLiteral("file ends before the separator"));
    // An empty row may also arrive as a lone comma, which is how two blank columns look in CSV.
    const QString separator = line.trimmed();
    if (!separator.isEmpty() && separator != QLatin1String(","))
        return fail(QStringLiteral("separator line is neither empty nor \",\""));

    if (!in.readLineInto(&line))
        return fail(QStringLiteral("file ends before the group,freq line"));
    fields = line.split(QLatin1Char(','));
    if (fields.size() < 2 || fields.at(0) != QLatin1String("group") || fields.at(1) != QLatin1String("freq"))
        return fail(QStringLiteral("header line is not group,freq"));

    int g = 0;
    int c = 0;
    // The channel test must come first: once the table is full, no further line may be consumed
    // here, or the check for trailing text would miss it.
    while (c < channels && in.readLineInto(&line)) {
        fields = line.split(QLatin1Char(','));
        if (fields.size() < 2)
            return fail(QStringLiteral("frequency line has fewer than two fields"));
        const QString label = fields.at(0);
        if (label.size() < 3)
            return fail(QStringLiteral("group field too short: ") + label);
        // The number starts after a two-character prefix: "gr7" gives "7" and "gr12" gives "12".
        // The prefix itself is not compared.
        const QString digits = label.mid(2, label.size() > 3 ? 2 : 1);
        bool ok = false;
        const int groupNumber = digits.toInt(&ok, 10);
        // Rows must run through the groups in order, so a skipped, repeated or swapped row is
        // refused rather than shifting later frequencies to the wrong group.
        if (!ok || groupNumber != g + 1)
            return fail(QStringLiteral("line of group %1 where group %2 is expected").arg(digits).arg(g + 1));
        const QString value = fields.at(1).trimmed();
        if (!value.isEmpty()) {
            const double khz = value.toDouble(&ok);
            if (!ok || !std::isfinite(khz))
                return fail(QStringLiteral("frequency is no number: ") + value);
            // An empty value or -1 means no frequency: no cell is created, but the row still
            // counts towards its channel block.
            if (khz != -1.0) {
                if (!accept(khz / 1000.0))
                    return fail(QStringLiteral("frequency refused: ") + value);
                // The file holds kHz while accept() and the cell take MHz: 518025 is tested as
                // 518.025.
                cells.append(new CellElement(g, c, FrequencyUnits::khzToMhz(qRound64(khz))));
            }
        }
        // The group runs fastest. With two groups, the rows fill (g0,c0), (g1,c0), (g0,c1), and c
        // counts the completed blocks.
        if (++g == groups) {
            g = 0;
            ++c;
        }
    }
    // A table is whole or refused: every channel block must be complete.
    if (c < channels)
        return fail(QStringLiteral("only %1 of %2 channel blocks are complete").arg(c).arg(channels));
    // Nothing may follow the table (a second table would be lost unseen).
    while (in.readLineInto(&line)) {
        if (!line.trimmed().isEmpty() && line.trimmed() != QLatin1String(","))
            return fail(QStringLiteral("text after the table"));
    }
    return true;
}

} // namespace

bool FileManager::exportGroupChannelToCSV(const QString &path, const QList<bool> &enables,
                                          const QList<CellElement *> &cells)
{
    SPL_TRACE << "exportGroupChannelToCSV " << path;
    QByteArray text;
    text += "group,enable\n";
    // A group beyond the end of enables is written as 0, so the row count stays fixed.
    for (int g = 0; g < WrenGroups; ++g)
        text +=
            "en" + QByteArray::number(g + 1) + ',' + (g < enables.size() && enables.at(g) ? "1" : "0") + '\n';
    // The leading newline produces the empty separator line that the import requires.
    text += "\ngroup,freq\n";

    // A working copy of the pointers: found cells are removed to shorten later searches, while the
    // caller's list stays unchanged.
    QList<CellElement *> remaining = cells;
    for (int c = 0; c < WrenChannels; ++c) {
        // Same nesting as the import expects: every group of one channel, then the next channel.
        for (int g = 0; g < WrenGroups; ++g) {
            text += "gr" + QByteArray::number(g + 1) + ',';
            for (int i = 0; i < remaining.size(); ++i) {
                const CellElement *cell = remaining.at(i);
                // Null entries are passed over. If two cells share a position, the first in the
                // list is written and the other is ignored.
                if (!cell || cell->indexChannel() != c || cell->indexGroup() != g)
                    continue;
                // Whole kHz: never an exponent, never digits lost.
                if (FrequencyUnits::isSet(cell->freqValue()))
                    text += QByteArray::number(FrequencyUnits::mhzToKhz(cell->freqValue()));
                remaining.removeAt(i);
                break;
            }
            // Written even without a frequency: a row such as "gr3," keeps the later rows in place
            // and reads back as no cell.
            text += '\n';
        }
    }
    if (!writeWholeFile(path, text))
        return fail(QStringLiteral("cannot write ") + path);
    return true;
}

bool FileManager::importGroupChannelFromCSV(const QString &path, QList<bool> &enables,
                                            QList<CellElement *> &cells, const QString &modelBand)
{
    SPL_TRACE << "importGroupChannelFromCSV " << path << " " << modelBand;
    return readCsvTable(
        path, WrenGroups, WrenChannels,
        [&modelBand](double mhz) {
            // The step test gets only the fraction of a MHz, so 518.025 passes about 0.025.
            return isValidFreq(mhz, modelBand) && isValidStep(mhz - std::floor(mhz));
        },
        enables, cells);
}

bool FileManager::importGroupChannelLarkFromCSV(const QString &path, QList<bool> &enables,
                                                QList<CellElement *> &cells, QList<CellElement *> &second)
{
    // The second list is left untouched; all cells go to the first.
    Q_UNUSED(second)
    SPL_TRACE << "importGroupChannelLarkFromCSV " << path;
    return readCsvTable(
        path, LarkGroups, LarkChannels,
        [](double mhz) { return mhz >= MinFrequencyMHz && mhz <= MaxFrequencyMHz; }, enables, cells);
}
