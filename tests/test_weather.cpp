// Weather through the controller: each request goes to the stand-in phone, the test answers it
// by its identifier (from the test's thread or a service thread of its own) and checks the
// signals, the models and the saved city file.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/RequestIds.h"
#include "hmi/ListModel.h"
#include "NifSim.h"
#include "TestSupport.h"
#include "weather/WeatherLib_Tavrel.h"

namespace {

// Passed to s_root->read(), never opened directly. The expected contents show the format: one
// "name,code" line per saved row, row 0 first, each line ended by a newline.
const char *const kSaveFile = "/var/cache/weatherCitySaveList";

// The members are borrowed pointers, so the texts must outlive the City. Literals do; a
// std::string used as a source has to stay alive and unchanged until the list has been used.
struct City {
    const char *name;
    const char *code;
    const char *area;
};

// A negative `count` stands for the real number of cities. A count of 0 or more is sent as given,
// even when it disagrees with the list: two cities with count 1 give "count":1 beside two entries.
// The result code is sent as text, not as a number. An empty list gives count 0 and an empty
// "citys" array.
std::string cityListJson(const std::vector<City> &citys, const char *result = "0", int count = -1)
{
    QJsonArray list;
    for (const City &c : citys)
        list.append(QJsonObject{{"area", QString::fromUtf8(c.area)},
                                {"name", QString::fromUtf8(c.name)},
                                {"code", QString::fromUtf8(c.code)}});
    QJsonObject root{{"result", result}, {"count", count < 0 ? int(citys.size()) : count}, {"citys", list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

// A complete detail answer; tests change or remove fields of it.
QJsonObject detailObject(const char *week = "星期一", int days = 7)
{
    QJsonObject o;
    const char *const keys[] = {"city", "time", "weather_id", "weather", "temp", "l_tmp", "h_tmp",
                                "wind_direction", "wind_power", "air_quality", "aqi", "co", "no2", "o3",
                                "pm10", "pm25", "so2", "sr", "ss", "spd", "fl", "hum", "pres", "vis",
                                "pop", "pcpn"};
    // The value names its own key ("v_temp" for "temp"), so a text that ends up in the wrong
    // signal argument shows where it came from.
    for (const char *k : keys)
        o[k] = QStringLiteral("v_") + QLatin1String(k);
    // Has to come after the loop, which has already stored "v_city" under this key.
    o["city"] = QStringLiteral("沈阳");
    o["result"] = "0";
    o["week"] = QString::fromUtf8(week);
    // A JSON number, unlike the result code above it, which is text.
    o["forecast_count"] = days;
    QJsonArray forecast;
    // Entry 0 is today and entries 1 to 6 are the forecast days the detail signal carries. With 7
    // days the last entry is "date6"; with 9 there are two entries more than the signal has room
    // for.
    for (int d = 0; d < days; ++d) {
        const QString n = QString::number(d);
        // The day and night codes get different prefixes, so a reader that took code_n for code_d
        // would deliver "night1" where "code1" is expected.
        forecast.append(QJsonObject{{"date", "date" + n}, {"max", "max" + n}, {"min", "min" + n},
                                    {"code_d", "code" + n}, {"code_n", "night" + n}});
    }
    o["forecast"] = forecast;
    return o;
}

std::string text(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

using tavreltest::modelRows;

// The saved city list, a "name,code" text per row.
QStringList savedCitys() { return modelRows(WeatherLib_Tavrel::instance()->GetWeathersListModel(), ","); }

// Whether `lines` stand in `out` whole and in this order.
::testing::AssertionResult linesInOrder(const std::string &out, const std::vector<std::string> &lines)
{
    // Position just past the last match. The search for the next line starts there, which enforces
    // the order while letting other output stand in between.
    std::size_t at = 0;
    for (const std::string &line : lines) {
        const std::size_t found = out.find(line, at);
        // A match counts only at the very start of the output or right after a newline. The
        // expected texts bring their own final newline, so both ends of the line are checked.
        // Testing found > 0 first keeps the index from going below zero.
        if (found == std::string::npos || (found > 0 && out[found - 1] != '\n'))
            return ::testing::AssertionFailure() << "missing, or out of order: " << line << "\nin:\n" << out;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

// The controller and the weather library are single instances that live through the whole suite,
// so saved rows, held answers and the request globals carry over from test to test. SetUp
// therefore rebuilds the starting state before each one instead of creating new objects.
class WeatherTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Keeps a repeated run of the suite in the same process from making a second root while
        // the controller instance is already in use.
        if (!s_root) {
            s_root = new tavreltest::TempRoot;   // before the controller reads or writes files
            s_ctrl = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
        }
    }

    void SetUp() override
    {
        nifsim::reset();
        // The request list and the flag are globals that some tests leave set on purpose: a
        // stale-answer check ends with a request still pending, and the current-city test ends
        // with bCurrentCity true.
        vecReqID.clear();
        bCurrentCity = false;
        // Back to a saved list of the default city alone, and no list answer held.
        WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
        // Deletes from the end, so the indexes still to be deleted stay valid and the loop stops
        // with row 0 alone. Row 0 is then overwritten rather than deleted.
        while (lib->countWeathersListModel() > 1)
            lib->deleteWeathersListModel(lib->countWeathersListModel() - 1);
        // Parsing comes first because saveCurrentCity() takes the city from the parsed list. This
        // puts the default city back even when the previous test had replaced row 0.
        lib->parseWeatherCitysJsonData(cityListJson({{"沈阳", "CN101070101", ""}}).c_str());
        lib->saveCurrentCity();
        // Reading a list model builds its rows from the held answer and uses that answer up. The
        // two calls discard their result; they are there so that a list left by the previous test
        // cannot appear in this one.
        lib->GetHotCitysListModel();
        lib->GetCitysListModel();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a wrong
        // starting list.
        ASSERT_EQ(savedCitys(), QStringList{"沈阳,CN101070101"});
    }

    // Answers request `reqID` and lets the controller's thread handle it.
    static void answer(int reqID, const std::string &json, bool fromThread = false)
    {
        // ASSERT leaves this helper only, not the calling test, which goes on and fails at its own
        // checks.
        ASSERT_TRUE(fromThread ? nifsim::answerFromThread(reqID, json) : nifsim::answer(reqID, json));
        // The answer is handled on the controller's thread through its event queue. Without this
        // step the checks that follow would run before the signals are emitted and the models
        // updated.
        tavreltest::processQueued();
    }
    static void answerEmpty(int reqID)
    {
        // Not the same as answering with a text of length zero, which goes through answer(). The
        // city search test covers both.
        ASSERT_TRUE(nifsim::answerEmpty(reqID));
        tavreltest::processQueued();
    }

    // Fills the saved list with the default city and the given followed cities.
    static void follow(const std::vector<City> &citys)
    {
        // Adds through the library rather than the controller's save methods, so
        // signal_WeatherIsAbleToPage is not emitted. The rows go behind those already saved, in
        // the order given.
        for (const City &c : citys)
            WeatherLib_Tavrel::instance()->saveWeathersListModel(QString::fromUtf8(c.name), QString::fromUtf8(c.code));
    }

    // Puts `citys` into the hot-city model through a real answer.
    void showHotCitys(const std::vector<City> &citys)
    {
        // The three steps belong together: request, answer, then read the model. The answer alone
        // is only held; QML_WeatherHotCity_save(index) needs the rows that the read builds.
        s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
        answer(nifsim::lastRequestId("NIF_WEATHER_RequestHotCitys"), cityListJson(citys));
        s_ctrl->GetHotCitysListModel();
    }

    // Requests the detail of row 0 and answers it.
    int requestDetail(const std::string &json, bool fromThread = false)
    {
        // The spy has to exist before the request, because it records only what is emitted after
        // its construction.
        QSignalSpy result(s_ctrl, &CTavrelControl::signal_GetWeatherInfoResult);
        s_ctrl->QML_NIF_WEATHER_RequestWeather(0);
        answer(nifsim::lastRequestId("NIF_WEATHER_RequestWeather"), json, fromThread);
        // EXPECT rather than ASSERT, since the ASSERT macros need a function that returns void.
        EXPECT_EQ(result.count(), 1);
        // 99 is a result no test expects. A missing signal therefore shows up as a failed
        // comparison in the caller instead of a read from an empty spy.
        return result.isEmpty() ? 99 : result.takeFirst().at(0).toInt();
    }

    // Calls QML_updateWeatherDetail; the signal's 51 texts, or empty when nothing was emitted.
    QStringList updateDetail()
    {
        // A new spy for each call, so only the emission caused by this call is counted. Callers
        // that use value(0) on the returned list get an empty text, not a crash, when nothing was
        // emitted.
        QSignalSpy detail(s_ctrl, &CTavrelControl::signalUpdateWeatherDetailInfo);
        s_ctrl->QML_updateWeatherDetail();
        if (detail.isEmpty())
            return {};
        EXPECT_EQ(detail.count(), 1);
        QStringList args;
        for (const QVariant &v : detail.takeFirst())
            args << v.toString();
        return args;
    }

    // Created once in SetUpTestSuite and then shared by the tests; the root comes first and both
    // stay until the process ends.
    static tavreltest::TempRoot *s_root;
    static CTavrelControl *s_ctrl;
};

tavreltest::TempRoot *WeatherTest::s_root = nullptr;
CTavrelControl *WeatherTest::s_ctrl = nullptr;

// Index of the first text of forecast day k (1..6) among the 51.
int dayArg(int k) { return 21 + (k - 1) * 5; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Requests

TEST_F(WeatherTest, RequestsSendTheirArgumentsAndJoinThePendingList)
{
    // Row 0 is the default city, so these become rows 1 and 2. The first code is exactly 11 bytes
    // long; the second has 15 and is there to be cut.
    follow({{"北京", "CN101010100", ""}, {"长名", "CN1234567890123", ""}});
    // A value other than 0 shows that the platform's return code is handed back to the caller
    // unchanged.
    nifsim::setResult("NIF_WEATHER_RequestWeather", 7);

    EXPECT_EQ(s_ctrl->QML_NIF_WEATHER_RequestWeather(1), 7);
    // iReqId holds the identifier of the latest request and grows by one with each, so the later
    // identifiers can be worked out from this one.
    const int first = iReqId;
    EXPECT_EQ(s_ctrl->QML_NIF_WEATHER_RequestWeather(2), 7);   // the code is cut to 11 bytes
    EXPECT_EQ(s_ctrl->QML_NIF_WEATHER_RequestWeather(5), 7);   // past the end: an empty code
    EXPECT_EQ(s_ctrl->QML_NIF_WEATHER_RequestWeather(-1), 7);
    const std::vector<std::string> expected = {
        "NIF_WEATHER_RequestWeather(\"CN101010100\", 11, " + std::to_string(first) + ")",
        "NIF_WEATHER_RequestWeather(\"CN123456789\", 11, " + std::to_string(first + 1) + ")",
        "NIF_WEATHER_RequestWeather(\"\", 0, " + std::to_string(first + 2) + ")",
        "NIF_WEATHER_RequestWeather(\"\", 0, " + std::to_string(first + 3) + ")",
    };
    EXPECT_EQ(nifsim::callsTo("NIF_WEATHER_RequestWeather"), expected);

    // Empties the call log only. The four requests made so far remain pending, which is why eight
    // identifiers are expected at the end.
    nifsim::clearLog();
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("北京市"));
    EXPECT_TRUE(bCurrentCity);
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("大连"));
    const int id = first + 4;
    // Lengths are counted in UTF-8 bytes, not characters: three characters of three bytes give 9,
    // two give 6. The current-city lookup and the ordinary search use the same platform call, so
    // the call itself cannot tell their answers apart; bCurrentCity marks the lookup.
    const std::vector<std::string> calls = {
        "NIF_WEATHER_GetCurrentCity(" + std::to_string(id) + ")",
        "NIF_WEATHER_RequestSearchCitys(\"北京市\", 9, " + std::to_string(id + 1) + ")",
        "NIF_WEATHER_RequestHotCitys(" + std::to_string(id + 2) + ")",
        "NIF_WEATHER_RequestSearchCitys(\"大连\", 6, " + std::to_string(id + 3) + ")",
    };
    EXPECT_EQ(nifsim::callLog(), calls);
    // Nothing has been answered, so the controller's list and the simulator's must hold the same
    // identifiers in the order they were requested.
    EXPECT_EQ(vecReqID, (std::vector<int>{first, first + 1, first + 2, first + 3, id, id + 1, id + 2, id + 3}));
    EXPECT_EQ(nifsim::pendingRequests(), vecReqID);
}

// ---------------------------------------------------------------------------------------------
// Weather detail answers

TEST_F(WeatherTest, DetailAnswerOutcomes)
{
    // A parsed answer from a service thread: 0, and the pending identifier is gone.
    EXPECT_EQ(requestDetail(text(detailObject()), /*fromThread=*/true), 0);
    EXPECT_TRUE(vecReqID.empty());
    EXPECT_EQ(updateDetail().value(0), "沈阳");

    // Result code -1: -2, and the new record is kept all the same.
    QJsonObject failed = detailObject();
    // Result code and city change together: the code alone would not show whether the record was
    // replaced, the new city name does.
    failed["result"] = "-1";
    failed["city"] = "大连";
    EXPECT_EQ(requestDetail(text(failed)), -2);
    EXPECT_EQ(updateDetail().value(0), "大连");

    // Text that does not parse: -1, and the previous record stays.
    EXPECT_EQ(requestDetail("{\"city\": "), -1);
    EXPECT_EQ(updateDetail().value(0), "大连");

    // Empty answer: -2.
    QSignalSpy result(s_ctrl, &CTavrelControl::signal_GetWeatherInfoResult);
    // Sent by hand because requestDetail() always answers with a text.
    s_ctrl->QML_NIF_WEATHER_RequestWeather(0);
    answerEmpty(iReqId);
    ASSERT_EQ(result.count(), 1);
    // takeFirst() also removes the entry, so the stale case below can expect a count of 1 again.
    EXPECT_EQ(result.takeFirst().at(0).toInt(), -2);

    // Stale answer (a radio or any other request came after it): -2, record untouched.
    s_ctrl->QML_NIF_WEATHER_RequestWeather(0);
    // Saved now because the next request overwrites iReqId. An answer counts as current only while
    // its identifier equals iReqId.
    const int stale = iReqId;
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    // This answer carries the other city name, so a record that still says 大连 proves the text was
    // not taken over.
    answer(stale, text(detailObject()));
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.takeFirst().at(0).toInt(), -2);
    EXPECT_EQ(updateDetail().value(0), "大连");
    // The stale identifier has left the pending list although its answer was dropped; only the
    // unanswered hot-city request remains.
    EXPECT_EQ(vecReqID, std::vector<int>{iReqId});
}

// Uses Saturday as today, so the week-day names have to wrap round: day 1 is Sunday and day 6 is
// Friday.
TEST_F(WeatherTest, DetailSignalCarriesTodayAndTheForecastInOrder)
{
    ASSERT_EQ(requestDetail(text(detailObject("星期六", 7))), 0);
    const QStringList args = updateDetail();
    ASSERT_EQ(args.size(), 51);
    // The order is the signal's, not that of the answer's keys: the week-day name comes second,
    // before the time, and the pollutant values are missing because they travel in the air signal.
    const QStringList today = {"沈阳", "星期六", "v_time", "v_weather_id", "v_weather", "v_temp", "v_l_tmp",
                               "v_h_tmp", "v_wind_direction", "v_wind_power", "v_air_quality", "v_aqi",
                               "v_sr", "v_ss", "v_spd", "v_fl", "v_hum", "v_pres", "v_vis", "v_pop", "v_pcpn"};
    EXPECT_EQ(args.mid(0, 21), today);
    const char *const weekNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五"};
    for (int k = 1; k <= 6; ++k) {
        const QString n = QString::number(k);
        // Minimum stands before maximum here, the reverse of the order in which detailObject()
        // writes them. Only the day code is carried; the night code has no place in the signal.
        EXPECT_EQ(args.mid(dayArg(k), 5),
                  (QStringList{"date" + n, "code" + n, "min" + n, "max" + n, QString::fromUtf8(weekNames[k - 1])}))
            << "day " << k;
    }

    QSignalSpy air(s_ctrl, &CTavrelControl::signalUpdateWeatherAirDetailInfo);
    // Works from the record that the same detail answer filled, so no further request is needed.
    s_ctrl->QML_updateWeatherAirDetail();
    ASSERT_EQ(air.count(), 1);
    QStringList airArgs;
    for (const QVariant &v : air.takeFirst())
        airArgs << v.toString();
    EXPECT_EQ(airArgs, (QStringList{"v_pm10", "v_pm25", "v_co", "v_no2", "v_o3", "v_so2"}));
}

// Two rules are checked side by side. The forecast count includes today, so count 4 fills days 1
// to 3 and leaves 4 to 6 as "--". The week-day name is cut to 9 bytes, which is three Chinese
// characters, and the following names are derived from what is left.
TEST_F(WeatherTest, DetailForecastCountAndWeekDayNames)
{
    struct Case {
        const char *name;
        const char *week;
        int days;
        // The smaller of 6 and the count minus one: 4 gives 3, 1 gives 0, and 9 gives 6 because
        // the signal has no places beyond day 6.
        int filledDays;              // days 1..filledDays carry the forecast, the rest "--"
        const char *date;            // Temp_date
        // These depend on today's name, not on the number of days given: with count 1 the forecast
        // texts are all "--" and the names still run from Thursday to Tuesday. A name outside the
        // Chinese set, such as "Monday", is passed on as today's text but gives empty names for
        // the days.
        const char *week1, *week6;   // Temp_cWeek1 and Temp_cWeek6
    };
    const Case cases[] = {
        {"count 4", "星期一", 4, 3, "星期一", "星期二", "星期日"},
        {"count 1", "星期三", 1, 0, "星期三", "星期四", "星期二"},
        {"count above 7", "星期日", 9, 6, "星期日", "星期一", "星期六"},
        {"English name", "Monday", 7, 6, "Monday", "", ""},
        {"cut to 9 bytes", "Wednesdays", 7, 6, "Wednesday", "", ""},
        {"name with a tail", "星期一上午", 7, 6, "星期一", "星期二", "星期日"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(requestDetail(text(detailObject(c.week, c.days))), 0);
        const QStringList args = updateDetail();
        ASSERT_EQ(args.size(), 51);
        EXPECT_EQ(args[1], QString::fromUtf8(c.date));
        // The week-day name is the fifth text of a day, hence the offset of 4: number 25 for day 1
        // and 50 for day 6.
        EXPECT_EQ(args[dayArg(1) + 4], QString::fromUtf8(c.week1));
        EXPECT_EQ(args[dayArg(6) + 4], QString::fromUtf8(c.week6));
        for (int k = 1; k <= 6; ++k) {
            // Takes only the first four texts, because the fifth is set even on days without a
            // forecast.
            const QStringList day = args.mid(dayArg(k), 4);
            const QString n = QString::number(k);
            if (k <= c.filledDays)
                EXPECT_EQ(day, (QStringList{"date" + n, "code" + n, "min" + n, "max" + n})) << "day " << k;
            else
                EXPECT_EQ(day, (QStringList{"--", "--", "--", "--"})) << "day " << k;
        }
    }
}

// A missing field does not make the answer fail: the request still reports 0, and the record is
// checked only when an update is asked for. The detail and air signals check separate fields, so
// losing one of them silences one signal and leaves the other working.
TEST_F(WeatherTest, DetailWithAMissingFieldEmitsNothing)
{
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing and change only
        // the object passed in.
        void (*change)(QJsonObject &);
        bool detail;   // whether QML_updateWeatherDetail still emits
        bool air;      // whether QML_updateWeatherAirDetail still emits
    };
    const Case cases[] = {
        {"no city", [](QJsonObject &o) { o.remove("city"); }, false, true},
        {"no pcpn", [](QJsonObject &o) { o.remove("pcpn"); }, false, true},
        {"null sunrise", [](QJsonObject &o) { o["sr"] = QJsonValue(); }, false, true},
        {"count 0", [](QJsonObject &o) { o["forecast_count"] = 0; }, false, true},
        {"negative count", [](QJsonObject &o) { o["forecast_count"] = -3; }, false, true},
        {"day 2 without minimum",
         [](QJsonObject &o) {
             // JSON arrays and objects are values, so this works on copies. Both the day and the
             // array have to be written back, or the answer would be sent unchanged. Index 2 is
             // day 2, as entry 0 is today.
             QJsonArray f = o["forecast"].toArray();
             QJsonObject d = f[2].toObject();
             d.remove("min");
             f[2] = d;
             o["forecast"] = f;
         },
         false, true},
        // The record's day count is the days the answer holds (forecast_count may only lower
        // it): three days fill days 1 and 2. A count word beyond the days the record holds is
        // no layout of the platform's.
        {"count beyond the days given",
         [](QJsonObject &o) {
             // Cuts seven entries to three and leaves forecast_count at 7, so the count and the
             // list disagree.
             QJsonArray f = o["forecast"].toArray();
             while (f.size() > 3)
                 f.removeLast();
             o["forecast"] = f;
         },
         true, true},
        {"no forecast list", [](QJsonObject &o) { o.remove("forecast"); }, false, true},
        {"no so2", [](QJsonObject &o) { o.remove("so2"); }, true, false},
        {"no co", [](QJsonObject &o) { o.remove("co"); }, true, false},
        // The week-day name is read but no rule stops on it: empty texts.
        {"no week-day name", [](QJsonObject &o) { o.remove("week"); }, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the field removed by one case is present again in the next.
        QJsonObject o = detailObject();
        c.change(o);
        // Also replaces the record of the previous case, so the checks below see only this change.
        ASSERT_EQ(requestDetail(text(o)), 0);
        const QStringList args = updateDetail();
        EXPECT_EQ(!args.isEmpty(), c.detail);
        QSignalSpy air(s_ctrl, &CTavrelControl::signalUpdateWeatherAirDetailInfo);
        s_ctrl->QML_updateWeatherAirDetail();
        EXPECT_EQ(air.count(), c.air ? 1 : 0);
        // True only for the case without a week-day name. Today's name and the one derived from it
        // are then empty texts, not "--".
        if (!args.isEmpty() && !o.contains("week")) {
            EXPECT_EQ(args[1], QString());
            EXPECT_EQ(args[dayArg(1) + 4], QString());
        }
    }
}

// QML handlers can refer to signal arguments by parameter name. Renaming one would still compile
// in C++ but break such a handler, so the names themselves are part of the interface.
TEST_F(WeatherTest, DetailSignalParameterNames)
{
    const QMetaObject *mo = s_ctrl->metaObject();
    // Fifty times "QString," and one final "QString" make the 51 parameters. The lookup gives -1
    // if the number or a type differs, and the assertion then stops before the index is used.
    const int i = mo->indexOfSignal(QMetaObject::normalizedSignature(
        "signalUpdateWeatherDetailInfo(" + QByteArray("QString,").repeated(50) + "QString)").constData());
    ASSERT_GE(i, 0);
    QList<QByteArray> expected = {"Temp_city", "Temp_date", "Temp_time", "Temp_weather_id", "Temp_weather",
                                  "Temp_temp", "Temp_l_tmp", "Temp_h_tmp", "Temp_wind_direct", "Temp_wind_power",
                                  "Temp_air_quality", "Temp_aqi", "Temp_sr", "Temp_ss", "Temp_spd", "Temp_fl",
                                  "Temp_hum", "Temp_pres", "Temp_vis", "Temp_pop", "Temp_pcpn"};
    // Five names per day in the order of the emitted texts, so this list and dayArg() must change
    // together.
    for (int k = 1; k <= 6; ++k) {
        const QByteArray n = QByteArray::number(k);
        expected << "Temp_weatherlist" + n + "_date" << "Temp_weatherlist" + n + "_code_d"
                 << "Temp_weatherlist" + n + "_min" << "Temp_weatherlist" + n + "_max" << "Temp_cWeek" + n;
    }
    EXPECT_EQ(mo->method(i).parameterNames(), expected);

    const int air = mo->indexOfSignal("signalUpdateWeatherAirDetailInfo(QString,QString,QString,QString,QString,QString)");
    ASSERT_GE(air, 0);
    EXPECT_EQ(mo->method(air).parameterNames(),
              (QList<QByteArray>{"Temp_pm10", "Temp_pm25", "Temp_co", "Temp_no2", "Temp_o3", "Temp_so2"}));
}

// ---------------------------------------------------------------------------------------------
// Current city

TEST_F(WeatherTest, CurrentCityAnswers)
{
    // The two signals divide the outcomes: the first carries the name from a parsed answer, the
    // second reports false when there was nothing to parse or parsing failed.
    QSignalSpy name(s_ctrl, &CTavrelControl::signal_GetCurrentCityName);
    QSignalSpy data(s_ctrl, &CTavrelControl::signal_GetCurrentCitysData);

    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(iReqId, R"({"result":"0","location":[{"province":"北京","city":"北京市"}]})", /*fromThread=*/true);
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.takeFirst().at(0).toString(), "北京市");
    EXPECT_TRUE(vecReqID.empty());

    // The result code is not read.
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(iReqId, R"({"result":"-1","location":[{"city":"大连市"}]})");
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.takeFirst().at(0).toString(), "大连市");

    // An answer without a city entry gives an empty name.
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(iReqId, R"({"result":"0"})");
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(name.takeFirst().at(0).toString(), QString());

    // Empty and unparsable answers: signal_GetCurrentCitysData(false).
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answerEmpty(iReqId);
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(iReqId, "not json");
    // Exactly the two failures just made. The parsed answers before them, including the one
    // without a city, did not emit this signal.
    ASSERT_EQ(data.count(), 2);
    EXPECT_FALSE(data.at(0).at(0).toBool());
    EXPECT_FALSE(data.at(1).at(0).toBool());
    data.clear();

    // Stale: nothing.
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    // Only the identifier of the first request is answered; the second request stays open and
    // makes that answer stale.
    const int stale = iReqId;
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(stale, R"({"location":[{"city":"大连市"}]})");
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(data.count(), 0);
}

TEST_F(WeatherTest, CurrentCityCodeAnswerReplacesRowZeroOnly)
{
    // Two followed cities behind row 0, so that a change to any other row would be noticed.
    follow({{"北京", "CN101010100", ""}, {"大连", "CN101070201", ""}});
    QSignalSpy data(s_ctrl, &CTavrelControl::signal_GetCurrentCitysData);
    QSignalSpy end(s_ctrl, &CTavrelControl::signal_GetCitysDataEnd);

    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("上海市"));
    // Two cities in the answer, of which only the first is taken for row 0.
    answer(iReqId, cityListJson({{"上海", "CN101020100", "上海"}, {"上海郊区", "CN1", "上海"}}), true);
    ASSERT_EQ(data.count(), 1);
    EXPECT_TRUE(data.takeFirst().at(0).toBool());
    // The ordinary search signal must stay silent, although both kinds of lookup are answered
    // through the same callback.
    EXPECT_EQ(end.count(), 0);
    EXPECT_FALSE(bCurrentCity);
    EXPECT_EQ(savedCitys(), (QStringList{"上海,CN101020100", "北京,CN101010100", "大连,CN101070201"}));
    // The answer alone rewrites the whole file; no separate save is called.
    EXPECT_EQ(s_root->read(kSaveFile), QByteArray("上海,CN101020100\n北京,CN101010100\n大连,CN101070201\n"));
    // The answer went into row 0, not into the search model.
    EXPECT_TRUE(modelRows(s_ctrl->GetCitysListModel(), "|").isEmpty());

    // Result code -1 is handled as a parsed answer.
    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("沈阳市"));
    answer(iReqId, cityListJson({{"沈阳", "CN101070101", ""}}, "-1"));
    ASSERT_EQ(data.count(), 1);
    EXPECT_TRUE(data.takeFirst().at(0).toBool());
    EXPECT_EQ(savedCitys().value(0), "沈阳,CN101070101");

