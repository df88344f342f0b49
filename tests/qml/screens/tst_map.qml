import QtQuick 2.15
import QtTest 1.15

// The map screen shows what the phone reports, and follows the changes asked of the phone.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Map"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            unit.openScreen("map")
        }

        function test_1_stateAsThePhoneReportsIt() {
            var map = unit.screen("map")
            compare(map.level, 9)
            compare(findChild(unit, "scaleText").text, "Scale 20km")
            tryCompare(findChild(unit, "colourText"), "text", "Day from 06:30, night from 18:45")
            // The orientation's direction mark and compass ring are pictures of the library's names.
            compare(String(findChild(unit, "directionMark").source).replace(/^.*\//, ""), "P4Q_Direction-Mark_2D.png")
            compare(findChild(unit, "directionMark").ready, true)
            compare(findChild(unit, "compassRing").ready, true)
        }

        function test_2_changesReadBackFromThePhone() {
            var map = unit.screen("map")
            mouseClick(findChild(unit, "zoomIn"))
            tryCompare(map, "level", 8)
            compare(findChild(unit, "scaleText").text, "Scale 10km")
            compare(findChild(unit, "dayNight").text, "Night colours")
            mouseClick(findChild(unit, "dayNight"))
            tryCompare(map, "colour", 2)
            compare(findChild(unit, "dayNight").text, "Day colours")
            mouseClick(findChild(unit, "dayNight"))
            tryCompare(map, "colour", 1)
            var before = map.azimuth
            mouseClick(findChild(unit, "changeOrientation"))
            tryVerify(function () { return map.azimuth !== before })
        }
    }
}
