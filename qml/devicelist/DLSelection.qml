import QtQuick 2.15

// Which units of the Device List are selected, and how clicks and keys
// change that. The selection itself is held by settingQML:
// `arrayDeviceIDDelete` ("3:7:9:") is what clicks and keys make, and
// `iDDeviceSettingSelectedArray` what the menus, drags and Device Setting act
// on; publishSelection() hands the one to the other. Here are the anchor a
// Shift range starts from (idFirstShift and its place), the end the Shift
// arrows move (idLastUpOrDown and its place), the modifier held (keyTemp) and
// whether the selection came from Ctrl+A or a Ctrl click.
// `categories` is the category list as shown: [{ categoryName, subDevice: [{ id }] }].
QtObject {
    readonly property Setting settingQML: SharedContext.setting

    property var categories: []

    property int idFirstShift: -1
    property int indexFirstShift: -1
    property string typeDeviceFirstShift: ""
    property int idLastUpOrDown: -1
    property int indexLastUpOrDown: -1
    property string typeOfLastDevice: ""
    property real keyTemp: -1
    property bool isCtrA: false
    property bool isOutCtrA: false
    property bool isCtrMouse: false

    // Delete or Backspace with units selected: the owner asks first.
    signal deleteAsked()

    // ---- Identifier lists ----
    function idListRemove(list, id) {
        var items = String(list).split(":")
        var out = ""
        var removed = false
        for (var i = 0; i < items.length; ++i) {
            if (items[i] === "")
                continue
            if (items[i] == id) {
                removed = true
                continue
            }
            out += items[i] + ":"
        }
        return removed ? out : list
    }

    function publishSelection() {
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
    }

    function setAnchor(id) {
        idFirstShift = id
        typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
        indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
    }

    function movingEndTakesAnchor() {
        indexLastUpOrDown = indexFirstShift
        idLastUpOrDown = idFirstShift
        typeOfLastDevice = typeDeviceFirstShift
    }

    function makeLastDevice(id, index) {
        indexLastUpOrDown = index
        idLastUpOrDown = id
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    // The unit alone is selected and published, and is the anchor.
    function selectAlone(id) {
        settingQML.iDDeviceSettingSelectedArray = id + ":"
        settingQML.arrayDeviceIDDelete = settingQML.iDDeviceSettingSelectedArray
        setAnchor(id)
    }

    // Nothing selected, no anchor, no moving end (a click on the blank).
    function clearSelection() {
        indexFirstShift = -1
        idFirstShift = -1
        typeDeviceFirstShift = ""
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
        typeOfLastDevice = ""
        settingQML.arrayDeviceIDDelete = ""
        settingQML.iDDeviceSettingSelectedArray = ""
        settingQML.selectingDeviceIndex = -1
    }

    // The same after units were added or deleted or a project was opened.
    function resetSelection() {
        typeDeviceFirstShift = ""
        indexFirstShift = -1
        idFirstShift = -1
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
        typeOfLastDevice = ""
        settingQML.arrayDeviceIDDelete = ""
        settingQML.selectingDeviceIndex = -1
        settingQML.iDDeviceSettingSelectedArray = ""
    }

    // The anchor's category and place after the rows were rebuilt or sorted.
    function refreshAnchor() {
        typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
        indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
    }

    // A unit just added is the selection and the anchor, if it is listed.
    function takeAddedUnit(id) {
        if (id !== -1 && appController.getTypeOfDeviceFromID(id) !== "") {
            idFirstShift = id
            settingQML.iDDeviceSettingSelectedArray = id + ":"
            settingQML.arrayDeviceIDDelete = settingQML.iDDeviceSettingSelectedArray
        } else {
            settingQML.iDDeviceSettingSelectedArray = ""
            settingQML.arrayDeviceIDDelete = ""
        }
    }

    // ---- Lookups ----
    function _count() {
        return categories ? categories.length : 0
    }

    function getIndexCategoryBaseName(nameCategory) {
        for (var i = 0; i < _count(); ++i) {
            if (categories[i].categoryName === nameCategory)
                return i
        }
        return -1
    }

    function getIndexOfDeviceBaseID(idDeviceIn, indexCategoryIn) {
        console.debug("run getIndexOfDeviceBaseID with idDeviceIn = " + idDeviceIn + ", indexCategoryIn = " + indexCategoryIn)
        var devices = _devicesOf(indexCategoryIn)
        for (var i = 0; i < devices.length; ++i) {
            if (devices[i].id == idDeviceIn)
                return i
        }
        return -1
    }

    function getIDOfDeviceBaseIndex(indexDeviceIn, indexCategoryIn) {
        console.debug("run getIDOfDeviceBaseIndex with indexDeviceIn = " + indexDeviceIn + ", indexCategoryIn = " + indexCategoryIn)
        var devices = _devicesOf(indexCategoryIn)
        if (indexDeviceIn < 0 || indexDeviceIn >= devices.length)
            return -1
        return devices[indexDeviceIn].id
    }

    function _devicesOf(indexCategory) {
        if (indexCategory < 0 || indexCategory >= _count())
            return []
        return categories[indexCategory].subDevice
    }

    function _addRange(indexCategory, from, to) {
        var devices = _devicesOf(indexCategory)
        var out = ""
        for (var i = Math.max(0, from); i <= to && i < devices.length; ++i)
            out += devices[i].id + ":"
        return out
    }

    // The units from one end to the other in display order, across categories.
    function getListShiftDeviceID(firstID, secondID, firstIndexCategory, secondIndexCategory) {
        console.debug("run getListShiftDeviceID with firstID = " + firstID + ", secondID = " + secondID
                      + ", firstIndexCategory = " + firstIndexCategory + ", secondIndexCategory = " + secondIndexCategory)
        var result = ""
        var i1, i2, k
        if (firstIndexCategory === secondIndexCategory) {
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            var lower = Math.min(i1, i2)
            var upper = Math.max(i1, i2)
            if (lower >= 0)
                result = _addRange(firstIndexCategory, lower, upper)
        } else if (firstIndexCategory < secondIndexCategory) {
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            if (i1 >= 0)
                result += _addRange(firstIndexCategory, i1, _devicesOf(firstIndexCategory).length - 1)
            for (k = firstIndexCategory + 1; k < secondIndexCategory; ++k)
                result += _addRange(k, 0, _devicesOf(k).length - 1)
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            result += _addRange(secondIndexCategory, 0, i2)
        } else {
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            if (i2 >= 0)
                result += _addRange(secondIndexCategory, i2, _devicesOf(secondIndexCategory).length - 1)
            for (k = secondIndexCategory + 1; k < firstIndexCategory; ++k)
                result += _addRange(k, 0, _devicesOf(k).length - 1)
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            if (i1 >= 0 && i1 < _devicesOf(firstIndexCategory).length)
                result += _addRange(firstIndexCategory, 0, i1)
        }
        console.debug("run getListShiftDeviceID with listIDDevice = " + result)
        return result
    }

    // The units shown, in display order (folded sections included).
    function allShownIds() {
        var out = ""
        for (var k = 0; k < _count(); ++k)
            out += _addRange(k, 0, _devicesOf(k).length - 1)
        return out
    }

    // ---- Keyboard ----
    function _moveEndOnto(p) {
        if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, p)) {
            settingQML.arrayDeviceIDDelete = idListRemove(settingQML.arrayDeviceIDDelete, idLastUpOrDown)
            idLastUpOrDown = p
        } else {
            idLastUpOrDown = p
            settingQML.arrayDeviceIDDelete = settingQML.arrayDeviceIDDelete + p + ":"
        }
    }

    function selectAll() {
        settingQML.arrayDeviceIDDelete = allShownIds()
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
        if (settingQML.iDDeviceSettingSelectedArray !== "") {
            if (idFirstShift === -1) {
                isOutCtrA = true
                idFirstShift = Number(settingQML.getFirstIdChoosen(settingQML.arrayDeviceIDDelete))
                typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
            }
            isCtrA = true
            isCtrMouse = false
        }
        movingEndTakesAnchor()
    }

    function _shiftUp() {
        if (isCtrA) {
            movingEndTakesAnchor()
            if (idFirstShift !== -1 && String(idFirstShift) !== String(settingQML.getFirstIdChoosen(settingQML.arrayDeviceIDDelete))) {
                settingQML.arrayDeviceIDDelete = idFirstShift + ":"
                publishSelection()
                if (!isOutCtrA)
                    isCtrA = false
            }
        } else if (isCtrMouse) {
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            isCtrMouse = false
            movingEndTakesAnchor()
        }
        var c = getIndexCategoryBaseName(typeOfLastDevice)
        if (indexLastUpOrDown > 0) {
            if (c !== -1 && indexLastUpOrDown - 1 < _devicesOf(c).length) {
                indexLastUpOrDown = indexLastUpOrDown - 1
                _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c))
            }
        } else if (c > 0) {
            var n = _devicesOf(c - 1).length
            if (n > 0) {
                indexLastUpOrDown = n - 1
                _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c - 1))
            }
        }
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    function _shiftDown() {
        if (isCtrA) {
            isCtrA = false
            isOutCtrA = false
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            movingEndTakesAnchor()
        } else if (isCtrMouse) {
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            movingEndTakesAnchor()
            isCtrMouse = false
        }
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
        var c = getIndexCategoryBaseName(typeOfLastDevice)
        if (c === -1)
            return
        var n = _devicesOf(c).length
        var moved = false
        if (indexLastUpOrDown < n - 1) {
            indexLastUpOrDown = indexLastUpOrDown + 1
            _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c))
            moved = true
        } else if (c < _count() - 1 && _devicesOf(c + 1).length > 0) {
            indexLastUpOrDown = 0
            _moveEndOnto(getIDOfDeviceBaseIndex(0, c + 1))
            moved = true
        }
        if (moved)
            typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    // A key pressed on the list, with the event's modifiers: Ctrl+A selects
    // every unit shown, Shift with an arrow moves the range's end, Delete
    // and Backspace ask for the deletion. keyTemp follows the modifier held.
    function processKeys(keyValue, modifiers) {
        keyTemp = settingQML.heldModifierKey(keyValue, modifiers, true, true)
        if (keyValue === settingQML.valueOfKeyShift) {
            if (indexLastUpOrDown === -1)
                movingEndTakesAnchor()
        } else if (keyValue === settingQML.valueOfKeyA && (modifiers & Qt.ControlModifier)) {
            selectAll()
        } else if (keyValue === settingQML.valueOfKeyDelete || keyValue === settingQML.valueOfKeyBackSpace) {
            deleteAsked()
        } else if (keyValue === settingQML.valueOfKeyUp && (modifiers & Qt.ShiftModifier)) {
            _shiftUp()
        } else if (keyValue === settingQML.valueOfKeyDown && (modifiers & Qt.ShiftModifier)) {
            _shiftDown()
        }
        publishSelection()
    }

    function keyReleased(keyValue, modifiers) {
        keyTemp = settingQML.heldModifierKey(keyValue, modifiers, false, true)
    }

    // ---- Mouse ----
    // A left click on the unit `id` at `index` of its category: alone, Ctrl
    // adds or removes it, Shift selects the range from the anchor.
    function rowLeftClick(id, index, modifiers) {
        if (modifiers & Qt.ControlModifier) {
            isCtrA = false
            isCtrMouse = true
            if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, id)) {
                settingQML.arrayDeviceIDDelete = idListRemove(settingQML.arrayDeviceIDDelete, id)
                if (settingQML.arrayDeviceIDDelete === "") {
                    settingQML.selectingDeviceIndex = -1
                    indexFirstShift = -1
                    idFirstShift = -1
                    indexLastUpOrDown = -1
                    idLastUpOrDown = -1
                    typeDeviceFirstShift = ""
                    typeOfLastDevice = ""
                } else {
                    indexFirstShift = index
                    idFirstShift = id
                    typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                    movingEndTakesAnchor()
                }
            } else {
                settingQML.arrayDeviceIDDelete = settingQML.arrayDeviceIDDelete + id + ":"
                setAnchor(id)
                movingEndTakesAnchor()
            }
        } else if (modifiers & Qt.ShiftModifier) {
            isCtrMouse = false
            if (indexFirstShift === -1) {
                idFirstShift = id
                indexFirstShift = index
                typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                settingQML.arrayDeviceIDDelete = id + ":"
            } else if (idFirstShift === id) {
                settingQML.arrayDeviceIDDelete = id + ":"
            } else {
                settingQML.arrayDeviceIDDelete = getListShiftDeviceID(idFirstShift, id,
                        getIndexCategoryBaseName(typeDeviceFirstShift),
                        getIndexCategoryBaseName(appController.getTypeOfDeviceFromID(id)))
            }
            makeLastDevice(id, index)
        } else {
            setAnchor(id)
            settingQML.arrayDeviceIDDelete = id + ":"
            makeLastDevice(id, index)
            if (isCtrA)
                isCtrA = false
        }
        publishSelection()
    }

    // A right click on a unit: a unit outside the selection becomes the
    // selection; answers whether the Device Setting menu opens (the units
    // selected are of one model and band, and all driven by the program).
    function rowRightClick(id) {
        if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, id)) {
            setAnchor(id)
        } else {
            settingQML.arrayDeviceIDDelete = id + ":"
            setAnchor(id)
            publishSelection()
        }
        if (settingQML.arrayDeviceIDDelete.trim().split(":").length > 1
                && appController.isSimilarModelBand(settingQML.arrayDeviceIDDelete))
            return appController.isDevicesEnable(settingQML.arrayDeviceIDDelete) === true
        return false
    }
}
