import QtQuick 2.15

// The house check mark: a square with a thin white border that shows the
// check picture while checked. A click emits clicked(); the box changes
// checked by itself only when togglesItself is set, otherwise the owner
// decides (usually by flipping the value that checked is bound to).
// markObjectName and areaObjectName name the inner picture and pointer area
// for findChild; clickOnMarkOnly narrows the pointer area to the picture's
// square.
//
// With takesFocus the box is in the Tab chain; Space and Return then act
// like a click, and a frame in focusFrameColor stands round the box while it
// has the focus. Its accessible name is accessibleName (what the box is
// for; the text beside it is the owner's).
Rectangle {
    id: kitCheckMark

    property bool checked: false
    property bool togglesItself: false
    property url markSource: "qrc:/resource/CheckIcon.png"
    // The picture's share of the box.
    property real markScale: 4 / 5
    property string markObjectName: ""
    property string areaObjectName: ""
    // Only the picture's square takes clicks, not the border around it.
    property bool clickOnMarkOnly: false
    property bool takesFocus: false
    property color focusFrameColor: KitTheme.focusColor
    property string accessibleName: ""
    // The border while the box is disabled.
    property color disabledBorderColor: KitTheme.frameColor
    // The pointer area follows the pointer: pointerEntered() and
    // pointerExited() tell when it comes over the box and leaves it (for
    // the hints of the footer line).
    property bool hoverEnabled: false
    // The pointer area takes clicks; false lets them through to what lies
    // below while the box stays enabled (Space and Return still act).
    property bool clickable: true

    readonly property alias mark: kitCheckMarkImage

    signal clicked()
    signal pointerEntered()
    signal pointerExited()

    function activate() {
        if (kitCheckMark.togglesItself)
            kitCheckMark.checked = !kitCheckMark.checked
        kitCheckMark.clicked()
    }

    width: height
    height: 15 * KitTheme.heightScale
    color: "transparent"
    border.color: enabled ? KitTheme.frameColor : disabledBorderColor
    border.width: 1 * KitTheme.widthScale
    activeFocusOnTab: takesFocus

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: {
        if (enabled)
            activate()
    }

    Keys.onPressed: {
        if (!kitCheckMark.takesFocus)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                kitCheckMark.activate()
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2 * KitTheme.widthScale
        color: "transparent"
        border.width: 1 * KitTheme.widthScale
        border.color: kitCheckMark.focusFrameColor
        visible: kitCheckMark.takesFocus && kitCheckMark.activeFocus
    }

    Image {
        id: kitCheckMarkImage
        objectName: kitCheckMark.markObjectName
        anchors.centerIn: parent
        height: parent.height * kitCheckMark.markScale
        width: height
        fillMode: Image.PreserveAspectFit
        source: kitCheckMark.checked ? kitCheckMark.markSource : ""
    }

    MouseArea {
        id: kitCheckMarkArea
        objectName: kitCheckMark.areaObjectName
        anchors.fill: kitCheckMark.clickOnMarkOnly ? kitCheckMarkImage : kitCheckMark
        hoverEnabled: kitCheckMark.hoverEnabled
        onEntered: kitCheckMark.pointerEntered()
        onExited: kitCheckMark.pointerExited()
        enabled: kitCheckMark.clickable
        onClicked: kitCheckMark.activate()
    }
}
