import QtQuick 2.15

// A marker line one pixel thin (a chart's threshold, time or squelch line),
// drawn wherever it lands. The software scene graph leaves a plain
// one-pixel rectangle out when it starts between two pixels; a rounded
// rectangle, with a radius too small to be seen, it draws at any position.
Rectangle {
    radius: 0.01
}
