// Request identifiers: one counter numbers every request that carries an identifier, whatever
// the feature, and a pending list remembers those still awaiting an answer. Only the answer to
// the newest request of the whole system is current.
//
// Requests are made by QML calls on the controller's thread; answers arrive on the service's
// threads, and whether an answer is current is decided there, at arrival: the counter is atomic
// and the pending list is guarded by a mutex, so that a request QML makes while the answer waits
// for the controller's thread cannot turn it stale, and a cancel made after an answer arrived
// no longer sees its identifier.
#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <vector>

extern std::atomic<int> iReqId;
// Guarded by tavrel::pendingListMutex().
extern std::vector<int> vecReqID;

namespace tavrel {

std::mutex &pendingListMutex();

// Whether a request's identifier joins the pending list.
enum class Answer { Expected, NotExpected };

// Takes the next identifier: increments iReqId and, for a request that expects an answer,
// appends it to vecReqID. Returns the identifier to pass as the service call's first argument.
int takeRequestId(Answer answer = Answer::Expected);

// What the common callback prologue found.
enum class AnswerState { Current, Stale, Empty };

// Steps of the prologue a callback may leave out.
enum PrologueFlags {
    FullPrologue = 0,
    KeepPending = 1,     // the answer never was pending: do not erase it from vecReqID
    AcceptStale = 2,     // process every answer, whatever request came after it
};

// An answer of the service, copied off the service's buffer, with the verdict of its arrival.
struct JsonAnswer {
    void *context = nullptr;
    int reqID = 0;
    QByteArray json;        // exactly the `len` bytes the service handed over, NUL-terminated
    int len = 0;            // the length the service gave, as it gave it (logged by the prologue)
    bool empty = true;      // null text or a length of 0 (or less)
    // Decided when the answer arrived: Stale, Empty or Current, and the newest identifier of
    // that moment (the "location ID" of the prologue's line).
    AnswerState verdict = AnswerState::Empty;
    int newest = 0;
};

// The arrival steps of the prologue, in one step under the pending list's lock: erases the
// first match of `reqID` from the pending list (unless KeepPending), then tells whether the
// answer is stale (unless AcceptStale), empty or current. `newest` receives iReqId as it was.
AnswerState decideAtArrival(int reqID, bool empty, int flags, int *newest = nullptr);

// What a request callback received, copied (never more than `len` bytes), with the verdict
// decided at once with `flags`. Called on the service's thread.
JsonAnswer arrivedAnswer(void *context, int reqID, const char *json, int len, int flags);

// arrivedAnswer(), then runs `handler` with the answer on the controller's thread.
void postJsonAnswer(void *context, int reqID, const char *json, int len, void (*handler)(const JsonAnswer &),
                    int flags = FullPrologue);

// Logs `logFormat` for an answer (a printf format taking reqID, iReqId, len and the JSON text,
// in that order; iReqId as it was at arrival, the length as the service gave it, the text as
// copied, "" when there is none). A null format logs nothing.
void logAnswer(const JsonAnswer &answer, const char *logFormat);

// The whole prologue at once, for an answer whose verdict is to be decided now: the arrival
// steps, then the log.
AnswerState answerPrologue(const JsonAnswer &answer, const char *logFormat, int flags = FullPrologue);

// Cancels every pending request with the service, in sending order, and empties the list.
// Returns -1 when nothing was pending, else 0.
int cancelPendingRequests();

} // namespace tavrel
