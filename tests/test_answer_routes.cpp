// The road of the online answers, from the phone's side: every answer callback, by name,
// answered through the stand-in phone (current, stale, empty, unparsable, failed status), with
// the outcome the screens are promised; when an answer's currency is decided; and the weather
// answers driven with records laid out by hand, word by word, at their exact size.
#include <QDir>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/AnswerRoutes.h"
#include "core/ImageFiles.h"
#include "core/ModelColumns.h"
#include "core/ModelRows.h"
#include "core/ParsedRecords.h"
#include "core/RequestIds.h"
#include "core/SystemPaths.h"
#include "hmi/ListModel.h"
#include "news/NewsLib_Tavrel.h"
#include "music/MusicCallbacks.h"
#include "NifSim.h"
#include "q51tmsg.h"
#include "Q51tSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"
#include "TestSupport.h"
#include "weather/WeatherLib_Tavrel.h"

namespace {

// Every emission of the controller's signals, as "name(arg, arg)", in order.
class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *source)
    {
        const QMetaObject *mo = source->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            auto *spy = new QSignalSpy(source, ("2" + m.methodSignature()).constData());
            m_spies.emplace_back(spy);
            m_names.push_back(m.name().toStdString());
        }
    }

    // Emissions since the last call; signals of different names are listed by name, each
    // name's emissions in order.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        for (std::size_t s = 0; s < m_spies.size(); ++s) {
            for (const QList<QVariant> &args : *m_spies[s]) {
                std::string line = m_names[s] + "(";
                for (int a = 0; a < args.size(); ++a)
                    line += (a ? ", " : "") + args[a].toString().toStdString();
                out.push_back(line + ")");
            }
            m_spies[s]->clear();
        }
        return out;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    std::vector<std::string> m_names;
};

class AnswerRoutesTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        tavreltest::resetPhone();
        weatherState = {};
        radioState = {};
        musicState = {};
        s_control->registerCallBack();   // the notices that answer like requests
        tavreltest::processQueued();
    }
};

// ---- every answer callback by name ----

enum class Case { Current, Stale, Empty, Unparsable, StatusFailure };

const char *caseName(Case c)
{
    switch (c) {
    case Case::Current: return "current";
    case Case::Stale: return "stale";
    case Case::Empty: return "empty";
    case Case::Unparsable: return "unparsable";
    case Case::StatusFailure: return "status failure";
    }
    return "";
}

const char *const kCityList = R"({"result":"0","citys":[{"area":"北京","name":"北京","code":"CN101010100"}]})";
const char *const kCityListFailed = R"({"result":"-1","citys":[{"area":"北京","name":"北京","code":"CN101010100"}]})";

const char *const kNewsChannels = R"({"result":"0","channels":[{"key":"news_guonei","name":"国内"}]})";
const char *const kNewsChannelsFailed = R"({"result":"1","channels":[{"key":"news_guonei","name":"国内"}]})";
const char *const kNewsPage = R"({"result":"0","total_page":"2","news":[{"title":"标题","pieces":[{"text":"正文"}]}]})";
const char *const kNewsPageFailed = R"({"result":"-1","total_page":"2","news":[{"title":"标题"}]})";
const char *const kSongs =
    R"({"result":0,"count":1,"songs":[{"title":"晴天","artist":"周杰伦","cover":"http://img/qingtian.jpg"}]})";
const char *const kSongsFailed = R"({"result":2,"count":1,"songs":[{"title":"晴天"}]})";

std::string detailJson(const char *result)
{
    return std::string(R"({"result":")") + result + R"(","city":"沈阳","week":"星期一","forecast":[]})";
}

struct Expectation {
    Case kase;
    std::vector<std::string> emitted;   // what the screens see, from the Parts
};

struct CallbackRow {
    const char *callback;                       // the callback the request is made with
    const char *request;                        // the service call that carries it
    std::function<void(CTavrelControl *)> ask;  // the QML call that makes the request
    std::string current, failed;                // answer texts: a good one, one with a failed status
    std::vector<Expectation> expected;
    // A JSON notice of the phone (its registration) that answers the request, fired with the
    // request's identifier; null: the request's callback answers. Without a service call
    // (`request` null) the identifier is the newest one.
    const char *notice = nullptr;
    bool staysPending = false;                  // the route leaves the identifier pending
};

// ---- online radio ----

// A radio answer: its status code and the entries under `key` (each the object `entry`).
std::string radioJson(const char *code, const char *key, int entries, const std::string &entry,
                      const std::string &more = "")
{
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += (i ? "," : "") + entry;
    return std::string(R"({"code":")") + code + R"(","message":"m","page":1,"total":9)" + more + R"(,")" + key +
           R"(":[)" + list + "]}";
}

std::vector<CallbackRow> radioCallbackRows()
{
    struct List {
        const char *callback, *request;
        std::function<void(CTavrelControl *)> ask;
        const char *key, *entry, *signal;
    };
    // The lists whose end signal carries the result and the entries of the record held after
    // the answer: a current answer of two entries, a failed status of one. A text that does not
    // parse keeps the record before it, the current case's two entries.
    const List lists[] = {
        {"NIF_XM_CategoriesListDataCB", "NIF_XM_GetCategoriesList",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestCategoriesList(); }, "categories",
         R"({"category_name":"书","id":3,"cover_url_small":"http://i/c.png"})", "signal_CategoriesListEnd"},
        {"NIF_XM_AlbumsListDataCB", "NIF_XM_GetAlbumsList",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsList("3", "悬疑", 1, 20); }, "albums",
         R"({"id":4012,"album_title":"a"})", "signal_AlbumsListEnd"},
        {"NIF_XM_AlbumsBrowseDataCB", "NIF_XM_GetAlbumsBrowse",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20); }, "tracks",
         R"({"id":9001,"album_id":4012,"track_title":"t"})", "signal_AlbumsBrowseListEnd"},
        {"NIF_XM_LiveProvinceListDataCB", "NIF_XM_GetLiveProvince",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestLiveProvince(); }, "provinces",
         R"({"province_name":"辽宁","province_code":210000,"id":21})", "signal_LiveProvinceListEnd"},
        {"NIF_XM_LiveCityListDataCB", "NIF_XM_GetLiveCity", [](CTavrelControl *c) { c->QML_NIF_XM_RequestLiveCity(21); },
         "cities", R"({"city_code":2101,"city_name":"沈阳市"})", "signal_LiveCityListEnd"},
        {"NIF_XM_LiveRadioOfCityListDataCB", "NIF_XM_GetLiveRadioOfCity",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestLiveRadioOfCity(2101, 1, 20); }, "radios",
         R"({"radio_name":"r","id":88})", "signal_LiveRadioOfCityListEnd"},
    };
    std::vector<CallbackRow> rows;
    // The on-demand answer is not checked for data nor for its status.
    rows.push_back({"NIF_XM_OnDemandListDataCB", "NIF_XM_GetCategoriesList",
                    [](CTavrelControl *c) { c->qml_XM_RefreshDemandList(); }, R"({"code":"0","message":"精选"})",
                    R"({"code":"3","message":"精选"})",
                    {{Case::Current, {"signal_OnDemandListEnd()"}},
                     {Case::Stale, {}},
                     {Case::Empty, {"signal_OnDemandListEnd()"}},
                     {Case::Unparsable, {"signal_OnDemandListEnd()"}},
                     {Case::StatusFailure, {"signal_OnDemandListEnd()"}}}});
    for (const List &l : lists) {
        const std::string end = l.signal;
        rows.push_back({l.callback, l.request, l.ask, radioJson("0", l.key, 2, l.entry), radioJson("2", l.key, 1, l.entry),
                        {{Case::Current, {end + "(0, 2)"}},
                         {Case::Stale, {}},
                         {Case::Empty, {}},
                         {Case::Unparsable, {end + "(-1, 2)"}},
                         {Case::StatusFailure, {end + "(-1, 1)"}}}});
    }
    // Tags carry the first tag's name, only on success.
    rows.push_back({"NIF_XM_TagListDataCB", "NIF_XM_GetTagList", [](CTavrelControl *c) { c->QML_NIF_XM_RequestTagList("3"); },
                    radioJson("0", "tags", 2, R"({"tag_name":"悬疑"})"), radioJson("1", "tags", 1, R"({"tag_name":"x"})"),
                    {{Case::Current, {"signal_TagListEnd(0, 2, 悬疑)"}},
                     {Case::Stale, {}},
                     {Case::Empty, {}},
                     {Case::Unparsable, {"signal_TagListEnd(-1, 0, )"}},
                     {Case::StatusFailure, {"signal_TagListEnd(-1, 0, )"}}}});
    // Rank lists fail only on the status "-1", reported as -2. The rank-album row asks for the
    // albums of rank 0 of the rank list this row leaves held.
    rows.push_back({"NIF_XM_RankListDataCB", "NIF_XM_GetRankList", [](CTavrelControl *c) { c->QML_NIF_XM_RequestRankList(); },
                    radioJson("5", "ranks", 2, R"({"rank_title":"热播榜","rank_key":"hot"})"),
                    radioJson("-1", "ranks", 1, R"({"rank_title":"热播榜","rank_key":"hot"})"),
                    {{Case::Current, {"signal_RankListEnd(0)"}},
                     {Case::Stale, {}},
                     {Case::Empty, {}},
                     {Case::Unparsable, {"signal_RankListEnd(-1)"}},
                     {Case::StatusFailure, {"signal_RankListEnd(-2)"}}}});
    // Rank albums: an empty answer reports -2; "no result" follows while no albums are held.
    rows.push_back({"NIF_XM_RankAlbumListDataCB", "NIF_XM_GetRankAlbum",
                    [](CTavrelControl *c) { c->QML_NIF_XM_GetRankAlbum(0, 1, 20, true); },
                    radioJson("0", "albums", 2, R"({"album_title":"a","id":1})"), radioJson("-1", "albums", 0, ""),
                    {{Case::Current, {"signal_RankAlbumListEnd(0)"}},
                     {Case::Stale, {}},
                     {Case::Empty, {"signal_RankAlbumListEnd(-2)"}},
                     {Case::Unparsable, {"signal_RankAlbumListEnd(-1)"}},
                     {Case::StatusFailure, {"signal_RankAlbumListEnd(-2)", "signal_RankAlbumListEndNoResult()"}}}});

    // ---- playback: none of these answers is judged stale ----
    const char *const track = R"({"code":"0","track_id":"9","track_title":"t","track_tags":"g","duration":"70"})";
    const char *const station = R"({"code":"0","radio_name":"r","program_name":"p"})";
    rows.push_back({"NIF_XM_CurrentTrackDataCB", "NIF_XM_CurrentTrack",
                    [](CTavrelControl *c) { c->QML_NIF_XM_RequestCurrentTrack(); }, track,
                    R"({"code":"3","track_title":"t"})",
                    {{Case::Current, {"signal_StartPlayTrackInfoEnd(t, g, , 01:10)"}},
                     {Case::Stale, {"signal_StartPlayTrackInfoEnd(t, g, , 01:10)"}},
                     {Case::Empty, {"signal_CurrentTrackDataEndNoResult()"}},
                     {Case::Unparsable, {}},
                     {Case::StatusFailure, {}}}});
    rows.push_back({"NIF_XM_CurrentRadioDataCB", "NIF_XM_CurrentRadio",
                    [](CTavrelControl *c) { c->QML_NIF_XM_RequestCurrentRadio(); }, station,
                    R"({"code":"-1","radio_name":"r"})",
                    {{Case::Current, {"signal_StartPlayRadioInfoEnd(r, p)"}},
                     {Case::Stale, {"signal_StartPlayRadioInfoEnd(r, p)"}},
                     {Case::Empty, {"signal_CurrentRadioDataEndNoResult()"}},
                     {Case::Unparsable, {}},
                     {Case::StatusFailure, {}}}});
    // The player states were never pending; they carry the state the phone sent.
    const struct {
        const char *callback, *request, *signal;
        void (*ask)(CTavrelControl *);
    } states[] = {
        {"NIF_XM_GetTrackStatusDataCB", "NIF_XM_TrackPlayerState", "signal_TrackStatusInfoEnd",
         [](CTavrelControl *c) { c->QML_NIF_XM_GetTrackPlayStatus(); }},
        {"NIF_XM_GetRadioStatusDataCB", "NIF_XM_RadioPlayerState", "signal_RadioStatusInfoEnd",
         [](CTavrelControl *c) { c->QML_NIF_XM_GetRadioPlayStatus(); }},
    };
    for (const auto &st : states) {
        const std::string shown = std::string(st.signal) + "(2)";
        rows.push_back({st.callback, st.request, st.ask, R"({"code":"0","state":"2"})", R"({"code":"1","state":"2"})",
                        {{Case::Current, {shown}},
                         {Case::Stale, {shown}},
                         {Case::Empty, {}},
                         {Case::Unparsable, {}},
                         {Case::StatusFailure, {}}}});
    }
    // Search: only a current answer that parsed, reports success and found something ends the
    // search; every other current or empty one ends in "no result", a stale one in nothing.
    const struct {
        const char *callback, *request;
        std::function<void(CTavrelControl *)> ask;
        const char *key, *entry, *end, *noResult;
    } searches[] = {
        {"NIF_XM_SearchAlbumsListDataCB", "NIF_XM_SearchAlbums",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestSearchAlbums(QStringLiteral("三国"), 1, 20); }, "albums",
         R"({"album_title":"三国演义","id":5001})", "signal_SearchAlbumsListEnd()", "signal_GetSearchAlbumsListNoRes()"},
        {"NIF_XM_SearchTracksListDataCB", "NIF_XM_SearchVoice",
         [](CTavrelControl *c) { c->QML_NIF_XM_RequestSearchTrack(1, 20); }, "tracks",
         R"({"track_title":"第一回","id":7001,"album_id":5001})", "signal_SearchTracksListEnd()",
         "signal_SearchTracksListEndNoResult()"},
    };
    for (const auto &l : searches)
        rows.push_back({l.callback, l.request, l.ask, radioJson("0", l.key, 2, l.entry), radioJson("3", l.key, 1, l.entry),
                        {{Case::Current, {l.end}},
                         {Case::Stale, {}},
                         {Case::Empty, {l.noResult}},
                         {Case::Unparsable, {l.noResult}},
                         {Case::StatusFailure, {l.noResult}}}});
    return rows;
}

