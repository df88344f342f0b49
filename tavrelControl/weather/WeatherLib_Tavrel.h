// WeatherLib_Tavrel: weather: the records of the weather answers, the city list models and the
// saved city list with its file.
//
// Row 0 of the saved list is the city the phone is in; rows 1 to 10 are the cities the user
// follows. The list persists in "/var/cache/weatherCitySaveList", one "name,code" line per row.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

#include "core/FeatureSingleton.h"
#include "core/ParsedRecords.h"

class CListModel;

// Weather state of the controller, one struct so that it is reset in one assignment
// (weatherState = {}). Controller's thread only.
struct WeatherState {
    // Set by the current-city code request, cleared by its processed answer.
    bool bCurrentCity = false;
    // Identifier of the newest current-city code request: only its answer may replace row 0.
    int iCurrentCityReqId = 0;
    // An index QML stores and reads back.
    int iClickIndex = 0;
};
extern WeatherState weatherState;
inline bool &bCurrentCity = weatherState.bCurrentCity;
inline int &iCurrentCityReqId = weatherState.iCurrentCityReqId;
inline int &iClickIndex = weatherState.iClickIndex;

class WeatherLib_Tavrel : public QObject, public FeatureSingleton<WeatherLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<WeatherLib_Tavrel>;

public:
    ~WeatherLib_Tavrel() override;

    // Record kinds of the weather answers (their words are named in WeatherLib_Tavrel.cpp).
    enum { KindHotCitys = 3, KindWeatherDetail = 4, KindSearchCitys = 19, KindCurrentCity = 20 };
    static const tavrel::RecordKind kHotCitys, kWeatherDetail, kSearchCitys, kCurrentCity;
    // The held records, one accessor per member, for the answer routes.
    static tavrel::HeldRecord &weatherRecord() { return instance()->pWeatherRecord; }
    static tavrel::HeldRecord &currentCityRecord() { return instance()->pCurrentCityRecord; }
    static tavrel::HeldRecord &hotCitysRecord() { return instance()->pHotCitysRecord; }
    static tavrel::HeldRecord &citysRecord() { return instance()->pCitysRecord; }
    // Most rows of the saved list.
    static constexpr int kMaxSavedCitys = 11;

    // ---- typed values of the held records ----
    static constexpr int kDetailTexts = 51;
    static constexpr int kAirTexts = 6;
    using DetailTexts = std::array<QString, kDetailTexts>;
    using AirTexts = std::array<QString, kAirTexts>;
    // The detail texts in the order of signalUpdateWeatherDetailInfo: today's conditions, then
    // six forecast days (date, day code, minimum, maximum, week-day name). False when no detail
    // is held or a rule says to stop without a signal.
    bool detailTexts(DetailTexts &texts) const;
    // The air quality texts in the order of signalUpdateWeatherAirDetailInfo; false when no
    // detail is held or one of them is missing.
    bool airTexts(AirTexts &texts) const;
    // Name of the held current city, as UTF-8; empty without one.
    QByteArray currentCityName() const;

    // ---- parsing: 0 parsed, -1 parse failure (held record kept), -2 result code -1 ----
    int parseWeatherInfoJsonData(const char *json);
    int parseWeatherCurrentCityJsonData(const char *json);
    int parseWeatherHotCitysJsonData(const char *json);
    int parseWeatherCitysJsonData(const char *json);

    // The held detail record (kind 4), or null.
    const void *Lib_updateWeatherDetail() const { return pWeatherRecord.of(kWeatherDetail); }
    // The entry of the held current-city record, or null.
    const void *Lib_updateWeatherCurrentCity() const;

    // ---- models ----
    // Rebuild the model from the held record, then release the record.
    CListModel *GetHotCitysListModel();
    CListModel *GetCitysListModel();
    // The models as they are.
    CListModel *getHotCitysList() const { return pHotCitysListModel; }
    CListModel *getCitysList() const { return pCitysListModel; }
    CListModel *GetWeathersListModel() const { return pWeathersListModel; }

    // ---- saved city list ----
    void saveWeathersListModel(QString name, QString code);
    void deleteWeathersListModel(int row);
    int countWeathersListModel() const;
    // Puts the first city of the held city-search record into row 0 and writes the file.
    void saveCurrentCity();
    void addCitysToDisk();
    void loadCitysFromDisk();

private:
    WeatherLib_Tavrel();

    tavrel::HeldRecord pWeatherRecord;        // kind 4
    tavrel::HeldRecord pCurrentCityRecord;    // kind 20
    tavrel::HeldRecord pHotCitysRecord;       // kind 3
    tavrel::HeldRecord pCitysRecord;          // kind 19
    CListModel *pHotCitysListModel = nullptr;
    CListModel *pCitysListModel = nullptr;
    CListModel *pWeathersListModel = nullptr;
};
