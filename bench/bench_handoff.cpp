// A phone callback's hand-off of its answer to the controller's thread along the answer road
// (tavrel::postAnswer with a route that parses nothing), beside a bare queued
// QMetaObject::invokeMethod carrying a copy of the same text; and what the product's log line
// of an answer costs, printed to standard output as on the head unit.
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <string>

#include "BenchData.h"
#include "BenchMain.h"
#include "core/AnswerRoutes.h"
#include "core/ControllerThread.h"
#include "core/RequestIds.h"

namespace {

// Calls posted before the queue is drained, as a burst of callbacks would.
constexpr int kBurst = 64;

long g_handled = 0;

void countAnswer(const tavrel::AnswerOutcome &outcome)
{
    g_handled += outcome.answer.json.size();
}

// The bytes are the answer, as for an image download: only the hand-over is timed.
const tavrel::AnswerRoute kBenchRoute = {"BenchCB", nullptr, tavrel::Gate::Any, tavrel::FullPrologue, nullptr,
                                         nullptr, countAnswer};

struct Anchor {
    Anchor() { tavrel::setControllerThreadAnchor(&object); }
    ~Anchor() { tavrel::setControllerThreadAnchor(nullptr); }
    QObject object;
};

void handoffProduct(benchmark::State &state)
{
    Anchor anchor;
    const std::string json = tavrelbench::weatherDetailJson();
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            tavrel::postAnswer(kBenchRoute, nullptr, i, json.data(), static_cast<int>(json.size()));
        QCoreApplication::sendPostedEvents();   // as the event loop drains: the whole queue
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    tavrelbench::keep(g_handled);
}
BENCHMARK(handoffProduct)->Name("handoff/product");

void handoffFloor(benchmark::State &state)
{
    Anchor anchor;
    const std::string json = tavrelbench::weatherDetailJson();
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) {
            QByteArray copy(json.data(), static_cast<int>(json.size()));
            QMetaObject::invokeMethod(&anchor.object, [copy] { g_handled += copy.size(); }, Qt::QueuedConnection);
        }
        QCoreApplication::sendPostedEvents();   // as the event loop drains: the whole queue
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    tavrelbench::keep(g_handled);
}
BENCHMARK(handoffFloor)->Name("handoff/floor");

// ---- an answer's arrival and its log line (the whole answer text) against no line ----

template <bool Logged>
void answerLog(benchmark::State &state)
{
    tavrel::JsonAnswer answer;
    answer.json = QByteArray::fromStdString(tavrelbench::cityListJson(static_cast<int>(state.range(0))));
    answer.len = answer.json.size();
    answer.empty = false;
    const char *format = Logged ? "-------[Tavrel]----NIF_WEATHER_SearchHotCitysCB---return reqID is %d, location ID "
                                  "is %d, jsonLength is %d,context: %s.\n"
                                : nullptr;
    for (auto _ : state) {
        answer.reqID = tavrel::takeRequestId();
        answer.verdict = tavrel::decideAtArrival(answer.reqID, answer.empty, tavrel::FullPrologue, &answer.newest);
        tavrel::logAnswer(answer, format);
        tavrelbench::keep(answer.verdict);
    }
}
// A fixed number of lines per run: every line of the 404-city answer is some 30 KB of output.
BENCHMARK_TEMPLATE(answerLog, true)->Name("answer_log/product")->Arg(1)->Arg(404)->Iterations(500);
BENCHMARK_TEMPLATE(answerLog, false)->Name("answer_log/floor")->Arg(1)->Arg(404)->Iterations(500);

} // namespace
