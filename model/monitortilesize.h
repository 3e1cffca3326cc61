#pragma once

#include <QSize>
#include <QString>

// Size in pixels of one monitor tile. Orientation true: tiles stand upright
// and flow in rows; false: they lie flat and flow in columns.
//
//   microphone, simple group: 109 x 300 upright, 260 x 109 flat
//   microphone, full group:   109 x 550 upright, 495 x 109 flat
//   charger, either form:     109 x 310 upright, 300 x 109 flat
//
// Any other device type has no size (an empty QSize) and takes no place.
class MonitorTileSize
{
public:
    static QSize tileSize(const QString &deviceType, bool simpleGroup, bool orientation);
};
