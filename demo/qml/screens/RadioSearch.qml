import QtQuick 2.15
import ".."

// Radio search: a keyword typed in or taken from the keyword history finds albums and single
// tracks, 20 a page ("More" adds the next page of the list shown while there are more). The
// albums come first, then the tracks of the same keyword; their covers follow. An album opens
// its tracks (radioTracks); a track plays on the phone from its beginning, and the listening
// history then keeps its album. In the history, "Remove" makes a keyword tap remove it.
Item {
    id: search
    property Item unit
    property bool showTracks: false     // the list shown: albums or tracks
    property bool removing: false       // a keyword tap removes it
    property bool loadedKeywords: false
    // Per list: rows shown, the page asked for last, whether a further page may come, and the
    // state (0 nothing searched, 1 listed, 2 none found).
    property int albumsShown: 0
    property int albumsPage: 0
    property bool moreAlbums: false
    property int albumsState: 0
    property int tracksShown: 0
    property int tracksPage: 0
    property bool moreTracks: false
    property int tracksState: 0
    property string playing: ""         // the track asked to play, until the phone reports its start
    property string nowPlaying: ""      // the track the phone reported started

    readonly property int pageSize: 20

    function searchRadio(keyword) {
        if (keyword.length === 0)
            return
        keywordInput.text = keyword
        removing = false
        tavrelControl.QML_NIF_XM_AddSearchKeyword(keyword)
        showKeywords()
        // A new search: both lists start afresh (emptied now, so that a search that finds
        // nothing shows nothing of the one before).
        tavrelControl.RemoveXMsSrhAlbumsListModel()
        tavrelControl.RemoveXMsSrhSoundListModel()
        tavrelControl.iSetSrchAblumscnt(0)
        tavrelControl.iSetSrchSoundcnt(0)
        albumsShown = 0; albumsPage = 1; moreAlbums = false; albumsState = 0
        tracksShown = 0; tracksPage = 0; moreTracks = false; tracksState = 0
        albumsWait.start()
        tavrelControl.QML_NIF_XM_RequestSearchAlbums(keyword, 1, pageSize)
    }
    function more() {
        if (showTracks) {
            if (!moreTracks || tracksWait.waiting)
                return
            tracksPage = tracksPage + 1
            tracksWait.start()
            tavrelControl.QML_NIF_XM_RequestSearchTrackpage(tracksPage)
        } else {
            if (!moreAlbums || albumsWait.waiting)
                return
            albumsPage = albumsPage + 1
            albumsWait.start()
            tavrelControl.QML_NIF_XM_RequestSearchAlbumspage(albumsPage)
        }
    }
    function showList(tracks) { showTracks = tracks }
    function openAlbum(index) {
        albumList.currentIndex = index
        var row = albumList.currentItem
        if (!row)
            return
        unit.openScreen("radioTracks")
        unit.screen("radioTracks").openAlbum(row.albumId, row.albumTitle, row.coverName)
    }
    // The phone plays the album of a track found from that track on; the playing list keeps the
    // results as they are, where the history finds the track's album.
    function playFound(index) {
        trackList.currentIndex = index
        var row = trackList.currentItem
        if (!row)
            return
        playing = row.trackTitle
        nowPlaying = ""
        tavrelControl.QML_SetPlaySearchTrackListModel()
        tavrelControl.QML_setSearchSoundPlay(true)
        tavrelControl.QML_SetIsHistoryPlay(false)
        tavrelControl.QML_NIF_XM_PlayHistory(row.albumId, row.trackId, "0", "0")
    }
    function tapKeyword(keyword) {
        if (!removing) {
            searchRadio(keyword)
            return
        }
        tavrelControl.QML_NIF_XM_DeleteSearchKeyword(keyword)
        showKeywords()
        if (keywordRow.count === 0)
            removing = false
    }
    function clearKeywords() {
        tavrelControl.QML_NIF_XM_ClearSearchKeywordList()
        removing = false
        showKeywords()
    }
    // The keyword model follows the history only when it is read again.
    function showKeywords() {
        keywordRow.model = null
        keywordRow.model = tavrelControl.xmSearchKeywordListModel
    }
    // Reading a result list's own property adds the page the phone sent; the lists shown are
    // the RE properties, which show the rows as they are.
    function takeAlbumPage() {
        var before = albumsShown
        tavrelControl.xmSearchAlbumsListModel   // read: the page is added
        albumsShown = tavrelControl.QML_GetXMsSrhAlbumscount()
        moreAlbums = albumsShown - before >= pageSize
        albumsState = albumsShown > 0 ? 1 : 2
        if (before > 0 && albumsShown > before)
            albumList.positionViewAtIndex(before, ListView.Beginning)
    }
    function takeTrackPage() {
        var before = tracksShown
        tavrelControl.xmSearchTracksListModel   // read: the page is added
        tracksShown = tavrelControl.QML_GetXMSrhSoundcount()
        moreTracks = tracksShown - before >= pageSize
        tracksState = tracksShown > 0 ? 1 : 2
        if (before > 0 && tracksShown > before)
            trackList.positionViewAtIndex(before, ListView.Beginning)
    }
    // The first answers of a search: the tracks are asked for once the albums are there, and the
    // covers of both once the tracks are (a request made later makes an answer out of date).
    function askTracks() {
        tracksPage = 1
        tracksWait.start()
        tavrelControl.QML_NIF_XM_RequestSearchTrack(1, pageSize)
    }
    function askCovers() {
        tavrelControl.QML_NIF_XM_RequestSrhAblumsIcon()
        tavrelControl.QML_NIF_XM_RequestSrhSoundIcon()
    }

    onVisibleChanged: {
        if (visible && !loadedKeywords) {
            loadedKeywords = true
            tavrelControl.QML_NIF_XM_LoadSearchKeywordList()
            showKeywords()
        }
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: albumsWait; unit: search.unit }
    PhoneWait { id: tracksWait; unit: search.unit }

    Connections {
        target: tavrelControl
        function onSignal_SearchAlbumsListEnd() {
            if (!albumsWait.waiting)
                return
            albumsWait.answered()
            search.takeAlbumPage()
            if (search.tracksPage === 0)
                search.askTracks()
            else
                tavrelControl.QML_NIF_XM_RequestSrhAblumsIcon()
        }
        function onSignal_GetSearchAlbumsListNoRes() {
            if (!albumsWait.waiting)
                return
            albumsWait.answered()
            search.moreAlbums = false
            search.albumsState = search.albumsShown > 0 ? 1 : 2
            if (search.tracksPage === 0)
                search.askTracks()
        }
        function onSignal_GetSearchAlbumsListPageNoRes() {
            albumsWait.answered()
            search.moreAlbums = false
        }
        function onSignal_SearchTracksListEnd() {
            if (!tracksWait.waiting)
                return
            tracksWait.answered()
            var first = search.tracksShown === 0
            search.takeTrackPage()
            if (first)
                search.askCovers()
            else
                tavrelControl.QML_NIF_XM_RequestSrhSoundIcon()
        }
        function onSignal_SearchTracksListEndNoResult() {
            if (!tracksWait.waiting)
                return
            tracksWait.answered()
            search.moreTracks = false
            search.tracksState = search.tracksShown > 0 ? 1 : 2
            if (search.tracksShown === 0 && search.albumsShown > 0)
                tavrelControl.QML_NIF_XM_RequestSrhAblumsIcon()
        }
        function onSignal_SearchTracksLisPageNoRes() {
            tracksWait.answered()
            search.moreTracks = false
        }
        function onSignal_StartPlayTrackInfoEnd(title, tag, intro, duration) {
            if (search.playing.length === 0)
                return
            search.playing = ""
            search.nowPlaying = title
        }
    }

    Caption { x: 40; y: 24; text: search.unit.tr("Keyword", "关键字") }
    Rectangle {
        x: 190; y: 16; width: 640; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "radioKeywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            font.family: "WenQuanYi Zen Hei"
            color: "#101820"
            clip: true
            onAccepted: search.searchRadio(text)
        }
    }
    HuButton {
        objectName: "radioSearchGo"
        x: 850; y: 14
        text: search.unit.tr("Search", "搜索")
        enabled: keywordInput.text.length > 0
        onClicked: search.searchRadio(keywordInput.text)
    }

    // The keyword history, newest first.
    Caption { x: 40; y: 94; text: search.unit.tr("Recent", "最近搜索") }
    Row {
        x: 190; y: 84
        spacing: 12
        Repeater {
            id: keywordRow
            objectName: "radioKeywords"
            HuButton {
                height: 52
                // At most five fit the row.
                visible: index < 5
                color: search.removing ? "#9f3a2d" : "#2d5c9f"
                text: cell0
                onClicked: search.tapKeyword(cell0)
            }
        }
    }
    HuButton {
        objectName: "radioRemoveKeywords"
        x: 870; y: 84
        implicitWidth: 180
        color: search.removing ? "#4a7fd0" : "#2d5c9f"
        text: search.removing ? search.unit.tr("Done", "完成") : search.unit.tr("Remove", "删除")
        enabled: keywordRow.count > 0
        onClicked: search.removing = !search.removing
    }
    HuButton {
        objectName: "radioClearKeywords"
        x: 1070; y: 84
        implicitWidth: 170
        text: search.unit.tr("Clear", "清除")
        enabled: keywordRow.count > 0
        onClicked: search.clearKeywords()
    }

    // Which list is shown.
    Row {
        x: 40; y: 152
        spacing: 12
        HuButton {
            objectName: "radioShowAlbums"
            implicitWidth: 260
            color: !search.showTracks ? "#4a7fd0" : "#2d5c9f"
            text: search.albumsState === 1 ? search.unit.tr("Albums (" + search.albumsShown + ")", "专辑 (" + search.albumsShown + ")")
                                           : search.unit.tr("Albums", "专辑")
            onClicked: search.showList(false)
        }
        HuButton {
            objectName: "radioShowTracks"
            implicitWidth: 260
            color: search.showTracks ? "#4a7fd0" : "#2d5c9f"
            text: search.tracksState === 1 ? search.unit.tr("Tracks (" + search.tracksShown + ")", "节目 (" + search.tracksShown + ")")
                                           : search.unit.tr("Tracks", "节目")
            onClicked: search.showList(true)
        }
    }

    ScreenList {
        id: albumList
        objectName: "radioFoundAlbums"
        x: 40; y: 220; width: 1200; height: 360
        visible: !search.showTracks
        spacing: 8
        model: tavrelControl.xmSearchAlbumsREListModel
        delegate: Rectangle {
            readonly property string albumTitle: cell0
            readonly property string albumId: cell1
            readonly property string coverName: cell2
            width: albumList.width; height: 84
            radius: 10
            color: "#26323e"
            RadioCover { x: 8; y: 6; width: 72; height: 72; covers: coverFiles; name: cell2 }
            Caption {
                x: 100; y: 8; width: 1080
                font.pixelSize: 28
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 100; y: 46; width: 1080
                color: "#b8c8d8"
                font.family: "WenQuanYi Zen Hei"
                text: cell3
            }
            MouseArea { anchors.fill: parent; onClicked: search.openAlbum(index) }
        }
    }
    ScreenList {
        id: trackList
        objectName: "radioFoundTracks"
        x: 40; y: 220; width: 1200; height: 360
        visible: search.showTracks
        spacing: 8
        model: tavrelControl.xmSearchTracksREListModel
        delegate: Rectangle {
            readonly property string trackTitle: cell0
            readonly property string trackId: cell1
            readonly property string albumId: cell4
            width: trackList.width; height: 84
            radius: 10
            color: "#26323e"
            RadioCover { x: 8; y: 6; width: 72; height: 72; covers: coverFiles; name: cell2 }
            Caption {
                x: 100; y: 8; width: 760
                font.pixelSize: 28
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 880; y: 8; width: 300
                horizontalAlignment: Text.AlignRight
                font.family: "WenQuanYi Zen Hei"
                text: cell5
            }
            Caption {
                x: 100; y: 46; width: 1080
                color: "#b8c8d8"
                font.family: "WenQuanYi Zen Hei"
                text: cell3
            }
            MouseArea { anchors.fill: parent; onClicked: search.playFound(index) }
        }
    }

    Caption {
        objectName: "radioSearchState"
        x: 40; y: 606; width: 900
        text: {
            var waiting = (search.showTracks ? tracksWait : albumsWait).label(search.unit.tr("Searching…", "正在搜索…"))
            if (waiting.length)
                return waiting
            if (search.playing.length)
                return search.unit.tr("Asking the phone to play: ", "正在请求播放：") + search.playing
            if (search.nowPlaying.length)
                return search.unit.tr("Now playing: ", "正在播放：") + search.nowPlaying
            var state = search.showTracks ? search.tracksState : search.albumsState
            var shown = search.showTracks ? search.tracksShown : search.albumsShown
            var more = search.showTracks ? search.moreTracks : search.moreAlbums
            if (state === 2)
                return search.showTracks ? search.unit.tr("No tracks found", "没有找到节目")
                                         : search.unit.tr("No albums found", "没有找到专辑")
            if (state !== 1)
                return ""
            if (search.showTracks)
                return more ? search.unit.tr(shown + " tracks listed", "已列出 " + shown + " 个节目")
                            : search.unit.tr(shown + " tracks, all listed", "共 " + shown + " 个节目，已全部列出")
            return more ? search.unit.tr(shown + " albums listed", "已列出 " + shown + " 张专辑")
                        : search.unit.tr(shown + " albums, all listed", "共 " + shown + " 张专辑，已全部列出")
        }
    }
    HuButton {
        objectName: "radioSearchMore"
        x: 1080; y: 594
        text: search.unit.tr("More", "更多")
        enabled: (search.showTracks ? search.moreTracks && !tracksWait.waiting : search.moreAlbums && !albumsWait.waiting)
        onClicked: search.more()
    }
}
