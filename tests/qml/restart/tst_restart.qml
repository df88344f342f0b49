import QtQuick 2.15
import QtTest 1.15

// The head unit started again on the folder the first run left: the saved cities and the music
// keywords are back, and every stored file reads back as the first run left it.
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
