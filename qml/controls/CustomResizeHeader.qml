import QtQuick 2.15
import QtQuick.Controls 2.15

// The header cell of a list column: the column name, an optional sort arrow
// and a drag handle at the right edge for resizing the column. The name
// shows whole whenever it fits left of the separator (moving into its left
// margin when it must); the sort arrow follows it where there is room for
// it. A name too long for the column ends in "…" (never less than the "…"
// itself) left of the arrow and shows in full as a tooltip.
Rectangle {
    id: recResizableHeader

    property real minimumWidth: 0
    property string text: ""
    property bool resizable: true
    property bool isSortFrequencyChannel: false
    property color itemColor: KitTheme.secondaryTextColor
    property bool sorted: false
    property bool haveSortImage: false
    property int sortDirection: 2
    property real textLeftMargin: KitTheme.widthScale * 10
    property color colorText: KitTheme.secondaryTextColor
    property real fontSizeHeader: KitTheme.normalFontSize

    // The room the sort arrow takes right of the name.
    readonly property real sortImageRoom: haveSortImage ? imgButtonSorted.width + KitTheme.widthScale * 5 : 0
    // The room for the name and the arrow: from the left margin up to a
    // pixel before the separator (the drag handle is invisible; a name may
    // lie over it).
    readonly property real contentRoom: width - textLeftMargin - KitTheme.widthScale * 2
    // A name too long for that room but not for the header moves left into
    // the margin (down to 2 px) and shows whole.
    readonly property real narrowestMargin: Math.min(textLeftMargin, KitTheme.widthScale * 2)
    readonly property bool textFits: txtHeaderName.implicitWidth <= width - narrowestMargin - KitTheme.widthScale * 2
    readonly property bool textElided: txtHeaderName.truncated

    signal seperatorMoved(real movement)
    signal headerClick()

    color: "transparent"
    clip: true
    height: parent ? parent.height : 0

    Rectangle {
        id: recHeaderContent
        // Moved left of the margin only when the name (or even "…") needs it.
        x: Math.max(0, Math.min(recResizableHeader.textLeftMargin,
                                recResizableHeader.width - KitTheme.widthScale * 2 - txtHeaderName.width))
        height: parent.height
        width: txtHeaderName.width + imgButtonSorted.width + imgButtonSorted.width / 2 + KitTheme.widthScale * 2
        color: "transparent"

        Text {
            id: txtHeaderName
            objectName: "txtHeaderName"
            x: 0
            width: recResizableHeader.textFits
                   ? implicitWidth
                   : Math.max(tmEllipsis.advanceWidth,
                              recResizableHeader.contentRoom - recResizableHeader.sortImageRoom)
            height: parent.height
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: recResizableHeader.colorText
            font.pixelSize: recResizableHeader.fontSizeHeader
            text: recResizableHeader.text
        }

        TextMetrics {
            id: tmEllipsis
            font: txtHeaderName.font
            text: "\u2026"
        }

        Image {
            id: imgButtonSorted
            objectName: "imgButtonSorted"
            height: recResizableHeader.height / 2
            width: height
            anchors.verticalCenter: parent.verticalCenter
            x: txtHeaderName.width + KitTheme.widthScale * 5
            fillMode: Image.PreserveAspectFit
            // Only where it fits whole beside the name.
            visible: recResizableHeader.haveSortImage
                     && x + width <= recResizableHeader.width - KitTheme.widthScale * 2 - recHeaderContent.x
            source: recResizableHeader.sortDirection === 2 ? "qrc:/resource/SortDownIcon_Unselected.png"
                                                           : "qrc:/resource/SortUpIcon_UnSelected.png"
        }
    }

    Rectangle {
        id: recSeparator
        objectName: "recSeparator"
        width: KitTheme.widthScale * 1
        height: parent.height / 2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: recResizableHeader.itemColor
        visible: recResizableHeader.resizable
    }

    MouseArea {
        id: maResize
        objectName: "maResize"
        property point lastMousePos: Qt.point(0, 0)
        width: KitTheme.widthScale * 5
        height: parent.height
        anchors.right: parent.right
        cursorShape: Qt.SizeHorCursor
        visible: recResizableHeader.resizable
        enabled: recResizableHeader.resizable
        onPressed: lastMousePos = Qt.point(mouse.x, mouse.y)
        onMouseXChanged: {
            if (pressed)
                recResizableHeader.seperatorMoved(mouseX - lastMousePos.x)
        }
    }

    MouseArea {
        id: maHeaderClick
        objectName: "maHeaderClick"
        anchors.left: parent.left
        height: parent.height
        width: parent.width - KitTheme.widthScale * 5
        hoverEnabled: recResizableHeader.textElided
        ToolTip.visible: recResizableHeader.textElided && containsMouse
        ToolTip.delay: 500
        ToolTip.text: recResizableHeader.text
        onClicked: {
            recResizableHeader.sorted = !recResizableHeader.sorted
            if (recResizableHeader.haveSortImage)
                recResizableHeader.sortDirection = recResizableHeader.sortDirection === 2 ? 1 : 2
            recResizableHeader.headerClick()
        }
    }
}
