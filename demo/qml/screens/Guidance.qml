import QtQuick 2.15
import TavrelImageLibrary 1.0
import ".."

// Navigation guidance: the next turn with its image name and distance, the road, the remaining
// distance and time, the next guide points, the lane row, the junction view, the camera
// warning and the arrival.
Item {
    id: guidance
    property Item unit
    property int pointKind: -1
    property string distance: ""
    property string remaining: ""
    property int restHours: 0
    property int restMinutes: 0
    property string road: tavrelControl.QML_getInitCurrentName()
    property bool guiding: false
    property bool rerouting: false
    property bool hasLanes: false
    property int laneCount: 0
    property var laneMasks: []
    property int laneRecommended: 0
    property bool junctionShown: false
    property string junctionName: ""
    property string junctionDistance: ""
    property int junctionProgress: 0
    property string camera: ""
    property string arrival: ""
    property var points: [null, null, null]

    // Arrow of one direction bit of a lane (0 straight, 1 left, 2 right, 3 turn back, 4 slight
    // left, 5 slight right, 6 sharp left, 7 sharp right: the demo's reading of the bits).
    readonly property var laneArrows: ["↑", "←", "→", "↶", "↖", "↗", "↙", "↘"]
    function arrowsOf(mask) {
        var s = ""
        for (var b = 0; b < 8; ++b)
            if (mask & (1 << b))
                s += laneArrows[b]
        return s.length ? s : "·"
    }
    function fileName(path) { return String(path).replace(/^.*\//, "") }

    onVisibleChanged: {
        if (visible) {
            tavrelControl.QML_GetGuideDataInfo()
            tavrelControl.QML_GetLaneShow()
        }
    }

    Connections {
        target: tavrelControl
        function onSignal_UpdateGuideData(iPointKind, qDistFromCar, qDistType, qRestDist, qRestType, iRestTime_h, iRestTime_m) {
            guidance.pointKind = iPointKind
            guidance.distance = qDistFromCar + " " + qDistType
            guidance.remaining = qRestDist + " " + qRestType
            guidance.restHours = iRestTime_h
            guidance.restMinutes = iRestTime_m
        }
        function onSignal_GetBigRouteInfo(iGuideCount, iPointKind, qName, qDist, qDistType) {
            guidance.points = [{ kind: iPointKind, name: qName, dist: qDist + " " + qDistType }, null, null]
        }
        function onSignal_GetMiddleRouteInfo(iPointKind, qName, qDist, qDistType) {
            guidance.points = [guidance.points[0], { kind: iPointKind, name: qName, dist: qDist + " " + qDistType }, null]
        }
        function onSignal_GetSmallRouteInfo(iPointKind, qName, qDist, qDistType) {
            guidance.points = [guidance.points[0], guidance.points[1], { kind: iPointKind, name: qName, dist: qDist + " " + qDistType }]
        }
        function onSignal_UpdateCurrPosName(qCurrPosName) { guidance.road = qCurrPosName }
        function onSignal_ChangeGuideStatus(bCusStatus) {
            guidance.guiding = bCusStatus
            if (bCusStatus) {
                guidance.arrival = ""
                if (guidance.unit) guidance.unit.showPrompt(20)
            }
        }
        function onSignal_UpdateLaneInfo(bHasLane, iLaneCnt, iLaneInfo1, iLaneInfo2, iLaneInfo3, iLaneInfo4,
                                         iLaneInfo5, iLaneInfo6, iLaneInfo7, iLaneInfo8, iLaneInfo9, iLaneInfo10,
                                         iLaneInfo11, iLaneInfo12, iLaneInfo13, iLaneInfo14, iLaneInfo15,
                                         iLaneInfo16, iLaneRecmdInfo) {
            guidance.laneMasks = [iLaneInfo1, iLaneInfo2, iLaneInfo3, iLaneInfo4, iLaneInfo5, iLaneInfo6,
                                  iLaneInfo7, iLaneInfo8, iLaneInfo9, iLaneInfo10, iLaneInfo11, iLaneInfo12,
                                  iLaneInfo13, iLaneInfo14, iLaneInfo15, iLaneInfo16].slice(0, iLaneCnt)
            guidance.laneCount = iLaneCnt
            guidance.laneRecommended = iLaneRecmdInfo
            guidance.hasLanes = bHasLane
        }
        function onSignal_ShowCrossView() {
            guidance.junctionShown = true
            junctionImage.update()
        }
        function onSignal_HideCrossView() { guidance.junctionShown = false }
        function onSignal_CrossViewSupdate(qViewName, qTolDist, qDistType, iCount) {
            guidance.junctionName = qViewName
            guidance.junctionDistance = qTolDist + " " + qDistType
            guidance.junctionProgress = iCount
            junctionImage.update()
        }
        function onSignal_EEyeAndWarningNotify(qImagePath) { guidance.camera = qImagePath }
        function onSignal_NIF_Gid_GuidePointArriveCB(iDestType) {
            guidance.arrival = iDestType === 5 ? "Arrived at the destination"
                                               : "Passed via point " + iDestType
        }
        function onSignal_StartReroute() {
            guidance.rerouting = true
            guidance.points = [null, null, null]
        }
        function onSignal_EndReroute() { guidance.rerouting = false }
    }

    // ---- the next turn ----
    Rectangle {
        id: turn
        x: 24; y: 16; width: 520; height: 250
        radius: 14
        color: "#1f3a5a"
        Caption {
            x: 24; y: 8
            font.pixelSize: 96
            text: guidance.pointKind < 0 ? "–" : ["↑", "↑", "↖", "↺", "↙", "↗", "↱", "↘", "↶", "↷"][guidance.pointKind] || "↑"
        }
        Caption {
            objectName: "turnDistance"
            x: 170; y: 24
            font.pixelSize: 64
            font.bold: true
            text: guidance.distance.length ? guidance.distance : "--"
        }
        Caption {
            objectName: "turnImage"
            x: 24; y: 140; width: 480
            font.pixelSize: 18
            color: "#a8c0d8"
            text: "turn image " + (guidance.pointKind < 0 ? "(none)" : guidance.fileName(tavrelControl.strGetNaviDir(guidance.pointKind)))
        }
        Caption {
            objectName: "road"
            x: 24; y: 180; width: 480
            font.pixelSize: 30
            text: guidance.road.length ? guidance.road : "(road unknown)"
        }
    }

    // ---- remaining distance and time, guidance state ----
    Caption {
        objectName: "remaining"
        x: 24; y: 282
        font.pixelSize: 30
        text: "Remaining " + (guidance.remaining.length ? guidance.remaining : "--")
              + "   " + guidance.restHours + " h " + guidance.restMinutes + " min"
    }
    Caption {
        x: 24; y: 326
        font.pixelSize: 20
        color: guidance.guiding ? "#7fdf8f" : "#c0a060"
        text: guidance.arrival.length ? guidance.arrival : guidance.rerouting ? "Rerouting"
                                                            : guidance.guiding ? "Guiding" : "Not guiding"
    }

    // ---- the next guide points ----
    Column {
        x: 24; y: 368
        spacing: 6
        Repeater {
            model: 3
            Caption {
                readonly property var point: guidance.points[index]
                width: 520
                font.pixelSize: index === 0 ? 26 : 22
                color: index === 0 ? "#e8eef4" : "#b0c0d0"
                text: point ? point.dist + "  " + point.name : ""
            }
        }
    }

    // ---- lanes ----
    Row {
        objectName: "lanes"
        x: 24; y: 480
        spacing: 8
        visible: guidance.hasLanes
        Repeater {
            model: guidance.laneCount
            Rectangle {
                readonly property bool recommended: tavrelControl.QML_getLaneMoreRecmdIndex(index + 1) && guidance.hasLanes
                width: 64; height: 80; radius: 8
                color: recommended ? "#2f8f4f" : "#33414f"
                Caption {
                    anchors.centerIn: parent
                    font.pixelSize: 36
                    text: guidance.arrowsOf(guidance.laneMasks[index])
                }
            }
        }
    }
    Caption {
        x: 24; y: 570
        font.pixelSize: 18
        color: "#8090a0"
        text: guidance.hasLanes ? guidance.laneCount + " lanes" : "no lane data"
    }

    // ---- speed camera ----
    Rectangle {
        objectName: "camera"
        x: 580; y: 16; width: 260; height: 120
        radius: 14
        color: "#8f2f2f"
        visible: guidance.camera.length > 0
        Caption {
            x: 16; y: 12
            font.pixelSize: 28
            font.bold: true
            text: "CAMERA"
        }
        Caption {
            x: 16; y: 56; width: 232
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 3
            text: guidance.fileName(guidance.camera).replace(".png", "")
        }
    }

    // ---- junction view ----
    Rectangle {
        objectName: "junction"
        x: 860; y: 8; width: 400 * 0.9 + 16; height: 480 * 0.9 + 100
        radius: 10
        color: "#26323e"
        visible: guidance.junctionShown
        TavrelImageViewer {
            id: junctionImage
            x: 8; y: 8
            scale: 0.9
            transformOrigin: Item.TopLeft
        }
        Caption {
            objectName: "junctionName"
            x: 12; y: 480 * 0.9 + 16; width: parent.width - 24
            font.pixelSize: 24
            text: guidance.junctionName + "  " + guidance.junctionDistance
        }
        Rectangle {
            x: 12; y: 480 * 0.9 + 60; height: 14
            width: (parent.width - 24) * Math.min(guidance.junctionProgress, 256) / 256
            color: "#5fb0ff"
        }
    }
}
