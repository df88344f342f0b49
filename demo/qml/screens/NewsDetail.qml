import QtQuick 2.15
import ".."

// One news item: its title, source and time, its body as the library lays it out (lines that
// fit 675 pixels in the news font, and its pictures, downloaded from the phone when the page
// opens), and reading it aloud on the phone. The body is built when GetNewsDetailModel is read,
// once each time the page opens; that also makes it the text the phone reads.
Item {
    id: detail
    property Item unit
    property string title: ""
    property string source: ""
    property string time: ""
    property int pictureCount: 0
    // The files the pictures were saved in, by their name.
    property var pictures: ({})
    // "idle", "reading", "paused", "stopped", "finished"
    property string reading: "idle"
    readonly property int titleLines: Math.min(2, tavrelControl.QML_GetNewsLineCount(title, 1180))

    function show() {
        if (reading === "reading" || reading === "paused")
            tavrelControl.QML_NIF_NEWS_StopVoice()
        reading = "idle"
        title = tavrelControl.QML_GET_NEWS_NewsDataTitle()
        source = tavrelControl.QML_GET_NEWS_NewsDatasource()
        time = tavrelControl.QML_GET_NEWS_NewsDataTime()
        pictureCount = tavrelControl.QML_GET_ImgCnt()
        bodyList.model = tavrelControl.GetNewsDetailModel
        bodyList.positionViewAtBeginning()
        if (pictureCount > 0)
            tavrelControl.QML_GetNewsImage()
    }
    function read() {
        if (reading === "reading" || reading === "paused")
            return
        tavrelControl.QML_NIF_NEWS_PlayVoice()
        reading = "reading"
    }
    function pause() {
        if (reading !== "reading")
            return
        tavrelControl.QML_NIF_NEWS_PauseVoice()
        reading = "paused"
    }
    function resume() {
        if (reading !== "paused")
            return
        tavrelControl.QML_NIF_NEWS_ResumeVoice()
        reading = "reading"
    }
    function stop() {
        if (reading !== "reading" && reading !== "paused")
            return
        tavrelControl.QML_NIF_NEWS_StopVoice()
        reading = "stopped"
    }
    function pictureSource(name) {
        var path = pictures[name]
        return path ? "file://" + path : ""
    }

    // Hidden, the page lets its rows and pictures go.
    onVisibleChanged: {
        if (visible)
            show()
        else
            bodyList.model = null
    }

    Connections {
        target: tavrelControl
        function onSignal_ImageSaveFinished(iRslt, strFileName) {
            if (iRslt !== 0)
                return
            var saved = Object.assign({}, detail.pictures)
            saved[strFileName.replace(/^.*\//, "")] = strFileName
            detail.pictures = saved
        }
        function onSignal_News_PlayFinished() {
            if (detail.reading === "reading")
                detail.reading = "finished"
        }
        // The phone's own play, pause and stop keys, while the news is what plays.
        function onSignal_SourceCtrlPause() {
            if (tavrelControl.QML_GetCurrentPlayApp() === 1)
                detail.pause()
        }
        function onSignal_SourceCtrlPlay() {
            if (tavrelControl.QML_GetCurrentPlayApp() === 1)
                detail.resume()
        }
        function onSignal_SourceCtrlStop() {
            if (tavrelControl.QML_GetCurrentPlayApp() === 1)
                detail.stop()
        }
    }

    // ---- the item ----
    Text {
        objectName: "newsTitle"
        x: 40; y: 12; width: 1180
        color: "#e8eef4"
        font.pixelSize: 30
        font.family: "方正兰亭黑简体"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: detail.title
    }
    Caption {
        objectName: "newsSource"
        x: 40; y: 20 + 40 * detail.titleLines; width: 700
        color: "#b8c8d8"
        font.family: "WenQuanYi Zen Hei"
        text: detail.source + "   " + detail.time
    }

    // ---- the body: lines and pictures ----
    ScreenList {
        id: bodyList
        objectName: "newsBody"
        x: 40; y: 76 + 40 * detail.titleLines; width: 700
        height: 640 - y
        spacing: 6
        model: null
        delegate: Item {
            width: bodyList.width
            height: cell0.length ? 330 : 40
            // A line of text, laid out by the library for the news font.
            Text {
                visible: cell0.length === 0
                width: 700
                color: "#e8eef4"
                font.family: "方正兰亭黑简体"
                font.pixelSize: 30
                elide: Text.ElideRight
                text: cell3
            }
            // A picture.
            Rectangle {
                visible: cell0.length > 0
                width: 480; height: 320
                radius: 8
                color: "#26323e"
                Picture {
                    anchors.fill: parent
                    source: cell0.length ? detail.pictureSource(cell2) : ""
                }
                Caption {
                    anchors.centerIn: parent
                    visible: cell0.length > 0 && detail.pictureSource(cell2).length === 0
                    color: "#a8c0d8"
                    text: detail.unit.tr("Loading the picture...", "正在加载图片…")
                }
            }
        }
    }

    // ---- reading aloud ----
    Rectangle {
        x: 780; y: 100; width: 460; height: 300
        radius: 12
        color: "#26323e"
        Caption { x: 24; y: 20; text: detail.unit.tr("Read aloud", "朗读") }
        Caption {
            objectName: "readingState"
            x: 24; y: 64; width: 412
            color: "#a8c0d8"
            text: detail.reading === "reading" ? detail.unit.tr("The phone is reading", "手机正在朗读")
                : detail.reading === "paused" ? detail.unit.tr("Paused", "已暂停")
                : detail.reading === "stopped" ? detail.unit.tr("Stopped", "已停止")
                : detail.reading === "finished" ? detail.unit.tr("Finished reading", "朗读完毕")
                : detail.unit.tr("Not reading", "未朗读")
        }
        Grid {
            x: 24; y: 120
            columns: 2
            spacing: 16
            HuButton {
                objectName: "readButton"
                implicitWidth: 198
                text: detail.unit.tr("Read", "朗读")
                enabled: detail.reading !== "reading" && detail.reading !== "paused"
                onClicked: detail.read()
            }
            HuButton {
                objectName: "pauseButton"
                implicitWidth: 198
                text: detail.reading === "paused" ? detail.unit.tr("Resume", "继续") : detail.unit.tr("Pause", "暂停")
                enabled: detail.reading === "reading" || detail.reading === "paused"
                onClicked: detail.reading === "paused" ? detail.resume() : detail.pause()
            }
            HuButton {
                objectName: "stopButton"
                implicitWidth: 198
                text: detail.unit.tr("Stop", "停止")
                enabled: detail.reading === "reading" || detail.reading === "paused"
                onClicked: detail.stop()
            }
        }
    }
}
