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
            compare(unit.prompt.text, "Calculating the route…")
            compare(findChild(unit, "routeResult").text, "Calculating the route…")
            compare(findChild(unit, "guideButton").enabled, false)
            tryCompare(findChild(unit, "routeResult"), "text", "Route found")
            tryCompare(findChild(unit, "routeDest"), "text", "To Pier Lane 7")
            compare(findChild(unit, "routeVias").text, "Via Maple Bridge")
            tryCompare(findChild(unit, "routeLength"), "text", "12 km, 0 h 24 min")
            compare(route.routes, [2, 2, 3, 2])
            var alternatives = findChild(unit, "alternatives")
            compare(alternatives.children[2].text, "Alternative 3: no route found")
            compare(findChild(unit, "guideButton").enabled, true)
            compare(unit.prompt.text, "")
        }

        function test_failedCalculation() {
            phone.play({ event: "calcFinish", result: 0 })
            tryCompare(findChild(unit, "routeResult"), "text", "No route found")
            compare(unit.prompt.text, "Route calculation failed")
            compare(findChild(unit, "guideButton").enabled, false)
        }

        function test_noDestinationIsNotCalculated() {
            var route = unit.screen("route")
            var before = route.state
            findChild(unit, "destInput").text = ""
            route.calculate()
            compare(unit.prompt.text, "No destination set")
            wait(400)
            compare(route.state, before)
        }
    }
}
