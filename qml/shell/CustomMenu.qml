import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down menu of the menu bar, or a submenu of one of its entries.
// currentIndexPlus is the number of the highlighted entry, -1 for none; every
// opening starts with none highlighted. Size, look and closing (Escape, a
// press outside) are the toolkit's defaults.
Menu {
    property int currentIndexPlus: -1

    onOpened: currentIndexPlus = -1
}
