import QtQuick 2.15

// One section of the coordination legend: a title bar and, when open, a
// separator line and the rows of its layer. An open section fits itself to
// its rows when opened and again when `listChanged` flips (or, with
// `followsRows`, keeps following them from that flip on); `openHeight` gives
// a fixed height instead.
Rectangle {
    id: section

    property string key: ""
    property alias checkKey: sectionTitle.checkKey
    property alias markObjectName: sectionTitle.markObjectName
    property alias title: sectionTitle.text
    property alias checked: sectionTitle.checked
    property alias leftMargin: sectionTitle.leftMargin
    property string listObjectName: ""
    // The owner of the row geometry (name and range columns).
    property Item layout: null
    property alias model: lvRows.model
    property alias delegate: lvRows.delegate
    property alias list: lvRows
    property real rowsHeight: (layout ? layout.rowHeight : 0) * lvRows.count
    property real shownRowsHeight: lvRows.height
    property real openHeight: -1
    property bool followsRows: false
    property bool listChanged: false

    property bool open: false
    property bool following: false
    property real fittedHeight: 0

    signal checkClicked()

    function toggle() {
        following = false
        fittedHeight = content.height
        open = !open
    }

    objectName: "rec" + key
    width: parent.width
    height: !open ? sectionTitle.height
                  : openHeight >= 0 ? openHeight
                                    : sectionTitle.height + (following ? content.height : fittedHeight)
    color: "transparent"
    clip: true

    onListChangedChanged: {
        if (!open)
            return
        if (followsRows)
            following = true
        else
            fittedHeight = content.height
    }

    FCLegendTitle {
        id: sectionTitle
        key: section.key
        open: section.open
        shownWidth: section.layout ? Math.min(width, section.layout.width) : width
        onCheckClicked: section.checkClicked()
        onArrowClicked: section.toggle()
    }

    Rectangle {
        id: content
        objectName: "rec" + section.key + "Content"
        y: 20 * KitTheme.heightScale
        width: parent.width
        height: line.height + section.shownRowsHeight
        color: "transparent"

        Rectangle {
            id: line
            objectName: "rec" + section.key + "Line"
            width: parent.width
            height: 2 * KitTheme.heightScale
            color: KitTheme.legendColor
        }
        ListView {
            id: lvRows
            property Item layout: section.layout
            objectName: section.listObjectName
            y: line.height
            width: parent.width
            height: section.rowsHeight
            interactive: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }
    }
}
