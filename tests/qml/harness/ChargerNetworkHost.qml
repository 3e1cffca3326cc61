import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the charger settings dialog around its Network tab: the
// main-window names (scales, fonts, settingQML, the modal count) and the
// dialog-root names the shared device column reads by bare name in charger
// mode (bar, closeBtn, recApplyBtn, needApplyNetwork, isShowingDlg,
// isChangeInfoNetwork, indexNotification, deviceSettingIDArray, heightItem,
// messageDialog, rootDeviceSettingCharger, recNetworkContentArea and the
// charger's 28 row labels at their rows, the shared NetworkLabelColumn).
//
// open() does what the charger dialog does when it is shown: loadPage() (the
// list from appController.getDeviceSetting() when its first record is a
// charger), then both flags cleared. Boxes the rows raise are listed in
// `liveBoxes` until they are destroyed.
Item {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 1000
    height: 840

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 11
    property int largeFontSize: 14
    property color baseTextColor: "white"
    property real baseButtonHeight: 30
    property bool isMacOS: false
    property int isShowModalWindow: 0
    property int currentScreenIndex: 0

    readonly property Setting settingQML: SharedContext.setting

    // The charger dialog's root members.
    property string deviceSettingIDArray: "7:"
    property bool needApplySystem: false
    property bool needApplyNetwork: false
    property int indexNotification: 0
    property bool isShowingDlg: false
    property bool isChangeInfoNetwork: false
    property real marginLeft: widthScale * 14
    property real marginRight: widthScale * 14
    property real heightItem: widthScale * 23

    property var liveBoxes: []
    property alias dialog: rootDeviceSettingCharger
    property alias tabBar: bar

    property Component messageDialog: Component {
        DLMessage {
            Component.onCompleted: mfBaseScreen.liveBoxes = mfBaseScreen.liveBoxes.concat([this])
            Component.onDestruction: {
                var me = this
                mfBaseScreen.liveBoxes = mfBaseScreen.liveBoxes.filter(function (b) { return b !== me })
            }
        }
    }

    function loadPage() {
        var list = appController.getDeviceSetting()
        if (list.length > 0 && list[0].deviceType === settingQML.category_battery_charger)
            rpNetworkContent.model = list
    }

    function open() {
        loadPage()
        needApplySystem = false
        needApplyNetwork = false
    }

    Rectangle {
        id: rootDeviceSettingCharger
        objectName: "rootDeviceSettingCharger"
        anchors.fill: parent
        color: "#2A373E"

        TabBar {
            id: bar
            objectName: "bar"
            x: marginLeft
            y: heightScale * 14
            width: widthScale * 300
            height: heightScale * 30

            TabButton {
                objectName: "systemTabButton"
                text: "System"
            }
            TabButton {
                objectName: "networkTabButton"
                text: "Network"
            }
        }

        Item {
            id: networkContent
            objectName: "networkContent"
            x: marginLeft
            y: bar.y + bar.height
            width: parent.width - 2 * marginLeft
            height: parent.height - y - heightScale * 14

            Flickable {
                id: flkNetworkTab
                objectName: "flkNetworkTab"
                width: parent.width
                height: parent.height - heightScale * 40
                contentHeight: heightScale * 747
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: height < contentHeight
                clip: true

                Rectangle {
                    id: recNetworkContentArea
                    objectName: "recNetworkContentArea"
                    color: "transparent"
                    anchors.fill: parent
                    clip: true

                    NetworkLabelColumn {
                        id: recNetworkName
                        chargerRows: true
                    }

                    Repeater {
                        id: rpNetworkContent
                        objectName: "rpNetworkContent"

                        delegate: DLDeviceSettingNetworkColumn {
                            chargerMode: true
                        }
                    }
                }
            }
        }

        Rectangle {
            id: closeBtn
            objectName: "closeBtn"

            property Item nextTabTarget: null

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: marginRight * 6
            anchors.bottomMargin: marginRight * 2
            width: widthScale * 80
            height: heightScale * 26
            radius: widthScale * 3
            color: "#3D474C"
            border.color: activeFocus ? settingQML.focusedButtonBoderColor : "white"
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : recApplyBtn

            Text {
                anchors.centerIn: parent
                text: "Close"
                color: baseTextColor
                font.pixelSize: normalFontSize
            }
        }

        Rectangle {
            id: recApplyBtn
            objectName: "recApplyBtn"

            property Item backTabTarget: null

            x: closeBtn.x - width - widthScale * 15
            y: closeBtn.y
            width: widthScale * 80
            height: heightScale * 26
            radius: widthScale * 3
            enabled: bar.currentIndex === 0 ? needApplySystem : needApplyNetwork
            color: "#3D474C"
            border.color: activeFocus ? settingQML.focusedButtonBoderColor : (enabled ? "white" : "#69737c")
            KeyNavigation.tab: closeBtn
            KeyNavigation.backtab: backTabTarget !== null ? backTabTarget : closeBtn

            Text {
                anchors.centerIn: parent
                text: "Apply"
                color: baseTextColor
                font.pixelSize: normalFontSize
            }
        }
    }
}
