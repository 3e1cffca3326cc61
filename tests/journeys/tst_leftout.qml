import QtQuick 2.15
import QtTest 1.15

// A found receiver that announces more channels than its band holds is left
// out of Unsynced Devices, and the user is told once which unit and why.
LinkingJourney {
    name: "LeftOut"

    function leftOutText(unit) {
        return "KLV-QD6630(VE1) " + unit + " is not listed in Unsynced Devices:\nit reports 3 channels, its band has 2."
    }

    function test_a_user_is_told_once() {
        startProgram()
        // A sound unit beside it: once it is listed, discovery has done its work.
        var sound = startUnit("KLV-QD6630", { channels: 2 })
        var odd = startUnit("KLV-QD6630", { channels: 3 })
        waitForFoundRow(sound)
        waitForText(leftOutText(odd), null, 20000)
        verify(foundRow(odd) === null, "not in Unsynced Devices")
        answerMessage("OK", leftOutText(odd))
        waitForNoText(leftOutText(odd))

        // Found again (it announces itself again, the user refreshes): no second message.
        var asked = emulator.count(odd, "gstch")
        emulator.announce(odd)
        clickName("maRefresh")
        waitFor(function () { return emulator.count(odd, "gstch") >= asked + 1 }, "asked again", 20000)
        waitForFoundRow(sound)
        verify(findText(leftOutText(odd)) === null, "told only once")
        verify(foundRow(odd) === null, "still not in Unsynced Devices")
    }
}