std::vector<CallbackRow> callbackRows()
{
    const std::string image = tavrel::systemPath("/tmp/").toStdString() + "cover";
    std::vector<CallbackRow> rows = {
        {"NIF_WEATHER_DetailInformationCB", "NIF_WEATHER_RequestWeather",
         [](CTavrelControl *c) { c->QML_NIF_WEATHER_RequestWeather(0); }, detailJson("0"), detailJson("-1"),
         {{Case::Current, {"signal_GetWeatherInfoResult(0)"}},
          {Case::Stale, {"signal_GetWeatherInfoResult(-2)"}},
          {Case::Empty, {"signal_GetWeatherInfoResult(-2)"}},
          {Case::Unparsable, {"signal_GetWeatherInfoResult(-1)"}},
          {Case::StatusFailure, {"signal_GetWeatherInfoResult(-2)"}}}},
        {"NIF_WEATHER_GetCurrentCityCB", "NIF_WEATHER_GetCurrentCity",
         [](CTavrelControl *c) { c->QML_NIF_WEATHER_GetCurrentCity(); },
         R"({"result":"0","location":[{"province":"北京","city":"北京市"}]})",
         R"({"result":"-1","location":[{"province":"辽宁","city":"大连市"}]})",
         {{Case::Current, {"signal_GetCurrentCityName(北京市)"}},
          {Case::Stale, {}},
          {Case::Empty, {"signal_GetCurrentCitysData(false)"}},
          {Case::Unparsable, {"signal_GetCurrentCitysData(false)"}},
          // The result code of the current city is not read.
          {Case::StatusFailure, {"signal_GetCurrentCityName(大连市)"}}}},
        {"NIF_WEATHER_SearchHotCitysCB", "NIF_WEATHER_RequestHotCitys",
         [](CTavrelControl *c) { c->QML_NIF_WEATHER_RequestWeatherHotCitys(); }, kCityList, kCityListFailed,
         {{Case::Current, {"signal_GetHotCitysDataEnd()"}},
          {Case::Stale, {}},
          {Case::Empty, {"signal_GetHotCitysDataNoRes()"}},
          {Case::Unparsable, {"signal_GetHotCitysDataNoRes()"}},
          {Case::StatusFailure, {"signal_GetHotCitysDataEnd()"}}}},
        {"NIF_WEATHER_SearchCitysCB", "NIF_WEATHER_RequestSearchCitys",
         [](CTavrelControl *c) { c->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("北")); }, kCityList,
         kCityListFailed,
         {{Case::Current, {"signal_GetCitysDataEnd()"}},
          {Case::Stale, {}},
          {Case::Empty, {"signal_GetCitysDataNoRes()"}},
          {Case::Unparsable, {"signal_GetCitysDataNoRes()"}},
          {Case::StatusFailure, {"signal_GetCitysDataEnd()"}}}},
        // The same callback answering the current-city code request.
        {"NIF_WEATHER_SearchCitysCB", "NIF_WEATHER_RequestSearchCitys",
         [](CTavrelControl *c) { c->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("北京")); }, kCityList,
         kCityListFailed,
         {{Case::Current, {"signal_GetCurrentCitysData(true)"}},
          {Case::Stale, {}},
          {Case::Empty, {"signal_GetCurrentCitysData(false)"}},
          {Case::Unparsable, {"signal_GetCurrentCitysData(false)"}},
          {Case::StatusFailure, {"signal_GetCurrentCitysData(true)"}}}},
        // ---- news: a stale channel answer is dropped silently, every answer without a result
        // ends with the no-result signal of its request ----
        {"NIF_NEWS_ChannelsDataCB", "NIF_NEWS_GetNewsChannels",
         [](CTavrelControl *c) { c->QML_NIF_NEWS_RequestNewsChannels(); }, kNewsChannels, kNewsChannelsFailed,
         {{Case::Current, {"signal_GetChannelsDataEnd()"}},
          {Case::Stale, {}},
          {Case::Empty, {"signal_GetChannelsDataNoRes()"}},
          {Case::Unparsable, {"signal_GetChannelsDataNoRes()"}},
          {Case::StatusFailure, {"signal_GetChannelsDataNoRes()"}}}},
        {"NIF_NEWS_DetailNewsDataCB", "NIF_NEWS_RequestNews",
         [](CTavrelControl *c) { c->QML_NIF_NEWS_RequestNewsDetail(0, 1); }, kNewsPage, kNewsPageFailed,
         {{Case::Current, {"signal_GetNewsTitleDataEnd()"}},
          {Case::Stale, {"signal_GetNewsTitleDataNoRes()"}},
          {Case::Empty, {"signal_GetNewsTitleDataNoRes()"}},
          {Case::Unparsable, {"signal_GetNewsTitleDataNoRes()"}},
          {Case::StatusFailure, {"signal_GetNewsTitleDataNoRes()"}}}},
        // Image answers are routed by identifier: a newer request does not make them stale, and
        // any bytes are an image.
        {"NIF_NET_GetImageDataCB", "NIF_NEWS_GetImage",
         [](CTavrelControl *c) { c->QML_NIF_NET_GetImage(QStringLiteral("http://img/cover.jpg"), 20); }, "PNG", "",
         {{Case::Current, {"signal_ImageSaveFinished(0, " + image + ")"}},
          {Case::Stale, {"signal_ImageSaveFinished(0, " + image + ")"}},
          {Case::Empty, {"signal_ImageSaveFinished(-1, )"}}}},
        {"NIF_NET_GetImageDataCBForPlayer", "NIF_NEWS_GetImage",
         [](CTavrelControl *c) { c->QML_NIF_NET_GetImageForPlayer(QStringLiteral("http://img/cover.jpg"), 20); },
         "PNG", "",
         {{Case::Current, {"signal_ImageSaveFinishedForPlayer(0, " + image + ")"}},
          {Case::Stale, {"signal_ImageSaveFinishedForPlayer(0, " + image + ")"}},
          {Case::Empty, {"signal_ImageSaveFinishedForPlayer(-1, )"}}}},
        // Music: no answer or notice is judged stale.
        {"NIF_Baidu_SearchMusicCB", "NIF_Baidu_SearchMusicAsync",
         [](CTavrelControl *c) { c->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("晴天"), 1, 20); }, kSongs,
         kSongsFailed,
         {{Case::Current, {"signal_Baidu_SearchMusicEnd()"}},
          {Case::Stale, {"signal_Baidu_SearchMusicEnd()"}},
          {Case::Empty, {"signal_Baidu_SearchMusicEndNoResult()"}},
          {Case::Unparsable, {"signal_Baidu_SearchMusicEndNoResult()"}},
          {Case::StatusFailure, {"signal_Baidu_SearchMusicEndNoResult()"}}}},
        {"NIF_Baidu_RequestSongListCB", "NIF_Baidu_RequestSongList",
         [](CTavrelControl *c) { c->QML_NIF_Baidu_RequestSongList(); }, kSongs, kSongsFailed,
         {{Case::Current, {"signal_Baidu_RequestSongListEnd()"}},
          {Case::Stale, {"signal_Baidu_RequestSongListEnd()"}},
          {Case::Empty, {}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}}},
        {"NIF_Baidu_StatusCB", "NIF_Baidu_Status", [](CTavrelControl *c) { c->QML_NIF_Baidu_Status(); },
         R"({"result":0,"status":2})", R"({"result":1,"status":2})",
         {{Case::Current, {"signal_MusicStatusInfoEnd(2)"}},
          {Case::Stale, {"signal_MusicStatusInfoEnd(2)"}},
          {Case::Empty, {"signal_MusicStatusNoResult()"}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}},
         nullptr, true},
        // Success and failure notices go to one callback; the song named lies outside the list.
        {"NIF_Baidu_PlayItemCB", "NIF_Baidu_PlayItem", [](CTavrelControl *c) { c->QML_NIF_Baidu_PlayItem(0, 1); },
         R"({"result":0,"index":99,"duration":245000})", R"({"result":7,"message":"failed","index":0})",
         {{Case::Current, {"signal_Baidu_PlayItemSuccess(, , 04:05)"}},
          {Case::Stale, {"signal_Baidu_PlayItemSuccess(, , 04:05)"}},
          {Case::Empty, {"signal_Baidu_PlayItemFailed()"}},
          {Case::Unparsable, {"signal_Baidu_PlayItemFailed()"}},
          {Case::StatusFailure, {"signal_Baidu_PlayItemFailed()"}}},
         "NIF_Baidu_OnPlaySuccessPlugIn"},
        {"NIF_Baidu_PlayItemCB", "NIF_Baidu_PlayNextImp", [](CTavrelControl *c) { c->QML_NIF_Baidu_PlayNextImp(); },
         R"({"result":0,"index":99,"duration":61000})", R"({"result":-1,"message":"no network"})",
         {{Case::Current, {"signal_Baidu_PlayItemSuccess(, , 01:01)"}},
          {Case::Empty, {"signal_Baidu_PlayItemFailed()"}},
          {Case::StatusFailure, {"signal_Baidu_PlayItemFailed()"}}},
         "NIF_Baidu_OnPlayFailPlugIn"},
        // The position notice never was pending: the identifier it carries stays.
        {"NIF_Baidu_ProcessPlugInDataCB", nullptr, [](CTavrelControl *c) { c->QML_NIF_Baidu_Position(); },
         R"({"result":0,"position":0})", R"({"result":3,"position":1000})",
         {{Case::Current, {"signal_Baidu_PlayProgressInfoEnd(00:00, 0)"}},
          {Case::Stale, {"signal_Baidu_PlayProgressInfoEnd(00:00, 0)"}},
          {Case::Empty, {}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}},
         "NIF_Baidu_PositionPlugIn", true},
    };
    for (CallbackRow &row : radioCallbackRows())
        rows.push_back(std::move(row));
    return rows;
}

