import QtQuick 2.15
import QtTest 1.15

// The head unit started again on the folder the first run left: the saved cities, the music and
// radio keywords and the radio's listening history are back, and every stored file reads back as
// the first run left it.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Restart"
        when: windowShown

        function test_savedCitiesOutliveTheHost() {
            var unit = createTemporaryObject(Qt.createComponent("qrc:/qml/HeadUnitScreen.qml"), root,
                                             { width: root.width, height: root.height })
            unit.openScreen("cities")
            var list = findChild(unit, "savedCities")
            var names = []
            for (var i = 0; i < list.children.length; ++i)
                if (list.children[i].code !== undefined)
                    names.push(list.children[i].children[0].text.replace(" (here)", ""))
            compare(names, ["大连", "上海"])
        }

        // The music keywords the first run searched for, newest first.
        function test_musicKeywordsOutliveTheHost() {
            var unit = createTemporaryObject(Qt.createComponent("qrc:/qml/HeadUnitScreen.qml"), root,
                                             { width: root.width, height: root.height })
            unit.openScreen("musicsearch")
            var row = findChild(unit, "musicKeywords")
            var keywords = []
            for (var i = 0; i < row.count; ++i)
                keywords.push(row.itemAt(i).text)
            compare(keywords, ["lantern", "harbour"])
        }

        // The radio keywords the first run searched for, newest first.
        function test_radioKeywordsOutliveTheHost() {
            var unit = createTemporaryObject(Qt.createComponent("qrc:/qml/HeadUnitScreen.qml"), root,
                                             { width: root.width, height: root.height })
            unit.openScreen("radioSearch")
            var row = findChild(unit, "radioKeywords")
            var keywords = []
            for (var i = 0; i < row.count; ++i)
                keywords.push(row.itemAt(i).text)
            compare(keywords, ["疑案", "相声"])
        }

        // The radio's listening history the first run left.
        function test_radioHistoryOutlivesTheHost() {
            var unit = createTemporaryObject(Qt.createComponent("qrc:/qml/HeadUnitScreen.qml"), root,
                                             { width: root.width, height: root.height })
            unit.openScreen("radioHistory")
            var list = findChild(unit, "radioHistory")
            var titles = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                titles.push(list.currentItem.children[1].text)
            }
            // Among them those the history's tests left (the player's tests play after them).
            verify(titles.indexOf("沈阳交通广播") >= 0 && titles.indexOf("雾都疑案") >= 0, titles.join(", "))
        }

        function test_storedFileReadsBackAsTheFirstRunLeftIt_data() {
            return storedFiles.paths().map(function (path) { return { tag: path, path: path } })
        }
        function test_storedFileReadsBackAsTheFirstRunLeftIt(data) {
            var before = storedFiles.recorded(data.path)
            verify(before.written !== undefined, "the first run recorded nothing for " + data.path)
            if (!before.written)
                skip("no test of the first run wrote " + data.path)
            compare(storedFiles.readBack(data.path), before.shown)
        }
    }
}
