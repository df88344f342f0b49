// A phone callback's hand-off of its answer to the controller's thread, beside a bare queued
// QMetaObject::invokeMethod carrying a copy of the same text; and what the product's log line
// of an answer costs, printed to standard output as on the head unit.
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>

#include <string>

#include "BenchData.h"
#include "BenchMain.h"
#include "core/ControllerThread.h"
#include "core/RequestIds.h"

namespace {

// Calls posted before the queue is drained, as a burst of callbacks would.
constexpr int kBurst = 64;

long g_handled = 0;

void countAnswer(const tavrel::JsonAnswer &answer)
{
    g_handled += answer.json.size();
}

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
            tavrel::postJsonAnswer(nullptr, i, json.data(), static_cast<int>(json.size()), countAnswer);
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

// ---- the answer prologue's log line (the whole answer text) against no line ----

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
        tavrelbench::keep(tavrel::answerPrologue(answer, format));
    }
}
// A fixed number of lines per run: every line of the 404-city answer is some 30 KB of output.
BENCHMARK_TEMPLATE(answerLog, true)->Name("answer_log/product")->Arg(1)->Arg(404)->Iterations(500);
BENCHMARK_TEMPLATE(answerLog, false)->Name("answer_log/floor")->Arg(1)->Arg(404)->Iterations(500);

} // namespace
