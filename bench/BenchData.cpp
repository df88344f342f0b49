/*
 * Builds the JSON answers the benchmarks parse, each by appending to one string: a fixed header,
 * then the array's entries formatted one at a time in a stack buffer, then the closing brackets.
 * The text depends on nothing but the argument, so a product benchmark and its floor work on equal
 * input.
 */
#include "BenchData.h"

#include <cstdio>

namespace tavrelbench {

std::string weatherDetailJson()
{
    std::string json =
        R"({"result": "0", "city": "沈阳", "week": "星期一", "time": "2024-05-06 10:00",)"
        R"( "weather_id": "01", "weather": "多云", "temp": "18", "l_tmp": "9", "h_tmp": "21",)"
        R"( "wind_direction": "南风", "wind_power": "3级", "air_quality": "良", "aqi": "62",)"
        R"( "co": "0.6", "no2": "31", "o3": "80", "pm10": "71", "pm25": "45", "so2": "9",)"
        R"( "sr": "04:32", "ss": "19:03", "spd": "12", "fl": "17", "hum": "40", "pres": "1012",)"
        R"( "vis": "10", "pop": "0", "pcpn": "0.0", "forecast_count": 7, "forecast": [)";
    // The bound has to agree with the forecast_count of 7 in the header text. For d = 4 the entry
    // reads date 05-10, max 22, min 9, code_d 104.
    for (int d = 0; d < 7; ++d) {
        char day[128];
        std::snprintf(day, sizeof day, R"(%s{"date": "05-%02d", "max": "%d", "min": "%d", "code_d": "10%d", "code_n": "100"})",
                      d ? ", " : "", 6 + d, 21 + d % 3, 9 + d % 4, d % 5);
        json += day;
    }
    json += "]}";
    return json;
}

std::string cityListJson(int cities)
{
    static const char *const areas[] = {"辽宁", "北京", "广东", "四川", "浙江", "黑龙江"};
    static const char *const names[] = {"沈阳", "北京", "广州", "成都", "杭州", "哈尔滨", "大连", "深圳"};
    std::string json = R"({"result": "0", "count": )" + std::to_string(cities) + R"(, "citys": [)";
    for (int i = 0; i < cities; ++i) {
        char city[160];
        // The index behind the name keeps names distinct although the eight base names repeat: i =
        // 9 gives area 四川, name 北京9, code CN101070110.
        std::snprintf(city, sizeof city, R"(%s{"area": "%s", "name": "%s%d", "code": "CN101%06d"})", i ? ", " : "",
                      areas[i % 6], names[i % 8], i, 70101 + i);
        json += city;
    }
    json += "]}";
    return json;
}

} // namespace tavrelbench
