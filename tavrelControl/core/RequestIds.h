// Request identifiers: one counter numbers every request that carries an identifier, whatever
// the feature, and a pending list remembers those still awaiting an answer. Only the answer to
// the newest request of the whole system is current. Cancelling empties the pending list.
//
// Identifiers are taken by QML calls on the controller's thread and judged on the service's
// threads, when an answer arrives (decideAtArrival): the counter is atomic and the pending list
// is guarded by a mutex.
#pragma once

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

// What an answer's arrival found.
enum class AnswerState { Current, Stale, Empty };

// Steps of the arrival a callback may leave out.
enum PrologueFlags {
    FullPrologue = 0,
    KeepPending = 1,     // the answer never was pending: do not erase it from vecReqID
    AcceptStale = 2,     // process every answer, whatever request came after it
};

// The arrival of an answer, in one step under the pending list's lock: erases the first match
// of `reqID` from the pending list (unless KeepPending), then tells whether the answer is stale
// (unless AcceptStale), empty or current. `newest` receives iReqId as it was. (The answer's
// road, AnswerRoutes.h, calls it when the answer arrives.)
AnswerState decideAtArrival(int reqID, bool empty, int flags, int *newest = nullptr);

// Cancels every pending request with the service, in sending order, and empties the list.
// Returns -1 when nothing was pending, else 0.
int cancelPendingRequests();

} // namespace tavrel
