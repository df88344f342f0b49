// The player of recorded drives on traces written for the test, the test standing in for the
// library (it makes the phone-link calls and registers the callbacks): records of a 32-bit
// head unit laid out again for this build, the synchronous calls answered call by call, this
// run's requests matched with the recorded ones and answered under this run's identifiers, a
// delivery held back until the library made the call it followed.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NIF.h"
#include "NifSim.h"
#include "ScriptedPhone.h"
#include "TestSupport.h"
#include "TraceRecords.h"
#include "replay/TraceCodec.h"
#include "replay/TracePlayer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Base64 text is plain ASCII, so Latin-1 converts it unchanged.
QJsonValue base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Copies the object's memory as it lies, padding and this machine's byte order included, so T has
// to be a plain record without pointers of its own.
template <typename T>
QByteArray bytesOf(const T &v)
{
    return QByteArray(reinterpret_cast<const char *>(&v), int(sizeof v));
}

// Fixes the width at 4 bytes whatever type the caller's number has; on a little-endian machine 45
// gives the bytes 2D 00 00 00.
QByteArray int32(std::int32_t v)
{
    return bytesOf(v);
}

// A list record (a count, then a pointer) as a build with 4-byte pointers lays it out.
QJsonObject list32(const char *type, std::int32_t count, const QJsonValue &entries)
{
    // The record itself is 8 bytes. The pointer in it belongs to the recorded process and leads
    // nowhere here; the entries travel beside it, under the name of the pointer's field.
    return QJsonObject{{QStringLiteral("type"), QLatin1String(type)},
                       {QStringLiteral("base64"), base64(int32(count) + int32(0x0badf00d))},
                       {QStringLiteral("pstEntry"), entries}};
}

// ---- records laid out again ----

