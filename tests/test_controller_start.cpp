// The controller linked directly: its construction (language from hmi_system.conf, feature
// libraries, display items and their QML types), language switching with the English
// translation, and the phone-link registrations of a start: every row of the features built, in
// the service's order, with its own callback, and none of the rows not built yet.
//
// The controller exists once per process; it is made by the first test that needs it, after
// hmi_system.conf (m_language = 0) and the translation have been put into the test's root.
#include <QCoreApplication>
#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtQml>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"
#include "HmiSim.h"
#include "music/BaiduMusicLib_Tavrel.h"
#include "music/MusicCallbacks.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "news/NewsCallbacks.h"
#include "news/NewsLib_Tavrel.h"
#include "NifSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "radio/RadioCallbacks.h"
#include "session/SessionCallbacks.h"
#include "TestSupport.h"
#include "weather/WeatherLib_Tavrel.h"

// Qt's hook table for tools: entry 3 is called with every QObject as it is being constructed,
// entry 4 as it is being destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Every phone-link notification registration of a start, in the order the service expects
// them, with the callback it registers.
struct RegistrationRow {
    const char *registration;
    const char *callback;
};

const RegistrationRow kRegistrationOrder[] = {
    {"NIF_PlugInConnectionNotify", "NIF_ConnectionCB"},
    {"NIF_PlugInDisconnectionNotify", "NIF_DisconnetCB"},
    {"NIF_PlugInPlaySoundStateNotify", "NIF_PlaySoundStateCB"},
    {"NIF_PlugInNaviVoiceFromTermNotify", "NIF_SoundSourceCB"},
    {"NIF_Link_PlugInSourceCtrlPlayNotify", "NIF_Link_SourceCtrlPlayCB"},
    {"NIF_Link_PlugInSourceCtrlPauseNotify", "NIF_Link_SourceCtrlPauseCB"},
    {"NIF_Link_PlugInSourceCtrlStopNotify", "NIF_Link_SourceCtrlStopCB"},
    {"NIF_PlugInPipeChgNotify", "NIF_PipeChangeCB"},
    {"NIF_Gid_PlugInArriveNotify", "NIF_Gid_GuidePointArriveCB"},
    {"NIF_Gid_PlugInCurrPosNameNotify", "NIF_Gid_UpdateCurrPosNameCB"},
    {"NIF_Gid_PlugInTourUpdateNotify", "NIF_Gid_UpdateTourInforCB"},
    {"NIF_Gid_PlugInUpdateCrossViewNotify", "NIF_Gid_UpdateCrossViewCB"},
    {"NIF_Gid_PlugInUpdateEEyeNotify", "NIF_Gid_UpdateEEyeAndWarningCB"},
    {"NIF_Gid_PlugInLaneNotify", "NIF_Gid_UpdateLaneNotifyCB"},
    {"NIF_Map_PlugInPickUpNotify", "NIF_Map_PickUpMapNameCB"},
    {"NIF_Map_PlugInCarAngleNotify", "NIF_Map_UpdateCarAngleCB"},
    {"NIF_Cus_PlugInGetDestAndViaInfoNotify", "NIF_Cus_GetDestAndViaInforCB"},
    {"NIF_Cus_PlugInCalcFinishNotify", "NIF_Cus_CalcRouteFinishCB"},
    {"NIF_Cus_PlugInSelectOneCusNotify", "NIF_Cus_GetRouteTimeAndDistanceCB"},
    {"NIF_Cus_PlugInStartRerouteNotify", "NIF_Cus_StartRerouteCB"},
    {"NIF_Cus_PlugInEndRerouteNotify", "NIF_Cus_EndRerouteCB"},
    {"NIF_Poi_PlugInSrchFinishNotify", "NIF_Poi_SearchFinishCB"},
    {"NIF_Poi_PlugInGetQuickKindNotify", "NIF_Poi_GetPOICommonCateoryCB"},
    {"NIF_Poi_PlugInGetBigKindNotify", "NIF_Poi_GetPOIBigCateoryCB"},
    {"NIF_Poi_PlugInGetMiddleKindNotify", "NIF_Poi_GetPOIMiddleCateoryCB"},
    {"NIF_Poi_PlugInGetNationwideCityNotify", "NIF_Poi_GetNationwideCityCB"},
    {"NIF_Poi_PlugInSrchDistInfoNotify", "NIF_Poi_SrchDistInfoCB"},
    {"NIF_Poi_PlugInGetHistoryDestNotify", "NIF_Poi_GetDestHistoryListCB"},
    {"NIF_Poi_PlugInGetUserMarkNotify", "NIF_Poi_GetUserMarkListCB"},
    {"NIF_XM_RadioProcessPlugIn", "NIF_XM_RadioProcessPlugInDataCB"},
    {"NIF_XM_TrackProcessPlugIn", "NIF_XM_TrackProcessPlugInDataCB"},
    {"NIF_XM_StartPlayTrackPlugIn", "NIF_XM_StartPlayTrackPlugInDataCB"},
    {"NIF_XM_StartPlayRadioPlugIn", "NIF_XM_StartPlayRadioPlugInDataCB"},
    {"NIF_XM_PlayOnFailedCallbackPlugIn", "NIF_XM_PlayOnFailedPlugInDataCB"},
    {"NIF_XM_PlayRadioOnFailedCallbackPlugIn", "NIF_XM_PlayRadioOnFailedPlugInDataCB"},
    {"NIF_Tmc_PlugInRoadBlockNotify", "NIF_TMC_RoadBlockPlugInDataCB"},
    {"NIF_Tmc_PlugInSegmentUpdateNotify", "NIF_TMC_SegmentUpdateDataCB"},
    {"NIF_Ver_PlugInCheckUpgradePkgNotify", "NIF_Ver_CheckUpgradePkgCB"},
    {"NIF_Ver_PlugInGetUpgradePkgProgressNotify", "NIF_Ver_GetUpgradePkgCB"},
    {"NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", "NIF_Ver_DownloadCompleteCB"},
    {"NIF_NEWS_PlayFinishPlugIn", "NIF_NEWS_PlayFinishCB"},
    {"NIF_Baidu_PositionPlugIn", "NIF_Baidu_ProcessPlugInDataCB"},
    {"NIF_Baidu_OnPlaySuccessPlugIn", "NIF_Baidu_PlayItemCB"},
    {"NIF_Baidu_OnPlayFailPlugIn", "NIF_Baidu_PlayItemCB"},
};