// Answers request `reqID` with `json` (null: no text), through the request's callback or by
// firing `notice`, from a service thread of its own.
bool deliverAnswer(const char *notice, int reqID, const std::string *json)
{
    if (!notice)
        return json ? nifsim::answerFromThread(reqID, *json) : nifsim::answerEmpty(reqID);
    std::string text = json ? *json : std::string();
    return nifsim::fireFromThread<void (*)(void *, int, char *, int)>(
        notice, nullptr, reqID, json ? &text[0] : nullptr, json ? static_cast<int>(text.size()) : 0);
}

TEST_F(AnswerRoutesTest, EveryAnswerCallbackGivesThePromisedOutcome)
{
    SignalLog log(s_control);
    for (const CallbackRow &row : callbackRows()) {
        for (const Expectation &e : row.expected) {
            SCOPED_TRACE(std::string(row.callback) + ", " + caseName(e.kase));
            s_control->QML_NIF_NET_DeleteImage();   // no image file left from the row before
            row.ask(s_control);
            const int reqID = row.request ? nifsim::lastRequestId(row.request) : int(iReqId);
            ASSERT_GT(reqID, 0);
            if (e.kase == Case::Stale)
                tavrel::takeRequestId(tavrel::Answer::NotExpected);   // a newer request, e.g. a command
            log.take();
            const std::string unparsable = "{\"result\":";
            const std::string *text = nullptr;
            switch (e.kase) {
            case Case::Current:
            case Case::Stale: text = &row.current; break;
            case Case::Empty: break;
            case Case::Unparsable: text = &unparsable; break;
            case Case::StatusFailure: text = &row.failed; break;
            }
            ASSERT_TRUE(deliverAnswer(row.notice, reqID, text));
            tavreltest::processQueued();
            EXPECT_EQ(log.take(), e.emitted);
            // The answer was the request's last word: nothing of it stays pending (unless the
            // route leaves it).
            EXPECT_EQ(timesPending(reqID), row.staysPending ? 1 : 0);
        }
    }
}

// ---- the radio's playback notifications ----

// Each notification fired by the phone from a thread of its own: with a text that reads, with a
// newer request made before it came (a notification is never stale), empty, unreadable and with
// a failed status. None of them touches the pending list.
TEST_F(AnswerRoutesTest, EveryPlaybackNotificationGivesThePromisedOutcome)
{
    struct Row {
        const char *notification;
        std::string current, failed;
        std::vector<Expectation> expected;
    };
    const std::vector<std::string> trackStart = {"signal_StartPlayTrackInfoEnd(t, g, i, 62:05)",
                                                 "signal_SaveHistoryListEnd()"};
    const std::vector<std::string> stationStart = {"signal_StartPlayRadioInfoEnd(r, p)", "signal_SaveHistoryListEnd()"};
    const std::vector<std::string> failed = {"signal_XM_PlayFailed()"};
    const Row rows[] = {
        {"NIF_XM_StartPlayTrackPlugIn",
         R"({"code":"0","track_id":"9","track_title":"t","track_tags":"g","track_intro":"i","duration":"3725"})",
         R"({"code":"2","track_title":"t"})",
         {{Case::Current, trackStart},
          {Case::Stale, trackStart},
          {Case::Empty, {"signal_TrackProcessPlugInEndNoResult()"}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}}},
        {"NIF_XM_StartPlayRadioPlugIn", R"({"code":"0","radio_name":"r","program_name":"p"})",
         R"({"code":"-1","radio_name":"r"})",
         {{Case::Current, stationStart},
          {Case::Stale, stationStart},
          {Case::Empty, {}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}}},
        {"NIF_XM_TrackProcessPlugIn", R"({"code":"0","position":"61500","percentage":"0.5"})",
         R"({"code":"9","position":"1"})",
         {{Case::Current, {"signal_TrackProcessPlugInEnd(01:01, 0.5)"}},
          {Case::Stale, {"signal_TrackProcessPlugInEnd(01:01, 0.5)"}},
          {Case::Empty, {"signal_TrackProcessPlugInEndNoResult()"}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}}},
        {"NIF_XM_RadioProcessPlugIn", R"({"code":"0","position":"3600000"})", R"({"code":"1","position":"1"})",
         {{Case::Current, {"signal_RadioProcessPlugInEnd(60, 00)"}},
          {Case::Stale, {"signal_RadioProcessPlugInEnd(60, 00)"}},
          {Case::Empty, {"signal_RadioProcessPlugInEndNoResult()"}},
          {Case::Unparsable, {}},
          {Case::StatusFailure, {}}}},
        // The failures read nothing of their text.
        {"NIF_XM_PlayOnFailedCallbackPlugIn", R"({"code":"0"})", R"({"code":"1"})",
         {{Case::Current, failed}, {Case::Stale, failed}, {Case::Empty, failed}, {Case::Unparsable, failed},
          {Case::StatusFailure, failed}}},
        {"NIF_XM_PlayRadioOnFailedCallbackPlugIn", R"({"code":"0"})", R"({"code":"1"})",
         {{Case::Current, failed}, {Case::Stale, failed}, {Case::Empty, failed}, {Case::Unparsable, failed},
          {Case::StatusFailure, failed}}},
    };
    s_control->registerCallBack();
    SignalLog log(s_control);
    for (const Row &row : rows) {
        for (const Expectation &e : row.expected) {
            SCOPED_TRACE(std::string(row.notification) + ", " + caseName(e.kase));
            // A request of the catalogue waits meanwhile; the notifications leave it waiting.
            s_control->QML_NIF_XM_RequestCategoriesList();
            const int reqID = iReqId;
            if (e.kase == Case::Stale)
                tavrel::takeRequestId(tavrel::Answer::NotExpected);
            log.take();
            const std::string json = e.kase == Case::Unparsable ? std::string("{\"code\":")
                                     : e.kase == Case::StatusFailure ? row.failed
                                                                      : row.current;
            const bool empty = e.kase == Case::Empty;
            std::thread service([&] {
                EXPECT_TRUE(nifsim::notifyJson(row.notification, reqID, empty ? nullptr : json.data(),
                                               empty ? 0 : json.size()));
            });
            service.join();
            tavreltest::processQueued();
            EXPECT_EQ(log.take(), e.emitted);
            std::lock_guard<std::mutex> lock(tavrel::pendingListMutex());
            EXPECT_EQ(std::count(vecReqID.begin(), vecReqID.end(), reqID), 1);
            vecReqID.clear();
        }
    }
}

// ---- currency is decided at arrival ----

// What happens around one hot-city answer, in order.
enum Step { Arrive, NewerRequest, Handle };