TEST(TraceRecords, RecordsOfA32BitHeadUnitAreLaidOutForThisBuild)
{
    using tavrel::trace::Record;
    // The vector zeroes its entries, so the bytes after each copied name are defined and the first
    // distance is 0.
    std::vector<PoiEntry> places(2);
    std::strcpy(places[0].acName, "Harbour Tower");
    std::strcpy(places[1].acName, "Fuel Station 7");
    places[1].iDistance = 1200;
    const QByteArray two(reinterpret_cast<const char *>(places.data()), int(2 * sizeof(PoiEntry)));
    // A page of results: pointer, count, total, reserved.
    const auto page32 = [&](std::int32_t count, const QJsonValue &entries) {
        // Four fields of 4 bytes each make 16. The total of 45 and the reserved 7 stand after the
        // pointer, so they come out wrong if the fields are not moved to their places in this
        // build.
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("tagNIF_PoiResult_t")},
                           {QStringLiteral("base64"), base64(int32(0x0badf00d) + int32(count) + int32(45) + int32(7))},
                           {QStringLiteral("pstEntry"), entries}};
    };
    struct Case {
        const char *what;
        QJsonValue record;
        int pointerBytes;
        bool decodes;
        int entries;   // held for the record, whatever the trace gave
    };
    // Each of these starts as a good page and has one thing changed, so that a refusal can have
    // just one cause.
    QJsonObject wrongType = page32(2, base64(two));
    wrongType[QStringLiteral("type")] = QStringLiteral("tagNIF_MarkResult_t");
    QJsonObject damaged = page32(2, base64(two));
    damaged[QStringLiteral("base64")] = QStringLiteral("AAAA!!!!");
    QJsonObject sixtyFour = page32(2, base64(two));
    // The same page with an 8-byte pointer takes 8 + 4 + 4 + 4 = 20 bytes, and 4 bytes of padding
    // bring it to 24, a multiple of the pointer's size.
    sixtyFour[QStringLiteral("base64")] = base64(QByteArray(8, '\x01') + int32(2) + int32(45) + int32(7) + QByteArray(4, '\0'));
    // The list's bound is 101 entries. A count of 100000 is cut to it, whereas 102 entries really
    // given are refused. A count of 5 with two entries holds five, so that a callback trusting the
    // count stays inside the list.
    const Case cases[] = {
        {"a page as recorded", page32(2, base64(two)), 4, true, 2},
        {"the same page from a build with 8-byte pointers", sixtyFour, 8, true, 2},
        {"a count above the entries given: zero entries up to it", page32(5, base64(two)), 4, true, 5},
        {"a count above the list's bound: no more than the bound", page32(100000, base64(two)), 4, true, 101},
        {"a negative count: the entries given, none added", page32(-3, base64(two)), 4, true, 2},
        {"no entries at all", page32(2, QJsonValue::Null), 4, true, -1},
        {"more entries than the list's bound", page32(2, base64(QByteArray(102 * int(sizeof(PoiEntry)), 'x'))), 4,
         false, 0},
        {"entries that are not whole", page32(2, base64(two + "x")), 4, false, 0},
        {"bytes of another size of pointer", page32(2, base64(two)), 8, false, 0},
        {"another type", wrongType, 4, false, 0},
        {"damaged base64", damaged, 4, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes;
        std::vector<QByteArray> entries;
        QString error;
        const bool decoded = replay::decodeRecord(c.record, Record<tagNIF_PoiResult_t>::desc, c.pointerBytes, bytes,
                                                  entries, error);
        ASSERT_EQ(decoded, c.decodes) << error.toStdString();
        if (!decoded) {
            EXPECT_FALSE(error.isEmpty());
            // After a refusal just the error counts; the bytes and entries are not looked at.
            continue;
        }
        // The size is this build's, not the 16 or 24 bytes recorded.
        ASSERT_EQ(bytes.size(), int(sizeof(tagNIF_PoiResult_t)));
        const auto *page = reinterpret_cast<const tagNIF_PoiResult_t *>(bytes.constData());
        EXPECT_EQ(page->iTotal, 45);
        EXPECT_EQ(page->iReserved, 7);
        // The record has one pointer, hence one list, even when that list is null.
        ASSERT_EQ(entries.size(), 1u);
        if (c.entries < 0) {
            // A null array, not merely an empty one, stands for a recorded null pointer.
            EXPECT_TRUE(entries[0].isNull());
            continue;
        }
        EXPECT_EQ(entries[0].size(), c.entries * int(sizeof(PoiEntry)));
        if (c.entries >= 2) {
            // The second entry is the one to look at, since it is found only if the entries kept
            // their size and order.
            const auto *held = reinterpret_cast<const PoiEntry *>(entries[0].constData());
            EXPECT_STREQ(held[1].acName, "Fuel Station 7");
            EXPECT_EQ(held[1].iDistance, 1200);
        }
    }

    // The junction view: its name and distances after the pointer, which is 4 bytes on the
    // head unit.
    QByteArray view32 = int32(0x0badf00d) + QByteArray("Elm Street Exit").leftJustified(64, '\0') + int32(500) + int32(300);
    // The recorded view is 4 + 64 + 4 + 4 = 76 bytes, the name being filled up with zeros to its
    // 64. Were the pointer taken for 8 bytes, the name would lose its first four letters. The
    // picture is recorded as null.
    QByteArray bytes;
    std::vector<QByteArray> entries;
    QString error;
    ASSERT_TRUE(replay::decodeRecord(QJsonObject{{QStringLiteral("type"), QStringLiteral("tagNIF_CrossView_t")},
                                                 {QStringLiteral("base64"), base64(view32)},
                                                 {QStringLiteral("pImageData"), QJsonValue::Null}},
                                     Record<tagNIF_CrossView_t>::desc, 4, bytes, entries, error))
        << error.toStdString();
    const auto *view = reinterpret_cast<const tagNIF_CrossView_t *>(bytes.constData());
    EXPECT_STREQ(view->acViewName, "Elm Street Exit");
    EXPECT_EQ(view->iTolDist, 500);
    EXPECT_EQ(view->iRestDist, 300);
}

// ---- reading a trace ----

