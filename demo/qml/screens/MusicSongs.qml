import QtQuick 2.15
import ".."

// The phone's recommended songs with their covers. A song plays the list from it on the phone
// and opens the player.
Item {
    id: songs
    property Item unit
    property bool asked: false
    property bool listed: false
    // The downloaded covers: file path by the name the library gives the cover (cell 6).
    property var covers: ({})

    function refresh() {
        listed = false
        loading.start()
        tavrelControl.QML_NIF_Baidu_RequestSongList()
    }
    function play(index) {
        tavrelControl.QML_NIF_Baidu_PlayItem(index, 2)
        unit.screen("music").started()
        unit.openScreen("music")
    }
    // The name of a downloaded file: its last path segment.
    function nameOf(path) { return path.substring(path.lastIndexOf("/") + 1) }

    onVisibleChanged: {
        if (visible && !asked) {
            asked = true
            refresh()
        }
    }

    PhoneWait { id: loading; unit: songs.unit }

    Connections {
        target: tavrelControl
        function onSignal_Baidu_RequestSongListEnd() {
            loading.answered()
            songs.listed = true
            tavrelControl.QML_Baidu_RequestSongListIcon()
        }
        function onSignal_ImageSaveFinished(iRslt, strFileName) {
            if (iRslt !== 0)
                return
            // Any download is kept by its name; a song shows the one of its cover's name.
            var next = Object.assign({}, songs.covers)
            next[songs.nameOf(strFileName)] = strFileName
            songs.covers = next
        }
    }

    ScreenList {
        id: songList
        objectName: "musicSongs"
        x: 40; y: 24; width: 1200; height: 546
        spacing: 8
        model: tavrelControl.bdmRequestSongListModel
        delegate: Rectangle {
            width: songList.width; height: 84
            radius: 8
            color: "#26323e"
            Picture {
                objectName: "musicCover"
                x: 8; y: 6; width: 72; height: 72
                source: songs.covers[cell6] !== undefined ? "file://" + songs.covers[cell6] : ""
            }
            Caption {
                x: 100; anchors.verticalCenter: parent.verticalCenter; width: 560
                font.family: "WenQuanYi Zen Hei"
                text: cell0
            }
            Caption {
                x: 680; anchors.verticalCenter: parent.verticalCenter; width: 500
                font.family: "WenQuanYi Zen Hei"
                color: "#b8c8d8"
                text: cell2
            }
            MouseArea { anchors.fill: parent; onClicked: songs.play(index) }
        }
    }

    Caption {
        objectName: "musicSongsStatus"
        x: 40; y: 592; width: 900
        text: {
            var waiting = loading.label(songs.unit.tr("Asking the phone for its songs…", "正在获取推荐歌曲…"))
            if (waiting.length)
                return waiting
            if (songs.listed)
                return songList.count > 0 ? songs.unit.tr(songList.count + " recommended songs", songList.count + " 首推荐歌曲")
                                          : songs.unit.tr("The phone recommends no songs", "手机没有推荐歌曲")
            return ""
        }
    }
    HuButton {
        objectName: "musicSongsRefresh"
        x: 1080; y: 580
        text: songs.unit.tr("Refresh", "刷新")
        enabled: !loading.waiting
        onClicked: songs.refresh()
    }
}
