import QtQuick 2.15

// The audio level meter of a receiver channel panel: 16 coloured bars over
// the panel's audio range, driven by the panel's audio level.
CustomAudioLevelMeter {
    id: audioMeter

    // The MonitorChannelPanelBase the meter belongs to.
    property Item panel: null

    numBars: 16
    isColorBar: true
    arrColor: panel.getArrColorAfMeterByModelName()
    minimumValue: panel.audioMinValue
    maximumValue: panel.audioMaxValue
    currentValue: panel.audioValue
    onCurrentValueChanged: panel.driveAfMeter(audioMeter)
    onVisibleChanged: panel.showAfMeter(audioMeter)
}
