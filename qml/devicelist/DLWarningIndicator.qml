import QtQuick 2.15

// Content of the Alert window: every alert line the backend raises while it
// monitors the units, translated on arrival, newest first. Lines that arrive
// while the window is shown are held back (isWrite false) and stand at the
// top of the list at the next opening; OK closes the window and empties it.
Rectangle {
    id: recWarningIndicator
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // Most lines the shown list keeps; the alert log file keeps them all.
    readonly property int maxShownLines: 1000
    readonly property int maxHeldLines: 100

    property bool isWrite: true
    // Row the list shows first when the window opens.
    property int popupWarningIndex: 0
    property int btnOkWidth: KitTheme.widthScale * 100
    property int btnOkHeight: KitTheme.heightScale * 22
    property int recWarningWidth: width
    property int recWarningHeight: height
    // The OK button's frame and label.
    readonly property Item bgOk: btnOk.background
    readonly property Item txtBtnOk: btnOk.label

    width: KitTheme.widthScale * 450
    height: KitTheme.heightScale * 350
    color: KitTheme.panelColor

    function addLine(loginfo) {
        if (logModel.count >= maxHeldLines)
            logModel.remove(maxHeldLines - 1, 1)
        var element = { message: settingQML.setChangeLanguageMonitor(loginfo) }
        if (isWrite) {
            templogModel.insert(0, element)
            trimShown()
        } else {
            logModel.insert(0, element)
        }
    }

    function trimShown() {
        if (templogModel.count > maxShownLines)
            templogModel.remove(maxShownLines, templogModel.count - maxShownLines)
    }

    // The held-back lines are newer than every shown one: they go on top, in order.
    function takeHeldLines() {
        for (var i = 0; i < logModel.count; ++i)
            templogModel.insert(i, { message: logModel.get(i).message })
        logModel.clear()
        trimShown()
    }

    function onClosing() {
        windowDLWarningIndicator.isCheckOnClosing = false
        windowDLWarningIndicator.visible = false
        windowDLWarningIndicator.x = mfBaseScreen.width / 2 - recWarningWidth / 2
        windowDLWarningIndicator.y = mfBaseScreen.height / 2 - recWarningHeight / 2
        templogModel.clear()
        isWrite = true
    }

    function changeTranslator() {
        appController.retranslate()
    }

    onIsWriteChanged: {
        if (isWrite)
            takeHeldLines()
    }

    Connections {
        target: appController
        function onAlertWarningChanged(loginfo) { recWarningIndicator.addLine(loginfo) }
        // Alerts of the previous project do not belong to the next one.
        function onRefreshProjectChanged() {
            templogModel.clear()
            logModel.clear()
        }
    }

    ListModel { id: templogModel; objectName: "templogModel" }
    ListModel { id: logModel; objectName: "logModel" }

    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_MonitorAlert
        objectName: "titleBar"
        anchors.top: parent.top
        titleObjectName: "txtAlertTitle"
        titleX: KitTheme.widthScale * 7
        titleCentred: true
        closable: false
        hostWindow: windowDLWarningIndicator
    }

    Rectangle {
        id: idAlertContent
        width: parent.width
        height: parent.height - titleBar.height - (btnOkHeight + KitTheme.heightScale * 5)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: btnOkHeight + KitTheme.heightScale * 5
        color: "transparent"

        // The lines wrap inside the list, a margin kept at the left and
        // clear of the scroll bar at the right: every line is read whole
        // without scrolling sideways.
        Flickable {
            id: fick
            objectName: "fick"
            readonly property real sideMargin: KitTheme.widthScale * 20
            width: parent.width
            height: parent.height - KitTheme.heightScale * 5
            contentWidth: width
            contentHeight: flickAlertContent.contentHeight + KitTheme.heightScale * 20
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: recList
                x: fick.sideMargin
                width: fick.width - 2 * fick.sideMargin
                height: fick.contentHeight
                color: "transparent"
                clip: true

                ListView {
                    id: flickAlertContent
                    objectName: "flickAlertContent"
                    anchors.fill: parent
                    model: templogModel
                    interactive: false
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    delegate: Rectangle {
                        width: flickAlertContent.width
                        height: Math.max(KitTheme.heightScale * 18, txtLogMessage.contentHeight)
                        color: "transparent"

                        Text {
                            id: txtLogMessage
                            objectName: "txtLogMessage"
                            width: parent.width
                            color: baseTextColor
                            font.pixelSize: KitTheme.normalFontSize * 1.3
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            text: message
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            id: verScrollBar
            objectName: "verScrollBar"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.bottomMargin: handleSize
            width: KitTheme.widthScale * 10
            flickable: fick
            handleSize: KitTheme.widthScale * 10
        }
    }

    KitTextButton {
        id: btnOk
        text: qsTr("Ok")
        objectName: "btnOk"
        width: btnOkWidth
        height: btnOkHeight
        y: parent.height - height - KitTheme.heightScale * 5
        anchors.horizontalCenter: parent.horizontalCenter
        borderColor: KitTheme.frameColor
        labelFills: true
        textObjectName: "txtBtnOk"
        takesFocus: true
        focusOnPress: true
        onClicked: recWarningIndicator.onClosing()
    }
}
