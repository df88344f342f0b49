import QtQuick 2.15
import QtTest 1.15

// The radio's listening history against the scripted phone: empty at first; a track found by a
// search plays and a live station the phone starts are kept, newest first, with their covers;
// an entry plays again and moves to the front. The entries left here are found again by the
// second start (tst_restart.qml).
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "RadioHistory"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
        }
        function state() { return findChild(unit, "radioHistoryState").text }
        // The texts of every row of the history, each joined by "|".
        function rows() {
            var list = findChild(unit, "radioHistory")
            var out = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                var texts = []
                for (var c = 0; c < list.currentItem.children.length; ++c) {
                    var child = list.currentItem.children[c]
                    if (child.text !== undefined && child.text.length)
                        texts.push(child.text)
                }
                out.push(texts.join("|"))
            }
            return out
        }
        function coversShown() {
            var list = findChild(unit, "radioHistory")
            for (var i = 0; i < list.count; ++i) {
                var cover = list.itemAtIndex(i).children[0]
                if (cover.children.length === 0 || cover.children[0].status !== Image.Ready)
                    return false
            }
            return true
        }

        // The tests run in the order of their files: nothing has played before these.
        function test_1_nothingListenedToYet() {
            unit.openScreen("radio")
            findChild(unit, "radioHistoryButton").clicked()
            compare(unit.current, "radioHistory")
            compare(findChild(unit, "radioHistory").count, 0)
            compare(state(), "Nothing listened to yet")
            unit.home()
        }

        function test_2_aFoundTrackAndALiveStationAreKept() {
            unit.openScreen("radioSearch")
            var search = unit.screen("radioSearch")
            search.searchRadio("疑案")
            tryCompare(findChild(unit, "radioFoundTracks"), "count", 20)
            search.showList(true)
            search.playFound(0)
            compare(findChild(unit, "radioSearchState").text, "Asking the phone to play: 第1集 起风的夜晚")
            tryCompare(findChild(unit, "radioSearchState"), "text", "Now playing: 第1集 起风的夜晚")
            verify(tavrelControl.QML_getSearchSoundPlay())
            // The phone's own player starts a live station.
            phone.play({ event: "jsonNotify", notification: "NIF_XM_StartPlayRadioPlugIn", file: "radio/start-station.json" })
            unit.openScreen("radioHistory")
            tryCompare(findChild(unit, "radioHistory"), "count", 2)
            compare(rows(), ["沈阳交通广播|Live station", "雾都疑案|Album, from 0 min 00 s"])
            compare(state(), "2 listened to")
            tryVerify(coversShown, 5000, "every entry shows its cover")
        }

        function test_3_anEntryPlaysAgainAndMovesToTheFront() {
            var history = unit.screen("radioHistory")
            history.replay(1)
            compare(state(), "Asking the phone to play again: 雾都疑案")
            tryCompare(findChild(unit, "radioHistoryState"), "text", "Now playing: 第1集 起风的夜晚")
            compare(tavrelControl.QML_getSearchSoundPlay(), false)
            tryVerify(function () { return rows()[0] === "雾都疑案|Album, from 0 min 00 s" }, 5000, "the album in front")
            // The album's tracks came with the replay.
            tryCompare(findChild(unit, "radioTracks"), "count", 20)
            // A station plays again the same way.
            history.replay(1)
            tryCompare(findChild(unit, "radioHistoryState"), "text", "Now playing: 沈阳交通广播 · 路况直播")
            tryVerify(function () { return rows()[0] === "沈阳交通广播|Live station" }, 5000, "the station in front")
            compare(rows().length, 2)
        }
    }
}
