import QtQuick 2.15
import Qt.labs.platform 1.1

// The platform folder dialog preset for choosing a folder.
FolderDialog {
    id: dlgFolderBrowser
    readonly property Setting settingQML: SharedContext.setting

    title: settingQML.contentChooseFolder

    function changeTranslator() {
        appController.retranslate()
    }

    folder: StandardPaths.standardLocations(StandardPaths.DocumentsLocation)[0]

    property Connections languageConnection: Connections {
        target: appController
    }
}
