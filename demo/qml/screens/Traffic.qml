import QtQuick 2.15
import ".."

// Traffic along the route: the traffic bar with the car's progress, the road blocks the phone
// reports, and the two switches (traffic on the map, congestion avoided when planning). The bar
// is fetched again whenever the phone says its segments changed.
Item {
    id: traffic
    property Item unit
    property int driven: 0
    property int length: 0
    property var block: null
    property bool showOnMap: false
    property bool avoid: false
    property int fetches: 0
    property int showChanges: 0

    function fetch() {
        fetches += 1
        if (tavrelControl.QML_NIF_Tmc_Get() === 2)
            bar.model = null
    }
    function readSwitches() {
        showOnMap = tavrelControl.QML_NIF_Tmc_GetShowSwitch()
        avoid = tavrelControl.QML_NIF_Tmc_GetAvoidSwitch()
    }
    // A switch the phone accepted is shown as set; the phone's own value is read again when
    // the screen opens.
    function setShow(on) {
        if (tavrelControl.QML_NIF_Tmc_SetShowSwitch(on) === 0)
            showOnMap = on
    }
    function setAvoid(on) {
        if (tavrelControl.QML_NIF_Tmc_SetAvoidSwitch(on) === 0)
            avoid = on
    }
    function place(value) { return length > 0 ? Math.min(1, value / length) * barFrame.width : 0 }

    onVisibleChanged: {
        if (visible) {
            readSwitches()
            fetch()
        }
    }

    Connections {
        target: tavrelControl
        function onSignal_TMC_GetInfo(isCarRunDist, isCusDist) {
            traffic.driven = isCarRunDist
            traffic.length = isCusDist
        }
        function onSignal_TMC_GetData() { bar.model = tavrelControl.tmcBarListModel }
        function onSignal_TMC_SegmentUpdateDataCB() { traffic.fetch() }
        function onSignal_TMC_SetShowStatus() { traffic.showChanges += 1 }
        function onSignal_TMC_GetRoadBlockInfo(beginRoad, endRoad) {
            traffic.block = { from: beginRoad, to: endRoad }
        }
    }

    Caption { x: 40; y: 24; text: traffic.unit.tr("Traffic on the route", "沿途路况") }
    Caption {
        objectName: "trafficProgress"
        x: 40; y: 70; width: 1200
        text: traffic.length > 0
              ? traffic.unit.tr("Driven " + (traffic.driven / 1000).toFixed(1) + " of " + (traffic.length / 1000).toFixed(1) + " km",
                                "已行驶 " + (traffic.driven / 1000).toFixed(1) + " km，共 " + (traffic.length / 1000).toFixed(1) + " km")
              : traffic.unit.tr("No route", "没有路线")
    }
    Rectangle {
        id: barFrame
        x: 40; y: 130; width: 1200; height: 40
        radius: 6
        color: "#3f8f4f"   // free-flowing where the phone reports nothing
        Repeater {
            id: bar
            objectName: "trafficBar"
            delegate: Rectangle {
                x: traffic.place(Number(cell0))
                width: Math.max(2, traffic.place(Number(cell1)) - x)
                height: barFrame.height
                color: cell2 === "2" ? "#c83232" : "#e0a020"
            }
        }
        Rectangle {
            objectName: "carMark"
            x: traffic.place(traffic.driven) - width / 2
            y: -8; width: 8; height: barFrame.height + 16
            color: "white"
        }
    }
    Caption {
        objectName: "trafficSegments"
        x: 40; y: 190; width: 1200
        text: traffic.unit.tr(bar.count + (bar.count === 1 ? " slow segment" : " slow segments"), bar.count + " 段缓行")
    }
    Caption {
        objectName: "roadBlock"
        x: 40; y: 250; width: 1200
        font.family: "WenQuanYi Zen Hei"
        text: traffic.block ? traffic.unit.tr("Road block from " + traffic.block.from + " to " + traffic.block.to,
                                              "道路封闭：" + traffic.block.from + " 至 " + traffic.block.to)
                            : traffic.unit.tr("No road block", "没有道路封闭")
    }

    Caption {
        objectName: "switchState"
        x: 40; y: 410; width: 1200
        text: traffic.unit.tr("Map traffic " + (traffic.showOnMap ? "on" : "off") + ", congestion avoidance " + (traffic.avoid ? "on" : "off"),
                              "地图路况" + (traffic.showOnMap ? "开" : "关") + "，躲避拥堵" + (traffic.avoid ? "开" : "关"))
    }
    HuButton {
        objectName: "showSwitch"
        x: 40; y: 320
        text: traffic.showOnMap ? traffic.unit.tr("Traffic on map: on", "地图路况：开") : traffic.unit.tr("Traffic on map: off", "地图路况：关")
        onClicked: traffic.setShow(!traffic.showOnMap)
    }
    HuButton {
        objectName: "avoidSwitch"
        x: 400; y: 320
        text: traffic.avoid ? traffic.unit.tr("Avoid congestion: on", "躲避拥堵：开") : traffic.unit.tr("Avoid congestion: off", "躲避拥堵：关")
        onClicked: traffic.setAvoid(!traffic.avoid)
    }
}