// The rows of the features not built yet: a start must not register them. A feature takes its
// own rows off this list and adds its callbacks to kBuiltCallbacks. Every feature's rows are
// built now; the checks below take the list as an argument, so that their own test can hand
// them a list of its own.
const std::vector<std::string> kNotBuiltYet = {};

using Callback = void (*)();
#define BUILT_CALLBACK(cb) {#cb, reinterpret_cast<Callback>(&cb)}

// The callbacks of the built rows, by name.
const std::map<std::string, Callback> kBuiltCallbacks = {
    // ---- link session ----
    BUILT_CALLBACK(NIF_ConnectionCB),
    BUILT_CALLBACK(NIF_DisconnetCB),
    BUILT_CALLBACK(NIF_PlaySoundStateCB),
    BUILT_CALLBACK(NIF_SoundSourceCB),
    BUILT_CALLBACK(NIF_Link_SourceCtrlPlayCB),
    BUILT_CALLBACK(NIF_Link_SourceCtrlPauseCB),
    BUILT_CALLBACK(NIF_Link_SourceCtrlStopCB),
    BUILT_CALLBACK(NIF_PipeChangeCB),
    // ---- navigation ----
    BUILT_CALLBACK(NIF_Gid_GuidePointArriveCB),
    BUILT_CALLBACK(NIF_Gid_UpdateCurrPosNameCB),
    BUILT_CALLBACK(NIF_Gid_UpdateTourInforCB),
    BUILT_CALLBACK(NIF_Gid_UpdateCrossViewCB),
    BUILT_CALLBACK(NIF_Gid_UpdateEEyeAndWarningCB),
    BUILT_CALLBACK(NIF_Gid_UpdateLaneNotifyCB),
    BUILT_CALLBACK(NIF_Map_PickUpMapNameCB),
    BUILT_CALLBACK(NIF_Map_UpdateCarAngleCB),
    BUILT_CALLBACK(NIF_Cus_GetDestAndViaInforCB),
    BUILT_CALLBACK(NIF_Cus_CalcRouteFinishCB),
    BUILT_CALLBACK(NIF_Cus_GetRouteTimeAndDistanceCB),
    BUILT_CALLBACK(NIF_Cus_StartRerouteCB),
    BUILT_CALLBACK(NIF_Cus_EndRerouteCB),
    BUILT_CALLBACK(NIF_Poi_SearchFinishCB),
    BUILT_CALLBACK(NIF_Poi_GetPOICommonCateoryCB),
    BUILT_CALLBACK(NIF_Poi_GetPOIBigCateoryCB),
    BUILT_CALLBACK(NIF_Poi_GetPOIMiddleCateoryCB),
    BUILT_CALLBACK(NIF_Poi_GetNationwideCityCB),
    BUILT_CALLBACK(NIF_Poi_SrchDistInfoCB),
    BUILT_CALLBACK(NIF_Poi_GetDestHistoryListCB),
    BUILT_CALLBACK(NIF_Poi_GetUserMarkListCB),
    BUILT_CALLBACK(NIF_TMC_RoadBlockPlugInDataCB),
    BUILT_CALLBACK(NIF_TMC_SegmentUpdateDataCB),
    // ---- radio playback ----
    BUILT_CALLBACK(NIF_XM_RadioProcessPlugInDataCB),
    BUILT_CALLBACK(NIF_XM_TrackProcessPlugInDataCB),
    BUILT_CALLBACK(NIF_XM_StartPlayTrackPlugInDataCB),
    BUILT_CALLBACK(NIF_XM_StartPlayRadioPlugInDataCB),
    BUILT_CALLBACK(NIF_XM_PlayOnFailedPlugInDataCB),
    BUILT_CALLBACK(NIF_XM_PlayRadioOnFailedPlugInDataCB),
    // ---- version and upgrade ----
    BUILT_CALLBACK(NIF_Ver_CheckUpgradePkgCB),
    BUILT_CALLBACK(NIF_Ver_GetUpgradePkgCB),
    BUILT_CALLBACK(NIF_Ver_DownloadCompleteCB),
    // ---- news reading ----
    BUILT_CALLBACK(NIF_NEWS_PlayFinishCB),
    // ---- music playback ----
    BUILT_CALLBACK(NIF_Baidu_ProcessPlugInDataCB),
    BUILT_CALLBACK(NIF_Baidu_PlayItemCB),
};

