import QtQuick 2.15
import ".."

// The tracks of a radio album, 20 a page: "More tracks" adds the next page below those shown. A
// track plays on the phone (radioPlayer).
Item {
    id: tracks
    property Item unit
    property string albumId: ""
    property string albumTitle: ""
    property string coverName: ""
    property int asked: 0
    property int page: 0
    property int total: 0
    property int shown: trackList.count
    property bool failed: false

    readonly property int pageSize: 20

    function openAlbum(id, title, cover) {
        albumId = id
        albumTitle = title
        coverName = cover
        page = 0
        total = 0
        askPage(1)
    }
    function askPage(p) {
        failed = false
        asked = p
        tracksWait.start()
        tavrelControl.QML_NIF_XM_RequestAlbumsBrowseList(albumId, p, pageSize)
    }
    function more() {
        if (shown < total && !tracksWait.waiting)
            askPage(page + 1)
    }
    function play(index) {
        unit.openScreen("radioPlayer")
        unit.screen("radioPlayer").playTrack(index)
    }
    // A duration in seconds as minutes and seconds ("17 min 05 s", "时长 17:05").
    function duration(seconds) {
        var s = Number(seconds)
        var m = Math.floor(s / 60)
        var rest = s % 60
        var seconds2 = (rest < 10 ? "0" : "") + rest
        return unit.tr(m + " min " + seconds2 + " s", "时长 " + m + ":" + seconds2)
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: tracksWait; unit: tracks.unit }

    Connections {
        target: tavrelControl
        function onSignal_AlbumsBrowseListEnd(iRslt, data_cnt) {
            tracksWait.answered()
            tracks.failed = iRslt !== 0
            if (tracks.failed)
                return
            tavrelControl.QML_SetAlbumsBrowseList()
            tracks.page = tavrelControl.QML_GetAlbumCurrentPage()
            tracks.total = tavrelControl.QML_GetAlbumsBrowseListtotalnum()
            tavrelControl.QML_NIF_XM_RequestAlbumsBrowseIcon()
        }
    }

    RadioCover {
        objectName: "radioAlbumCover"
        x: 40; y: 20; width: 200; height: 200
        covers: coverFiles
        name: tracks.coverName
    }
    Caption {
        objectName: "radioAlbumTitle"
        x: 40; y: 236; width: 220
        font.pixelSize: 30
        font.family: "WenQuanYi Zen Hei"
        text: tracks.albumTitle
    }
    Caption {
        x: 40; y: 282; width: 220
        text: tracks.total > 0 ? tracks.unit.tr(tracks.total + " tracks", tracks.total + " 集") : ""
    }

    ScreenList {
        id: trackList
        objectName: "radioTracks"
        x: 280; y: 20; width: 960; height: 560
        spacing: 6
        model: tavrelControl.xmAlbumsBrowseListModel
        delegate: Rectangle {
            width: trackList.width; height: 64
            radius: 8
            color: "#26323e"
            Caption {
                x: 16; anchors.verticalCenter: parent.verticalCenter; width: 640
                font.family: "WenQuanYi Zen Hei"
                font.pixelSize: 28
                text: cell0
            }
            Caption {
                x: 680; anchors.verticalCenter: parent.verticalCenter; width: 260
                horizontalAlignment: Text.AlignRight
                color: "#b8c8d8"
                text: tracks.duration(cell2)
            }
            MouseArea { anchors.fill: parent; onClicked: tracks.play(index) }
        }
    }

    Caption {
        objectName: "radioTracksState"
        x: 280; y: 610; width: 640
        text: tracksWait.label(tracks.unit.tr("Loading the tracks…", "正在获取节目…"))
              || (tracks.failed ? tracks.unit.tr("The phone could not list the tracks", "手机无法提供节目")
                                : tracks.total > 0 ? tracks.unit.tr(tracks.shown + " of " + tracks.total + " tracks shown",
                                                                    "已显示 " + tracks.shown + " / " + tracks.total + " 集")
                                                   : "")
    }
    HuButton {
        objectName: "radioMoreTracks"
        x: 960; y: 600
        implicitWidth: 280
        enabled: tracks.shown < tracks.total && !tracksWait.waiting
        text: tracks.unit.tr("More tracks", "更多节目")
        onClicked: tracks.more()
    }
}