struct Interleaving {
    const char *name;
    std::vector<Step> steps;
    bool current;   // the answer shows (signal_GetHotCitysDataEnd) or is dropped
};

TEST_F(AnswerRoutesTest, AnAnswerIsCurrentWhenNoNewerRequestCameBeforeItArrived)
{
    const Interleaving cases[] = {
        {"arrives, handled, newer request", {Arrive, Handle, NewerRequest, Handle}, true},
        {"arrives, newer request, handled", {Arrive, NewerRequest, Handle}, true},
        {"newer request, arrives, handled", {NewerRequest, Arrive, Handle}, false},
        {"newer request handled, then arrives", {NewerRequest, Handle, Arrive, Handle}, false},
    };
    for (const Interleaving &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy end(s_control, &CTavrelControl::signal_GetHotCitysDataEnd);
        s_control->QML_NIF_WEATHER_RequestWeatherHotCitys();
        const int reqID = nifsim::lastRequestId("NIF_WEATHER_RequestHotCitys");
        for (Step step : c.steps) {
            switch (step) {
            case Arrive: ASSERT_TRUE(nifsim::answerFromThread(reqID, kCityList)); break;
            // A list delegate asking for a cover while the answer waits.
            case NewerRequest:
                s_control->QML_NIF_NET_GetImage(QStringLiteral("http://img/x.jpg"), 16);
                break;
            case Handle: tavreltest::processQueued(); break;
            }
        }
        EXPECT_EQ(end.count(), c.current ? 1 : 0);
        s_control->QML_NIF_NET_CancelRequest();
    }
}

// Once the only pending answer has arrived there is nothing left to cancel, even before the
// controller's thread handled it.
TEST_F(AnswerRoutesTest, CancelAfterTheOnlyAnswerArrivedCancelsNothing)
{
    s_control->QML_NIF_WEATHER_RequestWeatherHotCitys();
    const int reqID = nifsim::lastRequestId("NIF_WEATHER_RequestHotCitys");
    ASSERT_TRUE(nifsim::answerFromThread(reqID, kCityList));
    nifsim::clearLog();
    EXPECT_EQ(s_control->QML_NIF_NET_CancelRequest(), -1);
    EXPECT_TRUE(nifsim::callsTo("NIF_WEATHER_CancelRequest").empty());
    tavreltest::processQueued();
}

// ---- records laid out by hand ----

// A record of words as the platform lays it out: exactly `words` words, every text and array
// allocated on its own at its exact size, all released by the library's delete of the record.
class HandRecord
{
public:
    explicit HandRecord(int words) : m_words(static_cast<q51t_word_t *>(block(words * sizeof(q51t_word_t)))) {}

    void text(int word, const std::string &t) { text(m_words, word, t); }
    void text(q51t_word_t *words, int word, const std::string &t)
    {
        char *copy = static_cast<char *>(block(t.size() + 1));
        std::memcpy(copy, t.c_str(), t.size() + 1);
        words[word] = reinterpret_cast<q51t_word_t>(copy);
    }
    void integer(int word, intptr_t v) { integer(m_words, word, v); }
    void integer(q51t_word_t *words, int word, intptr_t v) { words[word] = static_cast<q51t_word_t>(v); }
    // An array of `count` entries of `entryWords` words in word `word`; returns it to be filled.
    q51t_word_t *entries(int word, int count, int entryWords)
    {
        auto *list = static_cast<q51t_word_t *>(block(std::size_t(count * entryWords) * sizeof(q51t_word_t)));
        m_words[word] = reinterpret_cast<q51t_word_t>(list);
        return list;
    }

    // Hands the record to the stand-in for the next parse of `kind`; returns it.
    const void *script(int kind)
    {
        s_blocks[m_words] = std::move(m_blocks);
        q51tsim::scriptRecord(kind, m_words, release);
        return m_words;
    }

    // Whether a record scripted so far has not been released yet.
    static bool live(const void *record) { return s_blocks.count(const_cast<void *>(record)) != 0; }

private:
    void *block(std::size_t bytes)
    {
        void *b = std::calloc(1, bytes ? bytes : 1);
        m_blocks.push_back(b);
        return b;
    }
    static void release(void *record)
    {
        for (void *b : s_blocks[record])
            std::free(b);
        s_blocks.erase(record);
    }
    static inline std::map<void *, std::vector<void *>> s_blocks;

    std::vector<void *> m_blocks;
    q51t_word_t *m_words;
};

// Hot cities and city search: result text word 2, count word 4, cities word 5, 3 words each
// (info, name, code).
void cityRecord(int kind, const std::vector<std::vector<const char *>> &citys)
{
    HandRecord r(6);
    r.text(2, "0");
    r.integer(4, static_cast<intptr_t>(citys.size()));
    q51t_word_t *list = r.entries(5, static_cast<int>(citys.size()), 3);
    for (std::size_t i = 0; i < citys.size(); ++i)
        for (int w = 0; w < 3; ++w)
            r.text(list + i * 3, w, citys[i][w]);
    r.script(kind);
}

TEST_F(AnswerRoutesTest, WeatherAnswersReadRecordsAsThePlatformLaysThemOut)
{
    // Hot cities: both rows, read through the count word.
    QSignalSpy hotEnd(s_control, &CTavrelControl::signal_GetHotCitysDataEnd);
    cityRecord(3, {{"辽宁", "沈阳", "CN101070101"}, {"北京", "北京", "CN101010100"}});
    s_control->QML_NIF_WEATHER_RequestWeatherHotCitys();
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestHotCitys"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(hotEnd.count(), 1);
    EXPECT_EQ(tavreltest::modelRows(s_control->GetHotCitysListModel(), "|"),
              (QStringList{"沈阳|CN101070101", "北京|CN101010100"}));

    // Current city: word 5 points to one entry of two words.
    QSignalSpy name(s_control, &CTavrelControl::signal_GetCurrentCityName);
    {
        HandRecord r(6);
        r.text(2, "0");
        q51t_word_t *entry = r.entries(5, 1, 2);
        r.text(entry, 0, "辽宁省");
        r.text(entry, 1, "大连市");
        r.script(20);
    }
    s_control->QML_NIF_WEATHER_GetCurrentCity();
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_GetCurrentCity"), "{}"));
    tavreltest::processQueued();
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.at(0).at(0).toString(), QStringLiteral("大连市"));

    // The current-city code: the first city of the search record becomes row 0.
    cityRecord(19, {{"辽宁", "大连", "CN101070201"}});
    s_control->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("大连"));
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestSearchCitys"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(tavrel::modelCell(WeatherLib_Tavrel::instance()->GetWeathersListModel(), 0, 0),
              QStringLiteral("大连"));

    // Detail: 33 words, three forecast days of five words; days 3 to 6 are "--".
    {
        HandRecord r(33);
        r.text(2, "0");
        for (int w = 4; w <= 30; ++w)
            r.text(w, w == 5 ? std::string("星期六") : "w" + std::to_string(w));
        r.integer(31, 3);
        q51t_word_t *days = r.entries(32, 3, 5);
        for (int d = 0; d < 3; ++d)
            for (int w = 0; w < 5; ++w)
                r.text(days + d * 5, w, "d" + std::to_string(d) + std::to_string(w));
        r.script(4);
    }
    QSignalSpy result(s_control, &CTavrelControl::signal_GetWeatherInfoResult);
    QSignalSpy detail(s_control, &CTavrelControl::signalUpdateWeatherDetailInfo);
    QSignalSpy air(s_control, &CTavrelControl::signalUpdateWeatherAirDetailInfo);
    s_control->QML_NIF_WEATHER_RequestWeather(0);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestWeather"), "{}"));
    tavreltest::processQueued();
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.at(0).at(0).toInt(), 0);
    s_control->QML_updateWeatherDetail();
    s_control->QML_updateWeatherAirDetail();
    ASSERT_EQ(detail.count(), 1);
    const QList<QVariant> args = detail.at(0);
    EXPECT_EQ(args.at(0).toString(), QStringLiteral("w4"));
    EXPECT_EQ(args.at(1).toString(), QStringLiteral("星期六"));
    // Day 1: date, day code, minimum, maximum, week-day name.
    EXPECT_EQ(args.at(21).toString(), QStringLiteral("d10"));
    EXPECT_EQ(args.at(22).toString(), QStringLiteral("d13"));
    EXPECT_EQ(args.at(23).toString(), QStringLiteral("d12"));
    EXPECT_EQ(args.at(24).toString(), QStringLiteral("d11"));
    EXPECT_EQ(args.at(25).toString(), QStringLiteral("星期日"));
    EXPECT_EQ(args.at(26).toString(), QStringLiteral("d20"));
    EXPECT_EQ(args.at(31).toString(), QStringLiteral("--"));
    EXPECT_EQ(args.at(50).toString(), QStringLiteral("星期五"));
    ASSERT_EQ(air.count(), 1);
    EXPECT_EQ(air.at(0).at(0).toString(), QStringLiteral("w19"));
    EXPECT_EQ(air.at(0).at(5).toString(), QStringLiteral("w21"));
}

// The cover downloads `request` makes, in order: the URL asked of the phone, or "found" and the
// file for a download answered at once from a file already there.
std::vector<std::string> g_downloads;
std::vector<std::string> coverDownloads(CTavrelControl *c, const std::function<void()> &request)
{
    QDir().mkpath(tavrel::systemPath("/tmp/"));
    c->QML_NIF_NET_DeleteImage();
    g_downloads.clear();
    nifsim::setCallObserver(
        [](const nifsim::CallInfo &call, void *) {
            if (call.fn == "NIF_NEWS_GetImage")
                g_downloads.push_back(call.texts.empty() ? "" : call.texts[0]);
        },
        nullptr);
    const QMetaObject::Connection found = QObject::connect(
        c, &CTavrelControl::signal_ImageSaveFinished,
        [](int, const QString &file) { g_downloads.push_back("found " + file.toStdString()); });
    request();
    QObject::disconnect(found);
    nifsim::setCallObserver(nullptr, nullptr);
    return g_downloads;
}
std::vector<std::string> coverDownloads(CTavrelControl *c, void (CTavrelControl::*request)())
{
    return coverDownloads(c, [c, request] { (c->*request)(); });
}

