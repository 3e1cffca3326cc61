import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtQml 2.15

// The menu bar of the main window: File, Edit, Tools, System, Window and Help.
// Driven by the mouse alone. Every entry re-checks, when clicked, the tab and
// selection that enable it and closes its submenu and then its top menu.
// Labels are qsTr() bindings: a change of language retranslates them.
Rectangle {
    id: rootManuMain
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property int widthMenu: (KitTheme.isMacOS ? 60 : 50) * KitTheme.widthScale
    property int heightMenu: 25 * KitTheme.heightScale
    property int widthMenuSystem: (KitTheme.isMacOS ? 80 : 65) * KitTheme.widthScale
    // Bumped to read the limit mode from the controller again.
    property int limitModeReads: 0
    property bool isLimitMode: (limitModeReads, appController.checkLimitMode())
    // The report's page images, each preserved when grabbed.
    property var channelImageList: []
    // Kept for the report's life cycle.
    property var channelImageGrabList: []
    // The confirmation box asked last (language change, channel deletion,
    // opening a project).
    property var confirmDlObj: null
    // Local path of the PDF being made, chosen when the save dialog is accepted.
    property string reportPdfPath: ""
    // A channel list report of this menu bar is being written; its end
    // (printPDFReportFinished) tells the user when it failed.
    property bool reportRunning: false
    // The address of the online user manual.
    readonly property string userManualUrl: "https://www.spectrall.app/manual/Spectrall_UserManual.pdf"
    // Page images are rendered at this multiple of the report page size.
    readonly property int reportImageScale: 2
    // The language Spectrall restarts in once the project is saved ("" when
    // no restart waits for a save).
    property string languageAfterSave: ""

    color: "transparent"
    anchors.fill: parent

    // ---- Helpers ----

    // Opening a dialog host: show, raise, activate.
    function openHost(host) {
        host.visible = true
        host.raise()
        host.requestActivate()
    }

    // The controller keeps the start folder of the file dialogs; a bare local
    // path becomes a file URL here.
    function folderUrl(path) {
        var text = String(path)
        if (text === "" || text.indexOf("://") >= 0)
            return text
        return "file://" + (text.charAt(0) === "/" ? "" : "/") + text
    }

    // A confirmation box on demand. The box window keeps the modal count
    // itself while shown; each answer hides and destroys it, then runs the
    // given reaction.
    function askConfirmation(title, message, onAccepted, onRejected) {
        var box = boxes.open(baseConfirmDialog, mfBaseScreen, title, message, onAccepted, onRejected)
        confirmDlObj = box
        return box
    }

    KitBoxOpener {
        id: boxes
    }

    function tellWrongFileKind(kind) {
        var box = askConfirmation(settingQML.ttFileError, settingQML.msWrongFileKind.arg(kind), null, null)
        box.btnCancelVisible = false
        return box
    }

    function askCloseProject(onAccepted) {
        var box = askConfirmation(settingQML.ttCloseProject, settingQML.msgCloseProject, onAccepted, null)
        box.dialogWidth = settingQML.closeProjectBoxWidth * KitTheme.widthScale
        box.dialogHeight = settingQML.closeProjectBoxHeight * KitTheme.heightScale
        return box
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // Asks before switching the language, which restarts the program: the
    // open windows close, so what is typed there and not applied is named;
    // a project with changes is offered a save first.
    function changeLanguage(language) {
        var message = settingQML.msConfirmChangeLanguage
        var typed = windowTags.typedText()
        if (typed !== "")
            message += "\n\n" + settingQML.msTypedTextLostOnRestart.arg(settingQML.windowName_Tags + " (\"" + typed + "\")")
        var languageBox = askConfirmation(settingQML.ttChangeLanguage, message,
                                          function () {
                                              appController.askProjectChanged(function (changed) {
                                                  if (!changed)
                                                      appController.changleLangure(language)
                                                  else
                                                      askSaveBeforeRestart(language)
                                              })
                                          }, null)
        languageBox.objectName = "changeLanguageBox"
        languageBox.dialogWidth = (typed !== "" ? 520 : 400) * KitTheme.widthScale
    }

    // Opens a project file the user chose (File > Open, or handed over by a
    // second start of the program: chosenFolder empty, the dialogs' folder
    // stays): a file of another kind is refused before any question, and a
    // changed project with units asks before it is replaced.
    function openChosenProject(chosen, chosenFolder) {
        var refused = cmbImport.refusedKind(chosen)
        if (refused !== "") {
            tellWrongFileKind(refused)
            return
        }
        // The open project is replaced only by a file read whole.
        var openChosen = function () {
            settingQML.iDDeviceSettingSelectedArray = ""
            settingQML.selectingDeviceIndex = -1
            appController.importProject(chosen)
            if (String(chosenFolder) !== "")
                appController.savePathOfFiles(chosenFolder)
        }
        // Only a changed project with units is worth the question.
        if (appController.numberDeviceOnDeviceList() === 0) {
            openChosen()
            return
        }
        appController.askProjectChanged(function (changed) {
            if (changed)
                askCloseProject(openChosen)
            else
                openChosen()
        })
    }

    // A project handed over by a second start waits while a dialog or a
    // box of the program is open ("" when none waits).
    property string handedOverProject: ""

    function bringMainWindowForward() {
        if (mfBaseScreen.visibility === Window.Minimized)
            mfBaseScreen.showNormal()
        mfBaseScreen.raise()
        mfBaseScreen.requestActivate()
    }

    function openHandedOver(fileUrl) {
        bringMainWindowForward()
        handedOverProject = fileUrl
        openHandedOverWhenFree()
    }

    function openHandedOverWhenFree() {
        if (handedOverProject === "" || mfBaseScreen.isShowModalWindow > 0)
            return
        var chosen = handedOverProject
        handedOverProject = ""
        console.log("Open project handed over: " + chosen)
        openChosenProject(chosen, "")
    }

    Connections {
        target: mfBaseScreen
        function onIsShowModalWindowChanged() { rootManuMain.openHandedOverWhenFree() }
    }

    // Save, Don't Save or Cancel before the restart in language. Saved, the
    // program restarts once the file is written (restartAfterSave); a save
    // not written, or asked about and cancelled, leaves it running.
    function askSaveBeforeRestart(language) {
        var box = boxes.openWith(baseConfirmDialog, mfBaseScreen, {
                                     objectName: "saveBeforeRestartBox", title: settingQML.ttChangeLanguage,
                                     message: settingQML.msSaveBeforeRestart, txtOK: settingQML.txtDontSaveAnswer,
                                     btnThirdVisible: true, txtThird: settingQML.txtSaveAnswer, defaultFocusOK: false,
                                     dialogWidth: 520 * KitTheme.widthScale
                                 },
                                 function () { appController.changleLangure(language) }, null)
        box.thirdChosen.connect(function () {
            boxes.finish(box)
            languageAfterSave = language
            if (appController.getPathOfProjectFile() === "")
                cusSaveProject.open()
            else
                appController.saveProject()
        })
        confirmDlObj = box
        return box
    }

    function restartAfterSave() {
        if (languageAfterSave === "")
            return
        var language = languageAfterSave
        languageAfterSave = ""
        appController.changleLangure(language)
    }

    // Save found the project's file changed by another program: overwrite
    // it, save the project under another name, or leave both as they are.
    function askOverwriteChanged(fileName) {
        var box = boxes.openWith(baseConfirmDialog, mfBaseScreen, {
                                     objectName: "fileChangedOnDiskBox", title: settingQML.ttFileChangedOnDisk,
                                     message: settingQML.msFileChangedOnDisk.arg(fileName),
                                     txtOK: settingQML.txtOverwriteAnswer, btnThirdVisible: true,
                                     txtThird: settingQML.txtSaveAsAnswer, defaultFocusOK: false,
                                     dialogWidth: 560 * KitTheme.widthScale
                                 },
                                 function () { appController.overwriteProject() },
                                 function () { languageAfterSave = "" })
        box.thirdChosen.connect(function () {
            boxes.finish(box)
            cusSaveAs.open()
        })
        confirmDlObj = box
        return box
    }

    function getStatusItemInWindowMenu(itemName, currentTabCode) {
        if (itemName === settingQML.windowName_UnmatchedDetectedDevice
                && currentTabCode !== settingQML.mf_DeviceListTabCode)
            return false
        return true
    }

    function getStatusItemDelInEditChannelMenu(channelArrayId, monitorArrayId, currentTabCode) {
        if (currentTabCode === settingQML.mf_FrequencyCoordinationTabCode)
            return channelArrayId !== ""
        if (currentTabCode === settingQML.mf_MonitorTabCode)
            return monitorArrayId !== ""
        return false
    }

    // The host brought to the front for a name of the Window menu, null for
    // a name without one.
    function hostOfWindowName(name) {
        var table = [
            [settingQML.windowName_DeviceSetting, windowDeviceSetting],
            [settingQML.windowName_FrequencyPlan, frequencyPlanWindow],
            [settingQML.windowName_StartCalculate, frequencyPlanWindow],
            [settingQML.windowName_Inclusions, windowInclusions],
            [settingQML.windowName_Exclusions, windowExclusion],
            [settingQML.windowName_UserScan, userScanWindow],
            [settingQML.windowName_AddChannel, windowAddUnit],
            [settingQML.windowName_AddDevice, windowAddUnit],
            [settingQML.windowName_Tags, windowTags],
            [settingQML.windowName_TVChannelSetting, windowTVChannelSetting],
            [settingQML.windowName_ImportChannel, windowAddChannel],
            [settingQML.windowName_SelectRx, selectRxWindow],
            [settingQML.windowName_QuickCheck, windowQuickCheck],
            [settingQML.windowName_CableLossCalculationTool, windowCableLossCalculation],
            [settingQML.windowName_DeviceProfiles, windowDeviceProfiles],
            [settingQML.windowName_SpectrallUpdates, windowSpectrallUpdates],
            [settingQML.windowName_About, windowAbout],
            [settingQML.windowName_WalkTest, walkTestWindow],
            [settingQML.windowName_MonitorSetting, windowMonitorSetting],
            [settingQML.windowName_PreferencesScreen, windowPreferencesScreen],
            [settingQML.windowName_ProjectProperties, windowProjectProperties]
        ]
        for (var i = 0; i < table.length; ++i) {
            if (table[i][0] === name)
                return table[i][1]
        }
        return null
    }

    function chooseWindow(name) {
        console.log("Choosen: " + name)
        if (name === settingQML.windowName_UnmatchedDetectedDevice) {
            if (settingQML.currentTabSelect === 0) {
                appController.requestRefreshUnmatchedDevice()
                openHost(windowUnmatchedDetectedDevice)
            }
        } else {
            var host = hostOfWindowName(name)
            if (host !== null)
                openHost(host)
        }
        windowMenuItem.close()
    }

    // ---- Channel list report ----

    // The file name of the report as the user chose it, with the extension
    // of the chosen filter added when the name has none.
    function reportFileName() {
        var name = fdlgChannelListReport.file.toString()
        var baseName = name.substring(name.lastIndexOf("/") + 1)
        if (baseName.indexOf(".") >= 0)
            return name
        var filter = fdlgChannelListReport.selectedNameFilter
        var extensions = filter && filter.index >= 0 ? filter.extensions : []
        if (!extensions || extensions.length === 0) {
            // No filter chosen yet: the first one's pattern, "(*.ext)".
            var pattern = /\*\.(\w+)\)\s*$/.exec(fdlgChannelListReport.nameFilters[Math.max(0, filter ? filter.index : 0)])
            extensions = pattern ? [pattern[1]] : []
        }
        if (extensions.length > 0 && extensions[0] !== "*")
            name = name + "." + extensions[0]
        return name
    }

    function startChannelListReport() {
        waitingReportPDF.visible = true
        reportRunning = true
        var fileName = reportFileName()
        console.log("Channel list report: " + fileName)
        if (fileName.substring(fileName.length - 3).toLowerCase() === "pdf") {
            reportPdfPath = appController.convertUrlToLocalFile(fileName)
            channelImageList = []
            channelImageGrabList = []
            reportPage().visible = true
            channelListReport.collectionDataReport()
            console.log("Report pages: " + channelListReport.numberOfPage + ", first page "
                        + channelListReport.currentPage)
            fileExportDLR.prepareImagePage()
        } else {
            appController.exportChannelListReport(fileName)
        }
        appController.savePathOfFiles(fdlgChannelListReport.folder)
    }

    // A page that cannot be rendered ends the report: the busy state goes
    // away and the user is told.
    function failChannelListReport() {
        console.log("Channel list report: page " + channelListReport.currentPage + " could not be rendered")
        waitingReportPDF.visible = false
        channelListReport.visible = false
        channelImageList = []
        channelImageGrabList = []
        tellReportFailed()
    }

    function tellReportFailed() {
        reportRunning = false
        var box = askConfirmation(settingQML.ttFileError, settingQML.msCantOpenFile, null, null)
        box.btnCancelVisible = false
    }

    function onReportPageGrabbed(result) {
        console.log("Report page grabbed: " + channelListReport.currentPage)
        var image = result ? result.image : undefined
        if (image === undefined || image === null) {
            failChannelListReport()
            return
        }
        // An image handed to script is released once the code that got it
        // has run, unless it is preserved: every page is kept until the
        // report is written (the list is emptied then).
        if (typeof image.preserve === "function")
            image.preserve()
        channelImageList.push(image)
        channelImageGrabList.push(channelListReport.currentPage)
        if (channelListReport.currentPage < channelListReport.numberOfPage - 1) {
            channelListReport.currentPage = channelListReport.currentPage + 1
            fileExportDLR.prepareImagePage()
        } else {
            console.log("Report pages rendered: " + channelImageList.length)
            appController.printPdf(channelImageList, reportPdfPath, false, channelListReport.numberOfPage)
        }
    }

    // ---- Controller signals ----

    Connections {
        target: appController
        // The headers and entries are bound to their translations.
        function onLanguageChanged() { rootManuMain.changeTranslator() }
        function onPreferenceChanged() { rootManuMain.readModes() }
        function onRefreshProjectWhenNewProject() { rootManuMain.readModes() }
        function onRefreshOpenProjectChanged() { rootManuMain.readModes() }
        function onRefreshSwitchToFullMode() { rootManuMain.readModes() }
        function onRefreshSwitchModeChange() {
            console.log("Menu bar: limit mode changed")
            rootManuMain.limitModeReads++
        }
        function onProjectFileChangedOnDisk(fileName) { rootManuMain.askOverwriteChanged(fileName) }
        function onProjectHandedOver(fileUrl) { rootManuMain.openHandedOver(fileUrl) }
        function onMainWindowAsked() { rootManuMain.bringMainWindowForward() }
        function onProjectFileSaved(fileName) { rootManuMain.restartAfterSave() }
        function onProjectFileNotSaved(fileName, failure, systemText) { rootManuMain.languageAfterSave = "" }
        function onPrintPDFReportFinished(bResult) {
            if (channelListReport)
                channelListReport.visible = false
            console.log("Menu bar: report finished " + bResult)
            rootManuMain.channelImageList = []
            rootManuMain.channelImageGrabList = []
            if (!rootManuMain.reportRunning)
                return
            if (bResult)
                rootManuMain.reportRunning = false
            else
                rootManuMain.tellReportFailed()
        }
    }

    function readModes() {
        limitModeReads++
    }

    Component.onCompleted: {
        if (appController.openingWindows.length === 0)
            appController.openNewWindows(settingQML.windowName_UnmatchedDetectedDevice)
    }

    // ---- Headers and menus ----

    Row {
        CustomMenuHeader {
            id: fileMenu
            title: qsTr("File")
            objectName: "fileMenu"
            minimumWidth: widthMenu
            height: heightMenu
            hoverColor: KitTheme.listHoverColor
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: menuFileItem
                objectName: "menuFileItem"
                anchorItem: fileMenu
                dropY: fileMenu.height

                CustomMenuItem {
                    id: fileNewZone
                    textNew: qsTr("New Project")
                    objectName: "fileNewZone"
                    indexMenuItem: 0
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        appController.updateStatusNewProject(true)
                        menuFileItem.close()
                        windowDeviceProfiles.close()
                        windowDeviceSetting.close()
                        windowInclusions.close()
                        windowExclusion.close()
                        frequencyPlanWindow.close()
                        windowTags.close()
                        windowTVChannelSetting.close()
                        windowMonitorSetting.close()
                        windowPreferencesScreen.close()
                        windowProjectProperties.close()
                        windowConfirmSaveProject.functionCall = 0
                        appController.askProjectChanged(function (changed) {
                            if (changed)
                                openHost(windowConfirmSaveProject)
                            else
                                windowConfirmSaveProject.accepted()
                        })
                    }
                }

                // The file is chosen first; the open project is cleared only
                // once the user has chosen a file and, when the project holds
                // units, confirmed.
                CustomMenuItem {
                    id: fileOpenZone
                    textNew: qsTr("Open Project")
                    objectName: "fileOpenZone"
                    indexMenuItem: 1
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        appController.updateStatusNewProject(false)
                        menuFileItem.close()
                        cmbImport.open()
                    }

                    CustomExportDialog {
                        id: cmbImport
                        objectName: "cmbImport"
                        exportType: false
                        nameFilters: [settingQML.strProjectFileFilter]
                        folder: folderUrl(appController.getPathOfFileOpenOrSave())
                        onAccepted: {
                            console.log("Open project: " + cmbImport.file)
                            rootManuMain.openChosenProject(cmbImport.file, cmbImport.folder)
                        }
                        onRejected: console.log("Canceled")
                    }
                }

                CustomMenuSeparator {}

                CustomMenuItem {
                    id: fileSave
                    textNew: qsTr("Save")
                    objectName: "fileSave"
                    indexMenuItem: 3
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuFileItem.close()
                        if (appController.getPathOfProjectFile() === "")
                            cusSaveProject.open()
                        else
                            appController.saveProject()
                    }

                    CustomExportDialog {
                        id: cusSaveProject
                        objectName: "cusSaveProject"
                        nameFilters: [settingQML.strProjectFileFilter]
                        folder: folderUrl(appController.getPathOfFileOpenOrSave())
                        onAccepted: {
                            console.log("Save project: " + cusSaveProject.file)
                            appController.exportProject(settingQML.fileUrlWithExtension(cusSaveProject.file, ".splproj"), true)
                            appController.savePathOfFiles(cusSaveProject.folder)
                        }
                        onRejected: {
                            console.log("Canceled")
                            rootManuMain.languageAfterSave = ""
                        }
                    }
                }

                CustomMenuItem {
                    id: fileSaveAs
                    textNew: qsTr("Save As")
                    objectName: "fileSaveAs"
                    indexMenuItem: 4
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuFileItem.close()
                        cusSaveAs.open()
                    }

                    CustomExportDialog {
                        id: cusSaveAs
                        objectName: "cusSaveAs"
                        nameFilters: [settingQML.strProjectFileFilter]
                        folder: folderUrl(appController.getPathOfFileOpenOrSave())
                        onAccepted: {
                            console.log("Save project as: " + cusSaveAs.file)
                            appController.exportProject(settingQML.fileUrlWithExtension(cusSaveAs.file, ".splproj"), true)
                            appController.savePathOfFiles(cusSaveAs.folder)
                        }
                        onRejected: {
                            console.log("Canceled")
                            rootManuMain.languageAfterSave = ""
                        }
                    }
                }

                CustomMenuItem {
                    id: cusImport
                    textNew: qsTr("Import")
                    objectName: "cusImport"
                    indexMenuItem: 5
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    imgSubVisible: !isLimitMode
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1
                    ownSubMenu: CustomMenu {
                        id: menuImportSub
                        objectName: "menuImportSub"
                        anchorItem: cusImport
                        dropX: cusImport.width

                        CustomMenuItem {
                            id: fileImportDLTL
                            textNew: qsTr("Device List")
                            objectName: "fileImportDLTL"
                            indexMenuItem: 0
                            currentIndexOfMenu: menuImportSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect == settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0)
                                    fdlgImport.open()
                                menuImportSub.close()
                                menuFileItem.close()
                            }

                            CustomExportDialog {
                                id: fdlgImport
                                objectName: "fdlgImport"
                                exportType: false
                                nameFilters: ["Comma Delimited (*.json)", "All files (*)"]
                                folder: folderUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: {
                                    console.log("Import device list: " + fdlgImport.file)
                                    // A file of another kind is told, not read.
                                    var refused = fdlgImport.refusedKind(fdlgImport.file)
                                    if (refused !== "") {
                                        tellWrongFileKind(refused)
                                        return
                                    }
                                    appController.importDeviceListInfo(fdlgImport.file)
                                    appController.savePathOfFiles(fdlgImport.folder)
                                }
                                onRejected: console.log("Canceled")
                            }
                        }

                        CustomMenuItem {
                            id: fileImportDP
                            textNew: qsTr("Model Profiles")
                            objectName: "fileImportDP"
                            indexMenuItem: 1
                            currentIndexOfMenu: menuImportSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect == settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0)
                                    fdlgImportMP.open()
                                menuImportSub.close()
                                menuFileItem.close()
                            }

                            CustomExportDialog {
                                id: fdlgImportMP
                                objectName: "fdlgImportMP"
                                exportType: false
                                nameFilters: ["Comma Delimited (*.json)", "All files (*)"]
                                folder: folderUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: {
                                    console.log("Import model profiles: " + fdlgImportMP.file)
                                    var refused = fdlgImportMP.refusedKind(fdlgImportMP.file)
                                    if (refused !== "") {
                                        tellWrongFileKind(refused)
                                        return
                                    }
                                    appController.importModelProfile(fdlgImportMP.file, true)
                                    appController.savePathOfFiles(fdlgImportMP.folder)
                                }
                                onRejected: console.log("Canceled")
                            }
                        }
                    }
                }

                CustomMenuItem {
                    id: cusExport
                    textNew: qsTr("Export")
                    objectName: "cusExport"
                    indexMenuItem: 6
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    imgSubVisible: !isLimitMode
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1
                    ownSubMenu: CustomMenu {
                        id: menuExportSub
                        objectName: "menuExportSub"
                        anchorItem: cusExport
                        dropX: cusExport.width

                        CustomMenuItem {
                            id: fileExportDLTL
                            textNew: qsTr("Device List")
                            objectName: "fileExportDLTL"
                            indexMenuItem: 0
                            currentIndexOfMenu: menuExportSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect == settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0)
                                    fdlgExport.open()
                                menuExportSub.close()
                                menuFileItem.close()
                            }

                            CustomExportDialog {
                                id: fdlgExport
                                objectName: "fdlgExport"
                                nameFilters: ["Comma Delimited (*.json)", "All files (*)"]
                                folder: folderUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: {
                                    console.log("Export device list: " + fdlgExport.file)
                                    appController.exportDeviceList(settingQML.exportFileUrl(settingQML.idDeviceListmenu, fdlgExport.file, ".json"), false)
                                    appController.savePathOfFiles(fdlgExport.folder)
                                }
                                onRejected: console.log("Canceled")
                            }
                        }

                        CustomMenuItem {
                            id: fileExportDP
                            textNew: qsTr("Model Profiles")
                            objectName: "fileExportDP"
                            indexMenuItem: 1
                            currentIndexOfMenu: menuExportSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect == settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0)
                                    fdlgExportMP.open()
                                menuExportSub.close()
                                menuFileItem.close()
                            }

                            CustomExportDialog {
                                id: fdlgExportMP
                                objectName: "fdlgExportMP"
                                nameFilters: ["Comma Delimited (*.json)", "All files (*)"]
                                folder: folderUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: {
                                    console.log("Export model profiles: " + fdlgExportMP.file)
                                    appController.exportModelProfile(settingQML.exportFileUrl(settingQML.idModelProfilesMenu, fdlgExportMP.file, ".json"), false, true)
                                    appController.savePathOfFiles(fdlgExportMP.folder)
                                }
                                onRejected: console.log("Canceled")
                            }
                        }

                        CustomMenuItem {
                            id: fileExportDLR
                            textNew: qsTr("Channel List Report")
                            objectName: "fileExportDLR"
                            indexMenuItem: 2
                            currentIndexOfMenu: menuExportSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect == settingQML.mf_FrequencyCoordinationTabCode
                            enabledText: enabled

                            // Renders the report's current page; the result
                            // comes back asynchronously.
                            function prepareImagePage() {
                                console.log("Report: rendering page " + channelListReport.currentPage)
                                var started = channelListReport.grabPage(function (result) {
                                    rootManuMain.onReportPageGrabbed(result)
                                }, Qt.size(channelListReport.width * reportImageScale,
                                           channelListReport.height * reportImageScale))
                                if (!started)
                                    rootManuMain.failChannelListReport()
                            }

                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                fdlgChannelListReport.open()
                                menuExportSub.close()
                                menuFileItem.close()
                            }

                            CustomExportDialog {
                                id: fdlgChannelListReport
                                objectName: "fdlgChannelListReport"
                                nameFilters: ["PDF (Portable Document Format) (*.pdf)", "CSV (Comma Delimited) (*.csv)"]
                                folder: folderUrl(appController.getPathOfFileOpenOrSave())
                                onAccepted: rootManuMain.startChannelListReport()
                                onRejected: console.log("Canceled")
                            }
                        }
                    }
                }

                CustomMenuSeparator {}

                CustomMenuItem {
                    id: fileProperties
                    textNew: qsTr("Project Properties")
                    objectName: "fileProperties"
                    indexMenuItem: 8
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuFileItem.close()
                        openHost(windowProjectProperties)
                    }
                }

                CustomMenuItem {
                    id: fileExit
                    textNew: qsTr("Exit")
                    objectName: "fileExit"
                    indexMenuItem: 9
                    currentIndexOfMenu: menuFileItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        mfBaseScreen.isClose = true
                        menuFileItem.close()
                        appController.saveTagList()
                        windowConfirmSaveWhenNewProject.functionCall = 0
                        appController.askProjectChanged(function (changed) {
                            if (changed)
                                openHost(windowConfirmSaveWhenNewProject)
                            else
                                windowConfirmSaveWhenNewProject.accepted()
                        })
                    }
                }
            }
        }

        CustomMenuHeader {
            id: editMenu
            title: qsTr("Edit")
            objectName: "editMenu"
            minimumWidth: widthMenu
            height: heightMenu
            offInLimitMode: true
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: menuEditItem
                objectName: "menuEditItem"
                anchorItem: editMenu
                dropY: editMenu.height

                CustomMenuItem {
                    id: cusDevice
                    textNew: qsTr("Device")
                    objectName: "cusDevice"
                    indexMenuItem: 0
                    imgSubVisible: true
                    currentIndexOfMenu: menuEditItem.currentIndexPlus
                    ownSubMenu: CustomMenu {
                        id: menuDeviceSub
                        objectName: "menuDeviceSub"
                        anchorItem: cusDevice
                        dropX: cusDevice.width

                        CustomMenuItem {
                            id: editDeviceAdd
                            textNew: qsTr("Add")
                            objectName: "editDeviceAdd"
                            indexMenuItem: 0
                            currentIndexOfMenu: menuDeviceSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect === settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0) {
                                    windowAddUnit.unitOrChannel = 1
                                    openHost(windowAddUnit)
                                }
                                menuDeviceSub.close()
                                menuEditItem.close()
                            }
                        }

                        CustomMenuItem {
                            id: editDeviceDelete
                            textNew: qsTr("Delete")
                            objectName: "editDeviceDelete"
                            indexMenuItem: 1
                            currentIndexOfMenu: menuDeviceSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect === settingQML.mf_DeviceListTabCode
                                     && settingQML.arrayDeviceIDDelete !== ""
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 0 && settingQML.arrayDeviceIDDelete !== "") {
                                    windowMessage.arrayIDDeviceDelete = settingQML.arrayDeviceIDDelete
                                    openHost(windowMessage)
                                }
                                menuDeviceSub.close()
                                menuEditItem.close()
                            }
                        }

                        CustomMenuItem {
                            id: editDeviceASO
                            textNew: qsTr("All Sync. Off")
                            objectName: "editDeviceASO"
                            indexMenuItem: 2
                            currentIndexOfMenu: menuDeviceSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect === settingQML.mf_DeviceListTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                if (settingQML.currentTabSelect === 0)
                                    appController.unmatchAllDeviceMatching()
                                menuDeviceSub.close()
                                menuEditItem.close()
                            }
                        }

                        CustomMenuItem {
                            id: editDeviceProfiles
                            textNew: qsTr("Profiles")
                            objectName: "editDeviceProfiles"
                            indexMenuItem: 3
                            currentIndexOfMenu: menuDeviceSub.currentIndexPlus
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                menuDeviceSub.close()
                                menuEditItem.close()
                                openHost(windowDeviceProfiles)
                            }
                        }
                    }
                }

                CustomMenuItem {
                    id: cusChannel
                    textNew: qsTr("Channel")
                    objectName: "cusChannel"
                    indexMenuItem: 1
                    imgSubVisible: true
                    currentIndexOfMenu: menuEditItem.currentIndexPlus
                    ownSubMenu: CustomMenu {
                        id: menuChannelSub
                        objectName: "menuChannelSub"
                        anchorItem: cusChannel
                        dropX: cusChannel.width

                        CustomMenuItem {
                            id: editChannelIFDL
                            textNew: qsTr("Import from Device List")
                            objectName: "editChannelIFDL"
                            indexMenuItem: 0
                            currentIndexOfMenu: menuChannelSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect === settingQML.mf_FrequencyCoordinationTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 1) {
                                    openHost(windowAddChannel)
                                    windowAddChannel.currentTab_index = 1
                                }
                                menuChannelSub.close()
                                menuEditItem.close()
                            }
                        }

                        CustomMenuItem {
                            id: editChannelAdd
                            textNew: qsTr("Add")
                            objectName: "editChannelAdd"
                            indexMenuItem: 1
                            currentIndexOfMenu: menuChannelSub.currentIndexPlus
                            enabled: settingQML.currentTabSelect === settingQML.mf_FrequencyCoordinationTabCode
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 1) {
                                    windowAddUnit.unitOrChannel = 2
                                    openHost(windowAddUnit)
                                }
                                menuChannelSub.close()
                                menuEditItem.close()
                            }
                        }

                        // The confirmation deletes the selection it was asked
                        // about, even when the selection changes while it is open.
                        CustomMenuItem {
                            id: editChannelDelete
                            textNew: qsTr("Delete")
                            objectName: "editChannelDelete"
                            indexMenuItem: 2
                            currentIndexOfMenu: menuChannelSub.currentIndexPlus
                            enabled: getStatusItemDelInEditChannelMenu(settingQML.channelArrayId,
                                                                       settingQML.monitorArrayId,
                                                                       settingQML.currentTabSelect)
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                if (settingQML.currentTabSelect === 1) {
                                    console.log("Selected channel: " + settingQML.idChannelSelected)
                                    if (settingQML.channelArrayId !== "") {
                                        var channels = settingQML.channelArrayId
                                        askConfirmation(settingQML.ttDeleteChannel, settingQML.mtValidDeleteItemMsg,
                                                        function () {
                                                            appController.deleteMultiChannels(channels)
                                                            settingQML.channelArrayId = ""
                                                            settingQML.idChannelSelected = -1
                                                        }, null)
                                    }
                                } else if (settingQML.currentTabSelect === settingQML.mf_MonitorTabCode) {
                                    var currentPageID = appController.getCurrentPageIdOfMonitor()
                                    if (settingQML.monitorArrayId !== "" && currentPageID > 0) {
                                        var groups = settingQML.monitorArrayId
                                        askConfirmation(settingQML.ttDeleteChannel, settingQML.mtValidDeleteItemMsg,
                                                        function () {
                                                            settingQML.monitorArrayId = ""
                                                            appController.deleteGroupArr(currentPageID, groups)
                                                        }, null)
                                    }
                                }
                                menuChannelSub.close()
                                menuEditItem.close()
                            }
                        }
                    }
                }

                CustomMenuSeparator {}
            }
        }

        CustomMenuHeader {
            id: toolsMenu
            title: qsTr("Tools")
            objectName: "toolsMenu"
            minimumWidth: widthMenu
            height: heightMenu
            offInLimitMode: true
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: menuToolsItem
                objectName: "menuToolsItem"
                anchorItem: toolsMenu
                dropY: toolsMenu.height

                CustomMenuItem {
                    id: toolsWalkTest
                    textNew: qsTr("Timed Walk Test")
                    objectName: "toolsWalkTest"
                    indexMenuItem: 0
                    currentIndexOfMenu: menuToolsItem.currentIndexPlus
                    onClickedEntry: {
                        menuToolsItem.close()
                        openHost(walkTestWindow)
                    }
                }

                CustomMenuItem {
                    id: toolsCableLoss
                    textNew: qsTr("Cable Loss")
                    objectName: "toolsCableLoss"
                    indexMenuItem: 1
                    currentIndexOfMenu: menuToolsItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuToolsItem.close()
                        openHost(windowCableLossCalculation)
                    }
                }

                CustomMenuItem {
                    id: toolsMaxChannel
                    textNew: qsTr("Max Channel Calculation")
                    objectName: "toolsMaxChannel"
                    indexMenuItem: 2
                    currentIndexOfMenu: menuToolsItem.currentIndexPlus
                    enabled: settingQML.currentTabSelect == settingQML.mf_FrequencyCoordinationTabCode
                    enabledText: enabled
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuToolsItem.close()
                        openHost(windowQuickCheck)
                    }
                }
            }
        }

        CustomMenuHeader {
            id: systemMenu
            title: qsTr("System")
            objectName: "systemMenu"
            minimumWidth: widthMenuSystem
            height: heightMenu
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: menuSystemItem
                objectName: "menuSystemItem"
                anchorItem: systemMenu
                dropY: systemMenu.height

                CustomMenuItem {
                    id: systemDeviceSettings
                    textNew: qsTr("Device Settings")
                    objectName: "systemDeviceSettings"
                    indexMenuItem: 0
                    currentIndexOfMenu: menuSystemItem.currentIndexPlus
                    enabled: !isLimitMode
                             && appController.isSimilarModelBand(settingQML.arrayDeviceIDDelete)
                             && appController.isDevicesEnable(settingQML.arrayDeviceIDDelete)
                    enabledText: enabled
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        if (settingQML.currentTabSelect === 0) {
                            var selected = settingQML.iDDeviceSettingSelectedArray
                            if (selected.trim().split(":").length > 1) {
                                appController.collectionInfoDeviceSetting(selected)
                                // The dialogs apply to the units they were opened for.
                                windowDeviceSetting.deviceSettingIDArray = selected
                                if (appController.isDevicesEnable(selected))
                                    openHost(windowDeviceSetting)
                            }
                        }
                        menuSystemItem.close()
                    }
                }

                CustomMenuItem {
                    id: systemLanguage
                    textNew: qsTr("Language")
                    objectName: "systemLanguage"
                    indexMenuItem: 1
                    imgSubVisible: true
                    currentIndexOfMenu: menuSystemItem.currentIndexPlus
                    enabled: !isLimitMode
                    opacity: (isLimitMode || isOnlyMonitor) ? 0.3 : 1
                    onClickedEntry: console.log("Choosen: " + textNew)
                    ownSubMenu: CustomMenu {
                        id: menuLanguageSub
                        objectName: "menuLanguageSub"
                        anchorItem: systemLanguage
                        dropX: systemLanguage.width

                        CustomMenuItem {
                            id: englishLanguage
                            textNew: qsTr("English")
                            objectName: "englishLanguage"
                            indexMenuItem: 0
                            currentIndexOfMenu: menuLanguageSub.currentIndexPlus
                            enabled: !appController.isUsingEnglish()
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                menuLanguageSub.close()
                                menuSystemItem.close()
                                changeLanguage("EN")
                            }
                        }

                        CustomMenuItem {
                            id: japaneseLanguage
                            textNew: qsTr("Japanese")
                            objectName: "japaneseLanguage"
                            indexMenuItem: 1
                            currentIndexOfMenu: menuLanguageSub.currentIndexPlus
                            enabled: appController.isUsingEnglish()
                            enabledText: enabled
                            onClickedEntry: {
                                console.log("Choosen: " + textNew)
                                menuLanguageSub.close()
                                menuSystemItem.close()
                                changeLanguage("JP")
                            }
                        }
                    }
                }

                CustomMenuItem {
                    id: systemReducedFunctionalityMode
                    textNew: qsTr("Change to edit mode")
                    objectName: "systemReducedFunctionalityMode"
                    indexMenuItem: 2
                    currentIndexOfMenu: menuSystemItem.currentIndexPlus
                    enabled: isLimitMode || isOnlyMonitor
                    enabledText: enabled
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuSystemItem.close()
                        if (appController.getLimitFunctionPassChecked() === true)
                            openHost(windowLimitFunctionPassword)
                        else
                            appController.switchToFullMode()
                    }
                }
            }
        }

        CustomMenuHeader {
            id: windowMenu
            title: qsTr("Window")
            objectName: "windowMenu"
            minimumWidth: widthMenuSystem
            height: heightMenu
            offInLimitMode: true
            resetIndexOnClick: false
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: windowMenuItem
                objectName: "windowMenuItem"
                anchorItem: windowMenu
                dropY: windowMenu.height

                // One entry per open window, in the controller's order.
                Instantiator {
                    model: appController.openingWindows
                    delegate: CustomMenuItem {
                        id: windowMenuUnmatchedDetectedDevice
                        objectName: "windowEntry" + index
                        indexMenuItem: index
                        currentIndexOfMenu: windowMenuItem.currentIndexPlus
                        textNew: modelData
                        enabled: getStatusItemInWindowMenu(modelData, settingQML.currentTabSelect)
                        enabledText: enabled
                        onClickedEntry: rootManuMain.chooseWindow(modelData)
                    }
                    onObjectAdded: windowMenuItem.insertItem(index, object)
                    onObjectRemoved: windowMenuItem.removeItem(object)
                }
            }
        }

        CustomMenuHeader {
            id: helpMenu
            title: qsTr("Help")
            objectName: "helpMenu"
            minimumWidth: widthMenu
            height: heightMenu
            isLimitMode: rootManuMain.isLimitMode
            menu: CustomMenu {
                id: menuHelpItem
                objectName: "menuHelpItem"
                anchorItem: helpMenu
                dropY: helpMenu.height

                CustomMenuItem {
                    id: helpHelp
                    textNew: qsTr("Help")
                    objectName: "helpHelp"
                    indexMenuItem: 0
                    currentIndexOfMenu: menuHelpItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuHelpItem.close()
                        Qt.openUrlExternally(userManualUrl)
                    }
                }

                CustomMenuItem {
                    id: helpSPLU
                    textNew: qsTr("Spectrall Updates")
                    objectName: "helpSPLU"
                    indexMenuItem: 2
                    currentIndexOfMenu: menuHelpItem.currentIndexPlus
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuHelpItem.close()
                        console.log("Showing the updates window")
                        windowSpectrallUpdates.visible = true
                    }
                }

                CustomMenuItem {
                    id: helpPreferences
                    textNew: qsTr("Preferences")
                    objectName: "helpPreferences"
                    indexMenuItem: 1
                    currentIndexOfMenu: menuHelpItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        windowPreferencesScreen.visible = true
                        windowPreferencesScreen.isClose = false
                        menuHelpItem.close()
                        windowPreferencesScreen.raise()
                        windowPreferencesScreen.requestActivate()
                    }
                }

                CustomMenuItem {
                    id: helpAbout
                    textNew: qsTr("About")
                    objectName: "helpAbout"
                    indexMenuItem: 3
                    currentIndexOfMenu: menuHelpItem.currentIndexPlus
                    onClickedEntry: {
                        console.log("Choosen: " + textNew)
                        menuHelpItem.close()
                        openHost(windowAbout)
                    }
                }
            }
        }
    }

    // The page of the Channel List Report, laid out for PDF reports only:
    // built for the first one and kept.
    readonly property alias channelListReport: channelListReportPage.item

    function reportPage() {
        channelListReportPage.active = true
        return channelListReportPage.item
    }

    Loader {
        id: channelListReportPage
        active: false
        sourceComponent: Component {
            DLChannelListReport {
                objectName: "channelListReport"
                visible: false
            }
        }
    }
}
