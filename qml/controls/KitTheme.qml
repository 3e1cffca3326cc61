pragma Singleton
import QtQuick 2.15

// The look the control kit shares: the scale factors, the font sizes and
// control heights derived from them, the palette of the kit's colours and
// the palette of the screens. The kit's controls read these here only; the
// main window's names of the same values (widthScale, normalFontSize,
// baseTextColor, ...) follow them, so a screen that reads the main window's
// names sees the same values. No document writes a colour of the look
// itself (tools/check-colour-literals.py).
// Reached as KitTheme.<name> from every document (qml/qmldir).
QtObject {
    // ---- Scale ----
    property real widthScale: 1
    property real heightScale: 1

    // ---- Platform ----
    // Whether the system draws the windows' title bars and frames (macOS);
    // elsewhere the windows draw their own.
    property bool isMacOS: Qt.platform.os === "osx"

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

    // ---- Palette of the screens ----
    // The colours the screens and the other controls draw with, by the part
    // they paint. They are not meant to change while the program runs.

    // Surfaces, darkest first: the frequency displays and the charts' panes,
    // the main window's bars, windows and title bars, the tab bodies, the
    // dialogs' panels, the tabs not chosen (the main window's own tab bar
    // has its own), the Preferences pages.
    readonly property color displayColor: "#171a1c"
    readonly property color barColor: "#212c33"
    readonly property color windowColor: "#202a32"
    readonly property color tabBodyColor: "#31404c"
    readonly property color panelColor: "#3d474c"
    readonly property color tabColor: "#2a373e"
    readonly property color mainTabColor: "#2a373f"
    readonly property color preferencesPageColor: "#30404b"
    // The splash screen and its texts.
    readonly property color splashColor: "#1b252c"
    readonly property color splashTextColor: "#717173"
    // Edges: a window's or list's frame, a group of controls' frame, the
    // white frame of fields and boxes, a light frame on white, the frame of
    // a table and of its header, a table's own fill.
    readonly property color windowBorderColor: "#202a32"
    readonly property color groupBorderColor: "#192126"
    readonly property color frameColor: "#ffffff"
    readonly property color lightFrameColor: "#eaeaea"
    readonly property color tableFrameColor: "#2f3a40"
    readonly property color tableBorderColor: "#222d33"
    readonly property color tableColor: "#222d33"
    // Lines: a list header's separators and the legends' lines, the cells'
    // lines of the group/channel and profile grids, a divider between tool
    // groups, the charts' grid and labels, a line drawn over a chart.
    readonly property color tableLineColor: "#adbec4"
    readonly property color cellLineColor: "#5f6265"
    readonly property color dividerColor: "lightgray"
    readonly property color chartGridColor: "#4c4e50"
    readonly property color chartLabelColor: "#4c4e50"
    readonly property color plotLineColor: "#ffffff"
    // Rows and cells: the white body of entries, fields and rows, the veil
    // over the chosen row, a unit's row in the unit lists and its details'
    // heading, a category's row, the alternating rows of a channel's list,
    // a cell that takes a choice, the header of the printed report.
    readonly property color entryColor: "#ffffff"
    readonly property color rowSelectionColor: "#4cffffff"
    // The frame round the chosen rows of a table of coloured cells with
    // white values (a receiver's group/channel table): a veil over them
    // would wash out the values.
    readonly property color cellRowSelectionColor: "#ffffff"
    readonly property color unitRowColor: "#485459"
    readonly property color headingColor: "#5e6d72"
    readonly property color categoryColor: "#29363f"
    readonly property color evenRowColor: "#506b71"
    readonly property color oddRowColor: "#57757e"
    readonly property color cellColor: "#7f7f7f"
    readonly property color reportHeaderColor: "#808080"
    // Texts: drawn on white (and the printed report), second-rank texts
    // (hints, units, a tile that is not live), the text of a chosen row, of
    // a field that cannot be used now, of a disabled button, of the group
    // panel's buttons.
    readonly property color inkColor: "#000000"
    // A text on a fill of any colour (a chart's band pill, a plan mark):
    // light or dark, whichever reads better on it.
    readonly property color lightOnFillColor: "#ffffff"
    readonly property color darkOnFillColor: "#000000"
    readonly property color secondaryTextColor: "#969696"
    readonly property color chosenTextColor: "#202a32"
    readonly property color inactiveTextColor: "#606569"
    readonly property color disabledLabelColor: "#808080"
    readonly property color dimButtonColor: "#646c71"
    readonly property color groupTextColor: "#373737"
    // States: the cover of a field that cannot be used now, something not
    // available, a red remove button, a danger mark, an alert in the log,
    // something that is fine, the unit's LED lit, the record mark, the faint
    // veil of the profile lists' round buttons.
    readonly property color inactiveColor: "#606569"
    readonly property color unavailableColor: "gray"
    readonly property color removeButtonColor: "#ef5350"
    readonly property color dangerColor: "#e74c3c"
    readonly property color alertColor: "red"
    readonly property color goodColor: "#66bb6a"
    readonly property color ledColor: "#ffee58"
    readonly property color recordColor: "#e53935"
    readonly property color roundButtonFaintVeilColor: "#33ffffff"
    // Scroll bars and the range handles of the charts: the track, the
    // handle, the handle while used, the range handle and its frame.
    readonly property color scrollTrackColor: "#192126"
    readonly property color scrollHandleColor: "#485459"
    readonly property color scrollHandleActiveColor: "#68757d"
    readonly property color rangeHandleColor: "#47abdd"
    readonly property color rangeFrameColor: "#6c8fa6"
    // Legends of the frequency coordination: the band's marks, the title.
    readonly property color legendColor: "#adbec4"
    readonly property color legendTitleColor: "#4a5559"
    readonly property color legendTitleTextColor: "#fafafa"
    // The frequency displays: the spectrum, its fill and its outline, the
    // marker line, the threshold line, a channel that could not be placed,
    // the TV channels, inclusions, exclusions, the user scan, the locked and
    // the unlocked planned channels, the frequency bands' low, middle and
    // high parts (Setting gives these to the screens under its own names).
    readonly property color spectrumColor: "#26a9bc"
    readonly property color spectrumFillColor: "#8026a9bc"
    readonly property color spectrumLineColor: "#01eced"
    readonly property color markerColor: "#ffff71"
    readonly property color thresholdColor: "#ff5252"
    readonly property color unplacedColor: "#ff5252"
    readonly property color tvChannelDisplayColor: "#a2290b"
    readonly property color inclusionDisplayColor: "#629740"
    readonly property color exclusionDisplayColor: "#c55307"
    readonly property color userScanDisplayColor: "#b9ba08"
    readonly property color lockedPlanDisplayColor: "#efefef"
    readonly property color unlockedPlanDisplayColor: "#66bb6a"
    // A channel's frequency cell: behind a frequency changed here and not yet
    // written, one written to its receiver, one that could not be written.
    readonly property color frequencyEditedColor: "yellow"
    readonly property color frequencyWrittenColor: "green"
    readonly property color frequencyNotWrittenColor: "red"
    // The bands' parts are texts: a group/channel cell keeps the name with
    // its value and compares it, so it must stay the name written here.
    // Each stands out from the white value written on it by at least 4.5:1
    // (the high part a deep orange).
    readonly property string frequencyLowColor: "green"
    readonly property string frequencyMidColor: "blue"
    readonly property string frequencyHighColor: "#b35900"
    // The walk test's and user scan's traces: antenna A (and its line in
    // the walk test's chart), antenna B, both antennas.
    readonly property color antennaAColor: "#9464f4"
    readonly property color antennaAAltColor: "#945ef7"
    readonly property color antennaBColor: "#ff8a65"
    readonly property color antennaBothColor: "#5358c9"
    // Audio levels: the level bar, the cover of a muted meter, the gauge of
    // a squelch level, and the colours of the meter's 16 steps.
    readonly property color levelColor: "#29b6f6"
    readonly property color levelMaskColor: "#59626c"
    readonly property color levelGaugeColor: "#c5d1d6"
    readonly property var audioLevelColors: ["#2ecc71", "#2ecc71", "#2ecc71", "#2ecc71", "#2ecc71", "#2ecc71",
        "#2ecc71", "#2ecc71", "#2ecc71", "#5fca59", "#90c840", "#c0c628", "#dbb61f", "#dca723", "#de9827",
        "#e74c3c"]
    // Monitor tiles: a tile on the light scheme, its accent (antenna and
    // charger pop-up), its border, the bar of the Monitor tab, the tag
    // filter on the light scheme, the log pane, the monitor settings'
    // buttons, the charger's pop-up frame and text.
    readonly property color lightTileColor: "#9e9e9e"
    readonly property color tileAccentColor: "#54707f"
    readonly property color tileBorderColor: "#12171c"
    readonly property color monitorBarColor: "#1b2328"
    readonly property color lightSchemeFilterColor: "#455c67"
    readonly property color logColor: "#58757f"
    readonly property color settingButtonColor: "#7b8184"
    readonly property color settingOrientationColor: "#646b6f"
    readonly property color chargerPopupBorderColor: "#171f24"
    readonly property color chargerPopupTextColor: "#b8c4ca"
    // The monitor-only window's two schemes (dark, light): the colour of
    // each of its parts.
    readonly property var monitorSchemes: [
        { body: "#424242", channel: "#212121", footer: "#22282b", log: "#212121", menu: "#22282b",
          menuLog: "#000000", menuMonitor: "#000000", monitor: "#212121", tabName: "white" },
        { body: "#e0e0e0", channel: "#eeeeee", footer: "#678999", log: "#eeeeee", menu: "#678999",
          menuLog: "#678999", menuMonitor: "#678999", monitor: "#eeeeee", tabName: "black" }
    ]
    // Buttons drawn by the shared button style: the frame while not focused.
    readonly property color buttonBorderColor: "#acacac"
    // The colour picker's frames.
    readonly property color pickerFrameColor: "#232323"
    // The calendar: the page, its header, the grid, the title, the days,
    // the days of another month, days that cannot be chosen, the chosen day.
    readonly property color calendarColor: "#f9f9f9"
    readonly property color calendarHeaderColor: "#fcfcfc"
    readonly property color calendarGridColor: "#d3d3d3"
    readonly property color calendarTitleColor: "#222222"
    readonly property color calendarTextColor: "#444444"
    readonly property color calendarOtherMonthColor: "#bbbbbb"
    readonly property color calendarInvalidColor: "#dddddd"
    readonly property color calendarChosenColor: "#3778d0"
}
