// Steps of the place search: search results and their pages, category and city lists, the
// district search, the search district, the remembered search keywords.
#include "phone/PhoneEvents.h"

#include "NIF.h"

#include <QJsonDocument>

#include <cstring>
#include <utility>
#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// Results of a search are sent in pages of this many.
constexpr int kPlacePage = 20;

struct SearchState {
    QJsonArray places;    // the results of the last search
    int placesSent = 0;   // how many of them have been sent
};

// What a step chooses by a call's text argument: the entry under "keyword" in `table`, or "*".
QJsonValue byKeyword(const Step &s, const char *table)
{
    const QJsonObject t = s.value(table).toObject();
    const QString key = s.text("keyword");
    return t.contains(key) ? t.value(key) : t.value(QStringLiteral("*"));
}

// A list of [name, code] pairs as the phone's category, city or district level entries.
std::vector<KindEntry> kindEntries(const QJsonArray &list)
{
    std::vector<KindEntry> entries(std::size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        std::memset(&entries[i], 0, sizeof entries[i]);
        phone::putText(entries[i].acName, list[i].toArray().at(0).toString());
        entries[i].iCode = list[i].toArray().at(1).toInt();
    }
    return entries;
}

// A page of the last search's results from result `first` on, with the total.
void sendPlaces(Phone &phone, int first)
{
    SearchState &search = phone.state<SearchState>();
    const int total = search.places.size();
    first = std::clamp(first, 0, total);
    const int count = std::min(total - first, kPlacePage);
    std::vector<PoiEntry> entries(std::size_t(std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        const QJsonObject p = search.places[first + i].toObject();
        PoiEntry &e = entries[std::size_t(i)];
        std::memset(&e, 0, sizeof e);
        phone::putText(e.acName, phone::textOf(p, "name"));
        phone::putText(e.acAddress, phone::textOf(p, "address"));
        phone::putText(e.acTel, phone::textOf(p, "tel"));
        e.iDistance = phone::intOf(p, "distance");
        e.iLon = phone::intOf(p, "lon");
        e.iLat = phone::intOf(p, "lat");
    }
    tagNIF_PoiResult_t page{entries.data(), count, total, 0};
    search.placesSent = first + count;
    phone.notify<NIF_Poi_SrchFinishCB>("NIF_Poi_PlugInSrchFinishNotify", 1, &page);
}

// {"event": "places", "keyword": "{0}", "files": {"keyword": "search/x.json", "*": "search/none.json"}}:
// the results of a search (a file holding a JSON array of places {name, address, tel, distance,
// lon, lat}, chosen by the keyword); the first page of 20 goes to the head unit with the total.
void places(Phone &phone, const Step &s)
{
    const QString file = byKeyword(s, "files").toString();
    const QByteArray bytes = file.isEmpty() ? QByteArray() : phone.readDataFile(file, true);
    if (file.isEmpty())
        phone.report(QStringLiteral("places step: no file for \"%1\"").arg(s.text("keyword")));
    phone.state<SearchState>().places = QJsonDocument::fromJson(bytes).array();
    sendPlaces(phone, 0);
}

// {"event": "placePage", "start": "{#1}"}: a page of the last search's results from result
// `start` on (without "start": the page after the last one sent).
void placePage(Phone &phone, const Step &s)
{
    sendPlaces(phone, s.number("start", phone.state<SearchState>().placesSent));
}

// {"event": "kinds", "which": "quick" | "big" | "middle", "kinds": [["Fuel", 101], ...]}
void kinds(Phone &phone, const Step &s)
{
    static const std::pair<const char *, const char *> kLists[] = {
        {"quick", "NIF_Poi_PlugInGetQuickKindNotify"},
        {"big", "NIF_Poi_PlugInGetBigKindNotify"},
        {"middle", "NIF_Poi_PlugInGetMiddleKindNotify"},
    };
    const QString which = s.text("which");
    for (const auto &[name, registration] : kLists) {
        if (which != QLatin1String(name))
            continue;
        std::vector<KindEntry> entries = kindEntries(s.list("kinds"));
        tagNIF_PoiKindList_t list{int(entries.size()), entries.data()};
        phone.notify<NIF_Poi_KindListCB>(registration, &list);
        return;
    }
    phone.report(QStringLiteral("kinds step: \"which\" is not quick, big or middle"));
}

// {"event": "cities", "cities": [["Shenyang", 2101], ...]}: the nationwide city list.
void cities(Phone &phone, const Step &s)
{
    std::vector<KindEntry> entries = kindEntries(s.list("cities"));
    tagNIF_DistList_t list{int(entries.size()), entries.data()};
    phone.notify<NIF_Poi_NationwideCityCB>("NIF_Poi_PlugInGetNationwideCityNotify", &list);
}

// {"event": "districts", "keyword": "{0}", "lists": {"keyword": [[[name, code] x 3], ...], "*": []}}:
// a district search's result, each entry its three levels (a code of 0: no such level).
void districts(Phone &phone, const Step &s)
{
    const QJsonArray found = byKeyword(s, "lists").toArray();
    std::vector<SrchDistEntry> entries(std::size_t(std::max<int>(found.size(), 1)));
    for (int i = 0; i < found.size(); ++i) {
        const std::vector<KindEntry> levels = kindEntries(found[i].toArray());
        std::memset(&entries[std::size_t(i)], 0, sizeof(SrchDistEntry));
        for (std::size_t l = 0; l < levels.size() && l < 3; ++l)
            entries[std::size_t(i)].stLevel[l] = levels[l];
    }
    tagNIF_SrchDistList_t list{int(found.size()), entries.data()};
    phone.notify<NIF_Poi_SrchDistCB>("NIF_Poi_PlugInSrchDistInfoNotify", &list);
}

// {"event": "searchDist", "name": "Shenyang", "code": 210100, "vehicle": 0}: the district the
// phone reports as the search district (or, with "vehicle": 1, as the car's).
void searchDist(Phone &, const Step &s)
{
    KindEntry dist;
    std::memset(&dist, 0, sizeof dist);
    phone::putText(dist.acName, s.text("name"));
    dist.iCode = s.number("code");
    nifsim::setRecord(s.number("vehicle") ? "NIF_Poi_GetVehicleDist" : "NIF_Poi_GetSearchDist", dist);
}

// {"event": "keywords", "keywords": ["...", ...]}: the remembered search keywords (at most 5)
// that NIF_Poi_GetHistorySearch hands out from now on.
void keywords(Phone &, const Step &s)
{
    const QJsonArray list = s.list("keywords");
    HistorySearchRecord record;
    std::memset(&record, 0, sizeof record);
    record.iCount = std::min<int>(list.size(), NIF_HISTORY_SEARCH_TEXTS);
    for (int i = 0; i < record.iCount; ++i)
        phone::putText(record.acText[i], list[i].toString());
    nifsim::setRecord("NIF_Poi_GetHistorySearch", record);
}

const phone::EventKind kSearchEvents[] = {
    {"places", {"files"}, &places},
    {"placePage", {}, &placePage},
    {"kinds", {"which", "kinds"}, &kinds},
    {"cities", {"cities"}, &cities},
    {"districts", {"lists"}, &districts},
    {"searchDist", {"name", "code"}, &searchDist},
    {"keywords", {"keywords"}, &keywords},
};
const phone::EventRegistrar kRegistrar(kSearchEvents);

} // namespace
