import QtQuick 2.15
import QtTest 1.15

// History, marks and home as the user sees them, with the scripted phone's lists.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Places"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            verify(unit)
            unit.openScreen("places")
        }
        function item(name) {
            var found = findChild(unit, name)
            verify(found, "no item " + name)
            return found
        }
        function rowTexts(list) {
            var texts = []
            for (var i = 0; i < list.count; ++i)
                texts.push(list.model.data(list.model.index(i, 0), 257))
            return texts
        }

        function test_1_listsFromThePhone() {
            tryCompare(item("markList"), "count", 3)
            compare(rowTexts(item("markList")), ["Office Park", "Riverside Gym", "Old Mill Bakery"])
            tryCompare(item("historyList"), "count", 2)
            compare(rowTexts(item("historyList")), ["Harbour Tower", "Maple Bridge"])
            var history = item("historyList").model
            compare(history.data(history.index(0, 0), 259), "2026/12/20")
            compare(item("keywordList").count, 2)
            compare(item("homeState").text, "No home set")
        }

        function test_2_markSavedAndCleared() {
            unit.screen("places").saveMark("Pier Lane 7")
            compare(unit.prompt.text, "Place saved")
            tryCompare(item("markList"), "count", 4)
            compare(rowTexts(item("markList"))[3], "Pier Lane 7")
            // Deleted by its id (the row's second cell): the phone sends the list without it.
            var marks = item("markList").model
            unit.screen("places").deleteMark(marks.data(marks.index(1, 0), 258))
            compare(unit.prompt.text, "Saved place deleted")
            tryCompare(item("markList"), "count", 3)
            compare(rowTexts(item("markList")), ["Office Park", "Old Mill Bakery", "Pier Lane 7"])
            unit.screen("places").clearMarks()
            tryCompare(item("markList"), "count", 0)
        }

        function test_3_destinationFromHistory() {
            unit.screen("places").goTo(0, 1, "Harbour Tower")
            compare(item("placesStatus").text, "Calculating the route to Harbour Tower")
            tryCompare(item("placesStatus"), "text", "Route found")
        }

        function test_4_homeSetThenGoneTo() {
            // No home yet: "Go home" can do nothing.
            compare(item("goHome").enabled, false)
            unit.screen("places").goHome()
            compare(unit.prompt.text, "No destination set")
            unit.screen("places").setHome("Home")
            compare(item("homeState").text, "Home is set")
            compare(item("goHome").enabled, true)
            unit.screen("places").goHome()
            compare(tavrelControl.QML_GetCusStatus(), 1)
            compare(item("placesStatus").text, "Calculating the route home")
            tryCompare(item("placesStatus"), "text", "Route found")
        }

        function test_5_historyCleared() {
            unit.screen("places").clearHistory()
            compare(unit.prompt.text, "History cleared")
            tryCompare(item("historyList"), "count", 0)
        }
    }
}
