import QtQuick 2.15
import QtQuick.Window 2.15

// An HMI screen written against the controller alone, as the head unit's HMI host publishes it
// (context property `tavrelControl`): the guidance texts of the drive and the weather detail of
// the first saved city. Run it on the desk against the scripted phone:
//
//   tavrel-host --qml demo/example/DeskScreen.qml
//
// docs/QML_API.md lists every member used here.
Window {
    id: desk
    width: 1280
    height: 720
    visible: true
    color: "#14202c"
    title: "Desk kit example"

    // ---- guidance ----
    property string turnDistance: ""
    property string remaining: ""
    property string timeLeft: ""
    property string road: tavrelControl.QML_getInitCurrentName()
    property var guidePoints: []

    // ---- weather ----
    property var today: null
    property var forecast: []
    property string pm25: ""

    function guideLine(name, dist, unit) { return dist + " " + unit + "   " + name }

    Component.onCompleted: {
        // What the phone said before this screen was there, then the first saved city's weather.
        tavrelControl.QML_GetGuideDataInfo()
        tavrelControl.QML_NIF_WEATHER_RequestWeather(0)
    }

    Connections {
        target: tavrelControl
        function onSignal_UpdateGuideData(iPointKind, qDistFromCar, qDistType, qRestDist, qRestType, iRestTime_h, iRestTime_m) {
            if (qDistFromCar === "")
                return   // no guidance yet
            desk.turnDistance = qDistFromCar + " " + qDistType
            desk.remaining = qRestDist + " " + qRestType
            desk.timeLeft = iRestTime_h + " h " + iRestTime_m + " min"
        }
        function onSignal_GetBigRouteInfo(iGuideCount, iPointKind, qName, qDist, qDistType) {
            desk.guidePoints = [desk.guideLine(qName, qDist, qDistType)]
        }
        function onSignal_GetMiddleRouteInfo(iPointKind, qName, qDist, qDistType) {
            desk.guidePoints = desk.guidePoints.slice(0, 1).concat([desk.guideLine(qName, qDist, qDistType)])
        }
        function onSignal_GetSmallRouteInfo(iPointKind, qName, qDist, qDistType) {
            desk.guidePoints = desk.guidePoints.slice(0, 2).concat([desk.guideLine(qName, qDist, qDistType)])
        }
        function onSignal_UpdateCurrPosName(qCurrPosName) { desk.road = qCurrPosName }

        function onSignal_GetWeatherInfoResult(iRslt) {
            if (iRslt === 0) {
                tavrelControl.QML_updateWeatherDetail()
                tavrelControl.QML_updateWeatherAirDetail()
            }
        }
        function onSignalUpdateWeatherDetailInfo(Temp_city, Temp_date, Temp_time, Temp_weather_id, Temp_weather, Temp_temp,
                                                 Temp_l_tmp, Temp_h_tmp, Temp_wind_direct, Temp_wind_power,
                                                 Temp_air_quality, Temp_aqi, Temp_sr, Temp_ss, Temp_spd, Temp_fl,
                                                 Temp_hum, Temp_pres, Temp_vis, Temp_pop, Temp_pcpn,
                                                 d1, c1, n1, x1, w1, d2, c2, n2, x2, w2, d3, c3, n3, x3, w3,
                                                 d4, c4, n4, x4, w4, d5, c5, n5, x5, w5, d6, c6, n6, x6, w6) {
            desk.today = { city: Temp_city, week: Temp_date, weather: Temp_weather, temp: Temp_temp,
                           low: Temp_l_tmp, high: Temp_h_tmp, wind: Temp_wind_direct + " " + Temp_wind_power,
                           aqi: Temp_aqi, humidity: Temp_hum, sunrise: Temp_sr, sunset: Temp_ss }
            desk.forecast = [[d1, n1, x1, w1], [d2, n2, x2, w2], [d3, n3, x3, w3],
                             [d4, n4, x4, w4], [d5, n5, x5, w5], [d6, n6, x6, w6]]
        }
        function onSignalUpdateWeatherAirDetailInfo(Temp_pm10, Temp_pm25, Temp_co, Temp_no2, Temp_o3, Temp_so2) {
            desk.pm25 = Temp_pm25
        }
    }

    Column {
        x: 40; y: 32; width: 560
        spacing: 14
        Text { text: "Guidance"; color: "#7fb2e5"; font.pixelSize: 34; font.bold: true }
        Text { objectName: "turn"; text: "Next turn in " + (desk.turnDistance || "--"); color: "white"; font.pixelSize: 40 }
        Text { objectName: "road"; text: "On " + (desk.road || "--"); color: "white"; font.pixelSize: 30 }
        Text { text: "Remaining " + (desk.remaining || "--") + "   " + desk.timeLeft; color: "white"; font.pixelSize: 30 }
        Repeater {
            model: desk.guidePoints
            Text { text: modelData; color: "#d8e4f0"; font.pixelSize: 28 }
        }
    }

    Column {
        x: 660; y: 32; width: 580
        spacing: 14
        Text { text: "Weather"; color: "#7fb2e5"; font.pixelSize: 34; font.bold: true }
        Text {
            text: desk.today ? desk.today.city + "  " + desk.today.week + "  " + desk.today.weather : "Asking the phone..."
            color: "white"; font.pixelSize: 30; font.family: "WenQuanYi Zen Hei"
        }
        Text {
            objectName: "temperature"
            text: desk.today ? desk.today.temp + "°C   " + desk.today.low + " ~ " + desk.today.high + "°C" : ""
            color: "white"; font.pixelSize: 40
        }
        Text {
            text: desk.today ? "Humidity " + desk.today.humidity + "%   AQI " + desk.today.aqi + "   PM2.5 " + desk.pm25 : ""
            color: "white"; font.pixelSize: 28
        }
        Text {
            text: desk.today ? "Sunrise " + desk.today.sunrise + "   Sunset " + desk.today.sunset : ""
            color: "white"; font.pixelSize: 28
        }
        Repeater {
            model: desk.forecast
            Text {
                text: modelData[0] + "   " + modelData[1] + " ~ " + modelData[2] + "°C   " + modelData[3]
                color: "#d8e4f0"; font.pixelSize: 26; font.family: "WenQuanYi Zen Hei"
            }
        }
    }
}
