import QtQuick 2.15
import QtQuick.Controls 2.15

// Content of the Preferences window: whether the program looks for a newer
// version at start-up or only when asked, and the folder downloaded
// installers are saved to. It edits only these two fields of the controller's
// preferences edit copy; Apply stores the copy, closing without Apply drops
// the edits (the next opening refreshes the copy).
Rectangle {
    id: recParentScreen
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    readonly property string strConfirmDlgTitle: qsTr("Close Preferences")
    readonly property string strConfirmApplySetting: settingQML.mtConfirmApplyingMsg
    readonly property string mttxtCheckForUpdate: qsTr("Check for Updates")
    readonly property string mtrbUpdateAuto: qsTr("Automatically (on Startup)")
    readonly property string mtrbUpdateManual: qsTr("Manually")
    readonly property string mttxtSaveDirectory: qsTr("Directory to save Spectrall Installer")
    readonly property string mtbtnSavePath: qsTr("Browse")
    readonly property string mtApplyButton: qsTr("Apply")
    readonly property string mtCloseButton: settingQML.ttCloseScreen

    // The shown texts.
    property string subtxtCheckForUpdate: qsTr(mttxtCheckForUpdate)
    property string subrbUpdateAuto: qsTr(mtrbUpdateAuto)
    property string subrbUpdateManual: qsTr(mtrbUpdateManual)
    property string subtxtSaveDirectory: qsTr(mttxtSaveDirectory)
    property string subbtnSavePath: qsTr(mtbtnSavePath)
    property string subApplyButton: qsTr(mtApplyButton)
    property string subCloseButton: qsTr(mtCloseButton)

    property int distanceText: 10 * KitTheme.widthScale
    property int buttonHeight: 10 * KitTheme.heightScale
    property int buttonCloseHeight: 20 * KitTheme.heightScale
    property int distanceMarginHeight: 23 * KitTheme.heightScale
    readonly property real marginSubLeft: 45 * KitTheme.widthScale
    readonly property real heightItemOffset: 10 * KitTheme.heightScale
    readonly property real normalInputTextHeight: 22 * KitTheme.heightScale
    readonly property real widthButtonDefault: 60 * KitTheme.widthScale

    property bool isChanged: false
    // A folder typed and not yet taken (no Return, no focus change) is an
    // edit too: it can be applied, and Close asks before it is lost.
    // takenFolder: the folder of the copy being edited (its own property
    // tells no change).
    property string takenFolder: ""
    readonly property bool folderTyped: String(txtInSavePath.text).trim() !== takenFolder.trim()
    readonly property bool hasEdits: isChanged || folderTyped
    property bool isMinimized: false
    property bool isLockScreen: mfBaseScreen.isShowModalWindow === 2
    property var modelData: appController.getPreferenceInfor()
    // The message box open at the moment (created on demand).
    property var confirmDlObj: null

    color: "transparent"
    radius: 3 * KitTheme.widthScale

    function updateWindowsSize(needUpdatePos) {
        var x = 0, y = 0, w = 0, h = 0
        if (isMinimized) {
            windowPreferencesScreen.height = titleBar.height
        } else {
            var screen = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
            appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
            x = appController.getPosXOfSelectedScreen(screen)
            y = appController.getPosYOfSelectedScreen(screen)
            w = appController.getWidthOfSelectedScreen(screen)
            h = appController.getHeightOfSelectedScreen(screen)
            var limit = 710 * KitTheme.heightScale
            var height = h > limit ? limit : h
            if (KitTheme.isMacOS)
                height -= macOSTitleBarHeight
            windowPreferencesScreen.height = height
        }
        if (needUpdatePos === true && !isMinimized) {
            windowPreferencesScreen.x = x + w / 2 - windowPreferencesScreen.width / 2
            windowPreferencesScreen.y = y + h / 2 - windowPreferencesScreen.height / 2
        }
    }

    function changeTranslator() {
        appController.retranslate()
    }

    KitBoxOpener {
        id: boxes
    }

    // A new message box; each answer hides and destroys it, then runs the
    // given reaction.
    function showMessage(title, message, withCancel, onAccepted, onRejected) {
        confirmDlObj = boxes.openWith(confirmDialog, recParentScreen, { title: title, message: message,
                                                                      btnCancelVisible: withCancel },
                                      onAccepted, onRejected)
        confirmDlObj.visible = true
    }

    function showWrongPath() {
        showMessage(strConfirmDlgTitle, settingQML.msWrongPath, false, function () {
            txtInSavePath.text = txtInSavePath.preEditText
        })
    }

    function acceptFolder(folder) {
        if (String(folder).trim() !== String(txtInSavePath.preEditText).trim()) {
            isChanged = true
            modelData.directorSaveKLVSPL = folder
            txtInSavePath.preEditText = folder
            takenFolder = folder
        }
    }

    function finishFolderEditing() {
        txtInSavePath.focus = false
        if (appController.checkPathDir(txtInSavePath.text)) {
            acceptFolder(txtInSavePath.text)
            console.log("txtInSavePath.text" + txtInSavePath.text)
        } else if (!windowPreferencesScreen.visible) {
            txtInSavePath.text = txtInSavePath.preEditText
        } else if (!isLockScreen) {
            showWrongPath()
        }
    }

    function browse() {
        if (appController.checkPathDir(txtInSavePath.text)) {
            acceptFolder(txtInSavePath.text)
            fdlgSavePath.folder = folderUrl(txtInSavePath.text)
            fdlgSavePath.open()
        } else if (!isLockScreen) {
            showWrongPath()
        }
    }

    // A folder as a file URL, built from the local path.
    function folderUrl(path) {
        var text = String(path)
        return "file://" + (text.charAt(0) === "/" ? "" : "/") + text
    }

    function folderChosen(folder) {
        console.log("You chose: " + folder)
        txtInSavePath.text = appController.convertUrlToLocalFile(String(folder))
        if (appController.checkPathDir(txtInSavePath.text))
            acceptFolder(txtInSavePath.text)
        else if (!isLockScreen)
            showWrongPath()
    }

    function setAutoCheck(value) {
        if (modelData.isAutoCheckVersion !== value) {
            modelData.isAutoCheckVersion = value
            isChanged = true
        }
    }

    // A click checks the button itself; the buttons keep showing the copy's value.
    function clickUpdateMode(value) {
        setAutoCheck(value)
        rbUpdateAuto.checked = Qt.binding(function () { return recParentScreen.modelData.isAutoCheckVersion == 1 })
        rbUpdateManual.checked = Qt.binding(function () { return !rbUpdateAuto.checked })
    }

    function apply() {
        // A folder still being edited finishes editing (and is checked) first.
        applyBtn.forceActiveFocus()
        if (appController.savePreferenceInfo()) {
            isChanged = false
        } else {
            // The edits stay and Apply stays enabled.
            showMessage(strConfirmDlgTitle, settingQML.msPreferencesNotSaved, false)
        }
    }

    function closeWindow() {
        windowPreferencesScreen.isCheckOnClosing = false
        windowPreferencesScreen.close()
        isChanged = false
    }

    function onClosing() {
        if (hasEdits)
            showMessage(strConfirmDlgTitle, strConfirmApplySetting, true, closeWindow)
        else
            closeWindow()
    }

    function toggleFold() {
        if (isMinimized) {
            isMinimized = false
            updateWindowsSize(true)
        } else {
            isMinimized = true
            updateWindowsSize(false)
        }
    }

    onVisibleChanged: {
        if (visible) {
            modelData = appController.getPreferenceInfor()
            isChanged = false
            takenFolder = modelData.directorSaveKLVSPL
            txtInSavePath.text = modelData.directorSaveKLVSPL
        }
        updateWindowsSize(true)
        if (!visible)
            txtInSavePath.focus = false
    }

    Component.onCompleted: {
        isChanged = false
        takenFolder = modelData ? modelData.directorSaveKLVSPL : ""
    }

    Connections {
        target: appController
        function onRefreshProjectChanged() {
            recParentScreen.modelData = appController.getPreferenceInfor()
            recParentScreen.takenFolder = recParentScreen.modelData.directorSaveKLVSPL
        }
    }

    Component {
        id: confirmDialog
        DLConfirm { dialogWidth: 350 * KitTheme.widthScale }
    }

    Rectangle {
        id: rootPreferencess
        width: parent.width
        height: parent.height
        color: KitTheme.panelColor

        DLWindowTitleBar {
            id: titleBar
            txtHeaderTitle.text: settingQML.windowName_PreferencesScreen
            closeObjectName: "imgDeviceSettingCloseButton"
            foldable: true
            folded: recParentScreen.isMinimized
            foldObjectName: "imgTooglePreference"
            onFoldClicked: recParentScreen.toggleFold()
            onCloseClicked: recParentScreen.onClosing()

            MouseArea {
                property point clickPos: Qt.point(0, 0)
                anchors.fill: parent
                onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
                    windowPreferencesScreen.x += mouse.x - clickPos.x
                    windowPreferencesScreen.y += mouse.y - clickPos.y
                }
                onReleased: recParentScreen.updateWindowsSize(false)
            }
        }

        Rectangle {
            id: recMain
            y: titleBar.y + titleBar.height
            width: parent.width
            height: parent.height - (titleBar.y + titleBar.height) - parent.radius
            color: KitTheme.panelColor
            enabled: !recParentScreen.isLockScreen
        }

        Flickable {
            id: flkUpdateItem
            objectName: "flkUpdateItem"
            anchors.top: titleBar.bottom
            width: parent.width
            height: parent.height - titleBar.height
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: recParentScreen.isMinimized ? 0 : rootUpdateTab.height

            Rectangle {
                id: rootUpdateTab
                width: flkUpdateItem.width
                height: windowPreferencesScreen.defaultHeight - titleBar.height - 10 * KitTheme.heightScale
                color: "transparent"

                Rectangle {
                    id: recUpdate
                    anchors.fill: parent
                    color: KitTheme.panelColor
                    radius: 3 * KitTheme.widthScale

                    Rectangle {
                        id: updateDescription
                        width: parent.width * 0.9
                        height: parent.height * 0.7
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "transparent"

                        Text {
                            id: txtCheckForUpdate
                            x: 0
                            y: recParentScreen.buttonHeight
                            color: KitTheme.baseTextColor
                            font.bold: true
                            font.underline: true
                            font.pixelSize: largeFontSize
                            text: recParentScreen.subtxtCheckForUpdate
                        }

                        KitRadioButton {
                            id: rbUpdateAuto
                            objectName: "rbUpdateAuto"
                            x: recParentScreen.marginSubLeft
                            y: txtCheckForUpdate.y + txtCheckForUpdate.height + recParentScreen.heightItemOffset
                            height: baseButtonHeight
                            spacing: 22 * KitTheme.widthScale
                            takesFocus: true
                            pointerFocusFill: false
                            text: recParentScreen.subrbUpdateAuto
                            checked: recParentScreen.modelData.isAutoCheckVersion == 1
                            onClicked: recParentScreen.clickUpdateMode(1)
                        }

                        KitRadioButton {
                            id: rbUpdateManual
                            objectName: "rbUpdateManual"
                            x: recParentScreen.marginSubLeft
                            y: rbUpdateAuto.y + rbUpdateAuto.height + recParentScreen.heightItemOffset
                            height: baseButtonHeight
                            spacing: 22 * KitTheme.widthScale
                            takesFocus: true
                            pointerFocusFill: false
                            text: recParentScreen.subrbUpdateManual
                            checked: !rbUpdateAuto.checked
                            onClicked: recParentScreen.clickUpdateMode(0)
                        }

                        KitLabel {
                            id: txtSaveDirectory
                            anchors.left: txtCheckForUpdate.left
                            anchors.top: rbUpdateManual.bottom
                            anchors.topMargin: recParentScreen.distanceMarginHeight
                            font.bold: true
                            font.underline: true
                            font.pixelSize: largeFontSize
                            text: recParentScreen.subtxtSaveDirectory
                        }

                        Rectangle {
                            id: recTxtInSavePath
                            anchors.left: rbUpdateManual.left
                            anchors.top: txtSaveDirectory.bottom
                            anchors.topMargin: recParentScreen.distanceMarginHeight
                            width: 394 * KitTheme.widthScale
                            height: recParentScreen.normalInputTextHeight
                            color: "transparent"
                            border.width: KitTheme.widthScale
                            border.color: KitTheme.frameColor
                            clip: true

                            CustomGiveFocusOnCompleteTextInput {
                                id: txtInSavePath
                                objectName: "txtInSavePath"
                                property string preEditText: recParentScreen.modelData.directorSaveKLVSPL
                                anchors.fill: parent
                                anchors.leftMargin: 5 * KitTheme.widthScale
                                color: baseTextColor
                                font.pixelSize: KitTheme.normalFontSize
                                horizontalAlignment: TextInput.AlignLeft
                                verticalAlignment: TextInput.AlignVCenter
                                maximumLength: 255
                                enabled: !recParentScreen.isLockScreen
                                onFocusChanged: {
                                    if (focus)
                                        preEditText = text
                                }
                                onEditingFinished: recParentScreen.finishFolderEditing()
                            }
                        }

                        Rectangle {
                            id: btnBrowser
                            anchors.left: recTxtInSavePath.right
                            anchors.leftMargin: 10 * KitTheme.widthScale
                            anchors.verticalCenter: recTxtInSavePath.verticalCenter
                            width: recParentScreen.widthButtonDefault
                            height: 24 * KitTheme.heightScale
                            color: "transparent"

                            CustomFolderDialogBrowser {
                                id: fdlgSavePath
                                objectName: "fdlgSavePath"
                                folder: Qt.resolvedUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: recParentScreen.folderChosen(folder)
                                onRejected: console.log("Canceled")
                            }

                            CustomButtonWhiteBorder {
                                id: btnSavePath
                                objectName: "btnSavePath"
                                property string defaultForderName: Qt.platform.os === "osx" ? "file://" : "file:///"
                                anchors.fill: parent
                                inactive: false
                                buttonText: recParentScreen.subbtnSavePath
                                onClicked: recParentScreen.browse()
                            }
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            anchors.top: flkUpdateItem.top
            anchors.bottom: flkUpdateItem.bottom
            anchors.right: parent.right
            width: 10 * KitTheme.widthScale
            flickable: flkUpdateItem
            handleSize: 10 * KitTheme.widthScale
        }

        KitTextButton {
            id: applyBtn
            objectName: "applyBtn"
            labelFills: true
            z: 1
            anchors.right: closeBtn.left
            anchors.rightMargin: recParentScreen.distanceText
            anchors.top: closeBtn.top
            visible: !recParentScreen.isMinimized
            enabled: recParentScreen.hasEdits
            text: recParentScreen.subApplyButton
            onClicked: recParentScreen.apply()
        }

        KitTextButton {
            id: closeBtn
            objectName: "closeBtn"
            labelFills: true
            z: 1
            anchors.right: parent.right
            anchors.rightMargin: recParentScreen.buttonCloseHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: recParentScreen.buttonCloseHeight
            visible: !recParentScreen.isMinimized
            text: recParentScreen.subCloseButton
            onClicked: recParentScreen.onClosing()
        }
    }

    // Lock layer while a message box of this window is open above it.
    Rectangle {
        objectName: "lockLayer"
        anchors.fill: parent
        z: 10
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow === 2
        onVisibleChanged: console.log("Now, lock screens:" + visible)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: parent.visible
            onClicked: {}
            onDoubleClicked: {}
        }
    }
}
