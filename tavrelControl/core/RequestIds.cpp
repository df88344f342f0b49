#include "core/RequestIds.h"

#include <algorithm>
#include <cstdio>

#include "core/ControllerThread.h"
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
    if (!(flags & AcceptStale) && reqID != now)
        return AnswerState::Stale;
    return empty ? AnswerState::Empty : AnswerState::Current;
}

JsonAnswer arrivedAnswer(void *context, int reqID, const char *json, int len, int flags)
{
    JsonAnswer answer;
    answer.context = context;
    answer.reqID = reqID;
    answer.len = len;
    answer.empty = !json || len <= 0;
    if (!answer.empty)
        answer.json = QByteArray(json, len);
    answer.verdict = decideAtArrival(reqID, answer.empty, flags, &answer.newest);
    return answer;
}

void postJsonAnswer(void *context, int reqID, const char *json, int len, void (*handler)(const JsonAnswer &),
                    int flags)
{
    const JsonAnswer answer = arrivedAnswer(context, reqID, json, len, flags);
    onControllerThread([answer, handler] { handler(answer); });
}

void logAnswer(const JsonAnswer &answer, const char *logFormat)
{
    if (logFormat)
        std::printf(logFormat, answer.reqID, answer.newest, answer.len, answer.json.constData());
}

AnswerState answerPrologue(const JsonAnswer &answer, const char *logFormat, int flags)
{
    JsonAnswer now = answer;
    now.verdict = decideAtArrival(answer.reqID, answer.empty, flags, &now.newest);
    logAnswer(now, logFormat);
    return now.verdict;
}

int cancelPendingRequests()
{
    std::vector<int> pending;
    {
        std::lock_guard<std::mutex> lock(pendingListMutex());
        pending.swap(vecReqID);
    }
    if (pending.empty())
        return -1;
    for (int id : pending)
        NIF_WEATHER_CancelRequest(id);
    return 0;
}

} // namespace tavrel