    // An answer without cities leaves row 0 as it is.
    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("无名"));
    // Reports true because the signal says whether the answer was parsed, not whether row 0
    // changed.
    answer(iReqId, cityListJson({}));
    ASSERT_EQ(data.count(), 1);
    EXPECT_TRUE(data.takeFirst().at(0).toBool());
    EXPECT_EQ(savedCitys().value(0), "沈阳,CN101070101");

    // Empty and unparsable answers: false, flag cleared, row 0 unchanged.
    for (bool empty : {true, false}) {
        // The flag is set again by each request, so its being false afterwards is the work of the
        // failed answer, not a leftover from the round before.
        s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("上海市"));
        if (empty)
            answerEmpty(iReqId);
        else
            answer(iReqId, "[1,");
        ASSERT_EQ(data.count(), 1);
        EXPECT_FALSE(data.takeFirst().at(0).toBool());
        EXPECT_FALSE(bCurrentCity);
        EXPECT_EQ(savedCitys().value(0), "沈阳,CN101070101");
    }

    // Stale: nothing emitted, the flag stays.
    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("上海市"));
    const int stale = iReqId;
    // Makes the city-code request stale without being a search itself. The stale answer is dropped
    // before the flag is looked at, so bCurrentCity remains true; SetUp clears it for the next
    // test.
    s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
    answer(stale, cityListJson({{"上海", "CN101020100", ""}}));
    EXPECT_EQ(data.count(), 0);
    EXPECT_TRUE(bCurrentCity);
    EXPECT_EQ(savedCitys().value(0), "沈阳,CN101070101");
}

