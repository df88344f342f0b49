// Every JSON answer the product parses, answered through the stand-in phone: the input is a
// sequence of steps, each a request of one kind, then its answer (any bytes, or none), then
// what QML does with the result (reading the models and details, saving and deleting cities,
// picking a news item and reading its body, playing a song of a music list).
//
// What must hold besides the sanitizers: the end signals of each answer its row names (one,
// as a rule; none for a radio list's empty answer, at most one for the music song list and
// status, which end silently when they fail); a list model never has more rows than the
// answers it shows hold items (of any type: an item that is no object is an empty entry; see
// RowBound); the saved city file always mirrors the saved list line by line and reads back into
// the same list, and no code in it holds a comma; the music list played becomes a copy of the
// list chosen.
#include <QObject>

#include <algorithm>
#include <string>

#include "controller/TavrelControl.h"
#include "FuzzSupport.h"
#include "NifSim.h"

namespace {

using fuzzsupport::Input;

// End signals one answer gives: with data, and empty (null or of length 0), at least `...Min`
// and at most `...Max`.
struct EndSignals {
    int dataMin, dataMax, emptyMin, emptyMax;
};

// What bounds the rows of a kind's model after its answer, with `items` an upper bound of the
// items any list of one answer holds:
enum class RowBound {
    Answer,      // the items of this answer (the model shows this answer or nothing)
    Largest,     // the items of the largest answer of the kind so far (a list rebuilt from the
                 // record held, which a failed answer leaves in place)
    Pages,       // the rows before and the items of the largest answer so far (a page appended
                 // from the record held)
    OnDemand,    // 50 rows (every row shows the same text)
};

struct AnswerKind {
    const char *service;    // the stand-in function the request goes through
    void (*request)(CTavrelControl *, const QString &text);
    const char *model;      // the model QML reads after the end signal; null: none
    void (*save)(CTavrelControl *, int);   // the QML call that saves a row of that model
    EndSignals ends = {1, 1, 1, 1};
    RowBound bound = RowBound::Answer;
    void (*build)(CTavrelControl *) = nullptr;    // what QML calls to build the model before reading it
    void (*covers)(CTavrelControl *) = nullptr;   // what QML calls to download its covers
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

// ---- online radio ----
// A request a held list may refuse (the albums of a rank need a rank list) sends nothing; the
// step then ends there.
constexpr EndSignals kRadioList = {1, 1, 0, 0};   // stale and empty answers end in nothing
constexpr EndSignals kAtMostOne = {0, 1, 0, 1};   // a failed answer may end silently
void noSave(CTavrelControl *, int) {}

const AnswerKind kKinds[] = {
    {"NIF_WEATHER_RequestWeather", [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_RequestWeather(0); },
     nullptr, nullptr},
    {"NIF_WEATHER_GetCurrentCity", [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_GetCurrentCity(); },
     nullptr, nullptr},
    {"NIF_WEATHER_RequestSearchCitys",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_WEATHER_RequestCurrentCityCode(t); }, nullptr, nullptr},
    {"NIF_WEATHER_RequestHotCitys", [](CTavrelControl *c, const QString &) { c->QML_NIF_WEATHER_RequestWeatherHotCitys(); },
     "news_GetHotCitysListModel", [](CTavrelControl *c, int i) { c->QML_WeatherHotCity_save(i); }},
    {"NIF_WEATHER_RequestSearchCitys",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_WEATHER_RequestWeatherCitys(t); }, "news_GetCitysListModel",
     [](CTavrelControl *c, int i) { c->QML_WeatherCity_save(i); }},
    // ---- online radio ----
    {"NIF_XM_GetCategoriesList", [](CTavrelControl *c, const QString &) { c->qml_XM_RefreshDemandList(); },
     "xmOnDemandListModel", noSave, {1, 1, 1, 1}, RowBound::OnDemand},
    {"NIF_XM_GetCategoriesList", [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestCategoriesList(); },
     "xmCategoriesListModel", noSave, kRadioList, RowBound::Largest,
     [](CTavrelControl *c) { c->QML_SetCategoriesListModel(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestCategoriesIcon(); }},
    {"NIF_XM_GetTagList", [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestTagList(t); },
     "xmTagListModel", noSave, kRadioList, RowBound::Largest},
    {"NIF_XM_GetAlbumsList",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestAlbumsList(t, t, t.size() % 3, 20); },
     "xmAlbumsListModel", noSave, kRadioList, RowBound::Pages, [](CTavrelControl *c) { c->QML_SetAlbumsList(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsIcon(); }},
    {"NIF_XM_GetAlbumsBrowse",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestAlbumsBrowseList(t, t.size() % 3, 20); },
     "xmAlbumsBrowseListModel", noSave, kRadioList, RowBound::Pages,
     [](CTavrelControl *c) { c->QML_SetAlbumsBrowseList(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestAlbumsBrowseIcon(); }},
    {"NIF_XM_GetLiveProvince", [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestLiveProvince(); },
     "xmLiveProvinceListModel", noSave, kRadioList, RowBound::Largest},
    {"NIF_XM_GetLiveCity", [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestLiveCity(t.size()); },
     "xmLiveCityListModel", noSave, kRadioList, RowBound::Largest},
    {"NIF_XM_GetLiveRadioOfCity",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_RequestLiveRadioOfCity(t.size(), 1, 20); },
     "xmLiveRadioOfCityListModel", noSave, kRadioList, RowBound::Largest, nullptr,
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestLiveRadioOfCityIcon(); }},
    {"NIF_XM_GetRankList", [](CTavrelControl *c, const QString &) { c->QML_NIF_XM_RequestRankList(); },
     "xmRankListModel", noSave, kRadioList, RowBound::Largest},
    // The rank index and whether the list is replaced come from the text; "no result" may follow
    // the end signal.
    {"NIF_XM_GetRankAlbum",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_XM_GetRankAlbum(t.size() - 1, 1, 20, t.size() % 2); },
     "xmRankAlbumListModel", noSave, {1, 2, 1, 2}, RowBound::Pages,
     [](CTavrelControl *c) { c->QML_SetRankAlbumListModel(); },
     [](CTavrelControl *c) { c->QML_NIF_XM_RequestRankAlbumIcon(); }},
    // News: the channels; a first page of titles, after which QML picks item i and reads its
    // laid-out body, asks for its pictures, has it read aloud and counts the lines of its text.
    {"NIF_NEWS_GetNewsChannels", [](CTavrelControl *c, const QString &) { c->QML_NIF_NEWS_RequestNewsChannels(); },
     "news_GetchannelListModel", [](CTavrelControl *c, int i) { c->QML_NIF_NEWS_RequestNewsDetail(i, 1); }},
    {"NIF_NEWS_RequestNews", [](CTavrelControl *c, const QString &) { c->QML_NIF_NEWS_RequestNewsDetail(0, 1); },
     "news_GetnewsTitleListModel",
     [](CTavrelControl *c, int i) {
         c->QML_SET_NewsDataIndex(i);
         c->GetNewsDetailModel();
         c->QML_GetNewsImage();
         c->QML_NIF_NEWS_PlayVoice();
         c->QML_GetNewsLineCount(c->QML_GET_NEWS_NewsDataTitle(), i);
     }},
    // Music: a first page replaces the results, a later one adds to them (a failed page leaves
    // the rows shown: both are bounded by the rows before plus the page); the song list and the
    // status answers may end silently.
    {"NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 1, 20); },
     "bdmSearchMusicListModel", playFromList, {1, 1, 1, 1}, RowBound::Pages},
    {"NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 2, 20); },
     "bdmSearchMusicListModel", playFromList, {1, 1, 1, 1}, RowBound::Pages},
    {"NIF_Baidu_RequestSongList", [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_RequestSongList(); },
     "bdmRequestSongListModel", playFromList, kAtMostOne, RowBound::Pages},
    {"NIF_Baidu_Status", [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_Status(); }, nullptr, nullptr,
     kAtMostOne},
};
constexpr int kKindCount = sizeof kKinds / sizeof *kKinds;

