import QtQuick 2.15
import ".."

// Weather cities: the saved city list (the first row is the phone's own city and stays), the
// hot cities and a search by keyword; a hot or found city not yet saved is added to the list
// with its button. The hot and found city models are rebuilt from the phone's answer when their
// property is read, so each is read once per answer.
Item {
    id: cities
    property Item unit
    property int foundCount: -1       // cities of the last search, -1 before one
    property bool askedHot: false
    property bool hotPending: false
    property var savedCodes: []
    // Only the newest request's answer counts: hot cities asked for before a search are asked
    // for again once the search is answered.
    function askHot() {
        askedHot = true
        hotPending = true
        tavrelControl.QML_NIF_WEATHER_RequestWeatherHotCitys()
    }
    function searchAnswered() {
        searching.answered()
        if (hotPending)
            askHot()
    }

    function search(keyword) {
        keywordInput.text = keyword
        foundCount = -1
        searching.start()
        tavrelControl.QML_NIF_WEATHER_RequestWeatherCitys(keyword)
    }
    function noneFound() {
        foundCount = 0
        unit.showPrompt(23)
    }
    function added(ok) {
        if (!ok)
            unit.showPrompt(24)
    }
    function full() {
        if (tavrelControl.QML_WeatherCity_count() >= 10) {
            unit.showPrompt(22)
            return true
        }
        return false
    }
    function addHot(index) { if (!full()) tavrelControl.QML_WeatherHotCity_save(index) }
    function addSearched(index) { if (!full()) tavrelControl.QML_WeatherCity_save(index) }
    function remove(index) { tavrelControl.QML_WeatherCity_delete(index) }
    function isSaved(code) { return savedCodes.indexOf(code) >= 0 }
    function readSaved() {
        var codes = []
        for (var i = 0; i < savedRows.count; ++i)
            codes.push(savedRows.itemAt(i) ? savedRows.itemAt(i).code : "")
        savedCodes = codes
    }

    onVisibleChanged: {
        if (visible && !askedHot)
            askHot()
    }

    PhoneWait { id: searching; unit: cities.unit }

    Connections {
        target: tavrelControl
        function onSignal_GetHotCitysDataEnd() {
            cities.hotPending = false
            hotRows.model = tavrelControl.news_GetHotCitysListModel
        }
        function onSignal_GetHotCitysDataNoRes() {
            cities.hotPending = false
            cities.askedHot = false
        }
        function onSignal_GetCitysDataEnd() {
            foundList.model = tavrelControl.news_GetCitysListModel
            if (foundList.count > 0)
                cities.foundCount = foundList.count
            else
                cities.noneFound()
            cities.searchAnswered()
        }
        function onSignal_GetCitysDataNoRes() {
            cities.noneFound()
            cities.searchAnswered()
        }
        function onSignal_WeatherIsAbleToPage(bIsAble) { cities.added(bIsAble) }
    }

    // ---- saved cities ----
    Caption { x: 40; y: 12; text: cities.unit.tr("Saved cities", "已保存的城市") }
    Column {
        objectName: "savedCities"
        x: 40; y: 52; width: 380
        spacing: 6
        Repeater {
            id: savedRows
            model: tavrelControl.news_GetWeathersListModel
            onItemAdded: cities.readSaved()
            onItemRemoved: cities.readSaved()
            delegate: Rectangle {
                readonly property string code: cell1
                onCodeChanged: cities.readSaved()
                width: 380; height: 52
                radius: 8
                color: "#26323e"
                Caption {
                    x: 12; anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    font.family: "WenQuanYi Zen Hei"
                    text: cell0 + (index === 0 ? cities.unit.tr(" (here)", "（当前）") : "")
                }
                HuButton {
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    height: 44; implicitWidth: 130
                    text: cities.unit.tr("Delete", "删除")
                    visible: index > 0
                    onClicked: cities.remove(index)
                }
                MouseArea {
                    width: 240; height: parent.height
                    onClicked: { cities.unit.openScreen("weather"); cities.unit.showCity(index) }
                }
            }
        }
    }

    // ---- hot cities not saved yet ----
    Caption { x: 460; y: 12; text: cities.unit.tr("Hot cities", "热门城市") }
    Flow {
        objectName: "hotCities"
        x: 460; y: 52; width: 370
        spacing: 10
        Repeater {
            id: hotRows
            model: null
            delegate: HuButton {
                width: 176; height: 54
                visible: !cities.isSaved(cell1)
                text: "+ " + cell0
                onClicked: cities.addHot(index)
            }
        }
    }

    // ---- search ----
    Caption { x: 860; y: 12; text: cities.unit.tr("Search", "搜索") }
    Rectangle {
        x: 860; y: 52; width: 240; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "keywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 26
            color: "#101820"
            clip: true
            onAccepted: cities.search(text)
        }
    }
    HuButton {
        x: 1110; y: 50; implicitWidth: 140
        text: cities.unit.tr("Find", "查找")
        enabled: keywordInput.text.length > 0
        onClicked: cities.search(keywordInput.text)
    }
    Caption {
        objectName: "searchState"
        x: 860; y: 116; width: 390
        color: "#a8c0d8"
        text: searching.waiting || searching.unanswered ? searching.label(cities.unit.tr("Searching…", "正在搜索…"))
              : cities.foundCount < 0 ? ""
              : cities.foundCount === 0 ? cities.unit.tr("No city found", "没有找到城市")
              : cities.unit.tr(cities.foundCount + (cities.foundCount === 1 ? " city found" : " cities found"),
                               "找到 " + cities.foundCount + " 个城市")
    }
    ScreenList {
        id: foundList
        objectName: "foundCities"
        x: 860; y: 158; width: 390; height: 470
        spacing: 6
        model: null
        delegate: Rectangle {
            readonly property bool saved: cities.isSaved(cell1)
            width: foundList.width; height: 52
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter
                width: 230
                font.family: "WenQuanYi Zen Hei"
                text: cell0 + "  " + cell2
            }
            HuButton {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 130
                text: parent.saved ? cities.unit.tr("Saved", "已保存") : cities.unit.tr("Add", "添加")
                enabled: !parent.saved
                onClicked: cities.addSearched(index)
            }
        }
    }
}
