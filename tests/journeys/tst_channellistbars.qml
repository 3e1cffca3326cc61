import QtQuick 2.15
import QtTest 1.15

// A long channel list with columns wider than the window: both scroll bars
// are on screen, each arrow scrolls its own way, and each thumb dragged to its
// end brings the view to that end.
CoordinationJourney {
    name: "ChannelListBars"

    // Holds the mouse on item (at its middle), moves it by dx, dy in steps and lets go.
    function dragBy(item, dx, dy) {
        verify(program.isShown(item), "on screen: " + item)
        var sx = item.width / 2
        var sy = item.height / 2
        mousePress(item, sx, sy)
        var steps = 16
        for (var i = 1; i <= steps; ++i)
            mouseMove(item, sx + dx * i / steps, sy + dy * i / steps, 20)
        mouseRelease(item, sx + dx, sy + dy)
    }

    function test_a_both_bars_at_150_channels() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 75, 150)
        var flick = find("flkchannelList", mainWindow)
        // The tag column widened past the window's edge.
        var grip = find("maResize", find("headerColumnChannelTag", mainWindow))
        dragBy(grip, mainWindow.width, 0)
        waitFor(function () { return flick.contentWidth > flick.width + 200 }, "the columns are wider than the list")
        var across = find("scrollBarChannelList", flick.parent)
        var down = find("csUnitList", flick.parent)
        if (!cameTrue(function () { return across.visible && down.visible }, waitTimeout))
            fail("both bars are shown: across " + across.visible + ", down " + down.visible + "; content "
                 + flick.contentWidth + " x " + flick.contentHeight + " in " + flick.width + " x " + flick.height
                 + ", ratio " + flick.visibleArea.heightRatio)
        waitForStill(across, "the horizontal bar stands")

        // The arrows at the corner: each scrolls its own way.
        compare(flick.contentX, 0)
        compare(flick.contentY, 0)
        click(find("btnRight", across))
        waitFor(function () { return flick.contentX > 0 }, "the right arrow scrolls to the right")
        compare(flick.contentY, 0, "the right arrow does not scroll down")
        var x = flick.contentX
        click(find("btnDown", down))
        waitFor(function () { return flick.contentY > 0 }, "the down arrow scrolls down")
        compare(flick.contentX, x, "the down arrow does not scroll sideways")

        // The horizontal thumb dragged to the bar's right end: the view's right end.
        var groove = find("groove", across)
        var handle = find("handle", across)
        dragBy(handle, groove.width, 0)
        waitFor(function () { return Math.abs(flick.contentX - (flick.contentWidth - flick.width)) < 2 },
                "the thumb at the right end shows the columns' right end (at " + flick.contentX + " of "
                + (flick.contentWidth - flick.width) + ")")
        // And back to the left end.
        dragBy(handle, -groove.width, 0)
        waitFor(function () { return flick.contentX < 2 }, "the thumb at the left end shows the first column")

        // The vertical thumb dragged to its bottom: the last channel's row is in view.
        var vhandle = find("handle", down)
        dragBy(vhandle, 0, find("groove", down).height)
        waitFor(function () { return Math.abs(flick.contentY - (flick.contentHeight - flick.height)) < 2 },
                "the thumb at the bottom shows the list's end")
        // Down there, the horizontal thumb still takes the view across.
        dragBy(handle, groove.width, 0)
        waitFor(function () { return Math.abs(flick.contentX - (flick.contentWidth - flick.width)) < 2 },
                "at the list's end the thumb at the right end shows the columns' right end")
        compare(find("flkchannelListHeader", mainWindow).contentX, flick.contentX, "the header follows the rows")
    }
}
