import QtQuick 2.15
import QtTest 1.15

// The radio player against the scripted phone: a track of the album shown plays with its cover
// and progress; the phone pauses its audio source, and the next track, starting while the
// source is paused, is paused as well until the phone plays its source again; a seek, a step
// forward and the play mode; a track the phone cannot play; a live station and the next one.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "RadioPlayer"
        when: windowShown
        property Item unit
        property Item player

        function cleanupTestCase() {
            // Nothing goes on playing for the test files after this one.
            if (player.state === 1)
                player.stop()
            unit.destroy()
        }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            player = unit.screen("radioPlayer")
        }
        function text(name) { return findChild(unit, name).text }
        // The position of "mm:ss / mm:ss" in seconds.
        function position() { return player.seconds(text("radioPlayerTime").split(" / ")[0]) }

        function test_1_aTrackOfTheAlbumPlaysWithItsCoverAndProgress() {
            unit.openScreen("radioTracks")
            unit.screen("radioTracks").openAlbum("4001", "雾都疑案", "")
            tryCompare(findChild(unit, "radioTracks"), "count", 20)
            unit.screen("radioTracks").play(0)
            compare(unit.current, "radioPlayer")
            compare(tavrelControl.QML_GetCurrentPlayApp(), 2)
            tryCompare(findChild(unit, "radioPlayerTitle"), "text", "第1集 起风的夜晚")
            compare(text("radioPlayerDetail"), "悬疑")
            compare(text("radioPlayerState"), "Playing")
            compare(text("radioPlayerIntro").indexOf("雨夜的码头边"), 0)
            tryVerify(function () { return position() >= 1 }, 4000, "the position moves on")
            verify(/^\d\d:\d\d \/ 17:17$/.test(text("radioPlayerTime")), text("radioPlayerTime"))
            tryVerify(function () { return findChild(unit, "radioPlayerCover").ready }, 5000, "the cover is shown")
            compare(findChild(unit, "radioPlayerPrevious").enabled, false)
            compare(findChild(unit, "radioPlayerNext").enabled, true)
            compare(tavrelControl.QML_GetCurTrackName(), "第1集 起风的夜晚")
            compare(tavrelControl.QML_GetTrackId(), "90001")
        }

        function test_2_aTrackStartingWhileTheSourceIsPausedIsPausedToo() {
            phone.play({ event: "sourceControl", command: "pause" })
            tryCompare(findChild(unit, "radioPlayerState"), "text", "Paused")
            verify(tavrelControl.QML_GetIsTrackPause())
            compare(findChild(unit, "radioPlayerPlayPause").text, "Play")
            // The phone's position stays where the pause left it.
            var at = position()
            wait(1300)
            compare(position(), at)

            player.next()
            tryCompare(findChild(unit, "radioPlayerTitle"), "text", "第2集 消失的信")
            compare(tavrelControl.QML_GetSourceCtrlType(), 2)
            tryCompare(findChild(unit, "radioPlayerState"), "text", "Paused")
            verify(tavrelControl.QML_GetIsTrackPause())
            compare(text("radioPlayerTime"), "00:00 / 19:34")
            wait(1300)
            compare(text("radioPlayerTime"), "00:00 / 19:34")
            compare(findChild(unit, "radioPlayerPrevious").enabled, true)

            // The phone plays its source again: so does the player.
            phone.play({ event: "sourceControl", command: "play" })
            tryCompare(findChild(unit, "radioPlayerState"), "text", "Playing")
            verify(!tavrelControl.QML_GetIsTrackPause())
            tryVerify(function () { return position() >= 1 }, 4000, "the position moves on again")
        }

        function test_3_seekForwardAndPlayMode() {
            player.seek(0.5)
            tryVerify(function () { return position() >= 587 && position() < 600 }, 3000, "at the middle of 19:34")
            var at = position()
            player.forward()
            tryVerify(function () { return position() >= at + 15 }, 3000, "15 s further")
            tryVerify(function () { return findChild(unit, "radioPlayerProgress").children[0].width > 430 })

            compare(text("radioPlayerMode"), "In album order")
            player.nextMode()
            compare(tavrelControl.QML_GetTrackPlayMode(), 1)
            compare(text("radioPlayerMode"), "Repeat this track")
            // A new track the head unit chooses plays in album order.
            unit.screen("radioTracks").play(2)
            tryCompare(findChild(unit, "radioPlayerTitle"), "text", "第3集 旧照片")
            compare(tavrelControl.QML_GetTrackPlayMode(), 0)
            compare(text("radioPlayerMode"), "In album order")
        }

        function test_4_aTrackThePhoneCannotPlay() {
            player.playTrack(999)
            tryCompare(findChild(unit, "radioPlayerState"), "text", "The phone could not play this track")
            compare(findChild(unit, "radioPlayerPlayPause").enabled, false)
        }

        function test_5_aLiveStationAndTheNext() {
            unit.openScreen("radioLive")
            var stations = findChild(unit, "radioStations")
            tryVerify(function () { return stations.count >= 2 }, 5000, "the stations are listed")
            stations.currentIndex = 0
            var first = stations.currentItem.children[1].text
            stations.currentIndex = 1
            var second = stations.currentItem.children[1].text
            unit.screen("radioLive").play(0)
            compare(unit.current, "radioPlayer")
            tryCompare(findChild(unit, "radioPlayerTitle"), "text", first)
            compare(tavrelControl.QML_GetCurrentPlayApp(), 3)
            compare(tavrelControl.QML_getAlbumid(), 1)
            compare(text("radioPlayerState"), "Playing")
            verify(text("radioPlayerDetail").indexOf("On air: ") === 0)
            tryVerify(function () { return /^Listening for \d\d:0[1-9]$/.test(text("radioPlayerTime")) }, 4000,
                      "the time listened moves on")
            compare(findChild(unit, "radioPlayerProgress").visible, false)
            player.next()
            tryCompare(findChild(unit, "radioPlayerTitle"), "text", second)
            player.pauseOrPlay()
            compare(text("radioPlayerState"), "Paused")
            verify(tavrelControl.QML_GetIsRadioPause())
            verify(!tavrelControl.QML_GetIsTrackPause())
        }

        function test_6_thePlayerFitsTheDisplay_data() {
            return [{ tag: "1280x720", w: 1280, h: 720 }, { tag: "800x480", w: 800, h: 480 }]
        }
        function test_6_thePlayerFitsTheDisplay(row) {
            unit.width = row.w
            unit.height = row.h
            unit.openScreen("radioPlayer")
            var stage = findChild(unit, "stage")
            var small = []
            function walk(item) {
                if (!item.visible)
                    return
                if (item.font !== undefined && item.text !== undefined && String(item.text).length > 0) {
                    if (item.font.pixelSize * stage.scale < 15.99)
                        small.push(item.text)
                    var box = item.mapToItem(stage, 0, 0, Math.min(item.paintedWidth, item.width), item.paintedHeight)
                    if (box.x < -0.5 || box.x + box.width > stage.width + 0.5)
                        small.push(item.text + " outside the display")
                }
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(player)
            compare(small, [])
            unit.width = root.width
            unit.height = root.height
        }
    }
}
