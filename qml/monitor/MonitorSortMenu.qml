import QtQuick 2.15
import QtQuick.Controls 2.15

// The sort menu of the monitor page view: the sort key, the direction, and the
// busy picture while the page is sorted.
Rectangle {
    id: sort
    readonly property Setting settingQML: SharedContext.setting

    property alias menuSortPopup: menuSortPopup
    // The sort key's name shown on the button.
    readonly property Item txtSortChoosen: btnSort.label
    property alias sortKeyName: btnSort.text
    property alias txtSort: txtSort
    objectName: "sort"
    z: 3
    x: pages.x + pages.width
    width: 130 * KitTheme.widthScale
    height: 70 * KitTheme.heightScale
    color: "transparent"
    enabled: !isLimitMode
    opacity: isLimitMode ? 0.3 : 1.0

    Text {
        id: txtSort
        objectName: "txtSort"
        x: 5 * KitTheme.widthScale
        y: txtPages.y
        color: KitTheme.secondaryTextColor
        font.pixelSize: largeFontSize * 1.2
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: recbuttonSort
        x: 5 * KitTheme.widthScale
        y: 35 * KitTheme.heightScale
        width: 120 * KitTheme.widthScale
        height: 25 * KitTheme.heightScale
        color: "transparent"

        Item {
            Timer {
                id: sortAscendingTimer
                objectName: "sortAscendingTimer"
                interval: 2
                repeat: false
                // The busy image goes however the sort refresh ends,
                // also when this view is not the one on screen.
                onTriggered: {
                    isAscending = !isAscending
                    monitorSort_waitingImage.visible = false
                }
            }
        }

        KitSelectorButton {
            id: btnSort
            objectName: "btnSort"
            anchors.fill: parent
            text: qsTranslate("CustomMonitorWindow", "Model Name")
            centredText: true
            arrowPixelCentred: true
            areaLeft: imgAscending.x + imgAscending.width
            takesFocus: true
            textObjectName: "txtSortChoosen"
            areaObjectName: "sortOpener"
            onNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviSortPullDownEng)
            onNaviWindowDisable: settingQML.setNaviddefault()
            onClicked: {
                console.debug("CustomMonitorWindow: sort menu opened")
                menuSortPopup.open()
            }

            KitPictureButton {
                id: imgAscending
                objectName: "imgAscending"
                accessibleName: qsTranslate("KitControls", "Sort order")
                height: btnSort.height * 2 / 3
                width: height
                x: 2 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: isAscending ? "qrc:/resource/SortUpIcon_UnSelected.png"
                                    : "qrc:/resource/SortDownIcon_Unselected.png"

                areaObjectName: "imgAscendingArea"
                onClicked: {
                    console.debug("CustomMonitorWindow: sort direction")
                    monitorSort_waitingImage.visible = true
                    sortAscendingTimer.running = true
                }
            }
        }

        Menu {
            id: menuSortPopup
            objectName: "menuSortPopup"
            x: btnSort.x
            y: btnSort.y + btnSort.height
            width: recSortPopup.width
            height: recSortPopup.height
            padding: 0
            background: Rectangle { color: "transparent" }
            contentItem: Rectangle {
                id: recSortPopup
                width: lvSortPopup.width
                height: lvSortPopup.height + 6 * KitTheme.heightScale
                color: "transparent"
                clip: true

                Rectangle {
                    anchors.fill: parent
                    color: KitTheme.entryColor
                    radius: 0
                }

                ListView {
                    id: lvSortPopup
                    objectName: "lvSortPopup"
                    width: btnSort.width
                    height: 5 * btnSort.height
                    y: 3 * KitTheme.heightScale
                    boundsBehavior: Flickable.StopAtBounds
                    model: settingQML.listSortBy
                    delegate: KitMenuEntry {
                        id: sortRow
                        objectName: "sortRow" + index
                        width: btnSort.width
                        height: btnSort.height
                        text: modelData.sortName
                        baseColor: KitTheme.entryColor
                        hoverColor: KitTheme.listHoverColor
                        bodyRadius: 0
                        ownLabel: true
                        textPixelSize: KitTheme.normalFontSize * 1.2
                        textPadding: 2 * KitTheme.widthScale
                        textClip: true
                        textObjectName: "txtSortItem"
                        onClicked: chooseSortKey(modelData.id, sortRow.text)
                    }
                }
            }
        }
    }
}
