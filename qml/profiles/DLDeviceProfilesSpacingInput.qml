import QtQuick 2.15

// A numeric spacing cell of the Filter/Intermodulation page: a one-line input
// for a short integer with its unit right behind the digits. The input keeps
// the text it held when it took the focus (savedText); every change of the
// text is normalised at once, and finishing the edit (Return, Enter or
// leaving the input) writes the number into `member` of `record`.
Rectangle {
    id: cell

    // The Spacing record written, or null (a blank block writes nothing).
    property var record: null
    property string member: ""
    // The text the input starts from, taken once when the cell is made.
    property string initialText: ""
    property string unit: ""
    // Admits a minus sign (-999 to 999) instead of 0 to 1000.
    property bool signed: false
    // Every text change is written at once while the editor's changeTextFilter is set.
    property bool writeThrough: false
    // Commits only while a band is selected or a model is being made.
    property bool commitNeedsBand: true
    property bool bordered: true
    property real inputX: 5 * KitTheme.widthScale
    property string inputObjectName: ""
    // Debug trace lines: the text after a leading "0" was dropped (none when
    // empty), and the saved and committed texts of each commit.
    property string substringTrace: ""
    property bool commitTrace: false
    property alias input: input
    property alias savedText: input.savedText

    function hasBand() {
        return recMainDeviceProfiles.selectingIndexBand !== -1 || recMainDeviceProfiles.isNewModel
                || recMainDeviceProfiles.newTempModel
    }

    function write(value) {
        if (record)
            record[member] = value
    }

    // Run on every change of the text, typed or assigned; each assignment
    // below runs it again for the new text before this pass goes on.
    function normalise() {
        input.text = input.text.trim()
        if (input.text === "00") {
            input.text = "0"
        } else if (input.text === "") {
            input.text = "0"
            if (record && input.savedText != input.text) {
                recMainDeviceProfiles.dataChanged = true
                write(Number(input.text))
            }
        }
        if (writeThrough && record && recMainDeviceProfiles.changeTextFilter)
            write(input.text === "-" ? -1 : Number(input.text))
        if (input.text.length > 1) {
            if (input.text.charAt(0) === "0") {
                input.text = input.text.substring(1)
                if (substringTrace !== "")
                    console.log(substringTrace + input.text)
            } else if (signed && input.text.substring(0, 2) === "-0")
                input.text = "-"
        }
    }

    // The record takes the shown number when it differs from the stored
    // one, also after the input was emptied and the old text typed again.
    function commit() {
        if (commitNeedsBand && !hasBand())
            return
        input.text = input.text.trim()
        if (signed && input.text === "-")
            input.text = "-1"
        if (commitTrace)
            console.log("tmpMoreRobustStart = ", input.savedText, " and text = ", input.text)
        var value = Number(input.text)
        if (record && !isNaN(value) && record[member] !== value) {
            recMainDeviceProfiles.dataChanged = true
            write(value)
        }
    }

    color: "transparent"
    clip: true
    radius: 2 * KitTheme.widthScale
    border.color: KitTheme.frameColor
    border.width: bordered ? 1 * KitTheme.widthScale : 0

    CustomGiveFocusOnCompleteTextInput {
        id: input
        objectName: cell.inputObjectName
        activeFocusOnTab: true
        property string savedText: ""
        x: cell.inputX
        width: cell.width - x
        height: cell.height
        verticalAlignment: TextInput.AlignVCenter
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        maximumLength: 4
        validator: RegularExpressionValidator {
            regularExpression: cell.signed ? /^(-?[0-9]{0,3}|0[0-9]{3})$/ : /^([0-9]{0,3}|0[0-9]{3}|1000)$/
        }
        // Taken once: the first normalising pass would end a binding anyway.
        Component.onCompleted: text = cell.initialText
        onTextChanged: cell.normalise()
        onFocusChanged: {
            if (focus) {
                forceActiveFocus()
                savedText = text.trim()
            }
        }
        onActiveFocusChanged: {
            if (activeFocus)
                savedText = text.trim()
            else
                cell.commit()
        }
        onEditingFinished: cell.commit()
    }

    Text {
        id: unitLabel
        objectName: cell.inputObjectName + "Unit"
        z: 1
        x: input.x + input.contentWidth + 3 * KitTheme.widthScale
        y: cell.height / 2 - height / 2
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        text: input.text.trim() === "" ? "" : qsTr(cell.unit)
    }
}
