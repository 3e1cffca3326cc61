import QtQuick 2.15

// The house tag chip: a small rounded rectangle in the tag's colour whose
// left block keeps the colour and whose rest is a light body with the tag's
// name. The chip (18 high) stands vertically centred in the height it is
// given.
//
// The label is 60 wide and elides a longer name; with naturalTextWidth it is
// as wide as the name. By default the label is as high as the chip;
// with centredLabel it keeps its own height and is centred in the chip.
// pixelCentred centres the chip as anchors do (on a whole pixel), otherwise
// by plain halving.
//
// removable adds the cross that removes the tag: it shows while the pointer
// is over the chip (when hoverAllowed) and emits removeClicked(); neither
// works while removeEnabled is false. textObjectName, areaObjectName,
// removeImageObjectName and removeAreaObjectName name the inner parts for
// findChild, chipObjectName and colourObjectName the coloured rectangle and
// its colour block. chip is the coloured rectangle, colour its colour block,
// label the name. Its accessible name is the tag's name.
//
// colourRounded draws the colour block as a rounded rectangle of its own,
// standing the corner radius in from the left on a clear frame (the monitor
// view's tag filter). flat draws a chip with square corners in bodyColor
// with the colour as a square (18 × KitTheme.widthScale) at its top left (the
// receiver chooser's tag column). labelCentredOn "chip" or "holder" gives
// the label its own height and centres it as anchors centre, on the chip or
// on the height the chip is given.
//
// chipHeight sets the chip's own height (18 × KitTheme.heightScale by default);
// labelPadding leaves room round the name inside the label, which a natural
// width and a centred label then take in.
Item {
    id: kitTagChip

    property string tagName: ""
    property color tagColor: "transparent"
    property color bodyColor: KitTheme.chipBodyColor
    property real fontSize: KitTheme.normalFontSize * 1.2
    property bool naturalTextWidth: false
    property bool centredLabel: false
    property bool pixelCentred: true
    property bool removable: false
    property bool removeEnabled: true
    property bool hoverAllowed: true
    property string textObjectName: ""
    property string areaObjectName: ""
    property string removeImageObjectName: ""
    property string removeAreaObjectName: ""
    property string chipObjectName: ""
    property string colourObjectName: ""
    property bool colourRounded: false
    property bool flat: false
    property string labelCentredOn: ""
    property real chipHeight: 18 * KitTheme.heightScale
    property real labelPadding: 0

    readonly property alias chip: kitTagChipFrame
    readonly property alias label: kitTagChipLabel
    readonly property alias colour: kitTagChipColour

    // The cross was clicked.
    signal removeClicked()

    // Half of size, as anchors take it when they centre on whole pixels.
    function anchoredHalf(size) {
        return Math.floor(size) % 2 === 1 ? (size + 1) / 2 : size / 2
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: tagName

    width: kitTagChipFrame.width
    implicitHeight: kitTagChipFrame.height

    Rectangle {
        id: kitTagChipFrame
        objectName: kitTagChip.chipObjectName
        height: kitTagChip.chipHeight
        y: (kitTagChip.height - height) / 2
        anchors.verticalCenter: kitTagChip.pixelCentred ? parent.verticalCenter : undefined
        radius: kitTagChip.flat ? 0 : 2 * KitTheme.widthScale
        color: kitTagChip.flat ? kitTagChip.bodyColor : kitTagChip.colourRounded ? "transparent" : kitTagChip.tagColor
        width: kitTagChipColour.width + kitTagChipLabel.width + 20 * KitTheme.widthScale

        Rectangle {
            id: kitTagChipColour
            objectName: kitTagChip.colourObjectName
            z: 1
            x: kitTagChip.flat ? 0 : kitTagChipFrame.radius
            width: kitTagChip.flat ? 18 * KitTheme.widthScale : kitTagChipFrame.height - kitTagChipFrame.radius
            height: kitTagChip.flat ? 18 * KitTheme.widthScale : parent.height
            radius: kitTagChip.colourRounded ? kitTagChipFrame.radius : 0
            color: kitTagChip.tagColor
        }

        Rectangle {
            visible: !kitTagChip.flat
            x: kitTagChipColour.width
            width: parent.width - kitTagChipColour.width
            height: parent.height
            radius: kitTagChipFrame.radius
            color: kitTagChip.bodyColor
        }

        Text {
            id: kitTagChipLabel
            objectName: kitTagChip.textObjectName
            z: 1
            x: kitTagChipColour.x + kitTagChipColour.width + 5 * KitTheme.widthScale
            y: kitTagChip.labelCentredOn === "chip" ? kitTagChip.anchoredHalf(parent.height) - kitTagChip.anchoredHalf(height)
             : kitTagChip.labelCentredOn === "holder"
               ? kitTagChip.anchoredHalf(kitTagChip.height) - kitTagChip.anchoredHalf(height) - parent.y
             : kitTagChip.centredLabel ? (parent.height - height) / 2 : 0
            width: kitTagChip.naturalTextWidth ? implicitWidth : 60 * KitTheme.widthScale
            height: kitTagChip.centredLabel || kitTagChip.labelCentredOn !== "" ? implicitHeight : parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: kitTagChip.naturalTextWidth ? Text.ElideNone : Text.ElideRight
            font.pixelSize: kitTagChip.fontSize
            padding: kitTagChip.labelPadding
            text: kitTagChip.tagName
        }
    }

    MouseArea {
        objectName: kitTagChip.areaObjectName
        anchors.fill: parent
        visible: kitTagChip.removable
        hoverEnabled: kitTagChip.removable && kitTagChip.hoverAllowed
        enabled: kitTagChip.removable && kitTagChip.removeEnabled
        onEntered: kitTagChipRemove.visible = true
        onExited: kitTagChipRemove.visible = false
        onEnabledChanged: {
            if (!enabled)
                kitTagChipRemove.visible = false
        }
    }

    Image {
        id: kitTagChipRemove
        objectName: kitTagChip.removeImageObjectName
        z: 2
        width: 15 * KitTheme.heightScale
        height: width
        x: kitTagChip.width - width / 2
        y: kitTagChipFrame.y + kitTagChipFrame.radius / 2
        fillMode: Image.PreserveAspectFit
        source: kitTagChip.removable ? "qrc:/resource/XDottedIcon.png" : ""
        visible: false

        MouseArea {
            objectName: kitTagChip.removeAreaObjectName
            anchors.fill: parent
            enabled: kitTagChip.removable && kitTagChip.removeEnabled
            hoverEnabled: true
            onEntered: kitTagChipRemove.visible = true
            onClicked: kitTagChip.removeClicked()
        }
    }
}
