import QtQuick 2.15
import QtQuick.Controls 2.15

// The multipoint selector of a channel row: a coloured label with the name of
// the channel's multipoint group; a click opens the list of all groups, a
// double click renames the current group in place.
Rectangle {
    id: cbbMain
    readonly property Setting settingQML: SharedContext.setting

    property int typeCombobox: 1
    property color cbbDisplayColor: "transparent"
    property string cbbDisplayName: "sample"
    property int cbbMPValue: 0
    property int idDevice: 0
    property int idChannel: 0
    property string categoryName: ""
    property string modelband: ""
    property int cbbWidth: KitTheme.widthScale * 160
    property int cbbHeight: KitTheme.heightScale * 25
    property int cbbDisplayWidth: KitTheme.widthScale * 80
    property int cbbDisplayHeight: KitTheme.heightScale * 18
    property int cbbPopupItemWidth: KitTheme.widthScale * 90
    property int cbbPopupItemHeight: KitTheme.heightScale * 20
    property int fontSizeCbb: KitTheme.heightScale * 11
    property color colorTextCbb: KitTheme.baseTextColor
    property int cbbRadius: KitTheme.widthScale * 2
    property int indexFatherDevice: 0
    property int marginCbbItem: KitTheme.widthScale * 5
    property bool iconLeftVisible: false
    property bool lvAreaMoving: false
    property string alignHorizontal: "AlignHCenter"
    property int lengthText: 8
    property alias lvMultiPoint: lvComboboxPopup

    signal indexChanged(int index, int value)
    signal multiPointRename()
    signal multiPointNaviWindowEnable()
    signal multiPointNaviWindowDisable()
    signal openComboboxSignal()

    function updateMPName() {
        var record = appController.getMpInfoOfMultiPointLstByCode(cbbMPValue)
        if (!record)
            return
        cbbDisplayColor = record.color
        cbbDisplayName = record.name
    }

    function renameMultiPoint() {
        var record = appController.getMpInfoOfMultiPointLstByCode(cbbMPValue)
        var newName = txtDisplayInput.text.trim()
        if (record && record.name !== newName && record.MPCode !== 0) {
            var groups = appController.getMultiPointDataLst()
            var nameInUse = false
            for (var i = 0; groups && i < groups.length; ++i) {
                if (groups[i].name === newName) {
                    nameInUse = true
                    break
                }
            }
            if (!nameInUse) {
                record.name = newName
                appController.sortMultiPointDataLst(0)
                updateMPName()
            }
        }
        txtDisplay.visible = true
    }

    width: cbbWidth
    height: cbbHeight
    color: "transparent"

    onCbbMPValueChanged: {
        console.log("cbbMain onCbbMPValueChanged")
        updateMPName()
    }
    onVisibleChanged: {
        console.log("cbbMain onVisibleChanged")
        updateMPName()
    }
    Component.onCompleted: {
        console.log("cbbMain onCompleted")
        updateMPName()
    }

    Rectangle {
        id: recDisplay
        objectName: "recDisplay"
        x: 10 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        width: cbbMain.cbbDisplayWidth
        height: cbbMain.cbbDisplayHeight
        radius: cbbMain.cbbRadius
        color: cbbMain.cbbDisplayColor

        Text {
            id: txtDisplay
            objectName: "txtDisplay"
            anchors.fill: parent
            leftPadding: 2 * KitTheme.widthScale
            rightPadding: 2 * KitTheme.widthScale
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: cbbMain.fontSizeCbb
            color: cbbMain.colorTextCbb
            text: cbbMain.cbbDisplayName
        }

        CustomGiveFocusOnCompleteTextInput {
            id: txtDisplayInput
            objectName: "txtDisplayInput"
            anchors.fill: parent
            leftPadding: 2 * KitTheme.widthScale
            rightPadding: 2 * KitTheme.widthScale
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: cbbMain.fontSizeCbb
            color: cbbMain.colorTextCbb
            maximumLength: cbbMain.lengthText
            clip: true
            visible: !txtDisplay.visible
            onEditingFinished: {
                if (visible)
                    cbbMain.renameMultiPoint()
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: cbbMain.enabled && txtDisplay.visible
            hoverEnabled: true
            onEntered: cbbMain.multiPointNaviWindowEnable()
            onExited: cbbMain.multiPointNaviWindowDisable()
            onClicked: {
                cbbMain.openComboboxSignal()
                if (cbbMain.typeCombobox === 1)
                    settingQML.selectingDeviceIndex = cbbMain.indexFatherDevice
                menuCombobox.open()
            }
            onDoubleClicked: {
                if (cbbMain.cbbMPValue === 0)
                    return
                menuCombobox.close()
                txtDisplayInput.text = cbbMain.cbbDisplayName
                txtDisplay.visible = false
                txtDisplayInput.forceActiveFocus()
                txtDisplayInput.selectAll()
            }
        }
    }

    KitPictureButton {
        id: imgCbbLeftIcon
        objectName: "imgCbbLeftIcon"
        anchors.left: recDisplay.right
        anchors.verticalCenter: parent.verticalCenter
        height: recDisplay.height
        width: height
        fillMode: Image.PreserveAspectFit
        visible: cbbMain.iconLeftVisible
        source: "qrc:/resource/SortDownIcon_Selected.png"
        areaEnabled: cbbMain.enabled
        accessibleName: qsTranslate("KitControls", "Open list")
        onClicked: menuCombobox.open()
    }

    Popup {
        id: menuCombobox
        objectName: "menuCombobox"
        x: recDisplay.x - cbbMain.marginCbbItem
        y: cbbMain.height
        padding: 0
        width: lvComboboxPopup.width
        height: recBackGround.height

        background: Item {}
        contentItem: Rectangle {
            id: recBackGround
            color: KitTheme.entryColor
            radius: 4 * KitTheme.widthScale
            width: lvComboboxPopup.width
            height: lvComboboxPopup.height + 2 * radius

            ListView {
                id: lvComboboxPopup
                objectName: "lvComboboxPopup"
                y: recBackGround.radius
                width: cbbMain.cbbPopupItemWidth + (cbbMain.iconLeftVisible ? imgCbbLeftIcon.width : 0)
                height: cbbMain.cbbPopupItemHeight * count
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    id: entry
                    width: lvComboboxPopup.width
                    height: cbbMain.cbbPopupItemHeight
                    visible: height > 0
                    color: KitTheme.entryColor

                    Rectangle {
                        x: cbbMain.marginCbbItem
                        anchors.verticalCenter: parent.verticalCenter
                        width: cbbMain.cbbDisplayWidth
                        height: cbbMain.cbbDisplayHeight
                        radius: 2 * KitTheme.widthScale
                        color: modelData.color

                        Text {
                            anchors.fill: parent
                            leftPadding: 2 * KitTheme.widthScale
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: cbbMain.fontSizeCbb
                            color: cbbMain.colorTextCbb
                            text: modelData.name
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: cbbMain.enabled
                        hoverEnabled: true
                        // The user document's list moving closes the menu.
                        property bool listMoving: cbbMain.lvAreaMoving
                        onListMovingChanged: menuCombobox.close()
                        onEntered: entry.color = KitTheme.listHoverColor
                        onExited: entry.color = KitTheme.entryColor
                        onClicked: {
                            menuCombobox.close()
                            cbbMain.indexChanged(index, modelData.MPCode)
                        }
                    }
                }
            }
        }
    }
}
