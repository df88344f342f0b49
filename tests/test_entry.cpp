// Loading libtavrelControl.so as the HMI host does: dlopen, CreateAppControl on a real
// QQmlEngine's root context, and the start sequence it runs.
#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "hmi/SystemCtrl.h"
#include "HmiSim.h"
#include "InteractionSim.h"
#include "NifSim.h"
#include "NifTestSupport.h"
#include "TestSupport.h"

namespace {

using CreateFn = void (*)(void *, QString, void (*)(void *, int), void *);
using DestroyFn = void (*)();

// Collects the calls made to loaderCallback. A test passes the log's own address as the last
// argument of the create call, so a correct call records that same address in first.
struct LoaderLog {
    std::vector<std::pair<void *, int>> calls;
};

// A plain function pointer carries no state, so data is the only way back to the log. Storing data
// as well lets a test check that the library handed the pointer back unchanged.
void loaderCallback(void *data, int result)
{
    static_cast<LoaderLog *>(data)->calls.emplace_back(data, result);
}

// The library is loaded once for the whole suite and the controller inside it outlives a single
// test. Tests therefore can't assume that theirs is the first start, and they reset the simulators
// to see only the calls they cause.
class EntryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = new tavreltest::TempRoot;   // no hmi_system.conf: the language stays 1
        // The English translation is there, so that a start that took it would show.
        QFile built(tavreltest::testBuildFile(QStringLiteral("translator_en.qm")));
        // A failed assertion returns from this function only, leaving the entry pointers null.
        // That is why the tests check s_create before calling through it.
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
        s_root->write(QStringLiteral("/usr/bin/qml_link/translatorfile/translator_en.qm"), built.readAll());
        // RTLD_NOW makes an unresolved function fail here, with a dlerror text, rather than at its
        // first call. RTLD_LOCAL keeps the library's symbols out of the global scope, so they are
        // looked up through the handle.
        s_library = dlopen(TAVREL_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(s_library, nullptr) << dlerror();
        // The cast is unchecked: CreateFn must match the exported signature exactly, including the
        // QString passed by value.
        s_create = reinterpret_cast<CreateFn>(dlsym(s_library, "CreateAppControl"));
        s_destroy = reinterpret_cast<DestroyFn>(dlsym(s_library, "DestroyAppControl"));
    }
    // Only the test root goes away. The library stays loaded, so objects whose code lives in it
    // remain usable until the process ends.
    static void TearDownTestSuite() { delete s_root; }

    static tavreltest::TempRoot *s_root;
    static void *s_library;
    static CreateFn s_create;
    static DestroyFn s_destroy;
};

tavreltest::TempRoot *EntryTest::s_root = nullptr;
void *EntryTest::s_library = nullptr;
CreateFn EntryTest::s_create = nullptr;
DestroyFn EntryTest::s_destroy = nullptr;

} // namespace

TEST_F(EntryTest, ExportsOnlyTheEntryPointsUnmangled)
{
    ASSERT_NE(s_create, nullptr);
    ASSERT_NE(s_destroy, nullptr);
    // Product internals stay hidden.
    EXPECT_EQ(dlsym(s_library, "loader_callback"), nullptr);
    // The mangled form of CTavrelControl::startTavrelApp(); each 14 is the length of the name
    // after it. Renaming the method would leave this check passing without testing anything.
    EXPECT_EQ(dlsym(s_library, "_ZN14CTavrelControl14startTavrelAppEv"), nullptr);
}

TEST_F(EntryTest, CreateStartsTheLinkPublishesTheControllerAndCallsTheLoader)
{
    ASSERT_NE(s_create, nullptr);
    nifsim::reset();
    hmisim::reset();

    QQmlEngine engine;
    LoaderLog loader;
    s_create(engine.rootContext(), QStringLiteral("tavrelControl"), loaderCallback, &loader);

    // Nothing waits or runs an event loop in between, so the callback has to come before the
    // create call returns.
    ASSERT_EQ(loader.calls.size(), 1u);
    EXPECT_EQ(loader.calls[0].first, &loader);
    EXPECT_EQ(loader.calls[0].second, 1);

    // The value is null both when the property is missing and when it holds no QObject.
    QObject *control = engine.rootContext()->contextProperty(QStringLiteral("tavrelControl")).value<QObject *>();
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), "CTavrelControl");
    EXPECT_EQ(control->property("bLanguageType").toInt(), 1);
    EXPECT_EQ(control->property("qsEmptyString").toString(), QString());
    // Language 1 is Chinese: the English translation is not installed.
    EXPECT_EQ(QCoreApplication::translate("tavrel", "导航"), QStringLiteral("导航"));

    // After the reset the process does not count as running, so the query is followed by a start.
    const std::vector<std::string> processes = hmisim::processLog();
    ASSERT_EQ(processes.size(), 2u);
    EXPECT_EQ(processes[0], "zel_cas_get_proc_state(\"app-Kesto-Link\")");
    EXPECT_EQ(processes[1], "zel_cas_start_proc_sync(\"app-Kesto-Link\")");

    const std::vector<std::string> calls = nifsim::callLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "NIF_Init()");

    // QML sees the controller and can create both display items.
    QQmlComponent component(&engine);
    // The name tavrelControl in the QML text must equal the one given to the create call, since
    // the binding finds the controller through the root context.
    component.setData("import QtQuick 2.15\n"
                      "import TavrelImageLibrary 1.0\n"
                      "import TavrelImageLibrary2 1.0\n"
                      "Item {\n"
                      "  property int language: tavrelControl.bLanguageType\n"
                      "  property var viewer: TavrelImageViewer { text: 'a' }\n"
                      "  property var viewer2: TavrelImageViewer2 { text: 'b' }\n"
                      "}\n",
                      QUrl());
    // The caller owns what create() returns. Declared last, the item is destroyed before its
    // component and engine.
    QScopedPointer<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(item->property("language").toInt(), 1);
    auto *viewer = item->property("viewer").value<QObject *>();
    auto *viewer2 = item->property("viewer2").value<QObject *>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer2, nullptr);
    EXPECT_STREQ(viewer->metaObject()->className(), "CTavrelImage");
    EXPECT_STREQ(viewer2->metaObject()->className(), "CTavrelImage2");
    // The QML sets only text, so these sizes are the items' own defaults.
    EXPECT_EQ(viewer->property("width").toInt(), 400);
    EXPECT_EQ(viewer->property("height").toInt(), 480);
    EXPECT_EQ(viewer2->property("width").toInt(), 284);
    EXPECT_EQ(viewer2->property("text").toString(), QStringLiteral("b"));
}

