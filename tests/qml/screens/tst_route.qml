import QtQuick 2.15
import QtTest 1.15

// A route chosen on the route screen and calculated by the scripted phone.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Route"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            unit.openScreen("route")
        }

        function test_destinationCalculatedAndListed() {
            var route = unit.screen("route")
            route.chooseDestination("Pier Lane 7")
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(1))
            tryCompare(findChild(unit, "routeResult"), "text", "Route found")
            tryCompare(findChild(unit, "routeDest"), "text", "To Pier Lane 7")
            compare(route.vias, ["Maple Bridge"])
            tryCompare(findChild(unit, "routeLength"), "text", "Route 12 km, 0 h 24 min")
            compare(route.routes, ["found", "found", "failed", "found"])
            compare(unit.prompt.text, "")
        }

        function test_failedCalculation() {
            phone.play({ event: "calcFinish", result: 0 })
            tryCompare(findChild(unit, "routeResult"), "text", "Route calculation failed")
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(7))
        }

        function test_noDestinationIsNotCalculated() {
            var route = unit.screen("route")
            var before = route.result
            findChild(unit, "destInput").text = ""
            route.calculate()
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(8))
            wait(400)
            compare(route.result, before)
        }
    }
}
