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
        // The hot cities offered: the buttons shown.
        function offered(flow) {
            var texts = []
            for (var i = 0; i < flow.children.length; ++i)
                if (flow.children[i].visible && flow.children[i].text !== undefined)
                    texts.push(flow.children[i].text)
            return texts
        }
        function savedNames() {
            var list = findChild(unit, "savedCities")
            var names = []
            for (var i = 0; i < list.children.length; ++i)
                if (list.children[i].code !== undefined)
                    names.push(list.children[i].children[0].text.replace(" (here)", ""))
            return names
        }

        // The first showing asks the phone where it is: its city (大连) replaces the first
        // saved city, then its weather is shown.
        function test_1_detailOfThePhonesCity() {
            unit.openScreen("weather")
            var weather = unit.screen("weather")
            // The city is the phone's, the week-day and the conditions in the screen's language.
            tryCompare(findChild(unit, "weatherCity"), "text", "大连  Tuesday", 5000)
            compare(findChild(unit, "weatherTemp").text, "12°C")
            compare(findChild(unit, "weatherCondition").text, "Showers  6 ~ 15°C")
            compare(findChild(unit, "weatherWind").text, "Southeast wind force 3")
            // One city saved: nothing to page.
            compare(findChild(unit, "previousCity").enabled, false)
            compare(findChild(unit, "nextCity").enabled, false)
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
            tryVerify(function () { return offered(hot).length === 5 })
            // The saved city is not offered again.
            compare(offered(hot), ["+ 北京", "+ 上海", "+ 广州", "+ 杭州", "+ 沈阳"])
            cities.search("州")
            var found = findChild(unit, "foundCities")
            tryCompare(found, "count", 2)
            compare(findChild(unit, "searchState").text, "2 cities found")
            // The hot cities asked for before were not lost to the search.
            compare(offered(hot).length, 5)

            cities.addSearched(0)
            tryVerify(function () { return savedNames().length === 2 })
            compare(savedNames(), ["大连", "杭州"])
            // A saved city is offered no more, neither found nor hot; asked again all the same,
            // the library refuses it with the duplicate prompt.
            found.currentIndex = 0
            tryCompare(found.currentItem, "saved", true)
            compare(offered(hot), ["+ 北京", "+ 上海", "+ 广州", "+ 沈阳"])
            cities.addSearched(0)
            tryCompare(unit.prompt, "text", "Sorry, this city is already in the list")
            compare(savedNames(), ["大连", "杭州"])

            cities.addHot(1)
            tryVerify(function () { return savedNames().length === 3 })
            compare(savedNames(), ["大连", "杭州", "上海"])
            cities.remove(1)
            tryVerify(function () { return savedNames().length === 2 })
            compare(savedNames(), ["大连", "上海"])
            // The phone's own city stays.
            cities.remove(0)
            wait(200)
            compare(savedNames(), ["大连", "上海"])
        }

        function test_3_searchWithoutResult() {
            unit.screen("cities").search("Atlantis")
            tryCompare(findChild(unit, "searchState"), "text", "No city found")
            compare(unit.prompt.text, "No matching city")
        }

        function test_4_anotherSavedCity() {
            unit.openScreen("weather")
            unit.screen("weather").showCity(1)
            tryCompare(findChild(unit, "weatherCity"), "text", "上海  Tuesday")
            compare(findChild(unit, "weatherTemp").text, "18°C")
            compare(findChild(unit, "nextCity").enabled, true)
        }
    }
}
