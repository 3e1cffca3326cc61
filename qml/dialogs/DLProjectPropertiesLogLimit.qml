import QtQuick 2.15

// A limit of the event log on the Monitor tab: a drop-down box showing the
// chosen value; a click opens the list of values (model) under it, and a
// chosen value goes to the dialog under key (chooseLogLimit). The names
// are the objectNames of the shown value, the menu and its list (whose rows
// are named listName + "Row" + index).
KitDropDown {
    id: recLogLimit

    property string key: ""
    property string labelName: ""
    property string menuName: ""
    property string listName: ""

    labelX: distanceText
    textObjectName: labelName
    menuObjectName: menuName
    listObjectName: listName
    entryName: listName + "Row"
    entryTextX: distanceText
    visibleEntries: 5
    scrollBarShown: true
    onPicked: recProjectProperties.chooseLogLimit(recLogLimit.key, entry, recLogLimit.menu)
}
