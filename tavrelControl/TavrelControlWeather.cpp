// Weather on the controller: the requests, their answers and the saved city list.
//
// Every request follows the same road (see ParsedRecords.h): take an identifier, call the
// service with one of the callbacks below; the callback hands the answer to the controller's
// thread, where its handler runs the common prologue, lets WeatherLib_Tavrel parse and keep
// the record, and emits the outcome.
#include "TavrelControl.h"

#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "ModelRows.h"
#include "ParsedRecords.h"
#include "PhoneCallbacks.h"
#include "RequestIds.h"
#include "WeatherLib_Tavrel.h"
#include "q51tmsg.h"

namespace {

using tavrel::AnswerState;
using tavrel::JsonAnswer;

WeatherLib_Tavrel *weather() { return WeatherLib_Tavrel::instance(); }

// ---- words of the detail record (kind 4) ----
constexpr int kWeekDayWord = 5;
constexpr int kForecastCountWord = 31;
constexpr int kForecastWord = 32;
constexpr int kForecastDayWords = 5;
constexpr int kForecastDays = 6;   // days after today shown by the screens
// Words of today's conditions, in the order of the signal (Temp_date, word 5, follows the city).
constexpr int kTodayWords[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Words of a forecast day, in the order of the signal: date, day code, minimum, maximum.
constexpr int kForecastDayColumns[] = {0, 3, 2, 1};
// Words of the air quality, in the order of the signal: pm10, pm25, co, no2, o3, so2.
constexpr int kAirWords[] = {19, 20, 16, 17, 18, 21};
// Current-city entry (kind 20).
constexpr int kLocationCityWord = 1;

constexpr int kTodayArgs = 1 + static_cast<int>(sizeof kTodayWords / sizeof kTodayWords[0]);   // with Temp_date
constexpr int kDayArgs = 5;                                                                   // with Temp_cWeek<k>
constexpr int kDetailArgs = kTodayArgs + kForecastDays * kDayArgs;
static_assert(kDetailArgs == 51, "the detail signal carries 51 texts");

const char *const kWeekDays[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};

using DetailArgs = std::array<QString, kDetailArgs>;
using AirArgs = std::array<QString, sizeof kAirWords / sizeof kAirWords[0]>;

// Emits `signal` with the texts of `args` as its arguments, in order.
template <class... Texts, std::size_t... I>
void emitTexts(CTavrelControl *ctrl, void (CTavrelControl::*signal)(Texts...),
               const std::array<QString, sizeof...(Texts)> &args, std::index_sequence<I...>)
{
    emit (ctrl->*signal)(args[I]...);
}

template <class... Texts>
void emitTexts(CTavrelControl *ctrl, void (CTavrelControl::*signal)(Texts...),
               const std::array<QString, sizeof...(Texts)> &args)
{
    emitTexts(ctrl, signal, args, std::index_sequence_for<Texts...>());
}

// The detail texts of the held record in the order of the signal; false when a rule says to
// stop without a signal.
bool detailArgs(const void *record, DetailArgs &args)
{
    if (!record)
        return false;
    for (int word : kTodayWords)
        if (!q51t_text(record, word))
            return false;
    const intptr_t days = q51t_int(record, kForecastCountWord);
    if (days <= 0)
        return false;

    // Today's week-day name: the first 9 bytes of the text, as received.
    char today[10] = {};
    if (const char *week = q51t_text(record, kWeekDayWord))
        std::strncpy(today, week, 9);
    int todayIndex = -1;
    for (int d = 0; d < 7; ++d)
        if (std::strcmp(today, kWeekDays[d]) == 0)
            todayIndex = d;

    args[0] = tavrel::recordText(record, kTodayWords[0]);
    args[1] = QString::fromUtf8(today);
    for (int i = 1; i < kTodayArgs - 1; ++i)
        args[1 + i] = tavrel::recordText(record, kTodayWords[i]);

    const q51t_word_t *forecast = q51t_items(record, kForecastWord);
    for (int k = 1; k <= kForecastDays; ++k) {
        QString *day = &args[kTodayArgs + (k - 1) * kDayArgs];
        if (k < days) {
            // A day the count promises but the answer lacks, or a day with a missing field,
            // stops the whole detail.
            const void *entry = q51t_item(forecast, k, kForecastDayWords);
            for (int c = 0; c < 4; ++c) {
                const char *text = q51t_text(entry, kForecastDayColumns[c]);
                if (!text)
                    return false;
                day[c] = QString::fromUtf8(text);
            }
        } else {
            for (int c = 0; c < 4; ++c)
                day[c] = QStringLiteral("--");
        }
        day[4] = todayIndex < 0 ? QString() : QString::fromUtf8(kWeekDays[(todayIndex + k) % 7]);
    }
    return true;
}

// ---- answers, on the controller's thread ----

void onDetailInformation(const JsonAnswer &answer)
{
    int iRslt = -2;
    if (tavrel::answerPrologue(answer, "-------[Tavrel]----DetailInformationCB---return reqID is %d, location ID is "
                                       "%d, jsonLength is %d,context: %s.\n") == AnswerState::Current)
        iRslt = weather()->parseWeatherInfoJsonData(answer.json.constData());
    emit tavrel::controller()->signal_GetWeatherInfoResult(iRslt);
}

void onCurrentCity(const JsonAnswer &answer)
{
    const AnswerState state = tavrel::answerPrologue(
        answer, "-------[Tavrel]----GetCurrentCityCB---return reqID is %d, location ID is %d, jsonLength is "
                "%d,context: %s.\n");
    if (state == AnswerState::Stale)
        return;
    if (state == AnswerState::Empty) {
        emit tavrel::controller()->signal_GetCurrentCitysData(false);
        return;
    }
    const int iRslt = weather()->parseWeatherCurrentCityJsonData(answer.json.constData());
    std::printf("-----------[Tavrel]--------RequestWeatherCity2-----iRslt is %d\n", iRslt);
    if (iRslt == tavrel::ParseFailed) {
        emit tavrel::controller()->signal_GetCurrentCitysData(false);
        return;
    }
    // An answer without a city gives an empty name.
    const char *city = q51t_text(weather()->Lib_updateWeatherCurrentCity(), kLocationCityWord);
    std::printf("-----------[Tavrel]--------RequestWeatherCity2-----q_retData->city is %s\n", city ? city : "");
    emit tavrel::controller()->signal_GetCurrentCityName(QString::fromUtf8(city));
}

void onHotCitys(const JsonAnswer &answer)
{
    const AnswerState state = tavrel::answerPrologue(
        answer, "-------[Tavrel]----NIF_WEATHER_SearchHotCitysCB---return reqID is %d, location ID is %d, jsonLength "
                "is %d,context: %s.\n");
    if (state == AnswerState::Stale)
        return;
    if (state == AnswerState::Empty || weather()->parseWeatherHotCitysJsonData(answer.json.constData()) ==
                                           tavrel::ParseFailed)
        emit tavrel::controller()->signal_GetHotCitysDataNoRes();
    else
        emit tavrel::controller()->signal_GetHotCitysDataEnd();
}

// A city search answer is the current city's only when it answers the current-city code
// request; a search made while that request is outstanding is shown as an ordinary result.
void onSearchCitys(const JsonAnswer &answer)
{
    const AnswerState state = tavrel::answerPrologue(
        answer, "-------[Tavrel]----NIF_WEATHER_SearchCitysCB---return reqID is %d, location ID is %d, jsonLength is "
                "%d,context: %s.\n");
    if (state == AnswerState::Stale)
        return;
    const bool parsed = state == AnswerState::Current &&
                        weather()->parseWeatherCitysJsonData(answer.json.constData()) != tavrel::ParseFailed;
    CTavrelControl *ctrl = tavrel::controller();
    if (bCurrentCity && answer.reqID == iCurrentCityReqId) {
        if (parsed)
            weather()->saveCurrentCity();
        emit ctrl->signal_GetCurrentCitysData(parsed);
        bCurrentCity = false;
    } else if (parsed) {
        emit ctrl->signal_GetCitysDataEnd();
    } else {
        emit ctrl->signal_GetCitysDataNoRes();
    }
}

} // namespace

// ---- callbacks, on a service thread ----

void NIF_WEATHER_DetailInformationCB(void *context, int reqID, char *json, int len)
{
    tavrel::postJsonAnswer(context, reqID, json, len, onDetailInformation);
}

void NIF_WEATHER_GetCurrentCityCB(void *context, int reqID, char *json, int len)
{
    tavrel::postJsonAnswer(context, reqID, json, len, onCurrentCity);
}

void NIF_WEATHER_SearchHotCitysCB(void *context, int reqID, char *json, int len)
{
    tavrel::postJsonAnswer(context, reqID, json, len, onHotCitys);
}

void NIF_WEATHER_SearchCitysCB(void *context, int reqID, char *json, int len)
{
    tavrel::postJsonAnswer(context, reqID, json, len, onSearchCitys);
}

// ---- requests ----

int CTavrelControl::QML_NIF_WEATHER_RequestWeather(int index)
{
    const int reqID = tavrel::takeRequestId();
    // A row past the end gives an empty code.
    char code[12] = {};
    const QByteArray utf8 = tavrel::modelCell(pWeatherLib->GetWeathersListModel(), index, 1).toUtf8();
    std::strncpy(code, utf8.constData(), sizeof code - 1);
    return NIF_WEATHER_RequestWeather(reqID, code, static_cast<int>(std::strlen(code)), nullptr,
                                      NIF_WEATHER_DetailInformationCB);
}

int CTavrelControl::QML_NIF_WEATHER_GetCurrentCity()
{
    const int reqID = tavrel::takeRequestId();
    return NIF_WEATHER_GetCurrentCity(reqID, nullptr, NIF_WEATHER_GetCurrentCityCB);
}

int CTavrelControl::QML_NIF_WEATHER_RequestCurrentCityCode(QString qCurrentCityName)
{
    const int reqID = tavrel::takeRequestId();
    const QByteArray name = qCurrentCityName.toUtf8();
    std::printf("-----------[Tavrel]--------QML_NIF_WEATHER_RequestCurrentCityCode-----qCurrentCityName is %s\n",
                name.constData());
    const int iRslt2 = NIF_WEATHER_RequestSearchCitys(reqID, name.constData(), name.size(), nullptr,
                                                      NIF_WEATHER_SearchCitysCB);
    std::printf("-----------[Tavrel]--------NIF_WEATHER_RequestSearchCurrentCitys-----iRslt2 is %d\n", iRslt2);
    bCurrentCity = true;
    iCurrentCityReqId = reqID;
    return iRslt2;
}

int CTavrelControl::QML_NIF_WEATHER_RequestWeatherHotCitys()
{
    const int reqID = tavrel::takeRequestId();
    std::printf("-----------[Tavrel]--------RequestWeatherHotCity-----reqID is %d\n", reqID);
    const int rslt = NIF_WEATHER_RequestHotCitys(reqID, nullptr, NIF_WEATHER_SearchHotCitysCB);
    std::printf("-----------[Tavrel]--------RequestWeatherHotCity-----rslt is %d\n", rslt);
    return rslt;
}

int CTavrelControl::QML_NIF_WEATHER_RequestWeatherCitys(QString qInput)
{
    const int reqID = tavrel::takeRequestId();
    std::printf("-----------[Tavrel]--------RequestWeatherCity-----reqID is %d\n", reqID);
    const QByteArray input = qInput.toUtf8();
    const int rslt = NIF_WEATHER_RequestSearchCitys(reqID, input.constData(), input.size(), nullptr,
                                                    NIF_WEATHER_SearchCitysCB);
    std::printf("-----------[Tavrel]--------RequestWeatherCity-----rslt is %d\n", rslt);
    return rslt;
}

// ---- detail ----

void CTavrelControl::QML_updateWeatherDetail()
{
    DetailArgs args;
    if (detailArgs(pWeatherLib->Lib_updateWeatherDetail(), args))
        emitTexts(this, &CTavrelControl::signalUpdateWeatherDetailInfo, args);
}

void CTavrelControl::QML_updateWeatherAirDetail()
{
    const void *record = pWeatherLib->Lib_updateWeatherDetail();
    if (!record)
        return;
    AirArgs args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!q51t_text(record, kAirWords[i]))
            return;
        args[i] = tavrel::recordText(record, kAirWords[i]);
    }
    emitTexts(this, &CTavrelControl::signalUpdateWeatherAirDetailInfo, args);
}