TEST(TraceFile, WhatCannotBeReadIsReportedWithItsLine)
{
    const QByteArray header = R"({"trace":"tavrel","version":1,"pointerBytes":4,"pid":1,"started":"x"})";
    const QByteArray end = R"({"t":9.0,"end":true,"events":1,"dropped":0})";
    const QByteArray good = R"({"t":0.5,"th":1,"dir":"out","fn":"NIF_Init","args":[],"ret":0})";
    struct Case {
        const char *what;
        QByteArray content;
        bool read;            // the trace can be played at all
        const char *report;   // a line reported, or null for none
        int events;
    };
    // Faults in the first line make the whole trace unreadable, while a bad line further down is
    // skipped and the rest is still read. An event after the end line counts too, which is why
    // that case expects one.
    const Case cases[] = {
        {"an empty file", "", false, "drive.jsonl: empty, not a trace", 0},
        {"no header", good + "\n", false, "drive.jsonl: not a trace (its first line is no trace header)", 0},
        {"a later version", R"({"trace":"tavrel","version":2,"pointerBytes":4})" "\n", false,
         "drive.jsonl: a trace of version 2; this player reads version 1", 0},
        {"no size of pointer", R"({"trace":"tavrel","version":1,"pointerBytes":2})" "\n", false,
         "drive.jsonl: its header gives no pointer size of 4 or 8 bytes", 0},
        {"a line that is no event", header + "\n{\"t\":1}\n" + good + "\n" + end + "\n", true,
         "drive.jsonl:2: not an event (it lacks \"t\", \"dir\", \"fn\" or \"args\"), skipped", 1},
        {"a direction of neither kind",
         header + "\n" + QByteArray(R"({"t":1,"dir":"up","fn":"NIF_Init","args":[]})") + "\n" + end + "\n", true,
         "drive.jsonl:2: not an event (it lacks \"t\", \"dir\", \"fn\" or \"args\"), skipped", 0},
        {"a delivery of a call that delivers nothing",
         header + "\n" + QByteArray(R"({"t":1,"dir":"in","fn":"NIF_Map_GetCurScale","args":[]})") + "\n" + end + "\n",
         true, "drive.jsonl:2: NIF_Map_GetCurScale delivers nothing to the library, skipped", 0},
        {"the end line before the last", header + "\n" + end + "\n" + good + "\n", true,
         "drive.jsonl:2: the end line is not the last line", 1},
        {"events dropped by the recorder", header + "\n" + R"({"t":3.5,"dropped":12})" "\n" + good + "\n" + end, true,
         "drive.jsonl:2: the recorder dropped 12 events by here (its queue was full); the drive plays without them", 1},
        {"a whole trace", header + "\n" + good + "\n" + end + "\n", true, nullptr, 1},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("drive.jsonl"));
        QFile file(path);
        // The cases share one file name, and without truncating, the tail of a longer trace could
        // stay behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closed before reading, so that the buffered bytes are on disk.
        file.close();
        QStringList reports;
        replay::TraceFile trace;
        EXPECT_EQ(replay::readTrace(path, trace, [&](const QString &line) { reports << line; }), c.read);
        // A case with a report asks that this line be among those given, others being allowed; a
        // case without one asks for silence.
        if (c.report)
            EXPECT_TRUE(reports.contains(QLatin1String(c.report))) << reports.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(int(trace.events.size()), c.events);
    }
}

// ---- the player ----

struct Received {
    // The phone's thread adds lines and the test waits for them, so both the list and the time are
    // used under this mutex.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
    Clock::time_point calcFinishedAt{};
};
Received g_received;

void receive(const std::string &line)
{
    std::lock_guard<std::mutex> lock(g_received.mutex);
    g_received.lines.push_back(line);
    // Searching backwards from position 0 matches at the very start alone, so this asks whether
    // the line begins with "calc". The time is set before the notification and under the same
    // lock, so whoever sees the line sees its time.
    if (line.rfind("calc", 0) == 0)
        g_received.calcFinishedAt = Clock::now();
    g_received.changed.notify_all();
}

void onAnswer(void *, int reqID, char *json, int len)
{
    // Request 101 answered with the three bytes {a} gives "answer 101 {a}"; a null text gives
    // "null" and is not read.
    receive("answer " + std::to_string(reqID) + " " + (json ? std::string(json, std::size_t(len)) : "null"));
}

void onCalcFinish(void *, int result)
{
    receive("calc " + std::to_string(result));
}

void onMarks(void *, tagNIF_MarkResult_t *marks)
{
    // Turned into text inside the callback, so nothing of the record is used after it returns.
    std::string line = "marks " + std::to_string(marks->iCount);
    for (int i = 0; i < marks->iCount; ++i)
        line += std::string(" ") + marks->pstEntry[i].acName;
    receive(line);
}

bool waitForLines(std::size_t n, std::chrono::milliseconds timeout = 5s)
{
    // Returns at once when the lines are there already, and false when fewer than n have come by
    // the timeout. More than n also count as success, so the callers compare the whole list
    // afterwards.
    std::unique_lock<std::mutex> lock(g_received.mutex);
    return g_received.changed.wait_for(lock, timeout, [&] { return g_received.lines.size() >= n; });
}

