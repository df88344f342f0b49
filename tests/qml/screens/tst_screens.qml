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
                if (c.hasOwnProperty("available") && c.hasOwnProperty("pressedIcon") && c.visible)
                    out.push(c)
                out = out.concat(findTiles(c))
            }
            return out
        }

        // Every text a screen shows is at least 16 pixels high at 800 x 480, lies inside the
        // display, and is never wrapped in the middle of a word.
        function test_everyTextIsLargeEnough_data() {
            return ["home", "guidance", "route", "map", "weather", "cities", "link", "search", "places",
                    "traffic", "preview", "district",
                    "music", "musicsearch", "musicsongs",
                    "radioSearch", "radioHistory"].map(function (n) { return { tag: n, screen: n } })
        }
        function test_everyTextIsLargeEnough(row) {
            unit.width = 800
            unit.height = 480
            unit.openScreen(row.screen)
            var stage = findChild(unit, "stage")
            var scale = stage.scale
            var small = []
            var seen = 0
            function walk(item) {
                if (!item.visible)
                    return
                if (item.font !== undefined && item.text !== undefined && String(item.text).length > 0) {
                    ++seen
                    var px = (item.font.pixelSize > 0 ? item.font.pixelSize : item.font.pointSize * 96 / 72) * scale
                    if (px < 15.99)
                        small.push("\"" + item.text + "\" " + px.toFixed(1) + " px")
                    var box = item.mapToItem(stage, 0, 0, Math.min(item.paintedWidth, item.width > 0 ? item.width : item.paintedWidth), item.paintedHeight)
                    if (box.x < -0.5 || box.x + box.width > stage.width + 0.5)
                        small.push("\"" + item.text + "\" outside the display")
                    if (item.wrapMode === Text.Wrap || item.wrapMode === Text.WrapAnywhere)
                        small.push("\"" + item.text + "\" wraps inside words")
                }
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(unit)
            verify(seen > 2, "texts seen: " + seen)
            compare(small, [])
        }

        // Every image name the library hands to QML, and every picture the screens show for
        // what it hands over as codes, is a picture of the head unit's folder.
        function test_everyImageNameHasItsPicture_data() {
            var rows = []
            for (var kind = -1; kind <= 22; ++kind) {
                rows.push({ tag: "turn " + kind, name: tavrelControl.strGetNaviDir(kind) })
                rows.push({ tag: "guide point " + kind, name: tavrelControl.strGetGuideDir(kind, "") })
            }
            for (var azimuth = 0; azimuth <= 2; ++azimuth)
                for (var valid = 0; valid <= 1; ++valid) {
                    rows.push({ tag: "mark " + azimuth + " " + valid, name: tavrelControl.QML_converAzimuthToImagePath(valid === 1, 0, azimuth) })
                    rows.push({ tag: "ring " + azimuth + " " + valid, name: tavrelControl.QML_getDirectionRingImagePath(valid === 1, azimuth) })
                }
            for (var bit = 0; bit < 8; ++bit) {
                rows.push({ tag: "lane " + bit, name: "images/Tavrel/Lane/P4Q_Lane_" + bit + ".png" })
                rows.push({ tag: "lane " + bit + " recommended", name: "images/Tavrel/Lane/P4Q_Lane_" + bit + "_recommended.png" })
            }
            for (var a = 0; a < headUnit.apps.length; ++a) {
                rows.push({ tag: "home " + headUnit.apps[a].name, name: headUnit.iconFolder + headUnit.apps[a].icon })
                rows.push({ tag: "home pressed " + headUnit.apps[a].name, name: headUnit.iconFolder + headUnit.apps[a].pressedIcon })
            }
            return rows
        }
        function test_everyImageNameHasItsPicture(row) {
            var url = headUnit.picture(row.name)
            verify(url.length > 0, row.name)
            var picture = createTemporaryQmlObject('import "qrc:/qml"; Picture {}', root)
            picture.source = url
            verify(picture.ready, row.name)
        }
        function test_cameraAndWeatherPictures() {
            var guidance = unit.screen("guidance")
            for (var value = 1; value <= 5; ++value) {
                phone.play({ event: "camera", value: value })
                tryVerify(function () { return guidance.camera.length > 0 && guidance.camera.indexOf("W52_") >= 0 })
                var name = guidance.camera
                verify(headUnit.picture(name).length > 0, name)
                verify(guidance.cameraKind(name) !== "Camera ahead", name)
                phone.play({ event: "camera", value: 0 })
                tryCompare(guidance, "camera", "")
            }
            var weather = unit.screen("weather")
            var codes = ["00", "01", "02", "03", "04", "07", "18", "53", "99"]
            for (var i = 0; i < codes.length; ++i)
                verify(weather.conditionPicture(codes[i], true).length > 0, codes[i])
            var days = ["100", "101", "104", "300", "305", "400", "501", "999"]
            for (i = 0; i < days.length; ++i)
                verify(weather.conditionPicture(days[i], false).length > 0, days[i])
            // An unknown code is named as such, never shown bare.
            compare(weather.conditionName("999", false), "Unknown weather")
        }
        // A name that would leave the pictures' folder gives no picture.
        function test_pictureNamesStayInTheFolder_data() {
            return [{ tag: "above", name: "../../../../etc/passwd" }, { tag: "inside up", name: "images/../../hmi_system.conf" },
                    { tag: "other folder", name: "/usr/bin/qml_link/translatorfile/translator_en.qm" }]
        }
        function test_pictureNamesStayInTheFolder(row) {
            ignoreWarning("head unit: the image name \"" + row.name + "\" is not a picture of the installation folder")
            compare(headUnit.picture(row.name), "")
        }

        // Every prompt of the library is shown in English in an English run.
        function test_promptsInTheLanguage_data() {
            var rows = []
            for (var id = 1; id <= 26; ++id)
                rows.push({ tag: "prompt " + id, id: id })
            return rows
        }
        function test_promptsInTheLanguage(row) {
            unit.showPrompt(row.id)
            var text = unit.prompt.text
            verify(text.length > 0)
            verify(!/[\u4e00-\u9fff]/.test(text), text)
            headUnit.sendLanguage(1)
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(row.id))
            headUnit.sendLanguage(0)
            compare(unit.prompt.text, text)
            unit.prompt.clear()
        }

        // A request the phone leaves unanswered says so after its timeout; an answer in time
        // ends the waiting.
        function test_requestLeftUnanswered() {
            var request = createTemporaryQmlObject('import "qrc:/qml"; PhoneWait { timeoutMs: 150 }', root)
            request.unit = unit
            compare(request.label("Searching…"), "")
            request.start()
            compare(request.label("Searching…"), "Searching…")
            tryCompare(request, "unanswered", true, 1000)
            compare(request.label("Searching…"), "No answer from the phone")
            headUnit.sendLanguage(1)
            compare(request.label("正在搜索…"), "手机没有应答")
            headUnit.sendLanguage(0)
            request.start()
            compare(request.unanswered, false)
            request.answered()
            compare(request.label("Searching…"), "")
            wait(300)
            compare(request.unanswered, false)
        }

        function test_everyScreenFitsTheDisplay_data() {
            var rows = []
            var names = ["home", "guidance", "route", "map", "weather", "cities", "link", "search", "preview", "district",
                         "news", "newsDetail",
                         "radioSearch", "radioHistory"]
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
