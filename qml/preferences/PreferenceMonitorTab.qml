import QtQuick 2.15

// Page of the monitor preferences in the preferences tab view; an empty page until
// the preferences are edited here rather than in the preferences dialog.
Rectangle {
    objectName: "preferenceMonitorTab"
    color: KitTheme.preferencesPageColor
}
