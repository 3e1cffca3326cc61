import QtQuick 2.15
import QtQuick.Controls 2.15

// The pop-up that names and colours a group of a monitor view (a new one or
// the one being edited): a title bar to drag it by and to close it, the name
// field (at most 30 bytes of UTF-8), the colour box and OK. The view holding
// it sets the texts, the colour shown, and answers the three signals.
Menu {
    id: menuEditGroupPopup
    objectName: "menuEditGroupPopup"

    // The colour the box shows (the colour picker's present colour).
    property color pickedColour: "white"
    // OK sits under the middle of the name field, or flush with its right end.
    property bool okCentred: true

    property alias recEditGroupSub: recEditGroupSub
    property alias txtMonitorGroupSetting: editGroupTitle.txtHeaderTitle
    property alias txtNameG: txtNameG
    property alias ftInputG: ftInputG
    property alias txtColor: txtColor
    property alias recClolor: recClolor
    // OK's label, and its text.
    readonly property Item txtBtnOKG: btnOKG.label
    property alias okText: btnOKG.text

    signal closeClicked()
    signal colourClicked()
    signal okClicked()

    width: 380 * KitTheme.widthScale
    height: 175 * KitTheme.heightScale
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "transparent" }

    contentItem: Rectangle {
        id: recEditGroupSub
        objectName: "recEditGroupSub"
        width: menuEditGroupPopup.width
        height: menuEditGroupPopup.height
        implicitWidth: width
        implicitHeight: height
        color: KitTheme.panelColor
        radius: 2 * KitTheme.widthScale

        KitTitleBar {
            id: editGroupTitle
            objectName: "editGroupTitle"
            width: parent.width
            rowHeight: 25 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            radiusAboveRow: false
            systemDrawsTitle: false
            hostWindow: menuEditGroupPopup
            titleObjectName: "txtMonitorGroupSetting"
            titleX: 5 * KitTheme.widthScale
            titleCentred: true
            closeObjectName: "imgCloseEditGroupWindow"
            closeRightMargin: 5 * KitTheme.widthScale
            onCloseClicked: menuEditGroupPopup.closeClicked()
        }

        Text {
            id: txtNameG
            objectName: "txtNameG"
            anchors.right: recFtInputG.left
            anchors.rightMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: recFtInputG.verticalCenter
            font.pixelSize: KitTheme.normalFontSize
            color: baseTextColor
        }

        Rectangle {
            id: recFtInputG
            x: 40 * KitTheme.widthScale
            y: editGroupTitle.height + 20 * KitTheme.heightScale
            width: 320 * KitTheme.widthScale
            height: 25 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            color: "transparent"
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale
            clip: true

            CustomGiveFocusOnCompleteTextInput {
                id: ftInputG
                objectName: "ftInputG"
                property string preText: ""
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                font.pixelSize: KitTheme.normalFontSize
                color: baseTextColor
                horizontalAlignment: TextInput.AlignLeft
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 30
                // An edit past 30 bytes of UTF-8 is undone at once.
                onTextChanged: {
                    if (appController.getTextLengthInBytes(text) > maximumLength)
                        text = preText
                    else
                        preText = text
                }
            }
        }

        Text {
            id: txtColor
            objectName: "txtColor"
            anchors.right: recClolor.left
            anchors.rightMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: recClolor.verticalCenter
            font.pixelSize: KitTheme.normalFontSize
            color: baseTextColor
        }

        Rectangle {
            id: recClolor
            objectName: "recClolor"
            x: 40 * KitTheme.widthScale
            y: recFtInputG.y + recFtInputG.height + 10 * KitTheme.heightScale
            width: 25 * KitTheme.widthScale
            height: 25 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            border.color: KitTheme.inkColor
            border.width: 1 * KitTheme.widthScale
            color: menuEditGroupPopup.pickedColour

            MouseArea {
                anchors.fill: parent
                onClicked: menuEditGroupPopup.colourClicked()
            }
        }

        KitTextButton {
            id: btnOKG
            objectName: "btnOKG"
            width: 60 * KitTheme.widthScale
            height: 25 * KitTheme.heightScale
            x: menuEditGroupPopup.okCentred ? recFtInputG.x + recFtInputG.width / 2 - width / 2
                                            : recFtInputG.x + recFtInputG.width - width
            y: recEditGroupSub.height - height - 10 * KitTheme.heightScale
            radius: 2 * KitTheme.widthScale
            hoverEnabled: false
            labelFills: true
            labelSideMargin: 8
            takesFocus: true
            textObjectName: "txtBtnOKG"
            onClicked: menuEditGroupPopup.okClicked()
        }
    }
}
