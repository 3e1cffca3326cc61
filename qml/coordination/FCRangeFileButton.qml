import QtQuick 2.15

// The Import or Export button of the Exclusions and Inclusions windows with
// its file dialog (JSON files in the folder last used).
Rectangle {
    id: fileButton
    readonly property Setting settingQML: SharedContext.setting

    property bool exporting: false
    property alias button: btnFile
    property alias dialog: fdlgFile
    property alias buttonObjectName: btnFile.objectName
    property alias dialogObjectName: fdlgFile.objectName

    signal buttonClicked()
    signal accepted(url file)

    color: "transparent"
    width: widthButtonDefault
    height: baseSmallButtonHeight

    CustomButtonWhiteBorder {
        id: btnFile
        width: parent.width
        height: parent.height
        onClicked: fileButton.buttonClicked()
    }

    CustomExportDialog {
        id: fdlgFile
        exportType: fileButton.exporting
        nameFilters: ["JSON (*.json)"]
        defaultSuffix: fileButton.exporting ? "json" : ""
        folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
        onAccepted: fileButton.accepted(fileButton.exporting ? file : files[0])
    }
}
