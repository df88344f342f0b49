import QtQuick 2.15
import ".."

// The music player: the song the phone plays (its picture, title, artist, play time and total
// time, how far it has come), the transport controls, 15 s forward and back, and the ways to a
// list to play: a search, or the phone's recommended songs.
Item {
    id: player
    property Item unit
    property string title: ""
    property string artist: ""
    property string total: "00:00"
    property string playTime: "00:00"
    property real fraction: 0
    property string picture: ""
    // The player's picture download was asked for by this screen (the radio player asks through
    // the same signal).
    property bool pictureAsked: false
    // 0 nothing chosen yet, 1 playing, 2 paused, 3 stopped, 4 the phone could not play it
    property int state: 0

    property int index: 0          // the song's row in the list playing
    readonly property bool hasSong: title.length > 0 || artist.length > 0
    readonly property int songs: playingList.count

    // A song of a list was chosen: the phone tells what plays.
    function started() {
        state = 0
        starting.start()
    }
    function pauseOrPlay() {
        if (state === 1) {
            tavrelControl.QML_NIF_Baidu_PausePlay()
            state = 2
        } else if (state === 2 || state === 3) {
            tavrelControl.QML_NIF_Baidu_ResumePlay()
            state = 1
        }
    }
    function stop() {
        tavrelControl.QML_NIF_Baidu_StopMusic()
        state = 3
    }
    function next() {
        starting.start()
        tavrelControl.QML_NIF_Baidu_PlayNextImp()
    }
    function previous() {
        starting.start()
        tavrelControl.QML_NIF_Baidu_PlayPreviousImp()
    }
    function forward() { tavrelControl.QML_NIF_Baidu_FastForword() }
    function back() { tavrelControl.QML_NIF_Baidu_FastBackword() }

    PhoneWait { id: starting; unit: player.unit }
    // The songs of the list playing, counted.
    Repeater { id: playingList; model: tavrelControl.bdmPlayingMusicListModel; Item {} }

    Connections {
        target: tavrelControl
        function onSignal_Baidu_PlayItemSuccess(title, artist, duration) {
            starting.answered()
            player.title = title
            player.artist = artist
            player.index = tavrelControl.QML_Baidu_GetCurIndex()
            player.total = duration
            player.state = tavrelControl.QML_Baidu_GetSongPauseFlag() ? 2 : 1
            // A new song starts at its beginning, whatever the last one reached.
            player.playTime = "00:00"
            player.fraction = 0
            player.picture = ""
            player.pictureAsked = true
            tavrelControl.QML_Baidu_RequestPlayIcon()
        }
        function onSignal_Baidu_PlayItemFailed() {
            starting.answered()
            player.state = 4
        }
        function onSignal_Baidu_PlayProgressInfoEnd(playtime, percentage) {
            player.playTime = playtime
            player.fraction = Math.max(0, Math.min(1, percentage))
        }
        function onSignal_ImageSaveFinishedForPlayer(iRslt, strFileName) {
            if (!player.pictureAsked)
                return
            player.pictureAsked = false
            player.picture = iRslt === 0 ? strFileName : ""
        }
    }

    // The song's picture, or a plain plate while there is none.
    Rectangle {
        x: 40; y: 30; width: 300; height: 300
        radius: 16
        color: "#26323e"
        Picture {
            objectName: "musicPicture"
            anchors.fill: parent
            anchors.margins: 10
            source: player.picture.length ? "file://" + player.picture : ""
        }
    }

    Caption {
        objectName: "musicTitle"
        x: 380; y: 40; width: 860
        font.pixelSize: 44
        font.family: "WenQuanYi Zen Hei"
        text: player.hasSong ? player.title : player.unit.tr("Nothing is playing", "没有播放")
    }
    Caption {
        objectName: "musicArtist"
        x: 380; y: 108; width: 860
        font.pixelSize: 32
        font.family: "WenQuanYi Zen Hei"
        color: "#b8c8d8"
        text: player.hasSong ? player.artist
                             : player.unit.tr("Search for songs or choose a recommended one",
                                              "搜索歌曲或选择推荐歌曲")
    }
    Caption {
        objectName: "musicState"
        x: 380; y: 164; width: 860
        color: player.state === 4 ? "#f0a070" : "#e8eef4"
        text: {
            var waiting = starting.label(player.unit.tr("Starting the song…", "正在开始播放…"))
            if (waiting.length)
                return waiting
            switch (player.state) {
            case 1: return player.unit.tr("Playing", "正在播放")
            case 2: return player.unit.tr("Paused", "已暂停")
            case 3: return player.unit.tr("Stopped", "已停止")
            case 4: return player.unit.tr("The phone could not play this song", "手机无法播放这首歌")
            }
            return ""
        }
    }

    // How far the song has come.
    Rectangle {
        objectName: "musicProgress"
        x: 380; y: 230; width: 860; height: 14
        radius: 7
        color: "#34495e"
        visible: player.hasSong
        Rectangle {
            width: parent.width * player.fraction
            height: parent.height
            radius: 7
            color: "#3fbf5f"
        }
    }
    Caption {
        objectName: "musicTime"
        x: 380; y: 260; width: 860
        visible: player.hasSong
        text: player.playTime + " / " + player.total
    }

    Row {
        x: 40; y: 380
        spacing: 14
        HuButton {
            objectName: "musicPrevious"
            text: player.unit.tr("Previous", "上一首")
            enabled: player.hasSong && player.state !== 3 && player.index > 0
            onClicked: player.previous()
        }
        HuButton {
            objectName: "musicBack"
            text: player.unit.tr("−15 s", "后退15秒")
            enabled: player.state === 1 || player.state === 2
            onClicked: player.back()
        }
        HuButton {
            objectName: "musicPlayPause"
            implicitWidth: 180
            text: player.state === 1 ? player.unit.tr("Pause", "暂停") : player.unit.tr("Play", "播放")
            enabled: player.hasSong && player.state !== 4
            onClicked: player.pauseOrPlay()
        }
        HuButton {
            objectName: "musicForward"
            text: player.unit.tr("+15 s", "快进15秒")
            enabled: player.state === 1 || player.state === 2
            onClicked: player.forward()
        }
        HuButton {
            objectName: "musicNext"
            text: player.unit.tr("Next", "下一首")
            enabled: player.hasSong && player.state !== 3 && player.index + 1 < player.songs
            onClicked: player.next()
        }
        HuButton {
            objectName: "musicStop"
            text: player.unit.tr("Stop", "停止")
            enabled: player.state === 1 || player.state === 2
            onClicked: player.stop()
        }
    }

    Row {
        x: 40; y: 480
        spacing: 14
        HuButton {
            objectName: "musicSearchButton"
            text: player.unit.tr("Search songs", "搜索歌曲")
            onClicked: player.unit.openScreen("musicsearch")
        }
        HuButton {
            objectName: "musicSongsButton"
            text: player.unit.tr("Recommended songs", "推荐歌曲")
            onClicked: player.unit.openScreen("musicsongs")
        }
    }
}
