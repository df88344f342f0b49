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
    property bool failed: false
    property bool askedWhere: false
    property int cityCount: tavrelControl.QML_WeatherCity_count()

    // The weather conditions, by the phone's codes: today's (two digits) and the forecast's.
    readonly property var conditions: [
        { today: ["00"], day: ["100", "900"], en: "Sunny", zh: "晴", picture: "sunny" },
        { today: ["01"], day: ["101"], en: "Cloudy", zh: "多云", picture: "cloudy" },
        { today: [], day: ["102", "103"], en: "Partly cloudy", zh: "晴间多云", picture: "partly_cloudy" },
        { today: ["02"], day: ["104"], en: "Overcast", zh: "阴", picture: "overcast" },
        { today: ["03"], day: ["300", "301"], en: "Showers", zh: "阵雨", picture: "shower" },
        { today: ["04", "05"], day: ["302", "303", "304"], en: "Thunderstorm", zh: "雷阵雨", picture: "thunderstorm" },
        { today: ["07"], day: ["305", "309"], en: "Light rain", zh: "小雨", picture: "rain" },
        { today: ["08"], day: ["306", "399"], en: "Rain", zh: "中雨", picture: "rain" },
        { today: ["09", "10", "11", "12"], day: ["307", "308", "310", "311", "312"], en: "Heavy rain", zh: "大雨", picture: "rain" },
        { today: ["06"], day: ["404", "405", "406"], en: "Sleet", zh: "雨夹雪", picture: "sleet" },
        { today: ["13", "14"], day: ["400", "407"], en: "Light snow", zh: "小雪", picture: "snow" },
        { today: ["15", "16", "17"], day: ["401", "402", "403", "499"], en: "Snow", zh: "雪", picture: "snow" },
        { today: ["18"], day: ["500", "501"], en: "Fog", zh: "雾", picture: "fog" },
        { today: ["53"], day: ["502"], en: "Haze", zh: "霾", picture: "haze" }
    ]
    function condition(code, today) {
        for (var i = 0; i < conditions.length; ++i)
            if ((today ? conditions[i].today : conditions[i].day).indexOf(String(code)) >= 0)
                return conditions[i]
        return { en: "Unknown weather", zh: "天气未知", picture: "unknown" }
    }
    function conditionName(code, today) {
        var c = condition(code, today)
        return unit.tr(c.en, c.zh)
    }
    function conditionPicture(code, today) {
        return headUnit.picture("images/Tavrel/Weather/P4Q_Weather_" + condition(code, today).picture + ".png")
    }
    // Week days, air quality and wind as the phone and the library name them, in the screen's
    // language; a text not in the tables is shown as given.
    readonly property var words: ({
        "星期一": "Monday", "星期二": "Tuesday", "星期三": "Wednesday", "星期四": "Thursday",
        "星期五": "Friday", "星期六": "Saturday", "星期日": "Sunday", "星期天": "Sunday",
        "优": "Excellent", "良": "Good", "轻度污染": "Lightly polluted", "中度污染": "Moderately polluted",
        "重度污染": "Heavily polluted", "严重污染": "Severely polluted",
        "北风": "North wind", "南风": "South wind", "东风": "East wind", "西风": "West wind",
        "东北风": "Northeast wind", "东南风": "Southeast wind", "西北风": "Northwest wind", "西南风": "Southwest wind",
        "无持续风向": "Variable wind", "旋转风": "Whirlwind", "微风": "Light breeze"
    })
    function word(text) {
        var t = String(text || "")
        return unit.tr(words[t] || t, t)
    }
    function windPower(text) {
        var m = /^([0-9]+(-[0-9]+)?)级$/.exec(String(text || ""))
        return m ? unit.tr("force " + m[1], m[1] + " 级") : String(text || "")
    }
    function temperature(value) { return (value && value !== "--" ? value : "-") + "°C" }

    function showCity(index) {
        var n = tavrelControl.QML_WeatherCity_count()
        cityCount = n
        if (n <= 0)
            return
        cityIndex = ((index % n) + n) % n
        tavrelControl.QML_WeatherCity_setClickIndex(cityIndex)
        request.start()
        tavrelControl.QML_NIF_WEATHER_RequestWeather(cityIndex)
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (!askedWhere) {
            askedWhere = true
            request.start()
            tavrelControl.QML_NIF_WEATHER_GetCurrentCity()
            silentPhone.start()
            return
        }
        showCity(tavrelControl.QML_WeatherCity_getClickIndex())
    }

    PhoneWait { id: request; unit: weather.unit }
    Timer {
        id: silentPhone
        interval: 3000
        onTriggered: weather.showCity(tavrelControl.QML_WeatherCity_getClickIndex())
    }

    Connections {
        target: tavrelControl
        function onSignal_GetWeatherInfoResult(iRslt) {
            request.answered()
            weather.failed = iRslt !== 0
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
                              windDirection: Temp_wind_direct, windPower: Temp_wind_power, quality: Temp_air_quality,
                              aqi: Temp_aqi, sunrise: Temp_sr, sunset: Temp_ss, feels: Temp_fl,
                              humidity: Temp_hum, pressure: Temp_pres, visibility: Temp_vis, rain: Temp_pop }
            weather.days = [[d1, c1, n1, x1, w1], [d2, c2, n2, x2, w2], [d3, c3, n3, x3, w3],
                            [d4, c4, n4, x4, w4], [d5, c5, n5, x5, w5], [d6, c6, n6, x6, w6]]
        }
        function onSignalUpdateWeatherAirDetailInfo(Temp_pm10, Temp_pm25, Temp_co, Temp_no2, Temp_o3, Temp_so2) {
            weather.air = { pm10: Temp_pm10, pm25: Temp_pm25, co: Temp_co, no2: Temp_no2, o3: Temp_o3, so2: Temp_so2 }
        }
    }

    HuButton {
        objectName: "previousCity"
        x: 40; y: 16; implicitWidth: 80
        text: "<"
        enabled: weather.cityCount > 1
        onClicked: weather.showCity(weather.cityIndex - 1)
    }
    Caption {
        objectName: "weatherCity"
        x: 140; y: 14; width: 620
        font.pixelSize: 44
        font.family: "WenQuanYi Zen Hei"
        text: (weather.today.city || "--") + "  " + weather.word(weather.today.week)
    }
    HuButton {
        objectName: "nextCity"
        x: 780; y: 16; implicitWidth: 80
        text: ">"
        enabled: weather.cityCount > 1
        onClicked: weather.showCity(weather.cityIndex + 1)
    }
    HuButton { x: 900; y: 16; text: weather.unit.tr("Cities", "城市"); onClicked: weather.unit.openScreen("cities") }
    Caption {
        objectName: "weatherState"
        x: 40; y: 84; width: 1200
        color: "#a8c0d8"
        text: request.unanswered ? request.label("")
              : weather.failed ? weather.unit.tr("No weather for this city", "暂无该城市的天气")
              : request.waiting ? weather.unit.tr("Loading the weather…", "正在获取天气…")
              : weather.unit.tr("City " + (weather.cityIndex + 1) + " of " + weather.cityCount,
                                "第 " + (weather.cityIndex + 1) + " 个城市，共 " + weather.cityCount + " 个")
                + (weather.today.time ? weather.unit.tr(", updated ", "，更新于 ") + weather.today.time : "")
    }

    Picture {
        objectName: "weatherPicture"
        x: 40; y: 128; width: 120; height: 120
        visible: weather.today.id !== undefined
        source: visible ? weather.conditionPicture(weather.today.id, true) : ""
    }
    Caption {
        objectName: "weatherTemp"
        x: 180; y: 128
        font.pixelSize: 88
        text: weather.temperature(weather.today.temp)
    }
    Caption {
        objectName: "weatherCondition"
        x: 470; y: 132; width: 380
        font.pixelSize: 32
        text: weather.today.id !== undefined ? weather.conditionName(weather.today.id, true) + "  "
                                               + (weather.today.low || "-") + " ~ " + weather.temperature(weather.today.high)
                                             : ""
    }
    Caption {
        objectName: "weatherWind"
        x: 470; y: 184; width: 380
        text: weather.today.id !== undefined ? weather.word(weather.today.windDirection) + " " + weather.windPower(weather.today.windPower)
                                             : ""
    }
    Caption {
        x: 40; y: 262; width: 820
        text: weather.today.id === undefined ? ""
              : weather.unit.tr("Humidity " + (weather.today.humidity || "-") + "%   Sunrise " + (weather.today.sunrise || "-")
                                + "   Sunset " + (weather.today.sunset || "-"),
                                "湿度 " + (weather.today.humidity || "-") + "%   日出 " + (weather.today.sunrise || "-")
                                + "   日落 " + (weather.today.sunset || "-"))
    }

    Rectangle {
        objectName: "weatherAir"
        x: 880; y: 100; width: 370; height: 200
        radius: 12
        color: "#1f3a5a"
        visible: weather.today.id !== undefined
        Column {
            x: 16; y: 14
            spacing: 10
            Caption {
                width: 340
                font.pixelSize: 30
                text: "AQI " + (weather.today.aqi || "-") + "  " + weather.word(weather.today.quality)
            }
            Caption { text: "PM2.5 " + (weather.air.pm25 || "-") + "   PM10 " + (weather.air.pm10 || "-") }
            Caption { text: "NO2 " + (weather.air.no2 || "-") + "   O3 " + (weather.air.o3 || "-") }
        }
    }

    Row {
        objectName: "forecast"
        x: 40; y: 320
        spacing: 12
        Repeater {
            model: weather.days
            Rectangle {
                readonly property bool known: modelData[0] !== "--"
                width: 190; height: 300
                radius: 12
                color: "#26323e"
                visible: known
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    spacing: 8
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; text: weather.word(modelData[4]) }
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; color: "#a8c0d8"; text: modelData[0] }
                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 80; height: 80
                        source: weather.conditionPicture(modelData[1], false)
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180
                        horizontalAlignment: Text.AlignHCenter
                        text: weather.conditionName(modelData[1], false)
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        font.pixelSize: 28
                        text: modelData[2] + " ~ " + weather.temperature(modelData[3])
                    }
                }
            }
        }
    }
}
