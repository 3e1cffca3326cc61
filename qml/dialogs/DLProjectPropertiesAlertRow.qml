import QtQuick 2.15

// One event of the Monitor tab: its name and the two boxes that choose
// whether it raises an alert and whether it is logged. Each box hands its
// state to the dialog's edit copy under alertField / logField. labelObjectName,
// alertObjectName and logObjectName are the objectNames of the name and the boxes.
Row {
    id: recAlertRow

    property alias text: txtAlertRowName.text
    property string labelObjectName: ""
    property string alertObjectName: ""
    property string logObjectName: ""
    property string alertField: ""
    property string logField: ""

    readonly property alias alertBox: checkboxAlert
    readonly property alias logBox: checkboxLog

    width: parent.width
    height: recMonitorTab.rowHeight

    KitLabel {
        id: txtAlertRowName
        objectName: recAlertRow.labelObjectName
        width: parent.width / 3
        font.pixelSize: boldFontSize
        elide: Text.ElideRight
    }
    Item {
        width: parent.width / 6
        height: parent.height
        CustomCheckbox {
            id: checkboxAlert
            objectName: recAlertRow.alertObjectName
            accessibleName: recAlertRow.text + ", " + subAlert
            anchors.centerIn: parent
            onCheckedChanged: recProjectProperties.setPreferenceFlag(recAlertRow.alertField, checked)
        }
    }
    Item {
        width: parent.width / 6
        height: parent.height
        CustomCheckbox {
            id: checkboxLog
            objectName: recAlertRow.logObjectName
            accessibleName: recAlertRow.text + ", " + subLogging
            anchors.centerIn: parent
            onCheckedChanged: recProjectProperties.setPreferenceFlag(recAlertRow.logField, checked)
        }
    }
}