int s_endSignals = 0;

void countEndSignals(CTavrelControl *c)
{
    const auto count = [] { ++s_endSignals; };
    QObject::connect(c, &CTavrelControl::signal_GetWeatherInfoResult, count);
    QObject::connect(c, &CTavrelControl::signal_GetCurrentCityName, count);
    QObject::connect(c, &CTavrelControl::signal_GetCurrentCitysData, count);
    QObject::connect(c, &CTavrelControl::signal_GetHotCitysDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetHotCitysDataNoRes, count);
    QObject::connect(c, &CTavrelControl::signal_GetCitysDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetCitysDataNoRes, count);
    // ---- online radio ----
    QObject::connect(c, &CTavrelControl::signal_OnDemandListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_CategoriesListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_TagListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_AlbumsListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_AlbumsBrowseListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_LiveProvinceListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_LiveCityListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_LiveRadioOfCityListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_RankListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_RankAlbumListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_RankAlbumListEndNoResult, count);
    QObject::connect(c, &CTavrelControl::signal_GetChannelsDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetChannelsDataNoRes, count);
    QObject::connect(c, &CTavrelControl::signal_GetNewsTitleDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetNewsTitleDataNoRes, count);
    QObject::connect(c, &CTavrelControl::signal_Baidu_SearchMusicEnd, count);
    QObject::connect(c, &CTavrelControl::signal_Baidu_SearchMusicEndNoResult, count);
    QObject::connect(c, &CTavrelControl::signal_Baidu_RequestSongListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_MusicStatusInfoEnd, count);
    QObject::connect(c, &CTavrelControl::signal_MusicStatusNoResult, count);
}

