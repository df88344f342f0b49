import QtQuick 2.15
import QtTest 1.15

// Radio search against the scripted phone: a keyword finds 45 albums and 23 tracks, each list
// page by page up to its total with the covers; a keyword of a few albums and no tracks; the
// keyword history with a keyword searched again, one removed and the list cleared; an album
// found opens its tracks. The keywords left here are found again by the second start
// (tst_restart.qml).
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "RadioSearch"
        when: windowShown
        property Item unit
        property Item search

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            unit.openScreen("radio")
            findChild(unit, "radioSearchButton").clicked()
            compare(unit.current, "radioSearch")
            search = unit.screen("radioSearch")
        }
        function keywords() {
            var row = findChild(unit, "radioKeywords")
            var out = []
            for (var i = 0; i < row.count; ++i)
                out.push(row.itemAt(i).text)
            return out
        }
        function state() { return findChild(unit, "radioSearchState").text }
        // The texts of row `index` of a list, joined by "|".
        function rowText(listName, index) {
            var list = findChild(unit, listName)
            list.currentIndex = index
            verify(list.currentItem, listName + " has no row " + index)
            var out = []
            for (var c = 0; c < list.currentItem.children.length; ++c) {
                var child = list.currentItem.children[c]
                if (child.text !== undefined && child.text.length)
                    out.push(child.text)
            }
            return out.join("|")
        }
        function coverShown(listName, index) {
            var list = findChild(unit, listName)
            var row = list.itemAtIndex(index)
            if (!row)
                return false
            var cover = row.children[0]
            return cover.children.length > 0 && cover.children[0].status === Image.Ready
        }

        function test_1_aKeywordFindsAlbumsAndTracksPageByPage() {
            search.clearKeywords()
            compare(keywords(), [])
            compare(findChild(unit, "radioClearKeywords").enabled, false)
            compare(findChild(unit, "radioRemoveKeywords").enabled, false)

            var albums = findChild(unit, "radioFoundAlbums")
            var tracks = findChild(unit, "radioFoundTracks")
            var more = findChild(unit, "radioSearchMore")
            search.showList(false)
            search.searchRadio("疑案")
            compare(keywords(), ["疑案"])
            // The albums first, then the tracks of the same keyword.
            tryCompare(albums, "count", 20)
            tryCompare(tracks, "count", 20)
            compare(rowText("radioFoundAlbums", 0), "雾都疑案|主播 林墨 · 第1季")
            compare(state(), "20 albums listed")
            compare(findChild(unit, "radioShowAlbums").text, "Albums (20)")
            tryVerify(function () { return coverShown("radioFoundAlbums", 0) }, 5000, "the first album shows its cover")
            verify(more.enabled)
            search.more()
            tryCompare(albums, "count", 40)
            search.more()
            tryCompare(albums, "count", 45)
            tryCompare(findChild(unit, "radioSearchState"), "text", "45 albums, all listed")
            compare(more.enabled, false)
            compare(rowText("radioFoundAlbums", 44), "荒村秘闻|主播 林墨 · 第3季")

            search.showList(true)
            compare(state(), "20 tracks listed")
            compare(rowText("radioFoundTracks", 0), "第1集 起风的夜晚|雾都疑案|主播 林墨 · 雾都疑案")
            tryVerify(function () { return coverShown("radioFoundTracks", 0) }, 5000, "the first track shows its cover")
            verify(more.enabled)
            search.more()
            tryCompare(tracks, "count", 23)
            tryCompare(findChild(unit, "radioSearchState"), "text", "23 tracks, all listed")
            compare(more.enabled, false)
            compare(findChild(unit, "radioShowTracks").text, "Tracks (23)")
        }

        function test_2_aKeywordOfAFewAlbumsAndNoTracks() {
            search.showList(false)
            search.searchRadio("相声")
            compare(keywords(), ["相声", "疑案"])
            var albums = findChild(unit, "radioFoundAlbums")
            tryCompare(albums, "count", 8)
            tryCompare(findChild(unit, "radioSearchState"), "text", "8 albums, all listed")
            compare(rowText("radioFoundAlbums", 0), "笑林广记|主播 周然")
            search.showList(true)
            tryCompare(findChild(unit, "radioSearchState"), "text", "No tracks found")
            compare(findChild(unit, "radioFoundTracks").count, 0)
            compare(findChild(unit, "radioSearchMore").enabled, false)
        }

        function test_3_theKeywordHistory() {
            // A keyword of the history searches again and moves to the front.
            findChild(unit, "radioKeywords").itemAt(1).clicked()
            compare(keywords(), ["疑案", "相声"])
            search.showList(false)
            tryCompare(findChild(unit, "radioFoundAlbums"), "count", 20)
            // Nothing found for a keyword of no results; it is kept all the same.
            search.searchRadio("无此节目")
            tryCompare(findChild(unit, "radioSearchState"), "text", "No albums found")
            compare(keywords(), ["无此节目", "疑案", "相声"])
            // Removing: a tap removes the keyword instead of searching it.
            findChild(unit, "radioRemoveKeywords").clicked()
            compare(findChild(unit, "radioRemoveKeywords").text, "Done")
            findChild(unit, "radioKeywords").itemAt(0).clicked()
            compare(keywords(), ["疑案", "相声"])
            findChild(unit, "radioRemoveKeywords").clicked()
            compare(findChild(unit, "radioRemoveKeywords").text, "Remove")
            compare(tavrelControl.QML_NIF_XM_GetSearchKeywordListSize(), 2)
        }

        function test_4_anAlbumFoundOpensItsTracks() {
            search.searchRadio("疑案")
            tryCompare(findChild(unit, "radioFoundAlbums"), "count", 20)
            search.openAlbum(0)
            compare(unit.current, "radioTracks")
            tryCompare(findChild(unit, "radioTracks"), "count", 20)
            compare(findChild(unit, "radioAlbumTitle").text, "雾都疑案")
            unit.back()
            compare(unit.current, "radioSearch")
        }
    }
}
