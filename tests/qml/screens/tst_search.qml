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
            compare(findChild(unit, "searchStatus").text, "20 results listed")
            compare(rowTexts("searchResults")[0], "Fuel Station 1|10 Quay Road, H|350m")
            search.more()
            tryCompare(results, "count", 40)
            search.more()
            tryCompare(results, "count", 45)
            compare(rowTexts("searchResults")[44], "Fuel Station 45|54 Maple Avenue|10.4km")
            // Past the total the library asks nothing and says where the pages end.
            search.more()
            tryCompare(findChild(unit, "searchStatus"), "text", "45 results listed, no more")
            compare(search.page, 2)
            compare(findChild(unit, "moreButton").enabled, false)
        }

        function test_2_categoriesAndRefusedAndEmptySearches() {
            var search = unit.screen("search")
            var kinds = findChild(unit, "kindButtons")
            tryCompare(kinds, "count", 3)
            // The phone's last category comes first.
            compare(kinds.itemAt(0).text, "Fuel")
            compare(kinds.itemAt(1).text, "Parking")
            search.searchCategory(0)
            tryCompare(findChild(unit, "searchStatus"), "text", "20 results listed")
            compare(rowTexts("searchResults")[0], "Fuel Station 1|10 Quay Road, H|350m")

            search.searchKeyword("x")
            compare(findChild(unit, "searchStatus").text, "Type two letters or more")
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(21))

            search.searchKeyword("Nowhere")
            tryCompare(findChild(unit, "searchStatus"), "text", "No results")
            compare(unit.prompt.text, tavrelControl.QML_getMessageString(4))
        }

        function test_3_previewShowsTheResultAndSteps() {
            var search = unit.screen("search")
            search.searchKeyword("Harbour")
            tryCompare(findChild(unit, "searchStatus"), "text", "4 results listed")
            search.choose(0)
            compare(unit.current, "preview")
            var preview = unit.screen("preview")
            tryCompare(findChild(unit, "previewPosition"), "text", "Result 1, map shown with a marker")
            var rows = rowTexts("previewRows")
            compare(rows[0], "名称:|Harbour Tower")
            // The address in pieces of 14 characters, the telephones one a row (the last ";"
            // leaves an empty row).
            compare(rows[1], "地址:|1 Harbour Stre")
            compare(rows.slice(-3), ["电话:|024-8800-1000", "|024-8800-2000", "|"])
            compare(preview.upEnabled, false)
            compare(preview.downEnabled, true)

            preview.step(2)
            tryCompare(findChild(unit, "previewPosition"), "text", "Result 2, map shown with a marker")
            // A title of more than 14 characters takes two rows.
            compare(rowTexts("previewRows").slice(0, 2), ["名称:|Harbour Tower ", "|Car Park"])
            compare(preview.upEnabled, true)
            preview.step(2)
            preview.step(2)
            compare(preview.downEnabled, false)
            compare(rowTexts("previewRows").slice(0, 2), ["名称:|Harbour Ferry ", "|Pier"])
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
            compare(findChild(unit, "districtFound").text, "2 found")
            compare(rowTexts("districtList"), ["Heping - Shenyang - Liaoning|210102", "Heping - Tianjin - Tianjin|120101"])
            picker.pickDistrict(1)
            compare(findChild(unit, "districtName").text, "Search district: Heping - Tianjin - Tianjin")

            picker.searchDistricts("Atlantis")
            tryCompare(findChild(unit, "districtFound"), "text", "No district found")
            unit.back()
        }
    }
}
