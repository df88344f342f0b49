// History, marks and home: the calls to the phone, the two list notifications and their limits,
// the route home and the remembered search keywords.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QThread>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "HmiSim.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"
#include "NaviTestSupport.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavreltest::setText;

// Makes the controller once, at the first call, and hands out the same one afterwards. The
// temporary root is declared first and so is in place before the controller is created.
CTavrelControl *controller()
{
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

// Ids, positions and names all follow the index, so a kept entry can be told by its numbers: index
// 99 has id 599, iLon 1099 and iLat 2099. count must not be negative, as it becomes the size of
// the vector.
std::vector<MarkEntry> marks(int count)
{
    std::vector<MarkEntry> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[i].iId = 500 + i;
        setText(v[i].acName, "mark" + std::to_string(i));
        v[i].iLon = 1000 + i;
        v[i].iLat = 2000 + i;
    }
    return v;
}

std::vector<HistoryDestEntry> history(int count)
{
    std::vector<HistoryDestEntry> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[i].iId = 700 + i;
        setText(v[i].acName, "dest" + std::to_string(i));
        // i % 20 keeps the day between 10 and 29, two digits for any index, so that each time text
        // is 16 characters long.
        setText(v[i].acTime, "2026-12-" + std::to_string(10 + i % 20) + " 08:30");
        v[i].iLon = 3000 + i;
        v[i].iLat = 4000 + i;
    }
    return v;
}

// count is taken as it is, apart from the number of texts, so a test can make a record whose count
// is too high or negative. Texts beyond the record's places are left out, and places without a
// text stay empty.
HistorySearchRecord keywords(int count, const std::vector<std::string> &texts)
{
    HistorySearchRecord r{};
    r.iCount = count;
    for (std::size_t i = 0; i < texts.size() && i < NIF_HISTORY_SEARCH_TEXTS; ++i)
        setText(r.acText[i], texts[i]);
    return r;
}

QStringList rows(QObject *model) { return tavreltest::modelRows(model, "|"); }

using MarkFn = NIF_Poi_UserMarkCB;
using HistoryFn = NIF_Poi_HistoryDestCB;
const char *const kMarkNotify = "NIF_Poi_PlugInGetUserMarkNotify";
const char *const kHistoryNotify = "NIF_Poi_PlugInGetHistoryDestNotify";

// Fixture for the calls and notifications. The controller and the library object are shared by the
// tests here, so SetUp empties the two stores and puts the global states back to their defaults;
// without that a test could see the lists of the one before.
class HistoryMarksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c = controller();
        lib = CALLib_Tavrel::instance();
        nifsim::reset();
        hmisim::setCurrentFormId(0);
        c->registerCallBack();
        nifsim::clearLog();
        lib->stUserMark.clear();
        lib->stHistoryDest.clear();
        routeState = {};
        guidanceState = {};
    }

    CTavrelControl *c = nullptr;
    CALLib_Tavrel *lib = nullptr;
};

// ---- calls to the phone ----

TEST_F(HistoryMarksTest, CallsReachThePhoneAndHandBackItsResult)
{
    struct Case {
        const char *fn;
        std::function<int()> call;   // the QML method; for void methods the result is not given
        std::string logged;
        bool returnsResult;
    };
    // The length passed with a text is its UTF-8 size in bytes, not its number of characters:
    // "café 北" has 6 characters but 3 + 2 + 1 + 3 = 9 bytes, and "家" has 3. A null QString is sent
    // as an empty text of length 0.
    const std::vector<Case> cases = {
        {"NIF_Poi_GetMark", [this] { return c->QML_NIF_Poi_GetMark(); }, "NIF_Poi_GetMark()", true},
        {"NIF_Poi_SetMark", [this] { return c->QML_NIF_Poi_SetMark(QString::fromUtf8("café 北")); },
         "NIF_Poi_SetMark(\"café 北\", 9)", true},
        {"NIF_Poi_DelMark", [this] { return c->QML_NIF_Poi_DelMark(-7); }, "NIF_Poi_DelMark(-7)", true},
        {"NIF_Poi_ClearMark", [this] { return c->QML_NIF_Poi_ClearMark(); }, "NIF_Poi_ClearMark()", true},
        {"NIF_Poi_GetUserMarkCount", [this] { return c->QML_NIF_Poi_GetUserMarkCount(); },
         "NIF_Poi_GetUserMarkCount()", true},
        {"NIF_Poi_GetHistoryDest", [this] { return c->QML_NIF_Poi_GetHistoryDest(); }, "NIF_Poi_GetHistoryDest()",
         true},
        {"NIF_Poi_DelHistoryDest", [this] { c->QML_NIF_Poi_DelHistoryDest(123456); return 0; },
         "NIF_Poi_DelHistoryDest(123456)", false},
        {"NIF_Poi_ClearHistoryDest", [this] { c->QML_NIF_Poi_ClearHistoryDest(); return 0; },
         "NIF_Poi_ClearHistoryDest()", false},
        {"NIF_Poi_SetHome", [this] { return c->QML_NIF_Poi_SetHome(QStringLiteral("家")); },
         "NIF_Poi_SetHome(\"家\", 3)", true},
        {"NIF_Poi_SetHome", [this] { return c->QML_NIF_Poi_SetHome(QString()); }, "NIF_Poi_SetHome(\"\", 0)", true},
        {"NIF_Reset", [this] { return c->QML_NIF_Reset(); }, "NIF_Reset()", true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.logged);
        nifsim::resetScript();
        nifsim::clearLog();
        nifsim::setResult(k.fn, 42);
        const int result = k.call();
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{k.logged});
        // The two void methods are wrapped in lambdas that return 0, so for them the log entry
        // alone is checked.
        if (k.returnsResult) {
            EXPECT_EQ(result, 42);
        }
    }
}