// The radio's categories (kind 5: five words, entries of five words in word 4, counted by word
// 3) and its on-demand list (kind 6002: three words) share one member. Each reader reads only
// the kind held: a reader of kind 5 never reaches words 3 and 4 of a record of three words.
TEST_F(AnswerRoutesTest, RadioCategoriesAndOnDemandListReadRecordsAsThePlatformLaysThemOut)
{
    SignalLog log(s_control);
    const auto answerLast = [](const std::string &json) {
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_GetCategoriesList"), json));
        tavreltest::processQueued();
    };
    // Categories: two entries, the second without a name and without a cover.
    {
        HandRecord r(5);
        r.text(1, "0");
        r.integer(3, 2);
        q51t_word_t *list = r.entries(4, 2, 5);
        r.text(list, 0, "有声书");
        r.text(list, 3, "http://img/c/book_small.png");
        r.integer(list, 4, 3);
        r.integer(list + 5, 4, 7);
        r.script(5);
    }
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("{}");
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_CategoriesListEnd(0, 2)"});
    s_control->QML_SetCategoriesListModel();
    EXPECT_EQ(tavreltest::modelRows(s_control->xmCategoriesListModel(), "|"), (QStringList{"有声书|3|book_small", "|7|"}));
    // One download per entry: the missing cover is an empty URL.
    EXPECT_EQ(coverDownloads(s_control, &CTavrelControl::QML_NIF_XM_RequestCategoriesIcon),
              (std::vector<std::string>{"http://img/c/book_small.png", ""}));
    log.take();

    // The on-demand list: word 2 on each of its fifty rows. The categories list, its covers and
    // a categories answer that does not parse find no record of their kind.
    {
        HandRecord r(3);
        r.text(1, "0");
        r.text(2, "每日精选");
        r.script(6002);
    }
    s_control->qml_XM_RefreshDemandList();
    answerLast("{}");
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_OnDemandListEnd()"});
    const QStringList onDemand = tavreltest::modelRows(s_control->xmOnDemandListModel(), "|");
    ASSERT_EQ(onDemand.size(), 50);
    EXPECT_EQ(onDemand.count(QStringLiteral("每日精选")), 50);
    s_control->QML_SetCategoriesListModel();
    EXPECT_EQ(tavreltest::modelRows(s_control->xmCategoriesListModel(), "|").size(), 2);
    EXPECT_TRUE(coverDownloads(s_control, &CTavrelControl::QML_NIF_XM_RequestCategoriesIcon).empty());
    s_control->QML_NIF_XM_RequestCategoriesList();
    answerLast("not json");
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_CategoriesListEnd(-1, 0)"});

    // A categories record whose count word is negative has no entries; nor has one whose count
    // promises entries it does not hold. The on-demand list keeps its rows.
    for (intptr_t count : {-3, 2}) {
        SCOPED_TRACE(count);
        HandRecord r(5);
        r.text(1, "0");
        r.integer(3, count);
        if (count < 0)
            r.text(r.entries(4, 1, 5), 0, "never read");
        r.script(5);
        s_control->QML_NIF_XM_RequestCategoriesList();
        answerLast("{}");
        EXPECT_EQ(log.take(), std::vector<std::string>{"signal_CategoriesListEnd(0, " +
                                                       std::string(count < 0 ? "0" : "2") + ")"});
        s_control->QML_SetCategoriesListModel();
        EXPECT_EQ(tavreltest::modelRows(s_control->xmCategoriesListModel(), "|"), QStringList());
        EXPECT_TRUE(coverDownloads(s_control, &CTavrelControl::QML_NIF_XM_RequestCategoriesIcon).empty());
        EXPECT_EQ(tavreltest::modelRows(s_control->xmOnDemandListModel(), "|"), onDemand);
    }
}

// Album tracks laid out by hand at their exact size (eight words, entries of eleven), with
// every field of the second track missing: its cells are empty, its cover an empty URL.
TEST_F(AnswerRoutesTest, RadioAlbumTracksWithMissingFieldsShowEmptyCells)
{
    HandRecord r(8);
    r.text(1, "0");
    r.integer(3, 2);
    r.integer(5, 1);
    r.integer(6, 2);
    q51t_word_t *list = r.entries(7, 2, 11);
    r.text(list, 2, "http://img/t/cover_small.jpg");
    r.integer(list, 3, 125);
    r.text(list, 4, "大侦探");
    r.integer(list, 8, 4012);
    r.integer(list, 9, 9001);
    r.text(list, 10, "第一集");
    r.script(8);
    QSignalSpy end(s_control, &CTavrelControl::signal_AlbumsBrowseListEnd);
    s_control->QML_NIF_XM_RequestAlbumsBrowseList("4012", 1, 20);
    ASSERT_TRUE(nifsim::answerFromThread(nifsim::lastRequestId("NIF_XM_GetAlbumsBrowse"), "{}"));
    tavreltest::processQueued();
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end.at(0).at(1).toInt(), 2);
    EXPECT_EQ(s_control->QML_getAlbumid(), 4012);
    EXPECT_EQ(s_control->QML_GetAlbumCurrentPage(), 1);
    s_control->QML_SetAlbumsBrowseList();
    EXPECT_EQ(tavreltest::modelRows(s_control->xmAlbumsBrowseListModel(), "|"),
              (QStringList{"第一集|9001|125|cover_small|大侦探", "|0|0||"}));
    EXPECT_EQ(coverDownloads(s_control, &CTavrelControl::QML_NIF_XM_RequestAlbumsBrowseIcon),
              (std::vector<std::string>{"http://img/t/cover_small.jpg", ""}));
}

// The player's records laid out by hand at the size of their kind: the product reads the words
// the kinds name, and a missing text reads as nothing.
TEST_F(AnswerRoutesTest, RadioPlayerRecordsAreReadAsThePlatformLaysThemOut)
{
    s_control->registerCallBack();
    SignalLog log(s_control);
    const auto fire = [](const char *notification) {
        ASSERT_TRUE(nifsim::notifyJson(notification, 0, "{}", 2));
        tavreltest::processQueued();
    };
    {
        HandRecord r(11);   // kind 18: id 3, title 4, tag 5, intro 6, cover 7, duration 10
        r.text(1, "0");
        r.text(3, "9001");
        r.text(4, "第一集");
        r.text(5, "悬疑");
        r.text(7, "http://img/t/9001.jpg");
        r.text(10, "3725");
        r.script(18);
    }
    log.take();
    fire("NIF_XM_StartPlayTrackPlugIn");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"signal_StartPlayTrackInfoEnd(第一集, 悬疑, , 62:05)",
                                                    "signal_SaveHistoryListEnd()"}));
    EXPECT_EQ(s_control->QML_GetTrackId(), QStringLiteral("9001"));
    EXPECT_EQ(coverDownloads(s_control, &CTavrelControl::QML_NIF_XM_RequestPlayTrackIcon),
              std::vector<std::string>{"http://img/t/9001.jpg"});
    {
        HandRecord r(15);   // kind 16: name 3, cover 5, programme 11
        r.text(1, "0");
        r.text(3, "辽宁之声");
        r.text(5, "http://img/l/88.png");
        r.text(11, "早间新闻");
        r.script(16);
    }
    fire("NIF_XM_StartPlayRadioPlugIn");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"signal_StartPlayRadioInfoEnd(辽宁之声, 早间新闻)",
                                                    "signal_SaveHistoryListEnd()"}));
    for (const int kind : {17, 17}) {   // kind 17: position 3, share played 4
        HandRecord r(5);
        r.text(1, "0");
        r.text(3, "125999");
        r.text(4, "0.75");
        r.script(kind);
    }
    fire("NIF_XM_TrackProcessPlugIn");
    fire("NIF_XM_RadioProcessPlugIn");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"signal_TrackProcessPlugInEnd(02:05, 0.75)",
                                                    "signal_RadioProcessPlugInEnd(02, 05)"}));
    {
        HandRecord r(4);   // kind 30: state 3
        r.text(1, "0");
        r.text(3, "4");
        r.script(30);
    }
    s_control->QML_NIF_XM_GetTrackPlayStatus();
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_TrackPlayerState"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_TrackStatusInfoEnd(4)"});
    // Missing texts: no duration reads as 00:00, no state as 0.
    {
        HandRecord r(11);
        r.script(18);
    }
    fire("NIF_XM_StartPlayTrackPlugIn");
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"signal_StartPlayTrackInfoEnd(, , , 00:00)", "signal_SaveHistoryListEnd()"}));
    {
        HandRecord r(4);
        r.script(30);
    }
    s_control->QML_NIF_XM_GetRadioPlayStatus();
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_XM_RadioPlayerState"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_RadioStatusInfoEnd(0)"});
}

// The radio's track results laid out by hand at their exact size (eight words, entries of ten),
// the second track without any field: its cells are empty, its cover an empty URL, and the
// playing list copies both rows as they are shown.
TEST_F(AnswerRoutesTest, RadioTrackResultsReadRecordsAsThePlatformLaysThemOut)
{
    HandRecord r(8);
    r.text(1, "0");
    r.integer(3, 2);
    r.integer(5, 1);
    r.integer(6, 2);
    q51t_word_t *list = r.entries(7, 2, 10);
    r.text(list, 0, "第一回");
    r.text(list, 2, "宴桃园豪杰三结义");
    r.text(list, 5, "http://img/s/7001_middle.jpg");
    r.integer(list, 7, 7001);
    r.integer(list, 8, 5001);
    r.text(list, 9, "三国演义");
    r.script(15);
    HiamlayanLib_Tavrel *lib = HiamlayanLib_Tavrel::instance();
    lib->iSrchSoundcnt = 0;
    QSignalSpy end(s_control, &CTavrelControl::signal_SearchTracksListEnd);
    s_control->QML_NIF_XM_RequestSearchTrack(1, 20);
    ASSERT_TRUE(nifsim::answerFromThread(nifsim::lastRequestId("NIF_XM_SearchVoice"), "{}"));
    tavreltest::processQueued();
    ASSERT_EQ(end.count(), 1);
    const QStringList shown = {"第一回|7001|7001_middle|宴桃园豪杰三结义|5001|三国演义", "|0|||0|"};
    EXPECT_EQ(tavreltest::modelRows(s_control->xmSearchTracksListModel(), "|"), shown);
    EXPECT_EQ(lib->iSrchSoundcnt, 2);
    EXPECT_EQ(coverDownloads(s_control, [] { s_control->QML_NIF_XM_RequestSrhSoundIcon(); }),
              (std::vector<std::string>{"http://img/s/7001_middle.jpg", ""}));
    s_control->QML_SetPlaySearchTrackListModel();
    EXPECT_EQ(tavreltest::modelRows(s_control->xmPlayingSearchTracksListModel(), "|"), shown);
    EXPECT_EQ(lib->searchSoundAlbum("7001"), QStringLiteral("5001"));
    EXPECT_EQ(lib->searchSoundAlbumTitle("0"), QString());
}

