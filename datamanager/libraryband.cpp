/*
 * Finds a band by walking from manufacturer to model to band by ID, and returns the three pointers
 * together or an empty LibraryBand. The text and count helpers accept that empty result.
 */
#include "libraryband.h"

#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"

LibraryBand LibraryBand::find(const DeviceLibrary *library, int manufactureID, int modelID, int bandID)
{
    for (QObject *object : library->getListModelProfile()) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (!manufacture || manufacture->manufactureID() != manufactureID)
            continue;
        for (Model *model : manufacture->models()) {
            if (model->modelID() != modelID)
                continue;
            for (Band *band : model->bands()) {
                if (band->bandID() == bandID)
                    return {manufacture, model, band};
            }
            // The first model with the ID decides; later ones are not searched.
            return {};
        }
        return {};
    }
    return {};
}

QString LibraryBand::rangeText() const
{
    if (!band)
        return QString();
    // Trailing zeros are dropped: 470 and 607.875 give 470-607.875.
    return QString::number(band->freqStart(), 'g', 6) + QLatin1Char('-') +
           QString::number(band->freqEnd(), 'g', 6);
}

int LibraryBand::channelCount() const
{
    if (!band)
        return 0;
    bool ok = false;
    const int count = band->rx().trimmed().toInt(&ok);
    // Text that is no number, zero and negative counts all give 0.
    return ok && count > 0 ? count : 0;
}
