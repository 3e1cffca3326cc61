import QtQuick 2.15
import "../harness"

// Shared piece of the Project Properties scenes: the dialog at its host's
// size (710 x 600 at scale 1), opened on a filled record. `prepare` sets the
// records up before opening, `afterOpen` acts on the open dialog.
ProjPropsScope {
    id: scene

    property var dialog: null
    property var shotItem: null
    property int tab: 0
    property var prepare: null
    property var afterOpen: null

    width: 710
    height: 600

    function fillProject(record) {
        record.projectname = "Summer Festival 2026"
        record.customername = "City Arts Council"
        record.pocname = "Dana Rivers"
        record.pocaddress = "12 Harbour Road\nUnit 4"
        record.pocphone1 = "+1 555 0101"
        record.pocphone2 = "+1 555 0102"
        record.pocfax = "+1 555 0199"
        record.pocemail = "dana@example.org"
        record.venuename = "Riverside Park"
        record.venuestreetaddress = "1 Park Lane"
        record.venuecity = "Springfield"
        record.venuestate = "OR"
        record.venuepostalcode = "97477"
        record.venuecountry = "USA"
        record.venuephone = "+1 555 0200"
        record.venuefax = "+1 555 0201"
        record.venueemail = "stage@example.org"
        record.notes = "Main stage and two side stages."
    }

    function show() {
        setUp({})
        runningPrefs.maxFileSize = 10
        runningPrefs.maxFileDuration = 2
        runningPrefs.maxFileDaysToKeepFiles = 7
        runningPrefs.lowBatteryAlert = 1
        runningPrefs.lowRFSignalAlert = 1
        runningPrefs.txMuteLogging = 1
        runningPrefs.rebootAlert = 1
        runningPrefs.rebootLogging = 1
        fillProject(savedProject)
        if (prepare)
            prepare(scene)
        dialog = create()
        windowProjectProperties.visible = true
        findChild(dialog, "bar").currentIndex = tab
        if (afterOpen)
            afterOpen(scene)
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.data || []
        for (var i = 0; i < kids.length; ++i) {
            var found = findChild(kids[i], name)
            if (found)
                return found
        }
        return null
    }
}
