import QtQuick 2.15
import TavrelImageLibrary 1.0
import ".."

// Navigation guidance: the next turn with its picture, its distance and the road it turns onto,
// the road the car is on, the remaining distance and time, the next guide points, the lanes,
// the junction view, the camera warning and the arrival at the destination.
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
    property int junctionProgress: 0
    property string camera: ""
    property string arrival: ""
    property string destination: ""
    property bool viaReached: false
    property var points: [null, null, null]
    readonly property bool arrived: arrival.length > 0

    // The warnings the camera pictures stand for, by the library's image name.
    readonly property var cameraKinds: [
        { image: "Electroniceye_Redlight", en: "Red light camera", zh: "闯红灯拍照" },
        { image: "Electroniceye_Speed limit", en: "Speed camera", zh: "测速拍照" },
        { image: "Electroniceye_Monitor", en: "Surveillance camera", zh: "监控摄像头" },
        { image: "Electroniceye_Tunnel electronic eye", en: "Tunnel camera", zh: "隧道摄像头" },
        { image: "Security monitoring", en: "Security camera", zh: "治安监控" }
    ]
    function cameraKind(path) {
        for (var i = 0; i < cameraKinds.length; ++i)
            if (String(path).indexOf("_" + cameraKinds[i].image + ".png") >= 0)
                return unit.tr(cameraKinds[i].en, cameraKinds[i].zh)
        return unit.tr("Camera ahead", "前方摄像头")
    }
    // The lane arrow pictures: one per direction bit, the recommended ones of a recommended lane
    // drawn bright.
    function laneArrow(bit, bright) {
        return headUnit.picture("images/Tavrel/Lane/P4Q_Lane_" + bit + (bright ? "_recommended" : "") + ".png")
    }
    function duration(hours, minutes) {
        return unit.tr(hours + " h " + minutes + " min", hours + " 小时 " + minutes + " 分钟")
    }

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
            guidance.viaReached = false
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
        function onSignal_NIF_Cus_GetDestAndViaInforCB(qVia1Name, bIsVia1Valid, bIsVia1Arrived, qVia2Name, bIsVia2Valid,
                                                       bIsVia2Arrived, qVia3Name, bIsVia3Valid, bIsVia3Arrived,
                                                       qDestName, bIsDestValid, bIsDestArrived) {
            guidance.destination = bIsDestValid ? qDestName : ""
        }
        function onSignal_UpdateLaneInfo(bHasLane, iLaneCnt, iLaneInfo1, iLaneInfo2, iLaneInfo3, iLaneInfo4,
                                         iLaneInfo5, iLaneInfo6, iLaneInfo7, iLaneInfo8, iLaneInfo9, iLaneInfo10,
                                         iLaneInfo11, iLaneInfo12, iLaneInfo13, iLaneInfo14, iLaneInfo15,
                                         iLaneInfo16, iLaneRecmdInfo) {
            guidance.laneMasks = [iLaneInfo1, iLaneInfo2, iLaneInfo3, iLaneInfo4, iLaneInfo5, iLaneInfo6,
                                  iLaneInfo7, iLaneInfo8, iLaneInfo9, iLaneInfo10, iLaneInfo11, iLaneInfo12,
                                  iLaneInfo13, iLaneInfo14, iLaneInfo15, iLaneInfo16].slice(0, Math.max(0, Math.min(16, iLaneCnt)))
            guidance.laneCount = guidance.laneMasks.length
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
            guidance.junctionProgress = iCount
            junctionImage.update()
        }
        function onSignal_EEyeAndWarningNotify(qImagePath) { guidance.camera = qImagePath }
        function onSignal_NIF_Gid_GuidePointArriveCB(iDestType) {
            if (iDestType === 5) {
                // The destination is the last guide point; the phone's own destination when known.
                for (var i = 0; i < guidance.points.length; ++i)
                    if (guidance.points[i] && guidance.points[i].kind === 15 && guidance.destination.length === 0)
                        guidance.destination = guidance.points[i].name
                guidance.arrival = "destination"
                tavrelControl.QML_NIF_Cus_GetDestAndViaInfo()
            } else {
                guidance.viaReached = true
            }
        }
        function onSignal_StartReroute() {
            guidance.rerouting = true
            guidance.points = [null, null, null]
        }
        function onSignal_EndReroute() { guidance.rerouting = false }
    }

    // ---- the next turn, or the arrival ----
    Rectangle {
        id: turn
        x: 24; y: 16; width: 560; height: 250
        radius: 14
        color: "#1f3a5a"
        Picture {
            objectName: "turnImage"
            x: 20; y: 20; width: 150; height: 150
            source: guidance.arrived ? headUnit.picture(tavrelControl.strGetGuideDir(15, ""))
                                     : guidance.pointKind < 0 ? "" : headUnit.picture(tavrelControl.strGetNaviDir(guidance.pointKind))
        }
        Caption {
            objectName: "turnDistance"
            x: 190; y: 34; width: 350
            font.pixelSize: 72
            font.bold: true
            visible: !guidance.arrived
            text: guidance.distance.length ? guidance.distance : "--"
        }
        Caption {
            objectName: "turnRoad"
            x: 190; y: guidance.arrived ? 84 : 128; width: 350
            font.pixelSize: 36
            font.family: "WenQuanYi Zen Hei"
            text: guidance.arrived ? guidance.destination : guidance.points[0] ? guidance.points[0].name : ""
        }
        Caption {
            objectName: "arrivedAt"
            x: 190; y: 36; width: 350
            visible: guidance.arrived
            text: guidance.unit.tr("Arrived at", "已到达")
        }
        Caption {
            objectName: "road"
            x: 20; y: 196; width: 520
            font.family: "WenQuanYi Zen Hei"
            color: "#a8c0d8"
            text: guidance.road.length ? guidance.unit.tr("Now on ", "当前道路 ") + guidance.road : ""
        }
    }

    // ---- remaining distance and time, guidance state ----
    Caption {
        objectName: "remaining"
        x: 24; y: 282; width: 560
        font.pixelSize: 30
        visible: !guidance.arrived
        text: guidance.unit.tr("Remaining ", "剩余 ") + (guidance.remaining.length ? guidance.remaining : "--")
              + "   " + guidance.duration(guidance.restHours, guidance.restMinutes)
    }
    Caption {
        objectName: "guidanceState"
        x: 24; y: 326; width: 560
        color: guidance.guiding ? "#7fdf8f" : "#c0a060"
        text: guidance.arrived ? guidance.unit.tr("Guidance ended", "引导结束")
                               : guidance.rerouting ? guidance.unit.tr("Rerouting", "正在重新规划路线")
                               : guidance.viaReached ? guidance.unit.tr("Via point reached", "已到达途经地")
                               : guidance.guiding ? guidance.unit.tr("Guiding", "正在引导")
                                                  : guidance.unit.tr("Not guiding", "未在引导")
    }

    // ---- the next guide points ----
    Column {
        objectName: "guidePoints"
        x: 24; y: 372
        spacing: 6
        visible: !guidance.arrived
        Repeater {
            model: 3
            Item {
                readonly property var point: guidance.points[index]
                width: 560; height: 40
                visible: point !== null
                Picture {
                    width: 40; height: 40
                    source: parent.point ? headUnit.picture(tavrelControl.strGetGuideDir(parent.point.kind, "")) : ""
                }
                Caption {
                    x: 52; width: 130
                    anchors.verticalCenter: parent.verticalCenter
                    color: index === 0 ? "#e8eef4" : "#b0c0d0"
                    text: parent.point ? parent.point.dist : ""
                }
                Caption {
                    x: 190; width: 370
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: "WenQuanYi Zen Hei"
                    color: index === 0 ? "#e8eef4" : "#b0c0d0"
                    text: parent.point ? parent.point.name : ""
                }
            }
        }
    }

    // ---- lanes ----
    Row {
        objectName: "lanes"
        x: 24; y: 520
        spacing: 8
        visible: guidance.hasLanes && !guidance.arrived
        Repeater {
            model: guidance.laneCount
            Rectangle {
                readonly property bool recommended: tavrelControl.QML_getLaneMoreRecmdIndex(index + 1) && guidance.hasLanes
                readonly property int mask: guidance.laneMasks[index] || 0
                width: 72; height: 88; radius: 8
                color: recommended ? "#2f8f4f" : "#33414f"
                Repeater {
                    model: 8
                    Picture {
                        y: 8; width: 72; height: 72
                        visible: (parent.mask & (1 << index)) !== 0
                        source: visible ? guidance.laneArrow(index, parent.recommended && (guidance.laneRecommended & (1 << index)) !== 0) : ""
                    }
                }
            }
        }
    }
    Caption {
        objectName: "laneCount"
        x: 24; y: 620
        color: "#8090a0"
        visible: guidance.hasLanes && !guidance.arrived
        text: guidance.unit.tr(guidance.laneCount + " lanes", guidance.laneCount + " 条车道")
    }

    // ---- speed camera ----
    Rectangle {
        objectName: "camera"
        x: 604; y: 16; width: 240; height: 190
        radius: 14
        color: "#5a2020"
        visible: guidance.camera.length > 0
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12; width: 110; height: 110
            source: guidance.camera.length ? headUnit.picture(guidance.camera) : ""
        }
        Caption {
            objectName: "cameraKind"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 134; width: 220
            horizontalAlignment: Text.AlignHCenter
            text: guidance.camera.length ? guidance.cameraKind(guidance.camera) : ""
        }
    }

    // ---- junction view: the picture, its name and the distance left to it ----
    Rectangle {
        objectName: "junction"
        x: 860; y: 8; width: 400 * 0.9 + 16; height: 480 * 0.9 + 100
        radius: 10
        color: "#26323e"
        visible: guidance.junctionShown && !guidance.arrived
        TavrelImageViewer {
            id: junctionImage
            x: 8; y: 8
            scale: 0.9
            transformOrigin: Item.TopLeft
        }
        Caption {
            objectName: "junctionName"
            x: 12; y: 480 * 0.9 + 16; width: parent.width - 24
            font.family: "WenQuanYi Zen Hei"
            text: guidance.junctionName + "  " + guidance.distance
        }
        Rectangle {
            x: 12; y: 480 * 0.9 + 60; height: 14
            width: (parent.width - 24) * Math.min(guidance.junctionProgress, 256) / 256
            color: "#5fb0ff"
        }
    }
}