TEST_F(HistoryMarksTest, HomeExistsForAnyNonZeroAnswer)
{
    for (const auto &k : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {-1, true}, {2, true}}) {
        SCOPED_TRACE(k.first);
        nifsim::setResult("NIF_Poi_IsHomeExist", k.first);
        EXPECT_EQ(c->QML_NIF_Poi_IsHomeExist(), k.second);
    }
}

TEST_F(HistoryMarksTest, GoingHomeStartsTheSingleRouteWhateverThePhoneAnswers)
{
    using CalcFn = NIF_Cus_CalcFinishCB;
    for (int answer : {0, 5, -1}) {
        SCOPED_TRACE(answer);
        iGuideOffsetvalue = 12;
        isCusStatus = 0;
        siFalseCount = 0;
        nifsim::setResult("NIF_Poi_GoHome", answer);
        EXPECT_EQ(c->QML_NIF_Poi_GoHome(), answer);
        EXPECT_EQ(iGuideOffsetvalue, 0);
        EXPECT_EQ(c->QML_GetCusStatus(), 1);
        // With the counter at 3 a single failed result, the 0 passed to the callback below,
        // finishes the calculation, and the status goes from 1 back to 0.
        EXPECT_EQ(siFalseCount, 3);

        // A single failed result ends the calculation of the route home.
        QSignalSpy finished(c, &CTavrelControl::signal_CalcRouteFinish);
        ASSERT_TRUE(nifsim::fire<CalcFn>("NIF_Cus_PlugInCalcFinishNotify", nullptr, 0));
        tavreltest::processQueued();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(c->QML_GetCusStatus(), 0);
    }
}

// ---- remembered search keywords ----

TEST_F(HistoryMarksTest, KeywordIsSentAsItsFirst91BytesNeverHalfACharacter)
{
    const std::string empty4 = ", \"\", \"\", \"\", \"\"}";
    struct Case {
        const char *what;
        QString keyword;
        std::string sent;   // the first text as the phone receives it
    };
    // The cut is at 91 bytes, moved back to the start of a character that crosses it. 31
    // characters of 3 bytes are 93 bytes; 30 of them take 90, and the next would end at 93. 90
    // letters and the two-byte é make 92, so é goes; 89 and é make exactly 91 and stay whole; 89
    // and a four-byte character make 93, so that one goes.
    const std::vector<Case> cases = {
        {"short", QStringLiteral("abc"), "abc"},
        {"multi-byte, short", QString::fromUtf8("天安门"), "天安门"},
        {"100 ASCII characters", QString(100, QLatin1Char('k')), std::string(91, 'k')},
        {"91 bytes exactly", QString(91, QLatin1Char('k')), std::string(91, 'k')},
        {"31 three-byte characters (93 bytes)", QString(31, QChar(0x4E2D)),
         [] { std::string s; for (int i = 0; i < 30; ++i) s += "中"; return s; }()},
        {"two-byte character across the cut", QString(90, QLatin1Char('a')) + QString::fromUtf8("é"),
         std::string(90, 'a')},
        {"two-byte character ending at the cut", QString(89, QLatin1Char('a')) + QString::fromUtf8("é"),
         std::string(89, 'a') + "é"},
        {"four-byte character across the cut", QString(89, QLatin1Char('a')) + QString::fromUtf8("😀"),
         std::string(89, 'a')},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        nifsim::clearLog();
        c->QML_NIF_Poi_SetHistorySearch(k.keyword);
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Poi_SetHistorySearch({1, \"" + k.sent + "\"" +
                                                              empty4 + ")"});
    }

    nifsim::clearLog();
    // A null string and an empty one are treated alike: the phone is not called at all.
    c->QML_NIF_Poi_SetHistorySearch(QString());
    c->QML_NIF_Poi_SetHistorySearch(QStringLiteral(""));
    EXPECT_TRUE(nifsim::callLog().empty());
}