// Music: song lists of nine text words per song (result integer word 1, count word 4, songs
// word 5), the play notice (index word 4, duration word 5), the progress (position word 3) and
// the status (word 3), each record of exactly its words.
void songRecord(int songs, const std::function<std::string(int song, int word)> &field)
{
    HandRecord r(6);
    r.integer(1, 0);
    r.integer(4, songs);
    q51t_word_t *list = r.entries(5, songs, 9);
    for (int i = 0; i < songs; ++i)
        for (int w = 0; w < 9; ++w)
            r.text(list + i * 9, w, field(i, w));
    r.script(21);
}

void numberRecord(int kind, int words, std::initializer_list<std::pair<int, intptr_t>> values)
{
    HandRecord r(words);
    for (const auto &v : values)
        r.integer(v.first, v.second);
    r.script(kind);
}

TEST_F(AnswerRoutesTest, MusicAnswersReadRecordsAsThePlatformLaysThemOut)
{
    const auto fieldText = [](int song, int word) { return "s" + std::to_string(song) + "w" + std::to_string(word); };
    const auto answerLast = [](const char *fn) {
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId(fn), "{}"));
        tavreltest::processQueued();
    };
    const auto rows = [](const char *property) {
        return tavreltest::modelRows(s_control->property(property).value<QObject *>(), "|");
    };
    SignalLog log(s_control);

    // Search results: title, album, artist, field 4, pictures 5 to 7, field 0, field 3.
    songRecord(2, fieldText);
    s_control->QML_NIF_Baidu_RequestSearchMusic(QStringLiteral("x"), 1, 20);
    answerLast("NIF_Baidu_SearchMusicAsync");
    EXPECT_EQ(rows("bdmSearchMusicListModel"),
              (QStringList{"s0w8|s0w1|s0w2|s0w4|s0w5|s0w6|s0w7|s0w0|s0w3", "s1w8|s1w1|s1w2|s1w4|s1w5|s1w6|s1w7|s1w0|s1w3"}));

    // Recommended songs: the cover's file name in column 6.
    songRecord(1, [&](int song, int word) {
        return word == 7 ? std::string("http://img/path/cover123.jpg") : fieldText(song, word);
    });
    s_control->QML_NIF_Baidu_RequestSongList();
    answerLast("NIF_Baidu_RequestSongList");
    EXPECT_EQ(rows("bdmRequestSongListModel"), QStringList{"s0w8|s0w1|s0w2|s0w4|s0w5|s0w6|cover123|s0w0|s0w3"});
    log.take();

    // The song the phone reports plays, then its progress and the player's status.
    s_control->QML_NIF_Baidu_PlayItem(0, 0);
    using Notice = void (*)(void *, int, char *, int);
    char text[] = "{}";
    numberRecord(22, 6, {{1, 0}, {4, 1}, {5, 120000}});
    ASSERT_TRUE(nifsim::fireFromThread<Notice>("NIF_Baidu_OnPlaySuccessPlugIn", nullptr, 0, text, 2));
    numberRecord(25, 4, {{1, 0}, {3, 30000}});
    ASSERT_TRUE(nifsim::fireFromThread<Notice>("NIF_Baidu_PositionPlugIn", nullptr, 0, text, 2));
    numberRecord(23, 4, {{1, 0}, {3, 5}});
    s_control->QML_NIF_Baidu_Status();
    answerLast("NIF_Baidu_Status");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"signal_Baidu_PlayItemSuccess(s1w8, s1w2, 02:00)",
                                                    "signal_Baidu_PlayProgressInfoEnd(00:30, 0.25)",
                                                    "signal_MusicStatusInfoEnd(5)"}));

    // A failure code in the integer word fails the notice.
    numberRecord(22, 6, {{1, 1}, {4, 0}, {5, 1000}});
    ASSERT_TRUE(nifsim::fireFromThread<Notice>("NIF_Baidu_OnPlayFailPlugIn", nullptr, 0, text, 2));
    tavreltest::processQueued();
    EXPECT_EQ(log.take(), std::vector<std::string>{"signal_Baidu_PlayItemFailed()"});
}

// The four status rules, on records laid out by hand: a text code in word 0, an integer code
// in word 1.
TEST_F(AnswerRoutesTest, StatusRulesReadTheirResultCode)
{
    struct Row {
        const char *text;   // word 0, null for none
        intptr_t integer;   // word 1
        int none, minusOneText, exactMinusOneText, nonZeroText, integerCode;
    };
    const Row rows[] = {
        {"0", 0, 0, 0, 0, 0, 0},
        {"-1", 0, 0, -2, -2, -1, 0},
        {"-2", 0, 0, 0, 0, -1, 0},
        {"3", 0, 0, 0, 0, -1, 0},
        // Texts that read as -1 without being "-1".
        {"-1x", 0, 0, -2, 0, -1, 0},
        {" -1", 0, 0, -2, 0, -1, 0},
        {"-01", 0, 0, -2, 0, -1, 0},
        {"-1 ", 0, 0, -2, 0, -1, 0},
        // Codes beyond an int read as its nearest value: never as -1 (2^32 - 1 would, cut to
        // 32 bits), never as 0.
        {"4294967295", 0, 0, 0, 0, -1, 0},
        {"-99999999999999999999", 0, 0, 0, 0, -1, 0},
        {"99999999999999999999", 0, 0, 0, 0, -1, 0},
        {"", 0, 0, 0, 0, 0, 0},
        {nullptr, 0, 0, 0, 0, 0, 0},
        {"0", 7, 0, 0, 0, 0, -1},
        {"0", -1, 0, 0, 0, 0, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.text ? "\"" + std::string(r.text) + "\"" : "no text") + ", " +
                     std::to_string(r.integer));
        q51t_word_t words[2] = {reinterpret_cast<q51t_word_t>(r.text), static_cast<q51t_word_t>(r.integer)};
        EXPECT_EQ(tavrel::recordStatus(words, tavrel::StatusRule::None, 0), r.none);
        EXPECT_EQ(tavrel::recordStatus(words, tavrel::StatusRule::MinusOneText, 0), r.minusOneText);
        EXPECT_EQ(tavrel::recordStatus(words, tavrel::StatusRule::ExactMinusOneText, 0), r.exactMinusOneText);
        EXPECT_EQ(tavrel::recordStatus(words, tavrel::StatusRule::NonZeroText, 0), r.nonZeroText);
        EXPECT_EQ(tavrel::recordStatus(words, tavrel::StatusRule::IntegerCode, 1), r.integerCode);
    }
}

// A column table: text, decimal and rule cells, cut to their widths, one row per counted entry
// and nothing read beyond the count.
TEST_F(AnswerRoutesTest, ColumnTableBuildsOneRowPerCountedEntry)
{
    const char name0[] = "first name", name1[] = "second";
    const q51t_word_t entries[2][2] = {{reinterpret_cast<q51t_word_t>(name0), 42},
                                       {reinterpret_cast<q51t_word_t>(name1), static_cast<q51t_word_t>(-7)}};
    const q51t_word_t record[2] = {2, reinterpret_cast<q51t_word_t>(&entries[0][0])};
    const tavrel::ModelColumn columns[] = {
        tavrel::textColumn(0, 5),
        tavrel::decimalColumn(1),
        tavrel::ruleColumn([](const void *e) { return QString::number(q51t_int(e, 1) * 2); }),
    };
    CListModel model(3);
    for (int count : {2, 1, 0}) {
        SCOPED_TRACE(count);
        tavrel::buildModel(&model, tavrel::recordEntries(record, 1, 2, count), columns, 3);
        const QStringList all{"first|42|84", "secon|-7|-14"};
        EXPECT_EQ(tavreltest::modelRows(&model, "|"), all.mid(0, count));
    }
    // No record: an emptied model.
    tavrel::buildModel(&model, tavrel::recordEntries(record, 1, 2, 2), columns, 3);
    tavrel::buildModel(&model, tavrel::recordEntries(nullptr, 1, 2, 2), columns, 3);
    EXPECT_EQ(model.rowCount(), 0);
}

// ---- the lanes of the road, on routes of their own ----

// Two kinds that share one member, as a catalogue list and an on-demand answer do: a list kind
// (status text word 1, count word 3, entries word 4 of one word each) and a kind without status
// or count. Kind 12's list reads its status by the exact "-1" rule.
const tavrel::RecordKind kListKind = {5, tavrel::StatusRule::NonZeroText, 1, 3, nullptr};
const tavrel::RecordKind kPlainKind = {6002, tavrel::StatusRule::None, 0, tavrel::kNoCount, nullptr};
const tavrel::RecordKind kExactKind = {12, tavrel::StatusRule::ExactMinusOneText, 1, 3, nullptr};

tavrel::HeldRecord g_shared;
tavrel::HeldRecord &sharedRecord() { return g_shared; }

// What the finish function of a test route saw.
struct Finished {
    tavrel::Parse parse;
    int result, count;
    bool statusFailed;
};
std::vector<Finished> g_finished;
void recordFinish(const tavrel::AnswerOutcome &o)
{
    g_finished.push_back({o.parse, o.result, o.count, o.statusFailed()});
}

// A list record of `kind` with `count` entries named "<tag><i>" and status `status`.
const void *scriptList(int kind, const char *status, int count, const std::string &tag)
{
    HandRecord r(5);
    r.text(1, status);
    r.integer(3, count);
    q51t_word_t *list = r.entries(4, count, 1);
    for (int i = 0; i < count; ++i)
        r.text(list + i, 0, tag + std::to_string(i));
    return r.script(kind);
}

