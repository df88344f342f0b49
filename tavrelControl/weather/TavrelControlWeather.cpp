// Weather on the controller: the requests, their answers and the saved city list.
//
// Every answer takes the road of AnswerRoutes.h: the four routes below are the whole of the
// answer handling; WeatherLib_Tavrel keeps the records and reads their words.
#include "controller/TavrelControl.h"

#include <QByteArray>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/AnswerRoutes.h"
#include "core/ModelRows.h"
#include "core/RequestIds.h"
#include "weather/WeatherCallbacks.h"
#include "weather/WeatherLib_Tavrel.h"

namespace {

using tavrel::AnswerOutcome;
using tavrel::AnswerRoute;
using tavrel::AnswerState;
using tavrel::EndCount;
using tavrel::Gate;
using tavrel::RowBound;

WeatherLib_Tavrel *weather() { return WeatherLib_Tavrel::instance(); }
CTavrelControl *ctrl() { return tavrel::controller(); }

// Emits `signal` with the texts of `args` as its arguments, in order.
template <class... Texts, std::size_t... I>
void emitTexts(CTavrelControl *c, void (CTavrelControl::*signal)(Texts...),
               const std::array<QString, sizeof...(Texts)> &args, std::index_sequence<I...>)
{
    emit (c->*signal)(args[I]...);
}

template <class... Texts>
void emitTexts(CTavrelControl *c, void (CTavrelControl::*signal)(Texts...),
               const std::array<QString, sizeof...(Texts)> &args)
{
    emitTexts(c, signal, args, std::index_sequence_for<Texts...>());
}

// ---- finish functions, on the controller's thread ----

void detailAnswered(const AnswerOutcome &o)
{
    emit ctrl()->signal_GetWeatherInfoResult(o.result);
}

void currentCityAnswered(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty) {
        emit ctrl()->signal_GetCurrentCitysData(false);
        return;
    }
    std::printf("-----------[Tavrel]--------RequestWeatherCity2-----iRslt is %d\n", o.result);
    if (o.result == tavrel::ParseFailed) {
        emit ctrl()->signal_GetCurrentCitysData(false);
        return;
    }
    // An answer without a city gives an empty name.
    const QByteArray city = weather()->currentCityName();
    std::printf("-----------[Tavrel]--------RequestWeatherCity2-----q_retData->city is %s\n", city.constData());
    emit ctrl()->signal_GetCurrentCityName(QString::fromUtf8(city));
}

void hotCitysAnswered(const AnswerOutcome &o)
{
    if (o.state == AnswerState::Empty || o.result == tavrel::ParseFailed)
        emit ctrl()->signal_GetHotCitysDataNoRes();
    else
        emit ctrl()->signal_GetHotCitysDataEnd();
}

// A city search answer is the current city's only when it answers the current-city code
// request; a search made while that request is outstanding is shown as an ordinary result.
void searchCitysAnswered(const AnswerOutcome &o)
{
    const bool parsed = o.state == AnswerState::Current && o.result != tavrel::ParseFailed;
    if (bCurrentCity && o.answer.reqID == iCurrentCityReqId) {
        if (parsed)
            weather()->saveCurrentCity();
        emit ctrl()->signal_GetCurrentCitysData(parsed);
        bCurrentCity = false;
    } else if (parsed) {
        emit ctrl()->signal_GetCitysDataEnd();
    } else {
        emit ctrl()->signal_GetCitysDataNoRes();
    }
}

// ---- the routes: one row per answer ----

enum WeatherRoute { DetailRoute, CurrentCityRoute, HotCitysRoute, SearchCitysRoute };

