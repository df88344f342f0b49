/*
 * Numbers outgoing requests and judges answers against the newest number. One mutex covers both
 * the counter step and the list change, so decideAtArrival sees both or neither.
 */
#include "core/RequestIds.h"

#include <algorithm>

#include "NIF.h"

std::atomic<int> iReqId{0};
std::vector<int> vecReqID;

namespace tavrel {

std::mutex &pendingListMutex()
{
    static std::mutex m;
    return m;
}

int takeRequestId(Answer answer)
{
    std::lock_guard<std::mutex> lock(pendingListMutex());
    const int id = ++iReqId;
    if (answer == Answer::Expected)
        vecReqID.push_back(id);
    return id;
}

AnswerState decideAtArrival(int reqID, bool empty, int flags, int *newest)
{
    std::lock_guard<std::mutex> lock(pendingListMutex());
    if (!(flags & KeepPending)) {
        const auto it = std::find(vecReqID.begin(), vecReqID.end(), reqID);
        if (it != vecReqID.end())
            vecReqID.erase(it);
    }
    const int now = iReqId;
    if (newest)
        *newest = now;
    // Staleness is tested before emptiness: with 8 the newest identifier, an empty answer to 7 is
    // Stale, not Empty.
    if (!(flags & AcceptStale) && reqID != now)
        return AnswerState::Stale;
    return empty ? AnswerState::Empty : AnswerState::Current;
}

int cancelPendingRequests()
{
    std::vector<int> pending;
    {
        std::lock_guard<std::mutex> lock(pendingListMutex());
        // Swapping the list out releases the lock before the service calls, so answers arriving
        // meanwhile can take the mutex.
        pending.swap(vecReqID);
    }
    if (pending.empty())
        return -1;
    for (int id : pending)
        NIF_WEATHER_CancelRequest(id);
    return 0;
}

} // namespace tavrel
