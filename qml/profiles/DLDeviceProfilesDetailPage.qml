import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Detail Profiles page of the Device Profiles editor: the chosen
// manufacturer, model and band, their device type, modulation, RF mode, step
// size and receiver, the TX power list and the specific frequencies. The
// editor reads and sets the fields through the aliases below.
Item {
    id: detailProfilesPage
    readonly property Setting settingQML: SharedContext.setting

    property alias addSpecFreq: addSpecFreq
    property alias lvTXPower: lvTXPower
    property alias menuDeviceType: menuDeviceType
    property alias menuModulationType: menuModulationType
    property alias menuRfMode: menuRfMode
    property alias menuTXPower: menuTXPower
    property alias specFreqItem: specFreqItem
    property alias txtDetailInformation: txtDetailInformation
    property alias txtDeviceTypeCombobox: txtDeviceTypeCombobox
    property alias txtInBandDetail: txtInBandDetail
    property alias txtInManuDetail: txtInManuDetail
    property alias txtInModelDetail: txtInModelDetail
    property alias txtInRxDetail: txtInRxDetail
    property alias txtInStepSizeDetail: txtInStepSizeDetail
    property alias txtModulationTypeCombobox: txtModulationTypeCombobox
    property alias txtRfModeCombobox: txtRfModeCombobox
    property alias txtSpecFreq: txtSpecFreq
    property alias txtTXPower: txtTXPower
    property alias txtTXPowerCombobox: txtTXPowerCombobox
    // The column headers; their names are the profiles window's.
    readonly property Item headerIntermod: rowTXPowerHeader.count > 1 ? rowTXPowerHeader.header(1) : null
    readonly property Item headerSpecFreqEnd: rowSpecFreqHeader.count > 2 ? rowSpecFreqHeader.header(2) : null
    readonly property Item headerSpecFreqStart: rowSpecFreqHeader.count > 1 ? rowSpecFreqHeader.header(1) : null
    readonly property Item headerSpecFreqType: rowSpecFreqHeader.count > 0 ? rowSpecFreqHeader.header(0) : null
    readonly property Item headerTXPower: rowTXPowerHeader.count > 0 ? rowTXPowerHeader.header(0) : null
    property alias txtBandDetailLabel: txtBandDetailLabel
    property alias txtDeviceTypeDetailLabel: txtDeviceTypeDetailLabel
    property alias txtManuDetailLabel: txtManuDetailLabel
    property alias txtModelDetailLabel: txtModelDetailLabel
    property alias txtModulationTypeDetailLabel: txtModulationTypeDetailLabel
    property alias txtRfModeDetailLabel: txtRfModeDetailLabel
    property alias txtRxDetailLabel: txtRxDetailLabel
    property alias txtStepSizeDetailLabel: txtStepSizeDetailLabel
    property alias txtTXPowerDetailLabel: txtTXPowerDetailLabel

    Rectangle {
        id: detailProfiles
        objectName: "detailProfiles"
        anchors.fill: parent
        color: "transparent"
        clip: true

        Text {
            id: txtDetailInformation
            objectName: "txtDetailInformation"
            x: 2 * marginLeft
            y: 30 * KitTheme.heightScale
            color: baseTextColor
            font.pixelSize: boldFontSize
        }

        Rectangle {
            id: recManuDetail
            objectName: "recManuDetail"
            color: "transparent"
            x: 2 * marginLeft
            y: txtDetailInformation.y + txtDetailInformation.height + 10 * KitTheme.heightScale
            width: (parent.width - 2 * x - 20 * KitTheme.widthScale) / 3
            height: 2 * baseSmallButtonHeight
            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: KitTheme.headingColor; Text { id: txtManuDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize } }
            Rectangle {
                id: recTextInputMenu
                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                color: "transparent"; border.color: KitTheme.frameColor; border.width: 1 * KitTheme.widthScale; radius: 2 * KitTheme.widthScale; clip: true
                DLDeviceProfilesNameInput {
                    id: txtInManuDetail
                    objectName: "txtInManuDetail"
                    property string tmpManufacture: ""
                    onActiveFocusChanged: if (activeFocus) tmpManufacture = text.trim()
                    onTextChanged: nameTextChanged(txtInManuDetail, true)
                    onEditingFinished: nameEditFinished(txtInManuDetail, tmpManufacture)
                }
            }
        }

        Rectangle {
            id: recModelDetail
            objectName: "recModelDetail"
            color: "transparent"
            x: recManuDetail.x + recManuDetail.width + 10 * KitTheme.widthScale
            y: recManuDetail.y
            width: recManuDetail.width
            height: 2 * baseSmallButtonHeight
            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: KitTheme.headingColor; Text { id: txtModelDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize } }
            Rectangle {
                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                color: "transparent"; border.color: KitTheme.frameColor; border.width: 1 * KitTheme.widthScale; radius: 2 * KitTheme.widthScale; clip: true
                DLDeviceProfilesNameInput {
                    id: txtInModelDetail
                    objectName: "txtInModelDetail"
                    property string tmpModelName: ""
                    maxLength: 16
                    onActiveFocusChanged: if (activeFocus) tmpModelName = text.trim()
                    onTextChanged: nameTextChanged(txtInModelDetail, false)
                    onEditingFinished: {
                        console.log("tmpModelname = ", tmpModelName)
                        nameEditFinished(txtInModelDetail, tmpModelName)
                    }
                }
            }
        }

        Rectangle {
            id: recBandDetail
            objectName: "recBandDetail"
            color: "transparent"
            x: recModelDetail.x + recModelDetail.width + 10 * KitTheme.widthScale
            y: recManuDetail.y
            width: recManuDetail.width
            height: 2 * baseSmallButtonHeight
            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: KitTheme.headingColor; Text { id: txtBandDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize } }
            Rectangle {
                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                color: "transparent"; border.color: KitTheme.frameColor; border.width: 1 * KitTheme.widthScale; radius: 2 * KitTheme.widthScale; clip: true
                DLDeviceProfilesNameInput {
                    id: txtInBandDetail
                    objectName: "txtInBandDetail"
                    property string tmpBandName: ""
                    maxLength: 16
                    validator: RegularExpressionValidator { regularExpression: /^([0-9a-zA-Z ]+)$/ }
                    onActiveFocusChanged: if (activeFocus) tmpBandName = text.trim()
                    onTextChanged: nameTextChanged(txtInBandDetail, false)
                    onEditingFinished: nameEditFinished(txtInBandDetail, tmpBandName)
                }
            }
        }

        Rectangle {
            id: recRxDetail
            objectName: "recRxDetail"
            color: "transparent"
            x: recManuDetail.x
            y: recManuDetail.y + recManuDetail.height + baseSmallButtonHeight + 5 * KitTheme.heightScale
            width: 50 * KitTheme.widthScale
            height: 2 * baseSmallButtonHeight
            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: KitTheme.headingColor; Text { id: txtRxDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize } }
            Rectangle {
                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                color: "transparent"; border.color: KitTheme.frameColor; border.width: 1 * KitTheme.widthScale; radius: 2 * KitTheme.widthScale; clip: true
                CustomGiveFocusOnCompleteTextInput {
                    activeFocusOnTab: true
                    id: txtInRxDetail
                    objectName: "txtInRxDetail"
                    property string tmpRx: ""
                    anchors.fill: parent; anchors.leftMargin: 5 * KitTheme.widthScale
                    color: baseTextColor; font.pixelSize: KitTheme.normalFontSize; verticalAlignment: TextInput.AlignVCenter
                    validator: RegularExpressionValidator { regularExpression: /^[1-4]$/ }
                    onActiveFocusChanged: if (activeFocus) tmpRx = text.trim()
                    onEditingFinished: if (!isShowingDlg) detailEditFinished(tmpRx, text)
                }
            }
        }

        Rectangle {
            id: recStepSizeDetail
            objectName: "recStepSizeDetail"
            color: "transparent"
            x: recRxDetail.x + recRxDetail.width + 2 * KitTheme.widthScale
            y: recRxDetail.y
            width: 120 * KitTheme.widthScale
            height: 2 * baseSmallButtonHeight
            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: KitTheme.headingColor; Text { id: txtStepSizeDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize } }
            Rectangle {
                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                color: "transparent"; border.color: KitTheme.frameColor; border.width: 1 * KitTheme.widthScale; radius: 2 * KitTheme.widthScale; clip: true
                CustomGiveFocusOnCompleteTextInput {
                    activeFocusOnTab: true
                    id: txtInStepSizeDetail
                    objectName: "txtInStepSizeDetail"
                    property string tmpStepSize: text.trim()
                    x: 5 * KitTheme.widthScale
                    width: parent.width - 5 * KitTheme.widthScale
                    height: parent.height
                    color: baseTextColor; font.pixelSize: KitTheme.normalFontSize; verticalAlignment: TextInput.AlignVCenter
                    validator: RegularExpressionValidator { regularExpression: /^([1-9][0-9]{0,2}|1000)$/ }
                    onActiveFocusChanged: if (activeFocus) tmpStepSize = text.trim()
                    onTextChanged: if (activeFocus && text.trim() !== "") dCurrFreqStep = Number(text.trim())
                    onEditingFinished: if (!isShowingDlg) detailEditFinished(tmpStepSize, text)
                }
                Text {
                    id: txtInStepSizeDetailUnit
                    objectName: "txtInStepSizeDetailUnit"
                    z: 1
                    x: txtInStepSizeDetail.x + txtInStepSizeDetail.contentWidth + 3 * KitTheme.widthScale
                    y: (parent.height - height) / 2
                    text: txtInStepSizeDetail.text.trim() !== "" ? qsTranslate("DLDeviceProfiles", "kHz") : ""
                    color: baseTextColor
                    font.pixelSize: KitTheme.normalFontSize
                }
            }
        }

        DLDeviceProfilesDropDown {
            id: recTXPowerDetail
            objectName: "recTXPowerDetail"
            x: recStepSizeDetail.x + recStepSizeDetail.width + 2 * KitTheme.widthScale
            y: recRxDetail.y
            width: 125 * KitTheme.widthScale
            menu: menuTXPower
            Text { id: txtTXPowerDetailLabel; parent: recTXPowerDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize }
            Text {
                id: txtTXPowerCombobox
                objectName: "txtTXPowerCombobox"
                // blankValueInt (-1) until a band or a power is taken
                property real txValue: -1
                parent: recTXPowerDetail.box
                anchors.left: parent.left; anchors.leftMargin: 5 * KitTheme.widthScale
                y: parent.height / 2 - height / 2
                color: baseTextColor; font.pixelSize: KitTheme.normalFontSize
            }
            Menu {
                id: menuTXPower
                objectName: "menuTXPower"
                y: 2 * baseSmallButtonHeight
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recComboboxPopupTXPower
                    color: "transparent"; clip: true
                    implicitWidth: recTXPowerDetail.width
                    implicitHeight: lvComboboxPopupTXPower.height
                    ListView {
                        id: lvComboboxPopupTXPower
                        objectName: "lvComboboxPopupTXPower"
                        width: parent.width
                        // At most eight rows; longer lists scroll.
                        height: baseSmallButtonHeight * Math.min(count, 8)
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: lvTXPower.model
                        delegate: DLDeviceProfilesDropDownRow {
                            width: lvComboboxPopupTXPower.width
                            objectName: "txPowerChoice" + index
                            text: modelData.txPower === settingQML.blankValueInt ? "" : modelData.txPower + qsTranslate("DLDeviceProfiles", " mW")
                            onChosen: txPowerChosen(modelData.txPower)
                        }
                    }
                    CustomScrollbar { flickable: lvComboboxPopupTXPower; handleSize: 10 * KitTheme.widthScale }
                }
            }
        }

        DLDeviceProfilesDropDown {
            id: recDeviceTypeDetail
            objectName: "recDeviceTypeDetail"
            x: recTXPowerDetail.x + recTXPowerDetail.width + 2 * KitTheme.widthScale
            y: recRxDetail.y
            menu: menuDeviceType
            opensWhen: idManufacture === -1 || newTempModel === true
            onAboutToOpen: lvComboboxPopupDeviceType.model = appController.getDeviceMaster()
            Text { id: txtDeviceTypeDetailLabel; parent: recDeviceTypeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize }
            Text {
                id: txtDeviceTypeCombobox
                objectName: "txtDeviceTypeCombobox"
                parent: recDeviceTypeDetail.box
                anchors.left: parent.left; anchors.leftMargin: 5 * KitTheme.widthScale
                y: parent.height / 2 - height / 2
                color: baseTextColor; font.pixelSize: KitTheme.normalFontSize
            }
            Menu {
                id: menuDeviceType
                objectName: "menuDeviceType"
                y: 2 * baseSmallButtonHeight
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recComboboxPopupDeviceType
                    color: "transparent"; clip: true
                    implicitWidth: recDeviceTypeDetail.width
                    implicitHeight: lvComboboxPopupDeviceType.height
                    ListView {
                        id: lvComboboxPopupDeviceType
                        objectName: "lvComboboxPopupDeviceType"
                        width: parent.width
                        height: baseSmallButtonHeight * Math.min(count, 8)
                        boundsBehavior: Flickable.StopAtBounds
                        model: 0
                        delegate: DLDeviceProfilesDropDownRow {
                            width: lvComboboxPopupDeviceType.width
                            objectName: "deviceTypeChoice" + index
                            text: getDeviceType(modelData.deviceName)
                            onChosen: deviceTypeChosen(modelData)
                        }
                    }
                }
            }
        }

        DLDeviceProfilesDropDown {
            id: recModulationTypeDetail
            objectName: "recModulationTypeDetail"
            x: recDeviceTypeDetail.x + recDeviceTypeDetail.width + 2 * KitTheme.widthScale
            y: recRxDetail.y
            menu: menuModulationType
            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
            opensWhen: idManufacture === -1 || newTempModel === true
            Text { id: txtModulationTypeDetailLabel; parent: recModulationTypeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize }
            Text {
                id: txtModulationTypeCombobox
                objectName: "txtModulationTypeCombobox"
                property int modulationValue: 0
                parent: recModulationTypeDetail.box
                anchors.left: parent.left; anchors.leftMargin: 5 * KitTheme.widthScale
                y: parent.height / 2 - height / 2
                color: baseTextColor; font.pixelSize: KitTheme.normalFontSize
            }
            Menu {
                id: menuModulationType
                objectName: "menuModulationType"
                y: 2 * baseSmallButtonHeight
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recComboboxPopupModulationType
                    color: "transparent"; clip: true
                    implicitWidth: recModulationTypeDetail.width
                    implicitHeight: lvComboboxPopupModulationType.height
                    ListView {
                        id: lvComboboxPopupModulationType
                        width: parent.width
                        height: baseSmallButtonHeight * count
                        boundsBehavior: Flickable.StopAtBounds
                        model: ["Digital", "Analog"]
                        delegate: DLDeviceProfilesDropDownRow {
                            width: lvComboboxPopupModulationType.width
                            objectName: "modulationChoice" + index
                            text: modelData
                            onChosen: modulationChosen(index, modelData)
                        }
                    }
                }
            }
        }

        DLDeviceProfilesDropDown {
            id: recRfModeDetail
            objectName: "recRfModeDetail"
            x: recRxDetail.x
            y: recModulationTypeDetail.y + recModulationTypeDetail.height + baseSmallButtonHeight + 5 * KitTheme.heightScale
            menu: menuRfMode
            opensWhen: isserialmode === settingQML.deviceLarkSeries
            dimmed: !opensWhen
            Text { id: txtRfModeDetailLabel; parent: recRfModeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: KitTheme.normalFontSize }
            Text {
                id: txtRfModeCombobox
                objectName: "txtRfModeCombobox"
                property int rfModevalue: 0
                parent: recRfModeDetail.box
                anchors.left: parent.left; anchors.leftMargin: 5 * KitTheme.widthScale
                y: parent.height / 2 - height / 2
                color: recRfModeDetail.dimmed ? KitTheme.disabledColor : baseTextColor
                font.pixelSize: KitTheme.normalFontSize
            }
            Menu {
                id: menuRfMode
                objectName: "menuRfMode"
                y: 2 * baseSmallButtonHeight
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recComboboxPopupRfMode
                    color: "transparent"; clip: true
                    implicitWidth: recRfModeDetail.width
                    implicitHeight: lvComboboxPopupRfMode.height
                    ListView {
                        id: lvComboboxPopupRfMode
                        width: parent.width
                        height: baseSmallButtonHeight * count
                        boundsBehavior: Flickable.StopAtBounds
                        model: appController.getRfModeLst()
                        delegate: DLDeviceProfilesDropDownRow {
                            width: lvComboboxPopupRfMode.width
                            objectName: "rfModeChoice" + index
                            text: modelData
                            onChosen: rfModeChosen(index, modelData)
                        }
                    }
                }
            }
        }

        Text {
            id: txtSpecFreq
            objectName: "txtSpecFreq"
            x: recManuDetail.x
            y: recRfModeDetail.y + recRfModeDetail.height + baseSmallButtonHeight
            color: baseTextColor
            font.pixelSize: boldFontSize
        }

        Rectangle {
            id: recSpecFreq
            objectName: "recSpecFreq"
            x: 2 * marginLeft
            y: txtSpecFreq.y + txtSpecFreq.height + 5 * KitTheme.heightScale
            width: 300 * KitTheme.widthScale
            height: 160 * KitTheme.heightScale
            color: "transparent"
            border.color: KitTheme.tableBorderColor
            border.width: 1 * KitTheme.widthScale
            clip: true

            Rectangle {
                id: specFreqHeader
                x: parent.border.width; y: parent.border.width
                width: parent.width - 2 * parent.border.width
                height: baseSmallRowHeight
                color: KitTheme.headingColor
                clip: true
                KitHeaderRow {
                    id: rowSpecFreqHeader
                    separatorColor: KitTheme.tableLineColor
                    textColor: baseTextColor
                    widthOwner: recMainDeviceProfiles
                    columns: [
                        { objectName: "headerSpecFreqType", text: nameSpecFreqType, widthProperty: "widthSpecFreqType", minimumWidth: minwidthSpecFreqType },
                        { objectName: "headerSpecFreqStart", text: nameSpecFreqStart, widthProperty: "widthSpecFreqStart", minimumWidth: minwidthSpecFreqStart },
                        { objectName: "headerSpecFreqEnd", text: nameSpecFreqEnd, widthProperty: "widthSpecFreqEnd", minimumWidth: minwidthSpecFreqEnd }
                    ]
                }
            }

            Flickable {
                id: lvSpecFreq
                objectName: "lvSpecFreq"
                x: parent.border.width
                y: specFreqHeader.height
                width: parent.width - 2 * parent.border.width
                // The rows stop above the round buttons' band.
                height: parent.height - specFreqHeader.height - 2 * parent.border.width - specFreqButtons.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                contentHeight: columnSpecFreq.implicitHeight

                Column {
                    id: columnSpecFreq

                    Repeater {
                        id: specFreqItem
                        objectName: "specFreqItem"
                        property int idSpec: -1
                        property int currentIndex: -1
                        // What the last Start field did on losing the focus: "revert" or "check".
                        property string lastFocusOut: ""
                        // Refilled by the editor whenever the band changes.
                        Component.onCompleted: model = appController.getSpecificFrequencyModelProfiles()
                        delegate: Rectangle {
                            id: specRow
                            objectName: "specRow" + index
                            width: lvSpecFreq.width - 1 * KitTheme.widthScale
                            height: baseRowHeight
                            color: "transparent"
                            Component.onCompleted: {
                                if (index === 0)
                                    arrayFrequencyRange = []
                                updateArrayFrequencyRange(modelData.freqStart, modelData.freqEnd, modelData.type)
                            }

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: specRowChosen(index, modelData)
                            }

                            Row {
                                height: parent.height
                                clip: true

                                KitDropDown {
                                    id: recContentSpecificType
                                    objectName: "recContentSpecificType"
                                    property int valueType: modelData.type
                                    property bool isChangeType: false
                                    width: widthSpecFreqType
                                    height: parent.height
                                    color: "transparent"
                                    border.width: 0
                                    radius: 0
                                    arrow.visible: false
                                    textObjectName: "txtTypeSpecificType"
                                    label.width: width - labelX
                                    label.height: height
                                    text: valueType === -1 ? ""
                                        : (valueType === 0 ? settingQML.turningTypeSingle : settingQML.turningTypeRange)
                                    areaObjectName: "maSpecificType"
                                    // Only a row being made takes another type.
                                    opensOnClick: false
                                    onClicked: {
                                        recContentSpecificType.forceActiveFocus()
                                        specRowChosen(index, modelData)
                                        if (modelData.isCreate === true)
                                            open()
                                    }
                                    onValueTypeChanged: specTypeChanged(recContentSpecificType, modelData, txtInFreqEndSpecific, valueType)
                                    menuObjectName: "menuSpecificType"
                                    entryObjectName: "specTypeChoice"
                                    model: [settingQML.turningTypeSingle, settingQML.turningTypeRange]
                                    onPicked: {
                                        isChangeType = true
                                        valueType = index
                                        close()
                                        canAddSpecFreq = checkEnableAddSpecFreqButton()
                                    }
                                }

                                Item {
                                    width: widthSpecFreqStart
                                    height: parent.height
                                    CustomGiveFocusOnCompleteTextInput {
                                        id: txtInFreqStartSpecific
                                        objectName: "txtInFreqStartSpecific" + index
                                        // Tab goes on to the row's End (a range's), then the next row.
                                        activeFocusOnTab: true
                                        property string prevTextStart: ""
                                        function checkFreqStartSpecificValue() {
                                            specFreqItem.lastFocusOut = "check"
                                            checkSpecificValue(true, txtInFreqStartSpecific, txtInFreqEndSpecific, modelData, index)
                                        }
                                        x: 10 * KitTheme.widthScale
                                        width: parent.width - x
                                        height: parent.height
                                        maximumLength: 10
                                        verticalAlignment: TextInput.AlignVCenter
                                        color: baseTextColor
                                        font.pixelSize: KitTheme.normalFontSize
                                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                        text: settingQML.formatStrFrequency(modelData.freqStart)
                                        onActiveFocusChanged: {
                                            if (activeFocus) {
                                                prevTextStart = text
                                                specRowChosen(index, modelData)
                                            } else if (isDontLostFocus) {
                                                text = prevTextStart
                                                specFreqItem.lastFocusOut = "revert"
                                            } else {
                                                checkFreqStartSpecificValue()
                                            }
                                        }
                                        onEditingFinished: {
                                            if (!isDontLostFocus)
                                                checkFreqStartSpecificValue()
                                            canAddSpecFreq = checkEnableAddSpecFreqButton()
                                        }
                                        onTextChanged: if (activeFocus) isEdittingFrequency = text !== prevTextStart
                                    }
                                }

                                Item {
                                    objectName: "recEndSpecific"
                                    width: widthSpecFreqEnd
                                    height: parent.height
                                    enabled: modelData.type === 1
                                    CustomGiveFocusOnCompleteTextInput {
                                        id: txtInFreqEndSpecific
                                        objectName: "txtInFreqEndSpecific" + index
                                        activeFocusOnTab: true
                                        property string prevTextEnd: ""
                                        function checkFreqEndSpecificValue() {
                                            checkSpecificValue(false, txtInFreqEndSpecific, txtInFreqStartSpecific, modelData, index)
                                        }
                                        x: 10 * KitTheme.widthScale
                                        width: parent.width - x
                                        height: parent.height
                                        maximumLength: 10
                                        verticalAlignment: TextInput.AlignVCenter
                                        color: baseTextColor
                                        font.pixelSize: KitTheme.normalFontSize
                                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                        text: settingQML.formatStrFrequency(modelData.freqEnd)
                                        onActiveFocusChanged: {
                                            if (activeFocus) {
                                                prevTextEnd = text
                                                specRowChosen(index, modelData)
                                            } else if (isDontLostFocus) {
                                                text = prevTextEnd
                                            } else {
                                                checkFreqEndSpecificValue()
                                            }
                                        }
                                        onEditingFinished: {
                                            if (!isDontLostFocus)
                                                checkFreqEndSpecificValue()
                                            canAddSpecFreq = checkEnableAddSpecFreqButton()
                                        }
                                        onTextChanged: if (activeFocus) isEdittingFrequency = text !== prevTextEnd
                                    }
                                }
                            }

                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1 * KitTheme.heightScale
                                color: KitTheme.cellLineColor
                            }

                            Rectangle {
                                id: recSpecFreqSelected
                                objectName: "recSpecFreqSelected"
                                anchors.fill: parent
                                color: KitTheme.rowSelectionColor
                                visible: specFreqItem.currentIndex === index && specFreqItem.idSpec !== -1
                            }
                        }
                    }
                }
            }

            CustomScrollbar {
                id: scrollbarLVSpecFreq
                flickable: lvSpecFreq
                handleSize: 15 * KitTheme.widthScale
                colorBackScrollBar: KitTheme.panelColor
            }

            // Add and Delete in a band at the list's foot, below its rows.
            KitButtonBand {
                id: specFreqButtons
                objectName: "specFreqButtons"
                x: parent.border.width
                y: parent.height - height - parent.border.width
                width: parent.width - 2 * parent.border.width
                sideMargin: 50 * KitTheme.widthScale - parent.border.width
                spacing: 5 * KitTheme.widthScale

                CustomRoundButton {
                    id: deleteSpecFreq
                    objectName: "deleteSpecFreq"
                    accessibleName: qsTranslate("KitControls", "Delete")
                    faceColor: KitTheme.removeButtonColor
                    iconSource: "qrc:/resource/MinusIcon.png"
                    buttonObjectName: "btnDeleteSpecFreq"
                    focusOnClick: false
                    enabled: specFreqItem.idSpec > 0
                    onActivated: deleteSpecificClicked()
                }

                CustomRoundButton {
                    id: addSpecFreq
                    objectName: "addSpecFreq"
                    accessibleName: qsTranslate("KitControls", "Add")
                    faceColor: KitTheme.roundButtonColor
                    iconSource: "qrc:/resource/PlusIcon.png"
                    buttonObjectName: "btnAddSpecFreq"
                    enabled: canAddSpecFreq
                    onActivated: addSpecificClicked()
                }
            }
        }

        Text {
            id: txtTXPower
            objectName: "txtTXPower"
            x: recSpecFreq.x + recSpecFreq.width + 50 * KitTheme.widthScale
            y: txtSpecFreq.y
            color: baseTextColor
            font.pixelSize: boldFontSize
        }

        Rectangle {
            id: recTXPowerFather
            objectName: "recTXPowerFather"
            x: txtTXPower.x
            y: txtTXPower.y + txtTXPower.height + 5 * KitTheme.heightScale
            width: 235 * KitTheme.widthScale
            height: 160 * KitTheme.heightScale
            color: "transparent"
            border.color: KitTheme.tableBorderColor
            border.width: 1 * KitTheme.widthScale

            ListView {
                id: lvTXPower
                objectName: "lvTXPower"
                property int idTxPowerChoosen: -1
                x: parent.border.width
                y: txPowerHeader.height
                width: parent.width - 2 * parent.border.width
                height: parent.height - txPowerHeader.height - 2 * parent.border.width - txPowerButtons.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1
                // Refilled by the editor whenever the band changes.
                Component.onCompleted: model = appController.getTXPowerList()
                delegate: Rectangle {
                    id: txPowerRow
                    objectName: "txPowerRow" + index
                    width: lvTXPower.width - 1 * KitTheme.widthScale
                    height: baseRowHeight
                    color: "transparent"
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: txPowerRowChosen(index, modelData)
                    }
                    Row {
                        height: parent.height
                        clip: true
                        Item {
                            id: recFirstLV
                            width: widthTXPowerHeader
                            height: parent.height
                            Text {
                                id: txtListTXPowerLV
                                objectName: "txtListTXPowerLV"
                                x: 10 * KitTheme.widthScale
                                width: parent.width - x
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: KitTheme.normalFontSize
                                color: baseTextColor
                                text: modelData.txPower === settingQML.blankValueInt ? "" : modelData.txPower + " mW"
                            }
                        }
                        Item {
                            id: recSecondLV
                            width: widthIntermodHeader
                            height: parent.height
                            Image {
                                id: imgIntermodSource
                                objectName: "imgIntermodSource"
                                x: 10 * KitTheme.widthScale
                                width: 14 * KitTheme.widthScale
                                height: 14 * KitTheme.heightScale
                                anchors.verticalCenter: parent.verticalCenter
                                fillMode: Image.PreserveAspectFit
                                source: modelData.intermodCheck === true ? settingQML.pictureCheck : ""
                            }
                            MouseArea {
                                objectName: "maIntermodSource"
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton
                                onClicked: intermodFlagClicked(index, modelData, String(imgIntermodSource.source) === settingQML.pictureCheck)
                            }
                        }
                    }
                    Rectangle {
                        id: recTXPowerSelected
                        objectName: "recTXPowerSelected"
                        anchors.fill: parent
                        color: KitTheme.rowSelectionColor
                        visible: lvTXPower.currentIndex === index && lvTXPower.idTxPowerChoosen !== -1
                    }
                }
            }

            Rectangle {
                id: txPowerHeader
                x: parent.border.width; y: parent.border.width
                width: parent.width - 2 * parent.border.width
                height: baseSmallRowHeight
                color: KitTheme.headingColor
                clip: true
                KitHeaderRow {
                    id: rowTXPowerHeader
                    separatorColor: KitTheme.tableLineColor
                    textColor: baseTextColor
                    widthOwner: recMainDeviceProfiles
                    columns: [
                        { objectName: "headerTXPower", text: nameTXPowerHeader, widthProperty: "widthTXPowerHeader", minimumWidth: minwidthTXPowerHeader },
                        { objectName: "headerIntermod", text: nameIntermodHeader, widthProperty: "widthIntermodHeader", minimumWidth: minwidthIntermodHeader }
                    ]
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: KitTheme.cellLineColor }
            }

            CustomScrollbar {
                id: scrollbarLV
                flickable: lvTXPower
                handleSize: 15 * KitTheme.widthScale
                colorBackScrollBar: KitTheme.panelColor
            }

            // Add and Delete in a band at the list's foot, below its rows.
            KitButtonBand {
                id: txPowerButtons
                objectName: "txPowerButtons"
                x: parent.border.width
                y: parent.height - height - parent.border.width
                width: parent.width - 2 * parent.border.width
                sideMargin: 50 * KitTheme.widthScale - parent.border.width
                spacing: 5 * KitTheme.widthScale

                CustomRoundButton {
                    id: deleteTXPower
                    objectName: "deleteTXPower"
                    accessibleName: qsTranslate("KitControls", "Delete")
                    faceColor: KitTheme.removeButtonColor
                    iconSource: "qrc:/resource/MinusIcon.png"
                    buttonObjectName: "btnDeleteTXPower"
                    focusOnClick: false
                    enabled: lvTXPower.idTxPowerChoosen > 0
                    onActivated: deleteTxPowerClicked()
                }

                CustomRoundButton {
                    id: addTXPower
                    objectName: "addTXPower"
                    accessibleName: qsTranslate("KitControls", "Add")
                    faceColor: KitTheme.roundButtonColor
                    iconSource: "qrc:/resource/PlusIcon.png"
                    buttonObjectName: "btnAddTXPower"
                    enabled: txtInModelDetail.text.trim() !== settingQML.modelChagerKLV_PWR6N
                             && ((isNewModel === true && txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language)
                                 || (isNewModel === false && selectingIndexManufacture !== -1 && txtInManuDetail.text.trim() !== ""
                                     && txtInModelDetail.text.trim() !== "" && txtInBandDetail.text.trim() !== ""))
                             && lvTXPower.count < settingQML.maxNumberOfTXPower
                    onActivated: openAddTxPower()
                }
            }
        }
    }
}
