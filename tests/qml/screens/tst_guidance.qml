import QtQuick 2.15
import QtTest 1.15

// Guidance as a driver sees it, after the scripted phone's notifications.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: test
        name: "Guidance"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            verify(unit)
            unit.openScreen("guidance")
        }
        function item(name) {
            var found = findChild(unit, name)
            verify(found, "no item " + name)
            return found
        }

        function test_nextTurnRoadAndRemaining() {
            phone.play({ event: "road", name: "Linden Road" })
            phone.play({ event: "guide", kind: 5, toNext: 850, remaining: 12400, hours: 1, minutes: 7,
                         next: 0, driven: 100,
                         points: [{ kind: 5, name: "Elm Street", at: 950 }, { kind: 2, name: "Quay Road", at: 2600 },
                                  { kind: 15, name: "Harbour Tower", at: 12500 }] })
            tryCompare(item("turnDistance"), "text", "850 m")
            compare(item("road").text, "Linden Road")
            compare(item("remaining").text, "Remaining 12 km   1 h 7 min")
            verify(item("turnImage").text.indexOf("right_up.png") > 0, item("turnImage").text)
            // The guide points' distances are measured from the car (metres driven subtracted).
            var points = unit.screen("guidance").points
            compare(points[0].dist + " " + points[0].name, "850 m Elm Street")
            compare(points[1].dist + " " + points[1].name, "2.5 km Quay Road")
            compare(points[2].dist + " " + points[2].name, "12 km Harbour Tower")
        }

        function test_lanesShownAndHidden() {
            phone.play({ event: "lanes", lanes: [[0], [0, 5], [5]], recommended: [5] })
            var lanes = item("lanes")
            tryCompare(lanes, "visible", true)
            // The row holds the three lanes (and its repeater); the two with the recommended
            // direction are marked.
            tryVerify(function () { return lanes.children.length === 4 })
            var marked = []
            for (var i = 0; i < 3; ++i)
                marked.push(lanes.children[i].recommended)
            compare(marked, [false, true, true])
            compare(lanes.children[1].children[0].text, "↑↗")
            phone.play({ event: "lanes", lanes: [] })
            tryCompare(lanes, "visible", false)
        }

        function test_junctionViewShownWithItsPictureAndHidden() {
            var view = item("junction")
            phone.play({ event: "junction", show: 1, picture: "images/junction.png", name: "Elm Street Exit",
                         total: 500, rest: 125 })
            tryCompare(view, "visible", true)
            tryCompare(item("junctionName"), "text", "Elm Street Exit  500 m")
            compare(unit.screen("guidance").junctionProgress, 192)
            // The picture reached the display item: the sky at its top, the grass lower left.
            wait(100)
            // (grabImage cuts an item out at its own x and y, so the whole window is grabbed.)
            var image = grabImage(root)
            var at = view.mapToItem(root, 200, 40)
            var sky = image.pixel(at.x, at.y)
            at = view.mapToItem(root, 30, 300)
            var grass = image.pixel(at.x, at.y)
            verify(Math.abs(sky.r * 255 - 120) < 12 && Math.abs(sky.b * 255 - 220) < 12, "sky " + sky)
            verify(Math.abs(grass.g * 255 - 140) < 12 && grass.r < grass.g, "grass " + grass)
            phone.play({ event: "junction", show: 0 })
            tryCompare(view, "visible", false)
        }

        function test_cameraWarningComesAndGoes() {
            var camera = item("camera")
            phone.play({ event: "camera", value: 2 })
            tryCompare(camera, "visible", true)
            phone.play({ event: "camera", value: 0 })
            tryCompare(camera, "visible", false)
        }

        function test_promptsKeepTheirDisplayTimes() {
            // A prompt without a display time stays until cleared: rerouting.
            phone.play({ event: "rerouteStart" })
            tryCompare(unit.prompt, "text", tavrelControl.QML_getMessageString(17))
            wait(300)
            compare(unit.prompt.visible, true)
            phone.play({ event: "rerouteEnd" })
            // Guidance resumes: the prompt for it is shown for its display time, then goes.
            tryCompare(unit.prompt, "text", tavrelControl.QML_getMessageString(20))
            verify(tavrelControl.QML_getMessageTime(20) > 0)
            wait(tavrelControl.QML_getMessageTime(20) - 500)
            compare(unit.prompt.visible, true)
            tryCompare(unit.prompt, "visible", false, 1500)
        }

        function test_arrival() {
            phone.play({ event: "arrive", type: 5, text: "Harbour Tower" })
            tryCompare(unit.screen("guidance"), "arrival", "Arrived at the destination")
        }
    }
}
