import QtQuick 2.15
import ".."

// The phone's map as the head unit steers it: scale, orientation, day or night colours and
// their change times, the car's heading and the name of a picked point.
Item {
    id: map
    property Item unit
    property int level: -1
    property int azimuth: 0
    property int colour: 1
    property string changeTimes: ""
    property int carAngle: tavrelControl.QML_GetCarAngleForLocation()
    property string picked: ""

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
            map.changeTimes = "day from " + map.two(iNight2Day_iHour) + ":" + map.two(iNight2Day_iMinute)
                              + ", night from " + map.two(iDay2Night_iHour) + ":" + map.two(iDay2Night_iMinute)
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
            font.pixelSize: 30
            color: map.colour === 2 ? "#c0d0e0" : "#203040"
            text: map.colour === 2 ? "Night colours" : "Day colours"
        }
        Caption {
            x: 20; y: 20
            font.pixelSize: 44
            rotation: map.carAngle
            color: "#e05030"
            text: "▲"
        }
    }

    Column {
        x: 640; y: 24
        spacing: 16
        Caption {
            objectName: "scaleText"
            font.pixelSize: 36
            text: "Scale " + tavrelControl.QML_converScaleLevelToString(map.level) + "  (level " + map.level + ")"
        }
        Row {
            spacing: 16
            HuButton {
                objectName: "zoomIn"
                text: "Zoom in"
                onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SetScale(Math.max(0, map.level - 1), false) })
            }
            HuButton {
                text: "Zoom out"
                onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SetScale(Math.min(14, map.level + 1), false) })
            }
        }
        Caption {
            text: "Orientation " + (["north up", "2D heading up", "3D"][map.azimuth] || "(unknown)")
        }
        HuButton {
            objectName: "changeOrientation"
            text: "Change orientation"
            onClicked: map.change(function () { tavrelControl.QML_NIF_Map_ChangeAzimuth(false) })
        }
        Caption { objectName: "colourText"; text: (map.colour === 2 ? "Night" : "Day") + " map, " + map.changeTimes }
        HuButton {
            objectName: "dayNight"
            text: map.colour === 2 ? "Day colours" : "Night colours"
            onClicked: map.change(function () { tavrelControl.QML_NIF_Map_SaveColorStatus(map.colour === 2 ? 1 : 2) })
        }
        Caption { text: "Car heading " + map.carAngle + " degrees" }
        Caption { text: "Picked " + (map.picked.length ? map.picked : "(nothing)") }
    }
}
