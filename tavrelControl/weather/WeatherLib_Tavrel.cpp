#include "weather/WeatherLib_Tavrel.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include "core/ModelColumns.h"
#include "core/ModelRows.h"
#include "core/ParsedRecords.h"
#include "core/SavedFiles.h"
#include "core/SystemPaths.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

WeatherState weatherState;

namespace {

const char *const kDefaultCityName = "沈阳";
const char *const kDefaultCityCode = "CN101070101";

// ---- words of the weather records: nothing outside this file reads them ----

// Result code text of kinds 3, 4 and 19.
constexpr int kResultCodeWord = 2;

// Kinds 3 (hot cities) and 19 (city search): the count in word 4, the cities in word 5.
constexpr int kCityCountWord = 4;
constexpr int kCitysWord = 5;
constexpr int kCityWords = 3;
constexpr int kCityInfo = 0, kCityName = 1, kCityCode = 2;

// Kind 4 (weather detail).
constexpr int kWeekDayWord = 5;
constexpr int kForecastCountWord = 31;
constexpr int kForecastWord = 32;
constexpr int kForecastDayWords = 5;
constexpr int kForecastDays = 6;   // days after today shown by the screens
// Words of today's conditions, in the order of the signal (the week-day name follows the city).
constexpr int kTodayWords[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// Words of a forecast day, in the order of the signal: date, day code, minimum, maximum.
constexpr int kForecastDayColumns[] = {0, 3, 2, 1};
// Words of the air quality, in the order of the signal: pm10, pm25, co, no2, o3, so2.
constexpr int kAirWords[] = {19, 20, 16, 17, 18, 21};

// Kind 20 (current city): word 5 points to one entry, whose word 1 is the city name.
constexpr int kLocationWord = 5;
constexpr int kLocationCityWord = 1;

constexpr int kTodayTexts = 1 + static_cast<int>(sizeof kTodayWords / sizeof kTodayWords[0]);   // with the week day
constexpr int kDayTexts = 5;                                                                     // with its week day
static_assert(kTodayTexts + kForecastDays * kDayTexts == WeatherLib_Tavrel::kDetailTexts,
              "the detail carries 51 texts");
static_assert(sizeof kAirWords / sizeof kAirWords[0] == WeatherLib_Tavrel::kAirTexts, "six air texts");

const char *const kWeekDays[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};

// The city list models: hot cities show name and code, search results their info text too.
const tavrel::ModelColumn kCityColumns[] = {
    tavrel::textColumn(kCityName),
    tavrel::textColumn(kCityCode),
    tavrel::textColumn(kCityInfo),
};

// A code is what follows the last comma of a saved line, so a code holding a comma could not
// be read back: such a city is not saved.
bool isSavableCode(const QString &code)
{
    return !code.contains(QLatin1Char(','));
}

// City `index` of the held city list of `kind`; null outside it or without one.
const void *city(const tavrel::HeldRecord &held, const tavrel::RecordKind &kind, int index)
{
    return q51t_item(q51t_items(held.of(kind), kCitysWord), index, kCityWords, held.count(kind));
}

// Fills `model` with a row per city of the held record of `kind` (the first `columns` of name,
// code, info), then releases the record. Without a record the model is emptied.
void buildCityModel(CListModel *model, tavrel::HeldRecord &held, const tavrel::RecordKind &kind, int columns)
{
    tavrel::buildModel(model, tavrel::heldEntries(held, kind, kCitysWord, kCityWords), kCityColumns, columns);
    held.release();
}

} // namespace

const tavrel::RecordKind WeatherLib_Tavrel::kHotCitys = {3, tavrel::StatusRule::MinusOneText, kResultCodeWord,
                                                         kCityCountWord, nullptr};
const tavrel::RecordKind WeatherLib_Tavrel::kWeatherDetail = {4, tavrel::StatusRule::MinusOneText, kResultCodeWord,
                                                              kForecastCountWord, nullptr};
const tavrel::RecordKind WeatherLib_Tavrel::kSearchCitys = {19, tavrel::StatusRule::MinusOneText, kResultCodeWord,
                                                            kCityCountWord, nullptr};
const tavrel::RecordKind WeatherLib_Tavrel::kCurrentCity = {20, tavrel::StatusRule::None, 0, tavrel::kNoCount,
                                                            "[weather]parse Json data failed %d.\n"};

WeatherLib_Tavrel::WeatherLib_Tavrel()
{
    pHotCitysListModel = new CListModel(2);
    pCitysListModel = new CListModel(3);
    pWeathersListModel = new CListModel(2);
    loadCitysFromDisk();
    if (countWeathersListModel() == 0)
        saveWeathersListModel(QString::fromUtf8(kDefaultCityName), QString::fromUtf8(kDefaultCityCode));
}

WeatherLib_Tavrel::~WeatherLib_Tavrel()
{
    delete pHotCitysListModel;
    delete pCitysListModel;
    delete pWeathersListModel;
}

int WeatherLib_Tavrel::parseWeatherInfoJsonData(const char *json)
{
    return pWeatherRecord.keep(json, kWeatherDetail);
}

int WeatherLib_Tavrel::parseWeatherCurrentCityJsonData(const char *json)
{
    return pCurrentCityRecord.keep(json, kCurrentCity);
}

int WeatherLib_Tavrel::parseWeatherHotCitysJsonData(const char *json)
{
    return pHotCitysRecord.keep(json, kHotCitys);
}

int WeatherLib_Tavrel::parseWeatherCitysJsonData(const char *json)
{
    return pCitysRecord.keep(json, kSearchCitys);
}

const void *WeatherLib_Tavrel::Lib_updateWeatherCurrentCity() const
{
    return q51t_items(pCurrentCityRecord.of(kCurrentCity), kLocationWord);
}

QByteArray WeatherLib_Tavrel::currentCityName() const
{
    return QByteArray(q51t_text(Lib_updateWeatherCurrentCity(), kLocationCityWord));
}

bool WeatherLib_Tavrel::detailTexts(DetailTexts &texts) const
{
    const void *record = pWeatherRecord.of(kWeatherDetail);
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

    texts[0] = tavrel::recordText(record, kTodayWords[0]);
    texts[1] = QString::fromUtf8(today);
    for (int i = 1; i < kTodayTexts - 1; ++i)
        texts[1 + i] = tavrel::recordText(record, kTodayWords[i]);

    const q51t_word_t *forecast = q51t_items(record, kForecastWord);
    for (int k = 1; k <= kForecastDays; ++k) {
        QString *day = &texts[kTodayTexts + (k - 1) * kDayTexts];
        if (k < days) {
            // A day with a missing field stops the whole detail.
            const void *entry = q51t_item(forecast, k, kForecastDayWords, days);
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

bool WeatherLib_Tavrel::airTexts(AirTexts &texts) const
{
    const void *record = pWeatherRecord.of(kWeatherDetail);
    if (!record)
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!q51t_text(record, kAirWords[i]))
            return false;
        texts[i] = tavrel::recordText(record, kAirWords[i]);
    }
    return true;
}

CListModel *WeatherLib_Tavrel::GetHotCitysListModel()
{
    buildCityModel(pHotCitysListModel, pHotCitysRecord, kHotCitys, 2);
    return pHotCitysListModel;
}

CListModel *WeatherLib_Tavrel::GetCitysListModel()
{
    buildCityModel(pCitysListModel, pCitysRecord, kSearchCitys, 3);
    return pCitysListModel;
}

void WeatherLib_Tavrel::saveWeathersListModel(QString name, QString code)
{
    if (!isSavableCode(code))
        return;
    tavrel::appendTextRow(pWeathersListModel, {name, code});
    addCitysToDisk();
}

void WeatherLib_Tavrel::deleteWeathersListModel(int row)
{
    pWeathersListModel->removeItem(row);
    addCitysToDisk();
}

int WeatherLib_Tavrel::countWeathersListModel() const
{
    return pWeathersListModel->rowCount();
}

void WeatherLib_Tavrel::saveCurrentCity()
{
    if (!pCitysRecord.holds(kSearchCitys))
        return;
    const void *first = city(pCitysRecord, kSearchCitys, 0);
    if (first && isSavableCode(tavrel::recordText(first, kCityCode))) {
        tavrel::setModelCell(pWeathersListModel, 0, 0, tavrel::recordText(first, kCityName));
        tavrel::setModelCell(pWeathersListModel, 0, 1, tavrel::recordText(first, kCityCode));
        pCitysRecord.release();
        addCitysToDisk();
        return;
    }
    // An answer without a city to save leaves row 0 as it is; it is no search result to show
    // either.
    pCitysRecord.release();
}

// The file is written UTF-8 whatever the process's locale, so that city names survive a
// C locale; on the head unit that is the text stream's default as well.
void WeatherLib_Tavrel::addCitysToDisk()
{
    QByteArray content;
    {
        QTextStream out(&content, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        const int rows = countWeathersListModel();
        // A line break inside a name or code from the phone would make a line of its own; it is
        // written as a blank instead, so that every row stays one line.
        const auto cell = [this](int row, int column) {
            QString text = tavrel::modelCell(pWeathersListModel, row, column);
            text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return text;
        };
        for (int row = 0; row < rows; ++row)
            out << cell(row, 0) << ',' << cell(row, 1) << '\n';
    }
    tavrel::rewriteFile(tavrel::systemPath(tavrel::kSavedCityListFile), content);   // file errors are ignored
}

void WeatherLib_Tavrel::loadCitysFromDisk()
{
    QFile file(tavrel::systemPath(tavrel::kSavedCityListFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // A line is the name, a comma and the code; the name may hold commas itself, the code never
    // does, so the line is cut at its last comma. A line without a comma is no city.
    for (int line = 0; line < kMaxSavedCitys && !in.atEnd(); ++line) {
        const QString text = in.readLine();
        const int comma = text.lastIndexOf(QLatin1Char(','));
        if (comma >= 0)
            tavrel::appendTextRow(pWeathersListModel, {text.left(comma), text.mid(comma + 1)});
    }
}
