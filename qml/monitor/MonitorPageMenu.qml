import QtQuick 2.15
import QtQuick.Controls 2.15

// The page menu of the monitor page view: the page shown and the list of the
// project's monitor pages to choose from.
Rectangle {
    id: pages
    readonly property Setting settingQML: SharedContext.setting

    property alias menuMonitorPopup: menuMonitorPopup
    property alias lvMonitorPopup: lvMonitorPopup
    // The page's name shown on the button.
    readonly property Item txtMonitorChoosen: btnMonitor.label
    readonly property Item img_openMonitorPageList: btnMonitor.arrow
    // The name the window gives the page shown; undefined: the current page's.
    property var chosenName: undefined
    property alias txtPages: txtPages
    objectName: "pages"
    z: 3
    width: 130 * KitTheme.widthScale
    height: 70 * KitTheme.heightScale
    color: "transparent"

    Text {
        id: txtPages
        objectName: "txtPages"
        x: 5 * KitTheme.widthScale
        y: (recbuttonMonitor.y - height) / 2
        color: KitTheme.secondaryTextColor
        font.pixelSize: largeFontSize * 1.2
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: recbuttonMonitor
        x: 5 * KitTheme.widthScale
        y: 35 * KitTheme.heightScale
        width: 120 * KitTheme.widthScale
        height: 25 * KitTheme.heightScale
        color: "transparent"

        KitSelectorButton {
            id: btnMonitor
            objectName: "btnMonitor"
            anchors.fill: parent
            takesFocus: true
            textObjectName: "txtMonitorChoosen"
            arrowObjectName: "img_openMonitorPageList"
            areaObjectName: "btnMonitorArea"
            // Follows the current page until the window names the page itself.
            text: pages.chosenName !== undefined ? pages.chosenName
                                                 : (currentPageID === 0 ? "---" : appController.getCurrentPageNameOfMonitor(currentPageID))
            onClicked: {
                console.debug("CustomMonitorWindow: page menu opened")
                menuMonitorPopup.open()
            }

            MouseArea {
                anchors.fill: btnMonitor.arrow
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: settingQML.setNaviWindow(settingQML.naviPagesPullDownEng)
                onExited: settingQML.setNaviddefault()
            }
        }

        Menu {
            id: menuMonitorPopup
            objectName: "menuMonitorPopup"
            x: btnMonitor.x
            y: btnMonitor.y + btnMonitor.height
            width: recMonitorPopup.width
            height: recMonitorPopup.height
            padding: 0
            background: Rectangle { color: "transparent" }
            contentItem: Rectangle {
                id: recMonitorPopup
                width: lvMonitorPopup.width
                height: lvMonitorPopup.count === 0 ? btnMonitor.height : lvMonitorPopup.height
                clip: true
                color: "transparent"

                Rectangle {
                    anchors.fill: parent
                    color: KitTheme.entryColor
                    radius: 0
                }

                ListView {
                    id: lvMonitorPopup
                    objectName: "lvMonitorPopup"
                    width: btnMonitor.width
                    height: btnMonitor.height * (count < 11 ? count : 10)
                    y: 3 * KitTheme.heightScale
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    // Set by the window when the pages change.
                    property var readModel: undefined
                    model: readModel !== undefined ? readModel : appController.getPageListChecked()
                    delegate: KitMenuEntry {
                        id: pageEntry
                        objectName: "pageEntry" + index
                        width: btnMonitor.width
                        height: btnMonitor.height
                        text: modelData.pageName
                        baseColor: KitTheme.entryColor
                        hoverColor: KitTheme.listHoverColor
                        bodyRadius: 0
                        ownLabel: true
                        textPixelSize: KitTheme.normalFontSize * 1.2
                        textPadding: 2 * KitTheme.widthScale
                        textElide: Text.ElideRight
                        textClip: true
                        textObjectName: "txtMonitorItem"
                        onClicked: choosePage(modelData.id, pageEntry.text)
                    }

                    CustomScrollbar {
                        id: csMonitorPageList
                        flickable: lvMonitorPopup
                        handleSize: 10 * KitTheme.widthScale
                        colorBackScrollBar: KitTheme.entryColor
                        visible: lvMonitorPopup.contentHeight > lvMonitorPopup.height
                    }
                }
            }
        }
    }
}