#undef BUILT_CALLBACK

bool notBuiltYet(const std::string &name, const std::vector<std::string> &notBuilt)
{
    return std::find(notBuilt.begin(), notBuilt.end(), name) != notBuilt.end();
}

// The registrations a start must make, in order, with their callbacks' names: every row of
// features built.
std::vector<RegistrationRow> builtRows(const std::vector<std::string> &notBuilt = kNotBuiltYet)
{
    std::vector<RegistrationRow> rows;
    for (const RegistrationRow &row : kRegistrationOrder)
        if (!notBuiltYet(row.registration, notBuilt))
            rows.push_back(row);
    return rows;
}

// Problems of the registrations a start made against the rows of features built: names that
// are no row, rows not built yet, rows registered more than once, out of order, with another
// callback than their own, and built rows not registered.
std::vector<std::string> registrationProblems(const std::vector<nifsim::Registration> &registered,
                                              const std::vector<std::string> &notBuilt = kNotBuiltYet)
{
    const std::vector<RegistrationRow> rows = builtRows(notBuilt);
    std::map<std::string, int> position;
    for (int i = 0; i < int(rows.size()); ++i)
        position[rows[i].registration] = i;
    std::vector<std::string> problems;
    std::map<std::string, int> seen;
    int last = -1;
    std::string lastName;
    for (const nifsim::Registration &r : registered) {
        const std::string &name = r.name;
        const auto it = position.find(name);
        if (it == position.end()) {
            problems.push_back(name + (notBuiltYet(name, notBuilt) ? ": registered, but on the list of rows not built yet"
                                                         : ": not a known registration"));
            continue;
        }
        if (++seen[name] == 2)
            problems.push_back(name + ": registered more than once");
        if (it->second < last)
            problems.push_back(name + ": registered after " + lastName);
        if (it->second > last) {
            last = it->second;
            lastName = name;
        }
        const std::string callback = rows[it->second].callback;
        const auto expected = kBuiltCallbacks.find(callback);
        if (expected == kBuiltCallbacks.end())
            problems.push_back(name + ": " + callback + " is not in kBuiltCallbacks");
        else if (r.callback != expected->second)
            problems.push_back(name + ": registered with another callback than " + callback);
    }
    for (const RegistrationRow &row : rows)
        if (seen.count(row.registration) == 0)
            problems.push_back(std::string(row.registration) + ": not registered");
    return problems;
}

