import QtQuick 2.15
import QtTest 1.15

// Place search against the scripted phone: results in pages of 20 up to the search's total, a
// keyword of one letter refused, no results, the preview of a result with its stepping, and the
// district picker.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        name: "Search"
        when: windowShown
        property Item unit

        function cleanupTestCase() { unit.destroy() }
        function initTestCase() {
            unit = Qt.createComponent("qrc:/qml/HeadUnitScreen.qml").createObject(root, { width: root.width, height: root.height })
            unit.openScreen("search")
        }
        // The texts of every row of a list, each row's texts joined by "|"; the list's cells are
        // cut to the widths the library gives them (15 characters for the result lists).
        function rowTexts(listName) {
            var list = findChild(unit, listName)
            var rows = []
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i
                var texts = []
                for (var c = 0; c < list.currentItem.children.length; ++c)
                    if (list.currentItem.children[c].text !== undefined)
                        texts.push(list.currentItem.children[c].text)
                rows.push(texts.join("|"))
            }
            return rows
        }

        function test_1_keywordResultsComeInPagesUpToTheTotal() {
            var search = unit.screen("search")
            var results = findChild(unit, "searchResults")
            search.searchKeyword("Fuel")
            tryCompare(results, "count", 20)
            compare(findChild(unit, "searchStatus").text, "20 results listed, more to come")
            compare(rowTexts("searchResults")[0], "Fuel Station 1|10 Quay Road, H|350m")
            compare(findChild(unit, "moreButton").enabled, true)
            search.more()
            tryCompare(results, "count", 40)
            search.more()
            tryCompare(results, "count", 45)
            compare(rowTexts("searchResults")[44], "Fuel Station 45|54 Maple Avenue|10.4km")
            // A page short of 20 was the last: nothing more to page.
            compare(findChild(unit, "searchStatus").text, "45 results listed")
            compare(findChild(unit, "moreButton").enabled, false)
            compare(search.page, 2)
        }

        function test_2_categoriesAndRefusedAndEmptySearches() {
            var search = unit.screen("search")
            var kinds = findChild(unit, "kindButtons")
            tryCompare(kinds, "count", 3)
            // The phone's last category comes first.
            compare(kinds.itemAt(0).text, "Fuel")
            compare(kinds.itemAt(1).text, "Parking")
            search.searchCategory(0)
            tryCompare(findChild(unit, "searchStatus"), "text", "20 results listed, more to come")
            compare(rowTexts("searchResults")[0], "Fuel Station 1|10 Quay Road, H|350m")

            search.searchKeyword("x")
            compare(findChild(unit, "searchStatus").text, "Type two letters or more")
            compare(unit.prompt.text, "Please enter at least 2 letters or digits")

            search.searchKeyword("Nowhere")
            tryCompare(findChild(unit, "searchStatus"), "text", "Nothing found")
            compare(unit.prompt.text, "Nothing found")
        }

        function test_3_previewShowsTheResultAndSteps() {
            var search = unit.screen("search")
            search.searchKeyword("Harbour")
            tryCompare(findChild(unit, "searchStatus"), "text", "4 results listed")
            search.choose(0)
            compare(unit.current, "preview")
            var preview = unit.screen("preview")
            tryCompare(findChild(unit, "previewPosition"), "text", "Result 1, shown on the phone's map")
            var rows = rowTexts("previewRows")
            // The library's labels in the screen's language.
            compare(rows[0], "Name|Harbour Tower")
            // The address in pieces of 14 characters, the telephones one a row (the last ";"
            // leaves an empty row).
            compare(rows[1], "Address|1 Harbour Stre")
            compare(rows.slice(-3), ["Phone|024-8800-1000", "|024-8800-2000", "|"])
            compare(preview.upEnabled, false)
            compare(preview.downEnabled, true)

            preview.step(2)
            tryCompare(findChild(unit, "previewPosition"), "text", "Result 2, shown on the phone's map")
            // A title of more than 14 characters takes two rows.
            compare(rowTexts("previewRows").slice(0, 2), ["Name|Harbour Tower ", "|Car Park"])
            compare(preview.upEnabled, true)
            preview.step(2)
            preview.step(2)
            compare(preview.downEnabled, false)
            compare(rowTexts("previewRows").slice(0, 2), ["Name|Harbour Ferry ", "|Pier"])
            preview.step(2)
            compare(tavrelControl.QML_GetIndexOpenMap(), 3)
            unit.back()
            compare(unit.current, "search")
        }

        function test_4_districtPickedFromASearch() {
            unit.openScreen("district")
            var picker = unit.screen("district")
            compare(findChild(unit, "districtName").text, "Search district: Hunnan")
            tryCompare(findChild(unit, "cityList"), "count", 7)
            picker.searchDistricts("Heping")
            tryCompare(findChild(unit, "districtList"), "count", 2)
            compare(findChild(unit, "districtFound").text, "2 districts found")
            compare(rowTexts("districtList"), ["Heping - Shenyang - Liaoning", "Heping - Tianjin - Tianjin"])
            picker.pickDistrict(1)
            compare(findChild(unit, "districtName").text, "Search district: Heping - Tianjin - Tianjin")

            picker.searchDistricts("Atlantis")
            tryCompare(findChild(unit, "districtFound"), "text", "No district found")
            unit.back()
        }
    }
}
