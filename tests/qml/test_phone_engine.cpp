// The scripted phone's engine on a data folder of its own, driven by calls to the phone-link
// stand-in as the library makes them: which file answers a call, the JSON notification step,
// and the parts a player of recorded drives uses (scheduling, answering by identifier, the
// call handler).
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NIF.h"
#include "NifSim.h"
#include "ScriptedPhone.h"

namespace {

using namespace std::chrono_literals;

// What the phone handed to the test's JSON callbacks, per request identifier (kNullText for a
// null text), and the contexts they came with.
const std::string kNullText = "(null text)";
// The callbacks fill this on the phone's thread while the test reads it, hence the mutex around
// each access.
struct Received {
    std::mutex mutex;
    std::map<int, std::string> texts;
    std::vector<void *> contexts;
};
Received g_received;

void jsonCallback(void *context, int reqID, char *json, int len)
{
    std::lock_guard<std::mutex> lock(g_received.mutex);
    // The text is cut by the length given, not at a terminator. A second delivery under the same
    // identifier replaces the first.
    g_received.texts[reqID] = json ? std::string(json, std::size_t(len)) : kNullText;
    g_received.contexts.push_back(context);
}

// Waits until the phone's thread has run everything queued for `until` or earlier.
void waitIdle(ScriptedPhone &phone, ScriptedPhone::Clock::time_point until = ScriptedPhone::Clock::now())
{
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    // Work with equal times runs in the order it was queued, so this marker runs after everything
    // queued before it that is due by then. It notifies under the lock, so that the waiter cannot
    // return and destroy the condition variable during the call.
    phone.scheduleAt(until, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate also covers a marker that ran before the wait began, whose notification would
    // be missed otherwise.
    ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return done; }));
}

class PhoneEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nifsim::reset();
        std::lock_guard<std::mutex> lock(g_received.mutex);
        g_received.texts.clear();
        g_received.contexts.clear();
    }
    void TearDown() override
    {
        m_phone.reset();
        nifsim::reset();
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        // A name may hold a folder, as radio/progress.json does, and QFile does not create
        // folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A phone on the data folder with `answers` as its answer table, answering at once.
    ScriptedPhone &startPhone(const QByteArray &answers)
    {
        // For an answer table of [] the file reads {"answerDelayMs": 0, "answers": []}. The delay
        // of 0 is what lets received() wait for work due by now and find the answer there.
        write(QStringLiteral("phone.json"), "{\"answerDelayMs\": 0, \"answers\": " + answers + "}");
        // When a test starts a second phone, the new one is built before the old one is destroyed,
        // and it is started after that.
        m_phone = std::make_unique<ScriptedPhone>(m_dir.path());
        m_phone->start();
        return *m_phone;
    }

    // What request (or notification) `reqID` was given once the phone's thread is idle; nullopt
    // when nothing was.
    std::optional<std::string> received(int reqID)
    {
        // Waits before taking the lock, since the callback needs the same mutex to store its text.
        waitIdle(*m_phone);
        std::lock_guard<std::mutex> lock(g_received.mutex);
        const auto it = g_received.texts.find(reqID);
        return it == g_received.texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // Declared before the phone, so the folder outlives it.
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPhone> m_phone;
};

// ---- which file answers a call ----

TEST_F(PhoneEngineTest, AnswerIsChosenByTheArgumentTheEntryNames)
{
    write(QStringLiteral("a.json"), R"({"file": "a"})");
    write(QStringLiteral("other.json"), R"({"file": "other"})");
    write(QStringLiteral("pic-3.bin"), "three");
    write(QStringLiteral("pic-any.bin"), "any");
    // Without "by" the first text argument chooses the file; a number chooses a text argument and
    // "#n" an integer one, both counted from 0. The request identifier is not counted: the image
    // call with identifier 104 and length 3 gets pic-3.bin, so "#0" is the length.
    ScriptedPhone &phone = startPhone(R"([
        {"call": "NIF_WEATHER_RequestWeather", "json": {"CN1": "a.json", "*": "other.json"}},
        {"call": "NIF_WEATHER_RequestHotCitys", "json": "a.json"},
        {"call": "NIF_NEWS_GetImage", "by": "#0", "bytes": {"3": "pic-3.bin", "*": "pic-any.bin"}},
        {"call": "NIF_WEATHER_RequestSearchCitys", "by": 0, "json": {"x": "a.json"}},
        {"call": "NIF_WEATHER_GetCurrentCity", "by": "#0", "json": "a.json"}
    ])");
    // The last entry asks for an integer argument its call lacks. That shows when the call is
    // made, so loading the table reports nothing.
    ASSERT_EQ(phone.problems(), 0);

    struct Case {
        const char *what;
        std::function<void(int reqID)> call;
        std::optional<std::string> answer;   // nullopt: left unanswered
        int problems;                        // reported for this call
    };
    const Case cases[] = {
        {"first text argument, as without \"by\"",
         [](int id) { NIF_WEATHER_RequestWeather(id, "CN1", 3, nullptr, jsonCallback); }, R"({"file": "a"})", 0},
        {"any other first text argument",
         [](int id) { NIF_WEATHER_RequestWeather(id, "CN2", 3, nullptr, jsonCallback); }, R"({"file": "other"})", 0},
        {"a call without arguments, one file for all",
         [](int id) { NIF_WEATHER_RequestHotCitys(id, nullptr, jsonCallback); }, R"({"file": "a"})", 0},
        {"an integer argument (the URL's length) as decimal text",
         [](int id) { NIF_NEWS_GetImage(id, "u/1", 3, nullptr, jsonCallback); }, "three", 0},
        {"an integer argument without a file of its own",
         [](int id) { NIF_NEWS_GetImage(id, "u/12", 4, nullptr, jsonCallback); }, "any", 0},
        {"a value without a file and no \"*\"",
         [](int id) { NIF_WEATHER_RequestSearchCitys(id, "y", 1, nullptr, jsonCallback); }, std::nullopt, 0},
        {"an argument the call does not have",
         [](int id) { NIF_WEATHER_GetCurrentCity(id, nullptr, jsonCallback); }, std::nullopt, 1},
    };
    // Each case has an identifier of its own, from 101 on, so that an answer to one cannot be
    // taken for another's.
    int reqID = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on over the cases, so each is judged by the difference.
        const int before = phone.problems();
        c.call(++reqID);
        // Comes before the check of the counter, because it waits for the phone's thread, where a
        // problem may still be reported.
        EXPECT_EQ(received(reqID), c.answer);
        EXPECT_EQ(phone.problems() - before, c.problems);
    }
}

