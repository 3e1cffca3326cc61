import QtQuick 2.15

// The check mark in the first header cell of a range list (a KitHeaderRow
// cell): it checks or clears every row.
Item {
    id: checkHeader

    // The mark itself (its `isAllCheck` is the state the owner flips).
    property alias allCheck: recCheckBoxAllCheck

    signal allCheckClicked()

    KitCheckMark {
        id: recCheckBoxAllCheck
        objectName: "recCheckBoxAllCheck"
        accessibleName: qsTranslate("KitControls", "Select all")
        property bool isAllCheck: false
        height: 14 * KitTheme.heightScale
        anchors.centerIn: parent
        checked: isAllCheck
        markSource: "qrc:/resource/CheckIcon.png"
        markObjectName: "imgCheckedAllState"
        onClicked: checkHeader.allCheckClicked()
    }
}