// The registrations a correct start makes.
std::vector<nifsim::Registration> correctStart(const std::vector<std::string> &notBuilt = kNotBuiltYet)
{
    std::vector<nifsim::Registration> start;
    for (const RegistrationRow &row : builtRows(notBuilt))
        start.push_back({row.registration, nullptr, kBuiltCallbacks.at(row.callback)});
    return start;
}

bool isLinkRegistration(const std::string &name) { return name.rfind("NIF_Link_", 0) == 0; }

// The objects made while the controller is constructed and still alive, with what the QML type
// registry knew when each was made. A destroyed object leaves the list, so that a later object
// at its address is not taken for it.
struct Created {
    QObject *object;
    bool viewerTypeKnown;
    bool viewer2TypeKnown;
};
std::vector<Created> g_created;

bool viewerTypeKnown() { return qmlTypeId("TavrelImageLibrary", 1, 0, "TavrelImageViewer") >= 0; }
bool viewer2TypeKnown() { return qmlTypeId("TavrelImageLibrary2", 1, 0, "TavrelImageViewer2") >= 0; }

void recordCreated(QObject *object) { g_created.push_back({object, viewerTypeKnown(), viewer2TypeKnown()}); }
void recordDestroyed(QObject *object)
{
    g_created.erase(std::remove_if(g_created.begin(), g_created.end(),
                                   [object](const Created &c) { return c.object == object; }),
                    g_created.end());
}

// The instance a feature library holds, without making one.
template <typename T>
struct Existing : FeatureSingleton<T> {
    static T *get() { return FeatureSingleton<T>::m_instance; }
};

const QString kTranslationPath = QStringLiteral("/usr/bin/qml_link/translatorfile/translator_en.qm");

QString navigation() { return QCoreApplication::translate("tavrel", "导航"); }

class ControllerStartTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = new tavreltest::TempRoot;
        s_root->write(QStringLiteral("hmi_system.conf"), "[system]\nm_language = 0\n");
        putTranslation();
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    static void putTranslation()
    {
        QFile built(tavreltest::testBuildFile(QStringLiteral("translator_en.qm")));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
        s_root->write(kTranslationPath, built.readAll());
        ASSERT_TRUE(s_root->exists(kTranslationPath));
    }

    // The controller, constructed at the first call with the construction hook in place.
    static CTavrelControl *control()
    {
        static CTavrelControl *c = [] {
            nifsim::reset();
            hmisim::reset();
            s_featuresBefore = {Existing<CALLib_Tavrel>::get(), Existing<WeatherLib_Tavrel>::get(),
                                Existing<HiamlayanLib_Tavrel>::get(), Existing<NewsLib_Tavrel>::get(),
                                Existing<BaiduMusicLib_Tavrel>::get()};
            s_typesBefore = viewerTypeKnown() || viewer2TypeKnown();
            s_hookUsable = qtHookData[0] >= 1 && qtHookData[1] > 4 && qtHookData[3] == 0 && qtHookData[4] == 0;
            if (s_hookUsable) {
                qtHookData[3] = reinterpret_cast<quintptr>(&recordCreated);
                qtHookData[4] = reinterpret_cast<quintptr>(&recordDestroyed);
            }
            CTavrelControl *made = CMultileton<CTavrelControl>::instance();
            if (s_hookUsable) {
                qtHookData[3] = 0;
                qtHookData[4] = 0;
            }
            s_translatedAtStart = navigation();
            s_languageAtStart = made->getLanguageType();
            return made;
        }();
        return c;
    }

    static tavreltest::TempRoot *s_root;
    static std::vector<QObject *> s_featuresBefore;
    static bool s_typesBefore;
    static bool s_hookUsable;
    static QString s_translatedAtStart;
    static int s_languageAtStart;
};

tavreltest::TempRoot *ControllerStartTest::s_root = nullptr;
std::vector<QObject *> ControllerStartTest::s_featuresBefore;
bool ControllerStartTest::s_typesBefore = false;
bool ControllerStartTest::s_hookUsable = false;
QString ControllerStartTest::s_translatedAtStart;
int ControllerStartTest::s_languageAtStart = -1;

TEST_F(ControllerStartTest, ConstructionReadsTheLanguageAndInstallsTheEnglishTranslation)
{
    CTavrelControl *c = control();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, CMultileton<CTavrelControl>::instance());
    EXPECT_EQ(s_languageAtStart, 0);
    EXPECT_EQ(s_translatedAtStart, QStringLiteral("Navigation"));
}

TEST_F(ControllerStartTest, ConstructionMakesTheFeaturesThenTheItemsWithTheirTypes)
{
    CTavrelControl *c = control();
    EXPECT_EQ(s_featuresBefore, std::vector<QObject *>(5, nullptr));
    EXPECT_FALSE(s_typesBefore);

    const std::vector<QObject *> features = {Existing<CALLib_Tavrel>::get(), Existing<WeatherLib_Tavrel>::get(),
                                             Existing<HiamlayanLib_Tavrel>::get(), Existing<NewsLib_Tavrel>::get(),
                                             Existing<BaiduMusicLib_Tavrel>::get()};
    for (QObject *f : features)
        EXPECT_NE(f, nullptr);
    ASSERT_NE(c->imageViewer(), nullptr);
    ASSERT_NE(c->imageViewer2(), nullptr);
    EXPECT_EQ(c->imageViewer()->parent(), nullptr);
    EXPECT_EQ(c->imageViewer2()->parent(), nullptr);
    EXPECT_TRUE(viewerTypeKnown());
    EXPECT_TRUE(viewer2TypeKnown());

    if (!s_hookUsable)
        GTEST_SKIP() << "Qt's construction hook is not available in this Qt";

    // The known objects in the order they were made, with the registry's state then.
    std::vector<QObject *> order;
    std::vector<std::pair<bool, bool>> typesThen;
    std::vector<QObject *> known = features;
    known.insert(known.begin(), c);
    known.push_back(c->imageViewer());
    known.push_back(c->imageViewer2());
    for (const Created &made : g_created)
        if (std::find(known.begin(), known.end(), made.object) != known.end()) {
            order.push_back(made.object);
            typesThen.emplace_back(made.viewerTypeKnown, made.viewer2TypeKnown);
        }
    EXPECT_EQ(order, known);
    // Each display type is registered before its item is made, the second after the first item.
    ASSERT_EQ(typesThen.size(), 8u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(typesThen[i], std::make_pair(false, false)) << i;
    EXPECT_EQ(typesThen[6], std::make_pair(true, false));
    EXPECT_EQ(typesThen[7], std::make_pair(true, true));
}

// QML binds a model property once: each gives a model, the same one on every read, and the
// tests' model checker watches it.
TEST_F(ControllerStartTest, EveryModelPropertyGivesTheSameModelOnEveryRead)
{
    CTavrelControl *c = tavreltest::checkModels(control());
    tavreltest::checkModels(c);   // a second time adds no second checker
    const QMetaObject *meta = c->metaObject();
    int models = 0;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.userType() != QMetaType::QObjectStar)
            continue;
        SCOPED_TRACE(property.name());
        QObject *model = property.read(c).value<QObject *>();
        ASSERT_NE(qobject_cast<QAbstractItemModel *>(model), nullptr);
        EXPECT_EQ(property.read(c).value<QObject *>(), model);
        EXPECT_EQ(model->findChildren<QAbstractItemModelTester *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        ++models;
    }
    EXPECT_GT(models, 0);
}

