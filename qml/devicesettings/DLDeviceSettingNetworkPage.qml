import QtQuick 2.15
import QtQuick.Controls 2.15

// Network page of the Device Settings dialogs: the label column and one
// column per device (DLDeviceSettingNetworkColumn); the charger dialog sets
// chargerMode.
Item {
    id: networkContent
    objectName: "networkContent"

    // The charger dialog's rows: charge notifications in place of the
    // audio level one, and the charger's variant of the device column.
    property bool chargerMode: false
    readonly property Item columnRepeater: rpNetworkContent

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        appController.retranslate()
    }

    Flickable {
        id: flkNetworkTab
        objectName: "flkNetworkTab"
        width: parent.width
        height: parent.height - KitTheme.heightScale * 40
        contentHeight: KitTheme.heightScale * 747
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: height < contentHeight
        clip: true

        Rectangle {
            id: recNetworkContentArea
            objectName: "recNetworkContentArea"
            color: "transparent"
            anchors.fill: parent
            clip: networkContent.chargerMode

            NetworkLabelColumn {
                id: recNetworkName
                chargerRows: networkContent.chargerMode
            }

            Repeater {
                id: rpNetworkContent
                objectName: "rpNetworkContent"

                delegate: DLDeviceSettingNetworkColumn {
                    chargerMode: networkContent.chargerMode
                }
            }
        }
    }

    CustomScrollbar {
        flickable: flkNetworkTab
        handleSize: KitTheme.widthScale * 10
    }
}
