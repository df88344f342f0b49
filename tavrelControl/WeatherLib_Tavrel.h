// WeatherLib_Tavrel: weather: the records of the weather answers, the city list models and the
// saved city list with its file.
//
// Row 0 of the saved list is the city the phone is in; rows 1 to 10 are the cities the user
// follows. The list persists in "/var/cache/weatherCitySaveList", one "name,code" line per row.
#pragma once

#include <QObject>
#include <QString>

#include "FeatureSingleton.h"

class CListModel;

// Set by the current-city code request, cleared by its processed answer.
extern bool bCurrentCity;
// Identifier of the newest current-city code request: only its answer may replace row 0.
extern int iCurrentCityReqId;
// An index QML stores and reads back.
extern int iClickIndex;

class WeatherLib_Tavrel : public QObject, public FeatureSingleton<WeatherLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<WeatherLib_Tavrel>;

public:
    ~WeatherLib_Tavrel() override;

    // Record kinds of the weather answers.
    enum { KindHotCitys = 3, KindWeatherDetail = 4, KindSearchCitys = 19, KindCurrentCity = 20 };
    // Most rows of the saved list.
    static constexpr int kMaxSavedCitys = 11;

    // ---- parsing: 0 parsed, -1 parse failure (held record kept), -2 result code -1 ----
    int parseWeatherInfoJsonData(const char *json);
    int parseWeatherCurrentCityJsonData(const char *json);
    int parseWeatherHotCitysJsonData(const char *json);
    int parseWeatherCitysJsonData(const char *json);

    // The held detail record (kind 4), or null.
    const void *Lib_updateWeatherDetail() const { return pWeatherRecord; }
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

    void *pWeatherRecord = nullptr;
    void *pCurrentCityRecord = nullptr;
    void *pHotCitysRecord = nullptr;
    void *pCitysRecord = nullptr;
    CListModel *pHotCitysListModel = nullptr;
    CListModel *pCitysListModel = nullptr;
    CListModel *pWeathersListModel = nullptr;
};
