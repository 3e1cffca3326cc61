import QtQuick 2.15

// The first header cell of a range list: a check mark that checks or clears every row.
CustomResizeHeader {
    id: checkHeader

    // The mark itself (its `isAllCheck` is the state the owner flips).
    property alias allCheck: recCheckBoxAllCheck

    signal allCheckClicked()

    itemColor: "lightgray"

    KitCheckMark {
        id: recCheckBoxAllCheck
        objectName: "recCheckBoxAllCheck"
        accessibleName: qsTranslate("KitControls", "Select all")
        property bool isAllCheck: false
        height: 14 * heightScale
        anchors.centerIn: parent
        checked: isAllCheck
        markSource: "qrc:/resource/CheckIcon.png"
        markObjectName: "imgCheckedAllState"
        onClicked: checkHeader.allCheckClicked()
    }
}
