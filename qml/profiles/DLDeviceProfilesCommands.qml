import QtQuick 2.15

// The command buttons of the Device Profiles editor, laid over the whole
// editor: Close, Save and Clear on the right, New Device, Import, Export and
// Delete on the left, with the file dialogs of Import and Export. The editor
// names them and their texts through the aliases below.
Item {
    id: profileCommands
    readonly property Setting settingQML: SharedContext.setting

    anchors.fill: parent

    property alias closeBtn: closeBtn
    property alias saveBtn: saveBtn
    property alias clearBtn: clearBtn
    property alias newDeviceBtn: newDeviceBtn
    property alias deleteBtn: deleteBtn
    property alias importBtn: importBtn
    property alias exportBtn: exportBtn
    property alias dldpImport: dldpImport
    property alias dldpExport: dldpExport

    KitTextButton {
        id: closeBtn
        objectName: "closeBtn"
        x: parent.width - marginRight - width
        y: parent.height - marginRight - height
        borderColor: KitTheme.frameColor
        textObjectName: "txtClose"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: closeClicked()
    }

    KitTextButton {
        id: saveBtn
        objectName: "saveBtn"
        x: parent.width - marginRight - width
        y: closeBtn.y - height - 10 * KitTheme.heightScale
        enabled: chkEnableSaveBtn()
        borderColor: KitTheme.frameColor
        textObjectName: "txtSave"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: saveClicked()
    }

    KitTextButton {
        id: clearBtn
        objectName: "clearBtn"
        x: saveBtn.x - width - 10 * KitTheme.widthScale
        y: closeBtn.y - height - 10 * KitTheme.heightScale
        enabled: selectingIndexManufacture !== -1 || isNewModel
        borderColor: KitTheme.frameColor
        textObjectName: "txtClear"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: clearClicked()
    }

    KitTextButton {
        id: newDeviceBtn
        objectName: "newDeviceBtn"
        x: marginLeft
        y: parent.height - marginLeft - height
        borderColor: KitTheme.frameColor
        textObjectName: "txtNewDevice"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: newModelClicked()
    }

    KitTextButton {
        id: deleteBtn
        objectName: "deleteBtn"
        x: importBtn.x + importBtn.width + 10 * KitTheme.widthScale
        y: parent.height - marginLeft - height
        enabled: selectingIndexBand !== -1
        borderColor: KitTheme.frameColor
        textObjectName: "txtDelete"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: deleteClicked()
    }

    KitTextButton {
        id: importBtn
        objectName: "importBtn"
        x: marginLeft
        y: newDeviceBtn.y - height - 10 * KitTheme.heightScale
        borderColor: KitTheme.frameColor
        textObjectName: "txtImport"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: importClicked()

        CustomExportDialog {
            id: dldpImport
            objectName: "dldpImport"
            exportType: false
            nameFilters: ["JSON (*.json)", "All files (*)"]
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: importAccepted(String(files[0]), String(folder))
            onRejected: console.log("Canceled")
        }
    }

    KitTextButton {
        id: exportBtn
        objectName: "exportBtn"
        x: importBtn.x + importBtn.width + 10 * KitTheme.widthScale
        y: newDeviceBtn.y - height - 10 * KitTheme.heightScale
        borderColor: KitTheme.frameColor
        textObjectName: "txtExport"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: exportClicked()

        CustomExportDialog {
            id: dldpExport
            objectName: "dldpExport"
            nameFilters: ["JSON (*.json)", "All files (*)"]
            defaultSuffix: "json"
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: exportAccepted(String(files[0]), String(folder))
            onRejected: console.log("Canceled")
        }
    }
}
