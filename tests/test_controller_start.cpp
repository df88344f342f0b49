// The controller linked directly: its construction (language from hmi_system.conf, feature
// libraries, display items and their QML types), language switching with the English
// translation, and the phone-link registrations of a start.
//
// The controller exists once per process; it is made by the first test that needs it, after
// hmi_system.conf (m_language = 0) and the translation have been put into the test's root.
#include <QCoreApplication>
#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtQml>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"
#include "HmiSim.h"
#include "music/BaiduMusicLib_Tavrel.h"
#include "navigation/ALLib_Tavrel.h"
#include "news/NewsLib_Tavrel.h"
#include "NifSim.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "TestSupport.h"
#include "weather/WeatherLib_Tavrel.h"

// Qt's hook table for tools: entry 3 is called with every QObject as it is being constructed,
// entry 4 as it is being destroyed.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Every phone-link notification registration, in the order the service expects them.
const char *const kRegistrationOrder[] = {
    "NIF_PlugInConnectionNotify",
    "NIF_PlugInDisconnectionNotify",
    "NIF_PlugInPlaySoundStateNotify",
    "NIF_PlugInNaviVoiceFromTermNotify",
    "NIF_Link_PlugInSourceCtrlPlayNotify",
    "NIF_Link_PlugInSourceCtrlPauseNotify",
    "NIF_Link_PlugInSourceCtrlStopNotify",
    "NIF_PlugInPipeChgNotify",
    "NIF_Gid_PlugInArriveNotify",
    "NIF_Gid_PlugInCurrPosNameNotify",
    "NIF_Gid_PlugInTourUpdateNotify",
    "NIF_Gid_PlugInUpdateCrossViewNotify",
    "NIF_Gid_PlugInUpdateEEyeNotify",
    "NIF_Gid_PlugInLaneNotify",
    "NIF_Map_PlugInPickUpNotify",
    "NIF_Map_PlugInCarAngleNotify",
    "NIF_Cus_PlugInGetDestAndViaInfoNotify",
    "NIF_Cus_PlugInCalcFinishNotify",
    "NIF_Cus_PlugInSelectOneCusNotify",
    "NIF_Cus_PlugInStartRerouteNotify",
    "NIF_Cus_PlugInEndRerouteNotify",
    "NIF_Poi_PlugInSrchFinishNotify",
    "NIF_Poi_PlugInGetQuickKindNotify",
    "NIF_Poi_PlugInGetBigKindNotify",
    "NIF_Poi_PlugInGetMiddleKindNotify",
    "NIF_Poi_PlugInGetNationwideCityNotify",
    "NIF_Poi_PlugInSrchDistInfoNotify",
    "NIF_Poi_PlugInGetHistoryDestNotify",
    "NIF_Poi_PlugInGetUserMarkNotify",
    "NIF_XM_RadioProcessPlugIn",
    "NIF_XM_TrackProcessPlugIn",
    "NIF_XM_StartPlayTrackPlugIn",
    "NIF_XM_StartPlayRadioPlugIn",
    "NIF_XM_PlayOnFailedCallbackPlugIn",
    "NIF_XM_PlayRadioOnFailedCallbackPlugIn",
    "NIF_Tmc_PlugInRoadBlockNotify",
    "NIF_Tmc_PlugInSegmentUpdateNotify",
    "NIF_Ver_PlugInCheckUpgradePkgNotify",
    "NIF_Ver_PlugInGetUpgradePkgProgressNotify",
    "NIF_Ver_PlugInUpgradePkgDownloadFinishNotify",
    "NIF_NEWS_PlayFinishPlugIn",
    "NIF_Baidu_PositionPlugIn",
    "NIF_Baidu_OnPlaySuccessPlugIn",
    "NIF_Baidu_OnPlayFailPlugIn",
};

// Problems of a sequence of registration names against the reference order: names that are
// not in it, names registered more than once, and names out of order.
std::vector<std::string> orderProblems(const std::vector<std::string> &names)
{
    std::map<std::string, int> position;
    for (int i = 0; i < int(std::size(kRegistrationOrder)); ++i)
        position[kRegistrationOrder[i]] = i;
    std::vector<std::string> problems;
    std::map<std::string, int> seen;
    int last = -1;
    std::string lastName;
    for (const std::string &name : names) {
        const auto it = position.find(name);
        if (it == position.end()) {
            problems.push_back(name + ": not a known registration");
            continue;
        }
        if (++seen[name] == 2)
            problems.push_back(name + ": registered more than once");
        if (it->second < last)
            problems.push_back(name + ": registered after " + lastName);
        last = std::max(last, it->second);
        if (last == it->second)
            lastName = name;
    }
    return problems;
}

// Every navigation row of the order above must be present at a start.
bool isNavigationRegistration(const std::string &name)
{
    for (const char *group : {"NIF_Gid_", "NIF_Map_", "NIF_Cus_", "NIF_Poi_", "NIF_Tmc_"})
        if (name.rfind(group, 0) == 0)
            return true;
    return false;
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

TEST_F(ControllerStartTest, OrderCheckFindsMisorderedRepeatedAndUnknownNames)
{
    EXPECT_EQ(orderProblems({"NIF_PlugInConnectionNotify", "NIF_Gid_PlugInLaneNotify", "NIF_Baidu_OnPlayFailPlugIn"}),
              std::vector<std::string>());
    EXPECT_EQ(orderProblems({"NIF_Gid_PlugInLaneNotify", "NIF_PlugInConnectionNotify", "NIF_Gid_PlugInLaneNotify",
                             "NIF_Nothing"}),
              (std::vector<std::string>{"NIF_PlugInConnectionNotify: registered after NIF_Gid_PlugInLaneNotify",
                                        "NIF_Gid_PlugInLaneNotify: registered more than once",
                                        "NIF_Nothing: not a known registration"}));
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
        EXPECT_NE(r.callback, nullptr) << r.name;
        if (!isLinkRegistration(r.name)) {
            EXPECT_EQ(r.context, nullptr) << r.name;
        }
    }
    EXPECT_EQ(orderProblems(names), std::vector<std::string>());
    for (const char *name : kRegistrationOrder) {
        if (!isNavigationRegistration(name))
            continue;
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is not registered";
    }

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
