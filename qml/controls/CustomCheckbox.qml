import QtQuick 2.15

// A square check box drawn with a check-mark picture; a click flips it.
KitCheckMark {
    id: rectCheckbox

    togglesItself: true
    markObjectName: "imgCheckbox"
}