TEST_F(WeatherTest, SearchWhileCurrentCityCodeIsOutstandingIsAnOrdinaryResult)
{
    QSignalSpy data(s_ctrl, &CTavrelControl::signal_GetCurrentCitysData);
    QSignalSpy end(s_ctrl, &CTavrelControl::signal_GetCitysDataEnd);

    s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("上海市"));
    // Kept so that the first request can be answered after the second.
    const int currentCity = iReqId;
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("大连"));
    // The newer search is answered while the current-city lookup is still open. The result must go
    // into the search model and leave row 0 alone, even though the lookup had set bCurrentCity.
    answer(iReqId, cityListJson({{"大连", "CN101070201", "辽宁"}}));
    EXPECT_EQ(end.count(), 1);
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(savedCitys(), QStringList{"沈阳,CN101070101"});
    EXPECT_EQ(modelRows(s_ctrl->GetCitysListModel(), "|"), QStringList{"大连|CN101070201|辽宁"});

    // The late current-city answer is stale now.
    answer(currentCity, cityListJson({{"上海", "CN101020100", ""}}));
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(savedCitys(), QStringList{"沈阳,CN101070101"});
}

// ---------------------------------------------------------------------------------------------
// Hot cities and city search

TEST_F(WeatherTest, HotCityAnswersAndTheirModel)
{
    QSignalSpy end(s_ctrl, &CTavrelControl::signal_GetHotCitysDataEnd);
    QSignalSpy noRes(s_ctrl, &CTavrelControl::signal_GetHotCitysDataNoRes);

    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    answer(iReqId, cityListJson({{"北京", "CN101010100", "北京"}, {"上海", "CN101020100", "上海"}}), true);
    EXPECT_EQ(end.count(), 1);
    // Reading the property builds the rows; a second read without a new answer gives none.
    EXPECT_EQ(modelRows(s_ctrl->property("news_GetHotCitysListModel").value<QObject *>(), "|"),
              (QStringList{"北京|CN101010100", "上海|CN101020100"}));
    // getHotCitysList() returns the model as it stands, without building rows, so it can be read
    // without using anything up. The property read after it rebuilds from no held answer and
    // leaves the model empty.
    EXPECT_EQ(modelRows(WeatherLib_Tavrel::instance()->getHotCitysList(), "|").size(), 2);
    EXPECT_TRUE(modelRows(s_ctrl->property("news_GetHotCitysListModel").value<QObject *>(), "|").isEmpty());

    // A count beyond the cities given, a city without a name, result code -1.
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    // The rows are limited by the entries present, so count 5 gives two rows. The missing name
    // becomes an empty text and its row is kept. Result code -1 still counts as a result.
    answer(iReqId, R"({"result":"-1","count":5,"citys":[{"code":"CN1"},{"name":"大连","code":"CN2"}]})");
    EXPECT_EQ(end.count(), 2);
    EXPECT_EQ(modelRows(s_ctrl->GetHotCitysListModel(), "|"), (QStringList{"|CN1", "大连|CN2"}));

    // A count below the cities given.
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    // Here the count is the lower limit: two cities are given and only the first becomes a row.
    answer(iReqId, cityListJson({{"北京", "CN101010100", ""}, {"上海", "CN101020100", ""}}, "0", 1));
    EXPECT_EQ(modelRows(s_ctrl->GetHotCitysListModel(), "|"), QStringList{"北京|CN101010100"});

    // Empty and unparsable: no result; a held record is kept through a failed parse.
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    // Deliberately not read yet. The record has to stay held through the two failed answers below,
    // so that the read after them still gives this row.
    answer(iReqId, cityListJson({{"北京", "CN101010100", ""}}));
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    answerEmpty(iReqId);
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    answer(iReqId, "{\"count\":");
    EXPECT_EQ(noRes.count(), 2);
    EXPECT_EQ(modelRows(s_ctrl->GetHotCitysListModel(), "|"), QStringList{"北京|CN101010100"});

    // Stale: nothing.
    end.clear();
    noRes.clear();
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    const int stale = iReqId;
    s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
    answer(stale, cityListJson({{"北京", "CN101010100", ""}}));
    EXPECT_EQ(end.count() + noRes.count(), 0);
    // The read before used up the held record and the stale answer supplied none, so no rows can
    // be built.
    EXPECT_TRUE(modelRows(s_ctrl->GetHotCitysListModel(), "|").isEmpty());
}

