// Every JSON answer the product parses, answered through the stand-in phone: the input is a
// sequence of steps, each a request of one kind, then its answer (any bytes, or none), then
// what QML does with the result (reading the models and details, saving and deleting cities,
// playing a song of a music list).
//
// What must hold besides the sanitizers: exactly one end signal per answer (at most one for the
// music song list and status, which end silently when they fail); a list model never
// has more rows than the answer holds items (of any type: an item that is no object is an
// empty entry); the saved city file always mirrors the saved list line by line and reads back
// into the same list, and no code in it holds a comma; the music list played becomes a copy of
// the list chosen.
#include <QObject>

#include <algorithm>
#include <map>
#include <string>

#include "controller/TavrelControl.h"
#include "FuzzSupport.h"
#include "NifSim.h"

namespace {

using fuzzsupport::Input;

struct AnswerKind {
    const char *service;    // the stand-in function the request goes through
    void (*request)(CTavrelControl *, const QString &text);
    const char *model;      // the model QML reads after the end signal; null: none
    void (*save)(CTavrelControl *, int);   // the QML call that saves a row of that model
    int endSignals = 1;     // end signals of one answer: exactly 1, or kAtMostOne
    // The model keeps its rows when an answer fails: its rows are bounded by the items of the
    // last answer that ended in this success signal (and of those appended after it).
    const char *keptUntil = nullptr;
    bool appends = false;   // a successful answer adds its rows to those shown
};
constexpr int kAtMostOne = -1;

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
    // Music: a first page replaces the results, a later one adds to them; the song list and the
    // status answers may end silently.
    {"NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 1, 20); },
     "bdmSearchMusicListModel", playFromList, 1, "signal_Baidu_SearchMusicEnd"},
    {"NIF_Baidu_SearchMusicAsync",
     [](CTavrelControl *c, const QString &t) { c->QML_NIF_Baidu_RequestSearchMusic(t, 2, 20); },
     "bdmSearchMusicListModel", playFromList, 1, "signal_Baidu_SearchMusicEnd", true},
    {"NIF_Baidu_RequestSongList", [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_RequestSongList(); },
     "bdmRequestSongListModel", playFromList, kAtMostOne, "signal_Baidu_RequestSongListEnd"},
    {"NIF_Baidu_Status", [](CTavrelControl *c, const QString &) { c->QML_NIF_Baidu_Status(); }, nullptr, nullptr,
     kAtMostOne},
};
constexpr int kKindCount = sizeof kKinds / sizeof *kKinds;

int s_endSignals = 0;
// Success signals of the models that keep their rows, by name, and their models' row bounds.
std::map<std::string, int> s_successes;
std::map<std::string, int> s_rowBounds;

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
    QObject::connect(c, &CTavrelControl::signal_Baidu_SearchMusicEnd, count);
    QObject::connect(c, &CTavrelControl::signal_Baidu_SearchMusicEnd, [] { ++s_successes["signal_Baidu_SearchMusicEnd"]; });
    QObject::connect(c, &CTavrelControl::signal_Baidu_RequestSongListEnd,
                     [] { ++s_successes["signal_Baidu_RequestSongListEnd"]; });
    QObject::connect(c, &CTavrelControl::signal_Baidu_SearchMusicEndNoResult, count);
    QObject::connect(c, &CTavrelControl::signal_Baidu_RequestSongListEnd, count);
    QObject::connect(c, &CTavrelControl::signal_MusicStatusInfoEnd, count);
    QObject::connect(c, &CTavrelControl::signal_MusicStatusNoResult, count);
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

        kind.request(c, searchText);
        const int reqID = nifsim::lastRequestId(kind.service);
        FUZZ_CHECK(reqID >= 0, "no request through %s", kind.service);
        const int before = s_endSignals;
        const int successesBefore = kind.keptUntil ? s_successes[kind.keptUntil] : 0;
        const bool answered = (flags & 1) ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, answer);
        FUZZ_CHECK(answered, "request %d could not be answered", reqID);
        fuzzsupport::processQueued();
        const int ends = s_endSignals - before;
        FUZZ_CHECK(kind.endSignals == kAtMostOne ? ends <= 1 : ends == kind.endSignals,
                   "%d end signals for one answer through %s", ends, kind.service);

        // What QML reads after the end signal.
        c->QML_updateWeatherDetail();
        c->QML_updateWeatherAirDetail();
        if (kind.model) {
            // An upper bound of the items any list of the answer can hold: an array of n items has
            // n - 1 commas (commas inside texts only raise the bound).
            const int items = (flags & 1) ? 0
                                          : int(std::count(answer.begin(), answer.end(), ',') +
                                                std::count(answer.begin(), answer.end(), '['));
            int bound = items;
            if (kind.keptUntil) {
                int &kept = s_rowBounds[kind.model];
                if (s_successes[kind.keptUntil] != successesBefore)
                    kept = kind.appends ? kept + items : items;
                bound = kept;
            }
            const int rows = fuzzsupport::modelRows(kind.model).size();
            FUZZ_CHECK(rows <= bound, "%d rows from an answer of at most %d items", rows, bound);
            kind.save(c, int(int8_t(in.byte())));
        }
        if (flags & 2)
            c->QML_WeatherCity_delete(int(int8_t(in.byte())));
        checkSavedList();
    }
    return 0;
}
