import QtQuick 2.15
import Qt.labs.platform 1.1

// The platform folder dialog preset for choosing a folder.
FolderDialog {
    id: dlgFolderBrowser

    function changeTranslator() {
        title = settingQML.contentChooseFolder
    }

    folder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]

    Component.onCompleted: changeTranslator()

    property Connections languageConnection: Connections {
        target: appController
        function onLanguageChanged() { dlgFolderBrowser.changeTranslator() }
    }
}
