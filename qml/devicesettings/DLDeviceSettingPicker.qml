import QtQuick 2.15
import QtQuick.Controls 2.15

// A group or channel selector of a receiver channel column: a small framed
// button that shows the entry chosen (its face) and opens a white list of
// entries below it. Up and Down step through the list (stepped), Space opens
// it where `spaceOpens`, Return hides the focus frame; a click on an entry
// emits picked(position, entry). The owner fills the list each time the
// button takes the focus (listWanted(true)) or the list opens or closes
// (listWanted(false)).
//
// The face follows `boundFace` until the owner shows a text of its own with
// show(); from then on it keeps what was shown last.
Rectangle {
    id: picker

    property string boundFace: ""
    property string shownFace: ""
    property bool faceShown: false
    // Where Tab leads; the column's tab chain sets it.
    property Item nextTabTarget: null
    property Item tabFallback: null
    property bool needToHideFocus: false
    property bool spaceOpens: false
    // The entries show the blank symbol instead of their text.
    property bool entriesBlank: false
    property color scrollbarBack: "#192126"
    property alias faceName: pickerFace.objectName
    property alias menuName: pickerMenu.objectName
    property alias listName: pickerList.objectName
    property string entryName: ""
    property alias face: pickerFace
    property alias list: pickerList
    property alias menu: pickerMenu

    signal stepped(int delta)
    signal picked(int position, string entry)
    signal listWanted(bool byFocus)

    function show(text) {
        shownFace = text
        faceShown = true
    }

    function triggered() {
        needToHideFocus = false
        pickerMenu.open()
    }

    width: 40 * widthScale
    height: heightItem
    color: enabled ? "transparent" : "#606569"
    radius: 2 * widthScale
    border.width: widthScale * 1
    border.color: (activeFocus && !needToHideFocus) || pickerMenu.activeFocus
                  ? settingQML.focusedButtonBoderColor : baseTextColor
    KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : tabFallback
    Keys.onPressed: {
        if (event.key === Qt.Key_Return) {
            needToHideFocus = true
            event.accepted = true
        } else if (event.key === Qt.Key_Space && spaceOpens) {
            triggered()
            event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            stepped(-1)
            event.accepted = true
        } else if (event.key === Qt.Key_Down) {
            stepped(1)
            event.accepted = true
        }
    }
    onActiveFocusChanged: {
        if (activeFocus)
            listWanted(true)
        else
            needToHideFocus = false
    }

    Text {
        id: pickerFace
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: baseTextColor
        font.pixelSize: 12 * heightScale
        text: picker.faceShown ? picker.shownFace : picker.boundFace
    }

    DLDeviceSettingOpenMark {}

    MouseArea {
        anchors.fill: parent
        onClicked: picker.triggered()
    }

    Menu {
        id: pickerMenu
        x: 0
        y: picker.height
        padding: 0
        focus: true
        background: Item {}
        onVisibleChanged: picker.listWanted(false)

        contentItem: Rectangle {
            implicitWidth: pickerList.width
            implicitHeight: pickerList.height + 6
            clip: true
            color: "#ffffff"
            radius: 3 * widthScale

            ListView {
                id: pickerList

                // The entry last chosen or stepped to.
                property int currentIndex: -1

                y: 3 * heightScale
                width: picker.width
                height: 5 * picker.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: []
                delegate: Rectangle {
                    width: picker.width
                    height: picker.height
                    color: entryArea.containsMouse ? "#7da7b2" : "#ffffff"

                    Text {
                        id: entryText
                        objectName: picker.entryName
                        anchors.centerIn: parent
                        text: picker.entriesBlank ? settingQML.defaultBlankSymbol : modelData
                        color: "#212c33"
                        font.pixelSize: normalFontSize
                    }

                    MouseArea {
                        id: entryArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: picker.picked(index, entryText.text)
                    }
                }
            }

            CustomScrollbar {
                flickable: pickerList
                handleSize: 5 * widthScale
                colorBackScrollBar: picker.scrollbarBack
            }
        }
    }
}
