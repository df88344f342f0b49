// Request identifiers: one counter numbers every request that carries an identifier, whatever
// the feature, and a pending list remembers those still awaiting an answer. Only the answer to
// the newest request of the whole system is current.
//
// Both globals are touched on the controller's thread only: requests are made by QML calls,
// and answers reach the prologue below through onControllerThread().
#pragma once

#include <QByteArray>

#include <vector>

extern int iReqId;
extern std::vector<int> vecReqID;

namespace tavrel {

// Whether a request's identifier joins the pending list.
enum class Answer { Expected, NotExpected };

// Takes the next identifier: increments iReqId and, for a request that expects an answer,
// appends it to vecReqID. Returns the identifier to pass as the service call's first argument.
int takeRequestId(Answer answer = Answer::Expected);

// An answer of the service, copied off the service's buffer.
struct JsonAnswer {
    void *context = nullptr;
    int reqID = 0;
    QByteArray json;        // exactly the `len` bytes the service handed over, NUL-terminated
    int len = 0;            // the length the service gave, as it gave it (logged by the prologue)
    bool empty = true;      // null text or a length of 0 (or less)
};

// Copies what a request callback received (never more than `len` bytes) and runs `handler`
// with it on the controller's thread.
void postJsonAnswer(void *context, int reqID, const char *json, int len, void (*handler)(const JsonAnswer &));

// What the common callback prologue found.
enum class AnswerState { Current, Stale, Empty };

// Steps of the prologue a callback may leave out.
enum PrologueFlags {
    FullPrologue = 0,
    KeepPending = 1,     // the answer never was pending: do not erase it from vecReqID
    AcceptStale = 2,     // process every answer, whatever request came after it
};

// The common prologue of a request callback: erases the first match of the identifier from
// the pending list, logs `logFormat` (a printf format taking reqID, iReqId, len and the JSON
// text, in that order; the length as the service gave it, the text as copied, "" when there is
// none; a null format logs nothing), then tells whether the answer is stale, empty or current.
AnswerState answerPrologue(const JsonAnswer &answer, const char *logFormat, int flags = FullPrologue);

// Cancels every pending request with the service, in sending order, and empties the list.
// Returns -1 when nothing was pending, else 0.
int cancelPendingRequests();

} // namespace tavrel
