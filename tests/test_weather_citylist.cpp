// The saved weather city list as WeatherLib_Tavrel loads it at construction, and the exported
// city code table. Each case builds a fresh library object over a file in a temporary root.
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstring>

#include "hmi/ListModel.h"
#include "TestSupport.h"
#include "weather/CityCodes.h"
#include "weather/WeatherLib_Tavrel.h"

namespace {

const char *const kSaveFile = "/var/cache/weatherCitySaveList";

// The saved city list as loaded, a "name|code" text per row.
QStringList loadedRows() { return tavreltest::modelRows(WeatherLib_Tavrel::instance()->GetWeathersListModel(), "|"); }

QByteArray lines(int from, int to)
{
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += "城" + QByteArray::number(i) + ",CN" + QByteArray::number(i) + "\n";
    return out;
}

QStringList rows(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::fromUtf8("城%1|CN%1").arg(i);
    return out;
}

} // namespace

TEST(WeatherCityFile, LoadingAtConstruction)
{
    struct Case {
        const char *name;
        bool writeFile;
        QByteArray content;
        QStringList expected;
        QByteArray fileAfter;   // empty: the file stays as written
    };
    const QByteArray defaultLine = "沈阳,CN101070101\n";
    const Case cases[] = {
        {"missing file", false, {}, {"沈阳|CN101070101"}, defaultLine},
        {"empty file", true, "", {"沈阳|CN101070101"}, defaultLine},
        {"only bad lines", true, "no comma\n\n", {"沈阳|CN101070101"}, defaultLine},
        {"two rows", true, "北京,CN101010100\n大连,CN101070201\n", {"北京|CN101010100", "大连|CN101070201"}, {}},
        {"last line without newline", true, "北京,CN101010100\n大连,CN101070201",
         {"北京|CN101010100", "大连|CN101070201"}, {}},
        {"CRLF lines", true, "北京,CN101010100\r\n", {"北京|CN101010100"}, {}},
        {"commas in a name, line without comma", true, "北京,CN101010100\n香,港,CN101320101\n沈阳 CN1\n大连,CN2\n",
         {"北京|CN101010100", "香,港|CN101320101", "大连|CN2"}, {}},
        // Row 0 is the phone's city: a name with commas there keeps it there.
        {"row 0 with commas", true, "Washington, D.C.,US1\n北京,CN2\n", {"Washington, D.C.|US1", "北京|CN2"}, {}},
        {"empty code", true, "北京,\n", {"北京|"}, {}},
        {"empty parts are kept", true, ",CN9\n", {"|CN9"}, {}},
        {"15 valid lines: the first 11", true, lines(1, 15), rows(1, 11), {}},
        {"a bad line counts towards the 11", true, "bad\n" + lines(1, 14), rows(1, 10), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tavreltest::TempRoot root;
        if (c.writeFile)
            root.write(kSaveFile, c.content);
        WeatherLib_Tavrel::instance();
        EXPECT_EQ(loadedRows(), c.expected);
        EXPECT_EQ(root.read(kSaveFile), c.fileAfter.isEmpty() ? c.content : c.fileAfter);
        WeatherLib_Tavrel::destroyInstance();
    }
}

TEST(WeatherCityFile, ChangesRewriteTheWholeFile)
{
    tavreltest::TempRoot root;
    root.write(kSaveFile, "沈阳,CN101070101\n北京,CN101010100\n");
    WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
    lib->saveWeathersListModel(QString::fromUtf8("香,港"), "CN101320101");
    EXPECT_EQ(root.read(kSaveFile), QByteArray("沈阳,CN101070101\n北京,CN101010100\n香,港,CN101320101\n"));
    lib->deleteWeathersListModel(1);
    EXPECT_EQ(root.read(kSaveFile), QByteArray("沈阳,CN101070101\n香,港,CN101320101\n"));
    EXPECT_EQ(lib->countWeathersListModel(), 2);
    WeatherLib_Tavrel::destroyInstance();

    // The name with a comma comes back as it was saved.
    lib = WeatherLib_Tavrel::instance();
    EXPECT_EQ(loadedRows(), (QStringList{"沈阳|CN101070101", QString::fromUtf8("香,港|CN101320101")}));
    WeatherLib_Tavrel::destroyInstance();
}

TEST(WeatherCityFile, LineBreaksInANameNeverMakeARowOfTheirOwn)
{
    tavreltest::TempRoot root;
    root.write(kSaveFile, "沈阳,CN101070101\n");
    WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
    lib->saveWeathersListModel(QStringLiteral("X\nEvil,CN2\r"), QStringLiteral("CN3\n"));
    EXPECT_EQ(root.read(kSaveFile), QByteArray("沈阳,CN101070101\nX Evil,CN2 ,CN3 \n"));
    WeatherLib_Tavrel::destroyInstance();

    // The broken name comes back as the one row it was saved as, never as a city the phone did
    // not name.
    lib = WeatherLib_Tavrel::instance();
    EXPECT_EQ(loadedRows(), (QStringList{"沈阳|CN101070101", "X Evil,CN2 |CN3 "}));
    WeatherLib_Tavrel::destroyInstance();
}

// The code is what follows a line's last comma: a code holding a comma could not be read back,
// so such a city is never saved, whether QML adds it or the phone names it as its own.
TEST(WeatherCityFile, CodeWithACommaIsNotSaved)
{
    const QByteArray before = "沈阳,CN101070101\n北京,CN101010100\n";
    tavreltest::TempRoot root;
    root.write(kSaveFile, before);
    WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
    lib->saveWeathersListModel("大连", "CN,2");
    ASSERT_EQ(lib->parseWeatherCitysJsonData(
                  R"({"result":"0","count":1,"citys":[{"area":"a","name":"X","code":"CN1,CN2"}]})"),
              0);
    lib->saveCurrentCity();
    EXPECT_EQ(loadedRows(), (QStringList{"沈阳|CN101070101", "北京|CN101010100"}));
    EXPECT_EQ(root.read(kSaveFile), before);

    // The same answer with a plain code does replace row 0.
    ASSERT_EQ(lib->parseWeatherCitysJsonData(R"({"result":"0","count":1,"citys":[{"area":"a","name":"X","code":"CN1"}]})"),
              0);
    lib->saveCurrentCity();
    EXPECT_EQ(loadedRows(), (QStringList{"X|CN1", "北京|CN101010100"}));
    WeatherLib_Tavrel::destroyInstance();
}

TEST(WeatherCityFile, UnwritableFileLeavesTheListInMemory)
{
    tavreltest::TempRoot root;
    root.write(kSaveFile, "北京,CN101010100\n");
    WeatherLib_Tavrel *lib = WeatherLib_Tavrel::instance();
    // A folder where the file's folder should be: nothing can be written.
    ASSERT_TRUE(QFile::rename(root.file("/var/cache"), root.file("/var/cache_moved")));
    root.write("/var/cache", "a plain file");
    lib->saveWeathersListModel("大连", "CN2");
    EXPECT_EQ(loadedRows(), (QStringList{"北京|CN101010100", "大连|CN2"}));
    WeatherLib_Tavrel::destroyInstance();
}

TEST(WeatherCityCodes, TableIsExportedUnmangledWith32EntriesOf36Bytes)
{
    EXPECT_EQ(sizeof g_city_code, 32u * 36u);
    struct Row {
        int index;
        const char *name;
        int code;
    };
    const Row rows[] = {{0, "北京市", 110000}, {11, "沈阳市", 210100}, {13, "哈尔滨市", 230100},
                        {16, "石家庄市", 130100}, {22, "中山市", 442000}, {31, "南宁市", 450100}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(g_city_code[r.index].acName, r.name);
        EXPECT_EQ(g_city_code[r.index].iCode, r.code);
        // NUL-padded to 32 bytes.
        const char *name = g_city_code[r.index].acName;
        for (std::size_t b = std::strlen(r.name); b < sizeof g_city_code[0].acName; ++b)
            EXPECT_EQ(name[b], '\0');
    }

    // The shared library exports the same bytes under the plain name.
    void *library = dlopen(TAVREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const void *exported = dlsym(library, "g_city_code");
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(std::memcmp(exported, g_city_code, sizeof g_city_code), 0);
    dlclose(library);
}