TEST_F(WeatherTest, CitySearchAnswersAndTheirModel)
{
    QSignalSpy end(s_ctrl, &CTavrelControl::signal_GetCitysDataEnd);
    QSignalSpy noRes(s_ctrl, &CTavrelControl::signal_GetCitysDataNoRes);

    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("大"));
    answer(iReqId, cityListJson({{"大连", "CN101070201", "辽宁"}, {"大同", "CN101100201", "山西"}}), true);
    EXPECT_EQ(end.count(), 1);
    // Search rows have three fields with the area last, while hot-city rows have only name and
    // code.
    EXPECT_EQ(modelRows(s_ctrl->property("news_GetCitysListModel").value<QObject *>(), "|"),
              (QStringList{"大连|CN101070201|辽宁", "大同|CN101100201|山西"}));
    EXPECT_TRUE(modelRows(s_ctrl->GetCitysListModel(), "|").isEmpty());

    // Result code -1: still an (empty) result list.
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("无"));
    answer(iReqId, cityListJson({}, "-1"));
    EXPECT_EQ(end.count(), 2);

    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("无"));
    answerEmpty(iReqId);
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("无"));
    // A zero-length text and the broken "]" are parse failures, and answerEmpty() is an answer
    // without data. All three end in the same no-result signal, which makes the count of 3.
    answer(iReqId, "");
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("无"));
    answer(iReqId, "]");
    EXPECT_EQ(noRes.count(), 3);
    EXPECT_EQ(end.count(), 2);
}