// The record member holds a record of `kind` (for a list kind, two entries), or none.
void holdBefore(const tavrel::RecordKind *kind)
{
    g_shared.release();
    if (!kind)
        return;
    if (kind->countWord == tavrel::kNoCount) {
        HandRecord r(3);
        r.text(2, "on demand");
        r.script(kind->kind);
    } else {
        scriptList(kind->kind, "0", 2, "old");
    }
    ASSERT_TRUE(g_shared.parse("{}", *kind));
}

class AnswerLanesTest : public AnswerRoutesTest
{
protected:
    void SetUp() override
    {
        AnswerRoutesTest::SetUp();
        g_finished.clear();
        g_shared.release();
    }
    void TearDown() override { g_shared.release(); }
};

enum class Arrival { Fresh, Stale, Empty, Unparsable };

struct LaneCase {
    const char *name;
    tavrel::Gate gate;
    const tavrel::RecordKind *kind;     // the route's kind
    const tavrel::RecordKind *before;   // kind of the record held before (two entries), or none
    Arrival arrival;
    const char *status;                 // status text of a fresh record (three entries)
    // Expected: whether finish runs, and what it learns; whether the fresh record is held then.
    bool finished;
    tavrel::Parse parse;
    int result, count;
    bool statusFailed, freshHeld;
};

TEST_F(AnswerLanesTest, GatesParseAndOutcomeOfARoute)
{
    using tavrel::Gate;
    using tavrel::Parse;
    const LaneCase cases[] = {
        {"data gate: a current answer with data is parsed and finished", Gate::CurrentAndData, &kListKind, nullptr,
         Arrival::Fresh, "0", true, Parse::Kept, 0, 3, false, true},
        {"data gate: a stale answer is neither parsed nor finished", Gate::CurrentAndData, &kListKind, &kListKind,
         Arrival::Stale, "0", false, Parse::NotRun, 0, 0, false, false},
        {"data gate: an empty answer is neither parsed nor finished", Gate::CurrentAndData, &kListKind, &kListKind,
         Arrival::Empty, "0", false, Parse::NotRun, 0, 0, false, false},
        {"current gate: an empty answer is finished unparsed, with the held count", Gate::Current, &kListKind,
         &kListKind, Arrival::Empty, "0", true, Parse::NotRun, -2, 2, false, false},
        {"a stale answer finished unparsed counts the held record", Gate::CurrentWithText, &kListKind, &kListKind,
         Arrival::Stale, "0", true, Parse::NotRun, -2, 2, false, false},
        {"a text that does not parse keeps the record before and its count", Gate::CurrentAndData, &kListKind,
         &kListKind, Arrival::Unparsable, "0", true, Parse::Failed, -1, 2, false, false},
        {"a failed status keeps the new record and counts it", Gate::CurrentAndData, &kListKind, &kListKind,
         Arrival::Fresh, "2", true, Parse::Kept, -1, 3, true, true},
        {"nothing held: a text that does not parse counts 0", Gate::CurrentAndData, &kListKind, nullptr,
         Arrival::Unparsable, "0", true, Parse::Failed, -1, 0, false, false},
        {"a record of the member's other kind counts as none", Gate::CurrentAndData, &kListKind, &kPlainKind,
         Arrival::Unparsable, "0", true, Parse::Failed, -1, 0, false, false},
        {"the member takes the other kind, which has no count", Gate::Current, &kPlainKind, &kListKind,
         Arrival::Fresh, "0", true, Parse::Kept, 0, 0, false, true},
        {"exact rule: \"-1\" is a failed status of -2", Gate::CurrentAndData, &kExactKind, nullptr, Arrival::Fresh,
         "-1", true, Parse::Kept, -2, 3, true, true},
    };
    for (const LaneCase &c : cases) {
        SCOPED_TRACE(c.name);
        holdBefore(c.before);
        const void *before = c.before ? g_shared.of(*c.before) : nullptr;
        // Every arrival but the unparsable one finds a record ready for the parse, so that a parse
        // that should not run would show as a replaced record.
        const void *fresh = c.arrival == Arrival::Unparsable ? nullptr : scriptList(c.kind->kind, c.status, 3, "new");
        const tavrel::AnswerRoute route = {"TestCB", nullptr, c.gate, tavrel::FullPrologue, c.kind, sharedRecord,
                                           recordFinish};
        const int reqID = tavrel::takeRequestId();
        if (c.arrival == Arrival::Stale)
            tavrel::takeRequestId(tavrel::Answer::NotExpected);
        const std::string json = c.arrival == Arrival::Unparsable ? "{\"result\":" : "{}";
        const bool empty = c.arrival == Arrival::Empty;
        std::thread service([&] {
            tavrel::postAnswer(route, nullptr, reqID, empty ? nullptr : json.c_str(), empty ? 0 : int(json.size()));
        });
        service.join();
        tavreltest::processQueued();

        ASSERT_EQ(g_finished.size(), c.finished ? 1u : 0u);
        if (c.finished) {
            const Finished &f = g_finished.front();
            EXPECT_EQ(f.parse, c.parse);
            EXPECT_EQ(f.result, c.result);
            EXPECT_EQ(f.count, c.count);
            EXPECT_EQ(f.statusFailed, c.statusFailed);
        }
        const void *held = g_shared.of(*c.kind);
        if (c.freshHeld) {
            EXPECT_EQ(held, fresh);
            // The record it replaced is released at once.
            EXPECT_TRUE(!before || !HandRecord::live(before));
        } else {
            EXPECT_TRUE(c.before ? g_shared.of(*c.before) == before : !g_shared.kind());
            EXPECT_TRUE(!before || HandRecord::live(before));
        }
        EXPECT_EQ(timesPending(reqID), 0);
        q51tsim::resetScript();
        g_finished.clear();
    }
}

// A member holding one of two kinds: a reader of one kind sees only a record of that kind.
TEST_F(AnswerLanesTest, AReaderOfAMemberSeesOnlyTheKindItHolds)
{
    const tavrel::ModelColumn names[] = {tavrel::textColumn(0)};
    CListModel model(1);

    holdBefore(&kPlainKind);
    EXPECT_EQ(g_shared.kind(), &kPlainKind);
    EXPECT_EQ(tavrel::recordText(g_shared.of(kPlainKind), 2), QStringLiteral("on demand"));
    // The list reader: no record, no entries, no status text.
    EXPECT_EQ(g_shared.of(kListKind), nullptr);
    EXPECT_EQ(g_shared.count(kListKind), 0);
    tavrel::buildModel(&model, tavrel::heldEntries(g_shared, kListKind, 4, 1), names, 1);
    EXPECT_EQ(model.rowCount(), 0);

    holdBefore(&kListKind);
    EXPECT_EQ(g_shared.of(kPlainKind), nullptr);
    tavrel::buildModel(&model, tavrel::heldEntries(g_shared, kListKind, 4, 1), names, 1);
    EXPECT_EQ(tavreltest::modelRows(&model, "|"), (QStringList{"old0", "old1"}));

    // Released: nothing of either kind.
    const void *record = g_shared.of(kListKind);
    g_shared.release();
    EXPECT_FALSE(HandRecord::live(record));
    EXPECT_EQ(g_shared.kind(), nullptr);
    EXPECT_EQ(g_shared.of(kListKind), nullptr);
}

// A further page follows the rows shown, in one call; the replacing form starts over.
TEST_F(AnswerLanesTest, AnAppendedPageFollowsTheRowsShown)
{
    const char *const names[] = {"a", "b", "c"};
    q51t_word_t words[3];
    for (int i = 0; i < 3; ++i)
        words[i] = reinterpret_cast<q51t_word_t>(names[i]);
    const q51t_word_t record[2] = {3, reinterpret_cast<q51t_word_t>(words)};
    const tavrel::ModelColumn columns[] = {tavrel::textColumn(0)};
    CListModel model(1);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    tavrel::buildModel(&model, tavrel::recordEntries(record, 1, 1, 2), columns, 1);
    tavrel::buildModel(&model, tavrel::recordEntries(record, 1, 1, 3), columns, 1, tavrel::ModelFill::Append);
    EXPECT_EQ(tavreltest::modelRows(&model, "|"), (QStringList{"a", "b", "a", "b", "c"}));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(inserted.count(), 5);
    // An appended page of nothing leaves the rows; the replacing form shows its entries only.
    tavrel::buildModel(&model, tavrel::recordEntries(nullptr, 1, 1, 3), columns, 1, tavrel::ModelFill::Append);
    EXPECT_EQ(model.rowCount(), 5);
    tavrel::buildModel(&model, tavrel::recordEntries(record, 1, 1, 1), {tavrel::textColumn(0)});
    EXPECT_EQ(tavreltest::modelRows(&model, "|"), QStringList{"a"});
}

// A picture column shows the name the download stores the picture under.
TEST_F(AnswerLanesTest, APictureColumnShowsTheSavedFileName)
{
    struct Case {
        const char *url;
        const char *name;
    };
    const Case cases[] = {
        {"http://host/a/b/cover_small.jpg", "cover_small"},
        {"http://host/a/abcd", ""},   // a last segment of four characters
        {"http://host/a/abc", "abc"},
        {"coverjpg1", "cover"},       // no "/": the whole URL loses its last four characters
        {"http://host/新闻图片.png", "新闻图片"},
        {"", ""},
    };
    CListModel model(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        const q51t_word_t entry[1] = {reinterpret_cast<q51t_word_t>(c.url)};
        tavrel::buildModel(&model, tavrel::structEntries(entry, 1), {tavrel::imageNameColumn(0)});
        EXPECT_EQ(tavrel::modelCell(&model, 0, 0), QString::fromUtf8(c.name));
        EXPECT_EQ(tavrel::imageFilePath(QString::fromUtf8(c.url)), tavrel::imageFolder() + QString::fromUtf8(c.name));
    }

    // The name the download answers with is the cell's.
    QSignalSpy saved(s_control, &CTavrelControl::signal_ImageSaveFinished);
    s_control->QML_NIF_NET_GetImage(QStringLiteral("http://host/a/b/cover_small.jpg"), 31);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_NEWS_GetImage"), "IMG"));
    tavreltest::processQueued();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(1).toString(), tavrel::imageFolder() + QStringLiteral("cover_small"));
    s_control->QML_NIF_NET_DeleteImage();

    // A name too long for the head unit's path buffer keeps what fits after "/tmp/", whole
    // characters only.
    const QString longName = tavrel::imageFileName("http://host/" + QString(300, QChar(0x4E2D)) + ".jpg");
    EXPECT_EQ(longName, QString(tavrel::kImageNameMaxBytes / 3, QChar(0x4E2D)));
}

