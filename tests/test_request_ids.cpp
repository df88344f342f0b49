// Request identifiers: the one counter every request takes its identifier from, the pending
// list, the hand-over of an answer to the controller's thread, the common callback prologue and
// cancelling everything pending.
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ControllerTest.h"
#include "core/AnswerRoutes.h"
#include "core/RequestIds.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using tavrel::Answer;
using tavrel::AnswerState;
using tavrel::JsonAnswer;

const char *const kLogFormat =
    "-------[Tavrel]----TestCB---return reqID is %d, location ID is %d, jsonLength is %d,context: %s.\n";

// What postJsonAnswer handed to the handler, and on which thread.
std::vector<JsonAnswer> g_received;
QThread *g_handlerThread = nullptr;

void keepAnswer(const JsonAnswer &answer)
{
    g_received.push_back(answer);
    g_handlerThread = QThread::currentThread();
}

// Runs the prologue and returns what it printed.
std::string prologueLog(const JsonAnswer &answer, AnswerState &state, int flags = tavrel::FullPrologue)
{
    return tavreltest::printedBy([&] { state = tavreltest::answerPrologue(answer, kLogFormat, flags); });
}

class RequestIdsTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        nifsim::reset();
        vecReqID.clear();
        g_received.clear();
        g_handlerThread = nullptr;
    }

    // Hands an answer over from a service thread and returns what the handler got.
    static JsonAnswer handOver(int reqID, const char *json, int len)
    {
        static int context;
        std::thread service([=] { tavreltest::postJsonAnswer(&context, reqID, json, len, keepAnswer); });
        service.join();
        EXPECT_TRUE(tavreltest::waitUntil([] { return !g_received.empty(); }));
        EXPECT_EQ(g_handlerThread, s_control->thread());
        EXPECT_EQ(g_received.size(), 1u);
        JsonAnswer got = g_received.empty() ? JsonAnswer() : g_received.front();
        EXPECT_EQ(got.context, &context);
        EXPECT_EQ(got.reqID, reqID);
        g_received.clear();
        return got;
    }
};

} // namespace

TEST_F(RequestIdsTest, OneCounterNumbersEveryRequestAndOnlyAnswerExpectingOnesWait)
{
    const int base = iReqId;
    EXPECT_EQ(tavrel::takeRequestId(), base + 1);
    EXPECT_EQ(tavrel::takeRequestId(Answer::NotExpected), base + 2);   // a command
    EXPECT_EQ(tavrel::takeRequestId(Answer::Expected), base + 3);
    EXPECT_EQ(iReqId, base + 3);
    EXPECT_EQ(vecReqID, (std::vector<int>{base + 1, base + 3}));
}

TEST_F(RequestIdsTest, AnAnswerIsCopiedUpToItsLengthAndHandledOnTheControllersThread)
{
    // The service's buffer holds more than the length it gives: only `len` bytes are taken.
    const char buffer[] = "{\"a\":1}TAIL";
    JsonAnswer got = handOver(41, buffer, 7);
    EXPECT_FALSE(got.empty);
    EXPECT_EQ(got.json, QByteArray("{\"a\":1}"));
    EXPECT_EQ(got.json.size(), 7);
    EXPECT_EQ(got.len, 7);

    // Null text, whatever length comes with it, and a length of 0 or less are empty answers.
    struct EmptyCase {
        const char *json;
        int len;
    };
    for (const EmptyCase &c : {EmptyCase{nullptr, 0}, EmptyCase{nullptr, 12}, EmptyCase{buffer, 0},
                               EmptyCase{buffer, -3}}) {
        SCOPED_TRACE(testing::Message() << (c.json ? "text" : "null") << ", len " << c.len);
        got = handOver(42, c.json, c.len);
        EXPECT_TRUE(got.empty);
        EXPECT_TRUE(got.json.isEmpty());
        EXPECT_EQ(got.len, c.len);
    }
}

TEST_F(RequestIdsTest, PrologueLogsTheAnswerAsTheServiceGaveIt)
{
    tavrel::takeRequestId();
    const int id = iReqId;
    AnswerState state;

    const JsonAnswer text = handOver(id, "{\"x\":2}", 7);
    EXPECT_EQ(prologueLog(text, state), "-------[Tavrel]----TestCB---return reqID is " + std::to_string(id) +
                                            ", location ID is " + std::to_string(id) +
                                            ", jsonLength is 7,context: {\"x\":2}.\n");
    EXPECT_EQ(state, AnswerState::Current);

    // A null text with a length: the length is logged as given, the text as nothing.
    const JsonAnswer none = handOver(id - 1, nullptr, 9);
    EXPECT_EQ(prologueLog(none, state), "-------[Tavrel]----TestCB---return reqID is " + std::to_string(id - 1) +
                                            ", location ID is " + std::to_string(id) +
                                            ", jsonLength is 9,context: .\n");
    EXPECT_EQ(state, AnswerState::Stale);

    // Without a format nothing is logged, and the prologue still does its work.
    vecReqID = {id};
    EXPECT_EQ(tavreltest::printedBy([&] { state = tavreltest::answerPrologue(text, nullptr); }), "");
    EXPECT_EQ(state, AnswerState::Current);
    EXPECT_TRUE(vecReqID.empty());
}

