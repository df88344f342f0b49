// Record -> model builders: the feature library's model getter, which empties its model and adds
// a row per entry of the held record, beside a bare loop that reads the same words and appends
// the same cells through the same CListModel calls. The record is parsed outside the timing.
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "BenchData.h"
#include "BenchMain.h"
#include "core/FixedText.h"
#include "hmi/ListModel.h"
#include "core/ImageFiles.h"
#include "music/BaiduMusicLib_Tavrel.h"
#include "navigation/ALLib_Tavrel.h"
#include "news/NewsLib_Tavrel.h"
#include "news/NewsTextLayout.h"
#include "NifSim.h"
#include "q51tmsg.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "weather/WeatherLib_Tavrel.h"

namespace {

// ---- hot cities (404 entries): two cells, name and code ----

constexpr int kHotCitys = 404;

// Times the getter alone: the record is parsed anew in every iteration while the clock is stopped,
// and the getter then rebuilds the model from it.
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
    // Checked once, after the loop, so it costs no measured time. SkipWithError marks the run as
    // failed, so a getter that builds too few or too many rows does not pass for a fast one.
    if (lib->getHotCitysList()->rowCount() != kHotCitys)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(hotCitysProduct)->Name("model_hot_citys_404/product");

// Does by hand what the getter is timed for: empties the model, walks the words of the parsed
// record and appends two cells per city.
void hotCitysFloor(benchmark::State &state)
{
    // Positions counted in words: the first two index the record itself, kCityWords is the
    // distance from one city to the next, and the last two index a city. They must follow the
    // record layout of the kind passed to the parser below.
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
            // The cities lie one after another, three words each: city 2 starts at word 6, so its
            // name is word 7 and its code word 8.
            const q51t_word_t *city = citys + i * kCityWords;
            const QString name = QString::fromUtf8(q51t_text(city, kName));
            const QString code = QString::fromUtf8(q51t_text(city, kCode));
            auto *item = new CListItem;
            item->pushData(DATA_TYPE_STRING, name.utf16(), name.size());
            item->pushData(DATA_TYPE_STRING, code.utf16(), code.size());
            model.addItem(item);
        }
        // Every iteration parses a record of its own, so each must be released before the pointer
        // goes out of scope, or the loop would leak one per iteration.
        q51t_delete_json_msg(record);
    }
    if (model.rowCount() != kHotCitys)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(hotCitysFloor)->Name("model_hot_citys_404/floor");

// ---- navigation: the nationwide city list (404 kind entries held in the store): name and
// code, 15 characters each ----

std::vector<KindEntry> nationwideCitys()
{
    // Sized up front, so that the loop can write into the entries' fixed character arrays in
    // place.
    std::vector<KindEntry> entries(404);
    for (int i = 0; i < 404; ++i) {
        // The index makes the names distinct: 哈尔滨市0, 沈阳市1, 哈尔滨市2. snprintf stays within the array
        // and ends the text with a zero.
        std::snprintf(entries[i].acName, sizeof entries[i].acName, "%s%d", i % 2 ? "沈阳市" : "哈尔滨市", i);
        // Six digits throughout, from 110000 to 150300, so all codes take equally long to convert.
        entries[i].iCode = 110000 + i * 100;
    }
    return entries;
}