const AnswerRoute kWeatherRoutes[] = {
    {"NIF_WEATHER_DetailInformationCB",
     "-------[Tavrel]----DetailInformationCB---return reqID is %d, location ID is %d, jsonLength is %d,context: "
     "%s.\n",
     Gate::CurrentWithText, tavrel::FullPrologue, &WeatherLib_Tavrel::kWeatherDetail,
     WeatherLib_Tavrel::weatherRecord, detailAnswered, {EndCount::One, "signal_GetWeatherInfoResult"}},
    {"NIF_WEATHER_GetCurrentCityCB",
     "-------[Tavrel]----GetCurrentCityCB---return reqID is %d, location ID is %d, jsonLength is %d,context: %s.\n",
     Gate::Current, tavrel::FullPrologue, &WeatherLib_Tavrel::kCurrentCity,
     WeatherLib_Tavrel::currentCityRecord, currentCityAnswered,
     {EndCount::One, "signal_GetCurrentCityName signal_GetCurrentCitysData"}},
    {"NIF_WEATHER_SearchHotCitysCB",
     "-------[Tavrel]----NIF_WEATHER_SearchHotCitysCB---return reqID is %d, location ID is %d, jsonLength is "
     "%d,context: %s.\n",
     Gate::Current, tavrel::FullPrologue, &WeatherLib_Tavrel::kHotCitys, WeatherLib_Tavrel::hotCitysRecord,
     hotCitysAnswered, {EndCount::One, "signal_GetHotCitysDataEnd signal_GetHotCitysDataNoRes"},
     {"news_GetHotCitysListModel", RowBound::Record}},
    {"NIF_WEATHER_SearchCitysCB",
     "-------[Tavrel]----NIF_WEATHER_SearchCitysCB---return reqID is %d, location ID is %d, jsonLength is "
     "%d,context: %s.\n",
     Gate::Current, tavrel::FullPrologue, &WeatherLib_Tavrel::kSearchCitys,
     WeatherLib_Tavrel::citysRecord, searchCitysAnswered,
     {EndCount::One, "signal_GetCurrentCitysData signal_GetCitysDataEnd signal_GetCitysDataNoRes"},
     {"news_GetCitysListModel", RowBound::Record}},
};
const tavrel::RegisteredRoutes kWeatherRoutesRegistered("weather", kWeatherRoutes);

} // namespace

// ---- callbacks, on a service thread ----

void NIF_WEATHER_DetailInformationCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kWeatherRoutes[DetailRoute], c, reqID, json, len);
}
void NIF_WEATHER_GetCurrentCityCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kWeatherRoutes[CurrentCityRoute], c, reqID, json, len);
}
void NIF_WEATHER_SearchHotCitysCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kWeatherRoutes[HotCitysRoute], c, reqID, json, len);
}
void NIF_WEATHER_SearchCitysCB(void *c, int reqID, char *json, int len)
{
    tavrel::postAnswer(kWeatherRoutes[SearchCitysRoute], c, reqID, json, len);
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
    WeatherLib_Tavrel::DetailTexts texts;
    if (pWeatherLib->detailTexts(texts))
        emitTexts(this, &CTavrelControl::signalUpdateWeatherDetailInfo, texts);
}

void CTavrelControl::QML_updateWeatherAirDetail()
{
    WeatherLib_Tavrel::AirTexts texts;
    if (pWeatherLib->airTexts(texts))
        emitTexts(this, &CTavrelControl::signalUpdateWeatherAirDetailInfo, texts);
}

// ---- city lists ----

QObject *CTavrelControl::GetHotCitysListModel() { return pWeatherLib->GetHotCitysListModel(); }
QObject *CTavrelControl::GetCitysListModel() { return pWeatherLib->GetCitysListModel(); }
QObject *CTavrelControl::GetWeathersListModel() { return pWeatherLib->GetWeathersListModel(); }

int CTavrelControl::QML_WeatherCity_count() { return pWeatherLib->countWeathersListModel(); }

namespace {

// Adds the city of row `index` of `source` to the saved list, unless the list is full or
// already follows a city of that name (row 0, the phone's city, is not compared). A row outside
// the source model adds nothing.
void addWeatherCity(CTavrelControl *c, WeatherLib_Tavrel *lib, CListModel *source, int index)
{
    const int n = lib->countWeathersListModel();
    if (n > WeatherLib_Tavrel::kMaxSavedCitys - 1)
        return;
    if (index < 0 || index >= source->rowCount())
        return;
    const QString name = tavrel::modelCell(source, index, 0);
    const QString code = tavrel::modelCell(source, index, 1);
    for (int row = 1; row < n; ++row) {
        if (tavrel::modelCell(lib->GetWeathersListModel(), row, 0) == name) {
            emit c->signal_WeatherIsAbleToPage(false);
            return;
        }
    }
    lib->saveWeathersListModel(name, code);
    emit c->signal_WeatherIsAbleToPage(true);
}

} // namespace

void CTavrelControl::QML_WeatherHotCity_save(int index)
{
    addWeatherCity(this, pWeatherLib, pWeatherLib->getHotCitysList(), index);
}

void CTavrelControl::QML_WeatherCity_save(int index)
{
    addWeatherCity(this, pWeatherLib, pWeatherLib->getCitysList(), index);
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
