import QtQuick 2.15
import QtTest 1.15

// The online radio against the scripted phone: the categories with their covers, a category's
// tags and its albums page by page up to their total, an album's tracks page by page, the live
// stations of the kept city and of a city chosen by province, and the rankings with their pages.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Radio"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
        }
        // The texts of row `index` of a list (its delegate's texts, in order), joined by "|".
        function rowText(listName, index) {
            var list = findChild(unit, listName)
            list.currentIndex = index
            var row = list.currentItem
            verify(row, listName + " has no row " + index)
            return texts(row).join("|")
        }
        function texts(item) {
            var out = []
            for (var c = 0; c < item.children.length; ++c) {
                var child = item.children[c]
                if (child.text !== undefined && child.text.length)
                    out.push(child.text)
                out = out.concat(texts(child))
            }
            return out
        }
        // Whether every cover of a list's first `rows` rows shows its picture.
        function coversShown(listName, rows) {
            var list = findChild(unit, listName)
            for (var i = 0; i < rows; ++i) {
                var images = findImages(list.itemAtIndex(i))
                if (images.length === 0 || images[0].status !== Image.Ready)
                    return false
            }
            return true
        }
        function findImages(item) {
            var out = []
            if (!item)
                return out
            for (var c = 0; c < item.children.length; ++c) {
                if (item.children[c].status !== undefined && item.children[c].sourceSize !== undefined)
                    out.push(item.children[c])
                out = out.concat(findImages(item.children[c]))
            }
            return out
        }

        function test_1_categoriesWithTheirCovers() {
            unit.openScreen("radio")
            var grid = findChild(unit, "radioCategories")
            tryCompare(grid, "count", 4)
            compare(rowText("radioCategories", 0), "有声书")
            compare(rowText("radioCategories", 3), "新闻")
            tryVerify(function () { return coversShown("radioCategories", 4) }, 5000, "every category shows its cover")
            tryCompare(findChild(unit, "radioCatalogueState"), "text", "")
        }

        function test_2_albumsOfATagPageByPageUpToTheirTotal() {
            unit.screen("radio").openCategory(0)
            compare(unit.current, "radioAlbums")
            compare(tavrelControl.QML_NIF_XM_GetCategoriesId(), 3)
            var albums = unit.screen("radioAlbums")
            var list = findChild(unit, "radioAlbums")
            tryCompare(list, "count", 20)
            compare(findChild(unit, "radioTags").count, 3)
            compare(albums.tag, "悬疑")
            compare(rowText("radioAlbums", 0), "雾都疑案|主播 林墨 · 第1季|53 tracks")
            tryCompare(findChild(unit, "radioAlbumsState"), "text", "20 of 45 albums")
            tryCompare(findChild(unit, "radioMoreAlbums"), "enabled", true)
            albums.more()
            tryCompare(list, "count", 40)
            albums.more()
            tryCompare(list, "count", 45)
            tryCompare(findChild(unit, "radioAlbumsState"), "text", "45 of 45 albums")
            tryCompare(findChild(unit, "radioMoreAlbums"), "enabled", false)
            // Nothing more to ask for.
            albums.more()
            wait(400)
            compare(list.count, 45)
            // Another tag starts a list of its own.
            albums.chooseTag(1)
            tryCompare(list, "count", 3)
            tryCompare(findChild(unit, "radioAlbumsState"), "text", "3 of 3 albums")
            albums.chooseTag(0)
            tryCompare(list, "count", 20)
        }

        function test_3_anAlbumsTracksPageByPage() {
            unit.screen("radioAlbums").openAlbum(0)
            compare(unit.current, "radioTracks")
            compare(tavrelControl.QML_NIF_XM_GetAlbumsId(), 4001)
            var tracks = unit.screen("radioTracks")
            var list = findChild(unit, "radioTracks")
            tryCompare(list, "count", 20)
            compare(findChild(unit, "radioAlbumTitle").text, "雾都疑案")
            compare(rowText("radioTracks", 0), "第1集 起风的夜晚|17 min 17 s")
            compare(tavrelControl.QML_getAlbumid(), 4001)
            tracks.more()
            tryCompare(list, "count", 40)
            tracks.more()
            tryCompare(list, "count", 53)
            tryCompare(findChild(unit, "radioTracksState"), "text", "53 of 53 tracks shown")
            tryCompare(findChild(unit, "radioMoreTracks"), "enabled", false)
            compare(rowText("radioTracks", 52), "第53集 密室|16 min 01 s")
            // Another album: its own tracks from the first page on.
            unit.back()
            unit.screen("radioAlbums").openAlbum(1)
            tryCompare(list, "count", 8)
            tryCompare(findChild(unit, "radioTracksState"), "text", "8 of 8 tracks shown")
        }

        function test_4_liveStationsOfTheKeptCityAndOfAnother() {
            unit.openScreen("radioLive")
            var live = unit.screen("radioLive")
            var stations = findChild(unit, "radioStations")
            tryCompare(stations, "count", 4)
            compare(findChild(unit, "radioLiveTitle").text, "Stations in 沈阳市")
            compare(rowText("radioStations", 0), "辽宁之声|On air: 早间新闻|FM 106.5")
            tryVerify(function () { return coversShown("radioStations", 4) }, 5000, "every station shows its cover")
            live.changeCity()
            var places = findChild(unit, "radioPlaces")
            tryCompare(places, "count", 3)
            compare(rowText("radioPlaces", 0), "辽宁")
            live.choose(0)
            tryCompare(findChild(unit, "radioLiveTitle"), "text", "Choose a city")
            tryVerify(function () { return places.count === 3 && rowText("radioPlaces", 1) === "大连市" }, 5000,
                      "the cities of the province are listed")
            live.choose(1)
            tryCompare(stations, "count", 3)
            compare(findChild(unit, "radioLiveTitle").text, "Stations in 大连市")
            compare(tavrelControl.QML_GetCityName(), "大连市")
            compare(tavrelControl.QML_GetCityCode(), 2102)
            compare(tavrelControl.QML_GetProvinceCode(), 210000)
            tryCompare(findChild(unit, "radioLiveState"), "text", "3 stations")
        }

        function test_5_rankingsAndTheirPages() {
            unit.openScreen("radioRanks")
            var ranks = unit.screen("radioRanks")
            var albums = findChild(unit, "radioRankAlbums")
            tryCompare(albums, "count", 20)
            compare(findChild(unit, "radioRankTabs").count, 3)
            compare(rowText("radioRankAlbums", 0), "1. 雾都疑案")
            tryCompare(findChild(unit, "radioRanksState"), "text", "20 of 30 albums")
            ranks.more()
            tryCompare(albums, "count", 30)
            tryCompare(findChild(unit, "radioMoreRankAlbums"), "enabled", false)
            // Another ranking replaces the list.
            ranks.chooseRank(1)
            tryCompare(albums, "count", 6)
            tryCompare(findChild(unit, "radioRanksState"), "text", "6 of 6 albums")
        }

        function test_6_everyRadioScreenFitsTheDisplay_data() {
            var rows = []
            var names = ["radio", "radioAlbums", "radioTracks", "radioLive", "radioRanks"]
            for (var i = 0; i < names.length; ++i) {
                rows.push({ tag: names[i] + " 1280x720", screen: names[i], w: 1280, h: 720 })
                rows.push({ tag: names[i] + " 800x480", screen: names[i], w: 800, h: 480 })
            }
            return rows
        }
        function test_6_everyRadioScreenFitsTheDisplay(row) {
            unit.width = row.w
            unit.height = row.h
            unit.openScreen(row.screen)
            var stage = findChild(unit, "stage")
            var box = stage.mapToItem(unit, 0, 0, stage.width, stage.height)
            verify(box.x >= -0.5 && box.y >= -0.5 && box.x + box.width <= row.w + 0.5 && box.y + box.height <= row.h + 0.5)
            // No text of the screen under 26 pixels of the design (16 at 800 x 480).
            var screen = unit.screen(row.screen)
            var small = smallTexts(screen)
            compare(small, [], "texts smaller than 26 pixels")
            unit.home()
        }
        function smallTexts(item) {
            var out = []
            for (var c = 0; c < item.children.length; ++c) {
                var child = item.children[c]
                if (child.font !== undefined && child.text !== undefined && child.visible && child.font.pixelSize < 26
                        && child.text.length && !isButtonLabel(child))
                    out.push(child.text)
                out = out.concat(smallTexts(child))
            }
            return out
        }
        // The labels of the head unit's shared buttons keep the buttons' own size.
        function isButtonLabel(text) { return text.parent && text.parent.clicked !== undefined }
    }
}
