import QtQuick 2.15
import ".."

// Live radio: the stations of the city the library keeps (QML_GetCityName, QML_GetCityCode),
// with their covers and what is on air. "Change city" lists the provinces, then the cities of
// the province chosen; a city chosen becomes the kept city and its stations are shown. A station
// plays on the phone (radioPlayer).
Item {
    id: live
    property Item unit
    // "stations", "provinces" or "cities": what the list shows.
    property string mode: "stations"
    property string cityName: tavrelControl.QML_GetCityName()
    property bool failed: false

    function showStations() {
        mode = "stations"
        failed = false
        cityName = tavrelControl.QML_GetCityName()
        tavrelControl.QML_RemoveRadioChannel()
        liveWait.start()
        tavrelControl.QML_NIF_XM_RequestLiveRadioOfCity(tavrelControl.QML_GetCityCode(), 1, 20)
    }
    function changeCity() {
        mode = "provinces"
        failed = false
        liveWait.start()
        tavrelControl.QML_NIF_XM_RequestLiveProvince()
    }
    // Row `index` of the list shown: a province opens its cities, a city becomes the kept one.
    function choose(index) {
        placeList.currentIndex = index
        var row = placeList.currentItem
        if (!row)
            return
        if (mode === "provinces") {
            mode = "cities"
            liveWait.start()
            tavrelControl.QML_NIF_XM_RequestLiveCity(Number(row.code))
        } else if (mode === "cities") {
            tavrelControl.QML_SetCityName(row.name)
            tavrelControl.QML_SetCityCode(Number(row.code))
            tavrelControl.QML_SetProvinceCode(Number(row.province))
            showStations()
        }
    }

    function play(index) {
        unit.openScreen("radioPlayer")
        unit.screen("radioPlayer").playStation(index)
    }

    onVisibleChanged: {
        if (visible)
            showStations()
    }

    RadioCovers { id: coverFiles }
    PhoneWait { id: liveWait; unit: live.unit }

    Connections {
        target: tavrelControl
        function onSignal_LiveRadioOfCityListEnd(iRslt, data_cnt) {
            liveWait.answered()
            live.failed = iRslt !== 0
            if (live.failed)
                return
            tavrelControl.signal_LiveRadioOfCityListModelChanged()
            tavrelControl.QML_NIF_XM_RequestLiveRadioOfCityIcon()
        }
        function onSignal_LiveProvinceListEnd(iRslt, data_cnt) {
            liveWait.answered()
            live.failed = iRslt !== 0
            tavrelControl.signal_LiveProvinceListModelChanged()
        }
        function onSignal_LiveCityListEnd(iRslt, data_cnt) {
            liveWait.answered()
            live.failed = iRslt !== 0
            tavrelControl.signal_LiveCityListModelChanged()
        }
    }

    Caption {
        objectName: "radioLiveTitle"
        x: 40; y: 24; width: 760
        font.pixelSize: 32
        font.family: "WenQuanYi Zen Hei"
        text: live.mode === "stations" ? live.unit.tr("Stations in ", "电台：") + live.cityName
                                       : live.mode === "provinces" ? live.unit.tr("Choose a province", "选择省份")
                                                                   : live.unit.tr("Choose a city", "选择城市")
    }
    HuButton {
        objectName: "radioChangeCity"
        x: 940; y: 12
        implicitWidth: 300
        text: live.mode === "stations" ? live.unit.tr("Change city", "切换城市") : live.unit.tr("Stations", "电台列表")
        onClicked: live.mode === "stations" ? live.changeCity() : live.showStations()
    }

    ScreenList {
        id: stationList
        objectName: "radioStations"
        visible: live.mode === "stations"
        x: 40; y: 92; width: 1200; height: 500
        spacing: 8
        model: tavrelControl.xmLiveRadioOfCityListModel
        delegate: Rectangle {
            width: stationList.width; height: 96
            radius: 10
            color: "#26323e"
            RadioCover { x: 8; y: 8; width: 80; height: 80; covers: coverFiles; name: cell3 }
            Caption {
                x: 110; y: 10; width: 700
                font.pixelSize: 30
                font.family: "WenQuanYi Zen Hei"
                text: cell1
            }
            Caption {
                x: 110; y: 52; width: 700
                color: "#b8c8d8"
                font.family: "WenQuanYi Zen Hei"
                text: live.unit.tr("On air: ", "正在播出：") + cell4
            }
            Caption {
                x: 840; y: 30; width: 340
                horizontalAlignment: Text.AlignRight
                font.family: "WenQuanYi Zen Hei"
                text: cell2
            }
            MouseArea { anchors.fill: parent; onClicked: live.play(index) }
        }
    }

    ScreenList {
        id: placeList
        objectName: "radioPlaces"
        visible: live.mode !== "stations"
        x: 40; y: 92; width: 1200; height: 500
        spacing: 8
        model: live.mode === "provinces" ? tavrelControl.xmLiveProvinceListModel
                                         : live.mode === "cities" ? tavrelControl.xmLiveCityListModel : null
        delegate: Rectangle {
            // Provinces: id, code, name; cities: code, name, province code.
            readonly property string name: live.mode === "provinces" ? cell2 : cell1
            readonly property string code: live.mode === "provinces" ? cell1 : cell0
            readonly property string province: live.mode === "provinces" ? "" : cell2
            width: placeList.width; height: 72
            radius: 10
            color: "#26323e"
            Caption {
                x: 20; anchors.verticalCenter: parent.verticalCenter; width: 1100
                font.pixelSize: 30
                font.family: "WenQuanYi Zen Hei"
                text: parent.name
            }
            MouseArea { anchors.fill: parent; onClicked: live.choose(index) }
        }
    }

    Caption {
        objectName: "radioLiveState"
        x: 40; y: 610; width: 1200
        text: liveWait.label(live.unit.tr("Asking the phone…", "正在请求手机…"))
              || (live.failed ? live.unit.tr("The phone could not give this list", "手机无法提供此列表")
                              : live.mode === "stations" ? live.unit.tr(stationList.count + " stations", stationList.count + " 个电台")
                                                         : "")
    }
}
