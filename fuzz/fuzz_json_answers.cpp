// Every online answer, answered through the stand-in phone: the input is a sequence of steps,
// each a request of one kind, then its answer (any bytes, or none; now and then after a newer
// request of the same kind, so that it arrives stale and the newer one is answered as well),
// then what QML does with the result (building and reading the models, reading the details,
// saving and deleting cities, downloading a list's covers, picking a news item and reading its
// body, playing a song of a music list, downloading the cover of the radio item playing). The
// phone's answers that come unasked (the music player's notices, the radio player's start
// reports, progress and failures) are steps of their own; a radio start report follows a play
// or pause command of the phone's source, which chooses its route as it arrives.
//
// Each answer is held to its route (core/AnswerRoutes.h). The harness walks the route tables of
// every feature (tavrel::routeTables()) and fails at start, by name, on a route it has no
// request for or whose declarations it cannot check, and on a request for no route.
//
// What must hold besides the sanitizers: an answer ends only in its route's end signals, as many
// as the route declares (none when its gate drops the answer), an empty one as the route
// declares for it where it does; the model QML reads then has no more rows than the route's
// bound allows; a record held never counts more entries than the text it was parsed from holds
// items (of any type: an item that is no object is an empty entry); the saved city file always
// mirrors the saved list line by line and reads back into the same list, and no code in it
// holds a comma; the music list played becomes a copy of the list chosen, and so does the
// radio's playing list of its track results.
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "core/AnswerRoutes.h"
#include "FuzzSupport.h"
#include "NifSim.h"
#include "radio/HimalayanLib_Tavrel.h"

