import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The inner tab view of the Monitor tab in the full mode: the monitor pages
// ("User Defined") and the online-device monitor ("Online Device(s)").
TabView {
    id: monitorTabView
    readonly property Setting settingQML: SharedContext.setting

    // The monitor-only mode, as the Monitor tab gives it.
    property bool isOnlyMonitor: false
    property alias monitorWindow: monitorWindow
    property alias onlineDeviceMonitor: onlineDeviceMonitor

    function changeTranslator() {
        appController.retranslate()
    }

    style: TabViewStyle {
        frameOverlap: 1
        tab: Rectangle {
            objectName: "monitorTabHeader" + styleData.index
            implicitWidth: 180 * KitTheme.widthScale
            implicitHeight: 40 * KitTheme.heightScale
            color: styleData.selected ? KitTheme.barColor : KitTheme.monitorBarColor
            border.color: "transparent"

            Text {
                id: text
                anchors.centerIn: parent
                text: styleData.title
                color: styleData.selected ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
                font.pixelSize: largeFontSize * 1.1
            }
        }
    }

    // Beside the tabs: a hidden tab leaves the window's drawing.
    HiddenChildRelease {
        id: hiddenTabRelease
    }

    Tab {
        id: monitorWindow
        title: settingQML.windowName_UserDefine
        objectName: "monitorWindow"

        CustomMonitorWindow {
            objectName: "monitorWindowView"
            isMonitorModeScreen: false
            isOnlyMonitor: monitorTabView.isOnlyMonitor
            onVisibleChanged: {
                console.debug("CustomMonitorTabView: page view visible " + visible)
                if (!visible)
                    hiddenAllPopup()
            }
        }

        onVisibleChanged: {
            if (!visible)
                hiddenTabRelease.release()
        }
    }

    Tab {
        id: onlineDeviceMonitor
        title: qsTr("Online Device(s)")
        objectName: "onlineDeviceMonitor"

        CustomOnlineDeviceMonitor {}

        onVisibleChanged: {
            if (!visible)
                hiddenTabRelease.release()
        }
    }
}
