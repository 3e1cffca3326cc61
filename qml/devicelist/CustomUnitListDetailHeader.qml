import QtQuick 2.15

// One titled cell of the channel header row under a unit: a separator and a
// grip at its right edge (the user of the control resizes the column on
// seperatorMoved) and a click that sorts the unit's channels by the column,
// the direction alternating from click to click (the first one descending).
Text {
    id: recUnitListDetailHeader
    readonly property Setting settingQML: SharedContext.setting

    property real minimumWidth: 0
    property int sorted: 0
    property int buttonIndex: -1
    property int idDevice: 0
    property int typeChannel: 0
    property int indexFather: 0
    property bool resizable: true
    property real fontSizeHeader: KitTheme.normalFontSize
    property int needSort: -1

    signal seperatorMoved(real movement)
    signal sortHeader()

    color: KitTheme.legendColor
    font.pixelSize: fontSizeHeader
    // A title longer than its column (a longer language) is set smaller
    // rather than running into the next column, down to the small text size
    // (smaller would not read); "…" only past that.
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(fontSizeHeader, normalSmallFontSize)
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    height: parent ? parent.height : 0

    onNeedSortChanged: {
        if (needSort !== -1)
            funcSort()
    }

    function funcSort() {
        console.debug("funcSort " + text + " column " + buttonIndex)
        if (buttonIndex === -1)
            return
        var flag
        if (sorted === 2) {
            sorted = 1
            flag = true
        } else {
            sorted = 2
            flag = false
        }
        if (typeChannel === 0)
            appController.sortChannelOfDeviceList(idDevice, buttonIndex, flag)
        else
            appController.sortChannelOfUnmatchedDeviceDetected(idDevice, buttonIndex, flag)
    }

    function clickHeader() {
        sortHeader()
        console.debug("header clicked: " + text)
        if (typeChannel === 0) {
            isDropMatchUnit = false
            settingQML.selectingDeviceIndex = indexFather
        }
        console.debug("propertyEdit " + propertyEdit)
        if (propertyEdit !== 1 && propertyEdit !== 2)
            funcSort()
        propertyEdit = -1
    }

    Rectangle {
        objectName: "separator"
        width: 1 * KitTheme.widthScale
        height: parent.height / 2
        y: parent.height / 2 - height / 2
        anchors.right: parent.right
        color: KitTheme.legendColor
        visible: recUnitListDetailHeader.resizable
    }

    MouseArea {
        objectName: "grip"
        property point lastMousePos: Qt.point(0, 0)
        width: 5 * KitTheme.widthScale
        height: parent.height
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cursorShape: Qt.SizeHorCursor
        onPressed: lastMousePos = Qt.point(mouseX, mouseY)
        onMouseXChanged: {
            if (pressed)
                recUnitListDetailHeader.seperatorMoved(mouseX - lastMousePos.x)
        }
    }

    MouseArea {
        objectName: "clickArea"
        width: parent.width - 5
        height: parent.height
        anchors.left: parent.left
        onClicked: recUnitListDetailHeader.clickHeader()
    }
}