TEST_F(HistoryMarksTest, MemoryListShowsTheRememberedKeywordsReadAfreshOnEveryRead)
{
    const std::string full(NIF_HISTORY_SEARCH_TEXT_SIZE, 'f');   // fills its field, no terminator
    struct Case {
        const char *what;
        HistorySearchRecord record;
        QStringList rows;
    };
    // The count is held to the range 0 to 5: 9 gives the five texts and -2 gives none. With count
    // 3 the fourth text is present in the record but not shown.
    const std::vector<Case> cases = {
        {"three keywords", keywords(3, {"北京", "coffee", "gas", "unused"}), {"北京", "coffee", "gas"}},
        {"none", keywords(0, {"x"}), {}},
        {"a count above five reads the five texts", keywords(9, {"a", "b", "c", "d", "e"}),
         {"a", "b", "c", "d", "e"}},
        {"a negative count reads none", keywords(-2, {"a"}), {}},
        {"a text filling its field is read within it", keywords(2, {full, "next"}),
         {QString::fromStdString(full), "next"}},
    };
    QObject *model = nullptr;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        nifsim::setRecord("NIF_Poi_GetHistorySearch", k.record);
        nifsim::clearLog();
        model = c->property("memoryListModel").value<QObject *>();
        // Reading the property is what asks the phone: one read, one call.
        EXPECT_EQ(nifsim::callLog(), std::vector<std::string>{"NIF_Poi_GetHistorySearch(ptr)"});
        EXPECT_EQ(rows(model), k.rows);
    }

    // The phone's answer of the moment, not a previous one: nothing scripted reads a zeroed record.
    nifsim::setRecord("NIF_Poi_GetHistorySearch", keywords(2, {"x", "y"}));
    ASSERT_EQ(rows(c->property("memoryListModel").value<QObject *>()).size(), 2);
    c->QML_cleanHistroyMemoryListModel();
    EXPECT_TRUE(rows(model).isEmpty());
    // Without a scripted record the count read is 0, so the two keywords shown before must not
    // come back.
    nifsim::resetScript();
    EXPECT_TRUE(rows(c->property("memoryListModel").value<QObject *>()).isEmpty());
}

// ---- notifications ----

TEST_F(HistoryMarksTest, MarkListArrivesFromAServiceThreadAndKeepsAtMost100)
{
    QThread *emittedOn = nullptr;
    QSignalSpy spy(c, &CTavrelControl::userMarkEnd);
    QObject receiver;   // the connection ends with the test
    QObject::connect(c, &CTavrelControl::userMarkEnd, &receiver,
                     [&emittedOn] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);

    // 20 more than the store takes: the first 100 are kept, ids 500 to 599, and the rest are
    // dropped.
    std::vector<MarkEntry> list = marks(120);
    tagNIF_MarkResult_t result{120, list.data()};
    ASSERT_TRUE(nifsim::fireFromThread<MarkFn>(kMarkNotify, nullptr, &result));
    // The list was copied on arrival: the phone's buffer may change once the callback returned.
    setText(list[0].acName, "changed");
    list[0].iId = -1;
    // The change above was made before this wait, so a copy taken only when the queued work runs
    // would hold "changed" and -1, and the checks below would fail.
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 1; }));
    EXPECT_EQ(emittedOn, QCoreApplication::instance()->thread());

    EXPECT_EQ(lib->stUserMark.heldCount(), 100);
    EXPECT_EQ(lib->stUserMark.astEntry[0].iId, 500);
    EXPECT_STREQ(lib->stUserMark.astEntry[0].acName, "mark0");
    EXPECT_EQ(lib->stUserMark.astEntry[99].iId, 599);
    EXPECT_EQ(lib->stUserMark.astEntry[99].iLon, 1099);
    EXPECT_EQ(lib->stUserMark.astEntry[99].iLat, 2099);
    EXPECT_STREQ(lib->stUserMark.astEntry[99].acName, "mark99");

    // The model shows them, as many as the phone counts.
    nifsim::setResult("NIF_Poi_GetUserMarkCount", 2);
    EXPECT_EQ(rows(c->property("userMarkListModel").value<QObject *>()), (QStringList{"mark0|500", "mark1|501"}));
}

