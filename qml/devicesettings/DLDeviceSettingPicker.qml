import QtQuick 2.15
import QtQuick.Controls 2.15

// A group or channel selector of a receiver channel column: the kit's
// drop-down as a small framed button that shows the entry chosen (its face)
// and opens a white list of five rows below it. Up and Down step through the
// list (stepped), Space opens it where `spaceOpens`, Return hides the focus
// frame; a click on an entry emits picked(index, entry). The owner fills the
// list each time the button takes the focus (listWanted(true)) or the list
// opens or closes (listWanted(false)), and keeps the entry last chosen or
// stepped to in list.currentIndex.
//
// The face follows `boundFace` until the owner shows a text of its own with
// show(); from then on it keeps what was shown last.
KitDropDown {
    id: picker
    readonly property Setting settingQML: SharedContext.setting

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
    property color scrollbarBack: KitTheme.scrollTrackColor
    property alias faceObjectName: picker.textObjectName
    readonly property Item face: label

    signal stepped(int delta)
    signal listWanted(bool byFocus)

    function show(text) {
        shownFace = text
        faceShown = true
    }

    function triggered() {
        needToHideFocus = false
        open()
    }

    width: 40 * KitTheme.widthScale
    height: heightItem
    color: enabled ? "transparent" : KitTheme.inactiveColor
    radius: 2 * KitTheme.widthScale
    border.width: KitTheme.widthScale * 1
    border.color: (activeFocus && !needToHideFocus) || menu.activeFocus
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

    text: faceShown ? shownFace : boundFace
    labelX: 0
    label.width: width
    label.height: height
    label.horizontalAlignment: Text.AlignHCenter
    label.font.pixelSize: 12 * KitTheme.heightScale
    arrowSize: height / 3 + 3 * KitTheme.heightScale
    arrowRightMargin: 4 * KitTheme.widthScale
    opensOnClick: false
    onClicked: triggered()

    model: []
    entryHeight: height
    listY: 3 * KitTheme.heightScale
    listHeight: 5 * height
    popupHeight: listHeight + 6
    popupColor: KitTheme.entryColor
    popupRadius: 3 * KitTheme.widthScale
    entryTextCentred: true
    entryTextColor: KitTheme.menuTextColor
    entryStandIn: entriesBlank ? settingQML.defaultBlankSymbol : ""
    // The owner's entryObjectName names each row's text.
    entryTextObjectName: entryObjectName
    scrollBarShown: true
    scrollBarAsNeeded: true
    scrollBarHandleSize: 5 * KitTheme.widthScale
    scrollBarBackColor: scrollbarBack

    Connections {
        target: picker.menu
        function onVisibleChanged() { picker.listWanted(false) }
    }
}
