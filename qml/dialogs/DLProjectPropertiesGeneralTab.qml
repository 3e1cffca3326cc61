import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The General tab of the Project Properties dialog: user access (password,
// edit function, device list, monitor), the monitor background, the default
// monitor page and the multi-point receiver switch.
Item {
    // The controls the dialog fills and reads.
    property alias checkBoxBootUpWindow: checkBoxBootUpWindow
    property alias checkBoxEditFunction: checkBoxEditFunction
    property alias checkBoxMonitor: checkBoxMonitor
    property alias checkBoxMultiPoint: checkBoxMultiPoint
    property alias checkBoxPassword: checkBoxPassword
    property alias checkBoxUnitList: checkBoxUnitList
    readonly property QtObject menuBootUpWindow: recBootUpSelectedItem.menu
    property alias rbBGBlack: rbBGBlack
    property alias rbBGWhite: rbBGWhite
    property alias recGeneralTab: recGeneralTab
    property alias rectBoxEditFunction: rectBoxEditFunction
    property alias rectBoxMonitor: rectBoxMonitor
    property alias rectBoxUnitList: rectBoxUnitList
    readonly property Item txtBootUpSelectedItem: recBootUpSelectedItem.label
    property alias txtPasswordSetting: txtPasswordSetting

    Flickable {
        id: flkGeneralItem
        objectName: "flkGeneralItem"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: isMinimized ? 0 : recGeneralTab.height

        Rectangle {
            id: recGeneralTab
            objectName: "recGeneralTab"
            property int bootupindex: 0
            width: flkGeneralItem.width
            height: heightOfContent - titleBar.height
            color: "transparent"
            clip: true

            onBootupindexChanged: modelData.monitorPageID = bootupindex

            Rectangle {
                id: recPassWordSetting
                anchors.fill: parent
                color: KitTheme.panelColor
                radius: 3 * KitTheme.widthScale

                Item {
                    id: generalDescription
                    objectName: "generalDescription"
                    width: parent.width * 0.9
                    height: parent.height * 0.7
                    anchors.horizontalCenter: parent.horizontalCenter

                    Text {
                        id: lblUserAccess
                        objectName: "lblUserAccess"
                        x: 0
                        y: buttonHeight
                        text: subUserAccess
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }
                    Rectangle {
                        id: rectBoxPassword
                        x: lblUserAccess.x + 20 * KitTheme.widthScale
                        y: lblUserAccess.y + lblUserAccess.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        CustomCheckbox {
                            id: checkBoxPassword
                            objectName: "checkBoxPassword"
                            accessibleName: subPassword
                            anchors.centerIn: parent
                            onCheckedChanged: recProjectProperties.passwordBoxChanged(checked)
                        }
                    }
                    Text {
                        id: txtPassword
                        objectName: "txtPassword"
                        x: rectBoxPassword.x + rectBoxPassword.width + 14 * KitTheme.widthScale
                        anchors.verticalCenter: rectBoxPassword.verticalCenter
                        text: subPassword
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: recPassword
                        objectName: "recPassword"
                        x: txtPassword.x + txtPassword.width + 100 * KitTheme.widthScale
                        anchors.verticalCenter: txtPassword.verticalCenter
                        width: 150 * KitTheme.widthScale
                        height: baseSmallButtonHeight
                        color: "transparent"
                        border.color: KitTheme.frameColor
                        border.width: 1 * KitTheme.widthScale
                        clip: true
                        visible: checkBoxPassword.checked
                        enabled: checkBoxPassword.checked
                        CustomGiveFocusOnCompleteTextInput {
                            activeFocusOnTab: true
                            id: txtPasswordSetting
                            objectName: "txtPasswordSetting"
                            anchors.fill: parent
                            anchors.leftMargin: 5 * KitTheme.widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            horizontalAlignment: TextInput.AlignLeft
                            color: baseTextColor
                            font.pixelSize: KitTheme.normalFontSize
                            echoMode: TextInput.Password
                            maximumLength: 8
                            validator: RegExpValidator { regExp: /[0-9a-zA-Z]+/ }
                            onTextChanged: recProjectProperties.passwordTextChanged()
                            onEditingFinished: recProjectProperties.passwordEditingFinished()
                        }
                    }
                    Text {
                        id: lblAccessPermission
                        objectName: "lblAccessPermission"
                        x: 0
                        y: txtPassword.y + txtPassword.height + distanceMarginHeight
                        text: subAccessPermission
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }
                    Rectangle {
                        id: rectBoxEditFunction
                        objectName: "rectBoxEditFunction"
                        x: lblAccessPermission.x + 20 * KitTheme.widthScale
                        y: lblAccessPermission.y + lblAccessPermission.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        CustomCheckbox {
                            id: checkBoxEditFunction
                            objectName: "checkBoxEditFunction"
                            accessibleName: subEditFunction
                            anchors.centerIn: parent
                            onCheckedChanged: recProjectProperties.editFunctionChanged(checked)
                        }
                    }
                    Text {
                        id: txtEditFunction
                        objectName: "txtEditFunction"
                        x: txtPassword.x
                        anchors.verticalCenter: rectBoxEditFunction.verticalCenter
                        text: subEditFunction
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: rectBoxUnitList
                        objectName: "rectBoxUnitList"
                        x: rectBoxEditFunction.x
                        y: rectBoxEditFunction.y + rectBoxEditFunction.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        CustomCheckbox {
                            id: checkBoxUnitList
                            objectName: "checkBoxUnitList"
                            accessibleName: subDeviceList
                            anchors.centerIn: parent
                            onCheckedChanged: recProjectProperties.deviceListChanged(checked)
                        }
                        Rectangle {
                            id: recDisableUnitListCheckbox
                            objectName: "recDisableUnitListCheckbox"
                            anchors.fill: parent
                            color: KitTheme.unavailableColor
                            opacity: 0.7
                            visible: !rectBoxUnitList.enabled
                            MouseArea { anchors.fill: parent }
                        }
                    }
                    Text {
                        id: txtDeviceList
                        objectName: "txtDeviceList"
                        x: txtPassword.x
                        anchors.verticalCenter: rectBoxUnitList.verticalCenter
                        text: subDeviceList
                        color: rectBoxUnitList.enabled ? KitTheme.baseTextColor : KitTheme.disabledColor
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: rectBoxMonitor
                        objectName: "rectBoxMonitor"
                        x: rectBoxEditFunction.x
                        y: rectBoxUnitList.y + rectBoxUnitList.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        CustomCheckbox {
                            id: checkBoxMonitor
                            objectName: "checkBoxMonitor"
                            accessibleName: subMonitor
                            anchors.centerIn: parent
                            enabled: false
                            onCheckedChanged: recProjectProperties.monitorChanged(checked)
                        }
                        Rectangle {
                            id: recDisableMonitorCheckbox
                            objectName: "recDisableMonitorCheckbox"
                            anchors.fill: parent
                            color: KitTheme.unavailableColor
                            opacity: 0.7
                            visible: !rectBoxMonitor.enabled
                        }
                    }
                    Text {
                        id: txtMonitor
                        objectName: "txtMonitor"
                        x: txtPassword.x
                        anchors.verticalCenter: rectBoxMonitor.verticalCenter
                        text: subMonitor
                        color: rectBoxMonitor.enabled ? KitTheme.baseTextColor : KitTheme.disabledColor
                        font.pixelSize: boldFontSize
                    }

                    Rectangle {
                        id: recBGColorSetting
                        objectName: "recBGColorSetting"
                        x: lblAccessPermission.x + 10 * KitTheme.widthScale
                        y: txtMonitor.y + txtMonitor.height + distanceMarginHeight / 2
                        width: parent.width / 2
                        height: 20 * KitTheme.widthScale
                        color: "transparent"
                        enabled: rectBoxMonitor.enabled && !checkBoxUnitList.checked

                        Column {
                            anchors.fill: parent
                            // The dialog sets checked by hand; checking one
                            // unchecks the other.
                            KitRadioButton {
                                id: rbBGBlack
                                objectName: "rbBGBlack"
                                x: txtMonitor.x + txtMonitor.width - 50 * KitTheme.widthScale
                                height: recBGColorSetting.height
                                checked: true
                                autoExclusive: true
                                takesFocus: true
                                pointerFocusFill: false
                                // Dimmed as a whole while disabled, its text with the ring
                                // (the kit's own dimming of the text would dim it twice).
                                opacity: recBGColorSetting.enabled ? 1 : 0.3
                                disabledTextOpacity: 1
                                text: subBlackRadioButton
                                fontSize: KitTheme.normalFontSize
                                textAlignment: Text.AlignLeft
                                ringSize: 15 * KitTheme.heightScale
                                ringWidth: 1 * KitTheme.widthScale
                                ringColor: cl
                                dotColor: cl
                                onClicked: {
                                    rbBGBlack.checked = true
                                    recProjectProperties.chooseBackground(false)
                                }
                            }
                            KitRadioButton {
                                id: rbBGWhite
                                objectName: "rbBGWhite"
                                x: txtMonitor.x + txtMonitor.width - 50 * KitTheme.widthScale
                                height: recBGColorSetting.height
                                autoExclusive: true
                                takesFocus: true
                                pointerFocusFill: false
                                // Dimmed as a whole while disabled, its text with the ring
                                // (the kit's own dimming of the text would dim it twice).
                                opacity: recBGColorSetting.enabled ? 1 : 0.3
                                disabledTextOpacity: 1
                                text: subWhiteRadioButton
                                fontSize: KitTheme.normalFontSize
                                textAlignment: Text.AlignLeft
                                ringSize: 15 * KitTheme.heightScale
                                ringWidth: 1 * KitTheme.widthScale
                                ringColor: cl
                                dotColor: cl
                                onClicked: {
                                    rbBGWhite.checked = true
                                    recProjectProperties.chooseBackground(true)
                                }
                            }
                        }
                    }

                    Text {
                        id: lblBootUpWindow
                        objectName: "lblBootUpWindow"
                        x: 0
                        y: recBGColorSetting.y + recBGColorSetting.height + 1.5 * distanceMarginHeight
                        text: subBootUpWindow
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }
                    Rectangle {
                        id: rectBoxBootUpWindow
                        objectName: "rectBoxBootUpWindow"
                        x: lblBootUpWindow.x + 20 * KitTheme.widthScale
                        y: lblBootUpWindow.y + lblBootUpWindow.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        enabled: rectBoxMonitor.enabled && checkBoxMonitor.checked && !checkBoxUnitList.checked
                        CustomCheckbox {
                            id: checkBoxBootUpWindow
                            objectName: "checkBoxBootUpWindow"
                            accessibleName: subBootUp
                            anchors.centerIn: parent
                            onCheckedChanged: recProjectProperties.bootUpBoxChanged(checked)
                        }
                        Rectangle {
                            id: recDisableBootUpWindowCheckbox
                            objectName: "recDisableBootUpWindowCheckbox"
                            anchors.fill: parent
                            color: KitTheme.unavailableColor
                            opacity: 0.7
                            visible: !rectBoxBootUpWindow.enabled && !isLockScreen
                        }
                    }
                    Text {
                        id: txtBootUp
                        objectName: "txtBootUp"
                        x: txtPassword.x
                        anchors.verticalCenter: rectBoxBootUpWindow.verticalCenter
                        text: subBootUp
                        color: rectBoxBootUpWindow.enabled ? KitTheme.baseTextColor : KitTheme.disabledColor
                        font.pixelSize: boldFontSize
                    }
                    KitDropDown {
                        id: recBootUpSelectedItem
                        objectName: "recBootUpSelectedItem"
                        x: recPassword.x
                        anchors.verticalCenter: rectBoxBootUpWindow.verticalCenter
                        width: recPassword.width
                        enabled: checkBoxBootUpWindow.checked && rectBoxBootUpWindow.enabled
                        color: enabled ? KitTheme.panelColor : KitTheme.unavailableColor
                        textObjectName: "txtBootUpSelectedItem"
                        opensOnClick: false
                        menuObjectName: "menuBootUpWindow"
                        listObjectName: "lvComboboxBootUp"
                        model: recProjectProperties.monitorArray ? recProjectProperties.monitorArray : []
                        textRole: "pageName"
                        entryObjectName: "bootUpRow"
                        onClicked: recProjectProperties.openBootUpMenu()
                        onPicked: recProjectProperties.chooseBootUpPage(entry, index)
                    }

                    Text {
                        id: lblMultiPoint
                        objectName: "lblMultiPoint"
                        x: 0
                        y: txtBootUp.y + txtBootUp.height + distanceMarginHeight
                        text: sublblMultiPoint
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                        opacity: 0.3
                    }
                    Rectangle {
                        id: rectBoxMultiPoint
                        objectName: "rectBoxMultiPoint"
                        x: lblMultiPoint.x + 20 * KitTheme.widthScale
                        y: lblMultiPoint.y + lblMultiPoint.height + distanceMarginHeight
                        width: 15 * KitTheme.widthScale
                        height: 15 * KitTheme.heightScale
                        color: "transparent"
                        opacity: 0.3
                        enabled: false
                        CustomCheckbox {
                            id: checkBoxMultiPoint
                            objectName: "checkBoxMultiPoint"
                            accessibleName: subtxtMultiPoint
                            anchors.centerIn: parent
                            onCheckedChanged: recProjectProperties.multiPointChanged(checked)
                        }
                    }
                    Text {
                        id: txtMultiPoint
                        objectName: "txtMultiPoint"
                        x: txtPassword.x
                        anchors.verticalCenter: rectBoxMultiPoint.verticalCenter
                        text: subtxtMultiPoint
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                        opacity: 0.3
                    }
                }
            }
        }
    }
    CustomScrollbar {
        anchors.right: parent.right
        height: parent.height
        flickable: flkGeneralItem
        handleSize: 10 * KitTheme.widthScale
    }
}
