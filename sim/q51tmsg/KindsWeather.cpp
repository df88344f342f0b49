// Record kinds of the weather answers: 3 hot cities, 4 weather detail, 19 city search,
// 20 current city.
#include "Q51tSchema.h"

namespace {

using q51tsim::Field;
using q51tsim::Schema;
using q51tsim::WordType;

// ---- kind 4: weather detail ----
// {"result": "0", "city": "沈阳", "week": "星期一", "time": "2024-05-06 10:00",
//  "weather_id": "01", "weather": "多云", "temp": "18", "l_tmp": "9", "h_tmp": "21",
//  "wind_direction": "南风", "wind_power": "3级", "air_quality": "良", "aqi": "62",
//  "co": "0.6", "no2": "31", "o3": "80", "pm10": "71", "pm25": "45", "so2": "9",
//  "sr": "04:32", "ss": "19:03", "spd": "12", "fl": "17", "hum": "40", "pres": "1012",
//  "vis": "10", "pop": "0", "pcpn": "0.0",
//  "forecast": [{"date": "05-06", "max": "21", "min": "9", "code_d": "101", "code_n": "100"}, ...]}
// "forecast"[0] is today; word 31 counts the days built, today included. An optional
// "forecast_count" may lower that count (see Q51tSchema.h).
const Field kForecastDay[] = {
    {0, "date", WordType::Text, nullptr},
    {1, "max", WordType::Text, nullptr},
    {2, "min", WordType::Text, nullptr},
    {3, "code_d", WordType::Text, nullptr},
    {4, "code_n", WordType::Text, nullptr},
};
const Schema kForecastDaySchema = Q51T_SCHEMA(0, 5, kForecastDay);

const Field kWeatherDetail[] = {
    {2, "result", WordType::Text, nullptr},
    {4, "city", WordType::Text, nullptr},
    {5, "week", WordType::Text, nullptr},
    {6, "time", WordType::Text, nullptr},
    {7, "weather_id", WordType::Text, nullptr},
    {8, "weather", WordType::Text, nullptr},
    {9, "temp", WordType::Text, nullptr},
    {10, "l_tmp", WordType::Text, nullptr},
    {11, "h_tmp", WordType::Text, nullptr},
    {12, "wind_direction", WordType::Text, nullptr},
    {13, "wind_power", WordType::Text, nullptr},
    {14, "air_quality", WordType::Text, nullptr},
    {15, "aqi", WordType::Text, nullptr},
    {16, "co", WordType::Text, nullptr},
    {17, "no2", WordType::Text, nullptr},
    {18, "o3", WordType::Text, nullptr},
    {19, "pm10", WordType::Text, nullptr},
    {20, "pm25", WordType::Text, nullptr},
    {21, "so2", WordType::Text, nullptr},
    {22, "sr", WordType::Text, nullptr},
    {23, "ss", WordType::Text, nullptr},
    {24, "spd", WordType::Text, nullptr},
    {25, "fl", WordType::Text, nullptr},
    {26, "hum", WordType::Text, nullptr},
    {27, "pres", WordType::Text, nullptr},
    {28, "vis", WordType::Text, nullptr},
    {29, "pop", WordType::Text, nullptr},
    {30, "pcpn", WordType::Text, nullptr},
    {31, "forecast_count", WordType::Int, nullptr},
    {32, "forecast", WordType::Items, &kForecastDaySchema, 31},
};
const Schema kWeatherDetailSchema = Q51T_SCHEMA(4, 33, kWeatherDetail);

// ---- kinds 3 and 19: hot cities and city search, the same layout ----
// {"result": "0",
//  "citys": [{"area": "辽宁", "name": "沈阳", "code": "CN101070101"},
//            {"area": "北京", "name": "北京", "code": "CN101010100"}]}
// Word 4 counts the cities built; an optional "count" may lower it (see Q51tSchema.h).
const Field kCity[] = {
    {0, "area", WordType::Text, nullptr},
    {1, "name", WordType::Text, nullptr},
    {2, "code", WordType::Text, nullptr},
};
const Schema kCitySchema = Q51T_SCHEMA(0, 3, kCity);

const Field kCityList[] = {
    {2, "result", WordType::Text, nullptr},
    {4, "count", WordType::Int, nullptr},
    {5, "citys", WordType::Items, &kCitySchema, 4},
};
const Schema kHotCitysSchema = Q51T_SCHEMA(3, 6, kCityList);
const Schema kSearchCitysSchema = Q51T_SCHEMA(19, 6, kCityList);

// ---- kind 20: current city ----
// {"result": "0", "location": [{"province": "辽宁省", "city": "沈阳市"}]}
// Word 5 points to the phone's city: the first entry of "location" (null without one).
const Field kLocation[] = {
    {0, "province", WordType::Text, nullptr},
    {1, "city", WordType::Text, nullptr},
};
const Schema kLocationSchema = Q51T_SCHEMA(0, 2, kLocation);

const Field kCurrentCity[] = {
    {2, "result", WordType::Text, nullptr},
    {5, "location", WordType::Entry, &kLocationSchema},
};
const Schema kCurrentCitySchema = Q51T_SCHEMA(20, 6, kCurrentCity);

const Schema *const kWeatherKinds[] = {
    &kHotCitysSchema, &kWeatherDetailSchema, &kSearchCitysSchema, &kCurrentCitySchema,
};
const q51tsim::KindRegistrar kRegistrar(kWeatherKinds);

} // namespace
