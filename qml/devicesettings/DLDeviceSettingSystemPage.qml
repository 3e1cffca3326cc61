import QtQuick 2.15
import QtQuick.Controls 2.15

// System page of the receiver Device Settings dialog: the label column, one
// column per receiver channel (DLDeviceSettingSystemChannel) and the version box.
Item {
    id: sytemContent
    objectName: "sytemContent"
    readonly property Setting settingQML: SharedContext.setting

    readonly property Item columnRepeater: rpDeviceSettingSystem

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        appController.retranslate()
    }

    Flickable {
        id: flkSystemTab
        objectName: "flkSystemTab"
        width: parent.width
        height: parent.height - KitTheme.heightScale * 40
        contentWidth: width
        contentHeight: KitTheme.heightScale * 747
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: height < contentHeight
        clip: true

        Rectangle {
            color: "transparent"
            anchors.fill: parent

        Rectangle {
            id: rxName
            objectName: "rxName"
            x: 0
            y: 0
            width: parent.width / 5
            height: parent.height - recVersion.height
            color: "transparent"

            KitLabel {
                id: txtFrequencyS
                text: qsTranslate("DLDeviceSetting", "Frequency")
                objectName: "txtFrequencyS"
                x: marginLeft
                y: 60 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtChannelNameS
                text: qsTranslate("DLDeviceSetting", "Channel Name")
                objectName: "txtChannelNameS"
                x: marginLeft
                y: txtFrequencyS.y + 2 * heightItem + 10 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtReceiverLelvelS
                text: qsTranslate("DLDeviceSetting", "Receiver Output Level")
                objectName: "txtReceiverLelvelS"
                x: marginLeft
                y: txtChannelNameS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtSquelchS
                text: qsTranslate("DLDeviceSetting", "Squelch")
                objectName: "txtSquelchS"
                x: marginLeft
                y: txtReceiverLelvelS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceWrenSeries
            }

            KitLabel {
                id: txtBackupFrequencyS
                text: qsTranslate("DLDeviceSetting", "Backup Frequency")
                objectName: "txtBackupFrequencyS"
                x: marginLeft
                y: isserialmode == settingQML.deviceWrenSeries ? txtSquelchS.y + 2 * heightItem + 10 * KitTheme.heightScale
                                                                       : txtReceiverLelvelS.y + heightItem + 10 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtAFMeterS
                text: qsTranslate("DLDeviceSetting", "AF Meter")
                objectName: "txtAFMeterS"
                x: marginLeft
                y: txtBackupFrequencyS.y + 2 * heightItem + 10 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtReceiverLockS
                text: qsTranslate("DLDeviceSetting", "Receiver Lock")
                objectName: "txtReceiverLockS"
                x: marginLeft
                y: txtAFMeterS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtAntennaPowerS
                text: qsTranslate("DLDeviceSetting", "Antenna Power")
                objectName: "txtAntennaPowerS"
                x: marginLeft
                y: txtReceiverLockS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtDisplayBrightnessS
                text: qsTranslate("DLDeviceSetting", "Display Brightness")
                objectName: "txtDisplayBrightnessS"
                x: marginLeft
                y: txtAntennaPowerS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtUserAccessS
                text: qsTranslate("DLDeviceSetting", "User Access")
                objectName: "txtUserAccessS"
                x: marginLeft
                y: txtDisplayBrightnessS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
            }

            KitLabel {
                id: txtMixOut
                text: qsTranslate("DLDeviceSetting", "Mix Out")
                objectName: "txtMixOut"
                x: marginLeft
                y: txtUserAccessS.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceLarkSeries
            }

            KitLabel {
                id: txtReceiverType
                text: qsTranslate("DLDeviceSetting", "Receiver Output Type")
                objectName: "txtReceiverType"
                x: marginLeft
                y: txtMixOut.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceLarkSeries
            }

            KitLabel {
                id: txtRFMode
                text: qsTranslate("DLDeviceSetting", "RF mode")
                objectName: "txtRFMode"
                x: marginLeft
                y: txtReceiverType.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceLarkSeries
            }

            KitLabel {
                id: txtUserPin
                text: qsTranslate("DLDeviceSetting", "User PIN")
                objectName: "txtUserPin"
                x: marginLeft
                y: txtRFMode.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceLarkSeries
            }

            KitLabel {
                id: txtAES256
                text: qsTranslate("DLDeviceSetting", "AES256")
                objectName: "txtAES256"
                x: marginLeft
                y: txtUserPin.y + heightItem + 5 * KitTheme.heightScale
                height: heightItem
                visible: isserialmode == settingQML.deviceLarkSeries
            }

            KitLabel {
                id: txtResetFactoryS
                text: qsTranslate("DLDeviceSetting", "Reset to default value")
                objectName: "txtResetFactoryS"
                x: marginLeft
                y: isserialmode == settingQML.deviceLarkSeries ? txtAES256.y + heightItem + 30 * KitTheme.heightScale
                                                                       : txtUserAccessS.y + heightItem + 30 * KitTheme.heightScale
                height: heightItem
            }
        }

        Rectangle {
            id: rxContent
            objectName: "rxContent"
            x: parent.width / 5
            y: 0
            width: parent.width * 4 / 5
            height: parent.height - recVersion.height
            color: "transparent"

            Row {
                objectName: "rowSystemColumns"
                height: parent.height

                Repeater {
                    id: rpDeviceSettingSystem
                    objectName: "rpDeviceSettingSystem"

                    delegate: Repeater {
                        id: rpDeviceSettingSystemSub
                        objectName: "rpDeviceSettingSystemSub"

                        property int tabIndex: bar.currentIndex
                        property int indexAntenaInit: modelData.antenaPower
                        property int indexBrightnessInit: modelData.displayBrightness
                        property int indexUserAccessInit: modelData.userAccess
                        property int indexReceiverLockInit: modelData.receiverLock
                        property int indexMixOutInit: modelData.mixOut
                        property int indexAntena: 0
                        property int indexBrightness: 0
                        property int indexUserAccess: 0
                        property int indexReceiverLock: 0
                        property int indexMixOut: 0
                        property bool checkChangeIndexGroupChannel: isChangeIndexGroupChannel
                        // The device record, for the handlers below.
                        property var deviceRecord: modelData

                        // One Tab chain through the device's columns, row by row,
                        // from the Close button to the Apply button.
                        function setTabTarget() {
                            var columns = []
                            for (var c = 0; c < count; ++c) {
                                if (itemAt(c) === null)
                                    return
                                columns.push(itemAt(c))
                            }
                            if (columns.length === 0)
                                return
                            var rows = [
                                ["freqInputProperty", "btnGroupSProperty", "btnChannelSProperty"],
                                ["txtInChannelNameSProperty"],
                                ["txtInReceiverLevelProperty"],
                                ["cbbAutoThresholdSProperty", "txtInManualThresholdSProperty"],
                                ["txtInFrequencyBackupSProperty", "btnGroupBackupSProperty",
                                 "btnChannelBackupSProperty"],
                                ["cbbAFMeterSProperty"],
                                null, // the device-wide options, first column only
                                ["cbbReceiverOutputTypeProperty"],
                                ["cbbRFModeProperty"],
                                ["txtInUserPinProperty"],
                                ["cbbAES256Property"],
                                ["resetButtonProperty"]
                            ]
                            var deviceWide = ["cbbReceiverLockSProperty", "cbbAntennaSProperty",
                                              "cbbDisplayBrightnessSProperty", "cbbUserAccessSProperty",
                                              "cbbMixOutProperty"]
                            var chain = []
                            for (var r = 0; r < rows.length; ++r) {
                                if (rows[r] === null) {
                                    deviceWide.forEach(function (name) { chain.push(columns[0][name]) })
                                    continue
                                }
                                for (var j = 0; j < columns.length; ++j) {
                                    for (var k = 0; k < rows[r].length; ++k)
                                        chain.push(columns[j][rows[r][k]])
                                }
                            }
                            for (var i = 0; i + 1 < chain.length; ++i)
                                chain[i].nextTabTarget = chain[i + 1]
                            chain[chain.length - 1].nextTabTarget = recApplyBtn
                            recApplyBtn.backTabTarget = chain[chain.length - 1]
                            closeBtn.nextTabTarget = chain[0]
                        }

                        model: modelData.channelsList
                        onIndexAntenaChanged: deviceRecord.antenaPower = indexAntena
                        onIndexBrightnessChanged: deviceRecord.displayBrightness = indexBrightness
                        onIndexUserAccessChanged: deviceRecord.userAccess = indexUserAccess
                        onIndexReceiverLockChanged: deviceRecord.receiverLock = indexReceiverLock
                        onIndexMixOutChanged: deviceRecord.mixOut = indexMixOut
                        onTabIndexChanged: {
                            if (tabIndex === 0)
                                setTabTarget()
                        }
                        onCheckChangeIndexGroupChannelChanged: {
                            if (countEncrease < 2) {
                                model = deviceRecord.channelsList
                                countEncrease = countEncrease + 1
                            } else {
                                countEncrease = 0
                            }
                        }
                        Component.onCompleted: setTabTarget()

                        delegate: DLDeviceSettingSystemChannel {}
                    }
                }
            }
        }

        // Version box: model, band and firmware versions of the dialog's last device.
        Rectangle {
            id: recVersion
            objectName: "recVersion"
            x: 0
            y: rxName.height
            width: parent.width
            height: KitTheme.heightScale * 140
            color: "transparent"

            Rectangle {
                x: 0
                y: 0
                width: parent.width / 5
                height: parent.height
                color: "transparent"

                KitLabel {
                    id: txtVersionS
                    text: qsTranslate("DLDeviceSetting", "Version")
                    objectName: "txtVersionS"
                    x: marginLeft
                    y: 10 * KitTheme.heightScale
                    height: heightversion
                }
            }

            Rectangle {
                id: recInfoVer
                objectName: "recInfoVer"

                property real marginControl: width / 5

                // A value shown as empty when it is one of `blanks`.
                function versionText(value, blanks) {
                    return blanks.indexOf(value) >= 0 ? "" : value
                }

                x: parent.width / 5
                y: 0
                width: parent.width * 4 / 5
                height: parent.height
                color: "transparent"

                KitLabel {
                    id: txtModelS
                    objectName: "txtModelS"
                    x: recInfoVer.marginControl
                    y: txtVersionS.y
                    height: heightversion
                    text: subModelS + " : "
                }

                KitLabel {
                    id: txtModelValueS
                    objectName: "txtModelValueS"
                    x: txtModelS.x + txtModelS.width
                    y: txtModelS.y
                    height: heightversion
                    text: recInfoVer.versionText(modelName, [])
                }

                KitLabel {
                    id: txtBandS
                    objectName: "txtBandS"
                    x: recInfoVer.marginControl
                    y: txtModelS.y + txtModelS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subBandS + " : "
                }

                KitLabel {
                    id: txtBandValueS
                    objectName: "txtBandValueS"
                    x: txtBandS.x + txtBandS.width
                    y: txtBandS.y
                    height: heightversion
                    text: recInfoVer.versionText(bandName, ["-1"])
                }

                KitLabel {
                    id: txtFWVersionS
                    objectName: "txtFWVersionS"
                    x: recInfoVer.marginControl
                    y: txtBandS.y + txtBandS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subFWVersionS + " : "
                }

                KitLabel {
                    id: txtFWVersionValueS
                    objectName: "txtFWVersionValueS"
                    x: txtFWVersionS.x + txtFWVersionS.width
                    y: txtFWVersionS.y
                    height: heightversion
                    text: recInfoVer.versionText(fwversion, ["0", "", "-1"])
                }

                KitLabel {
                    id: txtMCUVersionS
                    objectName: "txtMCUVersionS"
                    x: recInfoVer.marginControl
                    y: txtFWVersionS.y + txtFWVersionS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subMCUVersionS + " : "
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtMCUVersionValueS
                    objectName: "txtMCUVersionValueS"
                    x: txtMCUVersionS.x + txtMCUVersionS.width
                    y: txtMCUVersionS.y
                    height: heightversion
                    text: recInfoVer.versionText(version, [])
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtDSPVersionS
                    objectName: "txtDSPVersionS"
                    x: recInfoVer.marginControl
                    y: txtMCUVersionS.y + txtMCUVersionS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subDSPVersionS + " : "
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtDSPVersionValueS
                    objectName: "txtDSPVersionValueS"
                    x: txtDSPVersionS.x + txtDSPVersionS.width
                    y: txtDSPVersionS.y
                    height: heightversion
                    text: recInfoVer.versionText(dspversion, ["0", "", "-1"])
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtFPGAVersionS
                    objectName: "txtFPGAVersionS"
                    x: recInfoVer.marginControl
                    y: txtDSPVersionS.y + txtDSPVersionS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subFPGAVersionS + " : "
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtFPGAVersionValueS
                    objectName: "txtFPGAVersionValueS"
                    x: txtFPGAVersionS.x + txtFPGAVersionS.width
                    y: txtFPGAVersionS.y
                    height: heightversion
                    text: recInfoVer.versionText(fpgaversion, ["0", "", "-1"])
                visible: isserialmode === settingQML.deviceLarkSeries
                }

                KitLabel {
                    id: txtModS
                    objectName: "txtModS"
                    x: recInfoVer.marginControl
                    y: isserialmode === settingQML.deviceLarkSeries ? txtFPGAVersionS.y + txtFPGAVersionS.height + 5 * KitTheme.heightScale
                                                                           : txtFWVersionS.y + txtFWVersionS.height + 5 * KitTheme.heightScale
                    height: heightversion
                    text: subModS + " : "
                }

                KitLabel {
                    id: txtModValueS
                    objectName: "txtModValueS"
                    x: txtModS.x + txtModS.width
                    y: txtModS.y
                    height: heightversion
                    text: recInfoVer.versionText(mode, [])
                }
            }
        }
        }
    }

    CustomScrollbar {
        flickable: flkSystemTab
        handleSize: KitTheme.widthScale * 10
    }
}
