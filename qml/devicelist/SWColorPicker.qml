import QtQuick 2.15
import QtQuick.Controls 2.15

// The content of the colour-choice window: a saturation/value square, a hue
// bar between two linked sliders, two rows of preset colours, two rows of
// user slots filled from the current choice through the add cell, and OK.
// `colorMain` always holds the colour chosen last; OK emits `close`.
Rectangle {
    id: root

    property color colorMain: "white"
    property int registerWindow: 0
    property int indexOfWindow: 0
    readonly property real widthSubRec: 30
    readonly property real heightSubRec: 30
    readonly property real spacingRow: 7
    readonly property real spacingColumn: 5
    property int rowChoosen: -1
    property int columnChoosen: -1
    property int rowAddColor: 3
    property int columnAddColor: 0
    property var userDefineColor01: ["transparent", "transparent", "transparent", "transparent",
                                     "transparent", "transparent", "transparent"]
    property var userDefineColor02: ["transparent", "transparent", "transparent", "transparent",
                                     "transparent", "transparent", "transparent"]
    property bool needUpdateColor: false

    signal close()

    function changeTranslator() {
        appController.retranslate()
    }

    // The user-slot list of palette row 3 or 4. Slots hold colour texts: a
    // colour value read from a property would follow later changes of it.
    function userList(row) {
        return row === 3 ? userDefineColor01 : userDefineColor02
    }

    // Whether the user slot in `row` (3 or 4), `column` holds a colour.
    function isSlotFilled(row, column) {
        if (row === 3)
            return (rowAddColor - 3) * 7 + columnAddColor > column || columnAddColor === -1
        return rowAddColor !== 3 && (columnAddColor > column || columnAddColor === -1)
    }

    function isUserSlotSelected() {
        return (rowChoosen === 3 || rowChoosen === 4) && rowChoosen !== -1 && columnChoosen !== -1
    }

    function chooseFromSquare(localX, localY) {
        var s = Math.max(0, Math.min(255, Math.round(255 - localY)))
        var v = Math.max(0, Math.min(255, Math.round(255 - localX)))
        colorMain = appController.convertColor(Math.round(sl01.value), s, v)
        if (isUserSlotSelected()) {
            userList(rowChoosen)[columnChoosen] = colorMain.toString()
            needUpdateColor = !needUpdateColor
        }
    }

    function addUserColor() {
        columnAddColor = columnAddColor + 1
        if (columnAddColor > 7) {
            if (rowAddColor === 3) {
                rowAddColor = 4
                columnAddColor = 1
            } else {
                rowAddColor = -1
                columnAddColor = -1
            }
        }
        console.log("SWColorPicker add colour: row", rowAddColor, "column", columnAddColor - 1)
        if (rowAddColor === -1 && columnAddColor === -1)
            return
        userList(rowAddColor)[columnAddColor - 1] = colorMain.toString()
        rowChoosen = rowAddColor
        columnChoosen = columnAddColor - 1
        needUpdateColor = !needUpdateColor
    }

    anchors.fill: parent
    color: KitTheme.panelColor
    radius: 2

    Component.onCompleted: {
        sl01.value = 78
        rectMain.endColor = Qt.hsva(sl01.value / 360, 1, 1, 1)
    }

    // Saturation/value square. rectMain is turned a quarter clockwise, so in
    // its frame x runs down the screen and y runs leftwards from the right edge.
    Item {
        id: colorPicker
        objectName: "colorPicker"
        width: 256
        height: 256
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 * KitTheme.heightScale

        Rectangle {
            id: rectMain
            objectName: "rectMain"
            property color endColor: "#ffffffff"
            anchors.fill: parent
            rotation: 90
            gradient: Gradient {
                GradientStop { position: 0.0; color: rectMain.endColor }
                GradientStop { position: 1.0; color: "#FFFFFFFF" }
            }

            MouseArea {
                id: mouseRec
                objectName: "mouseRec"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.BlankCursor
                onPositionChanged: {
                    pointRec.visible = true
                    pointRec.x = Math.max(-4, Math.min(247, mouse.x - 6))
                    pointRec.y = Math.max(-4, Math.min(247, mouse.y - 6))
                }
                onClicked: root.chooseFromSquare(mouse.x, mouse.y)
            }
        }

        Rectangle {
            id: recColorMainBackground
            anchors.fill: parent
            rotation: 180
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#FF000000" }
                GradientStop { position: 1.0; color: "#00000000" }
            }
        }

        // The marker, in the same turned frame as mouseRec, above both layers.
        Item {
            anchors.fill: parent
            rotation: 90

            Item {
                id: pointRec
                objectName: "pointRec"
                width: 12
                height: 12
                visible: false

                Rectangle {
                    x: 1
                    y: 1
                    width: 12
                    height: 12
                    radius: 6
                    color: "transparent"
                    border.width: 1
                    border.color: KitTheme.shadowColor
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 1
                    border.color: KitTheme.inkColor

                    Rectangle {
                        x: 1
                        y: 1
                        width: 10
                        height: 10
                        radius: 5
                        color: "transparent"
                        border.width: 1
                        border.color: KitTheme.frameColor
                    }
                }
            }
        }
    }

    Rectangle {
        id: colorSlider
        objectName: "colorSlider"
        width: 256
        height: 25
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: colorPicker.bottom
        anchors.topMargin: 12 * KitTheme.heightScale
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#ff0000" }
            GradientStop { position: 0.1666; color: "#ffff00" }
            GradientStop { position: 0.3332; color: "#00ff00" }
            GradientStop { position: 0.4998; color: "#00ffff" }
            GradientStop { position: 0.6664; color: "#0000ff" }
            GradientStop { position: 0.834; color: "#ff00ff" }
            GradientStop { position: 1.0; color: "#ff0000" }
        }
    }

    Slider {
        id: sl01
        objectName: "sl01"
        width: 275
        height: 12
        padding: 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: colorSlider.top
        anchors.bottomMargin: -7 * KitTheme.heightScale
        from: 0
        to: 359
        stepSize: 1
        value: 0
        onValueChanged: {
            sl02.value = value
            rectMain.endColor = Qt.hsva(value / 360, 1, 1, 1)
        }
        background: Item {}
        handle: Image {
            x: sl01.leftPadding + sl01.visualPosition * (sl01.availableWidth - 12)
            y: sl01.topPadding + sl01.availableHeight / 2 - 6
            width: 12
            height: 12
            source: "qrc:/resource/Triangle.png"
        }
    }

    Slider {
        id: sl02
        objectName: "sl02"
        width: 275
        height: 12
        padding: 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: colorSlider.top
        anchors.topMargin: 18 * KitTheme.heightScale
        from: 0
        to: 359
        stepSize: 1
        value: 0
        onValueChanged: sl01.value = value
        background: Item {}
        handle: Image {
            x: sl02.leftPadding + sl02.visualPosition * (sl02.availableWidth - 12)
            y: sl02.topPadding + sl02.availableHeight / 2 - 6
            width: 12
            height: 12
            source: "qrc:/resource/Triangle_Up.png"
        }
    }

    Item {
        id: colorSelect
        objectName: "colorSelect"
        x: 8
        y: colorSlider.y + colorSlider.height + 16
        width: root.width - 16
        height: 140

        Column {
            spacing: root.spacingColumn

            Row {
                spacing: root.spacingRow
                Repeater {
                    id: rpRow01
                    objectName: "rpRow01"
                    readonly property int rowValue: 1
                    model: ["#d1c0a9", "#8654c6", "#54c659", "#c69b54", "#c654a0", "#c6bd54", "#5954c6"]
                    delegate: presetCell
                }
            }

            Row {
                spacing: root.spacingRow
                Repeater {
                    id: rpRow02
                    objectName: "rpRow02"
                    readonly property int rowValue: 2
                    model: ["#36dd24", "#8726db", "#dbb826", "#545cc6", "#d6cc0d", "#12b58a", "#492400"]
                    delegate: presetCell
                }
            }

            Row {
                spacing: root.spacingRow
                Repeater {
                    id: rpRow03
                    objectName: "rpRow03"
                    readonly property int rowValue: 3
                    property color selectedColor: root.colorMain
                    model: 7
                    delegate: userCell
                    onSelectedColorChanged: root.liveEdit(rpRow03)
                }
            }

            Row {
                spacing: root.spacingRow
                Repeater {
                    id: rpRow04
                    objectName: "rpRow04"
                    readonly property int rowValue: 4
                    property color selectedColor: root.colorMain
                    model: 7
                    delegate: userCell
                    onSelectedColorChanged: root.liveEdit(rpRow04)
                }
            }
        }
    }

    // With a user slot of `repeater`'s row selected, a new choice recolours it.
    function liveEdit(repeater) {
        if (rowChoosen !== repeater.rowValue || columnChoosen < 0)
            return
        var cell = repeater.itemAt(columnChoosen)
        if (cell)
            cell.color = repeater.selectedColor
        userList(repeater.rowValue)[columnChoosen] = repeater.selectedColor.toString()
    }

    Component {
        id: presetCell
        Rectangle {
            readonly property int rowValue: parent === rpRow01.parent ? 1 : 2
            width: root.widthSubRec
            height: root.heightSubRec
            color: modelData
            border.color: KitTheme.pickerFrameColor
            border.width: root.rowChoosen === rowValue && root.columnChoosen === index ? 2 : 0

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    console.log("SWColorPicker preset cell", parent.rowValue, index)
                    // The selection moves first, so a selected user slot keeps its colour.
                    root.rowChoosen = parent.rowValue
                    root.columnChoosen = index
                    root.colorMain = modelData
                }
            }
        }
    }

    Component {
        id: userCell
        Rectangle {
            id: cell
            readonly property int rowValue: parent === rpRow03.parent ? 3 : 4
            readonly property bool filled: root.isSlotFilled(rowValue, index)
            width: root.widthSubRec
            height: root.heightSubRec
            color: root.userList(rowValue)[index]
            border.color: KitTheme.pickerFrameColor
            border.width: filled && root.rowChoosen === rowValue && root.columnChoosen === index ? 2 : 0

            MouseArea {
                anchors.fill: parent
                property bool valueNeedUpdate: root.needUpdateColor
                onValueNeedUpdateChanged: {
                    if (root.rowChoosen !== cell.rowValue || root.columnChoosen !== index)
                        return
                    cell.color = root.userList(cell.rowValue)[index]
                    if (cell.rowValue === 3)
                        console.log("SWColorPicker repaint user slot", index)
                    if (cell.rowValue === 4 && root.columnAddColor === 7) {
                        root.columnAddColor = -1
                        root.rowAddColor = -1
                    }
                }
                onClicked: {
                    if (!cell.filled)
                        return
                    console.log("SWColorPicker user cell", cell.rowValue, index)
                    root.rowChoosen = cell.rowValue
                    root.columnChoosen = index
                    root.colorMain = cell.color
                }
            }
        }
    }

    Rectangle {
        id: addColor
        objectName: "addColor"
        width: root.widthSubRec
        height: root.heightSubRec
        x: colorSelect.x + (root.columnAddColor === 7 ? 0 : root.columnAddColor * (root.widthSubRec + root.spacingRow))
        y: colorSelect.y + (root.columnAddColor === 7 ? root.rowAddColor : root.rowAddColor - 1)
           * (root.heightSubRec + root.spacingColumn)
        z: 1
        color: "transparent"
        border.width: 1
        border.color: KitTheme.frameColor
        visible: root.rowAddColor !== -1 && root.columnAddColor !== -1
        enabled: visible

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: 1
            color: KitTheme.entryColor
        }
        Rectangle {
            anchors.centerIn: parent
            width: 1
            height: parent.height / 2
            color: KitTheme.entryColor
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.addUserColor()
        }
    }

    CustomButtonWhiteBorder {
        id: okBtn
        buttonText: qsTr("OK")
        objectName: "okBtn"
        width: 70 * KitTheme.widthScale
        height: baseSmallButtonHeight
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: colorSelect.x
        anchors.bottomMargin: colorSelect.x
        onClicked: root.close()
    }
}