// The largest bound of items of an answer of each kind so far (the held records live as long as
// the process, over all inputs).
int s_largestItems[sizeof kKinds / sizeof *kKinds];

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const bool counting = (countEndSignals(c), true);
    (void)counting;
    Input in(data, size);
    for (int step = 0; step < 8 && !in.empty(); ++step) {
        const AnswerKind &kind = kKinds[in.byte() % kKindCount];
        const uint8_t flags = in.byte();
        const QString searchText = QString::fromUtf8(QByteArray::fromStdString(in.text()));
        const size_t length = in.byte() | size_t(in.byte()) << 8;
        const std::string answer = in.bytes(length);

        const int rowsBefore = kind.model ? fuzzsupport::modelRows(kind.model).size() : 0;
        const int previous = nifsim::lastRequestId(kind.service);
        kind.request(c, searchText);
        const int reqID = nifsim::lastRequestId(kind.service);
        if (reqID == previous)
            continue;   // refused: nothing was sent
        FUZZ_CHECK(reqID >= 0, "no request through %s", kind.service);
        const int before = s_endSignals;
        // A text of no bytes is as empty as none.
        const bool empty = (flags & 1) || answer.empty();
        const bool answered = (flags & 1) ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, answer);
        FUZZ_CHECK(answered, "request %d could not be answered", reqID);
        fuzzsupport::processQueued();
        const int ends = s_endSignals - before;
        FUZZ_CHECK(ends >= (empty ? kind.ends.emptyMin : kind.ends.dataMin) &&
                       ends <= (empty ? kind.ends.emptyMax : kind.ends.dataMax),
                   "%d end signals for one answer through %s", ends, kind.service);

        // What QML reads after the end signal.
        c->QML_updateWeatherDetail();
        c->QML_updateWeatherAirDetail();
        if (kind.model) {
            // An upper bound of the items any list of the answer can hold: an array of n items has
            // n - 1 commas (commas inside texts only raise the bound).
            const int items = empty ? 0
                                    : int(std::count(answer.begin(), answer.end(), ',') +
                                          std::count(answer.begin(), answer.end(), '['));
            int &largest = s_largestItems[&kind - kKinds];
            largest = std::max(largest, items);
            if (kind.build)
                kind.build(c);
            const int rows = fuzzsupport::modelRows(kind.model).size();
            int bound = items;
            switch (kind.bound) {
            case RowBound::Answer: break;
            case RowBound::Largest: bound = largest; break;
            case RowBound::Pages: bound = rowsBefore + largest; break;
            case RowBound::OnDemand: bound = 50; break;
            }
            FUZZ_CHECK(rows <= bound, "%d rows of %s where at most %d can be", rows, kind.model, bound);
            if (kind.covers) {
                kind.covers(c);
                // The phone answers the cover downloads with nothing and the screens forget
                // them, so that no download stays outstanding over the inputs.
                for (int id : nifsim::pendingRequests())
                    nifsim::answerEmpty(id);
                fuzzsupport::processQueued();
                c->QML_NIF_NET_DeleteImage();
            }
            kind.save(c, int(int8_t(in.byte())));
        }
        if (flags & 2)
            c->QML_WeatherCity_delete(int(int8_t(in.byte())));
        checkSavedList();
    }
    return 0;
}
