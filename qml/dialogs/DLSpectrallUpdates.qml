import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1

// Content of the Updates window: looks for a newer version, downloads it and
// hands it to the updater. The update work is the controller's; this window
// keeps the state number and the view on show, and asks before cancelling.
//
// status: 0 checking, 1 a result on show or a download running, 2 the package
// is on its way to being ready, 3 the package is ready.
Rectangle {
    id: recSpectrallUpdates
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    property int status: 0
    // While true, download and package results of the cancelled (or failed)
    // run lead back to Update found; a new download clears it.
    property bool cancleDownload: false
    // The view on show: "checking", "found", "uptodate", "checkfailed",
    // "downloading", "ready", "readyfolder" or "updating".
    property string viewState: "checking"
    // The folder the last ready package was saved in.
    property string packageFolder: ""
    // What the view on show holds (see viewOf).
    readonly property var view: viewOf(viewState, packageFolder)
    // The question or notice open at the moment (created on demand).
    property var confirmDlObj: null

    color: "transparent"
    anchors.fill: parent

    // ---- Views ----

    // What a view shows: busy indicator, message, action button and cancel
    // button. Bound through view, so the texts follow a change of language.
    function viewOf(name) {
        var busy = false, message = "", handle = false, handleText = "", cancel = true, cancelText = settingQML.ttCloseScreen
        switch (name) {
        case "checking":
            busy = true
            message = qsTr("Checking New version...")
            handleText = qsTr("Download")
            cancelText = qsTr("Cancel")
            break
        case "found":
            message = qsTr("Update Found")
            handle = true
            handleText = qsTr("Download")
            break
        case "uptodate":
            message = qsTr(" Current version(") + appController.getAppVer() + qsTr(") is latest ")
            handleText = qsTr("Download")
            break
        case "checkfailed":
            message = qsTr("Could not check for a new version.")
            break
        case "downloading":
            busy = true
            message = qsTr("Downloading...")
            cancelText = qsTr("Cancel")
            break
        case "ready":
            message = qsTr("Update Software?")
            handle = true
            handleText = qsTr("Update")
            break
        case "readyfolder":
            var installedIn = appController.readOnlyInstallationFolder()
            message = (installedIn === "" ? qsTr("This program cannot install updates.")
                                          : qsTr("The installation folder cannot be changed by this program:") + "\n" + installedIn)
                    + "\n" + qsTr("The update was saved in:") + "\n" + packageFolder
            break
        case "updating":
            busy = true
            message = qsTr("Updating...")
            cancel = false
            cancelText = ""
            break
        }
        return { busy: busy, message: message, handle: handle, handleText: handleText,
                 cancel: cancel, cancelText: cancelText }
    }

    // Shows one view.
    function setView(name) {
        viewState = name
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Questions and notices ----

    KitBoxOpener {
        id: boxes
    }

    // The box opens with its size (width, height: 0 for the default); each
    // answer hides and destroys it.
    function ask(title, message, width, withCancel, onAccepted, height) {
        var properties = { title: title, message: message }
        if (width > 0)
            properties.dialogWidth = width
        if (height > 0)
            properties.dialogHeight = height
        if (!withCancel)
            properties.btnCancelVisible = false
        var box = boxes.openWith(confirmDialog, recSpectrallUpdates, properties, onAccepted, null)
        confirmDlObj = box
        box.visible = true
        return box
    }

    function cancleCheckVersion() {
        ask(settingQML.ttCancelCheckNewVersion, settingQML.msCancelCheckNewVersion, 350 * KitTheme.widthScale, true,
            function () {
                appController.cancelCheckVersion()
                windowSpectrallUpdates.close()
            })
    }

    function cancleDownloading() {
        ask(settingQML.ttDownload, settingQML.msConfirmDownload, 0, true, function () {
            setView("found")
            handleCancelDownloadUnzip()
            status = 1
        })
    }

    function notice(message) {
        ask(settingQML.ttDownload, message, 0, false, null)
    }

    // Stops the running download or the package. The flag is set before the
    // controller is asked, so that an ending it reports inside the call is
    // taken as this cancel, not as a failure.
    function handleCancelDownloadUnzip() {
        if (status === 1) {
            console.log("Start!!cancle download!!!")
            cancleDownload = true
            appController.cancelDownload()
            console.log("End!!cancle download!!!")
        } else if (status === 2) {
            console.log("Start!!cannle Unzip!!!")
            cancleDownload = true
            appController.cancelUnzip()
            console.log("End!!cannle Unzip!!!")
        }
    }

    // ---- Handlers ----

    function shown() {
        if (!visible || status === 1)
            return
        status = 0
        setView("checking")
        appController.startCheckLatestVersion()
    }

    function versionFound() {
        status = 1
        setView("found")
    }

    function versionNotFound() {
        setView(appController.lastVersionCheckFailed() ? "checkfailed" : "uptodate")
        status = 1
    }

    function handleClicked() {
        if (status === 1) {
            setView("downloading")
            cancleDownload = false
            appController.startDownloadUpdater()
            console.log("End!!!")
        } else if (status === 3) {
            appController.askProjectChanged(function (changed) {
                if (changed)
                    ask(settingQML.ttCloseProject, settingQML.msgCloseProject, settingQML.closeProjectBoxWidth * KitTheme.widthScale,
                        true, runUpdater, settingQML.closeProjectBoxHeight * KitTheme.heightScale)
                else
                    runUpdater()
            })
        }
    }

    // Starts the updater; the program then ends. When it did not start, the
    // user is told and the package stays ready.
    function runUpdater() {
        setView("updating")
        if (appController.runUpdateApplication() === 1) {
            windowSpectrallUpdates.close()
            return
        }
        setView("ready")
        ask(settingQML.windowName_SpectrallUpdates, qsTr("The updater could not be started."), 0, false, null)
    }

    function downloadEnded(filename, resultReponse) {
        if (!cancleDownload && filename !== "" && resultReponse === 1) {
            status = 2
            console.log("end Download")
        } else {
            console.log("resultReponse" + resultReponse)
            var failed = !cancleDownload
            status = 1
            setView("found")
            if (failed) {
                // The rest of this package is of no use any more.
                cancleDownload = true
                notice(resultReponse === 2 ? qsTr("Please check the internet connection.")
                                           : qsTr("The update could not be downloaded."))
            }
        }
        console.log("Download !!Signal ")
    }

    function packageEnded(filename) {
        if (!cancleDownload && status === 2) {
            console.log("end unzip")
            if (String(filename) === "") {
                status = 1
                setView("found")
                notice(qsTr("The update could not be prepared."))
            } else {
                packageFolder = filename
                status = 3
                setView(appController.canRunUpdater() ? "ready" : "readyfolder")
            }
        }
        console.log("Unzip !!Signal ")
    }

    function cancelClicked() {
        if (status === 0) {
            cancleCheckVersion()
        } else if ((status === 1 || status === 2) && viewState === "downloading") {
            cancleDownloading()
        } else {
            status = 0
            windowSpectrallUpdates.close()
        }
    }

    function onClosing() {
        windowSpectrallUpdates.isCheckOnClosing = false
        windowSpectrallUpdates.close()
        if (status === 0) {
            appController.cancelCheckVersion()
        } else {
            if (viewState === "downloading")
                handleCancelDownloadUnzip()
            status = 0
        }
    }

    function toggleFold() {
        titleBar.folded = !titleBar.folded
        if (titleBar.folded) {
            recSpectrallUpdatesDetails.height = titleBar.height
            recSpectrallContentContent.visible = false
        } else {
            recSpectrallUpdatesDetails.height = recSpectrallUpdates.height
            recSpectrallContentContent.visible = true
        }
    }

    onVisibleChanged: shown()

    Component.onCompleted: {
        setView("checking")
    }

    Connections {
        target: appController
        function onIsLatestVersionSignal(isLatestVersion) { recSpectrallUpdates.versionFound() }
        function onIsNotLatestVersionSignal() { recSpectrallUpdates.versionNotFound() }
        function onFinishDownload(filename, resultReponse) { recSpectrallUpdates.downloadEnded(filename, resultReponse) }
        function onFinishUnzipSignal(filename) { recSpectrallUpdates.packageEnded(filename) }
    }

    Component {
        id: confirmDialog
        DLConfirm {}
    }

    Rectangle {
        id: recSpectrallUpdatesDetails
        objectName: "recSpectrallUpdatesDetails"
        width: parent.width
        height: parent.height
        color: KitTheme.panelColor
        radius: 3 * KitTheme.widthScale
        clip: true

        DLWindowTitleBar {
            id: titleBar
            txtHeaderTitle.text: settingQML.windowName_SpectrallUpdates
            hostWindow: windowSpectrallUpdates
            dragAreaObjectName: "dragArea"
            radius: parent.radius
            closeObjectName: "imgAboutCloseButton"
            foldable: true
            foldObjectName: "imgSpectrallMinimizeButton"
            foldWidth: baseButtonHeight / 2
            foldHeight: baseButtonHeight / 2
            onFoldClicked: recSpectrallUpdates.toggleFold()
            onCloseClicked: recSpectrallUpdates.onClosing()
        }

        Rectangle {
            id: recSpectrallContentContent
            objectName: "recSpectrallContentContent"
            anchors.top: titleBar.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: parent.height - titleBar.height
            color: "transparent"

            Rectangle {
                id: waitingImage
                visible: recSpectrallUpdates.view.busy
                objectName: "waitingImage"
                anchors.left: parent.left
                anchors.leftMargin: 30
                anchors.top: parent.top
                anchors.topMargin: 30
                height: handleBtn.height
                width: height
                color: "transparent"

                Controls1.BusyIndicator {
                    anchors.fill: parent
                    running: true
                }
            }

            Rectangle {
                id: showingMessage
                objectName: "showingMessage"
                anchors.left: waitingImage.right
                anchors.leftMargin: 10
                anchors.top: waitingImage.top
                width: txtshowVersion.width + 10
                height: Math.max(handleBtn.height, txtshowVersion.height)
                color: "transparent"

                KitWrappedText {
                    id: txtshowVersion
                    text: recSpectrallUpdates.view.message
                    objectName: "txtshowVersion"
                    anchors.centerIn: parent
                    // A long line (a folder name) wraps inside the window.
                    maximumWidth: recSpectrallContentContent.width - waitingImage.width - 80
                    font.pixelSize: ultraFontSize
                    horizontalAlignment: Text.AlignHCenter
                    enabled: false
                }
            }

            KitTextButton {
                id: handleBtn
                visible: recSpectrallUpdates.view.handle
                text: recSpectrallUpdates.view.handleText
                objectName: "handleBtn"
                labelFills: true
                width: 160 * KitTheme.widthScale
                height: 40 * KitTheme.heightScale
                anchors.top: showingMessage.bottom
                anchors.topMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                fontSize: ultraFontSize
                textObjectName: "txtHandleBtnBtn"
                onClicked: recSpectrallUpdates.handleClicked()
            }

            KitTextButton {
                id: cancelBtn
                visible: recSpectrallUpdates.view.cancel
                text: recSpectrallUpdates.view.cancelText
                objectName: "cancelBtn"
                labelFills: true
                width: handleBtn.width
                height: handleBtn.height
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10 * KitTheme.heightScale
                fontSize: ultraFontSize
                textObjectName: "txtbgCancelBtnBtn"
                onClicked: recSpectrallUpdates.cancelClicked()
            }
        }
    }

    // Lock layer while a question of this window is open above it.
    Rectangle {
        objectName: "lockLayer"
        anchors.fill: parent
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow === 2
        onVisibleChanged: console.log("Now, lock screens:" + visible)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: parent.visible
            onClicked: {}
            onDoubleClicked: {}
        }
    }
}
