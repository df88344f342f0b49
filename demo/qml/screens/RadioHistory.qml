import QtQuick 2.15
import ".."

// The radio's listening history, newest first: the albums listened to, each at the track and
// position reached, and the live stations, with their covers. An entry plays again from there.
// The head unit keeps the history in a file and reads it once a run.
Item {
    id: history
    property Item unit
    property bool loaded: false
    property string replaying: ""       // the title of the entry asked to play again
    property string nowPlaying: ""      // what the phone reported started

    function load() {
        loaded = true
        tavrelControl.QML_LoadHistoryList()
        refresh()
        tavrelControl.QML_GetHistoryListIcon()
    }
    // The list is rebuilt from the history when read again.
    function refresh() { tavrelControl.signal_HistoryTracksListModelChanged() }
    function replay(index) {
        entryList.currentIndex = index
        var row = entryList.currentItem
        if (!row)
            return
        replaying = row.title
        nowPlaying = ""
        // Nothing is saved for the item playing before the phone reports the replay's start; the
        // album's tracks it answers with start a list of their own.
        tavrelControl.QML_SetPlayType(2)
        tavrelControl.QML_setSearchSoundPlay(false)
        tavrelControl.QML_SetIsHistoryPlay(true)
        // The album the start report's entry is saved under, unless the file named it.
        if (row.type !== "1")
            tavrelControl.QML_NIF_XM_SetAlbumsId(Number(row.albumId))
        tavrelControl.QML_NIF_XM_PlayHistory(row.albumId, row.entryId, row.position, row.type)
    }
    // A position in whole seconds as minutes and seconds ("from 2 min 05 s", "从 2:05 起").
    function from(seconds) {
        var s = Number(seconds)
        var m = Math.floor(s / 60)
        var rest = s % 60
        var seconds2 = (rest < 10 ? "0" : "") + rest
        return unit.tr("from " + m + " min " + seconds2 + " s", "从 " + m + ":" + seconds2 + " 起")
    }

    onVisibleChanged: {
        if (visible && !loaded)
            load()
    }

    RadioCovers { id: coverFiles }

    // A start the phone reports saves the item playing: the list shows it at the front.
    Connections {
        target: tavrelControl
        function onSignal_SaveHistoryListEnd() {
            if (!history.loaded)
                return
            history.refresh()
            tavrelControl.QML_GetHistoryListIcon()
        }
        function onSignal_StartPlayTrackInfoEnd(title, tag, intro, duration) {
            if (history.replaying.length === 0)
                return
            history.replaying = ""
            history.nowPlaying = title
        }
        function onSignal_StartPlayRadioInfoEnd(radio_name, program_name) {
            if (history.replaying.length === 0)
                return
            history.replaying = ""
            history.nowPlaying = radio_name + (program_name.length ? " · " + program_name : "")
        }
    }

    Caption {
        x: 40; y: 24; width: 800
        font.pixelSize: 32
        text: history.unit.tr("Listened to recently", "最近收听")
    }

    ScreenList {
        id: entryList
        objectName: "radioHistory"
        x: 40; y: 84; width: 1200; height: 500
        spacing: 8
        model: tavrelControl.xmHistoryTracksListModel
        delegate: Rectangle {
            readonly property string title: cell0
            readonly property string entryId: cell1
            readonly property string type: cell3
            readonly property string albumId: cell4
            readonly property string position: cell5
            width: entryList.width; height: 84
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
                text: cell3 === "1" ? history.unit.tr("Live station", "直播电台")
                                    : history.unit.tr("Album, ", "专辑，") + history.from(cell5)
            }
            MouseArea { anchors.fill: parent; onClicked: history.replay(index) }
        }
    }

    Caption {
        objectName: "radioHistoryState"
        x: 40; y: 606; width: 1200
        text: history.replaying.length > 0 ? history.unit.tr("Asking the phone to play again: ", "正在请求重新播放：") + history.replaying
              : history.nowPlaying.length > 0 ? history.unit.tr("Now playing: ", "正在播放：") + history.nowPlaying
              : entryList.count > 0 ? history.unit.tr(entryList.count + " listened to", "共 " + entryList.count + " 条收听记录")
              : history.loaded ? history.unit.tr("Nothing listened to yet", "还没有收听记录") : ""
    }
}
