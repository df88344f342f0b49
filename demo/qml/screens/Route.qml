import QtQuick 2.15
import ".."

// Destination and route: the destination typed in, the phone's destination and via list, the
// calculation's result and the four routes' state, the chosen route's length and time.
Item {
    id: route
    property Item unit
    property var vias: []
    property string dest: ""
    property bool destArrived: false
    property string result: "No route calculated"
    property var routes: []
    property string length: ""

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
            result = "Calculating..."
            unit.showPrompt(1)
        }
    }
    function startGuidance() { tavrelControl.QML_NIF_Gid_StartGuide() }

    onVisibleChanged: if (visible) tavrelControl.QML_NIF_Cus_GetDestAndViaInfo()

    Connections {
        target: tavrelControl
        function onSignal_NIF_Cus_GetDestAndViaInforCB(qVia1Name, bIsVia1Valid, bIsVia1Arrived, qVia2Name, bIsVia2Valid,
                                                       bIsVia2Arrived, qVia3Name, bIsVia3Valid, bIsVia3Arrived,
                                                       qDestName, bIsDestValid, bIsDestArrived) {
            var v = []
            if (bIsVia1Valid) v.push(qVia1Name + (bIsVia1Arrived ? " (passed)" : ""))
            if (bIsVia2Valid) v.push(qVia2Name + (bIsVia2Arrived ? " (passed)" : ""))
            if (bIsVia3Valid) v.push(qVia3Name + (bIsVia3Arrived ? " (passed)" : ""))
            route.vias = v
            route.dest = bIsDestValid ? qDestName : ""
            route.destArrived = bIsDestArrived
        }
        function onSignal_CalcRouteFinish(bIsCalcSuccess) {
            route.result = bIsCalcSuccess ? "Route found" : "Route calculation failed"
            if (bIsCalcSuccess) {
                tavrelControl.QML_NIF_Cus_GetCusStatus()
                tavrelControl.QML_NIF_Cus_SelectOneCus()
                tavrelControl.QML_NIF_Cus_GetDestAndViaInfo()
            }
        }
        function onSignal_CalcRouteStatus(bIsCalcEnd0, bIsCalcSuccess0, bIsCalcEnd1, bIsCalcSuccess1, bIsCalcEnd2,
                                          bIsCalcSuccess2, bIsCalcEnd3, bIsCalcSuccess3) {
            function state(end, ok) { return !end ? "calculating" : ok ? "found" : "failed" }
            route.routes = [state(bIsCalcEnd0, bIsCalcSuccess0), state(bIsCalcEnd1, bIsCalcSuccess1),
                            state(bIsCalcEnd2, bIsCalcSuccess2), state(bIsCalcEnd3, bIsCalcSuccess3)]
        }
        function onSignal_RouteTimeAndDistance(qTolDist, qDistType, iTolTime_h, iTolTime_m) {
            route.length = qTolDist + " " + qDistType + ", " + iTolTime_h + " h " + iTolTime_m + " min"
        }
    }

    Caption { x: 40; y: 24; text: "Destination" }
    Rectangle {
        x: 220; y: 16; width: 640; height: 48
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: destInput
            objectName: "destInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 24
            color: "#101820"
            clip: true
            onAccepted: route.calculate()
        }
    }
    HuButton { x: 880; y: 12; text: "Calculate"; onClicked: route.calculate() }
    HuButton { x: 1060; y: 12; text: "Guide"; onClicked: route.startGuidance() }

    Caption {
        objectName: "routeDest"
        x: 40; y: 100; width: 1200
        font.pixelSize: 30
        text: "To " + (route.dest.length ? route.dest + (route.destArrived ? " (arrived)" : "") : "(no destination)")
    }
    Caption {
        x: 40; y: 150; width: 1200
        text: "Via " + (route.vias.length ? route.vias.join(", ") : "(none)")
    }
    Caption {
        objectName: "routeResult"
        x: 40; y: 220
        font.pixelSize: 30
        text: route.result
    }
    Caption {
        objectName: "routeLength"
        x: 40; y: 270
        text: route.length.length ? "Route " + route.length : ""
    }
    Column {
        x: 40; y: 330
        spacing: 8
        Repeater {
            model: route.routes
            Caption {
                font.pixelSize: 22
                text: "Route " + (index + 1) + ": " + modelData
            }
        }
    }
}
