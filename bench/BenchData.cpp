/*
 * Builds JSON answers in memory, so that the benchmarks have input of a chosen size without a
 * phone. Each function writes a fixed head from string literals, formats its entries one at a time
 * into a stack buffer, appends them to the string and closes the array and the object. The
 * separator is empty for entry 0 and a comma after that, which keeps the array valid. The
 * functions share no state, and equal arguments give equal text.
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
    // Seven days, 05-06 to 05-12; the bound must agree with the forecast_count written in the head
    // above. The remainders vary the values from day to day: day 5 gets max 23, min 10 and code_d
    // 100.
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
        // The running index makes each name unique although the stems repeat: entry 9 is 北京9 in
        // area 四川, with code CN101070110. A count of 0 leaves an empty array.
        std::snprintf(city, sizeof city, R"(%s{"area": "%s", "name": "%s%d", "code": "CN101%06d"})", i ? ", " : "",
                      areas[i % 6], names[i % 8], i, 70101 + i);
        json += city;
    }
    json += "]}";
    return json;
}

std::string albumTracksJson(int page, int tracks, int total, int firstId)
{
    std::string json = R"({"answer": "album_browse", "code": "0", "album_id": 4012, "page": )" + std::to_string(page) +
                       R"(, "total": )" + std::to_string(total) + R"(, "count": )" + std::to_string(tracks) +
                       R"(, "tracks": [)";
    // Only firstId and i shape the entries; page and total are merely reported in the head. The
    // caller has to choose a firstId that fits the page, or the ids of two pages overlap.
    for (int i = 0; i < tracks; ++i) {
        const int id = firstId + i;
        char track[512];
        std::snprintf(track, sizeof track,
                      R"(%s{"announcer": "主播", "track_intro": "第%d集的简介", )"
                      R"("cover_url_small": "http://img.radio/track/%d_small.jpg", "duration": %d, )"
                      R"("album_title": "大侦探福尔摩斯", "track_tags": "悬疑", "play_count": %d, )"
                      R"("cover_url_large": "http://img.radio/track/%d_large.jpg", "album_id": 4012, "id": %d, )"
                      R"("track_title": "第%d集 血字的研究"})",
                      i ? ", " : "", id, id, 900 + i * 7, 3000 + i, id, id, id);
        json += track;
    }
    json += "]}";
    return json;
}

std::string searchTracksJson(int page, int tracks, int total, int firstId)
{
    std::string json = R"({"answer": "search_tracks", "code": "0", "keyword": "三国", "page": )" + std::to_string(page) +
                       R"(, "total": )" + std::to_string(total) + R"(, "count": )" + std::to_string(tracks) +
                       R"(, "tracks": [)";
    for (int i = 0; i < tracks; ++i) {
        const int id = firstId + i;
        // The limit is in bytes, and a Chinese character takes three in UTF-8. snprintf would cut
        // a longer entry short and leave the JSON unclosed, so enlarge the buffer along with the
        // text.
        char track[640];
        std::snprintf(track, sizeof track,
                      R"(%s{"track_title": "第%d回 宴桃园豪杰三结义", "track_tags": "评书", )"
                      R"("track_intro": "话说天下大势，分久必合，合久必分。周末七国分争，并入于秦。第%d回", )"
                      R"("duration": %d, "cover_url_small": "http://img.radio/track/%d_small.jpg", )"
                      R"("cover_url_middle": "http://img.radio/track/%d_middle.jpg", "play_count": %d, )"
                      R"("id": %d, "album_id": 5001, "album_title": "三国演义"})",
                      i ? ", " : "", id, id, 1500 + i, id, id, 5200 + i, id);
        json += track;
    }
    json += "]}";
    return json;
}

} // namespace tavrelbench
