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
            // The card names the road of the turn it shows, the road the car is on below it.
            compare(item("turnRoad").text, "Elm Street")
            compare(item("road").text, "Now on Linden Road")
            compare(item("remaining").text, "Remaining 12 km   1 h 7 min")
            compare(String(item("turnImage").source).replace(/^.*\//, ""), "P4Q_SimpleManeuver_right_up.png")
            tryCompare(item("turnImage"), "ready", true)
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
            // A lane shows one picture per arrow: straight on and slight right.
            var arrows = []
            for (var c = 0; c < lanes.children[1].children.length; ++c) {
                var arrow = lanes.children[1].children[c]
                if (arrow.visible && arrow.source !== undefined)
                    arrows.push(String(arrow.source).replace(/^.*\//, ""))
            }
            compare(arrows, ["P4Q_Lane_0.png", "P4Q_Lane_5_recommended.png"])
            phone.play({ event: "lanes", lanes: [] })
            tryCompare(lanes, "visible", false)
        }

        function test_junctionViewShownWithItsPictureAndHidden() {
            var view = item("junction")
            phone.play({ event: "guide", kind: 5, toNext: 125, remaining: 9000, hours: 0, minutes: 20, next: 0, driven: 825 })
            phone.play({ event: "junction", show: 1, picture: "images/junction.png", name: "Elm Street Exit",
                         total: 500, rest: 125 })
            tryCompare(view, "visible", true)
            // The view's distance is the distance left, as on the card.
            tryCompare(item("junctionName"), "text", "Elm Street Exit  125 m")
            compare(item("turnDistance").text, "125 m")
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
            compare(item("cameraKind").text, "Speed camera")
            phone.play({ event: "camera", value: 1 })
            tryCompare(item("cameraKind"), "text", "Red light camera")
            phone.play({ event: "camera", value: 0 })
            tryCompare(camera, "visible", false)
        }

        function test_promptsKeepTheirDisplayTimes() {
            // A prompt without a display time stays until cleared: rerouting.
            phone.play({ event: "rerouteStart" })
            tryCompare(unit.prompt, "text", "Recalculating the route…")
            wait(300)
            compare(unit.prompt.visible, true)
            phone.play({ event: "rerouteEnd" })
            // Guidance resumes: the prompt for it is shown for its display time, then goes.
            tryCompare(unit.prompt, "text", "Please follow the traffic rules")
            verify(tavrelControl.QML_getMessageTime(20) > 0)
            wait(tavrelControl.QML_getMessageTime(20) - 500)
            compare(unit.prompt.visible, true)
            tryCompare(unit.prompt, "visible", false, 1500)
        }

        function test_arrival() {
            phone.play({ event: "guide", kind: 15, toNext: 40, remaining: 40, hours: 0, minutes: 0, next: 0, driven: 12460,
                         points: [{ kind: 15, name: "Harbour Tower", at: 12500 }] })
            tryCompare(item("turnDistance"), "text", "40 m")
            phone.play({ event: "arrive", type: 5, text: "Harbour Tower" })
            // Arrival shows the destination and its flag, no distance left and no turn.
            tryCompare(item("arrivedAt"), "visible", true)
            compare(item("turnRoad").text, "Harbour Tower")
            compare(String(item("turnImage").source).replace(/^.*\//, ""), "P4Q_RouteGuide_Dest.png")
            compare(item("turnDistance").visible, false)
            compare(item("remaining").visible, false)
            compare(item("guidePoints").visible, false)
            compare(item("guidanceState").text, "Guidance ended")
            // Guidance started again leaves the arrival.
            tavrelControl.QML_NIF_Gid_StartGuide()
            tryCompare(item("arrivedAt"), "visible", false)
        }
    }
}
