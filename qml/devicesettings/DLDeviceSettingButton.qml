import QtQuick 2.15

// A footer button of the settings dialogs (Close, Reset, Import, Export): a
// thin white frame, in the focus colour while the button has the focus,
// around its caption, and a darker fill under the pointer. It is in the Tab
// chain; a click takes the focus (unless focusOnClick is false) and emits
// activated(), as Return does; while `blocked` the button takes no clicks
// (Return still acts). Objects declared inside the button (the file dialog
// it opens) are its children.
KitTextButton {
    id: dialogButton
    readonly property Setting settingQML: SharedContext.setting

    property alias caption: dialogButton.text
    property bool blocked: false
    // A click gives the button the focus before activated().
    property bool focusOnClick: true

    signal activated()

    function triggered() {
        activated()
    }

    z: 1
    borderColor: activeFocus ? settingQML.focusedButtonBoderColor : KitTheme.frameColor
    // A disabled button (a page locked under a box) keeps its look.
    disabledBorderColor: KitTheme.frameColor
    disabledTextColor: baseTextColor
    labelFills: true
    labelSideMargin: 2
    pointerEnabled: !blocked
    takesFocus: true
    focusFrameShown: false
    clickKeys: [Qt.Key_Return]

    onClicked: {
        if (focusOnClick)
            forceActiveFocus()
        triggered()
    }
}
