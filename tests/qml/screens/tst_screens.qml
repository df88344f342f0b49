import QtQuick 2.15
import QtTest 1.15

// Opening and leaving the screens by tile, key and back control, at both display sizes.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Screens"
        when: windowShown
        property Item unit

        function init() {
            unit = createTemporaryObject(Qt.createComponent("qrc:/qml/HeadUnitScreen.qml"), root,
                                         { width: root.width, height: root.height })
            unit.forceActiveFocus()
        }

        // unit.tr() follows the library's language, also when the host changes it (message 52),
        // and so does every binding that calls it.
        function test_labelsFollowTheLanguage() {
            var start = tavrelControl.bLanguageType
            var label = createTemporaryQmlObject(
                'import QtQuick 2.15; Text { property Item unit; text: unit ? unit.tr("Weather", "天气") : "" }', root)
            label.unit = unit
            headUnit.sendLanguage(0)
            compare(tavrelControl.bLanguageType, 0)
            compare(label.text, "Weather")
            compare(unit.tr("Route", "路线"), "Route")
            headUnit.sendLanguage(1)
            compare(label.text, "天气")
            // Every language type but 0 is Chinese.
            headUnit.sendLanguage(2)
            compare(label.text, "天气")
            headUnit.sendLanguage(start)
        }

        function test_keysOpenAndReturn() {
            compare(unit.current, "home")
            keyClick(Qt.Key_1)
            compare(unit.current, "guidance")
            keyClick(Qt.Key_4)
            compare(unit.current, "weather")
            keyClick(Qt.Key_Escape)
            compare(unit.current, "guidance")
            keyClick(Qt.Key_Backspace)
            compare(unit.current, "home")
            // Back on the home screen stays there; a digit without a screen does nothing.
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_0)
            compare(unit.current, "home")
            keyClick(Qt.Key_6)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Home)
            compare(unit.current, "home")
            compare(unit.trail, [])
        }

        function test_tilesAndBackControl() {
            // The tiles of the applications the library sent: Navi opens guidance, News the news,
            // an application without a screen nothing.
            var navi = null, news = null, cities = null, notBuilt = null
            var tiles = findTiles(unit)
            for (var i = 0; i < tiles.length; ++i) {
                if (tiles[i].title === "Navi") navi = tiles[i]
                if (tiles[i].title === "News") news = tiles[i]
                if (tiles[i].title === "Cities") cities = tiles[i]
                if (!tiles[i].available && !notBuilt) notBuilt = tiles[i]
            }
            verify(navi && news && cities)
            if (notBuilt) {
                mouseClick(notBuilt)
                compare(unit.current, "home")
            }
            compare(news.available, true)
            mouseClick(news)
            compare(unit.current, "news")
            unit.home()
            mouseClick(navi)
            compare(unit.current, "guidance")
            mouseClick(findChild(unit, "backButton"))
            compare(unit.current, "home")
            mouseClick(cities)
            compare(unit.current, "cities")
        }
        function findTiles(item) {
            var out = []
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.hasOwnProperty("available") && c.hasOwnProperty("subtitle") && c.visible)
                    out.push(c)
                out = out.concat(findTiles(c))
            }
            return out
        }

        function test_everyScreenFitsTheDisplay_data() {
            var rows = []
            var names = ["home", "guidance", "route", "map", "weather", "cities", "link", "search", "preview", "district",
                         "news", "newsDetail"]
            for (var i = 0; i < names.length; ++i) {
                rows.push({ tag: names[i] + " 1280x720", screen: names[i], w: 1280, h: 720 })
                rows.push({ tag: names[i] + " 800x480", screen: names[i], w: 800, h: 480 })
            }
            return rows
        }
        function test_everyScreenFitsTheDisplay(row) {
            unit.width = row.w
            unit.height = row.h
            unit.openScreen(row.screen)
            var stage = findChild(unit, "stage")
            var box = stage.mapToItem(unit, 0, 0, stage.width, stage.height)
            verify(box.x >= -0.5 && box.y >= -0.5, "stage starts at " + box.x + "," + box.y)
            verify(box.x + box.width <= row.w + 0.5 && box.y + box.height <= row.h + 0.5,
                   "stage ends at " + (box.x + box.width) + "," + (box.y + box.height))
            // The design is never shown smaller than needed: one side fills the display.
            verify(Math.abs(box.width - row.w) < 1 || Math.abs(box.height - row.h) < 1)
            var back = findChild(unit, "backButton")
            compare(back.visible, row.screen !== "home")
            if (back.visible) {
                mouseClick(back)
                compare(unit.current, "home")
            }
        }
    }
}