TEST_F(HistoryMarksTest, MarkListsOfEveryShape)
{
    std::vector<MarkEntry> held = marks(3);
    std::vector<MarkEntry> full = marks(1);
    std::memset(full[0].acName, 'n', sizeof full[0].acName);   // no terminator in the field
    struct Case {
        const char *what;
        tagNIF_MarkResult_t result;
        int kept;
        std::string firstName;
    };
    // Each row replaces a list of three. A count of 0, a negative count and a null entry pointer
    // all leave an empty list, but are still signalled as an answer. A name without a terminator
    // is stored with one after 255 bytes.
    const std::vector<Case> cases = {
        {"three", {3, held.data()}, 3, "mark0"},
        {"none: the list is emptied", {0, nullptr}, 0, ""},
        {"a count without entries keeps none", {5, nullptr}, 0, ""},
        {"a negative count keeps none", {-4, held.data()}, 0, ""},
        {"a name filling its field keeps 255 bytes", {1, full.data()}, 1, std::string(255, 'n')},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        lib->stUserMark.assign(held.data(), 3);   // something to replace
        QSignalSpy spy(c, &CTavrelControl::userMarkEnd);
        tagNIF_MarkResult_t result = k.result;
        ASSERT_TRUE(nifsim::fire<MarkFn>(kMarkNotify, nullptr, &result));
        tavreltest::processQueued();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(lib->stUserMark.heldCount(), k.kept);
        // Checked for the empty lists as well: the first entry's name must be gone, not just the
        // count lowered.
        EXPECT_EQ(std::string(lib->stUserMark.astEntry[0].acName), k.firstName);
    }

    // Without a record nothing is taken and nothing is signalled.
    lib->stUserMark.assign(held.data(), 3);
    QSignalSpy spy(c, &CTavrelControl::userMarkEnd);
    ASSERT_TRUE(nifsim::fire<MarkFn>(kMarkNotify, nullptr, nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(lib->stUserMark.heldCount(), 3);
}

TEST_F(HistoryMarksTest, HistoryListKeepsAtMost50AndIgnoresAMissingList)
{
    std::vector<HistoryDestEntry> list = history(80);
    std::memset(list[1].acName, 'h', sizeof list[1].acName);   // fields full, no terminator
    std::memset(list[1].acTime, '9', sizeof list[1].acTime);
    QSignalSpy spy(c, &CTavrelControl::historyEnd);
    tagNIF_HistoryDestResult_t result{80, list.data()};
    ASSERT_TRUE(nifsim::fireFromThread<HistoryFn>(kHistoryNotify, nullptr, &result));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return spy.count() == 1; }));

    const HistoryDestStore &store = lib->stHistoryDest;
    EXPECT_EQ(store.heldCount(), 50);
    EXPECT_EQ(store.astEntry[49].iId, 749);
    EXPECT_EQ(store.astEntry[49].iLon, 3049);
    EXPECT_EQ(store.astEntry[49].iLat, 4049);
    EXPECT_STREQ(store.astEntry[49].acName, "dest49");
    // Names and times without a terminator are stored with one: 254 letters of the name and 16
    // characters of the time.
    EXPECT_EQ(std::string(store.astEntry[1].acName), std::string(254, 'h'));
    EXPECT_EQ(std::string(store.astEntry[1].acTime), std::string(16, '9'));

    const QStringList shown = rows(c->property("historyListModel").value<QObject *>());
    ASSERT_EQ(shown.size(), 50);
    // The rows hold name, id and date; the date is written with slashes and without the time of
    // day.
    EXPECT_EQ(shown[0], "dest0|700|2026/12/10");
    EXPECT_EQ(c->property("comhhCount").toInt(), 50);

    // A null record, or one without entries, is ignored without a signal.
    tagNIF_HistoryDestResult_t noEntries{3, nullptr};
    ASSERT_TRUE(nifsim::fire<HistoryFn>(kHistoryNotify, nullptr, &noEntries));
    ASSERT_TRUE(nifsim::fire<HistoryFn>(kHistoryNotify, nullptr, nullptr));
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store.heldCount(), 50);

    // A later list replaces the whole store.
    std::vector<HistoryDestEntry> two = history(2);
    tagNIF_HistoryDestResult_t shorter{2, two.data()};
    ASSERT_TRUE(nifsim::fire<HistoryFn>(kHistoryNotify, nullptr, &shorter));
    tavreltest::processQueued();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(store.heldCount(), 2);
    // Slot 2 held id 702 from the first list. Reading 0 shows that the shorter list clears the
    // slots left over instead of lowering the count alone.
    EXPECT_EQ(store.astEntry[2].iId, 0);
}

} // namespace