// ---------------------------------------------------------------------------------------------
// Saved city list

TEST_F(WeatherTest, AddingCitiesFromHotCitysAndSearch)
{
    // The second city has the same name and code as row 0, which is what shows that the duplicate
    // check leaves row 0 out.
    showHotCitys({{"北京", "CN101010100", ""}, {"沈阳", "CN101070101", ""}});
    QSignalSpy able(s_ctrl, &CTavrelControl::signal_WeatherIsAbleToPage);

    s_ctrl->QML_WeatherHotCity_save(0);   // 北京
    s_ctrl->QML_WeatherHotCity_save(0);   // 北京 again: refused
    s_ctrl->QML_WeatherHotCity_save(1);   // 沈阳 is only in row 0: added
    // A duplicate is reported with false and not passed over silently, so three saves give three
    // signals.
    ASSERT_EQ(able.count(), 3);
    EXPECT_TRUE(able.at(0).at(0).toBool());
    EXPECT_FALSE(able.at(1).at(0).toBool());
    EXPECT_TRUE(able.at(2).at(0).toBool());
    EXPECT_EQ(savedCitys(), (QStringList{"沈阳,CN101070101", "北京,CN101010100", "沈阳,CN101070101"}));
    EXPECT_EQ(s_root->read(kSaveFile), QByteArray("沈阳,CN101070101\n北京,CN101010100\n沈阳,CN101070101\n"));
    EXPECT_EQ(s_ctrl->QML_WeatherCity_count(), 3);

    // Names compare case-sensitively.
    s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("x"));
    answer(iReqId, cityListJson({{"Paris", "FR1", "fr"}, {"paris", "FR2", "fr"}}));
    // Builds the rows that QML_WeatherCity_save() picks from; until then the answer is only held.
    s_ctrl->GetCitysListModel();
    able.clear();
    s_ctrl->QML_WeatherCity_save(0);
    s_ctrl->QML_WeatherCity_save(1);
    s_ctrl->QML_WeatherCity_save(0);
    ASSERT_EQ(able.count(), 3);
    EXPECT_TRUE(able.at(0).at(0).toBool());
    EXPECT_TRUE(able.at(1).at(0).toBool());
    EXPECT_FALSE(able.at(2).at(0).toBool());
    // Skips the three rows saved in the first half of the test. "paris" is a new row beside
    // "Paris", and the second "Paris" was refused.
    EXPECT_EQ(savedCitys().mid(3), (QStringList{"Paris,FR1", "paris,FR2"}));
}

