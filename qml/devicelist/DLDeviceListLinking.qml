import QtQuick 2.15

// Found devices and units of the Device List linked and unlinked: a found
// device dragged over a unit's row (a link to the unit, or a new unit beside
// it, with the row's highlight and preview) or over the blank below the rows
// (a new unit), the rule that tells whether a found device is that unit, and
// the link and unlink menus' choices. It reads and writes the tab's state by
// bare name, as the rows do; the tab forwards the rows' calls here.
QtObject {
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // The drag text of a found device: id, kind, model and band, IP,
    // category, MAC, device ID. Model and band may hold ":", so the fields
    // after it are taken from the end. Null for anything else.
    function parseDragText(text) {
        if (text === undefined || text === null)
            return null
        var parts = String(text).split(":")
        if (parts.length < 7)
            return null
        var n = parts.length
        var fields = {
            id: parts[0], kind: parts[1], modelBand: parts.slice(2, n - 4).join(":"), ip: parts[n - 4],
            category: parts[n - 3], mac: parts[n - 2], deviceId: parts[n - 1]
        }
        if (fields.kind !== "new" && fields.kind !== "matched")
            return null
        if ([settingQML.category_wireless_microphones, settingQML.category_battery_charger,
             settingQML.category_in_ear_monitor].indexOf(fields.category) < 0)
            return null
        if (!/^\d+$/.test(fields.id) || !/^\d+$/.test(fields.deviceId))
            return null
        fields.id = Number(fields.id)
        return fields
    }

    function dragAccepted(text) {
        return mfBaseScreen.isShowModalWindow <= 0 && settingQML.isMovingDeviceToDevTab === true
                && text !== undefined && text !== null && String(text) !== ""
    }

    // Whether the found device may be linked to the row's unit.
    function rowLinkable(row, f) {
        var facts = row.dropFacts()
        return facts.unlinked && chkMatchingCondition(facts.mac, facts.modelBand, facts.ip, facts.idText,
                                                       f.mac, f.modelBand, f.ip, f.deviceId)
    }

    function rowDragEnter(row, text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f)
            return
        var list = row.dropList()
        list.modelBandDrag = f.modelBand
        list.macAddress = f.mac
        list.deviceID = Number(f.deviceId)
        if (f.kind !== "new") {
            row.showDropHighlight(true)
            list.ipAdressDrag = f.ip
            row.dropSection().categoryDrag = f.category
        }
    }

    function rowDragMove(row, text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f)
            return
        isAutoMatching = false
        if (row.dropFacts().categoryName !== f.category) {
            appController.changeDragCursorToHand(false)
            return
        }
        var linkable = rowLinkable(row, f)
        if (f.kind !== "new") {
            appController.changeDragCursorToHand(linkable)
            return
        }
        appController.changeDragCursorToHand(linkable)
        row.showPreview(!linkable)
        row.showDropHighlight(linkable)
    }

    function rowDragExit(row) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return
        row.showDropHighlight(false)
        var list = row.dropList()
        list.modelBandDrag = ""
        list.ipAdressDrag = ""
        list.macAddress = ""
        list.deviceID = 0
        list.newDeviceDrag = false
        row.dropSection().categoryDrag = ""
        row.showPreview(false)
    }

    // A drop on a row; answers whether the drop is taken.
    function rowDrop(row, text, action, previewShown) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return false
        var list = row.dropList()
        list.modelBandDrag = ""
        list.ipAdressDrag = ""
        list.macAddress = ""
        list.deviceID = 0
        list.newDeviceDrag = false
        row.showPreview(false)
        if (!dragAccepted(text))
            return false
        var f = parseDragText(text)
        if (!f)
            return false
        row.showDropHighlight(false)
        isAutoMatching = false
        if (appController.isDraggingDevicePowerON() !== true) {
            showOfflineWarning()
            return false
        }
        if (action !== Qt.MoveAction && action !== Qt.CopyAction)
            return false
        var facts = row.dropFacts()
        // Before any call that adds a unit: the list is rebuilt then, and the
        // row with it.
        row.raiseMainWindow()
        if (facts.categoryName !== f.category) {
            addFoundDevice(f.id, -1)
        } else if (f.kind === "new" && previewShown) {
            addFoundDevice(f.id, facts.unitId)
        } else if (rowLinkable(row, f)) {
            if (f.kind === "new")
                idSelecting = facts.unitId
            mfBaseScreen.isDropMatchUnit = true
            row.dropSection().categoryDrag = f.category
            list.idDeviceDrag = f.id
            list.idDeviceDragReceive = facts.unitId
        }
        return true
    }

    // A found device added as a new unit, placed at unit dropId (-1: at the
    // end), and chosen. One the project holds already, unlinked, is linked
    // on its own row instead, and that unit is chosen.
    function addFoundDevice(foundId, dropId) {
        var same = appController.unitIdOfFoundDevice(foundId)
        isAddNewDevice = same < 0
        appController.dragAddNewDeviceToDeviceList(foundId, dropId)
        if (same < 0)
            return
        unitSelection.setAnchor(same)
        settingQML.arrayDeviceIDDelete = same + ":"
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
    }

    // This object holds no children: its opener is a property.
    property KitBoxOpener linkingBoxes: KitBoxOpener {}

    function showOfflineWarning() {
        var box = linkingBoxes.open(messageDialogBS, mfBaseScreen, settingQML.ttWarning, settingQML.msDeviceOffline,
                                    function () {
                                        isShowingDlg = false
                                        isDlMsgShowing = false
                                    }, null)
        isShowingDlg = true
        isDlMsgShowing = true
        lastBox = box
    }

    function blankDragEnter(text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f || f.kind !== "new")
            return
        devicePreviewInFillBlank.visible = true
        appController.changeDragCursorToHand(false)
    }

    function blankDragExit() {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return
        devicePreviewInFillBlank.visible = false
    }

    // A drop below the rows; answers whether the drop is taken.
    function blankDrop(text, action) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return false
        devicePreviewInFillBlank.visible = false
        if (!dragAccepted(text))
            return false
        if (action !== Qt.MoveAction && action !== Qt.CopyAction)
            return false
        var f = parseDragText(text)
        if (!f)
            return false
        if (f.kind === "new") {
            if (appController.isDraggingDevicePowerON() === true) {
                addFoundDevice(f.id, -1)
            } else {
                showOfflineWarning()
            }
        }
        mfBaseScreen.raise()
        mfBaseScreen.requestActivate()
        return true
    }

    // ---- Matching rule ----
    function chkMatchingCondition(a_mac_address, a_modelBand, a_ip_address, a_deviceID,
                                  b_mac_address, b_modelBand, b_ip_address, b_deviceID) {
        // An address counts only when both sides know one: a found device
        // reported without a MAC must not match any unit whatever its model.
        if (a_mac_address !== "" && b_mac_address !== "" && a_mac_address === b_mac_address)
            return true
        if (a_modelBand !== b_modelBand)
            return false
        if (b_deviceID === "0" && (a_ip_address === b_ip_address || a_ip_address === ""))
            return true
        if (a_ip_address === "" || a_deviceID === "0") {
            if (a_ip_address === "" && a_deviceID === "0")
                return true
            return a_ip_address === b_ip_address || a_deviceID === b_deviceID
        }
        return a_ip_address === b_ip_address && a_deviceID === b_deviceID
    }

    // ---- Link and unlink menus ----
    // A choice in a unit's "Retain Settings Of :" menu, confirmed first.
    function chooseLinkSetting(choice, menu, unitId, receiveId, dragId) {
        if (mfBaseScreen.isShowModalWindow > 0)
            return
        var box = showConfirm(settingQML.confirmSureMatching_title, settingQML.confirmSure)
        box.accepted.connect(function () {
            box.visible = false
            mfBaseScreen.isDropMatchUnit = false
            isFocusTextInput = false
            lvDeviceListCategory.forceActiveFocus()
            unitSelection.setAnchor(unitId)
            appController.updateAutoMatchedDevice(receiveId, dragId, true, choice, isAutoMatching, autoMatchingDeviceType)
            settingQML.arrayDeviceIDDelete = unitId + ":"
            settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
            isAutoMatching = false
            idSelecting = -1
            menu.close()
        })
        box.rejected.connect(function () { box.visible = false })
    }

    function unlinkUnit(unitId) {
        isAutoMatching = false
        isFocusTextInput = false
        appController.unmatchDevice(unitId)
        unitSelection.setAnchor(unitId)
        settingQML.arrayDeviceIDDelete = unitId + ":"
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
    }
}
