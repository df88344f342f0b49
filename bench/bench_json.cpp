// The JSON message library stand-in (q51t_parse_json_msg, then q51t_delete_json_msg) beside
// QJsonDocument::fromJson with a walk that reads every value, and beside nlohmann-json's
// parse into its document tree, for the weather detail answer and a 404-city list.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <nlohmann/json.hpp>

#include <string>

#include "BenchData.h"
#include "BenchMain.h"
#include "q51tmsg.h"

namespace {

// The kind tells the parser which answer shape to expect, so it has to fit the text that the same
// Answer entry generates.
constexpr int kWeatherDetail = 4;
constexpr int kHotCitys = 3;

// Holds a generator instead of the text, so each benchmark builds its own copy before its timed
// loop starts.
struct Answer {
    const char *name;
    int kind;
    std::string (*json)();
};

// Gives cityListJson the signature without arguments that Answer::json needs.
std::string hotCitys()
{
    return tavrelbench::cityListJson(404);
}

const Answer kAnswers[] = {
    {"weather_detail", kWeatherDetail, tavrelbench::weatherDetailJson},
    {"hot_citys_404", kHotCitys, hotCitys},
};

// Reads every value of a document, as a consumer of a QJsonDocument would.
long walk(const QJsonValue &value)
{
    // The sum exists to make every value count towards a result the compiler must compute. {"a":
    // "xy", "b": 7} gives 2 + 7 = 9; booleans and nulls add 0.
    switch (value.type()) {
    case QJsonValue::Object: {
        long n = 0;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            n += walk(it.value());
        return n;
    }
    case QJsonValue::Array: {
        long n = 0;
        const QJsonArray array = value.toArray();
        for (const QJsonValue &v : array)
            n += walk(v);
        return n;
    }
    case QJsonValue::String: return value.toString().size();
    case QJsonValue::Double: return value.toInt();
    default: return 0;
    }
}

void jsonProduct(benchmark::State &state, const Answer &answer)
{
    const std::string json = answer.json();
    for (auto _ : state) {
        void *record = nullptr;
        // SkipWithError does not leave the loop by itself, hence the break. Parsing and deleting
        // are timed together, and each record is gone before the next is made.
        if (q51t_parse_json_msg(json.c_str(), &record, answer.kind) != 0) {
            state.SkipWithError("the answer did not parse");
            break;
        }
        tavrelbench::keep(record);
        q51t_delete_json_msg(record);
    }
}

void jsonFloorQt(benchmark::State &state, const Answer &answer)
{
    const QByteArray json = QByteArray::fromStdString(answer.json());
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        tavrelbench::keep(walk(document.object()));
    }
}

void jsonFloorNlohmann(benchmark::State &state, const Answer &answer)
{
    const std::string json = answer.json();
    for (auto _ : state) {
        // With exceptions turned off, malformed text yields a discarded value instead of a throw.
        // Parsing already builds the whole tree, so no walk follows; size() merely gives keep()
        // something to hold.
        const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
        tavrelbench::keep(document.size());
    }
}

// Initializing this constant registers the benchmarks before main() runs them. The names built
// here, such as json_weather_detail/product, have to match those in the goals table of
// bench_report.cpp.
const int kRegistered = [] {
    for (const Answer &answer : kAnswers) {
        const std::string path = std::string("json_") + answer.name;
        benchmark::RegisterBenchmark((path + "/product").c_str(), jsonProduct, answer);
        benchmark::RegisterBenchmark((path + "/floor_qt").c_str(), jsonFloorQt, answer);
        benchmark::RegisterBenchmark((path + "/floor_nlohmann").c_str(), jsonFloorNlohmann, answer);
    }
    return 0;
}();

} // namespace
