// Every JSON answer the product parses, answered through the stand-in phone: the input is a
// sequence of steps, each a request of one kind, then its answer (any bytes, or none), then
// what QML does with the result (reading the models and details, saving and deleting cities,
// picking a news item and reading its body).
//
// What must hold besides the sanitizers: exactly one end signal per answer; a list model never
// has more rows than the answer holds items (of any type: an item that is no object is an
// empty entry); the saved city file always mirrors the saved list line by line and reads back
// into the same list, and no code in it holds a comma.
#include <QObject>

#include <algorithm>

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
};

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
    QObject::connect(c, &CTavrelControl::signal_GetChannelsDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetChannelsDataNoRes, count);
    QObject::connect(c, &CTavrelControl::signal_GetNewsTitleDataEnd, count);
    QObject::connect(c, &CTavrelControl::signal_GetNewsTitleDataNoRes, count);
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
        const bool answered = (flags & 1) ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, answer);
        FUZZ_CHECK(answered, "request %d could not be answered", reqID);
        fuzzsupport::processQueued();
        FUZZ_CHECK(s_endSignals == before + 1, "%d end signals for one answer through %s", s_endSignals - before,
                   kind.service);

        // What QML reads after the end signal.
        c->QML_updateWeatherDetail();
        c->QML_updateWeatherAirDetail();
        if (kind.model) {
            // An upper bound of the items any list of the answer can hold: an array of n items has
            // n - 1 commas (commas inside texts only raise the bound).
            const int items = (flags & 1) ? 0
                                          : int(std::count(answer.begin(), answer.end(), ',') +
                                                std::count(answer.begin(), answer.end(), '['));
            const int rows = fuzzsupport::modelRows(kind.model).size();
            FUZZ_CHECK(rows <= items, "%d rows from an answer of at most %d items", rows, items);
            kind.save(c, int(int8_t(in.byte())));
        }
        if (flags & 2)
            c->QML_WeatherCity_delete(int(int8_t(in.byte())));
        checkSavedList();
    }
    return 0;
}
