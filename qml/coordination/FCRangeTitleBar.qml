import QtQuick 2.15

// The title bar of the Exclusions and Inclusions windows: it moves the host
// window, shows the window's name, closes it and rolls the window up to the
// bar and down again (`rolledUp`).
KitTitleBar {
    id: rangeTitleBar

    // The window the bar moves.
    property var window: null
    property string text: ""
    property real rollButtonMargin: 2 * KitTheme.widthScale
    property bool rolledUp: false

    signal rollClicked()

    color: KitTheme.windowColor
    hostWindow: window
    titleObjectName: ""
    txtHeaderTitle.text: text
    txtHeaderTitle.color: KitTheme.baseTextColor
    squareCloseIcon: false
    closeKeepsProportions: true
    foldable: true
    folded: rolledUp
    foldWidth: height / 2
    foldHeight: height / 2
    foldRightMargin: rollButtonMargin
    onFoldClicked: rollClicked()
}
