import QtQuick 2.15
import Spectrall.Test 1.0
import "qrc:/"
import Spectrall.Shell 1.0

// Scope of the Project Properties dialog tests: the main window's names the
// dialog reads by bare name, stand-ins for its host windows (the dialog's
// host counts as one open modal window while shown, as the real one does),
// and real records behind the fake controller: the running preferences and
// their edit copy, the saved project properties and their running copy.
Rectangle {
    id: scope
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 760
    height: 760
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: heightScale * 30
    property real baseSmallButtonHeight: heightScale * 25
    property real baseTextHeight: heightScale * 50
    property int normalFontSize: heightScale * 11
    property int boldFontSize: heightScale * 12
    property int largeFontSize: heightScale * 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int macOSTitleBarHeight: heightScale * 22

    readonly property Setting settingQML: SharedContext.setting
    property int isShowModalWindow: 0
    property bool isOnlyMonitor: false

    property QtObject windowProjectProperties: QtObject {
        objectName: "windowProjectProperties"
        property real x: 0
        property real y: 0
        property real width: 710
        property real height: 600
        property bool visible: false
        property bool isCheckOnClosing: true
        onVisibleChanged: {
            if (visible)
                scope.isShowModalWindow += 1
            else if (scope.isShowModalWindow > 0)
                scope.isShowModalWindow -= 1
        }
    }
    property QtObject windowMonitorSetting: QtObject {
        objectName: "windowMonitorSetting"
        property int bgColor: 0
    }

    // The controller side: running preferences and the edit copy, saved
    // project properties and the running copy.
    property var runningPrefs: null
    property var editPrefs: null
    property var savedProject: null
    property var runningProject: null

    // Fresh records and a fake controller that fills its copies from them;
    // `extra` adds scripted answers.
    function setUp(extra) {
        appController._reset()
        appController._situation = "a new project, Project Properties window"
        ProjPropsRecords.clear()
        runningPrefs = ProjPropsRecords.preference()
        editPrefs = ProjPropsRecords.preference()
        savedProject = ProjPropsRecords.project()
        runningProject = ProjPropsRecords.project()
        savedProject.projectname = "Stage A"
        ProjPropsRecords.copyProject(savedProject, runningProject)
        appController.ProjectPropertiesRunning = runningProject
        isShowModalWindow = 0
        isOnlyMonitor = false
        windowMonitorSetting.bgColor = 0
        windowProjectProperties.visible = false
        windowProjectProperties.isCheckOnClosing = true
        script(extra)
    }

    function script(extra) {
        var returns = {
            getPreferenceInfor: function () {
                ProjPropsRecords.copyPreference(scope.runningPrefs, scope.editPrefs)
                return scope.editPrefs
            },
            projectpropertiesRunningInitial: function () {
                ProjPropsRecords.copyProject(scope.savedProject, scope.runningProject)
            }
        }
        for (var key in extra)
            returns[key] = extra[key]
        appController.returns = returns
    }

    // The dialog, shown and hidden with its host.
    function create() {
        var component = Qt.createComponent("qrc:/DLProjectProperties.qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        var dialog = component.createObject(scope, { width: 710, height: 600, visible: false })
        dialog.visible = Qt.binding(function () { return scope.windowProjectProperties.visible })
        // The host takes the size the dialog decides, as in the program.
        windowProjectProperties.width = Qt.binding(function () { return dialog.windowWidth })
        windowProjectProperties.height = Qt.binding(function () { return dialog.windowHeight })
        return dialog
    }
}
