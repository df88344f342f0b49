#include "core/AnswerRoutes.h"

#include "core/ControllerThread.h"

namespace tavrel {

int arrivalFlags(const AnswerRoute &route)
{
    return route.flags | (route.gate == Gate::Any ? AcceptStale : 0);
}

void postAnswer(const AnswerRoute &route, void *context, int reqID, const char *json, int len)
{
    const JsonAnswer answer = arrivedAnswer(context, reqID, json, len, arrivalFlags(route));
    const AnswerRoute *row = &route;
    onControllerThread([row, answer] { runAnswer(*row, answer); });
}

void runAnswer(const AnswerRoute &route, const JsonAnswer &answer)
{
    logAnswer(answer, route.logLine);
    AnswerOutcome outcome{answer, answer.verdict, -2, 0};
    if (outcome.state == AnswerState::Stale && route.gate == Gate::Current)
        return;
    if (outcome.state == AnswerState::Current && route.kind) {
        void *&held = route.record();
        outcome.result = keepParsedRecord(answer.json.constData(), *route.kind, held);
        if (outcome.result != ParseFailed)
            outcome.count = recordCount(held, *route.kind);
    }
    route.finish(outcome);
}

} // namespace tavrel
