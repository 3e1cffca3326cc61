import QtQuick 2.15

// A small integer spin box: up and down buttons with auto-repeat, Up/Down
// keys, and an input field that filters what is typed. A range of negative
// numbers keeps its minus sign in the field.
Rectangle {
    id: spinbox
    readonly property Setting settingQML: SharedContext.setting

    property int min: 1
    property int max: 100
    property int value: 1
    property color arrowColor: KitTheme.stepArrowColor

    // The number in the field (NaN when the text is no number).
    function fieldNumber() {
        return txtInput.text * 1
    }

    function increaseActiveDevices() {
        var n = fieldNumber()
        if (n >= min && n <= max) {
            if (n < max)
                txtInput.text = String(n + 1)
        } else {
            txtInput.text = String(value)
        }
    }

    function decreaseActiveDevices() {
        var n = fieldNumber()
        if (n >= min && n <= max) {
            if (n > min)
                txtInput.text = String(n - 1)
        } else {
            txtInput.text = String(value)
        }
    }

    // Takes the typed number into `value`. An empty text or a number outside
    // min ... max (the validator lets a short one through while typing) is not
    // taken, so the value never leaves its range.
    function takeTypedNumber() {
        var n = parseInt(txtInput.text, 10)
        if (!isNaN(n) && n >= min && n <= max)
            value = n
    }

    // Return or a focus change in a range of positive numbers: a text that is
    // no number of the range shows the value again.
    function confirmPositiveText() {
        var n = parseInt(txtInput.text, 10)
        if (isNaN(n) || n < min || n > max)
            txtInput.text = String(value)
        else
            value = n
    }

    // Return or a focus change in a range of negative numbers.
    function confirmNegativeText() {
        if (txtInput.text === "-") {
            txtInput.text = String(value)
            return
        }
        var n = txtInput.text.trim() * 1
        if (isNaN(n) || n > max)
            txtInput.text = String(value)
        else
            value = n
    }

    width: 56 * KitTheme.widthScale
    height: 30 * KitTheme.heightScale
    color: KitTheme.entryColor
    border.color: KitTheme.inkColor
    border.width: 1 * KitTheme.widthScale
    radius: 2 * KitTheme.widthScale

    // The field shows the value; typing and the buttons change the text
    // first, so the text is set here rather than bound.
    onValueChanged: txtInput.text = String(value)
    Component.onCompleted: txtInput.text = String(value)

    Rectangle {
        id: recUp
        objectName: "recUp"
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width / 3
        height: parent.height / 2
        z: 1
        color: KitTheme.entryColor
        border.color: KitTheme.inkColor
        border.width: 1 * KitTheme.widthScale
        radius: 2 * KitTheme.widthScale

        Image {
            id: activeUp
            anchors.centerIn: parent
            width: parent.width * 2 / 3
            height: parent.height * 2 / 3
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/Triangle_Up.png"
        }
        // The arrow drawn dark over the light picture, so that it shows on
        // the white button.
        KitStepArrow {
            objectName: "activeUpArrow"
            anchors.fill: activeUp
            up: true
            color: spinbox.arrowColor
        }

        KitAutoRepeat {
            id: tmSpinboxActive
            area: upArea
            resumesOnEntry: true
            onStep: spinbox.increaseActiveDevices()
        }

        MouseArea {
            id: upArea
            anchors.fill: parent
            onClicked: {
                txtInput.forceActiveFocus()
                spinbox.increaseActiveDevices()
            }
        }
    }

    Rectangle {
        id: recDown
        objectName: "recDown"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: parent.width / 3
        height: parent.height / 2
        z: 1
        color: KitTheme.entryColor
        border.color: KitTheme.inkColor
        border.width: 1 * KitTheme.widthScale
        radius: 2 * KitTheme.heightScale

        Image {
            id: activeDown
            anchors.centerIn: parent
            width: parent.width * 2 / 3
            height: parent.height * 2 / 3
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/Triangle.png"
        }
        // The arrow drawn dark over the light picture, so that it shows on
        // the white button.
        KitStepArrow {
            objectName: "activeDownArrow"
            anchors.fill: activeDown
            up: false
            color: spinbox.arrowColor
        }

        // A held press repeats; it is then no click.
        KitAutoRepeat {
            id: tmdecreaseSpinboxActive
            area: downArea
            afterHold: true
            stopsOnExit: false
            onStep: spinbox.decreaseActiveDevices()
        }

        MouseArea {
            id: downArea
            anchors.fill: parent
            onClicked: {
                txtInput.forceActiveFocus()
                spinbox.decreaseActiveDevices()
            }
        }
    }

    CustomGiveFocusOnCompleteTextInput {
        id: txtInput
        objectName: "txtInput"
        x: 5 * KitTheme.widthScale
        z: 0
        width: spinbox.width * 2 / 3 + 4 * KitTheme.widthScale
        height: spinbox.height
        verticalAlignment: TextInput.AlignVCenter
        color: KitTheme.inkColor
        font.pixelSize: KitTheme.normalFontSize
        maximumLength: 3
        validator: IntValidator {
            bottom: spinbox.min
            top: spinbox.max
        }

        Keys.onUpPressed: spinbox.increaseActiveDevices()
        Keys.onDownPressed: spinbox.decreaseActiveDevices()
        Keys.onPressed: {
            if (event.key !== settingQML.valueOfKeyEnter)
                return
            if (spinbox.max < 0)
                spinbox.confirmNegativeText()
            else
                spinbox.confirmPositiveText()
        }

        onTextChanged: {
            if (spinbox.max >= 0) {
                spinbox.takeTypedNumber()
                return
            }
            if (text.trim() === "") {
                text = "-"
                return
            }
            if (spinbox.min !== -96 || spinbox.max !== -78)
                return
            if (text.length === 2) {
                if (text !== "-7" && text !== "-8" && text !== "-9")
                    text = "-"
            } else if (text.length === 3) {
                var n = text * 1
                if (n >= -96 && n <= -78)
                    spinbox.value = n
                else
                    text = String(Math.trunc(n / 10))
            }
        }
        onEditingFinished: {
            if (acceptableInput)
                spinbox.takeTypedNumber()
        }
        onActiveFocusChanged: {
            if (spinbox.max < 0)
                spinbox.confirmNegativeText()
            else
                spinbox.confirmPositiveText()
        }
    }
}