namespace {

using fuzzsupport::Input;
using tavrel::AnswerRoute;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;

// A request QML makes, and the route its answer takes; or an answer the phone sends unasked.
struct AnswerKind {
    const char *route;      // tavrel::routeName of the route
    // The stand-in function the request goes through; for an answer the phone sends unasked
    // (`request` null), the registration it comes through, with the text's length as its
    // identifier.
    const char *service;
    void (*request)(CTavrelControl *, const QString &text);
    void (*save)(CTavrelControl *, int);   // what QML does with a row of the route's model; null: nothing
    // The product may send no request: it answers itself (a file already there), or refuses (the
    // albums of a rank need a rank list). The step then ends there.
    bool mayRefuse = false;
    void (*build)(CTavrelControl *) = nullptr;    // what QML calls to build the model before reading it
    void (*covers)(CTavrelControl *) = nullptr;   // what QML calls to download its covers
    void (*phoneFirst)() = nullptr;   // what the phone does before it answers
};

// Plays row `i` of the search results (i even) or of the recommended songs (i odd), or of the
// list playing (i a multiple of 3): the list the phone is sent is one JSON text, and the
// playing list becomes a copy of the chosen one.
void playFromList(CTavrelControl *c, int i)
{
    const int type = i % 3 == 0 ? 1 : (i & 1) ? 2 : 0;
    c->QML_NIF_Baidu_PlayItem(i, type);
    if (type == 1)
        return;
    const char *source = type == 0 ? "bdmSearchMusicListModel" : "bdmRequestSongListModel";
    FUZZ_CHECK(fuzzsupport::modelRows("bdmPlayingMusicListModel") == fuzzsupport::modelRows(source),
               "the playing list is no copy of %s", source);
    c->QML_Baidu_RequestSongListIcon();
    c->QML_Baidu_RequestPlayIcon();
    c->QML_NIF_NET_CancelRequest();
}

// The phone commands its playback source to play or to pause (the service calls with 1 when the
// command is meant); the controller has reported it before the answer comes.
void sourceCommand(const char *registration)
{
    FUZZ_CHECK(nifsim::fire<void (*)(int)>(registration, 1), "%s is not registered", registration);
    fuzzsupport::processQueued();
}
void sourcePlays() { sourceCommand("NIF_Link_PlugInSourceCtrlPlayNotify"); }
void sourcePauses() { sourceCommand("NIF_Link_PlugInSourceCtrlPauseNotify"); }

void trackCover(CTavrelControl *c) { c->QML_NIF_XM_RequestPlayTrackIcon(); }
void stationCover(CTavrelControl *c) { c->QML_NIF_XM_RequestPlayRadioIcon(); }

// Radio search: a new search (its count set to 0, as the screens start one) or a further page
// of the keyword kept, which the paging rule may refuse (then nothing is sent); the playing
// list then becomes a copy of the track results.
void searchAlbums(CTavrelControl *c, const QString &t)
{
    if (t.size() % 2) {
        c->iSetSrchAblumscnt(0);
        c->QML_NIF_XM_RequestSearchAlbums(t, 1, 20);
    } else {
        c->QML_NIF_XM_RequestSearchAlbumspage(t.size() / 2);
    }
}
void searchTracks(CTavrelControl *c, const QString &t)
{
    if (t.size() % 2) {
        c->iSetSrchSoundcnt(0);
        c->QML_NIF_XM_RequestSearchTrack(t.size(), 20);
    } else {
        c->QML_NIF_XM_RequestSearchTrackpage(t.size() / 2);
    }
}
// Plays an entry of the listening history again (the one the text's length picks), or, with
// none, what the text names; the phone answers with an album's tracks.
void replayHistory(CTavrelControl *c, const QString &t)
{
    const QList<QStringList> entries = fuzzsupport::modelRows("xmHistoryTracksListModel");
    c->QML_SetPlayType(2);
    c->QML_SetIsHistoryPlay(true);
    if (entries.isEmpty()) {
        c->QML_NIF_XM_PlayHistory(t, t, t, t.size() % 2 ? "1" : "0");
        return;
    }
    const QStringList &e = entries[t.size() % entries.size()];
    c->QML_NIF_XM_PlayHistory(e.value(4), e.value(1), e.value(5), e.value(3));
}
void playSearchedTrack(CTavrelControl *c, int i)
{
    c->QML_SetPlaySearchTrackListModel();
    FUZZ_CHECK(fuzzsupport::modelRows("xmPlayingSearchTracksListModel") ==
                   fuzzsupport::modelRows("xmSearchTracksREListModel"),
               "the playing list is no copy of the track results");
    c->QML_setSearchSoundPlay(i & 1);
}

const AnswerKind kKinds[] = {
    // ---- weather ----
    {"NIF_WEATHER_DetailInformationCB", "NIF_WEATHER_RequestWeather",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_RequestWeather(0); }, nullptr},
    {"NIF_WEATHER_GetCurrentCityCB", "NIF_WEATHER_GetCurrentCity",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_GetCurrentCity(); }, nullptr},
    {"NIF_WEATHER_SearchCitysCB", "NIF_WEATHER_RequestSearchCitys",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_WEATHER_RequestCurrentCityCode(t); }, nullptr},
    {"NIF_WEATHER_SearchHotCitysCB", "NIF_WEATHER_RequestHotCitys",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_RequestWeatherHotCitys(); },
     [](CTavrelControl *c, int i) { c->QML_WeatherHotCity_save(i); }},
    {"NIF_WEATHER_SearchCitysCB", "NIF_WEATHER_RequestSearchCitys",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_WEATHER_RequestWeatherCitys(t); },
     [](CTavrelControl *c, int i) { c->QML_WeatherCity_save(i); }},
    // ---- online radio ----
    {"NIF_XM_OnDemandListDataCB", "NIF_XM_GetCategoriesList",
     [](CTavrelControl *c, const QString &) { c->qml_XM_RefreshDemandList(); }, nullptr},
    {"NIF_XM_CategoriesListDataCB", "NIF_XM_GetCategoriesList",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestCategoriesList(); }, nullptr, false,
     [](CTavrelControl *c) { c->QML_SetCategoriesListModel(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestCategoriesIcon(); }},
    {"NIF_XM_TagListDataCB", "NIF_XM_GetTagList",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestTagList(t); }, nullptr},
    {"NIF_XM_AlbumsListDataCB", "NIF_XM_GetAlbumsList",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestAlbumsList(t, t, t.size() % 3, 20); }, nullptr,
     false, [](CTavrelControl *c) { c->QML_SetAlbumsList(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsIcon(); }},
    {"NIF_XM_AlbumsBrowseDataCB", "NIF_XM_GetAlbumsBrowse",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestAlbumsBrowseList(t, t.size() % 3, 20); },
     nullptr, false, [](CTavrelControl *c) { c->QML_SetAlbumsBrowseList(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsBrowseIcon(); }},
    {"NIF_XM_LiveProvinceListDataCB", "NIF_XM_GetLiveProvince",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestLiveProvince(); }, nullptr},
    {"NIF_XM_LiveCityListDataCB", "NIF_XM_GetLiveCity",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestLiveCity(t.size()); }, nullptr},
    {"NIF_XM_LiveRadioOfCityListDataCB", "NIF_XM_GetLiveRadioOfCity",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestLiveRadioOfCity(t.size(), 1, 20); }, nullptr,
     false, nullptr, [](CTavrelControl *c) { c->QML_NIF_XM_RequestLiveRadioOfCityIcon(); }},
    {"NIF_XM_RankListDataCB", "NIF_XM_GetRankList",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestRankList(); }, nullptr},
    // The rank index and whether the list is replaced come from the text.
    {"NIF_XM_RankAlbumListDataCB", "NIF_XM_GetRankAlbum",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_GetRankAlbum(t.size() - 1, 1, 20, t.size() % 2); },
     nullptr, true, [](CTavrelControl *c) { c->QML_SetRankAlbumListModel(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestRankAlbumIcon(); }},
    // ---- news: the channels; a first page of titles, after which QML picks item i and reads its
    // laid-out body, asks for its pictures, has it read aloud and counts the lines of its text ----
    {"NIF_NEWS_ChannelsDataCB", "NIF_NEWS_GetNewsChannels",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_NEWS_RequestNewsChannels(); },
     [](CTavrelControl *c, int i) { c->QML_NIF_NEWS_RequestNewsDetail(i, 1); }},
    {"NIF_NEWS_DetailNewsDataCB", "NIF_NEWS_RequestNews",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_NEWS_RequestNewsDetail(0, 1); },
     [](CTavrelControl *c, int i) {
         c->QML_SET_NewsDataIndex(i);
         c->GetNewsDetailModel();
         c->QML_GetNewsImage();
         c->QML_NIF_NEWS_PlayVoice();
         c->QML_GetNewsLineCount(c->QML_GET_NEWS_NewsDataTitle(), i);
     }},
    // ---- online music: a search's first page replaces the results, a later one adds to them ----
    {"NIF_Baidu_SearchMusicCB, first page", "NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 1, 20); }, playFromList},
    {"NIF_Baidu_SearchMusicCB, later page", "NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 2, 20); }, playFromList},
    {"NIF_Baidu_RequestSongListCB", "NIF_Baidu_RequestSongList",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_RequestSongList(); }, playFromList},
    {"NIF_Baidu_StatusCB", "NIF_Baidu_Status", [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_Status(); },
     nullptr},
    {"NIF_Baidu_SearchMusicCB, not paged", "NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 0, 20); }, playFromList},
    {"NIF_Baidu_PlayItemCB", "NIF_Baidu_OnPlaySuccessPlugIn", nullptr, nullptr},
    {"NIF_Baidu_PlayItemCB", "NIF_Baidu_OnPlayFailPlugIn", nullptr, nullptr},
    {"NIF_Baidu_ProcessPlugInDataCB", "NIF_Baidu_PositionPlugIn", nullptr, nullptr},
    // ---- images (a file already there is reported without a request) ----
    {"NIF_NET_GetImageDataCB", "NIF_NEWS_GetImage",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_NET_GetImage(t, t.toUtf8().size()); }, nullptr, true},
    {"NIF_NET_GetImageDataCBForPlayer", "NIF_NEWS_GetImage",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_NET_GetImageForPlayer(t, t.toUtf8().size()); }, nullptr,
     true},
    // ---- radio playback: the item playing as asked, and its cover; the players' states ----
    {"NIF_XM_CurrentTrackDataCB", "NIF_XM_CurrentTrack",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestCurrentTrack(); }, nullptr, false, nullptr,
     trackCover},
    {"NIF_XM_CurrentRadioDataCB", "NIF_XM_CurrentRadio",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestCurrentRadio(); }, nullptr, false, nullptr,
     stationCover},
    {"NIF_XM_GetTrackStatusDataCB", "NIF_XM_TrackPlayerState",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_GetTrackPlayStatus(); }, nullptr},
    {"NIF_XM_GetRadioStatusDataCB", "NIF_XM_RadioPlayerState",
     [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_GetRadioPlayStatus(); }, nullptr},
    // ---- radio playback, unasked: a start report after the source's play or pause command, the
    // cover of what started; progress; failures ----
    {"NIF_XM_StartPlayTrackPlugInDataCB, source not paused", "NIF_XM_StartPlayTrackPlugIn", nullptr, nullptr, false,
     nullptr, trackCover, sourcePlays},
    {"NIF_XM_StartPlayTrackPlugInDataCB, source paused", "NIF_XM_StartPlayTrackPlugIn", nullptr, nullptr, false,
     nullptr, trackCover, sourcePauses},
    {"NIF_XM_StartPlayRadioPlugInDataCB, source not paused", "NIF_XM_StartPlayRadioPlugIn", nullptr, nullptr, false,
     nullptr, stationCover, sourcePlays},
    {"NIF_XM_StartPlayRadioPlugInDataCB, source paused", "NIF_XM_StartPlayRadioPlugIn", nullptr, nullptr, false,
     nullptr, stationCover, sourcePauses},
    {"NIF_XM_TrackProcessPlugInDataCB", "NIF_XM_TrackProcessPlugIn", nullptr, nullptr},
    {"NIF_XM_RadioProcessPlugInDataCB", "NIF_XM_RadioProcessPlugIn", nullptr, nullptr},
    {"NIF_XM_PlayOnFailedPlugInDataCB", "NIF_XM_PlayOnFailedCallbackPlugIn", nullptr, nullptr},
    {"NIF_XM_PlayRadioOnFailedPlugInDataCB", "NIF_XM_PlayRadioOnFailedCallbackPlugIn", nullptr, nullptr},
    // ---- radio search and history (after the others, so that the kinds of the seeds before them
    // stay where they were) ----
    {"NIF_XM_SearchAlbumsListDataCB", "NIF_XM_SearchAlbums", searchAlbums, nullptr, true, nullptr,
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestSrhAblumsIcon(); }},
    {"NIF_XM_SearchTracksListDataCB", "NIF_XM_SearchVoice", searchTracks, playSearchedTrack, true, nullptr,
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestSrhSoundIcon(); }},
    // ---- a replay of the listening history, answered as an album-track request ----
    {"NIF_XM_AlbumsBrowseDataCB", "NIF_XM_PlayHistory", replayHistory, nullptr, false,
     [](CTavrelControl *c) { c->QML_SetAlbumsBrowseList(); }, [](CTavrelControl *c) { c->QML_GetHistoryListIcon(); }},
};
constexpr int kKindCount = sizeof kKinds / sizeof *kKinds;

