import QtQuick 2.15
import QtQuick.Window 2.15

// Watches the device pixel ratio of the screen its window is on (Windows
// only; elsewhere the ratio is constantly 1). Each change is reported through
// ratioChanged, except when the changes loop: when more than
// _SIZE_CHANGE_LOOP_DETECT_COUNT changes follow a first one within
// _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER ms, a later change on an even count asks
// for the rescue (the window moves itself to the desktop origin).
Item {
    id: screenWatch

    property real currentScreenPixelRatio: Qt.platform.os === "windows" ? Screen.devicePixelRatio : 1
    property real _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER: 100
    property real _SIZE_CHANGE_LOOP_DETECT_COUNT: 4
    property int screenChangeCount: 0
    property real firstScreenChangeTime: 0

    // The first value, set while the window is built, is not a change.
    property bool _watching: false

    signal ratioChanged()
    signal rescue()

    visible: false

    Component.onCompleted: _watching = true

    onCurrentScreenPixelRatioChanged: {
        if (!_watching)
            return
        var now = new Date().getTime()
        if (firstScreenChangeTime === 0) {
            ratioChanged()
            firstScreenChangeTime = now
            return
        }
        var elapsed = now - firstScreenChangeTime
        if (elapsed <= _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER) {
            ratioChanged()
            screenChangeCount++
        } else if (screenChangeCount > _SIZE_CHANGE_LOOP_DETECT_COUNT) {
            if (screenChangeCount % 2 === 0) {
                console.debug("screen change loop after " + screenChangeCount + " changes: moving to the origin")
                rescue()
                screenChangeCount = 0
            } else {
                ratioChanged()
                screenChangeCount++
            }
        } else {
            ratioChanged()
            firstScreenChangeTime = now
            screenChangeCount = 0
        }
    }
}
