import QtQuick 2.15

// The user interface's shared vocabulary: texts, limits, codes, key codes,
// colours, column numbers, lookup tables, the state that screens hand to each
// other, and the helper functions every document calls through "settingQML".
Item {
    id: settingRoot

    // The main window whose footer the hint functions write (SharedContext
    // hands it over); null while there is none.
    property var mfBaseScreen: null

    // Device categories: the first three are the backend's deviceType keys.
    readonly property string category_wireless_microphones: "Wireless Microphone"
    readonly property string category_battery_charger: "Battery Charger"
    readonly property string category_in_ear_monitor: "In-Ear Monitor"
    readonly property real category_wireless_microphones_code: 0
    readonly property real category_battery_charger_code: 1
    readonly property real category_in_ear_monitor_code: 2
    property string category_wireless_microphones_language: qsTr("Wireless Microphone")
    property string category_battery_charger_language: qsTr("Battery Charger")
    property string category_in_ear_monitor_language: qsTr("In-Ear Monitor")

    // Window names, shown in the Window menu.
    property string windowName_UnmatchedDetectedDevice: qsTr("Unsynced Devices")
    property string windowName_DeviceSetting: qsTr("Device Setting")
    property string windowName_FrequencyPlan: qsTr("Frequency Plan")
    property string windowName_StartCalculate: qsTr("Start Calculate")
    property string windowName_Inclusions: qsTr("Inclusions")
    property string windowName_Exclusions: qsTr("Exclusions")
    property string windowName_UserScan: qsTr("RF Scan")
    property string windowName_AddDevice: qsTr("Add Device")
    property string windowName_AddChannel: qsTr("Add Channel")
    property string windowName_Tags: qsTr("Tags")
    property string windowName_Color: qsTr("Color")
    property string windowName_TVChannelSetting: qsTr("TV Channel Setting")
    property string windowName_ImportChannel: qsTr("Import Channel")
    property string windowName_SelectRx: qsTr("Select Rx")
    property string windowName_QuickCheck: qsTr("Max Channel Calculation")
    property string windowName_CableLossCalculationTool: qsTr("Cable Loss Calculation Tool")
    property string windowName_DeviceProfiles: qsTr("Device Profiles")
    property string windowName_SpectrallUpdates: qsTr("Spectrall Updates")
    property string windowName_About: qsTr("About")
    property string windowName_PreferencesScreen: qsTr("Preferences Screen")
    property string windowName_WalkTest: qsTr("Timed Walk Test")
    property string windowName_ProjectProperties: qsTr("Project Properties")
    property string windowName_Help: qsTr("Help")
    property string windowName_MonitorSetting: qsTr("Monitor setting")
    property string windowName_MonitorAlert: qsTr("Alert")
    property string windowName_UserDefine: qsTr("User Defined")
    property string windowName_FrequenciesAboveThreshold: qsTr("Frequencies Above Threshold")
    property string windowName_Deploy: qsTr("Deploy")

    // Dialog titles (tt...) and message bodies (ms..., mt..., msg...).
    property string confirmSure: qsTr("Are you Sure?")
    property string confirmSureMatching_title: qsTr("Sync Devices")
    property string contentChooseFolder: qsTr("Please choose a folder")
    property string msgChooseFileExport: qsTr("Please choose a file to export")
    property string msgChooseFileImport: qsTr("Please choose a file to import")
    property string msChangeFreqRelateMultipoint: qsTr("Do you want to change frequencies of all the devices in the Multipoint group?")
    property string ttValidPortRange: qsTr("Value of NTPPort is not valid")
    // Read again, in the new language, when the engine is retranslated.
    property string mtValidFreqRangeMsg: qsTr(appController ? appController.getValidFreqRangeMsg() : "")
    property string mtValidPortRangeMsg: qsTr(subStrValidPortRangeMsg_1 + maxPort + subStrValidPortRangeMsg_2)
    property string subStrValidPortRangeMsg_1: qsTr("Value of port from 0 to ")
    property string subStrValidPortRangeMsg_2: qsTr(" ")
    property string ttValidIPAddress: qsTr("IP Address is not valid")
    property string mtValidIpAddressMsg: qsTr("IP Address have to begin from 0.0.0.1")
    property string ttValidSubnetmask: qsTr("Subnetmask is not valid")
    property string mtValidSubnetmaskMsg: qsTr("Subnetmask have to begin from 0.0.0.1")
    property string ttValidGateway: qsTr("Gateway is not valid")
    property string mtValidGatewayMsg: qsTr("Gateway have to begin from 0.0.0.1")
    property string ttValidMulticastIpAddress: qsTr("Multicast IP Address is not valid")
    property string mtValidMulticastIPAddressMsg: qsTr("Multicast IP Address have to begin from 0.0.0.1")
    property string ttValidNTPServerAppdress: qsTr("NTP Server Address is not valid")
    property string mtValidNTPServerAddressMsg: qsTr("NTP Server Address have to begin from 0.0.0.1")
    property string mtValidHistoryNameRevertMsg: qsTr("Same name already in use")
    property string ttDeleteMonitorName: qsTr("Delete monitor")
    property string mtValidDeleteItemMsg: qsTr("Are you sure to delete this item?")
    property string mtConfirmSavingMsg: qsTr("Are you sure to close this window without saving?")
    property string mtExportSuccesMsgs: qsTr("Export success!")
    property string msExportRenamed: qsTr("Saved as \"%1\": a file of this kind ends in \"%2\".")
    property string ttDoneMsg: qsTr("Done")
    property string mtConfirmApplyingMsg: qsTr("Do you want to close window without applying?")
    property string mtConfirmDuplicateNameMsg: qsTr("Same name already in use")
    property string ttDuplicateName: qsTr("Duplicate name")
    property string mtConfirmSendSuccessMsg: qsTr("Send success")
    property string mtConfirmSendFailMsg: qsTr("Update failed")
    property string ttSuccess: qsTr("Success")
    property string ttError: qsTr("Error")
    property string mtUpdateSuccess: qsTr("Update successful")
    property string mtUpdateFail: qsTr("Update failed")
    property string mtUpdateFailInvalid: qsTr("Input parameters are invalid")
    property string msConfirmUpdate: qsTr("Do you want to update this?")
    property string msCheckItemToExport: qsTr("Please check item you want to export!")
    property string mtValidFreqStart: qsTr("Frequency Start is invalid")
    property string mtValidFreqEnd: qsTr("Frequency End is invalid")
    property string mtValidRangeFreq: qsTr("Frequency Range")
    property string msValidMonitorName: qsTr("The monitor page name cannot be blank")
    property string ttValidMonitorName: qsTr("Monitor's name is invalid")
    property string msDontExistInclusion: qsTr("Don't exist any item in inclusion list!")
    property string msDontExistExclusion: qsTr("Don't exist any item in exclusion list!")
    property string msMaximumHistory: qsTr("It exceeds the max number of histories.\nPlease delete several histories")
    property string msLimitOfHistory: qsTr("Limit of histories")
    property string msNumberOfCommentWalktest: qsTr("It exceeds the max number of comments.\nYou can delete some comments and try again.")
    property string ttNumberOfCommentWalktest: qsTr("Number of comments")
    property string ttRestartDevice: qsTr("Reboot Device")
    property string msRestartDevice: qsTr("You must reboot the device to apply this setting. \nDo you want to reboot it now?")
    property string ttMaximumMonitor: qsTr("Maximum monitor")
    property string msMaximumMonitor: qsTr("The maximum number of monitors is 100")
    property string ttAddMonitor: qsTr("Add monitor")
    property string msAddMonitor: qsTr("There are not any monitors that have been added")
    property string msInterupQuickCheck: qsTr("Do you want to interrupt calculation and close window?")
    property string msSetOffNotification: qsTr("Can not start because Notification setting is OFF.\nPlease check Notification setting and try again.")
    property string ttWarning: qsTr("Warning")
    property string msStopWalkTest: qsTr("Can not stop when measured time is less than 1 second.")
    // A walk test's receiver gone from its address during the run: RX, model, address, the run's "mm:ss".
    property string msWalkTestLost: qsTr("RX %1 of %2 (%3) lost at %4 of the run")
    property string msWalkTestBack: qsTr(", back at %1")
    property string msWalkTestLostAtEnd: qsTr("RX %1 of %2 (%3) was lost at %4 of the run and has not answered since.\nIts front panel is unlocked as soon as it shows again.")
    property string msWrongPath: qsTr("This file path isn't correct")
    property string msPrintWalkTest: qsTr("Invalid format. Please choose a correct format")
    property string ttCancelCheckNewVersion: qsTr("Cancel check new version")
    property string msCancelCheckNewVersion: qsTr("Do you want to cancel Check new Version?")
    property string msCompleted: qsTr("Completed")
    property string ttStopScan: qsTr("Stop scan")
    property string ttSelectReceiver: qsTr("Select receivers")
    property string msSelectReciver: qsTr("Can select only receivers which are the same model/band")
    property string msStartNewScan: qsTr("The existing scanned data will be replaced.\nDo you want to continue ?")
    property string ttStartNewScan: qsTr("Start scanning")
    property string ttCloseCharger: qsTr("Close device setting charger")
    property string ttDeleteChannel: qsTr("Delete channel")
    property string ttDeleteExclusion: qsTr("Delete exclusion")
    property string ttDeleteInclusion: qsTr("Delete inclusion")
    property string ttCloseScreen: qsTr("Close")
    property string msSavingHistory: qsTr("Do you want to save the result as history?")
    property string ttCloseTVChannelSetting: qsTr("Close TV Channel setting")
    property string ttCloseUserScan: qsTr("Close RF scan")
    property string msDeviceOffline: qsTr("This device is offline")
    property string msFoundDevicesLimit: qsTr("More units answer on the network than the program takes: the first %1 found are listed in Unsynced Devices, further ones are left out.")
    property string msFoundDeviceLeftOut: qsTr("%1 %2 is not listed in Unsynced Devices:\nit reports %3 channels, its band has %4.")
    property string ttChangeLabelChanger: qsTr("Change Label Name")
    property string ttChangeChannelName: qsTr("Change Channel Name")
    property string ttChangeChannelIndex: qsTr("Change Channel")
    property string ttChangeFrequency: qsTr("Change Frequency")
    property string ttChangeStability: qsTr("Change Stability")
    property string msChangeStability: qsTr("Do you want to change stability for all selected items?")
    property string ttChangeInclusion: qsTr("Change Inclusion")
    property string msChangeInclusion: qsTr("Do you want to change inclusion for all selected items?")
    property string ttChangePriority: qsTr("Change Priority")
    property string msChangePriority: qsTr("Do you want to change priority for all selected items?")
    property string ttCloseProject: qsTr("Close Project")
    property string strProjectFileFilter: qsTr("Spectrall Project (*.splproj)")
    property string msgCloseProject: qsTr("Are you sure to close current project without saving?")
    property string strOverLimitAddedDevice: qsTr("It passed over the max number of devices.")
    // %1: units left out, %2: the most a project holds.
    property string msDevicesLeftOut: qsTr("%1 units were left out: a project holds at most %2 units.")
    property string msProjectOpenedCut: qsTr("%1 units were left out: a project holds at most %2 units.\nThe file still holds them all: Save asks for a new file name, so that the file is not replaced by the units opened.")
    property string msProjectTooManyUnits: qsTr("The project holds %1 units, more than the program takes: a project holds at most %2 units. It was not opened.")
    // %1: the tag names.
    property string msTagsNotAdded: qsTr("The tag list is full (at most 100 tags). These tags were not added: %1")
    property string ttNotWritten: qsTr("Not Written")
    property string msNotWrittenOffline: qsTr("Offline: %1. Not written: %2. The values stay in this window and are written when the unit is back online; closing the window drops them, after asking.")
    property string ttDevicesShareMacAddress: qsTr("Same MAC Address")
    property string msDevicesShareMacAddress: qsTr("Two devices answer with the MAC address %1: the unit %3 linked at %2, and a device at %4. The device at %4 is listed in Unsynced Devices as a device of its own; nothing of the linked unit was changed.")
    property string ttNoticeNotificationOff: qsTr("Warning status of Notification")
    property string noticeNotificationOffMsg: qsTr("If you turn Notification OFF, \nyou cannot see the latest status of the device.")
    property string ttConfirmApplySystemTab: qsTr("Apply on System Table")
    property string ttConfirmApplyTxTab: qsTr("Apply on TX Table")
    property string ttFileError: qsTr("File Error")
    property string msWrongDataImport: qsTr("Data maybe wrong!")
    property string msCantOpenFile: qsTr("Can't open file!")
    // A chosen file of another kind than the one asked for (%1: the dialog's filter).
    property string msWrongFileKind: qsTr("This file cannot be used here: a file of the kind \"%1\" is expected.")
    property string msDataEmpty: qsTr("Data is empty!")
    // %1: the file. Followed by why, on a line of its own.
    property string msProjectNotSaved: qsTr("The project could not be saved to %1.")
    property string msWriteDiskFull: qsTr("The disk is full.")
    property string msWriteNoPermission: qsTr("There is no permission to write there.")
    // %1: the alert log's folder.
    property string msAlertLogNotWritten: qsTr("Alerts are no longer written to the alert log: its folder %1 is full or cannot be written. They are still shown in the Monitor tab.")
    property string msWriteNotAFile: qsTr("The name is, or leads to, a device, a pipe or a folder, not a file: nothing was written there.")
    // Followed by one line per value left out.
    property string msValuesDropped: qsTr("The project was opened, but these values of the file could not be taken and were left out:")
    property string ttCloseDeviceSetting: qsTr("Close device setting")
    property string msgSynchronousTX: qsTr("Please sync Tx to apply changes using TX SYNC menu on Rx.")
    property string ttDownload: qsTr("Download")
    property string msConfirmDownload: qsTr("Do you want to cancel Download?")
    property string ttChangeLanguage: qsTr("Language Changes")
    property string msConfirmChangeLanguage: qsTr("When you change the language, \nis it okay if we restart the application?")
    // After msConfirmChangeLanguage; %1: the windows and the texts typed there, e.g. Tags ("Bass").
    property string msTypedTextLostOnRestart: qsTr("The windows close with the restart: what is typed and not yet added or applied in %1 is lost.")
    property string msSaveBeforeRestart: qsTr("The project has changes that are not saved. Save them before Spectrall restarts?")
    property string txtSaveAnswer: qsTr("Save")
    property string txtDontSaveAnswer: qsTr("Don't Save")
    // The project's own file was changed by another program since it was opened or saved (%1: the file).
    property string ttFileChangedOnDisk: qsTr("File Changed")
    property string msFileChangedOnDisk: qsTr("The file %1 was changed by another program since Spectrall opened or saved it. Overwrite it with this project, or save this project under another name?")
    property string txtOverwriteAnswer: qsTr("Overwrite")
    property string txtSaveAsAnswer: qsTr("Save As")

    // Choice labels and short texts.
    property string noChangeData: qsTr("NoChange")
    property string valueTxBlank: "        "
    readonly property string srcStringOff: qsTr("OFF")
    readonly property string srcStringOn: qsTr("ON")
    readonly property string hiPriorityTag: qsTr("High")
    readonly property string midPriorityTag: qsTr("Middle")
    readonly property string lowPriorityTag: qsTr("Low")
    readonly property string backupPriorityTag: "Backup"
    readonly property string statbilityRobust: qsTr("More Robust")
    readonly property string statbilityStandard: qsTr("Standard")
    readonly property string statbilityMoreChannels: qsTr("More Channels")
    readonly property string turningTypeSingle: qsTr("Single")
    readonly property string turningTypeRange: qsTr("Range")
    property string combobox_filter_fixed: qsTr("Fixed")
    property string combobox_filter_tracking: qsTr("Tracking")
    property string combobox_exclusions_type_Single: qsTr("Single")
    property string combobox_exclusions_type_Range: qsTr("Range")
    property string dlg_content_device_busy: qsTr("The device is busy. Please try again later.")
    readonly property string brennick: "Brennick"
    property string modelChagerKLV_PWR6N: "KLV-PWR6N"
    readonly property string modelNameSeriesLark: "KLV-QD6630"
    readonly property string strInitGroupChannelOfDevice: "00"
    readonly property string defaultBlankSymbol: "--"
    readonly property string strBlank: "-1"
    readonly property string naviDefaultTemp: ""

    // Footer hints.
    property string naviTagAndOrEng: qsTr("Set filtering condition when multiple Tag selected.")
    property string naviTagAreaEng: qsTr("Tags can be used for filtering devices or channels.")
    property string naviIdentifyEng: qsTr("Push to flash OLED or LED of the device.")
    property string naviStatusEng: qsTr("ON to sync physical device with app.")
    property string naviMultiPointEng: qsTr("To use multiple Rx for single Tx by Multipoint.")
    property string naviIDEng: qsTr("Shows Device ID, which can be set by user.")
    property string naviInclusionGroupEng: qsTr("Inclusion Group can be made in Freq. Coord. Tab.")
    property string naviUnmatchedEng: qsTr("Please drag&drop to device list to sync with app.")
    property string naviAddDeviceWindowEng: qsTr("Select device and add to device list.")
    property string naviModelProfileWindowEng: qsTr("You can edit model profile.")
    property string naviAddTagsWindowEng: qsTr("Select a Tag to edit name or color.")
    property string naviTvChannelButtonEng: qsTr("Set TVCh and add them to Exclusion list.")
    property string naviExclusionButtonEng: qsTr("View and edit Exclusion list.")
    property string naviInclusionButtonEng: qsTr("View and edit Inclusion Group list.")
    property string naviUserScanButtonEng: qsTr("Scan RF environment using online Rx.")
    property string naviFrequencyCheckButtonEng: qsTr("Check frequencies on Channels list.")
    property string naviQuickCheckButtonEng: qsTr("Estimate about how many channels are available.")
    property string naviStartCalEng: qsTr("Start frequency calculation instantly.")
    property string naviFreqPlanButtonEng: qsTr("Open window for Frequency Plan.")
    property string naviSendButtonEng: qsTr("Send frequency setting to devices.")
    property string naviHistoryDropEng: qsTr("Show history of frequency plans.")
    property string naviHistoryListEng: qsTr("Show history of frequency plans. ")
    property string naviFrequencyListColoredRowEng: qsTr("Unavailble because of strong intermodulation.")
    property string naviFrequencyListConcernedEng: qsTr("Risk of Tx-Tx intermodulation.")
    property string naviImportChannelWindowEng: qsTr("Import channels in device list.")
    property string naviBackupcheckBoxEng: qsTr("Check to add as a spare channel.")
    property string naviSelectDeviceAreaEng: qsTr("Select a reference model to calculate.")
    property string naviModelBandCheckBoxEng: qsTr("Check to use operating frequency.")
    property string naviPagesPullDownEng: qsTr("Select monitor page to show.")
    property string naviSortPullDownEng: qsTr("Sort channel windows.")
    property string naviGroupButtonEng: qsTr("Select multiple channel window to make a group.")
    property string naviAlertEng: qsTr("Show alerts after last time confirmed.")
    property string naviDLwhichNotificationIsOff: qsTr("Please turn Notification on in Device Setting > Network.")
    property string naviDLwhichNotificationIsOffline: qsTr("This device is offline.")
    property string naviMonitorWhichNotificationIsOff: qsTr("Please turn Audio Level Notification on in Device Setting > Network.")
    property string naviMonitorWhichIsOffline: qsTr("This device is offline.")

    // Monitor-log phrases (see setChangeLanguageMonitor).
    property string log_message_low_battery_1: qsTr("Remaining battery is")
    property string log_message_low_battery_2: qsTr("bar or less")
    property string log_message_low_rf_signal_1: qsTr("RSSI is")
    property string log_message_low_rf_signal_2: qsTr("dBm or less")
    property string log_message_tx_mute: qsTr("Tx mute on")
    property string log_message_tx_unmute: qsTr("Tx unmute")
    property string log_message_mute_squelch: qsTr("Receiver mute ( Squelch )")
    property string log_message_mute_busy: qsTr("Receiver mute ( Busy )")
    property string log_message_remote_mute: qsTr("Receiver remote mute")
    property string log_message_remote_mute_monitor_mode: "Receiver mute because monitor mode is in use"
    property string log_message_frequency_change_1: qsTr("Frequency is changed to")
    property string log_message_frequency_change_2: qsTr("MHz")
    property string log_message_antenna_overcurrent: qsTr("Antenna power overload")
    property string log_message_af_overload: qsTr("AF overload")
    property string log_message_interference_alert_hight: qsTr("Interference (High)")
    property string log_message_interference_alert_low: qsTr("Interference (Low)")
    property string log_message_temp_alert: qsTr("Temperature alert")
    property string log_message_switch_backup_frequency: qsTr("Backup frequency actuated")
    property string log_message_reboot: qsTr("Reboot")
    property string log_message_power_on_rx: qsTr("Power on")
    property string log_message_power_off_rx: qsTr("Power off")
    property string log_message_device_detection: qsTr("detected")
    property string log_message_charging_start: qsTr("Charge start")
    property string log_message_charging_finish: qsTr("Charge complete")
    property string log_message_charging_error: qsTr("Charge error")
    property string log_message_ID_I2C_error: qsTr("Linked unit error")
    property string log_message_rx_unmute: qsTr("Rx unmute")

    // Limits, blank values and timing (MHz, dBm, ms).
    property real minFreqValue: 150
    property real maxFreqValue: 2000
    property real defaultFreqStep: 1
    property real minFreqValueSeriWren: 470
    property real maxFreqValueSeriWren: 700
    property real minMidFreqValueSeriWren: 580
    property real maxMidFreqValueSeriWren: 590
    property real million_freq: 1000000
    property real maxNumberOfDevice: 1000
    // The "Close Project" question has one size wherever it is asked (base
    // units, times the window's scale).
    readonly property int closeProjectBoxWidth: 400
    readonly property int closeProjectBoxHeight: 250
    readonly property int maxNumberOfSpecificFreq: 100
    readonly property int maxNumberOfTXPower: 100
    property int minPort: 1
    property int maxPort: 65535
    readonly property int numberOfGroupSeriLark: 17
    readonly property int numberOfChannelSeriLark: 40
    readonly property int numberOfGroupSeriWren: 10
    readonly property int numberOfChannelSeriWren: 60
    readonly property int notUsingValue: -1
    readonly property int frequencyBlank: -1
    readonly property int blankValueInt: -1
    readonly property real monitor_battery_remain_invalid_k: -1
    readonly property var txMicGainIndexInvalid: 16
    property int thresholdValue: -85
    property real thresholdValueReal: -85
    property int walkTestReceiverSquelch: -85
    property int walkTestReceiverSquelchSerLark: -92
    property int walkTestXMarker: 30
    property int walkTestYMarker: -70
    readonly property real dlUDDSreen_timerWaitingGetData: 1000
    readonly property int mouseHoldInterval: 200
    readonly property int intervalSpeed: 200
    property real unmatchedDetectedDeviceWidth: KitTheme.widthScale * 600
    property real unmatchedDetectedDeviceHeight: KitTheme.heightScale * 700

    // Key codes (Qt::Key values, compared with event.key).
    property real valueOfKeyShift: 16777248
    property real valueOfKeyControl: 16777249
    property real valueOfKeyA: 65
    property real valueOfKeyEnter: 16777220
    property real valueOfKeyTab: 16777217
    property real valueOfKeyDelete: 16777223

    // The modifier key held once a key event is through, as a key code:
    // valueOfKeyControl while Control is down, else (withShift)
    // valueOfKeyShift while Shift is, else -1. Taken from the event's
    // modifiers, so a release that reached another window is not carried
    // on; for the modifier key's own press or release, pressed decides, as
    // the platforms differ on what its event's modifiers hold.
    function heldModifierKey(key, modifiers, pressed, withShift) {
        var control = (modifiers & Qt.ControlModifier) !== 0
        var shift = withShift === true && (modifiers & Qt.ShiftModifier) !== 0
        if (key === valueOfKeyControl)
            control = pressed
        else if (key === valueOfKeyShift && withShift === true)
            shift = pressed
        return control ? valueOfKeyControl : (shift ? valueOfKeyShift : -1)
    }
    property real valueOfKeyBackSpace: 16777219
    property real valueOfKeyUp: 16777235
    property real valueOfKeyDown: 16777237
    property real valueOfKeyO: 79
    property real valueOfKeyF: 70
    property real valueOfKeyZero: 48
    property real valueOfKeyNine: 57

    // Tab, series, file id and file result codes.
    readonly property real mf_DeviceListTabCode: 0
    readonly property real mf_FrequencyCoordinationTabCode: 1
    readonly property real mf_MonitorTabCode: 2
    readonly property int deviceWrenSeries: 0
    readonly property int deviceLarkSeries: 1
    readonly property int idModelProfiles: 0
    readonly property int idModelProfilesMenu: 1
    readonly property int idDeviceListmenu: 2
    readonly property int idTVChannelSetting: 3
    readonly property int idExclusions: 4
    readonly property int idInclusions: 5
    readonly property int idUserScan: 6
    readonly property int idWalkTest: 7
    readonly property int idGroupChannel: 8
    readonly property int idChannelList: 9
    readonly property int idProject: 10
    readonly property int fileErrorOpen: 1
    readonly property int fileErrorEmpty: 2
    readonly property int fileWrongCase: 3
    readonly property int fileWrongExtension: 4
    readonly property int fileErrorData: 5
    readonly property int fileReadSuccess: 6
    readonly property int fileExportSuccess: 7
    // Why a file could not be written (FileManager's WriteFailure).
    readonly property int writeFailedDiskFull: 1
    readonly property int writeFailedNoPermission: 2
    readonly property int writeFailedNotAFile: 3
    // The device error of a settings apply refused because a unit is offline.
    readonly property int deviceErrorOffline: -1

    // Column numbers of the list screens.
    readonly property int channelRx: 0
    readonly property int channelName: 1
    readonly property int channelFrequency: 2
    readonly property int channelMultiPoint: 3
    readonly property int channelModelBand: 4
    readonly property int channelDeviceID: 5
    readonly property int channelTXPower: 6
    readonly property int channelStability: 7
    readonly property int deviceID: 0
    readonly property int deviceModelBand: 1
    readonly property int deviceIpAddress: 2
    readonly property int historyItemNumber: 0
    readonly property int historyItemNumberOfChannel: 1
    readonly property int historyItemConcernedOfChannel: 2
    readonly property int frequencyItemRisk: 3
    readonly property int frequencyItemFrequency: 4
    readonly property int frequencyItemModelAndBandName: 5
    readonly property int frequencyItemStability: 6
    readonly property int exclusionNumber: 0
    readonly property int exclusionName: 1
    readonly property int exclusionType: 2
    readonly property int exclusionStartFreq: 3
    readonly property int exclusionEndFreq: 4
    readonly property int exclusionIM: 5
    readonly property int inclusionNumber: 0
    readonly property int inclusionName: 1
    readonly property int inclusionType: 2
    readonly property int inclusionTVChannel: 3
    readonly property int inclusionStartFreq: 4
    readonly property int inclusionEndFreq: 5
    readonly property int userScanBandNumber: 0
    readonly property int userScanBandName: 1
    readonly property int userScanType: 2
    readonly property int userScanFrequencyRange: 3
    readonly property int userScanIM: 4
    readonly property int userScanModelProfile: 5
    property int walkTestModelBand: 0
    property int walkTestRx: 1
    property int walkTestChannelName: 2
    property int walkTestFrequency: 3
    property int walkTestTXPWR: 4
    property int walkTestTimer: 5

    // Colours.
    property color focusedButtonBoderColor: KitTheme.focusColor
    property color normalButtonBoderColor: KitTheme.buttonBorderColor
    property color normalCellBoderColor: KitTheme.cellLineColor
    property string color_Freq_Low: KitTheme.frequencyLowColor
    property string color_Freq_Mid: KitTheme.frequencyMidColor
    property string color_Freq_High: KitTheme.frequencyHighColor
    property string color_Freq_Empty: "transparent"
    readonly property color color_TVCHDisplay: KitTheme.tvChannelDisplayColor
    readonly property color color_InclusionDisplay: KitTheme.inclusionDisplayColor
    readonly property color color_ExclusionDisplay: KitTheme.exclusionDisplayColor
    readonly property color color_UserScanDisplay: KitTheme.userScanDisplayColor
    readonly property color color_FreqPlan_LockDisplay: KitTheme.lockedPlanDisplayColor
    readonly property color color_FreqPlan_UnlockDisplay: KitTheme.unlockedPlanDisplayColor
    readonly property color color_ThresholdLine_UserScan: KitTheme.thresholdColor

    // Pictures that are also a switch's state: a check box, a fold button or
    // a link mark shows one of them, and the document reads the state back
    // from the picture shown. Every assignment and every comparison of such a
    // picture uses these names (compare with String(image.source) === ...).
    readonly property string pictureCheck: "qrc:/resource/CheckIcon.png"
    readonly property string pictureUncheckBox: "qrc:/resource/UncheckBoxIcon.png"
    readonly property string pictureDoubleUp: "qrc:/resource/Double_Up.png"
    readonly property string pictureDoubleDown: "qrc:/resource/Double_Down.png"
    readonly property string picturePlug: "qrc:/resource/PlugIcon.png"
    readonly property string pictureUnplug: "qrc:/resource/UnPlugIcon.png"
    readonly property string pictureOpenUnit: "qrc:/resource/Open_Unit.png"
    readonly property string pictureCloseUnit: "qrc:/resource/Close_Unit.png"
    readonly property string pictureSortUpSelected: "qrc:/resource/SortUpIcon_Selected.png"
    readonly property string pictureSortDownSelected: "qrc:/resource/SortDownIcon_Selected.png"
    readonly property string pictureWarning: "qrc:/resource/WarningIcon.png"
    readonly property string pictureWarningRisk: "qrc:/resource/warning_risk.png"

    // Lookup tables, built once.
    readonly property var backGroundColor: KitTheme.monitorSchemes
    readonly property var listSortBy: [
        { id: 0, sortName: qsTr("Model Name") },
        { id: 1, sortName: qsTr("Device ID") },
        { id: 2, sortName: qsTr("Channel Name") },
        { id: 3, sortName: qsTr("Frequency") },
        { id: 4, sortName: qsTr("Group Number") }
    ]
    readonly property var arrStability: [statbilityRobust, statbilityStandard, statbilityMoreChannels]
    readonly property var txMicGainTable_def: [-10, -8, -6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20]
    readonly property var afLevelColor: KitTheme.audioLevelColors
    readonly property var afLevelValue_vert: ["", "+9", "", "", "0", "", "", "", "-12", "", "", "", "-30", "", "", ""]
    readonly property var afLevelValue_hori: ["", "", "", "-30", "", "", "", "", "", "", "", "0", "", "", "+9", ""]
    readonly property var afLevelValueMic_vert: ["", "-21", "", "", "-30", "", "", "", "-42", "", "", "", "-60", "", "", ""]
    readonly property var afLevelValueMic_hori: ["", "", "", "-60", "", "", "", "", "", "", "", "-30", "", "", "-21", ""]
    readonly property var arrayGroupOfSeriLark: ["BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BK",
        "B1", "B2", "B3", "B4", "B5", "B6"]
    readonly property var volumeTable_def: _steps(-60, 0, 2)
    readonly property var afLevelTable_def: [-51, -50, -42, -36, -30, -24, -18, -15, -12, -9, -6, -3, 0, 3, 6, 9, 255]
    readonly property var rfLevelTable_def: _steps(-96, -72, 2)

    // State that screens hand to each other.
    property bool displayMainwindows: false
    property int currentTabSelect: 0
    property string projectName: qsTr(" - New Project")

    // The title's project part for a project name: a project nobody has named
    // yet carries the default name, shown in the interface language.
    function projectTitle(name) {
        return name === "New Project" ? qsTr(" - New Project") : " - " + name
    }
    property string naviDefault: ""
    property string iDDeviceSettingSelectedArray: ""
    property string arrayDeviceIDDelete: ""
    property int selectingDeviceIndex: -1
    property int idChannelSelected: -1
    property string channelArrayId: ""
    property string monitorArrayId: ""
    property int indexManufactureSelected: -1
    property int indexModelSelected: -1
    property int indexBandSelected: -1
    property int idManufactureSelected: -1
    property int idModelSelected: -1
    property int idBandSelected: -1
    property string nameManufactureSelected: ""
    property string nameModelSelected: ""
    property string nameBandSelected: ""
    property bool isMultiPointEnable: true
    property bool isMovingDeviceToDevTab: false

    // (The controller is gone only after a program run inside a test ended.)
    readonly property string applicationVersion: qsTr("ver." + (appController ? appController.getAppVer() : ""))
    readonly property string applicationCopyright: qsTr(appController ? appController.getAppCopyrights() : "")

    Connections {
        target: appController
        // A project that arrives with multipoint off keeps its groups: they
        // are cleared only when the user switches multipoint off. A Setting
        // on its way out (replaced by a new main window's) follows nothing.
        function onRefreshProjectChanged() { if (settingRoot) settingRoot._followMultiPoint(false) }
        function onPreferenceChanged() { if (settingRoot) settingRoot._followMultiPoint(true) }
        // The texts are bound: the retranslation rereads the range message too.
        function onLanguageChanged() { if (settingRoot) settingRoot.changeTranslator() }
    }

    function _followMultiPoint(mayClear) {
        var wasEnabled = isMultiPointEnable
        isMultiPointEnable = appController.getMultiPointChecked()
        if (mayClear && wasEnabled && isMultiPointEnable === false)
            appController.resetAllMultiPointOfChannels()
    }

    function _steps(first, last, step) {
        var values = []
        for (var v = first; v <= last; v += step)
            values.push(v)
        return values
    }

    // ---- Helper functions ----

    // The captions of Device Settings fields, as AppController::
    // unappliedSettingChanges names them ("channelName:1", "group:3"),
    // each once, joined by ", ".
    function settingChangesText(keys) {
        var captions = {
            channelName: qsTranslate("DLDeviceSetting", "Channel Name"),
            frequency: qsTranslate("DLDeviceSetting", "Frequency"),
            group: qsTranslate("DLDeviceSetting", "Frequency"),
            channel: qsTranslate("DLDeviceSetting", "Frequency"),
            receiverLevel: qsTranslate("DLDeviceSetting", "Receiver Output Level"),
            squelchAuto: qsTranslate("DLDeviceSetting", "Squelch"),
            autoThreshold: qsTranslate("DLDeviceSetting", "Squelch"),
            manualThresholdLevel: qsTranslate("DLDeviceSetting", "Squelch"),
            backupFrequency: qsTranslate("DLDeviceSetting", "Backup Frequency"),
            frequencyBackup: qsTranslate("DLDeviceSetting", "Backup Frequency"),
            groupBackup: qsTranslate("DLDeviceSetting", "Backup Frequency"),
            channelBackup: qsTranslate("DLDeviceSetting", "Backup Frequency"),
            afMeter: qsTranslate("DLDeviceSetting", "AF Meter"),
            receiverLock: qsTranslate("DLDeviceSetting", "Receiver Lock"),
            antenaPower: qsTranslate("DLDeviceSetting", "Antenna Power"),
            displayBrightness: qsTranslate("DLDeviceSetting", "Display Brightness"),
            userAccess: qsTranslate("DLDeviceSetting", "User Access"),
            mixOut: qsTranslate("DLDeviceSetting", "Mix Out"),
            aES256: qsTranslate("DLDeviceSetting", "AES256"),
            receiverOutputType: qsTranslate("DLDeviceSetting", "Receiver Output Type"),
            rfMode: qsTranslate("DLDeviceProfiles", "RF Mode"),
            userPIN: qsTranslate("DLDeviceSetting", "User PIN"),
            chargerName: qsTranslate("DLDeviceSettingCharger", "Name Label"),
            deviceID: qsTranslate("DLDeviceSetting", "Device ID"),
            ipAddress: qsTranslate("DLDeviceSetting", "IP Address"),
            ipSubnetMask: qsTranslate("DLDeviceSetting", "Subnet Mask"),
            remoteNotification: qsTranslate("DLDeviceSetting", "Notification"),
            gain: qsTranslate("DLDeviceSetting", "Gain"),
            hpf: qsTranslate("DLDeviceSetting", "HPF"),
            lock: qsTranslate("DLDeviceSetting", "Lock"),
            battery: qsTranslate("DLDeviceSetting", "Battery"),
            rfPower: qsTranslate("DLDeviceSetting", "RF Power")
        }
        var transmitter = ["frequencyTX", "channelNameTX", "sens", "micInstTx"]
        var shown = []
        for (var i = 0; i < keys.length; ++i) {
            var parts = String(keys[i]).split(":")
            var text
            if (parts[0] === "group")
                text = qsTranslate("DLDeviceSetting", "Group") + " " + parts[1]
            else if (captions[parts[0]] !== undefined)
                text = captions[parts[0]] + (parts.length > 1 ? " (" + qsTranslate("DLDeviceSetting", "RX") + " " + parts[1] + ")" : "")
            else if (transmitter.indexOf(parts[0]) >= 0)
                text = qsTranslate("DLDeviceSetting", "TX") + (parts.length > 1 ? " (" + qsTranslate("DLDeviceSetting", "RX") + " " + parts[1] + ")" : "")
            else
                text = qsTranslate("DLDeviceSetting", "Network")
            if (shown.indexOf(text) < 0)
                shown.push(text)
        }
        return shown.join(", ")
    }

    function formatStrFrequency(val) {
        if (val === frequencyBlank)
            return ""
        if (val === 0)
            return ""
        return Number(val).toFixed(3)
    }

    // Moves a typed frequency (a number or its text) onto the tuning grid:
    // the whole MHz are kept, the fraction is snapped to 25 kHz, then the
    // result goes onto the step grid as the lower edge of a range; a text
    // that is no number gives the lowest frequency.
    function formatFrequencyWithStep25KHz(freqValue) {
        return appController.snapFrequencyTo25kHzGrid(Number(freqValue))
    }

    function checkExistIn_ArrayID(arr_input, id) {
        var items = String(arr_input).trim().split(":")
        for (var i = 0; i < items.length; ++i) {
            if (items[i] === "")
                continue
            if (items[i] == id) // loose on purpose: "5" matches 5
                return true
        }
        return false
    }

    function getFirstIdChoosen(strIds) {
        var items = String(strIds).split(":")
        return items.length >= 2 ? items[0] : -1
    }

    function getLastIdChoosen(strIds) {
        var items = String(strIds).split(":")
        return items.length >= 2 ? items[items.length - 2] : -1
    }

    function counNumberOfIDInArray(strIds) {
        return String(strIds).split(":").length - 1
    }

    function formatDisplayDecimal(val_dec, num_zero) {
        var text = String(val_dec)
        var width = text.length > num_zero ? text.length : num_zero
        var padded = "0000000000" + text
        return padded.substring(padded.length - width)
    }

    function getSubModelFromModelName(model_name) {
        return model_name === "KLV-PWR6N" ? "KLV-PWR6" : ""
    }

    function funcConvertIndexLarkToGroupName(indexGroup) {
        console.debug("group index: " + indexGroup)
        var name = arrayGroupOfSeriLark[indexGroup]
        console.debug("group name: " + name)
        return name
    }

    function getInfoGroupOfSeriLark() {
        var info = {}
        for (var i = 0; i < arrayGroupOfSeriLark.length; ++i)
            info[arrayGroupOfSeriLark[i]] = i
        return info
    }

    function getAllIndexChannelInGroupOfDeviceSetting(numChannels) {
        var list = ""
        for (var i = 0; i < numChannels; ++i)
            list += i + ":"
        return list
    }

    // The channels a Shift-click selects between the row clicked first and
    // the row clicked now; positions run from 0 to numChannelsOfDeice - 1.
    function getListShiftChannelIndexInGroupOfDeviceSetting(indexFirstShift, indexChoose, numChannelsOfDeice) {
        function inside(index) { return index >= 0 && index < numChannelsOfDeice }
        if (!inside(indexChoose))
            return inside(indexFirstShift) ? indexFirstShift + ":" : ""
        if (!inside(indexFirstShift))
            return ""
        var start = Math.min(indexFirstShift, indexChoose)
        var end = Math.max(indexFirstShift, indexChoose)
        var list = ""
        for (var i = start; i <= end; ++i)
            list += i + ":"
        return list
    }

    function setNaviWindow(messageName) {
        if (!mfBaseScreen)
            return
        mfBaseScreen.isNaviWindow = true
        mfBaseScreen.txtFooterHintText1.text = String(messageName).trim()
    }

    function setNaviddefault() {
        if (!mfBaseScreen)
            return
        mfBaseScreen.isNaviWindow = false
        mfBaseScreen.checkNaviWindow()
        mfBaseScreen.txtFooterHintText1.text = naviDefault
    }

    function setChangeLanguageMonitor(content) {
        var phrases = [
            ["Remaining battery is", log_message_low_battery_1],
            ["bar or less", log_message_low_battery_2],
            ["RSSI is", log_message_low_rf_signal_1],
            ["dBm or less", log_message_low_rf_signal_2],
            ["Tx mute on", log_message_tx_mute],
            ["Tx unmute", log_message_tx_unmute],
            ["Receiver mute ( Squelch )", log_message_mute_squelch],
            ["Receiver mute ( Busy )", log_message_mute_busy],
            ["Receiver remote mute", log_message_remote_mute],
            ["Receiver mute because monitor mode is in use", log_message_remote_mute_monitor_mode],
            ["Frequency is changed to", log_message_frequency_change_1],
            ["MHz ", log_message_frequency_change_2],
            ["Antenna power overload", log_message_antenna_overcurrent],
            ["AF overload", log_message_af_overload],
            ["Interference (High)", log_message_interference_alert_hight],
            ["Interference (Low)", log_message_interference_alert_low],
            ["Temperature alert", log_message_temp_alert],
            ["Backup frequency actuated", log_message_switch_backup_frequency],
            ["Reboot", log_message_reboot],
            ["Power on", log_message_power_on_rx],
            ["Power off", log_message_power_off_rx],
            ["detected", log_message_device_detection],
            ["Charge start", log_message_charging_start],
            ["Charge complete", log_message_charging_finish],
            ["Charge error", log_message_charging_error],
            ["Linked unit error", log_message_ID_I2C_error],
            ["Rx unmute", log_message_rx_unmute]
        ]
        var text = String(content)
        for (var i = 0; i < phrases.length; ++i) {
            var at = text.indexOf(phrases[i][0])
            if (at >= 0)
                text = text.substring(0, at) + phrases[i][1] + text.substring(at + phrases[i][0].length)
        }
        return text
    }

    // ---- Device List tab and its windows
    property string msMultipointGroupFull: qsTr("A Multipoint group holds at most 10 channels.")

    // ---- Dialog hosts, Add Unit, Project Properties and tools

    // ---- Device settings dialogs

    // ---- Frequency Coordination tab

    // ---- Monitor tab and page view

    // ---- Monitor tiles, charger panels and monitor windows
    property string msPreferencesNotSaved: qsTr("The preferences could not be saved.")
    property string ttMonitorBgImage: qsTr("Background Image")
    property string msMonitorBgImageRefused: qsTr("Only PNG or JPEG files on this computer can be the background image.")

    // ---- Frequency plan, exclusions, inclusions, TV channels

    // Edits of the inclusions working list not yet applied, one flag for the
    // two Inclusions windows that edit that list.
    property bool inclusionHadChange: false

    // The width a list column gets from a drag of its header's separator by
    // movement pixels: it grows without bound and shrinks down to its
    // minimum, never below.
    function resizedColumnWidth(current, minimum, movement) {
        if (movement > 0)
            return current + movement
        if (current > minimum)
            return current + movement < minimum ? minimum : current + movement
        return current
    }

    // A typed frequency in MHz as the lists store it: 150 to 2000 MHz, the
    // fraction on the 25 kHz grid (at most .975), a lone point 150.
    function normalizedFrequency(text) {
        return appController.clampedFrequencyTo25kHzGrid(Number(text))
    }

    // Two frequencies in MHz that name the same grid point.
    function sameFrequency(a, b) {
        return appController.sameFrequency(Number(a), Number(b))
    }

    // A text too long for a field of maximum bytes (UTF-8).
    function exceedsByteLength(text, maximum) {
        return appController.getTextLengthInBytes(text) > maximum
    }

    // The start folder of a file dialog as a file URL.
    function folderUrl(path) {
        var text = String(path)
        if (text === "" || text.indexOf("file:") === 0)
            return text
        return "file://" + (text.charAt(0) === "/" ? "" : "/") + text
    }

    // A chosen file's URL with the extension added when the name does not end
    // with it ("v1.2 show" gets it too: a dot in a name is not an extension).
    function fileUrlWithExtension(url, extension) {
        var text = String(url)
        var name = text.substring(text.lastIndexOf("/") + 1)
        var ending = name.substring(name.length - extension.length).toLowerCase()
        return ending === extension.toLowerCase() ? text : text + extension
    }

    // The file an export of the screen fileId writes for the URL its dialog
    // gave: fileUrlWithExtension. When that adds the extension to a name of
    // another one ("excl.csv" written as "excl.csv.json", so that the import
    // takes it), the screen's next success message says so
    // (exportSuccessText); a name without one takes it as a save dialog adds it.
    property var exportRenames: ({})
    function exportFileUrl(fileId, url, extension) {
        var text = String(url)
        var written = fileUrlWithExtension(text, extension)
        var typedName = decodeURIComponent(text.substring(text.lastIndexOf("/") + 1))
        var writtenName = decodeURIComponent(written.substring(written.lastIndexOf("/") + 1))
        exportRenames[fileId] = written !== text && typedName.indexOf(".") >= 0
                ? msExportRenamed.arg(writtenName).arg(extension) : ""
        return written
    }

    // "Export success!", with the change of the name of the screen's last
    // export when there was one.
    function exportSuccessText(fileId) {
        var note = exportRenames[fileId] || ""
        exportRenames[fileId] = ""
        return note === "" ? mtExportSuccesMsgs : mtExportSuccesMsgs + "\n" + note
    }

    // ---- Receiver choosers, RF scan, walk test
    property string msSelectReceiverLimit: qsTr("Can select at most 40 receiver channels")
    property string msScanStoppedByReceiver: qsTr("The scan has stopped: a receiver did not start or ended its scan.")

    // ---- Device Profiles editor

    function changeTranslator() {
        appController.retranslate()
    }
}
