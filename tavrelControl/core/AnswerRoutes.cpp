/*
 * Carries an answer from the service's thread to its route's finish function. postAnswer() copies
 * the text and fixes the verdict before handing over, so runAnswer() judges by the state at
 * arrival, even if newer requests were made meanwhile. Feature tables are collected separately in
 * one list.
 */
#include "core/AnswerRoutes.h"

#include <cstdio>

#include "core/ControllerThread.h"

namespace tavrel {

JsonAnswer arrivedAnswer(void *context, int reqID, const char *json, int len, int flags)
{
    JsonAnswer answer;
    answer.context = context;
    answer.reqID = reqID;
    answer.len = len;
    answer.empty = !json || len <= 0;
    // The test above also keeps a negative length away from QByteArray, which would take it as a
    // request to measure the text up to its NUL.
    if (!answer.empty)
        answer.json = QByteArray(json, len);
    answer.verdict = decideAtArrival(reqID, answer.empty, flags, &answer.newest);
    return answer;
}

void logAnswer(const JsonAnswer &answer, const char *logFormat)
{
    if (logFormat)
        std::printf(logFormat, answer.reqID, answer.newest, answer.len, answer.json.constData());
}

int arrivalFlags(const AnswerRoute &route)
{
    return route.flags | (route.gate == Gate::Any ? AcceptStale : 0);
}

void postAnswer(const AnswerRoute &route, void *context, int reqID, const char *json, int len)
{
    const JsonAnswer answer = arrivedAnswer(context, reqID, json, len, arrivalFlags(route));
    // The queued call keeps only the row's address but its own copy of the answer, so a route must
    // outlive the call, as a static table does.
    const AnswerRoute *row = &route;
    onControllerThread([row, answer] { runAnswer(*row, answer); });
}

namespace {

// Whether the gate drops an answer before it is parsed or finished.
bool dropped(Gate gate, AnswerState state)
{
    switch (gate) {
    case Gate::Current: return state == AnswerState::Stale;
    case Gate::CurrentAndData: return state != AnswerState::Current;
    case Gate::CurrentWithText:
    case Gate::Any: break;
    }
    return false;
}

} // namespace

void runAnswer(const AnswerRoute &route, const JsonAnswer &answer)
{
    logAnswer(answer, route.logLine);
    AnswerOutcome outcome{answer, answer.verdict, -2, 0, Parse::NotRun};
    if (dropped(route.gate, outcome.state))
        return;
    if (route.kind && route.record) {
        HeldRecord &held = route.record();
        if (outcome.state == AnswerState::Current) {
            const bool kept = held.parse(answer.json.constData(), *route.kind);
            outcome.parse = kept ? Parse::Kept : Parse::Failed;
            outcome.result = kept ? held.status() : ParseFailed;
        }
        // Counted even when nothing was parsed: if 12 entries are held and a new text fails,
        // finish gets ParseFailed with count 12.
        outcome.count = held.count(*route.kind);
    }
    route.finish(outcome);
}

namespace {

std::vector<RouteTable> &registeredTables()
{
    // Built on first use, because tables register during static initialisation, whose order across
    // source files is not fixed.
    static std::vector<RouteTable> tables;
    return tables;
}

} // namespace

const std::vector<RouteTable> &routeTables() { return registeredTables(); }

RegisteredRoutes::RegisteredRoutes(const RouteTable &table) { registeredTables().push_back(table); }

} // namespace tavrel
