import QtQuick 2.15

// One framed octet box of an address row of the Network column. The column
// owns the rules: it gives the box's text through octetText() and checks
// what the user types through octetCheck(); a flip of `reread` shows the
// record's address again.
DLDeviceSettingFieldFrame {
    id: octetBox

    // The column that owns the row (recNetworkContent).
    property Item column
    // The row's kind for the column's rules ("ip", "mask", "gw", "mc", "srv").
    property string kind
    property int octet
    // The record's dotted address the box shows.
    property string address
    property bool reread
    property Item nextTabTarget
    // The text field, reached by the column and by findChild under `fieldObjectName`.
    readonly property alias field: txtOctet
    property alias fieldObjectName: txtOctet.objectName

    width: column.controlWidth
    color: enabled ? "transparent" : KitTheme.inactiveColor

    CustomGiveFocusOnCompleteTextInput {
        id: txtOctet

        // The address as the box last read it: the record's live until the
        // first re-read, then what each re-read found; every re-read shows
        // it again, whatever was typed meanwhile.
        property string readAddress: ""
        property int readCount: 0
        property string dataStore: readCount > 0 ? readAddress : octetBox.address
        property var stringData: dataStore.split(".")
        property bool checkChangeInfoNetwork: octetBox.reread
        property string prevValue: "0"
        property Item nextTabTarget: octetBox.nextTabTarget

        text: readCount >= 0 ? octetBox.column.octetText(octetBox.kind, octetBox.octet, stringData, dataStore,
                                                         readCount > 0) : ""
        anchors.fill: parent
        anchors.leftMargin: KitTheme.widthScale * 5
        font.pixelSize: KitTheme.normalFontSize
        color: baseTextColor
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 3
        validator: RegExpValidator { regExp: /[0-9]+/ }
        KeyNavigation.tab: nextTabTarget
        onTextChanged: octetBox.column.octetCheck(octetBox.kind, octetBox.octet)
        onCheckChangeInfoNetworkChanged: {
            readAddress = octetBox.address
            readCount = readCount + 1
        }
    }
}
