import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus
import "TypedKeyRefusal.js" as TypedKeyRefusal

// The name cell's editor of a channel row (a channel's name or a charger's
// label). Taking the focus selects the row's unit alone and starts an edit;
// Enter or Tab finishes it, losing the focus updates the row. The document
// over it gives finishEdit() and updateData(); typing() tells it that the
// user changed the text during an edit.
TextInput {
    id: nameInput
    readonly property Setting settingQML: SharedContext.setting

    // What the field says when it refuses a character typed.
    property string refusalNotice: qsTr("A channel name takes at most %1 characters: letters A-Z, digits, blanks and # _ + & - .")
    property bool startEdit: false
    property bool isShowDialog: false

    signal keyPressed(var event)
    signal typing()

    x: 10 * KitTheme.widthScale
    width: widthColumnChannel - 10 * KitTheme.widthScale
    height: baseSmallRowHeight
    validator: RegExpValidator { regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){16}$/ }
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: KitTheme.normalFontSize * 1.2
    color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                            deviceMain.subRemoteNotification)
    Keys.onPressed: {
        // A character a unit's name cannot hold is refused as it is typed,
        // with a word why.
        if (TypedKeyRefusal.refuses(nameInput, event.text, /^[A-Za-z0-9#_+&\- .]$/))
            ToolTip.show(refusalNotice.arg(maximumLength), TypedKeyRefusal.noticeTime)
        keyPressed(event)
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            selectAlone(deviceMain.deviceIDOfChannel)
            startEdit = true
            isFocusTextInput = true
        } else if (!rebuildingRows && !EditFocus.lostToAnotherWindow(nameInput, Window.activeFocusItem)) {
            // (While the rows are built anew the edit goes on in the new
            // cell; while another window is in front it goes on here.)
            nameInput.updateData()
        }
    }
    onTextChanged: {
        if (startEdit) {
            isFocusChannelNameOrFreq = true
            typing()
        }
    }
    onKeyPressed: {
        if (event.key !== settingQML.valueOfKeyEnter && event.key !== settingQML.valueOfKeyTab)
            return
        nameInput.finishEdit()
        isFocusChannelNameOrFreq = false
        isFocusTextInput = false
    }
    onEditingFinished: {
        if (!EditFocus.lostToAnotherWindow(nameInput, Window.activeFocusItem))
            recItemColumnChannelName.forceActiveFocus()
    }
}
