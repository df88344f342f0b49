import QtQuick 2.15
import QtTest 1.15

// The traffic bar of the scripted route, road blocks and the two switches.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Traffic"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            verify(unit)
            unit.openScreen("traffic")
        }
        function item(name) {
            var found = findChild(unit, name)
            verify(found, "no item " + name)
            return found
        }

        function test_1_barOfTheRoute() {
            // The phone's bar has five segments; those of status 1 and 2 are shown.
            tryCompare(item("trafficSegments"), "text", "3 slow segments")
            compare(item("trafficProgress").text, "Driven 1.0 of 12.4 km")
            var bar = item("trafficBar")
            compare(String(bar.itemAt(0).color), "#e0a020")   // status 1
            compare(String(bar.itemAt(1).color), "#c83232")   // status 2
            // Segments sit where they lie along the route: 2000 m of 12400 on a 1200-pixel bar.
            compare(Math.round(bar.itemAt(0).x), Math.round(2000 / 12400 * 1200))
        }

        function test_2_segmentUpdateFetchesAgain() {
            var screen = unit.screen("traffic")
            var before = screen.fetches
            phone.play({ event: "trafficBar", driven: 6000, length: 12400,
                         segments: [[7000, 7800, 2], [9000, 9500, 0]] })
            tryCompare(screen, "fetches", before + 1)
            tryCompare(item("trafficSegments"), "text", "1 slow segment")
            compare(item("trafficProgress").text, "Driven 6.0 of 12.4 km")
        }

        function test_3_roadBlock() {
            phone.play({ event: "roadBlock", begin: "Linden Road", end: "Quay Road" })
            tryCompare(item("roadBlock"), "text", "Road block from Linden Road to Quay Road")
        }

        function test_4_switches() {
            var screen = unit.screen("traffic")
            var shown = screen.showOnMap
            var changes = screen.showChanges
            screen.setShow(!shown)
            compare(screen.showOnMap, !shown)
            compare(screen.showChanges, changes + 1)
            tryVerify(function () { return tavrelControl.QML_NIF_Tmc_GetShowSwitch() === !shown })
            var avoid = screen.avoid
            screen.setAvoid(!avoid)
            compare(screen.avoid, !avoid)
            tryVerify(function () { return tavrelControl.QML_NIF_Tmc_GetAvoidSwitch() === !avoid })
            compare(item("avoidSwitch").text, !avoid ? "Avoid congestion: on" : "Avoid congestion: off")
        }
    }
}
