import QtQuick 2.15
import ".."

// Music search: a keyword typed in or taken from the keyword history; the songs come a page at a
// time ("More" asks for the next one while the pages so far were full ones). A song plays the
// search results from it on the phone and opens the player.
Item {
    id: search
    property Item unit
    property int shown: 0           // songs listed
    property int page: 0            // the page asked for last
    property bool morePossible: false
    // 0 nothing searched, 1 songs listed, 2 none found
    property int state: 0
    property bool loadedKeywords: false

    function searchMusic(keyword) {
        if (keyword.length === 0)
            return
        keywordInput.text = keyword
        tavrelControl.QML_NIF_Baidu_AddSearchKeyword(keyword)
        showKeywords()
        shown = 0
        page = 1
        morePossible = false
        state = 0
        searching.start()
        // The first page is a long one; further pages hold 20 songs.
        tavrelControl.QML_NIF_Baidu_RequestSearchMusic(keyword, 1, 35)
    }
    function more() {
        if (!morePossible)
            return
        page = page + 1
        searching.start()
        tavrelControl.QML_NIF_Baidu_RequestSearchMusicPage(page)
    }
    function play(index) {
        tavrelControl.QML_NIF_Baidu_PlayItem(index, 0)
        unit.screen("music").started()
        unit.openScreen("music")
    }
    function clearKeywords() {
        tavrelControl.QML_NIF_Baidu_ClearSearchKeywordList()
        showKeywords()
    }
    // The keyword model follows the history only when it is read again.
    function showKeywords() {
        keywordRow.model = null
        keywordRow.model = tavrelControl.bdmSearchKeywordListModel
    }

    onVisibleChanged: {
        if (visible && !loadedKeywords) {
            loadedKeywords = true
            tavrelControl.QML_NIF_Baidu_LoadSearchKeywordList()
            showKeywords()
        }
    }

    PhoneWait { id: searching; unit: search.unit }

    Connections {
        target: tavrelControl
        function onSignal_Baidu_SearchMusicEnd() {
            if (!searching.waiting)
                return
            searching.answered()
            var before = search.shown
            search.shown = resultList.count
            // A page of fewer than 20 songs was the last.
            search.morePossible = search.shown - before >= 20
            search.state = search.shown > 0 ? 1 : 2
            // A further page shows its first songs.
            if (before > 0 && search.shown > before)
                resultList.positionViewAtIndex(before, ListView.Beginning)
        }
        function onSignal_Baidu_SearchMusicEndNoResult() {
            if (!searching.waiting)
                return
            searching.answered()
            search.morePossible = false
            search.state = search.shown > 0 ? 1 : 2
        }
    }

    Caption { x: 40; y: 24; text: search.unit.tr("Keyword", "关键字") }
    Rectangle {
        x: 190; y: 16; width: 640; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "musicKeywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            font.family: "WenQuanYi Zen Hei"
            color: "#101820"
            clip: true
            onAccepted: search.searchMusic(text)
        }
    }
    HuButton {
        objectName: "musicSearchGo"
        x: 850; y: 14
        text: search.unit.tr("Search", "搜索")
        enabled: keywordInput.text.length > 0
        onClicked: search.searchMusic(keywordInput.text)
    }

    // The keyword history, newest first: a keyword searches again.
    Caption { x: 40; y: 94; text: search.unit.tr("Recent", "最近搜索") }
    Row {
        x: 190; y: 84
        spacing: 12
        Repeater {
            id: keywordRow
            objectName: "musicKeywords"
            HuButton {
                height: 52
                // At most six fit the row.
                visible: index < 6
                text: cell0
                onClicked: search.searchMusic(cell0)
            }
        }
    }
    HuButton {
        objectName: "musicClearKeywords"
        x: 1090; y: 84
        text: search.unit.tr("Clear", "清除")
        enabled: keywordRow.count > 0
        onClicked: search.clearKeywords()
    }

    ScreenList {
        id: resultList
        objectName: "musicResults"
        x: 40; y: 156; width: 1200; height: 414
        spacing: 6
        model: tavrelControl.bdmSearchMusicListModel
        delegate: Rectangle {
            width: resultList.width; height: 56
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter; width: 640
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 680; anchors.verticalCenter: parent.verticalCenter; width: 500
                font.family: "WenQuanYi Zen Hei"
                color: "#b8c8d8"
                text: cell2
            }
            MouseArea { anchors.fill: parent; onClicked: search.play(index) }
        }
    }

    Caption {
        objectName: "musicSearchStatus"
        x: 40; y: 592; width: 900
        text: {
            var waiting = searching.label(search.unit.tr("Searching…", "正在搜索…"))
            if (waiting.length)
                return waiting
            if (search.state === 2)
                return search.unit.tr("No songs found", "没有找到歌曲")
            if (search.state === 1)
                return search.morePossible ? search.unit.tr(search.shown + " songs listed", "已列出 " + search.shown + " 首歌曲")
                                           : search.unit.tr(search.shown + " songs, all listed", "共 " + search.shown + " 首歌曲，已全部列出")
            return ""
        }
    }
    HuButton {
        objectName: "musicMore"
        x: 1080; y: 580
        text: search.unit.tr("More", "更多")
        enabled: search.morePossible && !searching.waiting
        onClicked: search.more()
    }
}
