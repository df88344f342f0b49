import QtQuick 2.15
import ".."

// The radio player: what the phone plays, a track of the album shown (its cover, title, tag,
// introduction, position and duration, how far it has come, the play mode) or a live station
// of the city shown (its cover, name, programme on air and how long it has been listened to),
// with the transport controls. A tap on the progress bar goes to that point of the track. The
// phone's own pause, play and stop of the link's audio apply here while the radio plays.
Item {
    id: player
    property Item unit
    // What plays: 2 a track, 3 a live station (the library's playing application), 0 nothing.
    property int kind: 0
    property string title: ""
    property string tag: ""
    property string intro: ""
    property string duration: "00:00"
    property string position: "00:00"
    property real fraction: 0
    property string programme: ""
    property string listened: ""
    property string picture: ""
    property bool coverAsked: false
    // 0 nothing started yet, 1 playing, 2 paused, 3 stopped, 4 the phone could not play it
    property int state: 0
    // The phone's play modes: 0 the album in order, 1 the track again, 2 the album again.
    property int mode: 0
    property int index: 0          // the track's or station's row in the list shown
    readonly property bool track: kind === 2
    readonly property bool station: kind === 3
    readonly property bool hasItem: title.length > 0
    readonly property int listSize: track ? trackRows.count : stationRows.count
    readonly property int durationSeconds: seconds(duration)

    // "mm:ss" (the minutes may have more digits) as seconds.
    function seconds(time) {
        var parts = String(time).split(":")
        return parts.length === 2 ? Number(parts[0]) * 60 + Number(parts[1]) : 0
    }
    function starting() {
        state = 0
        startWait.start()
    }
    // Track `i` of the album shown, or live station `i` of the city shown.
    function playTrack(i) {
        kind = 2
        index = i
        clearItem()
        starting()
        tavrelControl.QML_SetTrackPlayIndex(i)
        tavrelControl.QML_NIF_XM_RequestTrackPlay(i, 1)
        mode = tavrelControl.QML_GetTrackPlayMode()   // a new track plays in album order
    }
    function playStation(i) {
        kind = 3
        index = i
        clearItem()
        starting()
        tavrelControl.QML_SetRaidoPlayIndex(i)
        tavrelControl.QML_NIF_XM_RequestRadioPlay(i, 1)
    }
    function clearItem() {
        title = ""
        tag = ""
        intro = ""
        programme = ""
        listened = ""
        picture = ""
        duration = "00:00"
        position = "00:00"
        fraction = 0
    }
    function pause() {
        if (state !== 1)
            return
        if (track)
            tavrelControl.QML_NIF_XM_RequestPauseTrackPlay()
        else
            tavrelControl.QML_NIF_XM_RequestPauseRadioPlay()
        state = 2
    }
    function resume() {
        if (state !== 2 && state !== 3)
            return
        if (track)
            tavrelControl.QML_NIF_XM_RequesResumeTrackPlay()
        else
            tavrelControl.QML_NIF_XM_RequestResumeRadioPlay()
        state = 1
    }
    function pauseOrPlay() { state === 1 ? pause() : resume() }
    function stop() {
        if (track)
            tavrelControl.QML_NIF_XM_RequestStopTracePlay()
        else
            tavrelControl.QML_NIF_XM_RequestStopLivePlay()
        state = 3
        mode = tavrelControl.QML_GetTrackPlayMode()
    }
    function next() {
        if (index + 1 >= listSize)
            return
        index = index + 1
        starting()
        if (track)
            tavrelControl.QML_NIF_XM_RequestPlayNextTrack()
        else
            tavrelControl.QML_NIF_XM_RequestPlayNextRadio()
    }
    function previous() {
        if (index <= 0)
            return
        index = index - 1
        starting()
        if (track)
            tavrelControl.QML_NIF_XM_RequestPlayPrevTrack()
        else
            tavrelControl.QML_NIF_XM_RequestPlayPrevRadion()
    }
    function forward() { tavrelControl.QML_NIF_XM_RequestFastForword() }
    function back() { tavrelControl.QML_NIF_XM_RequestFastBackword() }
    // The point `part` (0 to 1) of the track.
    function seek(part) {
        tavrelControl.QML_NIF_XM_RequestSeekToTime(Math.floor(Math.max(0, Math.min(1, part)) * durationSeconds))
    }
    function nextMode() {
        tavrelControl.QML_NIF_XM_RequestSetTrackPlayMode((mode + 1) % 3)
        mode = tavrelControl.QML_GetTrackPlayMode()
    }
    // The row of the album shown that holds the track playing (the phone may have gone on by
    // itself at a track's end).
    function followTrack() {
        var id = tavrelControl.QML_GetTrackId()
        for (var i = 0; i < trackRows.count; ++i)
            if (trackRows.itemAt(i).trackId === id) {
                index = i
                tavrelControl.QML_SetTrackPlayIndex(i)
                return
            }
    }
    function askCover() {
        coverAsked = true
        if (track)
            tavrelControl.QML_NIF_XM_RequestPlayTrackIcon()
        else
            tavrelControl.QML_NIF_XM_RequestPlayRadioIcon()
    }
    // The phone's source commands concern this player while it is the application playing.
    function mine() { return kind !== 0 && tavrelControl.QML_GetCurrentPlayApp() === kind }

    PhoneWait { id: startWait; unit: player.unit }
    // The lists shown, for their sizes and the track ids.
    Repeater {
        id: trackRows
        model: tavrelControl.xmAlbumsBrowseListModel
        Item { readonly property string trackId: cell1 }
    }
    Repeater { id: stationRows; model: tavrelControl.xmLiveRadioOfCityListModel; Item {} }

    Connections {
        target: tavrelControl
        function onSignal_StartPlayTrackInfoEnd(title, tag, intro, duration) {
            if (!player.track)
                return
            startWait.answered()
            player.title = title
            player.tag = tag
            player.intro = intro
            player.duration = duration
            player.position = "00:00"
            player.fraction = 0
            player.state = 1
            player.picture = ""
            player.followTrack()
            player.askCover()
        }
        function onSignal_StartPlayRadioInfoEnd(radio_name, program_name) {
            if (!player.station)
                return
            startWait.answered()
            player.title = radio_name
            player.programme = program_name
            player.listened = ""
            player.state = 1
            player.picture = ""
            player.askCover()
        }
        function onSignal_TrackProcessPlugInEnd(playtime, percentage) {
            if (!player.track)
                return
            player.position = playtime
            player.fraction = Math.max(0, Math.min(1, percentage / 100))
            // The album's end, played in order: the phone stopped.
            if (player.mode === 0 && player.fraction >= 1 && player.index + 1 >= player.listSize)
                player.state = 3
        }
        function onSignal_RadioProcessPlugInEnd(qHour, qMin) {
            if (player.station)
                player.listened = qHour + ":" + qMin
        }
        function onSignal_XM_PlayFailed() {
            if (player.kind === 0)
                return
            startWait.answered()
            player.state = 4
        }
        function onSignal_ImageSaveFinishedForPlayer(iRslt, strFileName) {
            if (!player.coverAsked)
                return
            player.coverAsked = false
            player.picture = iRslt === 0 ? strFileName : ""
        }
        function onSignal_SourceCtrlPause() {
            if (player.mine())
                player.pause()
        }
        function onSignal_SourceCtrlPlay() {
            if (player.mine() && player.state === 2)
                player.resume()
        }
        function onSignal_SourceCtrlStop() {
            if (player.mine() && (player.state === 1 || player.state === 2))
                player.stop()
        }
    }

    // The cover, or a plain plate while there is none.
    Rectangle {
        x: 40; y: 30; width: 300; height: 300
        radius: 16
        color: "#26323e"
        Picture {
            objectName: "radioPlayerCover"
            anchors.fill: parent
            anchors.margins: 10
            source: player.visible && player.picture.length ? "file://" + player.picture : ""
        }
    }

    Caption {
        objectName: "radioPlayerTitle"
        x: 380; y: 30; width: 860
        font.pixelSize: 40
        font.family: "WenQuanYi Zen Hei"
        text: player.hasItem ? player.title : player.unit.tr("Nothing is playing", "没有播放")
    }
    Caption {
        objectName: "radioPlayerDetail"
        x: 380; y: 90; width: 860
        font.pixelSize: 30
        font.family: "WenQuanYi Zen Hei"
        color: "#b8c8d8"
        text: !player.hasItem ? player.unit.tr("Choose a track of an album or a live station", "请选择专辑节目或直播电台")
                              : player.station ? player.unit.tr("On air: ", "正在播出：") + player.programme
                                               : player.tag
    }
    Text {
        objectName: "radioPlayerIntro"
        x: 380; y: 136; width: 860
        visible: player.track && player.intro.length > 0
        color: "#e8eef4"
        font.pixelSize: 26
        font.family: "WenQuanYi Zen Hei"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: player.intro
    }
    Caption {
        objectName: "radioPlayerState"
        x: 380; y: player.station ? 146 : 216; width: 860
        color: player.state === 4 ? "#f0a070" : "#e8eef4"
        text: {
            var waiting = startWait.label(player.station ? player.unit.tr("Tuning in…", "正在连接电台…")
                                                         : player.unit.tr("Starting the track…", "正在开始播放…"))
            if (waiting.length)
                return waiting
            switch (player.state) {
            case 1: return player.unit.tr("Playing", "正在播放")
            case 2: return player.unit.tr("Paused", "已暂停")
            case 3: return player.unit.tr("Stopped", "已停止")
            case 4: return player.station ? player.unit.tr("The phone could not play this station", "手机无法播放这个电台")
                                          : player.unit.tr("The phone could not play this track", "手机无法播放这个节目")
            }
            return ""
        }
    }

    // How far the track has come; a tap goes there.
    Rectangle {
        id: progressBar
        objectName: "radioPlayerProgress"
        x: 380; y: 266; width: 860; height: 14
        radius: 7
        color: "#34495e"
        visible: player.track && player.hasItem
        Rectangle {
            width: parent.width * player.fraction
            height: parent.height
            radius: 7
            color: "#3fbf5f"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -16
            enabled: player.state === 1 || player.state === 2
            onClicked: player.seek((mouse.x - 16) / progressBar.width)
        }
    }
    Caption {
        objectName: "radioPlayerTime"
        x: 380; y: player.station ? 196 : 296; width: 860
        visible: player.hasItem && (player.track || player.listened.length > 0)
        text: player.track ? player.position + " / " + player.duration
                           : player.unit.tr("Listening for ", "已收听 ") + player.listened
    }

    Row {
        x: 40; y: 380
        spacing: 14
        HuButton {
            objectName: "radioPlayerPrevious"
            text: player.station ? player.unit.tr("Previous station", "上一个电台") : player.unit.tr("Previous", "上一集")
            enabled: player.kind !== 0 && player.index > 0 && !startWait.waiting
            onClicked: player.previous()
        }
        HuButton {
            objectName: "radioPlayerBack"
            visible: !player.station
            text: player.unit.tr("−15 s", "后退15秒")
            enabled: player.track && (player.state === 1 || player.state === 2)
            onClicked: player.back()
        }
        HuButton {
            objectName: "radioPlayerPlayPause"
            implicitWidth: 180
            text: player.state === 1 ? player.unit.tr("Pause", "暂停") : player.unit.tr("Play", "播放")
            enabled: player.hasItem && player.state !== 0 && player.state !== 4
            onClicked: player.pauseOrPlay()
        }
        HuButton {
            objectName: "radioPlayerForward"
            visible: !player.station
            text: player.unit.tr("+15 s", "快进15秒")
            enabled: player.track && (player.state === 1 || player.state === 2)
            onClicked: player.forward()
        }
        HuButton {
            objectName: "radioPlayerNext"
            text: player.station ? player.unit.tr("Next station", "下一个电台") : player.unit.tr("Next", "下一集")
            enabled: player.kind !== 0 && player.index + 1 < player.listSize && !startWait.waiting
            onClicked: player.next()
        }
        HuButton {
            objectName: "radioPlayerStop"
            text: player.unit.tr("Stop", "停止")
            enabled: player.state === 1 || player.state === 2
            onClicked: player.stop()
        }
    }
    // The play mode: a press goes on to the next one.
    Row {
        x: 40; y: 480
        spacing: 20
        visible: !player.station
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            text: player.unit.tr("Play mode", "播放模式")
        }
        HuButton {
            objectName: "radioPlayerMode"
            implicitWidth: 360
            enabled: player.track && player.hasItem
            text: [player.unit.tr("In album order", "顺序播放"), player.unit.tr("Repeat this track", "单集循环"),
                   player.unit.tr("Repeat the album", "专辑循环")][player.mode]
            onClicked: player.nextMode()
        }
    }
}