// ---- city lists ----

QObject *CTavrelControl::GetHotCitysListModel() { return pWeatherLib->GetHotCitysListModel(); }
QObject *CTavrelControl::GetCitysListModel() { return pWeatherLib->GetCitysListModel(); }
QObject *CTavrelControl::GetWeathersListModel() { return pWeatherLib->GetWeathersListModel(); }

int CTavrelControl::QML_WeatherCity_count() { return pWeatherLib->countWeathersListModel(); }

void CTavrelControl::QML_WeatherHotCity_save(int index) { addWeatherCity(pWeatherLib->getHotCitysList(), index); }
void CTavrelControl::QML_WeatherCity_save(int index) { addWeatherCity(pWeatherLib->getCitysList(), index); }

// Adds the city of row `index` of `source` to the saved list, unless the list is full or
// already follows a city of that name (row 0, the phone's city, is not compared). A row outside
// the source model adds nothing.
void CTavrelControl::addWeatherCity(CListModel *source, int index)
{
    const int n = pWeatherLib->countWeathersListModel();
    if (n > WeatherLib_Tavrel::kMaxSavedCitys - 1)
        return;
    if (index < 0 || index >= source->rowCount())
        return;
    const QString name = tavrel::modelCell(source, index, 0);
    const QString code = tavrel::modelCell(source, index, 1);
    for (int row = 1; row < n; ++row) {
        if (tavrel::modelCell(pWeatherLib->GetWeathersListModel(), row, 0) == name) {
            emit signal_WeatherIsAbleToPage(false);
            return;
        }
    }
    pWeatherLib->saveWeathersListModel(name, code);
    emit signal_WeatherIsAbleToPage(true);
}

void CTavrelControl::QML_WeatherCity_delete(int index)
{
    // Row 0, the phone's city, stays. The list never holds more than kMaxSavedCitys rows, so
    // the row count bounds the index.
    if (index < 1 || index >= pWeatherLib->countWeathersListModel())
        return;
    pWeatherLib->deleteWeathersListModel(index);
}

int CTavrelControl::QML_WeatherCity_getClickIndex() { return iClickIndex; }
void CTavrelControl::QML_WeatherCity_setClickIndex(int index) { iClickIndex = index; }
void CTavrelControl::QML_WeatherCity_indexChange() { emit signal_indexChange(); }
