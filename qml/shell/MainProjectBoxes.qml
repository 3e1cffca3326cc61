import QtQuick 2.15
import QtQuick.Window 2.15

// The boxes of the project and file flows: the confirmation component the
// screens create their questions from, the busy and failed-update messages,
// the two questions about unsaved work (on closing the program, on a new or
// opened project) and the project file chooser.
// The main window keeps the names of the hosts others reach by bare name.
Item {
    id: projectBoxes
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property alias baseConfirmDialog: baseConfirmDialog
    property alias windowDLMessageBusy: windowDLMessageBusy
    property alias windowDLMessageUpdateFail: windowDLMessageUpdateFail
    property alias windowConfirmSaveWhenNewProject: windowConfirmSaveWhenNewProject
    property alias windowConfirmSaveProject: windowConfirmSaveProject
    property alias cusImportProjectConfirm: cusImportProjectConfirm

    Component {
        id: baseConfirmDialog
        DLConfirm {}
    }

    DLMessage {
        id: windowDLMessageBusy
        objectName: "windowDLMessageBusy"
        visible: false
        modality: Qt.ApplicationModal
        title: settingQML.ttError
        message: settingQML.dlg_content_device_busy
        onAccepted: visible = false
    }

    DLMessage {
        id: windowDLMessageUpdateFail
        objectName: "windowDLMessageUpdateFail"
        visible: false
        title: settingQML.mtUpdateFail
        message: settingQML.mtConfirmSendFailMsg
        onAccepted: visible = false
    }

    DLConfirm {
        id: windowConfirmSaveWhenNewProject
        objectName: "windowConfirmSaveWhenNewProject"
        property int functionCall: 0
        visible: false
        dialogWidth: settingQML.closeProjectBoxWidth * KitTheme.widthScale
        dialogHeight: settingQML.closeProjectBoxHeight * KitTheme.heightScale
        defaultFocusOK: false
        title: settingQML.ttCloseProject
        message: settingQML.msgCloseProject
        // Centred on the whole screen that holds the main window.
        onVisibleChanged: {
            if (!visible)
                return
            appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
            x = titleBar.currentScreenVirtualX + titleBar.currentScreenWidth / 2 - width / 2
            y = titleBar.currentScreenVirtualY + titleBar.currentScreenHeight / 2 - height / 2
        }
        onAccepted: {
            visible = false
            mfBaseScreen.isNeedCheckOnClose = false
            mfBaseScreen.isClosingChoosen = true
            mfBaseScreen.close()
        }
        onRejected: visible = false
    }

    DLConfirm {
        id: windowConfirmSaveProject
        objectName: "windowConfirmSaveProject"
        property int functionCall: 0
        visible: false
        dialogWidth: settingQML.closeProjectBoxWidth * KitTheme.widthScale
        dialogHeight: settingQML.closeProjectBoxHeight * KitTheme.heightScale
        defaultFocusOK: false
        title: settingQML.ttCloseProject
        message: settingQML.msgCloseProject
        onAccepted: {
            visible = false
            settingQML.iDDeviceSettingSelectedArray = ""
            settingQML.selectingDeviceIndex = -1
            if (functionCall === 0) {
                appController.requestNewProject()
                settingQML.projectName = qsTr(" - New Project")
                appController.refreshNewProjectChanged()
                appController.updateOnlyMonitorMode()
                appController.setBgColorOnlyMonitor()
            } else if (functionCall === 1) {
                // The project is replaced only once a file has been chosen; the
                // dialog starts in the remembered folder by itself.
                cusImportProjectConfirm.open()
            }
        }
        onRejected: visible = false
    }

    CustomExportDialog {
        id: cusImportProjectConfirm
        objectName: "cusImportProjectConfirm"
        exportType: false
        nameFilters: ["Spectrall project (*.splproj)"]
        // The open project is replaced only by a file read whole.
        onAccepted: {
            var refused = refusedKind(file)
            if (refused !== "") {
                recBaseScreen.showFileError(settingQML.msWrongFileKind.arg(refused))
                return
            }
            appController.importProject(file)
            appController.savePathOfFiles(folder)
        }
        onRejected: console.log("Canceled")
    }
}