// A route as the harness holds answers to it.
struct Route {
    const AnswerRoute *row = nullptr;
    std::vector<std::string> ends;   // its end signals
};

std::vector<Route> s_routes;
const Route *s_routeOf[kKindCount];   // the route of each kind of request
fuzzsupport::SignalCounter *s_signals = nullptr;
// Every route's end signals: an answer may end in its own only.
std::vector<std::string> s_allEnds;

std::vector<std::string> words(const char *text)
{
    std::vector<std::string> out;
    const std::string s = text ? text : "";
    for (size_t at = 0; (at = s.find_first_not_of(' ', at)) != std::string::npos;) {
        const size_t end = std::min(s.find(' ', at), s.size());
        out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// Walks every route table: each route must be one the harness can drive and check.
void takeRoutes(CTavrelControl *c)
{
    s_signals = new fuzzsupport::SignalCounter(c);
    std::map<std::string, const char *> featureOf;
    for (const tavrel::RouteTable &table : tavrel::routeTables()) {
        for (int i = 0; i < table.count; ++i) {
            const AnswerRoute &row = table.rows[i];
            const char *name = tavrel::routeName(row);
            FUZZ_CHECK(featureOf.emplace(name, table.feature).second,
                       "routes of %s and %s are both called %s: give each its own name", featureOf[name],
                       table.feature, name);
            Route route{&row, words(row.ends.names)};
            FUZZ_CHECK(row.ends.count == EndCount::None || !route.ends.empty(),
                       "route %s (%s) declares no end signals", name, table.feature);
            for (const std::string &end : route.ends) {
                FUZZ_CHECK(s_signals->watch(end.c_str()), "route %s (%s): %s is no signal of the controller", name,
                           table.feature, end.c_str());
                if (std::find(s_allEnds.begin(), s_allEnds.end(), end) == s_allEnds.end())
                    s_allEnds.push_back(end);
            }
            if (const char *empty = row.ends.empty; empty && *empty)
                FUZZ_CHECK(std::find(route.ends.begin(), route.ends.end(), empty) != route.ends.end(),
                           "route %s (%s): an empty answer ends in %s, which is none of its end signals", name,
                           table.feature, empty);
            if (const char *model = row.model.property) {
                FUZZ_CHECK(c->metaObject()->indexOfProperty(model) >= 0,
                           "route %s (%s): %s is no property of the controller", name, table.feature, model);
                if (row.model.bound == RowBound::Fixed)
                    FUZZ_CHECK(row.model.rows > 0, "route %s (%s): a list of a fixed size of %d rows", name,
                               table.feature, row.model.rows);
                else
                    FUZZ_CHECK(row.kind && row.record, "route %s (%s): rows bound by a record, but it holds none",
                               name, table.feature);
            }
            s_routes.push_back(route);
        }
    }
    std::map<std::string, int> requests;
    for (int k = 0; k < kKindCount; ++k) {
        const auto route = std::find_if(s_routes.begin(), s_routes.end(), [k](const Route &r) {
            return std::string(tavrel::routeName(*r.row)) == kKinds[k].route;
        });
        FUZZ_CHECK(route != s_routes.end(), "a request through %s for %s, which is no route", kKinds[k].service,
                   kKinds[k].route);
        s_routeOf[k] = &*route;
        ++requests[kKinds[k].route];
    }
    for (const Route &route : s_routes) {
        const char *name = tavrel::routeName(*route.row);
        FUZZ_CHECK(requests[name] > 0, "route %s (%s): the harness has no request for it", name, featureOf[name]);
    }
}

// Whether the route's gate drops an answer before finish.
bool dropped(Gate gate, bool stale, bool empty)
{
    switch (gate) {
    case Gate::Current: return stale;
    case Gate::CurrentAndData: return stale || empty;
    case Gate::CurrentWithText:
    case Gate::Any: break;
    }
    return false;
}

// The record a member holds, whatever its kind, or null.
const void *heldRecord(const tavrel::HeldRecord &held) { return held.kind() ? held.of(*held.kind()) : nullptr; }

// The record each member holds, and the items the text it was parsed from holds at most.
struct HeldText {
    const void *record = nullptr;
    int items = 0;
};
std::map<const tavrel::HeldRecord *, HeldText> s_heldTexts;

// Answers request `reqID` of `kind` (stale, when a newer request went out after it), or sends
// its notice, with `answer` or with nothing, and holds its end signals to `route`.
void answerAndCheck(const AnswerKind &kind, const Route &route, int reqID, bool stale, bool empty,
                    const std::string &answer)
{
    const AnswerRoute &row = *route.row;
    const char *name = tavrel::routeName(row);
    tavrel::HeldRecord *held = row.record ? &row.record() : nullptr;
    const void *before = held ? heldRecord(*held) : nullptr;
    const auto signalsBefore = s_signals->counts();
    bool answered = false;
    if (!kind.request)
        answered = nifsim::notifyJson(kind.service, reqID, empty ? nullptr : answer.data(), empty ? 0 : answer.size());
    else
        answered = empty ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, answer);
    FUZZ_CHECK(answered, "%s %d could not be answered", kind.service, reqID);
    fuzzsupport::processQueued();

    int own = 0, all = 0, most = 0;
    for (const std::string &end : route.ends) {
        own += s_signals->since(signalsBefore, end);
        most = std::max(most, s_signals->since(signalsBefore, end));
    }
    for (const std::string &end : s_allEnds)
        all += s_signals->since(signalsBefore, end);
    FUZZ_CHECK(all == own, "an answer of %s ended in others' signals: %s", name,
               s_signals->namesSince(signalsBefore).c_str());
    if (dropped(row.gate, stale, empty)) {
        FUZZ_CHECK(own == 0, "a %s answer of %s, which its gate drops, ended in %s", stale ? "stale" : "empty", name,
                   s_signals->namesSince(signalsBefore).c_str());
    } else {
        bool expected = false;
        switch (row.ends.count) {
        case EndCount::None: expected = own == 0; break;
        case EndCount::One: expected = own == 1; break;
        case EndCount::AtMostOne: expected = own <= 1; break;
        case EndCount::OneOrMore: expected = own >= 1 && most == 1; break;
        case EndCount::NoneOrMore: expected = most <= 1; break;
        }
        FUZZ_CHECK(expected, "an answer of %s ended in %s", name, s_signals->namesSince(signalsBefore).c_str());
        if (const char *end = row.ends.empty; empty && end)
            FUZZ_CHECK(*end ? own == 1 && s_signals->since(signalsBefore, end) == 1 : own == 0,
                       "an empty answer of %s ended in \"%s\", where its route says %s", name,
                       s_signals->namesSince(signalsBefore).c_str(), *end ? end : "nothing");
    }

    if (!held)
        return;
    // A record the answer made: its count is bound by the items of the text.
    const void *now = heldRecord(*held);
    HeldText &text = s_heldTexts[held];
    if (now && now != before)
        text = {now, empty ? 0
                           : int(std::count(answer.begin(), answer.end(), ',') +
                                 std::count(answer.begin(), answer.end(), '['))};
    if (now && now == text.record)
        FUZZ_CHECK(held->count(*held->kind()) <= text.items,
                   "%s holds a record of %d entries from a text of at most %d items", name,
                   held->count(*held->kind()), text.items);
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The saved list and its file agree, and the file read back by its last commas is the list.
void checkSavedList()
{
    const QList<QStringList> rows = fuzzsupport::modelRows("news_GetWeathersListModel");
    FUZZ_CHECK(rows.size() >= 1 && rows.size() <= 11, "saved list of %d rows", int(rows.size()));
    QByteArray expected;
    for (const QStringList &row : rows) {
        FUZZ_CHECK(row.size() == 2, "saved row of %d cells", int(row.size()));
        FUZZ_CHECK(!row[1].contains(QLatin1Char(',')), "a saved code holds a comma");
        expected += (oneLine(row[0]) + QLatin1Char(',') + oneLine(row[1]) + QLatin1Char('\n')).toUtf8();
    }
    const QByteArray saved = fuzzsupport::readFile(fuzzsupport::file("/var/cache/weatherCitySaveList"));
    FUZZ_CHECK(saved == expected, "saved file of %d bytes does not mirror the list", int(saved.size()));
    const QStringList lines = QString::fromUtf8(saved).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    FUZZ_CHECK(lines.size() == rows.size(), "%d lines for %d rows", int(lines.size()), int(rows.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const int comma = lines[i].lastIndexOf(QLatin1Char(','));
        FUZZ_CHECK(lines[i].left(comma) == oneLine(rows[i][0]) && lines[i].mid(comma + 1) == oneLine(rows[i][1]),
                   "line %d reads back differently", i);
    }
}

// The radio's listening history and its file agree: one line per entry whose fields other than
// the title and the cover hold no comma, in list order, with line breaks as blanks and the
// cover's commas as "%2C"; read back, the file gives those entries again, but for one whose
// track or album id an earlier line had (and a title holding commas, read back only with the
// fields the system writes: the start reports' types and positions always are).
void checkHistory()
{
    HiamlayanLib_Tavrel *lib = HiamlayanLib_Tavrel::instance();
    const QList<trackInfo_s> entries = lib->lstHistoryTracks;
    FUZZ_CHECK(entries.size() <= HiamlayanLib_Tavrel::kMaxHistory, "%d history entries", int(entries.size()));
    QList<trackInfo_s> written;
    for (const trackInfo_s &e : entries) {
        const trackInfo_s w{oneLine(e.name), oneLine(e.id), oneLine(e.url).replace(QLatin1Char(','), "%2C"),
                            oneLine(e.type), oneLine(e.alubumId), oneLine(e.playtime)};
        if (!(w.id + w.type + w.alubumId + w.playtime).contains(QLatin1Char(',')))
            written << w;
    }
    const QByteArray saved = fuzzsupport::readFile(fuzzsupport::file("/var/cache/himalayanhistorylist"));
    const int lines = int(saved.count('\n'));
    FUZZ_CHECK(lines == written.size(), "%d history lines for %d entries to write", lines, int(written.size()));
    // Read back into an empty list, then the list as it was.
    const QMap<QString, QString> albums = lib->mapHistoryAlbumId;
    lib->lstHistoryTracks.clear();
    lib->loadHistoryList();
    const QList<trackInfo_s> read = lib->lstHistoryTracks;
    lib->lstHistoryTracks = entries;
    lib->mapHistoryAlbumId = albums;
    QStringList ids, albumIds;
    int r = 0;
    for (const trackInfo_s &w : written) {
        static const QRegularExpression position(QStringLiteral("^-?[0-9]+$"));
        const bool typed = (w.type == "0" || w.type == "1") && position.match(w.playtime).hasMatch();
        if (ids.contains(w.id) || albumIds.contains(w.alubumId) || (w.name.contains(QLatin1Char(',')) && !typed))
            continue;
        ids << w.id;
        albumIds << w.alubumId;
        FUZZ_CHECK(r < read.size(), "history entry %d is not read back", r);
        const trackInfo_s &back = read[r++];
        FUZZ_CHECK(back.name == w.name && back.id == w.id && back.url == w.url && back.type == w.type &&
                       back.alubumId == w.alubumId && back.playtime == w.playtime,
                   "history entry %d reads back differently", r - 1);
    }
    FUZZ_CHECK(r == read.size(), "%d history entries read back for %d", int(read.size()), r);
}

// The phone answers every request still outstanding (downloads, requests QML made after an
// answer) with nothing, and the screens forget the downloads, so that none stays over the inputs.
void answerOutstanding(CTavrelControl *c)
{
    for (int id : nifsim::pendingRequests())
        nifsim::answerEmpty(id);
    fuzzsupport::processQueued();
    c->QML_NIF_NET_DeleteImage();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const bool ready = (takeRoutes(c), true);
    (void)ready;
    Input in(data, size);
    for (int step = 0; step < 8 && !in.empty(); ++step) {
        const int k = in.byte() % kKindCount;
        const AnswerKind &kind = kKinds[k];
        const Route &route = *s_routeOf[k];
        const tavrel::AnswerModel &model = route.row->model;
        const uint8_t flags = in.byte();
        const QString searchText = QString::fromUtf8(QByteArray::fromStdString(in.text()));
        const size_t length = in.byte() | size_t(in.byte()) << 8;
        const std::string answer = in.bytes(length);
        // A text of no bytes is as empty as none.
        const bool empty = (flags & 1) || answer.empty();

        if (kind.phoneFirst)
            kind.phoneFirst();
        // The rows shown before, for the bounds that count them.
        const bool countBefore =
            model.property && (model.bound == RowBound::RecordOrBefore || model.bound == RowBound::Page);
        const int before = countBefore ? fuzzsupport::modelRows(model.property).size() : 0;
        if (!kind.request) {
            answerAndCheck(kind, route, searchText.toUtf8().size(), false, empty, answer);
        } else {
            const int previous = nifsim::lastRequestId(kind.service);
            kind.request(c, searchText);
            const int reqID = nifsim::lastRequestId(kind.service);
            if (reqID == previous) {
                FUZZ_CHECK(kind.mayRefuse, "no request through %s", kind.service);
                continue;
            }
            if (flags & 4) {
                // A newer request goes out before the answer comes: the answer arrives stale,
                // the newer one after it.
                kind.request(c, searchText);
                const int newer = nifsim::lastRequestId(kind.service);
                answerAndCheck(kind, route, reqID, newer != reqID, empty, answer);
                if (newer != reqID)
                    answerAndCheck(kind, route, newer, false, empty, answer);
            } else {
                answerAndCheck(kind, route, reqID, false, empty, answer);
            }
        }

        // What QML reads after the end signal.
        c->QML_updateWeatherDetail();
        c->QML_updateWeatherAirDetail();
        if (model.property) {
            // The record held after the gate (checked at start to be there but for a fixed size).
            const int held = model.bound == RowBound::Fixed ? 0 : route.row->record().count(*route.row->kind);
            if (kind.build)
                kind.build(c);
            const int rows = fuzzsupport::modelRows(model.property).size();
            int bound = 0;
            switch (model.bound) {
            case RowBound::Record: bound = held; break;
            case RowBound::RecordOrBefore: bound = std::max(before, held); break;
            case RowBound::Page: bound = before + held; break;
            case RowBound::Fixed: bound = model.rows; break;
            }
            FUZZ_CHECK(rows <= bound, "%d rows of %s after an answer of %s, where at most %d can be", rows,
                       model.property, tavrel::routeName(*route.row), bound);
        }
        if (kind.covers) {
            kind.covers(c);
            answerOutstanding(c);
        }
        if (kind.save)
            kind.save(c, int(int8_t(in.byte())));
        if (flags & 2)
            c->QML_WeatherCity_delete(int(int8_t(in.byte())));
        checkSavedList();
        checkHistory();
    }
    answerOutstanding(c);
    return 0;
}
