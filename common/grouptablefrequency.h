#pragma once

#include <QString>

// The frequencies a receiver's group/channel table may hold. The project
// reader takes only such cells and the device writer writes only them, so
// that every file the program writes opens again.

// Whether freqValue (MHz) lies in a valid range of the model-band row whose
// key is exactly strModelBand (model name + "_" + band name); false for a
// key without a row.
bool isFrequencyInModelBand(double freqValue, const QString &strModelBand);
// Whether inputStep is 0 or one of k * 0.025 for k = 0..39 (six significant digits).
bool isValidFrequencyStep(double inputStep);
// For a Lark any frequency of 150 to 2000 MHz; for the other series one of
// the model-band's ranges on its 25 kHz raster.
bool isGroupTableFrequency(double mhz, const QString &modelName, const QString &modelBand);
