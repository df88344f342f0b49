import QtQuick 2.15
import QtTest 1.15

// Music against the scripted phone: a search answered in pages of 35 and then 12 songs with its
// keyword history, a song of the results playing with its progress, 15 s forward and back,
// pause, next, previous and stop, and the recommended songs with their covers, whose first
// short song ends and hands over to the next. The keywords left here are found again by the
// second start (tst_restart.qml).
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Music"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
        }
        function keywords() {
            var row = findChild(unit, "musicKeywords")
            var out = []
            for (var i = 0; i < row.count; ++i)
                out.push(row.itemAt(i).text)
            return out
        }
        function seconds(time) {
            var parts = String(time).split(":")
            return Number(parts[0]) * 60 + Number(parts[1])
        }

        function test_1_searchComesInPagesAndKeepsItsKeywords() {
            unit.openScreen("musicsearch")
            var search = unit.screen("musicsearch")
            var results = findChild(unit, "musicResults")
            var more = findChild(unit, "musicMore")
            search.clearKeywords()
            compare(keywords(), [])
            compare(findChild(unit, "musicClearKeywords").enabled, false)

            search.searchMusic("lantern")
            tryCompare(results, "count", 35)
            compare(findChild(unit, "musicSearchStatus").text, "35 songs listed")
            search.searchMusic("harbour")
            compare(keywords(), ["harbour", "lantern"])
            // The first page is listed anew, then a page of 12 ends the search.
            tryCompare(findChild(unit, "musicSearchStatus"), "text", "35 songs listed")
            verify(more.enabled)
            search.more()
            tryCompare(results, "count", 47)
            compare(findChild(unit, "musicSearchStatus").text, "47 songs, all listed")
            compare(more.enabled, false)
            results.currentIndex = 46
            compare(results.currentItem.children[0].text, "Harbour Harbourside")
            compare(results.currentItem.children[1].text, "North Pier")
            // A keyword searched again moves to the front, once.
            search.searchMusic("lantern")
            compare(keywords(), ["lantern", "harbour"])
            tryCompare(findChild(unit, "musicSearchStatus"), "text", "35 songs listed")
        }

        function test_2_aSongPlaysWithItsProgressAndObeysTheTransport() {
            var player = unit.screen("music")
            unit.screen("musicsearch").play(0)
            compare(unit.current, "music")
            tryCompare(findChild(unit, "musicTitle"), "text", "Harbour Lights")
            compare(findChild(unit, "musicArtist").text, "Lin Mei")
            compare(findChild(unit, "musicState").text, "Playing")
            compare(player.total, "04:05")
            tryVerify(function () { return seconds(player.playTime) >= 1 }, 4000)
            tryVerify(function () { return findChild(unit, "musicPicture").ready })
            compare(findChild(unit, "musicPrevious").enabled, false)
            // A player's picture this screen did not ask for (the radio player's cover comes by
            // the same signal) leaves the song's picture.
            var own = player.picture
            verify(own.length > 0)
            tavrelControl.signal_ImageSaveFinishedForPlayer(0, "/tmp/radio-cover.png")
            compare(player.picture, own)

            // 15 s forward, then back: the phone moves the position and tells it.
            var before = seconds(player.playTime)
            player.forward()
            tryVerify(function () { return seconds(player.playTime) >= before + 15 })
            before = seconds(player.playTime)
            player.back()
            tryVerify(function () { return seconds(player.playTime) <= before - 14 })

            // Paused, the position stays; resumed, it moves on.
            player.pauseOrPlay()
            compare(findChild(unit, "musicState").text, "Paused")
            compare(findChild(unit, "musicPlayPause").text, "Play")
            // The phone takes the pause after its answer delay.
            wait(600)
            var paused = player.playTime
            wait(1300)
            compare(player.playTime, paused)
            player.pauseOrPlay()
            tryVerify(function () { return player.playTime !== paused }, 3000)

            player.next()
            tryCompare(findChild(unit, "musicTitle"), "text", "Harbour at Dawn")
            compare(findChild(unit, "musicArtist").text, "The Quay Band")
            verify(findChild(unit, "musicPrevious").enabled)
            player.previous()
            tryCompare(findChild(unit, "musicTitle"), "text", "Harbour Lights")

            player.stop()
            compare(findChild(unit, "musicState").text, "Stopped")
            compare(findChild(unit, "musicForward").enabled, false)
            compare(findChild(unit, "musicNext").enabled, false)
        }

        function test_3_recommendedSongsShowTheirCoversAndTheListGoesOn() {
            unit.openScreen("musicsongs")
            var songs = unit.screen("musicsongs")
            var list = findChild(unit, "musicSongs")
            tryCompare(list, "count", 6)
            compare(findChild(unit, "musicSongsStatus").text, "6 recommended songs")
            // Every cover downloaded and drawn.
            tryVerify(function () {
                for (var i = 0; i < list.count; ++i) {
                    list.currentIndex = i
                    var cover = list.currentItem.children[0]
                    if (!cover.ready)
                        return false
                }
                return true
            })
            list.currentIndex = 1
            compare(list.currentItem.children[1].text, "Maple Rain")
            compare(list.currentItem.children[2].text, "Ada Stone")

            // The first song is two seconds long: the phone goes on with the second.
            songs.play(0)
            tryCompare(findChild(unit, "musicTitle"), "text", "Morning Jingle")
            compare(unit.screen("music").total, "00:02")
            tryCompare(findChild(unit, "musicTitle"), "text", "Maple Rain", 6000)
            compare(unit.screen("music").total, "04:05")
            unit.screen("music").stop()
        }
    }
}
