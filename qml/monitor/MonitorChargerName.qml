import QtQuick 2.15

// The charger's label on a charger panel. It is display text and takes no
// focus, so in use no label change is raised; Enter, Tab or gaining the
// focus would offer the text as the new label.
Text {
    id: chargerNameText
    objectName: "txtUserDefine"
    readonly property Setting settingQML: SharedContext.setting

    property string chargerName: ""

    signal edited(string label)
    signal keyPressed(var event)

    function chgChargerName() {
        if (text !== chargerName)
            edited(text)
    }

    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    font.pixelSize: KitTheme.normalFontSize
    text: chargerName
    Keys.onPressed: keyPressed(event)
    onKeyPressed: {
        if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab)
            chgChargerName()
    }
    onFocusChanged: {
        if (focus)
            chgChargerName()
    }
    onActiveFocusChanged: {
        if (activeFocus)
            chgChargerName()
    }
}
