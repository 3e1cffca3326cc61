import QtQuick 2.15

// A row of a legend section: a name and a frequency range, in the columns
// the legend lays out.
Rectangle {
    id: row

    property alias name: txtName.text
    property alias range: txtRange.text
    property alias nameObjectName: txtName.objectName
    property alias rangeObjectName: txtRange.objectName
    readonly property Item layout: ListView.view ? ListView.view.layout : null

    width: ListView.view ? ListView.view.width : 0
    height: layout ? layout.rowHeight : 0
    color: "transparent"

    Text {
        id: txtName
        x: row.layout ? row.layout.leftMarginValue : 0
        width: row.layout ? row.layout.freqDeispSettingNameWidth : 0
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: KitTheme.baseTextColor
        font.pixelSize: normalSmallFontSize * 1.2
    }
    Text {
        id: txtRange
        x: row.layout ? row.layout.freqDeispSettingFreqX : 0
        leftPadding: row.layout ? row.layout.freqDeispSettingFreqPadding : 0
        anchors.verticalCenter: parent.verticalCenter
        color: KitTheme.baseTextColor
        font.pixelSize: normalSmallFontSize * 1.2
    }
}
