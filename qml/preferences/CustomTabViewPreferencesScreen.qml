import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// Tab view of the four preference pages (General, Frequency Coordination,
// Monitor, Update). It starts on the remembered tab when the controller
// offers one, else on the first.
TabView {
    id: tabviewPreference

    readonly property string mtGeneral: qsTr("General")
    readonly property string mtFrequency: qsTr("Frequency Coordination")
    readonly property string mtMonitor: qsTr("Monitor")
    readonly property string mtUpdate: qsTr("Update")
    property string mA: qsTr("General")
    property string mB: qsTr("Frequency Coordination")
    property string mC: qsTr("Monitor")
    property string mD: qsTr("Update")

    function changeTranslator() {
        appController.retranslate()
    }

    // The remembered start tab, when the controller keeps one.
    function startTab() {
        if (typeof appController.getBootupcheck === "function" && typeof appController.getBootupIndex === "function"
                && appController.getBootupcheck() === 1)
            return appController.getBootupIndex()
        return 0
    }

    Component.onCompleted: currentIndex = startTab()

    Tab {
        id: tabGeneral
        objectName: "tabGeneral"
        title: tabviewPreference.mA
        PreferenceGeneralTab {}
    }

    Tab {
        id: tabFrequencyCoordination
        objectName: "tabFrequencyCoordination"
        title: tabviewPreference.mB
        PreferenceFrequencyTab {}
    }

    Tab {
        id: tabMonitor
        objectName: "tabMonitor"
        title: tabviewPreference.mC
        PreferenceMonitorTab {}
    }

    Tab {
        id: tabUpdate
        objectName: "tabUpdate"
        title: tabviewPreference.mD
        PreferenceUpdateTab {}
    }

    style: TabViewStyle {
        frameOverlap: 1
        tab: Rectangle {
            implicitWidth: windowPreferencesScreen.width / 4
            implicitHeight: 30 * KitTheme.widthScale
            radius: 2 * KitTheme.widthScale
            border.color: "transparent"
            color: styleData.selected ? KitTheme.preferencesPageColor : KitTheme.tabColor

            KitLabel {
                anchors.centerIn: parent
                text: styleData.title
            }
        }
    }
}
