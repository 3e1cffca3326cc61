import QtQuick 2.15
import Qt.labs.platform 1.1

// The platform file dialog preset for choosing a CSV file to export (save
// mode) or to import (open mode). What happens with the file is the caller's.
// The application keeps the dialog tidy between openings (FileDialogHygiene):
// an empty file-name field, no completer left open.
FileDialog {
    id: fdlgExportExclusion
    readonly property Setting settingQML: SharedContext.setting

    title: exportType ? settingQML.msgChooseFileExport : settingQML.msgChooseFileImport

    property bool exportType: true

    // The extensions the name filters name ("*.json" gives "json"; "*" none).
    function filterExtensions() {
        var found = []
        for (var i = 0; i < nameFilters.length; ++i) {
            var pattern = /\*\.(\w+)/g
            var match
            while ((match = pattern.exec(String(nameFilters[i]))) !== null)
                found.push(match[1].toLowerCase())
        }
        return found
    }

    // The name filter of the kind a chosen file must be, when its extension
    // is not one the filters name; "" when it is (or the filters name none).
    function refusedKind(fileUrl) {
        var extensions = filterExtensions()
        if (extensions.length === 0)
            return ""
        var text = String(fileUrl)
        var name = text.substring(text.lastIndexOf("/") + 1)
        var dot = name.lastIndexOf(".")
        if (dot >= 0 && extensions.indexOf(name.substring(dot + 1).toLowerCase()) >= 0)
            return ""
        for (var i = 0; i < nameFilters.length; ++i) {
            if (/\*\.\w+/.test(String(nameFilters[i])))
                return String(nameFilters[i])
        }
        return ""
    }

    function changeTranslator() {
        appController.retranslate()
    }

    fileMode: exportType ? FileDialog.SaveFile : FileDialog.OpenFile
    nameFilters: ["Comma Delimited (*.csv)", "All files (*)"]
    // A name typed without extension takes that of the one kind the dialog
    // offers; a dialog of several kinds adds the chosen filter's itself.
    defaultSuffix: exportType && filterExtensions().length === 1 ? filterExtensions()[0] : ""
    folder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)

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
    }
}
