import QtQuick 2.15
import ".."

// Weather of one saved city: today's detail, air quality and the six days after today with
// their week-days. The first saved city is the phone's own: on first showing the screen asks
// the phone where it is and puts that city first. Only the newest request's answer counts, so
// the weather is asked for once the phone has said where it is (or has stayed silent a while).
Item {
    id: weather
    property Item unit
    property int cityIndex: 0
    property var today: ({})
    property var days: []
    property var air: ({})
    property string status: ""
    property bool askedWhere: false
    property int cityCount: tavrelControl.QML_WeatherCity_count()

    function showCity(index) {
        var n = tavrelControl.QML_WeatherCity_count()
        cityCount = n
        if (n <= 0)
            return
        cityIndex = ((index % n) + n) % n
        tavrelControl.QML_WeatherCity_setClickIndex(cityIndex)
        status = "Asking the phone..."
        tavrelControl.QML_NIF_WEATHER_RequestWeather(cityIndex)
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (!askedWhere) {
            askedWhere = true
            status = "Asking the phone where it is..."
            tavrelControl.QML_NIF_WEATHER_GetCurrentCity()
            silentPhone.start()
            return
        }
        showCity(tavrelControl.QML_WeatherCity_getClickIndex())
    }

    Timer {
        id: silentPhone
        interval: 3000
        onTriggered: weather.showCity(tavrelControl.QML_WeatherCity_getClickIndex())
    }

    Connections {
        target: tavrelControl
        function onSignal_GetWeatherInfoResult(iRslt) {
            weather.status = iRslt === 0 ? "" : "No weather for this city (" + iRslt + ")"
            if (iRslt === 0) {
                tavrelControl.QML_updateWeatherDetail()
                tavrelControl.QML_updateWeatherAirDetail()
            }
        }
        function onSignal_GetCurrentCityName(qCurrentCity) {
            silentPhone.restart()
            tavrelControl.QML_NIF_WEATHER_RequestCurrentCityCode(qCurrentCity)
        }
        function onSignal_GetCurrentCitysData(bResult) {
            silentPhone.stop()
            weather.showCity(tavrelControl.QML_WeatherCity_getClickIndex())
        }
        function onSignalUpdateWeatherDetailInfo(Temp_city, Temp_date, Temp_time, Temp_weather_id, Temp_weather, Temp_temp,
                                                 Temp_l_tmp, Temp_h_tmp, Temp_wind_direct, Temp_wind_power,
                                                 Temp_air_quality, Temp_aqi, Temp_sr, Temp_ss, Temp_spd, Temp_fl,
                                                 Temp_hum, Temp_pres, Temp_vis, Temp_pop, Temp_pcpn,
                                                 d1, c1, n1, x1, w1, d2, c2, n2, x2, w2, d3, c3, n3, x3, w3,
                                                 d4, c4, n4, x4, w4, d5, c5, n5, x5, w5, d6, c6, n6, x6, w6) {
            weather.today = { city: Temp_city, week: Temp_date, time: Temp_time, id: Temp_weather_id,
                              text: Temp_weather, temp: Temp_temp, low: Temp_l_tmp, high: Temp_h_tmp,
                              wind: Temp_wind_direct + " " + Temp_wind_power, quality: Temp_air_quality,
                              aqi: Temp_aqi, sunrise: Temp_sr, sunset: Temp_ss, feels: Temp_fl,
                              humidity: Temp_hum, pressure: Temp_pres, visibility: Temp_vis, rain: Temp_pop }
            weather.days = [[d1, c1, n1, x1, w1], [d2, c2, n2, x2, w2], [d3, c3, n3, x3, w3],
                            [d4, c4, n4, x4, w4], [d5, c5, n5, x5, w5], [d6, c6, n6, x6, w6]]
        }
        function onSignalUpdateWeatherAirDetailInfo(Temp_pm10, Temp_pm25, Temp_co, Temp_no2, Temp_o3, Temp_so2) {
            weather.air = { pm10: Temp_pm10, pm25: Temp_pm25, co: Temp_co, no2: Temp_no2, o3: Temp_o3, so2: Temp_so2 }
        }
    }

    HuButton { x: 40; y: 16; text: "<"; onClicked: weather.showCity(weather.cityIndex - 1) }
    Caption {
        objectName: "weatherCity"
        x: 200; y: 16; width: 560
        font.pixelSize: 44
        font.family: "WenQuanYi Zen Hei"
        text: (weather.today.city || "--") + "  " + (weather.today.week || "")
    }
    HuButton { x: 780; y: 16; text: ">"; onClicked: weather.showCity(weather.cityIndex + 1) }
    HuButton { x: 940; y: 16; text: "Cities"; onClicked: weather.unit.openScreen("cities") }
    Caption {
        x: 40; y: 84
        font.pixelSize: 16
        color: "#8090a0"
        text: "city " + (weather.cityIndex + 1) + " of " + weather.cityCount
              + (weather.today.time ? "   ·   updated " + weather.today.time : "") + "   " + weather.status
    }

    Caption {
        objectName: "weatherTemp"
        x: 40; y: 116
        font.pixelSize: 88
        text: (weather.today.temp || "--") + "°C"
    }
    Caption {
        x: 320; y: 124; width: 500
        font.pixelSize: 30
        font.family: "WenQuanYi Zen Hei"
        text: (weather.today.text || "") + "  " + (weather.today.low || "-") + " ~ " + (weather.today.high || "-") + "°C"
    }
    Caption {
        x: 320; y: 172; width: 520
        font.pixelSize: 22
        font.family: "WenQuanYi Zen Hei"
        text: "Wind " + (weather.today.wind || "") + "   Humidity " + (weather.today.humidity || "-") + "%"
    }
    Caption {
        x: 40; y: 230; width: 800
        font.pixelSize: 22
        text: "Sunrise " + (weather.today.sunrise || "-") + "   Sunset " + (weather.today.sunset || "-")
              + "   Pressure " + (weather.today.pressure || "-") + " hPa   Visibility " + (weather.today.visibility || "-") + " km"
    }

    Rectangle {
        objectName: "weatherAir"
        x: 880; y: 100; width: 370; height: 200
        radius: 12
        color: "#1f3a5a"
        Column {
            x: 16; y: 12
            spacing: 6
            Caption {
                font.pixelSize: 26
                font.family: "WenQuanYi Zen Hei"
                text: "AQI " + (weather.today.aqi || "-") + "  " + (weather.today.quality || "")
            }
            Caption { font.pixelSize: 20; text: "PM2.5 " + (weather.air.pm25 || "-") + "   PM10 " + (weather.air.pm10 || "-") }
            Caption { font.pixelSize: 20; text: "NO2 " + (weather.air.no2 || "-") + "   O3 " + (weather.air.o3 || "-") }
            Caption { font.pixelSize: 20; text: "SO2 " + (weather.air.so2 || "-") + "   CO " + (weather.air.co || "-") }
        }
    }

    Row {
        objectName: "forecast"
        x: 40; y: 320
        spacing: 12
        Repeater {
            model: weather.days
            Rectangle {
                width: 190; height: 300
                radius: 12
                color: "#26323e"
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    spacing: 14
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; font.family: "WenQuanYi Zen Hei"; text: modelData[4] }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 26; text: modelData[0] }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 18; color: "#a8c0d8"; text: "code " + modelData[1] }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 28; text: modelData[2] + " / " + modelData[3] }
                }
            }
        }
    }
}