TEST_F(ControllerStartTest, LanguagePropertiesAreNotifiedByTheLanguageSignal)
{
    CTavrelControl *c = control();
    const QMetaObject *meta = c->metaObject();
    for (const char *name : {"qsEmptyString", "bLanguageType"}) {
        const int index = meta->indexOfProperty(name);
        ASSERT_GE(index, 0) << name;
        const QMetaProperty property = meta->property(index);
        EXPECT_FALSE(property.isWritable()) << name;
        ASSERT_TRUE(property.hasNotifySignal()) << name;
        EXPECT_EQ(property.notifySignal().name(), QByteArray("signalLanguageChanged")) << name;
    }
    EXPECT_EQ(c->property("qsEmptyString").toString(), QString());
    EXPECT_TRUE(c->property("qsEmptyString").toString().isEmpty());
}

// One step of language switching and what follows from it.
struct LanguageStep {
    int language;
    bool translationPresent;
    const char *shown;   // what the translation of "导航" gives afterwards
};

TEST_F(ControllerStartTest, LanguageSwitchingInstallsAndRemovesTheTranslation)
{
    CTavrelControl *c = control();
    const LanguageStep steps[] = {
        {2, true, "导航"},         // any value but 0 is Chinese
        {0, true, "Navigation"},
        {0, true, "Navigation"},   // again: still installed
        {1, true, "导航"},         // and one removal takes it away
        {1, true, "导航"},
        {0, false, "导航"},        // no translation file: stays uninstalled
        {0, true, "Navigation"},
        {-3, true, "导航"},
        {0, true, "Navigation"},
    };
    for (const LanguageStep &step : steps) {
        SCOPED_TRACE("language " + std::to_string(step.language) + (step.translationPresent ? "" : ", no file"));
        if (step.translationPresent)
            putTranslation();
        else
            ASSERT_TRUE(QFile::remove(s_root->file(kTranslationPath)));
        QSignalSpy changed(c, &CTavrelControl::signalLanguageChanged);
        c->reqChangeLanguage(step.language);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(c->getLanguageType(), step.language);
        EXPECT_EQ(c->property("bLanguageType").toInt(), step.language);
        EXPECT_EQ(navigation(), QString::fromUtf8(step.shown));
    }
}

// ---- registrations of a start ----

