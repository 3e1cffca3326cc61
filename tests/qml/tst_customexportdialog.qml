import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1
import "qrc:/"
import "harness"

// The preset file and folder dialogs: mode, filters, start folder and titles,
// which follow a language change.
Item {
    id: root

    Component {
        id: fileDialogComponent
        CustomExportDialog {}
    }

    Component {
        id: folderDialogComponent
        CustomFolderDialogBrowser {}
    }

    SpectrallTestCase {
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
            switchLanguage("japanese")
            compare(dialog.title, qsTranslate("Setting", data.title))
            switchLanguage("english")
            compare(dialog.title, data.title)
        }

        // Each opening starts in the folder the controller remembers at that
        // moment (with none remembered, where the platform dialog starts).
        function test_startsInRememberedFolder_data() {
            return [
                { tag: "local path", remembered: ["/usr", "/tmp"], folders: ["file:///usr", "file:///tmp"] },
                { tag: "folder URL", remembered: ["file:///tmp", "file:///usr"], folders: ["file:///tmp", "file:///usr"] },
                { tag: "nothing remembered yet", remembered: ["", "/usr"], folders: [null, "file:///usr"] }
            ]
        }

        function test_startsInRememberedFolder(data) {
            var dialog = createTemporaryObject(fileDialogComponent, root, { exportType: false })
            for (var i = 0; i < data.remembered.length; ++i) {
                appController.returns = { getPathOfFileOpenOrSave: data.remembered[i] }
                dialog.open()
                tryVerify(function () { return dialog.visible })
                if (data.folders[i] !== null)
                    compare(dialog.folder.toString(), data.folders[i])
                dialog.close()
                tryVerify(function () { return !dialog.visible })
            }
        }

        function test_folderDialog() {
            var dialog = createTemporaryObject(folderDialogComponent, root)
            verify(dialog !== null)
            compare(dialog.title, "Please choose a folder")
            compare(dialog.folder.toString(), StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0].toString())
            switchLanguage("japanese")
            compare(dialog.title, qsTranslate("Setting", "Please choose a folder"))
            switchLanguage("english")
            compare(dialog.title, "Please choose a folder")
        }
    }
}