// One answer meeting the pending list: identifiers are offsets from a base below the newest.
struct PrologueCase {
    const char *name;
    std::vector<int> pending;   // vecReqID before
    int answered;               // identifier of the answer; the newest request is 10
    bool text;                  // the answer carries a text (else null, len 0)
    int flags;
    AnswerState state;
    std::vector<int> after;     // vecReqID after
};

void PrintTo(const PrologueCase &c, std::ostream *os) { *os << c.name; }

const PrologueCase kPrologueCases[] = {
    {"NewestIsCurrent", {8, 10}, 10, true, tavrel::FullPrologue, AnswerState::Current, {8}},
    {"OlderIsStale", {8, 10}, 8, true, tavrel::FullPrologue, AnswerState::Stale, {10}},
    {"StaleBeforeEmpty", {8, 10}, 8, false, tavrel::FullPrologue, AnswerState::Stale, {10}},
    {"NewestWithoutTextIsEmpty", {10}, 10, false, tavrel::FullPrologue, AnswerState::Empty, {}},
    {"OnlyTheFirstMatchIsErased", {10, 7, 10}, 10, true, tavrel::FullPrologue, AnswerState::Current, {7, 10}},
    {"NotPendingButNewestIsCurrent", {7}, 10, true, tavrel::FullPrologue, AnswerState::Current, {7}},
    {"NotPendingAndOlderIsStale", {10}, 3, true, tavrel::FullPrologue, AnswerState::Stale, {10}},
    {"KeepPendingLeavesTheList", {8, 10}, 10, true, tavrel::KeepPending, AnswerState::Current, {8, 10}},
    {"AcceptStaleProcessesAnOlderAnswer", {8, 10}, 8, true, tavrel::AcceptStale, AnswerState::Current, {10}},
    {"AcceptStaleStillSeesEmpty", {8, 10}, 8, false, tavrel::AcceptStale, AnswerState::Empty, {10}},
};

class PrologueTest : public RequestIdsTest, public ::testing::WithParamInterface<PrologueCase>
{
};

TEST_P(PrologueTest, ErasesTheFirstMatchAndTellsStaleEmptyOrCurrent)
{
    const PrologueCase &c = GetParam();
    // The newest request is base + 10; the counter only grows.
    const int base = iReqId;
    iReqId = base + 10;
    for (int id : c.pending)
        vecReqID.push_back(base + id);
    JsonAnswer answer;
    answer.reqID = base + c.answered;
    if (c.text) {
        answer.json = "{}";
        answer.len = 2;
        answer.empty = false;
    }
    AnswerState state;
    prologueLog(answer, state, c.flags);
    EXPECT_EQ(state, c.state);
    std::vector<int> after;
    for (int id : c.after)
        after.push_back(base + id);
    EXPECT_EQ(vecReqID, after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrologueTest, ::testing::ValuesIn(kPrologueCases),
                         [](const ::testing::TestParamInfo<PrologueCase> &info) { return std::string(info.param.name); });

TEST_F(RequestIdsTest, ACommandMakesTheOutstandingAnswerStale)
{
    const int catalogue = tavrel::takeRequestId();
    tavrel::takeRequestId(Answer::NotExpected);   // e.g. a pause command
    AnswerState state;
    prologueLog(handOver(catalogue, "{}", 2), state);
    EXPECT_EQ(state, AnswerState::Stale);
    EXPECT_TRUE(vecReqID.empty());
}

TEST_F(RequestIdsTest, TheSameIdentifierAnsweredTwiceIsHandledTwiceWhileNewest)
{
    const int id = tavrel::takeRequestId();
    AnswerState state;
    prologueLog(handOver(id, "{}", 2), state);
    EXPECT_EQ(state, AnswerState::Current);
    EXPECT_TRUE(vecReqID.empty());
    prologueLog(handOver(id, "{}", 2), state);
    EXPECT_EQ(state, AnswerState::Current);
    EXPECT_TRUE(vecReqID.empty());
}

TEST_F(RequestIdsTest, CancelWithNothingPendingCallsNothing)
{
    tavrel::takeRequestId(Answer::NotExpected);
    int result = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(s_control, "QML_NIF_NET_CancelRequest", Q_RETURN_ARG(int, result)));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(nifsim::callLog().empty());
}

TEST_F(RequestIdsTest, CancelCancelsEveryPendingRequestInSendingOrderAndEmptiesTheList)
{
    const int first = tavrel::takeRequestId();
    tavrel::takeRequestId(Answer::NotExpected);
    const int second = tavrel::takeRequestId();
    const int third = tavrel::takeRequestId();

    EXPECT_EQ(s_control->QML_NIF_NET_CancelRequest(), 0);
    EXPECT_EQ(nifsim::callLog(), (std::vector<std::string>{
                                     "NIF_WEATHER_CancelRequest(" + std::to_string(first) + ")",
                                     "NIF_WEATHER_CancelRequest(" + std::to_string(second) + ")",
                                     "NIF_WEATHER_CancelRequest(" + std::to_string(third) + ")",
                                 }));
    EXPECT_TRUE(vecReqID.empty());
    EXPECT_EQ(s_control->QML_NIF_NET_CancelRequest(), -1);

    // Late answers: the newest request's is still current, the others are stale.
    AnswerState state;
    prologueLog(handOver(third, "{}", 2), state);
    EXPECT_EQ(state, AnswerState::Current);
    prologueLog(handOver(first, "{}", 2), state);
    EXPECT_EQ(state, AnswerState::Stale);
    EXPECT_TRUE(vecReqID.empty());
}
