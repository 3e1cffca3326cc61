import QtQuick 2.15

// A limit of the event log on the Monitor tab: a drop-down box showing the
// chosen value; a click opens the list of values (model) under it, and a
// chosen value goes to the dialog under key (chooseLogLimit). textObjectName,
// menuObjectName and listObjectName name the shown value, the menu and its
// list; the list's rows are named listObjectName + "Row" + index.
KitDropDown {
    id: recLogLimit

    property string key: ""

    labelX: distanceText
    entryObjectName: listObjectName + "Row"
    entryTextX: distanceText
    visibleEntries: 5
    scrollBarShown: true
    onPicked: recProjectProperties.chooseLogLimit(recLogLimit.key, entry, recLogLimit.menu)
}
