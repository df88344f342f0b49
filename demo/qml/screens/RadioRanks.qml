import QtQuick 2.15
import ".."

// The radio rankings: the rank lists as tabs, the albums of the rank chosen with their covers,
// 20 a page; "More albums" adds the next page below those shown.
Item {
    id: ranks
    property Item unit
    property int rank: -1           // the rank shown
    property int page: 0
    property int asked: 0
    property int total: 0
    property int shown: rankAlbumList.count
    property bool loaded: false
    property bool failed: false
    property bool empty: false

    readonly property int pageSize: 20

    function load() {
        failed = false
        ranksWait.start()
        tavrelControl.QML_NIF_XM_RequestRankList()
    }
    function chooseRank(index) {
        rank = index
        page = 0
        total = 0
        askPage(1)
    }
    function askPage(p) {
        failed = false
        empty = false
        asked = p
        albumsWait.start()
        if (tavrelControl.QML_NIF_XM_GetRankAlbum(rank, p, pageSize, p === 1) < 0) {
            albumsWait.answered()
            failed = true
        }
    }
    function more() {
        if (shown < total && !albumsWait.waiting)
            askPage(page + 1)
    }

    onVisibleChanged: {
        if (visible && !loaded && !ranksWait.waiting)
            load()
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: ranksWait; unit: ranks.unit }
    PhoneWait { id: albumsWait; unit: ranks.unit }

    Connections {
        target: tavrelControl
        function onSignal_RankListEnd(iRslt) {
            ranksWait.answered()
            ranks.failed = iRslt !== 0
            tavrelControl.signal_RankListModelChanged()
            if (iRslt === 0) {
                ranks.loaded = true
                ranks.chooseRank(0)
            }
        }
        function onSignal_RankAlbumListEnd(iRslt) {
            albumsWait.answered()
            ranks.failed = iRslt !== 0
            if (ranks.failed)
                return
            tavrelControl.QML_SetRankAlbumListModel()
            ranks.page = ranks.asked
            ranks.total = tavrelControl.QML_GetRankAlbumsListtotalnum()
            tavrelControl.QML_NIF_XM_RequestRankAlbumIcon()
        }
        function onSignal_RankAlbumListEndNoResult() { ranks.empty = true }
    }

    Row {
        x: 40; y: 12
        spacing: 12
        Repeater {
            id: rankTabs
            objectName: "radioRankTabs"
            model: tavrelControl.xmRankListModel
            HuButton {
                height: 56
                implicitWidth: 220
                color: index === ranks.rank ? "#4a7fd0" : "#2d5c9f"
                text: cell0
                onClicked: ranks.chooseRank(index)
            }
        }
    }

    GridView {
        id: rankAlbumList
        objectName: "radioRankAlbums"
        x: 40; y: 92; width: 1200; height: 500
        cellWidth: 240; cellHeight: 250
        clip: true
        model: tavrelControl.xmRankAlbumListModel
        delegate: Item {
            width: rankAlbumList.cellWidth; height: rankAlbumList.cellHeight
            RadioCover { x: 30; y: 8; width: 180; height: 180; covers: coverFiles; name: cell2 }
            Caption {
                x: 10; y: 198; width: 220
                horizontalAlignment: Text.AlignHCenter
                font.family: "WenQuanYi Zen Hei"
                text: (index + 1) + ". " + cell0
            }
        }
    }

    Caption {
        objectName: "radioRanksState"
        x: 40; y: 610; width: 860
        text: ranksWait.label(ranks.unit.tr("Loading the rankings…", "正在获取排行榜…"))
              || albumsWait.label(ranks.unit.tr("Loading the albums…", "正在获取专辑…"))
              || (ranks.failed ? ranks.unit.tr("The phone could not give this ranking", "手机无法提供此排行榜")
                               : ranks.empty ? ranks.unit.tr("No albums in this ranking", "此排行榜没有专辑")
                                             : ranks.total > 0 ? ranks.unit.tr(ranks.shown + " of " + ranks.total + " albums",
                                                                               "共 " + ranks.total + " 张专辑，已显示 " + ranks.shown + " 张")
                                                               : "")
    }
    HuButton {
        objectName: "radioMoreRankAlbums"
        x: 960; y: 600
        implicitWidth: 280
        enabled: ranks.shown < ranks.total && !albumsWait.waiting
        text: ranks.unit.tr("More albums", "更多专辑")
        onClicked: ranks.more()
    }
}
