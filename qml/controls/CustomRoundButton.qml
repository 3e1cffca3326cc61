import QtQuick 2.15

// A round add or delete button of a list box: the kit's round button at 20
// (scaled) with the faint veil of the profile lists. Its click area takes
// the active focus first (unless focusOnClick is false), so that an edit in
// progress finishes, then emits activated().
KitRoundButton {
    id: roundButton

    property string iconSource: ""
    readonly property real side: 20 * Math.max(0.5, Math.min(KitTheme.widthScale, KitTheme.heightScale))

    signal activated()

    width: side
    height: side
    pictureSource: iconSource
    veilColor: KitTheme.roundButtonFaintVeilColor
    focusOnClick: true
    onClicked: activated()
}
