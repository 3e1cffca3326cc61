import QtQuick 2.15
import Qt.labs.platform 1.1

// The platform file dialog preset for choosing a CSV file to export (save
// mode) or to import (open mode). What happens with the file is the caller's.
// The application keeps the dialog tidy between openings (FileDialogHygiene):
// an empty file-name field, no completer left open.
FileDialog {
    id: fdlgExportExclusion

    property bool exportType: true

    function changeTranslator() {
        title = exportType ? settingQML.msgChooseFileExport : settingQML.msgChooseFileImport
    }

    fileMode: exportType ? FileDialog.SaveFile : FileDialog.OpenFile
    nameFilters: ["Comma Delimited (*.csv)", "All files (*)"]
    folder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)

    Component.onCompleted: changeTranslator()

    // Every opening starts in the folder the program remembered last (the
    // dialog would otherwise show the folder it was left in).
    onVisibleChanged: {
        if (!visible)
            return
        var remembered = settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
        if (remembered !== "")
            folder = remembered
    }

    property Connections languageConnection: Connections {
        target: appController
        function onLanguageChanged() { fdlgExportExclusion.changeTranslator() }
    }
}