// One model's rows copied into another, cell by cell, whatever the target held.
TEST_F(AnswerLanesTest, CopiedRowsMatchTheSourceRowForRow)
{
    CListModel source(3), target(3);
    tavrel::appendTextRow(&source, {"title", "", "artist"});
    tavrel::appendTextRow(&source, {"only one cell"});
    tavrel::appendTextRow(&target, {"old", "row", "here"});

    tavrel::copyModelRows(&target, &source);
    EXPECT_EQ(tavreltest::modelRows(&target, "|"), tavreltest::modelRows(&source, "|"));
    EXPECT_EQ(target.getIndexColunm(target.index(1, 0)), 1);
    // Onto itself, or from nothing: left as it is.
    tavrel::copyModelRows(&source, &source);
    EXPECT_EQ(source.rowCount(), 2);
    tavrel::copyModelRows(&target, nullptr);
    EXPECT_EQ(target.rowCount(), 2);
    // An empty source empties the target.
    CListModel none(3);
    tavrel::copyModelRows(&target, &none);
    EXPECT_EQ(target.rowCount(), 0);
}

// ---- news ----

// What each news answer logs: nothing but the parse failure of a page (with the library's code)
// and a page whose status fails.
TEST_F(AnswerRoutesTest, NewsAnswersLogOnlyAFailedPage)
{
    struct Row {
        const char *request;
        void (*ask)(CTavrelControl *);
        std::string unparsable, failedStatus;   // what those log; every other case logs nothing
    };
    const Row rows[] = {
        {"NIF_NEWS_GetNewsChannels", [](CTavrelControl *c) { c->QML_NIF_NEWS_RequestNewsChannels(); }, "", ""},
        {"NIF_NEWS_RequestNews", [](CTavrelControl *c) { c->QML_NIF_NEWS_RequestNewsDetail(0, 1); },
         "[news]parse Json data failed -1.\n", "[news]net return error code.\n"},
    };
    for (const Row &row : rows) {
        for (Case kase : {Case::Current, Case::Stale, Case::Empty, Case::Unparsable, Case::StatusFailure}) {
            SCOPED_TRACE(std::string(row.request) + ", " + caseName(kase));
            row.ask(s_control);
            const int reqID = nifsim::lastRequestId(row.request);
            if (kase == Case::Stale)
                tavrel::takeRequestId(tavrel::Answer::NotExpected);
            const bool channels = std::string(row.request) == "NIF_NEWS_GetNewsChannels";
            const std::string out = tavreltest::printedBy([&] {
                switch (kase) {
                case Case::Current:
                case Case::Stale: nifsim::answer(reqID, channels ? kNewsChannels : kNewsPage); break;
                case Case::Empty: nifsim::answerEmpty(reqID); break;
                case Case::Unparsable: nifsim::answer(reqID, "{\"result\":"); break;
                case Case::StatusFailure: nifsim::answer(reqID, channels ? kNewsChannelsFailed : kNewsPageFailed); break;
                }
                tavreltest::processQueued();
            });
            EXPECT_EQ(out, kase == Case::Unparsable ? row.unparsable : kase == Case::StatusFailure ? row.failedStatus : "");
        }
    }
}

// A piece of a news body and a news item, word by word; null texts are null words.
struct HandPiece {
    const char *info, *mark, *url, *text;
};
struct HandItem {
    const char *code, *time, *source, *title;
    intptr_t pieceCount;   // the count word; the array holds max(count, 0) pieces
    std::vector<HandPiece> pieces;
    intptr_t imageCount;
    std::vector<const char *> images;
};

void handText(HandRecord &r, q51t_word_t *words, int word, const char *text)
{
    if (text)
        r.text(words, word, text);
}

// An array of `count` entries of `entryWords` words, at its exact size, released with the
// record (made through the record's word 0, which kind 2 leaves unused, and cleared again).
q51t_word_t *handArray(HandRecord &r, int count, int entryWords)
{
    q51t_word_t *array = r.entries(0, count, entryWords);
    r.integer(0, 0);
    return array;
}

// A page record (kind 2): result word 2, total pages word 5, count word 7, items word 8 of 11
// words; an item's pieces (4 texts) in word 5 counted by word 4, its images (3 words, the
// address in word 2) in word 7 counted by word 6. Every array holds exactly the entries its
// count word gives (none for a negative count).
const void *newsPageRecord(const char *total, intptr_t count, const std::vector<HandItem> &items)
{
    HandRecord r(9);
    r.text(2, "0");
    r.text(5, total);
    r.integer(7, count);
    q51t_word_t *list = r.entries(8, int(std::max<intptr_t>(count, 0)), 11);
    for (int i = 0; i < int(std::max<intptr_t>(count, 0)); ++i) {
        const HandItem &item = items[std::size_t(i)];
        q51t_word_t *words = list + i * 11;
        handText(r, words, 2, item.code);
        handText(r, words, 8, item.time);
        handText(r, words, 9, item.source);
        handText(r, words, 10, item.title);
        words[4] = static_cast<q51t_word_t>(item.pieceCount);
        const int pieces = int(std::max<intptr_t>(item.pieceCount, 0));
        q51t_word_t *pieceWords = handArray(r, pieces, 4);
        words[5] = reinterpret_cast<q51t_word_t>(pieceWords);
        for (int p = 0; p < pieces; ++p) {
            const HandPiece &piece = item.pieces[std::size_t(p)];
            handText(r, pieceWords + p * 4, 0, piece.info);
            handText(r, pieceWords + p * 4, 1, piece.mark);
            handText(r, pieceWords + p * 4, 2, piece.url);
            handText(r, pieceWords + p * 4, 3, piece.text);
        }
        words[6] = static_cast<q51t_word_t>(item.imageCount);
        const int images = int(std::max<intptr_t>(item.imageCount, 0));
        q51t_word_t *imageWords = handArray(r, images, 3);
        words[7] = reinterpret_cast<q51t_word_t>(imageWords);
        for (int m = 0; m < images; ++m)
            handText(r, imageWords + m * 3, 2, item.images[std::size_t(m)]);
    }
    return r.script(2);
}

// The news answers on records as the platform lays them out: rows only for the entries each
// count word gives (a negative count gives none), missing texts empty, every record released
// once its model is read.
TEST_F(AnswerRoutesTest, NewsAnswersReadRecordsAsThePlatformLaysThemOut)
{
    NewsLib_Tavrel *news = NewsLib_Tavrel::instance();
    s_control->QML_SET_NEWS_Page(1);

    // Channels: key word 0, name word 1; a channel without a key keeps an empty one.
    {
        HandRecord r(6);
        r.text(2, "0");
        r.integer(4, 2);
        q51t_word_t *list = r.entries(5, 2, 2);
        r.text(list, 0, "news_guonei");
        r.text(list, 1, "国内");
        r.text(list + 2, 1, "无键");
        const void *record = r.script(1);
        s_control->QML_NIF_NEWS_RequestNewsChannels();
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_NEWS_GetNewsChannels"), "{}"));
        tavreltest::processQueued();
        EXPECT_EQ(tavreltest::modelRows(s_control->GetchannelListModel(), "|"), (QStringList{"国内|news_guonei", "无键|"}));
        EXPECT_FALSE(HandRecord::live(record));
    }
    {
        HandRecord r(6);
        r.text(2, "0");
        r.integer(4, -1);
        r.script(1);
        s_control->QML_NIF_NEWS_RequestNewsChannels();
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_NEWS_GetNewsChannels"), "{}"));
        tavreltest::processQueued();
        EXPECT_EQ(tavreltest::modelRows(s_control->GetchannelListModel(), "|"), QStringList());
    }

    // A page: an item with a text and a picture piece and two images; an item whose counts are
    // negative and whose texts are missing; a piece with no text at all.
    const void *record = newsPageRecord(
        "4", 2,
        {{"c0", "time0", "s0", "t0", 3,
          {{"p0", "", "", "正文"}, {"p1", "img", "http://img/pic/a1b2c3.jpg", "hidden"}, {nullptr, nullptr, nullptr, nullptr}},
          2, {"http://img/1.jpg", "http://img/2.jpg"}},
         {"c1", nullptr, nullptr, nullptr, -3, {}, -1, {}}});
    s_control->QML_NIF_NEWS_RequestNewsDetail(0, 1);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_NEWS_RequestNews"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(tavreltest::modelRows(s_control->GetnewTitleListModel(), "|"), (QStringList{"t0|s0|time0|c0|2", "|||c1|0"}));
    EXPECT_FALSE(HandRecord::live(record));
    EXPECT_EQ(news->QML_GetTotalPageNum(), 4);
    const CListModel *images = news->getNewsUrlInfo();
    ASSERT_EQ(images->rowCount(), 2);
    EXPECT_EQ(images->getIndexColunm(images->index(0, 0)), 2);
    EXPECT_EQ(tavrel::modelCell(images, 0, 1), QStringLiteral("http://img/2.jpg"));
    EXPECT_EQ(images->getIndexColunm(images->index(1, 0)), 1);
    EXPECT_EQ(tavrel::modelCell(images, 1, 0), QString());
    ASSERT_EQ(news->newsContents().size(), 2u);
    EXPECT_EQ(news->newsContents()[1].size(), 0);
    s_control->QML_SET_NewsDataIndex(0);
    EXPECT_EQ(tavreltest::modelRows(s_control->GetNewsDetailModel(), "|"), (QStringList{"|p0||正文", "img|p1|a1b2c3|"}));

    // A page whose count is negative holds no items.
    newsPageRecord("1", -2, {});
    s_control->QML_NIF_NEWS_RequestNewsDetail(0, 1);
    ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_NEWS_RequestNews"), "{}"));
    tavreltest::processQueued();
    EXPECT_EQ(tavreltest::modelRows(s_control->GetnewTitleListModel(), "|"), QStringList());
    EXPECT_EQ(news->getNewsUrlInfo()->rowCount(), 0);
}
} // namespace
