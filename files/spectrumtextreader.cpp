/*
 * Turns a text of "frequency-level" lines into parallel lists of Hz and dBm values. The importer
 * bounds and reads the whole file, then passes it line by line to the parser, which accepts or
 * refuses each line on its own. Refused lines are counted and do not stop the import.
 */
#include "spectrumtextreader.h"

#include "common/frequencyunits.h"
#include "filemanager.h"
#include "tracewarning.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace SpectrumTextReader {

bool parseLine(const QString &line, int &hz, int &dbm)
{
    // The dash is both separator and minus sign: "470.2 -85" splits into "470.2 " and "85", and
    // the sign is put back below. A second dash makes three parts and refuses the line.
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char('-'));
    if (parts.size() != 2)
        return false;
    bool ok = false;
    const double mhz = parts.at(0).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mhz))
        return false;
    QString levelText = parts.at(1).trimmed().toString();
    levelText.prepend(QLatin1Char('-'));
    const double level = levelText.toDouble(&ok);
    if (!ok || !std::isfinite(level))
        return false;
    if (mhz < 150.0 || mhz > 2000.0)
        return false;
    // Truncated before the range check, so -120.9 passes as -120 while -19.9 becomes -19 and is
    // refused.
    const double levelInt = std::trunc(level);
    if (levelInt < -120.0 || levelInt > -20.0)
        return false;
    // Rounded like every MHz to Hz conversion: 470.2 MHz is 470199999.99... Hz
    // as a double product.
    hz = static_cast<int>(FrequencyUnits::mhzToHz(mhz));
    dbm = static_cast<int>(levelInt);
    return true;
}

} // namespace SpectrumTextReader

bool FileManager::importGraphOnUserScan(const QString &fileName, QList<int> &frequencies, QList<int> &levels,
                                        int *skippedLines)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SPL_WARN << "importGraphOnUserScan cannot open: " << fileName;
        return false;
    }
    if (file.size() > MaxOtherFileSize) {
        SPL_WARN << "importGraphOnUserScan file too large: " << fileName << " " << file.size();
        return false;
    }
    const QByteArray bytes = readBounded(file, MaxOtherFileSize);
    file.close();
    if (bytes.size() > MaxOtherFileSize || bytes.contains('\0')) {
        SPL_WARN << "importGraphOnUserScan file too large or holds a NUL byte: " << fileName;
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    QTextStream stream(&text, QIODevice::ReadOnly);
    QString line;
    int skipped = 0;
    while (stream.readLineInto(&line)) {
        int hz = 0;
        int dbm = 0;
        if (SpectrumTextReader::parseLine(line, hz, dbm)) {
            // Appended in pairs, so equal indexes stay one point; entries already in the lists are
            // kept and count in the result.
            frequencies.append(hz);
            levels.append(dbm);
        } else if (!line.trimmed().isEmpty()) {
            ++skipped;
        }
    }
    if (skippedLines)
        *skippedLines = skipped;
    SPL_TRACE << "importGraphOnUserScan accepted points: " << frequencies.size()
              << ", lines skipped: " << skipped;
    return !frequencies.isEmpty();
}
