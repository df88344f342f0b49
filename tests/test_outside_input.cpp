// Whatever the host and the phone send, the library answers safely: every host message id with
// payloads of every short length and random content, phone records full of random bytes, and
// JSON answers cut short, mangled or of the wrong shape. The sanitizer build runs this too, so
// an overread or an overflow fails it even when the result looks right.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"
#include "InteractionSim.h"
#include "NIF.h"
#include "NifSim.h"
#include "session/HostMessageState.h"
#include "TestSupport.h"

namespace {

// The same random bytes on every run, so that a failure can be repeated.
constexpr unsigned kGeneratorStart = 20261222u;

std::string randomBytes(std::mt19937 &gen, std::size_t n)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (char &c : s)
        c = char(byte(gen));
    return s;
}

template <typename Record>
Record randomRecord(std::mt19937 &gen)
{
    Record r;
    const std::string bytes = randomBytes(gen, sizeof r);
    std::memcpy(static_cast<void *>(&r), bytes.data(), sizeof r);
    return r;
}

class OutsideInputTest : public tavreltest::ControllerTest
{
protected:
    static void SetUpTestSuite()
    {
        ControllerTest::SetUpTestSuite();
        interactionsim::reset();
        s_control->startApp(nullptr);
    }

    void SetUp() override { nifsim::clearLog(); }
};

} // namespace

TEST_F(OutsideInputTest, HostMessagesOfAnyIdAndLengthAreHandledSafely)
{
    std::mt19937 gen(kGeneratorStart);
    std::vector<int> ids;
    for (int id = 40; id <= 90; ++id)
        ids.push_back(id);
    ids.insert(ids.end(), {0, -1, INT_MAX, INT_MIN});
    for (int id : ids) {
        for (std::size_t len = 0; len <= 40; ++len)
            interactionsim::inject(id, randomBytes(gen, len));
        // A full-sized payload without a terminator anywhere.
        interactionsim::inject(id, std::string(64, 'Z'));
    }
    ASSERT_TRUE(interactionsim::waitDelivered(20000));
    tavreltest::processQueued();

    // The VINs stay terminated inside their fields, at most 15 bytes from the host.
    EXPECT_NE(std::memchr(acVINID, '\0', sizeof acVINID), nullptr);
    EXPECT_LE(std::strlen(acVINID), 15u);
    EXPECT_NE(std::memchr(acImageVINID, '\0', sizeof acImageVINID), nullptr);
    EXPECT_LE(std::strlen(acImageVINID), 15u);
    EXPECT_EQ(std::string(acVINID), std::string(15, 'Z'));   // the last message 73 was the full one
}

TEST_F(OutsideInputTest, PhoneRecordsFullOfRandomBytesAreReadWithinTheirFields)
{
    using LaneFn = void (*)(void *, tagNIF_LaneData_t *);
    using DestFn = void (*)(void *, tagNIF_Dest_t *);
    using RouteInfoFn = void (*)(void *, tagNIF_CusInfo_t *);
    using CrossViewFn = void (*)(void *, int *, tagNIF_CrossView_t *);
    using NameFn = void (*)(void *, char *);

    std::mt19937 gen(kGeneratorStart);
    std::vector<char> picture(CTavrelImage::BufferSize, '\x5a');
    // Texts handed over without any length and without a terminator in a large buffer.
    std::string unterminated(4096, 'n');
    QSignalSpy lanes(s_control, &CTavrelControl::signal_UpdateLaneInfo);
    for (int round = 0; round < 200; ++round) {
        // Random bytes, but with the flags and kinds the library acts on often enough.
        tagNIF_LaneData_t lane = randomRecord<tagNIF_LaneData_t>(gen);
        lane.iLaneFlag = round % 2;
        ASSERT_TRUE(nifsim::fireFromThread<LaneFn>("NIF_Gid_PlugInLaneNotify", nullptr, &lane));
        tagNIF_Dest_t dest = randomRecord<tagNIF_Dest_t>(gen);
        for (DestEntry &e : dest.astEntry)
            e.iType = int(gen() % 7);
        ASSERT_TRUE(nifsim::fireFromThread<DestFn>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest));
        tagNIF_CusInfo_t info = randomRecord<tagNIF_CusInfo_t>(gen);
        ASSERT_TRUE(nifsim::fireFromThread<RouteInfoFn>("NIF_Cus_PlugInSelectOneCusNotify", nullptr, &info));
        tagNIF_CrossView_t view = randomRecord<tagNIF_CrossView_t>(gen);
        view.pImageData = round % 3 == 0 ? nullptr : picture.data();   // the service's own pointer
        int show = round % 4 == 0 ? 0 : 1;
        ASSERT_TRUE(nifsim::fireFromThread<CrossViewFn>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr, &show, &view));
        ASSERT_TRUE(nifsim::fireFromThread<NameFn>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, &unterminated[0]));
        ASSERT_TRUE(nifsim::fireFromThread<NameFn>("NIF_Map_PlugInPickUpNotify", nullptr, &unterminated[0]));
        tavreltest::processQueued();

        for (int i = -1; i <= 17; ++i) {
            s_control->QML_getLaneSimpleIndex(i);
            s_control->QML_getLaneMoreRecmdIndex(i);
        }
        s_control->QML_GetLaneShow();
    }
    // Every lane notification and every QML_GetLaneShow() reached QML once.
    EXPECT_EQ(lanes.count(), 2 * 200);
}

