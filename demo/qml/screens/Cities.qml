import QtQuick 2.15
import ".."

// Weather cities: the saved city list (the first row is the phone's own city and stays), the
// hot cities and a search by keyword; a hot or found city is added to the list with its button.
// The hot and found city models are rebuilt from the phone's answer when their property is read,
// so each is read once per answer.
Item {
    id: cities
    property Item unit
    property string searchState: ""
    property bool askedHot: false
    property bool hotPending: false
    // Only the newest request's answer counts: hot cities asked for before a search are asked
    // for again once the search is answered.
    function askHot() {
        askedHot = true
        hotPending = true
        tavrelControl.QML_NIF_WEATHER_RequestWeatherHotCitys()
    }
    function searchAnswered() {
        if (hotPending)
            askHot()
    }

    function search(keyword) {
        keywordInput.text = keyword
        searchState = "Searching..."
        tavrelControl.QML_NIF_WEATHER_RequestWeatherCitys(keyword)
    }
    function noneFound() {
        searchState = "No city found"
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

    onVisibleChanged: {
        if (visible && !askedHot)
            askHot()
    }

    Connections {
        target: tavrelControl
        function onSignal_GetHotCitysDataEnd() {
            cities.hotPending = false
            hotList.model = tavrelControl.news_GetHotCitysListModel
        }
        function onSignal_GetHotCitysDataNoRes() {
            cities.hotPending = false
            cities.askedHot = false
        }
        function onSignal_GetCitysDataEnd() {
            foundList.model = tavrelControl.news_GetCitysListModel
            if (foundList.count > 0)
                cities.searchState = foundList.count + " found"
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
    Caption { x: 40; y: 12; text: "Saved cities" }
    ListView {
        id: savedList
        objectName: "savedCities"
        x: 40; y: 52; width: 380; height: 580
        clip: true
        spacing: 6
        model: tavrelControl.news_GetWeathersListModel
        delegate: Rectangle {
            width: savedList.width; height: 52
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter
                width: 220
                font.family: "WenQuanYi Zen Hei"
                text: (index === 0 ? "• " : "") + cell0
            }
            Caption {
                x: 140; anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 18
                color: "#b8c8d8"
                text: cell1
            }
            HuButton {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 110
                text: "Delete"
                visible: index > 0
                onClicked: cities.remove(index)
            }
            MouseArea {
                width: 280; height: parent.height
                onClicked: { cities.unit.openScreen("weather"); cities.unit.showCity(index) }
            }
        }
    }

    // ---- hot cities ----
    Caption { x: 460; y: 12; text: "Hot cities" }
    GridView {
        id: hotList
        objectName: "hotCities"
        x: 460; y: 52; width: 360; height: 580
        clip: true
        cellWidth: 180; cellHeight: 64
        model: null
        delegate: HuButton {
            width: 168; height: 54
            text: "+ " + cell0
            onClicked: cities.addHot(index)
        }
    }

    // ---- search ----
    Caption { x: 860; y: 12; text: "Search" }
    Rectangle {
        x: 860; y: 52; width: 250; height: 52
        radius: 8
        color: "#e8eef4"
        TextInput {
            id: keywordInput
            objectName: "keywordInput"
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 24
            color: "#101820"
            clip: true
            onAccepted: cities.search(text)
        }
    }
    HuButton { x: 1120; y: 50; implicitWidth: 130; text: "Find"; onClicked: cities.search(keywordInput.text) }
    Caption {
        objectName: "searchState"
        x: 860; y: 116
        font.pixelSize: 18
        color: "#a8c0d8"
        text: cities.searchState
    }
    ListView {
        id: foundList
        objectName: "foundCities"
        x: 860; y: 150; width: 390; height: 480
        clip: true
        spacing: 6
        model: null
        delegate: Rectangle {
            width: foundList.width; height: 52
            radius: 8
            color: "#26323e"
            Caption {
                x: 12; anchors.verticalCenter: parent.verticalCenter
                width: 250
                font.family: "WenQuanYi Zen Hei"
                text: cell0 + "  " + cell2
            }
            HuButton {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 44; implicitWidth: 90
                text: "Add"
                onClicked: cities.addSearched(index)
            }
        }
    }
}
