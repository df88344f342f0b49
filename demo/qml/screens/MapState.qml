import QtQuick 2.15
import ".."

// The phone's map as the head unit steers it: scale, orientation (with its direction mark and
// compass ring), day or night colours and their change times, the car's heading and the name of
// a picked point.
Item {
    id: map
    property Item unit
    property int level: -1
    property int azimuth: 0
    property int colour: 1
    property var changeTimes: null
    property int carAngle: tavrelControl.QML_GetCarAngleForLocation()
    property string picked: ""
    readonly property bool located: tavrelControl.QML_GetSppLinkStatus() || carAngle !== 0

    // Colour values of the phone: 1 day, 2 night.
    function refresh() {
        level = tavrelControl.QML_NIF_Map_GetCurScale(false)
        azimuth = tavrelControl.QML_NIF_Map_GetAzimuth(false)
        colour = tavrelControl.QML_NIF_Map_GetColorStatus()
        tavrelControl.QML_NIF_Map_GetColorChangeTime()
    }
    function two(n) { return n < 10 ? "0" + n : String(n) }

    // The phone takes a moment to take a change over: read it back after that.
    function change(call) {
        call()
        readBack.restart()
    }
    Timer {
        id: readBack
        interval: 400
        onTriggered: map.refresh()
    }

    onVisibleChanged: if (visible) refresh()

    Connections {
        target: tavrelControl
        function onSignal_GetColorChangeTime(iNight2Day_iHour, iNight2Day_iMinute, iDay2Night_iHour, iDay2Night_iMinute) {
            map.changeTimes = { day: map.two(iNight2Day_iHour) + ":" + map.two(iNight2Day_iMinute),
                                night: map.two(iDay2Night_iHour) + ":" + map.two(iDay2Night_iMinute) }
        }
        function onSignal_UpdateCarAngle(angle) { map.carAngle = angle }
        function onSignal_PickUpMapName(QPickUpName) { map.picked = QPickUpName }
    }

    Rectangle {
        x: 40; y: 24; width: 560; height: 600
        radius: 14
        color: map.colour === 2 ? "#1c2430" : "#dfe8ef"
        Caption {
            anchors.centerIn: parent
            font.pixelSize: 32
            color: map.colour === 2 ? "#c0d0e0" : "#203040"
            text: map.colour === 2 ? map.unit.tr("Night colours", "夜间配色") : map.unit.tr("Day colours", "白天配色")
        }
        // The compass ring with the orientation's direction mark, turned to the car's heading.
        Picture {
            objectName: "compassRing"
            x: 20; y: 20; width: 120; height: 120
            source: headUnit.picture(tavrelControl.QML_getDirectionRingImagePath(map.located, map.azimuth))
        }
        Picture {
            objectName: "directionMark"
            x: 44; y: 44; width: 72; height: 72
            rotation: map.azimuth === 0 ? 0 : map.carAngle
            source: headUnit.picture(tavrelControl.QML_converAzimuthToImagePath(map.located, 0, map.azimuth))
        }
    }

    Column {
        x: 640; y: 24
        spacing: 18
        Caption {
            objectName: "scaleText"
            font.pixelSize: 36
            text: map.unit.tr("Scale ", "比例尺 ") + tavrelControl.QML_converScaleLevelToString(map.level)
        }
        Row {
            spacing: 16
            HuButton {
                objectName: "zoomIn"
                text: map.unit.tr("Zoom in", "放大")
                enabled: map.level > 0
                onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SetScale(Math.max(0, map.level - 1), false) })
            }
            HuButton {
                objectName: "zoomOut"
                text: map.unit.tr("Zoom out", "缩小")
                enabled: map.level >= 0 && map.level < 14
                onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SetScale(Math.min(14, map.level + 1), false) })
            }
        }
        Caption {
            objectName: "orientationText"
            text: [map.unit.tr("North up", "正北朝上"), map.unit.tr("2D heading up", "2D 车头朝上"),
                   map.unit.tr("3D view", "3D 视图")][map.azimuth] || map.unit.tr("3D view", "3D 视图")
        }
        HuButton {
            objectName: "changeOrientation"
            text: map.unit.tr("Change orientation", "切换视角")
            onClicked: map.change(function () { tavrelControl.QML_NIF_Map_ChangeAzimuth(false) })
        }
        Caption {
            objectName: "colourText"
            width: 600
            text: map.changeTimes ? map.unit.tr("Day from " + map.changeTimes.day + ", night from " + map.changeTimes.night,
                                                "白天 " + map.changeTimes.day + " 起，夜间 " + map.changeTimes.night + " 起")
                                  : ""
        }
        HuButton {
            objectName: "dayNight"
            text: map.colour === 2 ? map.unit.tr("Day colours", "白天配色") : map.unit.tr("Night colours", "夜间配色")
            onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SaveColorStatus(map.colour === 2 ? 1 : 2) })
        }
        Caption {
            objectName: "carHeading"
            text: map.unit.tr("Car heading " + map.carAngle + "°", "车头方向 " + map.carAngle + "°")
        }
        Caption {
            objectName: "pickedName"
            width: 600
            font.family: "WenQuanYi Zen Hei"
            text: map.picked.length ? map.unit.tr("Picked: ", "选中：") + map.picked : map.unit.tr("Nothing picked", "未选中地点")
        }
    }
}
