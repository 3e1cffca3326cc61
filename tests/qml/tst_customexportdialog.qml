import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1
import "qrc:/"

// The preset file and folder dialogs: mode, filters, start folder and titles,
// which follow a language change.
Item {
    id: root

    // The shared texts the dialogs read.
    QtObject {
        id: settingQML
        property string msgChooseFileExport: "Please choose a file to export"
        property string msgChooseFileImport: "Please choose a file to import"
        property string contentChooseFolder: "Please choose a folder"
    }

    Component {
        id: fileDialogComponent
        CustomExportDialog {}
    }

    Component {
        id: folderDialogComponent
        CustomFolderDialogBrowser {}
    }

    TestCase {
        id: tc
        name: "CustomExportDialog"

        function init() {
            appController._reset()
        }

        function test_fileDialog_data() {
            return [
                { tag: "export", exportType: true, mode: FileDialog.SaveFile, title: "Please choose a file to export" },
                { tag: "import", exportType: false, mode: FileDialog.OpenFile, title: "Please choose a file to import" }
            ]
        }

        function test_fileDialog(data) {
            var dialog = createTemporaryObject(fileDialogComponent, root, { exportType: data.exportType })
            verify(dialog !== null)
            compare(dialog.fileMode, data.mode)
            compare(dialog.title, data.title)
            compare(dialog.nameFilters, ["Comma Delimited (*.csv)", "All files (*)"])
            compare(dialog.folder.toString(), StandardPaths.writableLocation(StandardPaths.DocumentsLocation).toString())
            dialog.title = "other"
            appController.languageChanged()
            compare(dialog.title, data.title)
        }

        function test_folderDialog() {
            var dialog = createTemporaryObject(folderDialogComponent, root)
            verify(dialog !== null)
            compare(dialog.title, "Please choose a folder")
            compare(dialog.folder.toString(), StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0].toString())
            dialog.title = "other"
            appController.languageChanged()
            compare(dialog.title, "Please choose a folder")
        }
    }
}