std::vector<std::string> receivedLines()
{
    // Hands out a copy made under the lock, which the test can compare while callbacks go on.
    std::lock_guard<std::mutex> lock(g_received.mutex);
    return g_received.lines;
}

class TracePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nifsim::reset();
        std::lock_guard<std::mutex> lock(g_received.mutex);
        g_received.lines.clear();
    }
    void TearDown() override
    {
        m_phone.reset();   // before the player its call handler uses
        m_player.reset();
        nifsim::reset();
    }

    // Writes a trace of a 32-bit head unit with these events (t in seconds), and plays it.
    TracePlayer &play(const std::vector<QJsonObject> &events, int waitMs = 5000)
    {
        QFile file(m_dir.filePath(QStringLiteral("drive.jsonl")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The pointer size of 4 makes the player convert records to this build's layout, as the
        // tests' records are written in the 32-bit form.
        file.write(R"({"trace":"tavrel","version":1,"pointerBytes":4,"pid":1,"started":"2026-05-12T08:00:00Z"})"
                   "\n");
        for (const QJsonObject &e : events)
            file.write(QJsonDocument(e).toJson(QJsonDocument::Compact) + '\n');
        // The count stays 0 however many events there are; the player does not report that, as
        // tests with events still expect no problems.
        file.write(R"({"t":9.0,"end":true,"events":0,"dropped":0})"
                   "\n");
        // The player opens the file by name in load(), so the lines have to be written out first.
        file.close();
        m_phone = std::make_unique<ScriptedPhone>(m_dir.path());
        m_player = std::make_unique<TracePlayer>(*m_phone, file.fileName(), 1.0, waitMs);
        // The order matters: the trace is read before the phone starts, and the drive begins once
        // the phone runs. The folder holds just the trace and no phone.json, so the phone starts
        // without an answer table.
        EXPECT_TRUE(m_player->load());
        m_phone->startWithoutAnswers();
        m_player->play();
        return *m_player;
    }

    static QJsonObject event(double t, const char *dir, const char *fn, const QJsonArray &args,
                             const QJsonValue &ret = QJsonValue::Undefined)
    {
        QJsonObject o{{QStringLiteral("t"), t}, {QStringLiteral("th"), 1}, {QStringLiteral("dir"), QLatin1String(dir)},
                      {QStringLiteral("fn"), QLatin1String(fn)}, {QStringLiteral("args"), args}};
        // Deliveries pass no result and so have no "ret" at all, which is different from a
        // recorded null.
        if (!ret.isUndefined())
            o.insert(QStringLiteral("ret"), ret);
        return o;
    }

    // Left to themselves these would be destroyed from the last to the first, the player before
    // the phone. TearDown resets them by hand to get the other order.
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPhone> m_phone;
    std::unique_ptr<TracePlayer> m_player;
};

TEST_F(TracePlayerTest, SynchronousCallsAreAnsweredCallByCallAsRecorded)
{
    std::vector<TourDataEntry> points(2);
    std::strcpy(points[0].acName, "Elm Street");
    std::strcpy(points[1].acName, "Maple Bridge");
    const QByteArray pointBytes(reinterpret_cast<const char *>(points.data()), int(2 * sizeof(TourDataEntry)));
    // The arguments of a recorded call hold what it wrote through its pointers, as records or as
    // plain numbers, and the last value is what it returned. The player has to put both back.
    play({event(0.001, "out", "NIF_Map_GetCurScale", {}, 9),
          event(0.002, "out", "NIF_Map_GetCurScale", {}, 11),
          event(0.003, "out", "NIF_Map_GetCommonStatus",
                {QJsonObject{{"type", "MapCommonStatus"}, {"base64", base64(bytesOf(MapCommonStatus{3, 1}))}}}, 0),
          event(0.004, "out", "NIF_Gid_GetTourInfo", {5, 1, 300}, 0),
          event(0.005, "out", "NIF_Gid_GetTourData",
                {1, 4, QJsonObject{{"type", "TourDataEntry"}, {"count", 2}, {"base64", base64(pointBytes)}}, 2}, 0),
          event(0.006, "out", "NIF_Map_GetColorStatus", {QJsonValue::Null}, -1)});
    // Each call takes the next recorded one of the same name: 9, then 11, and 11 again once they
    // are used up.
    EXPECT_EQ(NIF_Map_GetCurScale(), 9);
    EXPECT_EQ(NIF_Map_GetCurScale(), 11);
    EXPECT_EQ(NIF_Map_GetCurScale(), 11);   // beyond the trace: as its last call
    MapCommonStatus status{};
    EXPECT_EQ(NIF_Map_GetCommonStatus(&status), 0);
    EXPECT_EQ(status.iScaleLevel, 3);
    EXPECT_EQ(status.iAzimuthMode, 1);
    int count = 0, next = 0, driven = 0;
    NIF_Gid_GetTourInfo(&count, &next, &driven);
    // Puts the three numbers into one, 51300, so that a single comparison covers them all.
    EXPECT_EQ(count * 10000 + next * 1000 + driven, 5 * 10000 + 1 * 1000 + 300);
    // Room for four entries, the number asked for, while the trace holds two; the count written
    // tells them apart.
    TourDataEntry got[4] = {};
    int written = 0;
    NIF_Gid_GetTourData(1, 4, got, &written);
    EXPECT_EQ(written, 2);
    EXPECT_STREQ(got[0].acName, "Elm Street");
    EXPECT_STREQ(got[1].acName, "Maple Bridge");
    // Recorded with a null argument, so there is no value to put back, and just the result of -1
    // is checked.
    int color = 5;
    EXPECT_EQ(NIF_Map_GetColorStatus(&color), -1);
}

TEST_F(TracePlayerTest, RequestsAreMatchedByTheirArgumentsAndAnsweredUnderThisRunsIdentifiers)
{
    const auto request = [](double t, int id, const QString &code) {
        // The last argument tells whether a callback was given: true here, null for the CN3
        // command. With its two zeros CN1 has the size 5, the length this run passes as well.
        return event(t, "out", "NIF_WEATHER_RequestWeather", {id, code, code.size(), QJsonValue::Null, true}, 0);
    };
    const auto answer = [](double t, int id, const char *text) {
        // The 3 is the length of the text, {a} or {b}.
        return event(t, "in", "NIF_WEATHER_RequestWeather", {QJsonValue::Null, id, QLatin1String(text), 3});
    };
    // Recorded: CN1 answered before CN2; a command with the same call, never answered.
    TracePlayer &player = play({request(0.010, 5, QStringLiteral("CN1") + QChar(0) + QChar(0)),
                                request(0.011, 6, QStringLiteral("CN2")),
                                event(0.012, "out", "NIF_WEATHER_RequestWeather",
                                      {7, "CN3", 3, QJsonValue::Null, QJsonValue::Null}, 0),
                                answer(0.050, 5, "{a}"), answer(0.060, 6, "{b}")},
                               200);
    // This run asks for CN2 first, then CN1, under identifiers of its own.
    NIF_WEATHER_RequestWeather(100, "CN2", 3, nullptr, onAnswer);
    NIF_WEATHER_RequestWeather(101, "CN1\0\0", 5, nullptr, onAnswer);   // an id padded to its length
    // Without a callback, like the recorded CN3 command, so it is matched with that one and no
    // answer is due.
    NIF_WEATHER_RequestWeather(102, "CN3", 3, nullptr, nullptr);
    ASSERT_TRUE(waitForLines(2));
    // The recorded order decides, not this run's: identifier 5 was CN1, now 101, and is answered
    // at 0.050 s; identifier 6 was CN2, now 100, and follows at 0.060 s.
    EXPECT_EQ(receivedLines(), (std::vector<std::string>{"answer 101 {a}", "answer 100 {b}"}));
    ASSERT_TRUE(tavreltest::waitUntil([&] { return player.isPlayed(); }));
    EXPECT_EQ(player.problems(), 0);

    // A request the trace does not hold: said once, left unanswered.
    NIF_WEATHER_GetCurrentCity(103, nullptr, onAnswer);
    NIF_WEATHER_GetCurrentCity(104, nullptr, onAnswer);
    NIF_WEATHER_RequestWeather(105, "CN9", 3, nullptr, onAnswer);
    // There is no event to wait for when nothing should come, so a wrong answer is given this time
    // to show itself.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(receivedLines().size(), 2u);
    // The two GetCurrentCity calls count once together, and the weather of CN9 is the second
    // problem.
    EXPECT_EQ(player.problems(), 2);
}

TEST_F(TracePlayerTest, AnAnswerToARequestTheTraceDoesNotHoldIsReportedAndSkipped)
{
    TracePlayer &player = play({event(0.010, "in", "NIF_WEATHER_RequestWeather", {QJsonValue::Null, 41, "{}", 2})});
    // Counted by the time play() returns, before the drive is over. The same check after the end
    // shows that the skipped answer is not reported again.
    EXPECT_EQ(player.problems(), 1);
    ASSERT_TRUE(tavreltest::waitUntil([&] { return player.isPlayed(); }));
    EXPECT_EQ(player.problems(), 1);
}

TEST_F(TracePlayerTest, ADeliveryWaitsForTheCallItFollowed)
{
    // Registered before the drive starts, so the delivery finds its callback.
    NIF_Cus_PlugInCalcFinishNotify(nullptr, onCalcFinish);
    TracePlayer &player = play({event(0.010, "out", "NIF_Cus_StartCalc", {0, 1}, 0),
                                event(0.060, "in", "NIF_Cus_PlugInCalcFinishNotify", {QJsonValue::Null, 1})});
    // Five times the 60 ms at which the delivery was recorded: a drive that ran by the clock alone
    // would have delivered it by now.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(receivedLines().empty());
    // Read before the call, so the measured gap cannot come out shorter than the real one.
    const Clock::time_point called = Clock::now();
    NIF_Cus_StartCalc(0, 1);
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(receivedLines(), std::vector<std::string>{"calc 1"});
    // The recorded gap after the call, not the time since the trace began.
    std::lock_guard<std::mutex> lock(g_received.mutex);
    // The recorded gap is 0.060 - 0.010 = 50 ms; asking for 40 leaves 10 ms of tolerance. A
    // delivery timed from the start of the trace would be long overdue and come at once.
    EXPECT_GE(g_received.calcFinishedAt - called, 40ms);
    EXPECT_TRUE(player.isPlayed() || tavreltest::waitUntil([&] { return player.isPlayed(); }));
    EXPECT_EQ(player.problems(), 0);
}

TEST_F(TracePlayerTest, ACallTheLibraryDoesNotMakeHoldsTheDriveOnlyForTheWait)
{
    NIF_Cus_PlugInCalcFinishNotify(nullptr, onCalcFinish);
    // The test does not make the recorded StartCalc call. The delivery after it is held for the
    // 100 ms given here and then goes out regardless.
    TracePlayer &player = play({event(0.010, "out", "NIF_Cus_StartCalc", {0, 1}, 0),
                                event(0.020, "in", "NIF_Cus_PlugInCalcFinishNotify", {QJsonValue::Null, 0})},
                               100);
    ASSERT_TRUE(waitForLines(1, 3s));
    EXPECT_EQ(receivedLines(), std::vector<std::string>{"calc 0"});
    ASSERT_TRUE(tavreltest::waitUntil([&] { return player.isPlayed(); }));
    // The call that was waited for in vain is the one problem; the delivery itself is not counted.
    EXPECT_EQ(player.problems(), 1);
}

TEST_F(TracePlayerTest, AListOfA32BitHeadUnitReachesTheCallbackWithItsEntries)
{
    NIF_Poi_PlugInGetUserMarkNotify(nullptr, onMarks);
    std::vector<MarkEntry> marks(2);
    std::strcpy(marks[0].acName, "Office Park");
    std::strcpy(marks[1].acName, "Riverside Gym");
    const QByteArray entries(reinterpret_cast<const char *>(marks.data()), int(2 * sizeof(MarkEntry)));
    // The head of the record is in the 4-byte layout, while the entries are MarkEntry bytes of
    // this build and need no conversion.
    play({event(0.010, "in", "NIF_Poi_PlugInGetUserMarkNotify",
                {QJsonValue::Null, list32("tagNIF_MarkResult_t", 2, base64(entries))})});
    ASSERT_TRUE(waitForLines(1));
    // The names can appear only if the recorded pointer was replaced by the address of the entries
    // held for this run.
    EXPECT_EQ(receivedLines(), std::vector<std::string>{"marks 2 Office Park Riverside Gym"});
}

} // namespace