// Unlike a duplicate, which is reported with false, an index outside the source or a full list
// gives no signal at all, and neither the list nor the file changes.
TEST_F(WeatherTest, AddingOutsideTheSourceOrToAFullListDoesNothing)
{
    showHotCitys({{"北京", "CN101010100", ""}});
    QSignalSpy able(s_ctrl, &CTavrelControl::signal_WeatherIsAbleToPage);
    const QByteArray file = s_root->read(kSaveFile);

    // One below the range, the first index past the single hot city, and one far beyond.
    for (int index : {-1, 1, 99}) {
        s_ctrl->QML_WeatherHotCity_save(index);
        s_ctrl->QML_WeatherCity_save(index);
    }
    s_ctrl->QML_WeatherCity_save(0);   // the search model is empty
    EXPECT_EQ(able.count(), 0);
    EXPECT_EQ(savedCitys(), QStringList{"沈阳,CN101070101"});
    EXPECT_EQ(s_root->read(kSaveFile), file);

    std::vector<City> ten;
    // Has to stay alive as long as `ten` is used, because the City entries point into these
    // strings.
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (const std::string &n : names)
        ten.push_back({n.c_str(), "C", ""});
    follow(ten);
    ASSERT_EQ(s_ctrl->QML_WeatherCity_count(), 11);
    const QByteArray full = s_root->read(kSaveFile);
    // The index is valid and 北京 is not in the saved list, so the only thing left to stop the save
    // is the limit of 11 rows.
    s_ctrl->QML_WeatherHotCity_save(0);
    EXPECT_EQ(able.count(), 0);
    EXPECT_EQ(s_ctrl->QML_WeatherCity_count(), 11);
    EXPECT_EQ(s_root->read(kSaveFile), full);
}