TEST_F(EntryTest, SecondCreateReusesTheControllerAndRepeatsTheStart)
{
    ASSERT_NE(s_create, nullptr);
    nifsim::reset();
    QQmlEngine first;
    LoaderLog loader1;
    s_create(first.rootContext(), QStringLiteral("ctl"), loaderCallback, &loader1);
    QObject *c1 = first.rootContext()->contextProperty(QStringLiteral("ctl")).value<QObject *>();
    // Taken before the next reset clears the record. The check for emptiness keeps the final
    // comparison from passing on two empty lists.
    const std::vector<std::string> firstRegistrations = tavreltest::registrationNames();
    ASSERT_FALSE(firstRegistrations.empty());

    s_destroy();   // does nothing

    nifsim::reset();
    hmisim::reset();
    // Set after the reset, which could otherwise undo it.
    hmisim::setProcessRunning("app-Kesto-Link", true);
    // The count may include starts from earlier tests, so only its growth is compared.
    const int startsBefore = interactionsim::clientStarts();

    // The first engine is still alive here, and a different property name shows that the
    // controller is shared whatever name it is published under.
    QQmlEngine second;
    LoaderLog loader2;
    s_create(second.rootContext(), QStringLiteral("other"), loaderCallback, &loader2);
    QObject *c2 = second.rootContext()->contextProperty(QStringLiteral("other")).value<QObject *>();

    EXPECT_EQ(c1, c2);
    ASSERT_EQ(loader2.calls.size(), 1u);
    EXPECT_EQ(loader2.calls[0].second, 1);
    // The start runs again; the link process already runs, so it is only queried.
    EXPECT_EQ(hmisim::processLog(), std::vector<std::string>{"zel_cas_get_proc_state(\"app-Kesto-Link\")"});
    EXPECT_EQ(nifsim::callLog().front(), "NIF_Init()");
    EXPECT_EQ(interactionsim::clientStarts(), startsBefore + 1);
    // Every notification is registered again, in the same order.
    EXPECT_EQ(tavreltest::registrationNames(), firstRegistrations);
}

// The background message switches the host framework's own system control: the library reaches
// the same single instance as the host program, not one of its own.
TEST_F(EntryTest, BackgroundMessageSwitchesTheHostsSystemControl)
{
    ASSERT_NE(s_create, nullptr);
    QQmlEngine engine;
    LoaderLog loader;
    s_create(engine.rootContext(), QStringLiteral("tavrelControl"), loaderCallback, &loader);
    // Comes after the create call, so that only what the injected message causes is recorded.
    hmisim::reset();

    // The number 3 as four bytes, lowest first, which must arrive as the background type 3. The
    // length is passed explicitly because the zero bytes would otherwise end the string after one
    // byte.
    const char payload[4] = {3, 0, 0, 0};
    interactionsim::inject(69, std::string(payload, sizeof payload));
    ASSERT_TRUE(interactionsim::waitDelivered());
    // Delivery alone doesn't show that the switch has happened, so its effect is waited for
    // separately.
    ASSERT_TRUE(tavreltest::waitUntil([] { return !hmisim::backgroundTypes().empty(); }));

    EXPECT_EQ(hmisim::backgroundTypes(), std::vector<int>{3});
    // This instance comes from the test program's side. A second copy inside the library would
    // have another address and fail the comparison.
    const CSystemCtrl *hosts = CMultileton<CSystemCtrl>::instance();
    EXPECT_EQ(hmisim::backgroundTargets(), std::vector<const CSystemCtrl *>{hosts});
}
