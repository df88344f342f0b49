import QtQuick 2.15
import ".."

// Destination and route: the destination typed in, the phone's destination and via points, the
// calculation's result, the state of the four alternative routes and the chosen route's length
// and time.
Item {
    id: route
    property Item unit
    property var vias: []
    property string dest: ""
    property bool destArrived: false
    property int state: 0          // 0 none, 1 calculating, 2 found, 3 failed
    property var routes: []
    property string length: ""
    property int hours: 0
    property int minutes: 0

    function chooseDestination(name) {
        destInput.text = name
        calculate()
    }
    function calculate() {
        if (destInput.text.length === 0) {
            unit.showPrompt(8)
            return
        }
        tavrelControl.QML_NIF_Cus_SetDest(destInput.text)
        if (tavrelControl.QML_NIF_Cus_StartCalc() === 0) {
            state = 1
            routes = []
            length = ""
            calculation.start()
            unit.showPrompt(1)
        }
    }
    function startGuidance() { tavrelControl.QML_NIF_Gid_StartGuide() }

    onVisibleChanged: if (visible) tavrelControl.QML_NIF_Cus_GetDestAndViaInfo()

    PhoneWait { id: calculation; unit: route.unit; timeoutMs: 8000 }

    Connections {
        target: tavrelControl
        function onSignal_NIF_Cus_GetDestAndViaInforCB(qVia1Name, bIsVia1Valid, bIsVia1Arrived, qVia2Name, bIsVia2Valid,
                                                       bIsVia2Arrived, qVia3Name, bIsVia3Valid, bIsVia3Arrived,
                                                       qDestName, bIsDestValid, bIsDestArrived) {
            var v = []
            if (bIsVia1Valid) v.push({ name: qVia1Name, passed: bIsVia1Arrived })
            if (bIsVia2Valid) v.push({ name: qVia2Name, passed: bIsVia2Arrived })
            if (bIsVia3Valid) v.push({ name: qVia3Name, passed: bIsVia3Arrived })
            route.vias = v
            route.dest = bIsDestValid ? qDestName : ""
            route.destArrived = bIsDestArrived
        }
        function onSignal_CalcRouteFinish(bIsCalcSuccess) {
            calculation.answered()
            route.state = bIsCalcSuccess ? 2 : 3
            if (bIsCalcSuccess) {
                tavrelControl.QML_NIF_Cus_GetCusStatus()
                tavrelControl.QML_NIF_Cus_SelectOneCus()
                tavrelControl.QML_NIF_Cus_GetDestAndViaInfo()
            }
        }
        function onSignal_CalcRouteStatus(bIsCalcEnd0, bIsCalcSuccess0, bIsCalcEnd1, bIsCalcSuccess1, bIsCalcEnd2,
                                          bIsCalcSuccess2, bIsCalcEnd3, bIsCalcSuccess3) {
            function state(end, ok) { return !end ? 1 : ok ? 2 : 3 }
            route.routes = [state(bIsCalcEnd0, bIsCalcSuccess0), state(bIsCalcEnd1, bIsCalcSuccess1),
                            state(bIsCalcEnd2, bIsCalcSuccess2), state(bIsCalcEnd3, bIsCalcSuccess3)]
        }
        function onSignal_RouteTimeAndDistance(qTolDist, qDistType, iTolTime_h, iTolTime_m) {
            route.length = qTolDist + " " + qDistType
            route.hours = iTolTime_h
            route.minutes = iTolTime_m
        }
    }

    Caption { x: 40; y: 24; text: route.unit.tr("Destination", "目的地") }
    Rectangle {
        x: 230; y: 16; width: 610; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: destInput
            objectName: "destInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            color: "#101820"
            clip: true
            onAccepted: route.calculate()
        }
    }
    HuButton {
        x: 860; y: 14
        text: route.unit.tr("Calculate", "计算路线")
        enabled: destInput.text.length > 0 && route.state !== 1
        onClicked: route.calculate()
    }
    HuButton {
        objectName: "guideButton"
        x: 1070; y: 14
        text: route.unit.tr("Guide", "开始引导")
        enabled: route.state === 2
        onClicked: route.startGuidance()
    }

    Caption {
        objectName: "routeDest"
        x: 40; y: 100; width: 1200
        font.pixelSize: 32
        font.family: "WenQuanYi Zen Hei"
        text: route.dest.length ? route.unit.tr("To ", "前往 ") + route.dest
                                  + (route.destArrived ? route.unit.tr(" (arrived)", "（已到达）") : "")
                                : route.unit.tr("No destination set", "未设定目的地")
    }
    Caption {
        objectName: "routeVias"
        x: 40; y: 150; width: 1200
        font.family: "WenQuanYi Zen Hei"
        text: route.vias.length === 0 ? route.unit.tr("No via points", "无途经地")
              : route.unit.tr("Via ", "途经 ") + route.vias.map(function (v) {
                    return v.name + (v.passed ? route.unit.tr(" (passed)", "（已经过）") : "")
                }).join(", ")
    }
    Caption {
        objectName: "routeResult"
        x: 40; y: 220; width: 1200
        font.pixelSize: 32
        text: calculation.unanswered ? calculation.label("")
              : [route.unit.tr("No route calculated", "尚未计算路线"),
                 route.unit.tr("Calculating the route…", "正在计算路线…"),
                 route.unit.tr("Route found", "已找到路线"),
                 route.unit.tr("No route found", "未找到路线")][route.state]
    }
    Caption {
        objectName: "routeLength"
        x: 40; y: 272; width: 1200
        visible: route.state === 2 && route.length.length > 0
        text: route.unit.tr(route.length + ", " + route.hours + " h " + route.minutes + " min",
                            route.length + "，" + route.hours + " 小时 " + route.minutes + " 分钟")
    }
    Caption {
        x: 40; y: 340
        visible: route.routes.length > 0
        color: "#a8c0d8"
        text: route.unit.tr("Alternative routes", "备选路线")
    }
    Column {
        objectName: "alternatives"
        x: 40; y: 384
        spacing: 8
        Repeater {
            model: route.routes
            Caption {
                width: 700
                text: route.unit.tr("Alternative " + (index + 1) + ": ", "备选路线 " + (index + 1) + "：")
                      + [ "", route.unit.tr("calculating…", "计算中…"), route.unit.tr("ready", "可选"),
                          route.unit.tr("no route found", "未找到路线") ][modelData]
            }
        }
    }
}