TEST_F(WeatherTest, DeletingRowsOneToTen)
{
    follow({{"北京", "CN101010100", ""}, {"上海", "CN101020100", ""}, {"大连", "CN101070201", ""}});
    // With four rows the valid indexes are 1 to 3. Row 0 holds the current city and cannot be
    // deleted, -1 and 4 are just outside the range, and 11 is beyond even a full list.
    for (int index : {0, -1, 4, 11})
        s_ctrl->QML_WeatherCity_delete(index);
    EXPECT_EQ(s_ctrl->QML_WeatherCity_count(), 4);

    s_ctrl->QML_WeatherCity_delete(2);
    // The rows behind the deleted one move up, so 大连 goes from index 3 to 2, and the file follows
    // at once.
    EXPECT_EQ(savedCitys(), (QStringList{"沈阳,CN101070101", "北京,CN101010100", "大连,CN101070201"}));
    EXPECT_EQ(s_root->read(kSaveFile), QByteArray("沈阳,CN101070101\n北京,CN101010100\n大连,CN101070201\n"));
    EXPECT_EQ(modelRows(s_ctrl->property("news_GetWeathersListModel").value<QObject *>(), "|").size(), 3);

    // A full list: rows 0 and 11 are refused, row 10 (the last) can go.
    follow({{"d", "C4", ""}, {"e", "C5", ""}, {"f", "C6", ""}, {"g", "C7", ""}, {"h", "C8", ""},
            {"i", "C9", ""}, {"j", "C10", ""}, {"k", "C11", ""}});
    ASSERT_EQ(s_ctrl->QML_WeatherCity_count(), 11);
    s_ctrl->QML_WeatherCity_delete(0);
    s_ctrl->QML_WeatherCity_delete(11);
    EXPECT_EQ(s_ctrl->QML_WeatherCity_count(), 11);
    s_ctrl->QML_WeatherCity_delete(10);
    EXPECT_EQ(s_ctrl->QML_WeatherCity_count(), 10);
    // Only the last row, "k", has gone, so the one before it is now the end of the list.
    EXPECT_EQ(savedCitys().last(), "j,C10");
    EXPECT_FALSE(s_root->read(kSaveFile).contains("k,C11"));
}

