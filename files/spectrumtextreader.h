#pragma once

#include <QString>

// Lines of a spectrum analyser's trace saved as text: a frequency in MHz and
// a level in dB below 0 dBm, joined by one "-" (blanks around either part are
// ignored), such as "470.2 -85.7".
namespace SpectrumTextReader {

// Whether the line is a point within 150 to 2000 MHz and -120 to -20 dBm;
// hz and dbm receive the frequency and the level, both cut toward zero.
bool parseLine(const QString &line, int &hz, int &dbm);

} // namespace SpectrumTextReader
