import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down list whose open list looks like a menu. The entries' height
// (`heightItem`) and border width (`KitTheme.widthScale`) come from the document that
// uses the box.
ComboBox {
    id: parentComboBox
    readonly property Setting settingQML: SharedContext.setting

    property string bgColor: KitTheme.listHoverColor
    // True after Enter was pressed in the box: the users then draw no focus frame.
    property bool needToHideFocus: false

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    onActiveFocusChanged: {
        if (!activeFocus)
            needToHideFocus = false
    }
    onCurrentIndexChanged: needToHideFocus = false
    onPressedChanged: needToHideFocus = false
    Keys.onPressed: {
        if (event.key === settingQML.valueOfKeyEnter)
            needToHideFocus = true
    }

    delegate: ItemDelegate {
        width: parentComboBox.width
        height: heightItem
        hoverEnabled: true
        contentItem: Text {
            x: parent.x
            y: parent.y
            text: modelData
            color: KitTheme.menuTextColor
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            id: bgItem
            anchors.fill: parent
            color: "transparent"
            border.color: KitTheme.frameColor
            border.width: KitTheme.widthScale
        }
        onHoveredChanged: bgItem.color = hovered ? parentComboBox.bgColor : "transparent"
    }

    popup: Popup {
        x: parent ? parent.x : 0
        y: parentComboBox.y + parentComboBox.height
        width: parentComboBox.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            clip: true
            interactive: true
            implicitHeight: contentHeight
            height: contentHeight
            boundsBehavior: Flickable.StopAtBounds
            // The entries exist only while the list is open.
            model: parentComboBox.popup.visible ? parentComboBox.delegateModel : null
            currentIndex: parentComboBox.highlightedIndex
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
