#include "WeatherLib_Tavrel.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include "ModelRows.h"
#include "ParsedRecords.h"
#include "SavedFiles.h"
#include "SystemPaths.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

bool bCurrentCity = false;
int iCurrentCityReqId = 0;
int iClickIndex = 0;

namespace {

const char *const kDefaultCityName = "沈阳";
const char *const kDefaultCityCode = "CN101070101";

// Words of the weather records.
constexpr int kResultCodeWord = 2;
constexpr int kCityCountWord = 4;      // kinds 3 and 19
constexpr int kCitysWord = 5;          // kinds 3 and 19
constexpr int kLocationWord = 5;       // kind 20
// A city entry of kinds 3 and 19.
constexpr int kCityWords = 3;
constexpr int kCityInfo = 0, kCityName = 1, kCityCode = 2;
constexpr int kLocationWords = 2;

// Number of cities of a kind 3 or 19 record: its count, never more than the entries it holds.
int cityCount(const void *record)
{
    const q51t_word_t *citys = q51t_items(record, kCitysWord);
    const intptr_t count = q51t_int(record, kCityCountWord);
    const int held = q51t_item_count(citys);
    return count <= 0 ? 0 : (count < held ? static_cast<int>(count) : held);
}

// A code is what follows the last comma of a saved line, so a code holding a comma could not
// be read back: such a city is not saved.
bool isSavableCode(const QString &code)
{
    return !code.contains(QLatin1Char(','));
}

const void *city(const void *record, int index)
{
    return q51t_item(q51t_items(record, kCitysWord), index, kCityWords);
}

// Empties `model`, adds a row per city of the held record (the first `columns` of name, code,
// info), then releases the record.
void buildCityModel(CListModel *model, void *&record, int columns)
{
    model->removeAll();
    if (!record)
        return;
    const int n = cityCount(record);
    for (int i = 0; i < n; ++i) {
        const void *c = city(record, i);
        QStringList cells{tavrel::recordText(c, kCityName), tavrel::recordText(c, kCityCode),
                          tavrel::recordText(c, kCityInfo)};
        tavrel::appendTextRow(model, cells.mid(0, columns));
    }
    tavrel::releaseRecord(record);
}

} // namespace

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
    tavrel::releaseRecord(pWeatherRecord);
    tavrel::releaseRecord(pCurrentCityRecord);
    tavrel::releaseRecord(pHotCitysRecord);
    tavrel::releaseRecord(pCitysRecord);
    delete pHotCitysListModel;
    delete pCitysListModel;
    delete pWeathersListModel;
}

int WeatherLib_Tavrel::parseWeatherInfoJsonData(const char *json)
{
    return tavrel::keepParsedRecord(json, KindWeatherDetail, pWeatherRecord, kResultCodeWord);
}

int WeatherLib_Tavrel::parseWeatherCurrentCityJsonData(const char *json)
{
    int libraryCode = 0;
    const int rslt = tavrel::keepParsedRecord(json, KindCurrentCity, pCurrentCityRecord, tavrel::kNoResultCode,
                                              &libraryCode);
    if (rslt == tavrel::ParseFailed)
        std::printf("[weather]parse Json data failed %d.\n", libraryCode);
    return rslt;
}

int WeatherLib_Tavrel::parseWeatherHotCitysJsonData(const char *json)
{
    return tavrel::keepParsedRecord(json, KindHotCitys, pHotCitysRecord, kResultCodeWord);
}

int WeatherLib_Tavrel::parseWeatherCitysJsonData(const char *json)
{
    return tavrel::keepParsedRecord(json, KindSearchCitys, pCitysRecord, kResultCodeWord);
}

const void *WeatherLib_Tavrel::Lib_updateWeatherCurrentCity() const
{
    return q51t_item(q51t_items(pCurrentCityRecord, kLocationWord), 0, kLocationWords);
}

CListModel *WeatherLib_Tavrel::GetHotCitysListModel()
{
    buildCityModel(pHotCitysListModel, pHotCitysRecord, 2);
    return pHotCitysListModel;
}

CListModel *WeatherLib_Tavrel::GetCitysListModel()
{
    buildCityModel(pCitysListModel, pCitysRecord, 3);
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
    if (!pCitysRecord)
        return;
    const void *first = cityCount(pCitysRecord) > 0 ? city(pCitysRecord, 0) : nullptr;
    if (first && isSavableCode(tavrel::recordText(first, kCityCode))) {
        tavrel::setModelCell(pWeathersListModel, 0, 0, tavrel::recordText(first, kCityName));
        tavrel::setModelCell(pWeathersListModel, 0, 1, tavrel::recordText(first, kCityCode));
        tavrel::releaseRecord(pCitysRecord);
        addCitysToDisk();
        return;
    }
    // An answer without a city to save leaves row 0 as it is; it is no search result to show
    // either.
    tavrel::releaseRecord(pCitysRecord);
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
