import QtQuick 2.15

// The title bar of the tool windows (Preferences, Project Properties,
// Updates, Device Profiles, Quick Check): the kit's title bar by the name
// they know.
KitTitleBar {
    objectName: "titleBar"
}
