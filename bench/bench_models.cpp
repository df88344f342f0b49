// Record -> model builders: the feature library's model getter, which empties its model and adds
// a row per entry of the held record, beside a bare loop that reads the same words and appends
// the same cells through the same CListModel calls. The record is parsed outside the timing.
#include <QString>

#include <string>

#include "BenchData.h"
#include "BenchMain.h"
#include "WeatherLib_Tavrel.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

namespace {

// ---- hot cities (404 entries): two cells, name and code ----

constexpr int kHotCitys = 404;

void hotCitysProduct(benchmark::State &state)
{
    const std::string json = tavrelbench::cityListJson(kHotCitys);
    WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
    for (auto _ : state) {
        state.PauseTiming();
        lib->parseWeatherHotCitysJsonData(json.c_str());
        state.ResumeTiming();
        tavrelbench::keep(lib->GetHotCitysListModel());
    }
    if (lib->getHotCitysList()->rowCount() != kHotCitys)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(hotCitysProduct)->Name("model_hot_citys_404/product");

void hotCitysFloor(benchmark::State &state)
{
    constexpr int kCountWord = 4, kCitysWord = 5, kCityWords = 3, kName = 1, kCode = 2;
    const std::string json = tavrelbench::cityListJson(kHotCitys);
    CListModel model(2);
    for (auto _ : state) {
        state.PauseTiming();
        void *record = nullptr;
        q51t_parse_json_msg(json.c_str(), &record, 3);
        state.ResumeTiming();
        model.removeAll();
        const q51t_word_t *citys = q51t_items(record, kCitysWord);
        const int n = static_cast<int>(q51t_int(record, kCountWord));
        for (int i = 0; i < n; ++i) {
            const q51t_word_t *city = citys + i * kCityWords;
            const QString name = QString::fromUtf8(q51t_text(city, kName));
            const QString code = QString::fromUtf8(q51t_text(city, kCode));
            auto *item = new CListItem;
            item->pushData(DATA_TYPE_STRING, name.utf16(), name.size());
            item->pushData(DATA_TYPE_STRING, code.utf16(), code.size());
            model.addItem(item);
        }
        q51t_delete_json_msg(record);
    }
    if (model.rowCount() != kHotCitys)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(hotCitysFloor)->Name("model_hot_citys_404/floor");

} // namespace