TEST_F(PhoneEngineTest, SelectorThatNamesNoArgumentIsReportedAndItsEntrySkipped)
{
    write(QStringLiteral("a.json"), "{}");
    // JSON values as they stand in the file. The last is a digit in quotes without "#", which is
    // refused although the bare number 0 and the text "#0" are accepted in the test above.
    const char *const bad[] = {R"("x")", R"("#")", R"("#-1")", "-1", "1.5", "true", R"("2")"};
    for (const char *by : bad) {
        SCOPED_TRACE(by);
        nifsim::reset();
        ScriptedPhone &phone = startPhone(QByteArray("[{\"call\": \"NIF_WEATHER_RequestHotCitys\", \"by\": ") + by +
                                          ", \"json\": \"a.json\"}]");
        EXPECT_EQ(phone.problems(), 1);
        NIF_WEATHER_RequestHotCitys(7, nullptr, jsonCallback);
        // Identifier 7 serves every round and the received texts are not cleared between them, so
        // an answer in one round would fail the later ones too.
        EXPECT_EQ(received(7), std::nullopt);
    }
}

// ---- the JSON notification step ----

TEST_F(PhoneEngineTest, JsonNotificationCarriesTheFileOrTheStepsOwnText)
{
    write(QStringLiteral("radio/progress.json"), R"({"percent": "0.5"})");
    ScriptedPhone &phone = startPhone(R"([{"call": "NIF_WEATHER_RequestHotCitys", "json": "radio/progress.json"}])");
    int context = 0;
    nifsim::addRegistration("NIF_Test_JsonPlugIn", &context, reinterpret_cast<void (*)()>(&jsonCallback));

    struct Case {
        const char *what;
        const char *step;     // the step's fields besides event and notification
        std::string text;
    };
    const Case cases[] = {
        {"a data file, as it stands", R"("file": "radio/progress.json")", R"({"percent": "0.5"})"},
        {"an object, as compact JSON", R"("text": {"a": [1, "x"]})", R"({"a":[1,"x"]})"},
        {"an array, as compact JSON", R"("text": [{"b": 2}])", R"([{"b":2}])"},
        {"a text, byte for byte, JSON or not", R"("text": "{\"result\": 0, cut")", R"({"result": 0, cut)"},
        {"null: a null text", R"("text": null)", kNullText},
    };
    int reqID = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ++reqID;
        // The first case becomes a step with "reqID": 1 and "file": "radio/progress.json". A new
        // identifier per case keeps the received texts apart.
        const QByteArray step = "{\"event\": \"jsonNotify\", \"notification\": \"NIF_Test_JsonPlugIn\", \"reqID\": " +
                                QByteArray::number(reqID) + ", " + c.step + "}";
        // True says that the step was accepted; its text arrives later on the phone's thread,
        // which received() waits for.
        ASSERT_TRUE(phone.playStep(QJsonDocument::fromJson(step).object(), QStringLiteral("test")));
        EXPECT_EQ(received(reqID), c.text);
    }
    EXPECT_EQ(phone.problems(), 0);
    // Taken after the last received(), which locks the same mutex; holding it across that call
    // would deadlock.
    std::lock_guard<std::mutex> lock(g_received.mutex);
    for (void *c : g_received.contexts)
        EXPECT_EQ(c, &context);
}

TEST_F(PhoneEngineTest, JsonNotificationThatCannotBeSentIsReportedAndNotSent)
{
    // Cut off after the colon, so the file exists but does not parse, unlike missing.json, which
    // is not there at all.
    write(QStringLiteral("broken.json"), "{\"a\": ");
    ScriptedPhone &phone = startPhone(R"([{"call": "NIF_WEATHER_RequestHotCitys", "json": "broken.json"}])");
    nifsim::addRegistration("NIF_Test_JsonPlugIn", nullptr, reinterpret_cast<void (*)()>(&jsonCallback));

    const char *const steps[] = {
        R"({"event": "jsonNotify", "notification": "NIF_Test_NoSuchPlugIn", "text": {}})",
        R"({"event": "jsonNotify", "notification": "NIF_Test_JsonPlugIn", "file": "missing.json"})",
        R"({"event": "jsonNotify", "notification": "NIF_Test_JsonPlugIn", "file": "broken.json"})",
        R"({"event": "jsonNotify", "notification": "NIF_Test_JsonPlugIn", "text": 5})",
    };
    for (const char *step : steps) {
        SCOPED_TRACE(step);
        // Counted from here, so that problems reported while the phone started do not enter the
        // result.
        const int before = phone.problems();
        ASSERT_TRUE(phone.playStep(QJsonDocument::fromJson(step).object(), QStringLiteral("test")));
        // The steps give no reqID, so 0 is looked up. The call also waits for the queued step,
        // whose problem is counted on the next line.
        EXPECT_EQ(received(0), std::nullopt);
        EXPECT_EQ(phone.problems() - before, 1);
    }
    // Without "file" and "text" the step is refused before it is queued.
    const int before = phone.problems();
    EXPECT_FALSE(phone.playStep(QJsonDocument::fromJson(R"({"event": "jsonNotify", "notification": "NIF_Test_JsonPlugIn"})").object(),
                                QStringLiteral("test")));
    // Checked without waiting: the refusal is reported inside playStep itself.
    EXPECT_EQ(phone.problems() - before, 1);
}

// ---- what a player of recorded drives uses ----

TEST_F(PhoneEngineTest, WorkRunsInTheOrderOfItsTimesThenOfQueueing)
{
    ScriptedPhone &phone = startPhone("[]");
    std::mutex mutex;
    std::vector<std::string> ran;
    auto note = [&](const char *what) {
        // The text pointer is copied, because the parameter is gone once the outer lambda returns;
        // the mutex and the list live on in the test's body and are held by reference.
        return [&, what] {
            std::lock_guard<std::mutex> lock(mutex);
            ran.push_back(what);
        };
    };
    // One reading of the clock serves all four, which gives the two early pieces exactly the same
    // time and leaves their order to the queueing.
    const auto now = ScriptedPhone::Clock::now();
    phone.scheduleAt(now + 60ms, note("late"));
    phone.scheduleAt(now + 20ms, note("early 1"));
    phone.scheduleAt(now + 20ms, note("early 2"));
    phone.scheduleAt(now - 5ms, note("overdue"));
    // The marker shares its time with "late" and was queued after it, so it runs last; an earlier
    // time would let the check run before "late" had.
    waitIdle(phone, now + 60ms);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(ran, (std::vector<std::string>{"overdue", "early 1", "early 2", "late"}));
}

TEST_F(PhoneEngineTest, PlayerAnswersThisRunsRequestThroughTheCallHandler)
{
    write(QStringLiteral("a.json"), R"({"from": "table"})");
    write(QStringLiteral("phone.json"),
          R"({"answerDelayMs": 0, "answers": [{"call": "NIF_WEATHER_RequestWeather", "json": "a.json"}]})");
    // Built by hand instead of with startPhone, so that the call handler is in place before the
    // phone starts.
    m_phone = std::make_unique<ScriptedPhone>(m_dir.path());
    std::vector<std::string> seen;
    // A recorded answer to the weather of CN1, given under the identifier of this run's request;
    // every other call is left to the answer table.
    m_phone->setCallHandler([&](const nifsim::CallInfo &call) {
        seen.push_back(call.fn);
        // The name is compared first, so the text argument is looked up for the weather request
        // alone; the cancel call passes just an identifier.
        if (call.fn != "NIF_WEATHER_RequestWeather" || call.texts.at(0) != "CN1")
            return false;
        // Returning true after this keeps the table from answering as well; request 42 gets false
        // and so the table's file.
        m_phone->answer(call.reqID, R"({"from": "record"})");
        return true;
    });
    m_phone->start();

    NIF_WEATHER_RequestWeather(41, "CN1", 3, nullptr, jsonCallback);
    NIF_WEATHER_RequestWeather(42, "CN2", 3, nullptr, jsonCallback);
    NIF_WEATHER_CancelRequest(40);
    EXPECT_EQ(received(41), R"({"from": "record"})");
    EXPECT_EQ(received(42), R"({"from": "table"})");
    // The handler sees all three calls in the order made, the cancel included, though nothing
    // answers that one.
    EXPECT_EQ(seen, (std::vector<std::string>{"NIF_WEATHER_RequestWeather", "NIF_WEATHER_RequestWeather",
                                              "NIF_WEATHER_CancelRequest"}));
    EXPECT_EQ(m_phone->problems(), 0);
}

TEST_F(PhoneEngineTest, AnswerByIdentifierReachesOnlyAPendingRequest)
{
    ScriptedPhone &phone = startPhone("[]");
    const int atStart = phone.problems();   // the empty answer table
    NIF_WEATHER_RequestHotCitys(5, nullptr, jsonCallback);
    NIF_WEATHER_RequestHotCitys(6, nullptr, jsonCallback);

    phone.answer(5, "{}");
    phone.answer(6, QByteArray());   // a null text
    phone.answer(5, "{}");           // answered already
    phone.answer(77, "{}");          // never asked
    EXPECT_EQ(received(5), "{}");
    EXPECT_EQ(received(6), kNullText);
    EXPECT_EQ(received(77), std::nullopt);
    // The two are the second answer to 5 and the answer to 77. The count is what shows the repeat
    // was refused, as its text equals the first and would look the same in the map.
    EXPECT_EQ(phone.problems() - atStart, 2);
}

// Every feature's file registers its rows although nothing names it: a row of each is known.
TEST(PhoneEvents, EveryFeaturesRowsAreLinkedIn)
{
    const QStringList names = ScriptedPhone::eventNames();
    for (const char *name : {"connect", "results", "jsonNotify", "screen", "destinations", "guide", "pickName",
                             "places", "marks", "trafficBar", "upgradeCheck"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // Compares names with rows: if two rows shared a name that eventNames() lists once, there
    // would be fewer names than rows.
    EXPECT_EQ(names.size(), int(phone::registeredEvents().size())) << "an event name registered twice";
}

} // namespace
