#include "RequestIds.h"

#include <algorithm>
#include <cstdio>

#include "ControllerThread.h"
#include "NIF.h"
#include "TavrelControl.h"

int iReqId = 0;
std::vector<int> vecReqID;

namespace tavrel {

int takeRequestId(Answer answer)
{
    ++iReqId;
    if (answer == Answer::Expected)
        vecReqID.push_back(iReqId);
    return iReqId;
}

void postJsonAnswer(void *context, int reqID, const char *json, int len, void (*handler)(const JsonAnswer &))
{
    JsonAnswer answer;
    answer.context = context;
    answer.reqID = reqID;
    answer.len = len;
    answer.empty = !json || len <= 0;
    if (!answer.empty)
        answer.json = QByteArray(json, len);
    onControllerThread([answer, handler] { handler(answer); });
}

AnswerState answerPrologue(const JsonAnswer &answer, const char *logFormat, int flags)
{
    if (!(flags & KeepPending)) {
        const auto it = std::find(vecReqID.begin(), vecReqID.end(), answer.reqID);
        if (it != vecReqID.end())
            vecReqID.erase(it);
    }
    if (logFormat)
        std::printf(logFormat, answer.reqID, iReqId, answer.len, answer.json.constData());
    if (!(flags & AcceptStale) && answer.reqID != iReqId)
        return AnswerState::Stale;
    if (answer.empty)
        return AnswerState::Empty;
    return AnswerState::Current;
}

int cancelPendingRequests()
{
    if (vecReqID.empty())
        return -1;
    for (int id : vecReqID)
        NIF_WEATHER_CancelRequest(id);
    vecReqID.clear();
    return 0;
}

} // namespace tavrel

int CTavrelControl::QML_NIF_NET_CancelRequest()
{
    return tavrel::cancelPendingRequests();
}