TEST_F(WeatherTest, ClickIndexAndIndexChange)
{
    EXPECT_EQ(s_ctrl->QML_WeatherCity_getClickIndex(), 0);
    s_ctrl->QML_WeatherCity_setClickIndex(4);
    EXPECT_EQ(s_ctrl->QML_WeatherCity_getClickIndex(), 4);
    QSignalSpy change(s_ctrl, &CTavrelControl::signal_indexChange);
    s_ctrl->QML_WeatherCity_indexChange();
    EXPECT_EQ(change.count(), 1);
    // SetUp does not reset the click index, and this test itself starts by expecting 0, so it is
    // put back for a repeated run.
    s_ctrl->QML_WeatherCity_setClickIndex(0);
}

// ---------------------------------------------------------------------------------------------
// Log lines

TEST_F(WeatherTest, RequestsAndAnswersLogTheirLines)
{
    const std::string cityList = cityListJson({{"北京", "CN101010100", "北京"}});
    const std::string location = R"({"location":[{"city":"沈阳市"}]})";
    // The prologue's line of a callback: reqID, iReqId, the length and the text.
    auto prologue = [](const char *callback, int reqID, const std::string &json) {
        return std::string("-------[Tavrel]----") + callback + "---return reqID is " + std::to_string(reqID)
               + ", location ID is " + std::to_string(iReqId) + ", jsonLength is " + std::to_string(json.size())
               + ",context: " + json + ".\n";
    };
    auto line = [](const std::string &text, int value) {
        return "-----------[Tavrel]--------" + text + std::to_string(value) + "\n";
    };
    struct Case {
        const char *name;
        // Makes the requests and answers them; returns the lines they must log, in order.
        std::function<std::vector<std::string>()> run;
    };
    const Case cases[] = {
        {"hot cities",
         [&] {
             // The cases set different return codes (3, 4 and 5), so a logged result can be
             // matched to the request that produced it.
             nifsim::setResult("NIF_WEATHER_RequestHotCitys", 3);
             s_ctrl->QML_NIF_WEATHER_RequestWeatherHotCitys();
             const int id = iReqId;
             answer(id, cityList);
             return std::vector<std::string>{line("RequestWeatherHotCity-----reqID is ", id),
                                             line("RequestWeatherHotCity-----rslt is ", 3),
                                             prologue("NIF_WEATHER_SearchHotCitysCB", id, cityList)};
         }},
        {"city search",
         [&] {
             nifsim::setResult("NIF_WEATHER_RequestSearchCitys", 4);
             s_ctrl->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("北"));
             const int id = iReqId;
             answer(id, cityList);
             return std::vector<std::string>{line("RequestWeatherCity-----reqID is ", id),
                                             line("RequestWeatherCity-----rslt is ", 4),
                                             prologue("NIF_WEATHER_SearchCitysCB", id, cityList)};
         }},
        {"current city code",
         [&] {
             nifsim::setResult("NIF_WEATHER_RequestSearchCitys", 5);
             s_ctrl->QML_NIF_WEATHER_RequestCurrentCityCode(QStringLiteral("北京市"));
             const int id = iReqId;
             answer(id, cityList);
             // The current-city lookup logs the name and its own result line, but its answer
             // arrives through the same callback as a city search.
             return std::vector<std::string>{
                 "-----------[Tavrel]--------QML_NIF_WEATHER_RequestCurrentCityCode-----qCurrentCityName is 北京市\n",
                 line("NIF_WEATHER_RequestSearchCurrentCitys-----iRslt2 is ", 5),
                 prologue("NIF_WEATHER_SearchCitysCB", id, cityList)};
         }},
        {"current city",
         [&] {
             s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
             const int id = iReqId;
             answer(id, location);
             // The 0 is the result of parsing the answer; no return code was set for this request.
             return std::vector<std::string>{
                 prologue("GetCurrentCityCB", id, location), line("RequestWeatherCity2-----iRslt is ", 0),
                 "-----------[Tavrel]--------RequestWeatherCity2-----q_retData->city is 沈阳市\n"};
         }},
        {"current city that does not parse",
         [&] {
             s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
             const int id = iReqId;
             // An opening bracket alone cannot be parsed. The parser logs its failure first, then
             // the handler logs the -1 it got back.
             answer(id, "[");
             return std::vector<std::string>{prologue("GetCurrentCityCB", id, "["),
                                             "[weather]parse Json data failed -1.\n",
                                             line("RequestWeatherCity2-----iRslt is ", -1)};
         }},
        {"stale detail",
         [&] {
             s_ctrl->QML_NIF_WEATHER_RequestWeather(0);
             const int id = iReqId;
             s_ctrl->QML_NIF_WEATHER_GetCurrentCity();
             // The current-city request in between has made `id` old, so only the callback's
             // opening line is expected here.
             answer(id, "{}");
             return std::vector<std::string>{prologue("DetailInformationCB", id, "{}")};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        // The requests and the handling of the answers both run inside printedBy(), so the lines
        // of the two stages end up in one text. The result is passed out through `expected`.
        const std::string out = tavreltest::printedBy([&] { expected = c.run(); });
        EXPECT_TRUE(linesInOrder(out, expected));
    }
}
