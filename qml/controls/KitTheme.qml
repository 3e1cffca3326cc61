pragma Singleton
import QtQuick 2.15

// The look the control kit shares: the scale factors, the font sizes and
// control heights derived from them, and the palette of the kit's colours.
// The kit's controls read these here only; the main window's names of the
// same values (widthScale, normalFontSize, baseTextColor, ...) follow them,
// so a screen that reads the main window's names sees the same values.
// Reached as KitTheme.<name> from every document (qml/qmldir).
QtObject {
    // ---- Scale ----
    property real widthScale: 1
    property real heightScale: 1

    // ---- Font sizes ----
    readonly property int smallFontSize: heightScale * 8
    readonly property int middleFontSize: heightScale * 9
    readonly property int normalSmallFontSize: heightScale * 10
    readonly property int normalFontSize: heightScale * 11
    readonly property int boldFontSize: heightScale * 12
    readonly property int largeFontSize: heightScale * 14
    readonly property int ultraFontSize: heightScale * 20

    // ---- Control heights ----
    readonly property real baseButtonHeight: heightScale * 30
    readonly property real baseSmallButtonHeight: heightScale * 25

    // ---- Palette ----
    // Labels and borders on the dark screens.
    property color baseTextColor: "white"
    // A control's frame or fill while it has the keyboard focus.
    property color focusColor: "#3399ff"
    // Label and border of a disabled button.
    property color disabledColor: "#69737c"
    // Fill of a bordered button under the pointer.
    property color hoverColor: "#536066"
    // Shadows under round buttons and the veil of a pressed menu entry.
    property color shadowColor: "#80000000"
    // The drop-down's list: rows, the row under the pointer, their text, the
    // scroll bar's track and the list's frame.
    property color listEntryColor: "#ffffff"
    property color listHoverColor: "#7da7b2"
    property color listTextColor: "#6d6d6d"
    property color listScrollBarColor: "#192126"
    property color listFrameColor: "#3d474c"
    // Column titles and separators of a list header.
    property color headerColor: "#969696"
    // Pop-up menu entries: under the pointer, their text.
    property color menuHoverColor: "#d3e0ee"
    property color menuTextColor: "#212c33"
    // The ring and dot of a radio button.
    property color markColor: "#ffffff"
    // Round buttons: the disc, the light veil under the pointer, the grey
    // cover while disabled.
    property color roundButtonColor: "#009587"
    property color roundButtonVeilColor: "#80ffffff"
    property color roundButtonCoverColor: "#80888888"
    // Selector buttons, step arrows, tag chips' name field, title bars.
    property color selectorColor: "#465c66"
    property color stepArrowColor: "#3c3c3c"
    property color chipBodyColor: "#efefef"
    property color titleBarColor: "#202a32"
}