TEST(RegistrationRows, EveryRowNotBuiltYetIsARowAndEveryBuiltCallbackIsUsed)
{
    for (const std::string &name : kNotBuiltYet)
        EXPECT_TRUE(std::any_of(std::begin(kRegistrationOrder), std::end(kRegistrationOrder),
                                [&name](const RegistrationRow &row) { return row.registration == name; }))
            << name << " is on the list of rows not built yet but is no row";
    for (const auto &callback : kBuiltCallbacks) {
        const std::vector<RegistrationRow> rows = builtRows();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                [&](const RegistrationRow &row) { return row.callback == callback.first; }))
            << callback.first << " is the callback of no built row";
    }
}

// The check itself finds each kind of fault in a start that is correct but for that fault.
TEST(RegistrationRows, CheckFindsEachFaultOfAStart)
{
    using Start = std::vector<nifsim::Registration>;
    const Start good = correctStart();
    ASSERT_GE(good.size(), 3u);
    const Callback other = kBuiltCallbacks.at("NIF_PipeChangeCB");
    struct Case {
        const char *fault;
        std::function<void(Start &)> make;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"none", [](Start &) {}, {}},
        {"two rows swapped", [](Start &s) { std::swap(s[0], s[1]); },
         {"NIF_PlugInConnectionNotify: registered after NIF_PlugInDisconnectionNotify"}},
        {"a row left out", [](Start &s) { s.erase(s.begin() + 2); }, {"NIF_PlugInPlaySoundStateNotify: not registered"}},
        {"a row twice", [](Start &s) { s.push_back(s.back()); },
         {good.back().name + ": registered more than once"}},
        {"an unknown name", [](Start &s) { s.push_back({"NIF_Nothing", nullptr, nullptr}); },
         {"NIF_Nothing: not a known registration"}},
        {"another callback", [other](Start &s) { s[0].callback = other; },
         {"NIF_PlugInConnectionNotify: registered with another callback than NIF_ConnectionCB"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        Start start = good;
        c.make(start);
        EXPECT_EQ(registrationProblems(start), c.problems);
    }
    // A row not built yet, registered: on a list of its own, as every row is built now.
    const std::vector<std::string> notBuilt = {"NIF_XM_RadioProcessPlugIn"};
    Start start = correctStart(notBuilt);
    ASSERT_EQ(start.size() + 1, good.size());
    start.insert(start.begin() + 1, {notBuilt[0], nullptr, nullptr});
    EXPECT_EQ(registrationProblems(start, notBuilt),
              std::vector<std::string>{"NIF_XM_RadioProcessPlugIn: registered, but on the list of rows not built yet"});
}

TEST_F(ControllerStartTest, StartInitialisesTheLinkThenRegistersInTheServiceOrder)
{
    CTavrelControl *c = control();
    nifsim::reset();
    hmisim::reset();
    c->startTavrelApp();

    const std::vector<std::string> log = nifsim::callLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "NIF_Init()");
    EXPECT_EQ(std::count(log.begin(), log.end(), "NIF_Init()"), 1);

    std::vector<std::string> names;
    for (const nifsim::Registration &r : nifsim::registrations()) {
        names.push_back(r.name);
        if (!isLinkRegistration(r.name)) {
            EXPECT_EQ(r.context, nullptr) << r.name;
        }
    }
    EXPECT_EQ(registrationProblems(nifsim::registrations()), std::vector<std::string>());

    // The log shows the registrations in the same order, each after NIF_Init.
    std::vector<std::string> logged;
    for (const std::string &line : log)
        for (const std::string &name : names)
            if (line.compare(0, name.size() + 1, name + "(") == 0)
                logged.push_back(name);
    EXPECT_EQ(logged, names);

    // A second start registers everything again, in the same order.
    nifsim::reset();
    c->startTavrelApp();
    std::vector<std::string> again;
    for (const nifsim::Registration &r : nifsim::registrations())
        again.push_back(r.name);
    EXPECT_EQ(again, names);
}

} // namespace
