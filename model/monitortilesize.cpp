/*
 * Picks a tile's pixel size from its device type, group form and orientation; the thickness is
 * fixed and only changes axis, from width when upright to height when flat.
 */
#include "monitortilesize.h"

#include "common/constants.h"

namespace {

constexpr int TileThickness = 109;
constexpr int SimpleMicrophoneLength = 300;
constexpr int FullMicrophoneLength = 550;
constexpr int ChargerUprightLength = 310;
constexpr int ChargerFlatLength = 300;
constexpr int SimpleMicrophoneFlatLength = 260;
constexpr int FullMicrophoneFlatLength = 495;

} // namespace

QSize MonitorTileSize::tileSize(const QString &deviceType, bool simpleGroup, bool orientation)
{
    if (deviceType == CATEGORY_WIRELESS_MICROPHONE) {
        if (orientation)
            return QSize(TileThickness, simpleGroup ? SimpleMicrophoneLength : FullMicrophoneLength);
        return QSize(simpleGroup ? SimpleMicrophoneFlatLength : FullMicrophoneFlatLength, TileThickness);
    }
    // simpleGroup plays no part for chargers.
    if (deviceType == CATEGORY_BATTERY_CHARGER)
        return orientation ? QSize(TileThickness, ChargerUprightLength)
                           : QSize(ChargerFlatLength, TileThickness);
    // A default QSize is -1 by -1, so isEmpty() is true and isValid() false.
    return QSize();
}