TEST_F(OutsideInputTest, JsonAnswersCutShortOrMangledNeverCrash)
{
    const std::string detail =
        R"({"result":"0","city":"沈阳","time":"t","weather_id":"1","weather":"晴","temp":"3","l_tmp":"-5",)"
        R"("h_tmp":"4","wind_direction":"北","wind_power":"2","air_quality":"良","aqi":"50","co":"1","no2":"2",)"
        R"("o3":"3","pm10":"4","pm25":"5","so2":"6","sr":"7","ss":"8","spd":"9","fl":"1","hum":"2","pres":"3",)"
        R"("vis":"4","pop":"5","pcpn":"6","week":"星期六","forecast_count":4,"forecast":[)"
        R"({"date":"d0","max":"1","min":"0","code_d":"a","code_n":"b"},{"date":"d1","max":"1","min":"0"},)"
        R"({"date":"d2"},{}]})";
    std::vector<std::string> answers;
    // Cuts of a real answer: none of them is a complete JSON text.
    std::size_t cuts = 0;
    for (std::size_t n = 1; n < detail.size(); n += 3, ++cuts)
        answers.push_back(detail.substr(0, n));
    // Well-formed JSON of the wrong shape.
    answers.insert(answers.end(), {"[]", "null", "0", "\"text\"", R"({"result":[1,2]})",
                                   R"({"result":"0","forecast_count":"999999999","forecast":"x"})",
                                   R"({"result":"0","forecast_count":-5,"forecast":[{"date":7}]})",
                                   R"({"result":"-1"})", R"({"citys":{"a":1},"count":1000})",
                                   R"({"result":"0","count":2147483647,"citys":[{"area":null,"code":[]}]})"});
    std::mt19937 gen(kGeneratorStart);
    for (int i = 0; i < 50; ++i)
        answers.push_back(randomBytes(gen, std::size_t(gen() % 200)));

    QSignalSpy detailResults(s_control, &CTavrelControl::signal_GetWeatherInfoResult);
    for (const std::string &answer : answers) {
        s_control->QML_NIF_WEATHER_RequestWeather(0);
        ASSERT_TRUE(nifsim::answerFromThread(nifsim::lastRequestId("NIF_WEATHER_RequestWeather"), answer));
        tavreltest::processQueued();
        s_control->QML_updateWeatherDetail();
        s_control->QML_updateWeatherAirDetail();

        s_control->QML_NIF_WEATHER_RequestWeatherHotCitys();
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestHotCitys"), answer));
        s_control->QML_NIF_WEATHER_RequestWeatherCitys(QStringLiteral("沈"));
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_RequestSearchCitys"), answer));
        s_control->QML_NIF_WEATHER_GetCurrentCity();
        ASSERT_TRUE(nifsim::answer(nifsim::lastRequestId("NIF_WEATHER_GetCurrentCity"), answer));
        tavreltest::processQueued();
        for (const char *model : {"news_GetHotCitysListModel", "news_GetCitysListModel", "news_GetWeathersListModel"})
            s_control->property(model);
        s_control->QML_WeatherHotCity_save(0);
        s_control->QML_WeatherCity_save(0);
    }
    // Every answer to the detail request reached its end signal, and a text cut short never
    // counts as a success.
    ASSERT_EQ(detailResults.count(), int(answers.size()));
    for (std::size_t i = 0; i < cuts; ++i)
        EXPECT_EQ(detailResults[int(i)][0].toInt(), -1) << "cut at " << (1 + 3 * i);
}
