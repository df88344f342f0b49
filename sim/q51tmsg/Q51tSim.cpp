/*
 * Holds test-made records in one mutex-guarded Script, queued per kind in the order scripted.
 * Taking a record moves its address and release function from the queue to the handed-out map, and
 * releasing finds them there, so an address not handed out gives false.
 */
#include "Q51tSim.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace q51tsim {

namespace {

struct Script {
    std::mutex mutex;
    std::map<int, std::deque<std::pair<void *, void (*)(void *)>>> waiting;   // by kind
    std::map<void *, void (*)(void *)> handedOut;
};

Script &script()
{
    static Script s;
    return s;
}

} // namespace

void scriptRecord(int kind, void *record, void (*release)(void *))
{
    Script &s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.waiting[kind].emplace_back(record, release);
}

void resetScript()
{
    Script &s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Release functions run with the mutex held here, so they must not call back into these
    // functions.
    for (auto &kind : s.waiting)
        for (auto &r : kind.second)
            r.second(r.first);
    s.waiting.clear();
}

bool takeScriptedRecord(int kind, void **record)
{
    Script &s = script();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.waiting.find(kind);
    if (it == s.waiting.end() || it->second.empty())
        return false;
    *record = it->second.front().first;
    s.handedOut[*record] = it->second.front().second;
    it->second.pop_front();
    return true;
}

bool releaseScriptedRecord(void *record)
{
    void (*release)(void *) = nullptr;
    {
        Script &s = script();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.handedOut.find(record);
        if (it == s.handedOut.end())
            return false;
        release = it->second;
        s.handedOut.erase(it);
    }
    // Runs after the lock is dropped, so this release function may script or take records itself.
    release(record);
    return true;
}

} // namespace q51tsim