// The store is filled once, before the loop, and each call of the getter has to rebuild the whole
// model from it. Nothing is parsed here, so the clock never needs to stop.
void nationwideCitysProduct(benchmark::State &state)
{
    const std::vector<KindEntry> entries = nationwideCitys();
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    lib->stNCity.assign(entries.data(), static_cast<int>(entries.size()));
    for (auto _ : state)
        tavrelbench::keep(lib->getAddrNCityListModel());
    // This calls the getter once more, outside the timing, and so checks a model rebuilt after the
    // loop.
    if (lib->getAddrNCityListModel()->rowCount() != 404)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(nationwideCitysProduct)->Name("model_nationwide_citys_404/product");

// Builds the two columns directly from the entries, without going through the library's store.
void nationwideCitysFloor(benchmark::State &state)
{
    constexpr int kWidth = 15;
    const std::vector<KindEntry> entries = nationwideCitys();
    CListModel model(2);
    for (auto _ : state) {
        model.removeAll();
        for (const KindEntry &entry : entries) {
            const QString name = tavrel::fixedText(entry.acName);
            const QString code = QString::number(entry.iCode);
            auto *item = new CListItem;
            item->pushData(DATA_TYPE_STRING, name.utf16(), kWidth);
            item->pushData(DATA_TYPE_STRING, code.utf16(), kWidth);
            model.addItem(item);
        }
    }
    if (model.rowCount() != 404)
        state.SkipWithError("the model does not hold every city");
}
BENCHMARK(nationwideCitysFloor)->Name("model_nationwide_citys_404/floor");

// ---- navigation: a keyword search's 101 results, entered page by page (20 a page) as their
// answers come: name, distance, longitude, latitude, address, 15 characters each ----

constexpr int kResults = PoiResultStore::iCapacity;
// Rounds up, so that a partly filled last page counts: 101 results at 20 a page give (101 + 19) /
// 20 = 6 pages.
constexpr int kPages = (kResults + PoiResultStore::iPageSize - 1) / PoiResultStore::iPageSize;

// Writes all the entries at once but leaves the store's iCount alone; a caller that reads through
// the library must set it as the pages come in. Distances grow by 97 from 300 to 10000, so the
// distance texts differ from row to row.
void fillResults(PoiResultStore &store)
{
    for (int i = 0; i < kResults; ++i) {
        PoiEntry &e = store.astEntry[i];
        std::snprintf(e.acName, sizeof e.acName, "沈阳北站 %d号出口", i);
        std::snprintf(e.acAddress, sizeof e.acAddress, "辽宁省沈阳市沈河区北站路%d号", 100 + i);
        e.iDistance = 300 + i * 97;
        e.iLon = 123430000 + i;
        e.iLat = 41800000 + i;
    }
}

// Entries of page `page` as the store holds them once its answer is in.
int pageCount(int page)
{
    // The last page is short: five pages of 20 leave one entry for page 5, counted from 0. The row
    // checks below rely on these counts adding up to kResults.
    return PoiResultStore::spanOf(page, PoiResultStore::iPageSize).iCount;
}

// One iteration is a whole search: all the pages in order, with one getter call after each. The
// entries are in the store from the start, and only the count and the page number change between
// calls.
void searchResultsProduct(benchmark::State &state)
{
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    fillResults(lib->stSrchRslt);
    lib->iCrossRoadIndex = -1;
    for (auto _ : state) {
        for (int page = 0; page < kPages; ++page) {
            // Both fields must be set before the getter runs, as they are how it learns which page
            // has arrived.
            lib->stSrchRslt.iCount = pageCount(page);   // the page's answer is in
            lib->iSrchRsltPage = page;
            tavrelbench::keep(lib->getComListModel());
        }
    }
    // The getter runs again here with the last page still set, so the check passes only if that
    // extra call also leaves exactly kResults rows.
    if (lib->getComListModel()->rowCount() != kResults)
        state.SkipWithError("the model does not hold every result");
}
BENCHMARK(searchResultsProduct)->Name("model_search_results_101/product");

void searchResultsFloor(benchmark::State &state)
{
    constexpr int kWidth = 15;
    // Static storage keeps the store, with its entries for every result, off the stack.
    static PoiResultStore store;
    fillResults(store);
    CListModel model(5);
    for (auto _ : state) {
        for (int page = 0; page < kPages; ++page) {
            // Only the first page empties the model and later pages append, so that an iteration
            // ends with the rows of all pages and the next one starts afresh.
            if (page == 0)
                model.removeAll();
            // Entries are addressed by their place in the whole result: page 5 begins at entry 100
            // and, having one entry, ends there too.
            const int first = page * PoiResultStore::iPageSize;
            for (int i = first; i < first + pageCount(page); ++i) {
                const PoiEntry &entry = store.astEntry[i];
                // The order of this array is the order of the columns. Making these texts, the
                // distance included, is part of the timed work.
                const QString cells[] = {tavrel::fixedText(entry.acName), CALLib_Tavrel::distanceText(entry.iDistance),
                                         QString::number(entry.iLon), QString::number(entry.iLat),
                                         tavrel::fixedText(entry.acAddress)};
                auto *item = new CListItem;
                for (const QString &cell : cells)
                    item->pushData(DATA_TYPE_STRING, cell.utf16(), kWidth);
                model.addItem(item);
            }
        }
    }
    if (model.rowCount() != kResults)
        state.SkipWithError("the model does not hold every result");
}
BENCHMARK(searchResultsFloor)->Name("model_search_results_101/floor");

// ---- navigation: the user's 100 marks (name, id; the count asked of the phone-link service
// each time) and the 50 history destinations (name, id, date) ----

constexpr int kMarks = 100;
// At most 60, because history() below uses the entry index as the minute of a time.
constexpr int kHistory = 50;

// Ids run from 1000 to 1099, apart from the entry index, so the id column cannot be mistaken for a
// row number.
std::vector<MarkEntry> marks()
{
    std::vector<MarkEntry> entries(kMarks);
    for (int i = 0; i < kMarks; ++i) {
        entries[i].iId = 1000 + i;
        std::snprintf(entries[i].acName, sizeof entries[i].acName, "收藏点 %d 中街", i);
    }
    return entries;
}

// Returns the destinations by value, so each benchmark works on its own copy of the same data.
std::vector<HistoryDestEntry> history()
{
    std::vector<HistoryDestEntry> entries(kHistory);
    for (int i = 0; i < kHistory; ++i) {
        entries[i].iId = 500 + i;
        std::snprintf(entries[i].acName, sizeof entries[i].acName, "目的地 %d 号", i);
        // The remainder keeps the day within 1 to 28 and the index serves as the minute: entry 30
        // becomes 2024-05-03 10:30.
        std::snprintf(entries[i].acTime, sizeof entries[i].acTime, "2024-05-%02d 10:%02d", 1 + i % 28, i);
    }
    return entries;
}

// The service's call log grows with every call: emptied now and then, alike for both sides.
void trimCallLog(long iteration)
{
    // True once in 1024 iterations. Callers increment before the call, so the first clearing comes
    // at 1024 and not at the start. It runs inside the timed loop, where its cost is spread over
    // those iterations.
    if ((iteration & 1023) == 0)
        nifsim::clearLog();
}

// The rows depend on two sources that must agree: the marks put into the library's store and the
// count that the simulated service reports. Both are set to kMarks before the loop.
void marksProduct(benchmark::State &state)
{
    const std::vector<MarkEntry> entries = marks();
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    lib->stUserMark.assign(entries.data(), kMarks);
    nifsim::setResult("NIF_Poi_GetUserMarkCount", kMarks);
    long n = 0;
    for (auto _ : state) {
        trimCallLog(++n);
        tavrelbench::keep(lib->getUserMarkListModel());
    }
    if (lib->getUserMarkListModel()->rowCount() != kMarks)
        state.SkipWithError("the model does not hold every mark");
}
BENCHMARK(marksProduct)->Name("model_marks_100/product");

void marksFloor(benchmark::State &state)
{
    const std::vector<MarkEntry> entries = marks();
    // Set here again rather than relied on from marksProduct, since a benchmark filter can run
    // this one alone.
    nifsim::setResult("NIF_Poi_GetUserMarkCount", kMarks);
    CListModel model(2);
    long n = 0;
    for (auto _ : state) {
        trimCallLog(++n);
        // The count is asked for inside the loop because that call belongs to the work being
        // compared. The minimum keeps the index within the entries should the service report more
        // than there are.
        const int rows = std::min(NIF_Poi_GetUserMarkCount(), kMarks);
        model.removeAll();
        for (int i = 0; i < rows; ++i) {
            const QString cells[] = {tavrel::fixedText(entries[i].acName), QString::number(entries[i].iId)};
            auto *item = new CListItem;
            for (const QString &cell : cells)
                item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
            model.addItem(item);
        }
    }
    if (model.rowCount() != kMarks)
        state.SkipWithError("the model does not hold every mark");
}
BENCHMARK(marksFloor)->Name("model_marks_100/floor");

// As with the marks, the store is filled once and each getter call rebuilds the model; here no
// count is set on the service.
void historyProduct(benchmark::State &state)
{
    const std::vector<HistoryDestEntry> entries = history();
    CALLib_Tavrel *lib = CALLib_Tavrel::instance();
    lib->stHistoryDest.assign(entries.data(), kHistory);
    for (auto _ : state)
        tavrelbench::keep(lib->getHistoryListModel());
    if (lib->getHistoryListModel()->rowCount() != kHistory)
        state.SkipWithError("the model does not hold every destination");
}
BENCHMARK(historyProduct)->Name("model_history_50/product");

// Three cells per destination. The date cell goes through the library's own historyDateText, so
// the floor carries the cost of that conversion as well.
void historyFloor(benchmark::State &state)
{
    const std::vector<HistoryDestEntry> entries = history();
    CListModel model(3);
    for (auto _ : state) {
        model.removeAll();
        for (const HistoryDestEntry &entry : entries) {
            const QString cells[] = {tavrel::fixedText(entry.acName), QString::number(entry.iId),
                                     CALLib_Tavrel::historyDateText(tavrel::fixedText(entry.acTime))};
            auto *item = new CListItem;
            for (const QString &cell : cells)
                item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
            model.addItem(item);
        }
    }
    if (model.rowCount() != kHistory)
        state.SkipWithError("the model does not hold every destination");
}
BENCHMARK(historyFloor)->Name("model_history_50/floor");

// ---- radio: the 100 tracks of an album, entered page by page (20 a page) as their answers
// come: title, track id, duration, cover name, album title ----

constexpr int kAlbumTracks = 100;
// Also the divisor in trackPages, so the totals used with it have to be multiples of 20.
constexpr int kTrackPage = 20;

// The answers of `total` tracks in pages of 20, their ids counted from `firstId`, as
// `pageJson(page, tracks, total, firstId)` writes one page.
std::vector<std::string> trackPages(std::string (*pageJson)(int, int, int, int), int total, int firstId)
{
    std::vector<std::string> pages;
    // The division drops a remainder: 100 tracks give 5 pages, while 110 would still give 5 and
    // lose ten tracks. Pages are numbered from 1 in the JSON though p starts at 0, and with
    // firstId 9001 the page for p = 2 starts at id 9041.
    for (int p = 0; p < total / kTrackPage; ++p)
        pages.push_back(pageJson(p + 1, kTrackPage, total, firstId + p * kTrackPage));
    return pages;
}

// Ids 9001 to 9100 over five pages, built before the timing starts.
std::vector<std::string> albumTrackPages() { return trackPages(tavrelbench::albumTracksJson, kAlbumTracks, 9001); }

// Each page is parsed with the clock stopped and entered with it running, so an iteration adds up
// five timed stretches. The pages must be fed in order, as the first one starts the list.
void albumTracksProduct(benchmark::State &state)
{
    const std::vector<std::string> pages = albumTrackPages();
    HiamlayanLib_Tavrel *lib = HiamlayanLib_Tavrel::instance();
    for (auto _ : state) {
        for (const std::string &page : pages) {
            state.PauseTiming();
            lib->parseAlbumsBrowseInfoJsonData(page.c_str());
            state.ResumeTiming();
            lib->setAlbumsBrowseList();
        }
    }
    // Five pages of 20 rows must remain after any number of iterations. More than 100 would mean
    // that the first page did not empty the model.
    if (lib->albumsBrowseListModel()->rowCount() != kAlbumTracks)
        state.SkipWithError("the model does not hold every track");
}
BENCHMARK(albumTracksProduct)->Name("model_album_tracks_100/product");

void albumTracksFloor(benchmark::State &state)
{
    // Word positions in the record, then the length of a track in words; the next line holds
    // positions within one track. They belong to the record kind passed to the parser below and
    // change with it.
    constexpr int kCountWord = 3, kPageWord = 5, kTracksWord = 7, kTrackWords = 11;
    constexpr int kCover = 2, kDuration = 3, kAlbumTitle = 4, kId = 9, kTitle = 10;
    const std::vector<std::string> pages = albumTrackPages();
    CListModel model(5);
    for (auto _ : state) {
        for (const std::string &page : pages) {
            state.PauseTiming();
            void *record = nullptr;
            q51t_parse_json_msg(page.c_str(), &record, 8);
            state.ResumeTiming();
            // The page number comes from the record itself and counts from 1, so this empties the
            // model once per iteration, before the first rows.
            if (q51t_int(record, kPageWord) == 1)
                model.removeAll();
            const q51t_word_t *tracks = q51t_items(record, kTracksWord);
            const int n = static_cast<int>(q51t_int(record, kCountWord));
            for (int i = 0; i < n; ++i) {
                const q51t_word_t *track = tracks + i * kTrackWords;
                QString cover = QString::fromUtf8(q51t_text(track, kCover));
                // Keeps what follows the last slash, and the next line drops a four-character
                // ending: 9001_small.jpg becomes 9001_small. Without a slash lastIndexOf gives -1,
                // so mid starts at 0 and keeps the whole text. An ending of another length, such
                // as .jpeg, would leave its dot behind.
                cover = cover.mid(cover.lastIndexOf(QLatin1Char('/')) + 1);
                cover.chop(4);
                const QString cells[] = {QString::fromUtf8(q51t_text(track, kTitle)),
                                         QString::number(static_cast<qlonglong>(q51t_int(track, kId))),
                                         QString::number(static_cast<qlonglong>(q51t_int(track, kDuration))), cover,
                                         QString::fromUtf8(q51t_text(track, kAlbumTitle))};
                auto *item = new CListItem;
                for (const QString &cell : cells)
                    item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
                model.addItem(item);
            }
            // The texts were copied into QStrings above, so the record can go now; the clock is
            // stopped so that releasing it does not count.
            state.PauseTiming();
            q51t_delete_json_msg(record);
            state.ResumeTiming();
        }
    }
    if (model.rowCount() != kAlbumTracks)
        state.SkipWithError("the model does not hold every track");
}
BENCHMARK(albumTracksFloor)->Name("model_album_tracks_100/floor");

// ---- radio search: 100 single tracks found, entered page by page (20 a page) as their
// answers come: title, track id, cover name, the first 40 characters of the introduction,
// album id, album title ----

constexpr int kTrackResults = 100;

// Ids 7001 to 7100, in the same paging as the album's tracks.
std::vector<std::string> trackResultPages() { return trackPages(tavrelbench::searchTracksJson, kTrackResults, 7001); }

void trackResultsProduct(benchmark::State &state)
{
    const std::vector<std::string> pages = trackResultPages();
    HiamlayanLib_Tavrel *lib = HiamlayanLib_Tavrel::instance();
    for (auto _ : state) {
        // Has to be reset in every iteration: the library object is shared and outlives the loop,
        // so a count left by the previous round would carry over into this one.
        lib->iSrchSoundcnt = 0;   // a new search
        for (const std::string &page : pages) {
            state.PauseTiming();
            HiamlayanLib_Tavrel::searchTracksRecord().parse(page.c_str(), HiamlayanLib_Tavrel::kSearchTracks);
            state.ResumeTiming();
            tavrelbench::keep(lib->searchTracksListModel());
        }
    }
    // Reads the model through a different method from the timed one, without another call of the
    // timed getter.
    if (lib->searchTracksREListModel()->rowCount() != kTrackResults)
        state.SkipWithError("the model does not hold every track");
}
BENCHMARK(trackResultsProduct)->Name("model_search_tracks_100/product");

// Mirrors the search getter with six cells per track. Unlike the album floor it does not look at
// the page number to decide when to empty the model, but at the result count kept from the page
// before.
void trackResultsFloor(benchmark::State &state)
{
    constexpr int kTotalWord = 6, kCountWord = 3, kTracksWord = 7, kTrackWords = 10;
    constexpr int kTitle = 0, kIntro = 2, kCover = 5, kId = 7, kAlbumId = 8, kAlbumTitle = 9;
    const std::vector<std::string> pages = trackResultPages();
    CListModel model(6);
    for (auto _ : state) {
        // Declared inside the loop, so that each iteration begins at 0 and its first page empties
        // the model.
        int results = 0;
        for (const std::string &page : pages) {
            state.PauseTiming();
            void *record = nullptr;
            q51t_parse_json_msg(page.c_str(), &record, 15);
            state.ResumeTiming();
            // Zero only before the first page here. After that page results holds the total of
            // 100, so pages two to five append.
            if (results == 0)
                model.removeAll();
            const q51t_word_t *tracks = q51t_items(record, kTracksWord);
            const int n = static_cast<int>(q51t_int(record, kCountWord));
            for (int i = 0; i < n; ++i) {
                const q51t_word_t *track = tracks + i * kTrackWords;
                QString cover = QString::fromUtf8(q51t_text(track, kCover));
                cover = cover.mid(cover.lastIndexOf(QLatin1Char('/')) + 1);
                cover.chop(4);
                // Cells in column order. The introduction is limited to 40 characters, not bytes;
                // the generated one has 35, so left(40) returns it whole.
                const QString cells[] = {QString::fromUtf8(q51t_text(track, kTitle)),
                                         QString::number(static_cast<qlonglong>(q51t_int(track, kId))), cover,
                                         QString::fromUtf8(q51t_text(track, kIntro)).left(40),
                                         QString::number(static_cast<qlonglong>(q51t_int(track, kAlbumId))),
                                         QString::fromUtf8(q51t_text(track, kAlbumTitle))};
                auto *item = new CListItem;
                for (const QString &cell : cells)
                    item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
                model.addItem(item);
            }
            // Must come after the rows are entered and before the record is released, since it
            // reads the record and decides what the next page does.
            results = static_cast<int>(q51t_int(record, kTotalWord));
            state.PauseTiming();
            q51t_delete_json_msg(record);
            state.ResumeTiming();
        }
    }
    if (model.rowCount() != kTrackResults)
        state.SkipWithError("the model does not hold every track");
}
BENCHMARK(trackResultsFloor)->Name("model_search_tracks_100/floor");
// ---- news: a page of 100 items (title row, image row of 3 addresses, a body of 4 texts and a
// picture) into the title and image models and the bodies ----

constexpr int kNewsItems = 100;

// Built with Qt's JSON classes, so quoting and nesting are taken care of. Every item has the same
// shape, three images and five pieces, which makes the work per row even.
std::string newsPageJson()
{
    QJsonArray items;
    for (int i = 0; i < kNewsItems; ++i) {
        const QString n = QString::number(i);
        QJsonArray images, pieces;
        for (int m = 0; m < 3; ++m)
            images.append(QJsonObject{{"url", "http://img.example/pic/" + n + "_" + QString::number(m) + ".jpg"}});
        // Piece 2, in the middle of the five, is the picture: its mark is set and it carries an
        // address in place of a text. It reuses the address of the item's first image.
        for (int p = 0; p < 5; ++p)
            pieces.append(p == 2 ? QJsonObject{{"info", "p"}, {"mark", "img"}, {"url", "http://img.example/pic/" + n + "_0.jpg"}}
                                 : QJsonObject{{"info", "p"}, {"mark", ""}, {"text", QString::fromUtf8("新闻正文第") + n + "段。"}});
        items.append(QJsonObject{{"id", "n" + n}, {"title", QString::fromUtf8("新闻标题 ") + n},
                                 {"source", QString::fromUtf8("新华社")}, {"time", "2024-05-06 10:00"},
                                 {"images", images}, {"pieces", pieces}});
    }
    return QJsonDocument(QJsonObject{{"result", "0"}, {"total_page", "9"}, {"news", items}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

// One getter call has to fill both the titles and the bodies, which is why the check after the
// loop looks at two containers.
void newsPageProduct(benchmark::State &state)
{
    const std::string json = newsPageJson();
    NewsLib_Tavrel *lib = NewsLib_Tavrel::instance();
    lib->setNewsListNum(1);
    for (auto _ : state) {
        state.PauseTiming();
        NewsLib_Tavrel::newsRecord().parse(json.c_str(), NewsLib_Tavrel::kNewsPage);
        state.ResumeTiming();
        tavrelbench::keep(lib->GetnewTitleListModel());
    }
    if (lib->getNewsDataInfo()->rowCount() != kNewsItems || lib->newsContents().size() != kNewsItems)
        state.SkipWithError("the models do not hold every item");
}
BENCHMARK(newsPageProduct)->Name("model_news_page_100/product");

// Appends one row with as many cells as there are texts, so the caller alone decides the width.
// The item is handed to the model and not deleted here.
void pushCells(CListModel &model, const QStringList &cells)
{
    auto *item = new CListItem;
    for (const QString &cell : cells)
        item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
    model.addItem(item);
}

// Fills three containers in one pass over the record: a title row, an image row and a list of body
// pieces for each item.
void newsPageFloor(benchmark::State &state)
{
    constexpr int kTotalWord = 5, kCountWord = 7, kItemsWord = 8, kItemWords = 11;
    const std::string json = newsPageJson();
    CListModel titles(5), images(9);
    std::vector<QList<sNewsContent>> contents;
    int total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        void *record = nullptr;
        q51t_parse_json_msg(json.c_str(), &record, 2);
        state.ResumeTiming();
        // All three are emptied together because they are matched by position: item i is row i of
        // both models and element i of the bodies.
        titles.removeAll();
        images.removeAll();
        contents.clear();
        const q51t_word_t *items = q51t_items(record, kItemsWord);
        const int n = static_cast<int>(q51t_int(record, kCountWord));
        for (int i = 0; i < n; ++i) {
            const q51t_word_t *item = items + i * kItemWords;
            QStringList addresses;
            // An item holds arrays of its own: a count in one word and the array in the next.
            // Pictures are three words apart and pieces four, so picture 1 has its address in word
            // 3 + 2 = 5 of that array.
            const q51t_word_t *pictures = q51t_items(item, 7);
            for (int m = 0; m < static_cast<int>(q51t_int(item, 6)); ++m)
                addresses << QString::fromUtf8(q51t_text(pictures + m * 3, 2));
            pushCells(images, addresses);
            QList<sNewsContent> content;
            const q51t_word_t *pieces = q51t_items(item, 5);
            for (int p = 0; p < static_cast<int>(q51t_int(item, 4)); ++p) {
                const q51t_word_t *piece = pieces + p * 4;
                sNewsContent c{QString::fromUtf8(q51t_text(piece, 1)), QString::fromUtf8(q51t_text(piece, 0)), {}, {}};
                // The mark decides which field is filled: a piece without one keeps its text, a
                // marked one keeps only the file name made from its address. Of the five generated
                // pieces, four take the first branch and one the second.
                if (c.qsImgMark.isEmpty())
                    c.qsPieceText = QString::fromUtf8(q51t_text(piece, 3));
                else
                    c.qsImgName = tavrel::imageFileName(QString::fromUtf8(q51t_text(piece, 2)));
                content << c;
            }
            contents.push_back(content);
            // Five cells; the last is the number of pictures, 3 for each generated item.
            pushCells(titles, {QString::fromUtf8(q51t_text(item, 10)), QString::fromUtf8(q51t_text(item, 9)),
                               QString::fromUtf8(q51t_text(item, 8)), QString::fromUtf8(q51t_text(item, 2)),
                               QString::number(q51t_int(item, 6))});
        }
        // The page total arrives as a text, "9" here, hence the conversion. It has to be read
        // before the record is released on the next line.
        total = std::atoi(q51t_text(record, kTotalWord));
        q51t_delete_json_msg(record);
    }
    tavrelbench::keep(total);
    if (titles.rowCount() != kNewsItems || contents.size() != kNewsItems)
        state.SkipWithError("the models do not hold every item");
}
BENCHMARK(newsPageFloor)->Name("model_news_page_100/floor");

// ---- news: a body of 20,000 characters laid out in lines, beside one measurement of the whole
// text in the same font ----

QString newsBody()
{
    // The fixed seed matters: the standard defines this generator's output, so both benchmarks get
    // the same body in every run and their times can be compared.
    std::mt19937 random(2024);
    const QString latin[] = {"GDP", "5G", "AI", "2024", "Wi-Fi", "iPhone", "3.5%"};
    QString body;
    while (body.size() < 20000) {
        // Runs of 8 to 27 Chinese characters. The codes reach from 0x4E00 to 0x9FA4, below the
        // surrogate range, so each is a whole character in one QChar.
        const int run = 8 + int(random() % 20);
        for (int i = 0; i < run; ++i)
            body += QChar(0x4E00 + int(random() % 0x51A5));
        // After each run comes a Latin word one time in four, otherwise a full-width comma or,
        // about a third of the time, a full stop. This gives the layout mixed widths and scripts
        // to break lines in.
        body += random() % 4 == 0 ? latin[random() % 7] : QString(QChar(random() % 3 ? 0xFF0C : 0x3002));
    }
    // The last round may overshoot: from 19999 it can add 27 characters and a six-letter word. The
    // cut makes the length exactly 20000.
    return body.left(20000);
}

// The layout object is made once and reused, so whatever it keeps between calls is part of what is
// measured.
void newsLayoutProduct(benchmark::State &state)
{
    const QString body = newsBody();
    tavrel::NewsTextLayout layout;
    QStringList lines;
    for (auto _ : state)
        tavrelbench::keep(lines = layout.lines(body));
    // The joined lines must equal the body exactly, so a line break may neither drop nor add a
    // character. The result of the last iteration was kept in lines for this check.
    if (lines.join(QString()) != body)
        state.SkipWithError("the lines do not hold the body");
}
BENCHMARK(newsLayoutProduct)->Name("news_layout_20000/product");

// Measures the body as a single line, with no search for break positions. The metrics are made
// inside the function because fonts need the QGuiApplication that main() creates first.
void newsLayoutFloor(benchmark::State &state)
{
    const QString body = newsBody();
    const QFontMetricsF metrics(tavrel::newsFont());
    for (auto _ : state)
        tavrelbench::keep(metrics.horizontalAdvance(body));
}
BENCHMARK(newsLayoutFloor)->Name("news_layout_20000/floor");
// ---- music: a search of 100 songs in five pages of 20 (nine text cells a row, the list text
// of every page joined into one array) ----

constexpr int kMusicPages = 5;
// The count in the head of songPageJson is written out as 20 and has to change together with this.
constexpr int kSongsPerPage = 20;

// Page `page` of the search as the phone writes it: indented, titles and artists with blanks.
std::string songPageJson(int page)
{
    std::string json = "{\n  \"result\": 0,\n  \"count\": 20,\n  \"songs\": [\n";
    // Pages count from 0 and the song numbers run on across them: page 2 holds songs 40 to 59. The
    // separator below therefore tests the remainder, which is 0 for the first song of each page.
    for (int i = page * kSongsPerPage; i < (page + 1) * kSongsPerPage; ++i) {
        const std::string n = std::to_string(i);
        json += std::string(i % kSongsPerPage ? ",\n" : "") + "    {\"id\": \"song" + n + "\", \"album\": \"七里香 " + n +
                "\", \"artist\": \"周杰伦 Jay\", \"album_id\": \"a" + n + "\", \"artist_id\": \"p" + n +
                "\", \"picture_small\": \"http://img.example/s/" + n + "_90.jpg\", \"picture_large\": "
                "\"http://img.example/l/" + n + "_500.jpg\", \"cover\": \"http://img.example/c/cover" + n +
                ".jpg\", \"title\": \"晴天 live " + n + "\"}";
    }
    return json + "\n  ]\n}\n";
}

// The library gets each page twice: parsed into its record with the clock stopped, then as raw
// text in the timed call. The parse must come first, so that the record and the text belong to the
// same page.
void musicSearchProduct(benchmark::State &state)
{
    std::vector<std::string> pages;
    for (int page = 0; page < kMusicPages; ++page)
        pages.push_back(songPageJson(page));
    BaiduMusicLib_Tavrel *lib = BaiduMusicLib_Tavrel::instance();
    for (auto _ : state) {
        for (int page = 0; page < kMusicPages; ++page) {
            state.PauseTiming();
            BaiduMusicLib_Tavrel::searchMusicRecord().parse(pages[page].c_str(), BaiduMusicLib_Tavrel::kSongList);
            state.ResumeTiming();
            // The text is copied into a QByteArray within the timed part. Page 0 is passed as
            // First and the others as Later, which keeps the rows of one search together and apart
            // from the previous iteration's.
            lib->takeSearchAnswer(QByteArray::fromStdString(pages[page]),
                                  page == 0 ? BaiduMusicLib_Tavrel::SearchPage::First
                                            : BaiduMusicLib_Tavrel::SearchPage::Later);
        }
    }
    if (lib->getSearchMusicListModel()->rowCount() != kMusicPages * kSongsPerPage)
        state.SkipWithError("the model does not hold every song");
}
BENCHMARK(musicSearchProduct)->Name("model_music_search_100/product");

// Does two jobs per page: joins the songs' JSON text into one array and appends a row of nine
// cells for each song.
void musicSearchFloor(benchmark::State &state)
{
    constexpr int kCountWord = 4, kSongsWord = 5, kSongWords = 9;
    // Maps columns to words of a song: column 0 takes word 8 and column 7 takes word 0. Each of
    // the nine words appears once, so nothing is left out or doubled.
    constexpr int kFields[] = {8, 1, 2, 4, 5, 6, 7, 0, 3};
    std::vector<std::string> pages;
    for (int page = 0; page < kMusicPages; ++page)
        pages.push_back(songPageJson(page));
    CListModel model(kSongWords);
    QString list;
    void *record = nullptr;
    for (auto _ : state) {
        for (int page = 0; page < kMusicPages; ++page) {
            state.PauseTiming();
            // Releases the record of the page before in the same pause that parses the next, so
            // one pause covers both. The record of the very last page is released after the loop.
            q51t_delete_json_msg(record);
            q51t_parse_json_msg(pages[page].c_str(), &record, 21);
            state.ResumeTiming();
            QString text = QString::fromUtf8(pages[page].data(), int(pages[page].size()));
            // Blanks go everywhere, inside the titles too: "晴天 live 7" becomes "晴天live7" in the
            // joined text, while the cells, read from the record, keep theirs. The searches below
            // depend on this, since the indented page has a line break between the bracket and the
            // brace.
            text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t')).remove(QLatin1Char(' '));
            // start is the position of the opening bracket and end that of the last song's closing
            // brace. The first match is the right one only because the songs contain no arrays of
            // their own.
            const int start = text.indexOf(QLatin1String("[{")), end = text.indexOf(QLatin1String("}]"));
            if (page == 0) {
                // Two more than end, so that the closing brace and the bracket are both included.
                list = text.mid(start, end + 2 - start);
                model.removeAll();
            } else {
                // Opens the array again by removing its closing bracket; the next line adds a
                // comma and the new page from its first brace through its own bracket. From [{a}]
                // and [{b}], with start 0 and end 3 in the second, mid(1, 4) takes {b}] and the
                // result is [{a},{b}].
                list.chop(1);
                list += QLatin1Char(',') + text.mid(start + 1, end + 1 - start);
            }
            const q51t_word_t *songs = q51t_items(record, kSongsWord);
            const int n = static_cast<int>(q51t_int(record, kCountWord));
            for (int i = 0; i < n; ++i) {
                const q51t_word_t *song = songs + i * kSongWords;
                auto *item = new CListItem;
                for (int field : kFields) {
                    const QString cell = QString::fromUtf8(q51t_text(song, field));
                    item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
                }
                model.addItem(item);
            }
        }
    }
    q51t_delete_json_msg(record);
    // The joined text is not used for anything else, so this keeps the compiler from dropping the
    // work that made it.
    tavrelbench::keep(list);
    if (model.rowCount() != kMusicPages * kSongsPerPage)
        state.SkipWithError("the model does not hold every song");
}
BENCHMARK(musicSearchFloor)->Name("model_music_search_100/floor");

} // namespace
