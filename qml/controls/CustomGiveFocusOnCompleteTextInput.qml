import QtQuick 2.15

// The kit's text field under the name the screens know it by.
KitTextField {
}
