import QtQuick 2.15
import QtTest 1.15

// The weather screens after the scripted phone's answers, and the saved city list.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Weather"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
        }
        function savedNames() {
            var list = findChild(unit, "savedCities")
            var names = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                names.push(list.currentItem.children[0].text.replace("• ", ""))
            }
            return names
        }

        // The first showing asks the phone where it is: its city (大连) replaces the first
        // saved city, then its weather is shown.
        function test_1_detailOfThePhonesCity() {
            unit.openScreen("weather")
            var weather = unit.screen("weather")
            tryCompare(weather, "status", "", 5000)
            tryCompare(findChild(unit, "weatherCity"), "text", "大连  星期二")
            compare(findChild(unit, "weatherTemp").text, "12°C")
            compare(weather.days.length, 6)
            compare(weather.days.map(function (d) { return d[4] }),
                    ["星期三", "星期四", "星期五", "星期六", "星期日", "星期一"])
            compare(weather.days[0], ["05-13", "100", "7", "15", "星期三"])
            compare(weather.air.pm25, "29")
            compare(weather.today.aqi, "58")
            compare(savedNames()[0], "大连")
        }

        function test_2_searchAddDuplicateAndDelete() {
            unit.openScreen("cities")
            var cities = unit.screen("cities")
            var hot = findChild(unit, "hotCities")
            tryCompare(hot, "count", 6)
            cities.search("州")
            var found = findChild(unit, "foundCities")
            tryCompare(found, "count", 2)
            compare(findChild(unit, "searchState").text, "2 found")
            // The hot cities asked for before were not lost to the search.
            compare(hot.count, 6)

            cities.addSearched(0)
            tryCompare(findChild(unit, "savedCities"), "count", 2)
            compare(savedNames(), ["大连", "杭州"])
            // The same city again: refused with the duplicate prompt.
            cities.addSearched(0)
            tryCompare(unit.prompt, "text", tavrelControl.QML_getMessageString(24))
            compare(savedNames(), ["大连", "杭州"])

            cities.addHot(1)
            tryCompare(findChild(unit, "savedCities"), "count", 3)
            compare(savedNames(), ["大连", "杭州", "上海"])
            cities.remove(1)
            tryCompare(findChild(unit, "savedCities"), "count", 2)
            compare(savedNames(), ["大连", "上海"])
            // The phone's own city stays.
            cities.remove(0)
            wait(200)
            compare(savedNames(), ["大连", "上海"])
        }

        function test_3_searchWithoutResult() {
            unit.screen("cities").search("Atlantis")
            tryCompare(findChild(unit, "searchState"), "text", "No city found")
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(23))
        }

        function test_4_anotherSavedCity() {
            unit.openScreen("weather")
            unit.screen("weather").showCity(1)
            tryCompare(findChild(unit, "weatherCity"), "text", "上海  星期二")
            compare(findChild(unit, "weatherTemp").text, "18°C")
        }
    }
}
