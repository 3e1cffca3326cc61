import QtQuick 2.15
import QtQuick.Controls 2.15

// The Cable Loss Calculation Tool, shown in the host
// windowCableLossCalculation: a coaxial cable type, a length in metres and a
// radio frequency in MHz give the cable's loss in dB,
// sqrt(F / 10) x k x L / 1000 with the type's coefficient k. Closing clears
// everything, so every opening starts empty.
Rectangle {
    id: recMainCableLoss
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property real marginLeft: 50 * KitTheme.widthScale
    // The fields' column: two fifths across, or further right when a label
    // (in a longer language) needs it, a gap kept between label and field.
    readonly property real fieldsX: Math.max(width * 2 / 5, marginLeft + 10 * KitTheme.widthScale
                                             + Math.max(txtTypeLabel.implicitWidth, txtLengthLabel.implicitWidth,
                                                        txtFrequencyLabel.implicitWidth, calculateBtn.width))
    // Name and loss coefficient (dB per 1000 m at 10 MHz) of each type.
    readonly property var cableTypes: [
        { name: "1.5D-2V", k: 85 },
        { name: "2.5D-2V", k: 45 },
        { name: "3D-2V", k: 47 },
        { name: "5D-2V", k: 27 },
        { name: "8D-2V", k: 20 },
        { name: "10D-2V", k: 14 }
    ]

    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    function changeTranslator() {
        appController.retranslate()
    }

    // A text as a number; a text that is no finite number counts as empty.
    function numberOf(text) {
        var value = Number(String(text).trim())
        return isFinite(value) ? value : 0
    }

    function isNumberText(text) {
        var t = String(text).trim()
        return t !== "" && isFinite(Number(t))
    }

    function correctedFrequencyText(value) {
        return settingQML.formatStrFrequency(appController.correctFreqByStep(value, false, false))
    }

    function chooseType(index) {
        txtInCalculateDetail.text = ""
        recTypeCombobox.text = cableTypes[index].name
        recTypeCombobox.indexItem = index
        recTypeCombobox.close()
    }

    function normaliseLength() {
        var text = Number(txtInLengthDetail.text.trim()).toFixed(1)
        if (text === "0.0" || text === "NaN")
            text = "0.1"
        txtInLengthDetail.text = text
        recTxtInLength.preText = text
    }

    function finishFrequencyEdit() {
        var text = txtInFrequencyDetail.text.trim()
        if (isNumberText(text)) {
            txtInFrequencyDetail.text = correctedFrequencyText(Number(text))
            txtInFrequencyDetail.prevTextFreq = txtInFrequencyDetail.text
        } else {
            txtInFrequencyDetail.text = txtInFrequencyDetail.prevTextFreq
        }
    }

    function calculate() {
        if (numberOf(txtInFrequencyDetail.text) === 0) {
            txtInFrequencyDetail.text = ""
            return
        }
        txtInFrequencyDetail.text = correctedFrequencyText(numberOf(txtInFrequencyDetail.text))
        if (txtInFrequencyDetail.text.trim() !== "" && txtInLengthDetail.text.trim() !== "") {
            if (recTypeCombobox.indexItem === -1)
                return
            var f = Number(txtInFrequencyDetail.text.trim())
            var l = Number(txtInLengthDetail.text.trim())
            var k = cableTypes[recTypeCombobox.indexItem].k
            txtInCalculateDetail.text = (Math.sqrt(f / 10) * k * l / 1000).toFixed(1)
        } else {
            txtInCalculateDetail.text = ""
        }
    }

    function onClosing() {
        windowCableLossCalculation.isCheckOnClosing = false
        recTypeCombobox.text = ""
        recTypeCombobox.indexItem = -1
        txtInFrequencyDetail.text = ""
        txtInLengthDetail.text = ""
        txtInCalculateDetail.text = ""
        windowCableLossCalculation.visible = false
    }

    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_CableLossCalculationTool
        objectName: "titleBar"
        width: recMainCableLoss.width
        radius: recMainCableLoss.radius
        squareCloseIcon: false
        closeObjectName: "imgMonitorSettingCloseButton"
        hostWindow: windowCableLossCalculation
        dragAreaObjectName: "dragArea"
        onCloseClicked: recMainCableLoss.onClosing()
    }

    Rectangle {
        id: recType
        y: titleBar.height + 30 * KitTheme.heightScale
        width: recMainCableLoss.width
        height: baseSmallButtonHeight
        color: "transparent"

        KitLabel {
            id: txtTypeLabel
            text: qsTr("Select Coaxial Cable Type")
            objectName: "txtTypeLabel"
            x: recMainCableLoss.marginLeft
            height: parent.height
        }

        KitDropDown {
            id: recTypeCombobox
            objectName: "recTypeCombobox"

            // The cable type chosen, or -1.
            property int indexItem: -1

            x: recMainCableLoss.fieldsX
            width: 220 * KitTheme.widthScale
            textObjectName: "txtTypeCombobox"
            arrowSource: "qrc:/resource/Triangle.png"
            menuObjectName: "menuCableType"
            listObjectName: "lvComboboxPopupCableType"
            model: recMainCableLoss.cableTypes
            textRole: "name"
            entryObjectName: "cableTypeRow"
            onPicked: recMainCableLoss.chooseType(index)
        }
    }

    Rectangle {
        id: recLength
        y: recType.y + recType.height + 10 * KitTheme.heightScale
        width: recMainCableLoss.width
        height: baseSmallButtonHeight
        color: "transparent"

        KitLabel {
            id: txtLengthLabel
            text: qsTr("Enter Coaxial Cable Length")
            objectName: "txtLengthLabel"
            x: recMainCableLoss.marginLeft
            height: parent.height
        }

        DLCableLossBox {
            id: recTxtInLength
            objectName: "recTxtInLength"
            x: recMainCableLoss.fieldsX
            property real dMaxValidValue: 999.9
            property string preText: ""

            DLCableLossInput {
                id: txtInLengthDetail
                objectName: "txtInLengthDetail"
                signal keyPressed(var event)
                validator: RegExpValidator { regExp: /^(0\.[1-9]|[1-9][0-9]{,2}\.[0-9])$/ }
                Keys.onPressed: {
                    keyPressed(event)
                    event.accepted = false
                }
                onKeyPressed: {
                    if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab)
                        recMainCableLoss.normaliseLength()
                }
                onActiveFocusChanged: if (!activeFocus) recMainCableLoss.normaliseLength()
                onTextChanged: {
                    if (Number(text.trim()) > recTxtInLength.dMaxValidValue)
                        text = recTxtInLength.preText
                    else
                        recTxtInLength.preText = text
                }
            }
        }

        KitLabel {
            id: lenghUnit
            objectName: "lenghUnit"
            x: recTxtInLength.x + recTxtInLength.width + 5 * KitTheme.widthScale
            width: 10 * KitTheme.widthScale
            height: parent.height
            text: "m"
        }
    }

    Rectangle {
        id: recFrequency
        y: recLength.y + recLength.height + 10 * KitTheme.heightScale
        width: recMainCableLoss.width
        height: baseSmallButtonHeight
        color: "transparent"

        KitLabel {
            id: txtFrequencyLabel
            text: qsTr("Enter Radio Frequency")
            objectName: "txtFrequencyLabel"
            x: recMainCableLoss.marginLeft
            height: parent.height
        }

        DLCableLossBox {
            id: recTxtInFrequency
            objectName: "recTxtInFrequency"
            x: recMainCableLoss.fieldsX

            DLCableLossInput {
                id: txtInFrequencyDetail
                objectName: "txtInFrequencyDetail"
                property string prevTextFreq: ""
                maximumLength: 10
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                onActiveFocusChanged: if (activeFocus) prevTextFreq = text
                onEditingFinished: recMainCableLoss.finishFrequencyEdit()
            }
        }

        KitLabel {
            id: frequencyUnit
            objectName: "frequencyUnit"
            x: recTxtInFrequency.x + recTxtInFrequency.width + 5 * KitTheme.widthScale
            width: 20 * KitTheme.widthScale
            height: parent.height
            text: "MHz"
        }
    }

    Rectangle {
        id: lineBreak
        x: 15 * KitTheme.widthScale
        y: recFrequency.y + recFrequency.height + 15 * KitTheme.heightScale
        width: recMainCableLoss.width - 2 * x
        height: 1 * KitTheme.heightScale
        color: KitTheme.cellLineColor
    }

    Rectangle {
        id: recCalculate
        y: lineBreak.y + lineBreak.height + 15 * KitTheme.heightScale
        width: recMainCableLoss.width
        height: 30 * KitTheme.heightScale
        color: "transparent"

        KitTextButton {
            id: calculateBtn
            text: qsTr("Calculate Cable Loss")
            objectName: "calculateBtn"
            x: recMainCableLoss.marginLeft
            width: label.implicitWidth + 20 * KitTheme.widthScale
            height: baseSmallButtonHeight
            borderColor: KitTheme.frameColor
            labelFills: true
            onClicked: recMainCableLoss.calculate()
        }

        DLCableLossBox {
            id: recTxtInCalculate
            objectName: "recTxtInCalculate"
            x: recMainCableLoss.fieldsX

            DLCableLossInput {
                id: txtInCalculateDetail
                objectName: "txtInCalculateDetail"
                enabled: false
            }
        }

        KitLabel {
            id: calculateUnit
            objectName: "calculateUnit"
            x: recTxtInCalculate.x + recTxtInCalculate.width + 5 * KitTheme.widthScale
            width: 20 * KitTheme.widthScale
            height: parent.height
            text: "dB"
        }
    }

    // While a box stands above the tool, the pointer reaches nothing of it.
    MouseArea {
        objectName: "lockOverlay"
        anchors.fill: parent
        visible: mfBaseScreen.isShowModalWindow >= 2
        hoverEnabled: visible
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }
}
