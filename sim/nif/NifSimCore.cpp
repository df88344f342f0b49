/*
 * Records each service call as a text line and answers it from results and records scripted
 * beforehand, while keeping callbacks so that tests can trigger them later. A Call gathers its
 * arguments first and touches the shared state only when it ends, through done(), which request()
 * and registration() also go through after storing their callback. Control returns to the product
 * along three paths: the observer, a delivered answer and a fired notification. The mutex is not
 * recursive, so each path copies what it needs under the lock and releases it before calling out;
 * otherwise a callback that makes another service call would deadlock.
 */
#include "NifSimCore.h"
#include "NIF.h"
#include "NifSim.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

// A request waiting for its answer. The entry is removed when the answer is delivered, so one
// request is answered at most once.
struct PendingRequest {
    int reqID;
    std::string fn;
    void *context;
    NIF_JsonCB callback;
};

// All state of the stand-in, guarded by one mutex: the service is called from QML's thread and
// answers from threads of its own.
struct State {
    std::mutex mutex;
    std::vector<std::string> log;
    std::map<std::string, int> results;
    std::map<std::string, std::string> records;
    std::vector<nifsim::Registration> registrations;
    std::vector<PendingRequest> requests;
    std::map<std::string, int> lastIds;
    void (*observer)(const nifsim::CallInfo &, void *) = nullptr;
    void *observerData = nullptr;
};

State &state()
{
    // Built on first use, which C++ makes thread-safe, so even a call made during static
    // initialisation finds it ready.
    static State s;
    return s;
}

std::string quoted(const char *bytes, std::size_t len)
{
    std::string out = "\"";
    out.append(bytes, len);
    out += '"';
    return out;
}

// Calls a callback of the JSON shape as the service does: the text lives in a buffer of the
// service that is gone once the callback returns. No text (null or empty) arrives as a null
// text of length 0.
void callJson(NIF_JsonCB callback, void *context, int reqID, const char *json, std::size_t len)
{
    // A null text with a nonzero length would otherwise form an invalid range for the copy below.
    if (!json)
        len = 0;
    // The copy is exactly len bytes with no terminator, so a callback has to go by the length and
    // copy whatever it wants to keep.
    std::vector<char> buffer(json, json + len);
    callback(context, reqID, len > 0 ? buffer.data() : nullptr, static_cast<int>(len));
}

// Takes the oldest pending request with this identifier. It is erased before its callback runs, so
// the callback may reuse the identifier for a new request, and a second answer to the same request
// returns false.
bool deliver(int reqID, const char *json, std::size_t len)
{
    PendingRequest req{};
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.requests.begin();
        for (; it != s.requests.end(); ++it)
            if (it->reqID == reqID)
                break;
        if (it == s.requests.end() || !it->callback)
            return false;
        req = *it;
        s.requests.erase(it);
    }
    callJson(req.callback, req.context, reqID, json, len);
    return true;
}

} // namespace

namespace nifsim::core {

std::string summary(const NaviPos *pos)
{
    if (!pos)
        return "null";
    return "{iLon=" + std::to_string(pos->iLon) + ", iLat=" + std::to_string(pos->iLat) + "}";
}

Call::Call(const char *fn) : m_fn(fn) {}

static void appendArg(std::string &args, const std::string &a)
{
    if (!args.empty())
        args += ", ";
    args += a;
}

Call &Call::arg(long long value)
{
    m_ints.push_back(value);
    appendArg(m_args, std::to_string(value));
    return *this;
}

Call &Call::arg(unsigned long long value)
{
    // A value above the signed range turns negative here while the log keeps it:
    // 18446744073709551615 is logged in full but reaches the observer as -1.
    m_ints.push_back(static_cast<long long>(value));
    appendArg(m_args, std::to_string(value));
    return *this;
}

// Goes to the log line only, as CallInfo has no place for doubles. %g keeps six significant
// digits, so 116.397128 is logged as 116.397.
Call &Call::arg(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    appendArg(m_args, buf);
    return *this;
}

Call &Call::text(const char *bytes, int len)
{
    // A null text or a negative length reaches the observer as an empty string, keeping later
    // texts at their positions; only the log tells null from "".
    m_texts.push_back(bytes && len >= 0 ? std::string(bytes, static_cast<std::size_t>(len)) : std::string());
    appendArg(m_args, bytes && len >= 0 ? quoted(bytes, static_cast<std::size_t>(len)) : std::string("null"));
    return *this;
}

Call &Call::text(const char *str)
{
    m_texts.push_back(str ? std::string(str) : std::string());
    appendArg(m_args, str ? quoted(str, std::strlen(str)) : std::string("null"));
    return *this;
}

// The address itself is not logged, so lines stay the same from run to run.
Call &Call::ptr(const void *p) { appendArg(m_args, p ? "ptr" : "null"); return *this; }
Call &Call::record(const std::string &summary) { appendArg(m_args, summary); return *this; }

// The result and record are taken before the observer runs, so a script changed by the observer
// applies from the next call on.
int Call::done(void *out, std::size_t size)
{
    State &s = state();
    int result = 0;
    void (*observer)(const nifsim::CallInfo &, void *) = nullptr;
    void *observerData = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.log.push_back(m_fn + "(" + m_args + ")");
        if (out) {
            auto rec = s.records.find(m_fn);
            // A record shorter than the caller's leaves the rest untouched: 4 scripted bytes for a
            // 16-byte record leave the last 12 as they were.
            if (rec != s.records.end())
                std::memcpy(out, rec->second.data(), std::min(size, rec->second.size()));
        }
        auto res = s.results.find(m_fn);
        result = res == s.results.end() ? 0 : res->second;
        observer = s.observer;
        observerData = s.observerData;
    }
    if (observer)
        observer(nifsim::CallInfo{m_fn, m_reqID, m_texts, m_ints}, observerData);
    return result;
}

// The request is stored before done() runs the observer, which can therefore answer it at once;
// the callback then runs before this function returns. A scripted error result does not withdraw
// the request.
int Call::request(int reqID, void *context, NIF_JsonCB callback)
{
    appendArg(m_args, std::to_string(reqID));
    m_reqID = reqID;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // A request without a callback can never be answered: only its identifier is kept.
        if (callback)
            s.requests.push_back({reqID, m_fn, context, callback});
        s.lastIds[m_fn] = reqID;
    }
    return done();
}

// Stored before done(), so the observer can already fire it. A null callback is stored too and,
// being the newest, hides earlier ones of that name.
int Call::registration(void *context, void (*callback)())
{
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.registrations.push_back({m_fn, context, callback});
    }
    return done();
}

} // namespace nifsim::core

namespace nifsim {

std::vector<std::string> callLog()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.log;
}

void clearLog()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log.clear();
}

std::vector<std::string> callsTo(const std::string &prefix)
{
    // The lock is left to callLog(), which returns a copy; holding it here as well would deadlock.
    // The prefix "NIF_Tmc_Get" matches several functions, "NIF_Tmc_GetInfo(" just one.
    std::vector<std::string> out;
    for (const std::string &line : callLog())
        if (line.compare(0, prefix.size(), prefix) == 0)
            out.push_back(line);
    return out;
}

void setResult(const std::string &fn, int result)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.results[fn] = result;
}

void setRecord(const std::string &fn, const void *bytes, std::size_t size)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The string serves as a byte buffer with an explicit length, so zero bytes inside a record
    // survive.
    s.records[fn].assign(static_cast<const char *>(bytes), size);
}

void resetScript()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.results.clear();
    s.records.clear();
}

std::vector<Registration> registrations()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.registrations;
}

void clearRegistrations()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.registrations.clear();
}

void addRegistration(const std::string &name, void *context, void (*callback)())
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.registrations.push_back({name, context, callback});
}

void (*registeredCallback(const std::string &name))()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The newest registration under a name wins, as a repeated registration replaces the old.
    for (auto it = s.registrations.rbegin(); it != s.registrations.rend(); ++it)
        if (it->name == name)
            return it->callback;
    return nullptr;
}

// The identifier stays available after the request has been answered, and is also kept for a
// request without a callback.
int lastRequestId(const std::string &fn)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.lastIds.find(fn);
    return it == s.lastIds.end() ? -1 : it->second;
}

std::vector<int> pendingRequests()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<int> ids;
    for (const PendingRequest &r : s.requests)
        if (r.callback)
            ids.push_back(r.reqID);
    return ids;
}

bool answer(int reqID, const std::string &json)
{
    return deliver(reqID, json.data(), json.size());
}

bool answerFromThread(int reqID, const std::string &json)
{
    bool delivered = false;
    // Capturing by reference holds because join() comes before the return. A callback that waits
    // for the calling thread would block both.
    std::thread t([&] { delivered = deliver(reqID, json.data(), json.size()); });
    t.join();
    return delivered;
}

bool answerEmpty(int reqID)
{
    return deliver(reqID, nullptr, 0);
}

bool notifyJson(const std::string &name, int reqID, const char *json, std::size_t len)
{
    Registration found{};
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The newest registration under a name wins, as a repeated registration replaces the old.
        for (auto it = s.registrations.rbegin(); it != s.registrations.rend(); ++it) {
            if (it->name == name) {
                found = *it;
                break;
            }
        }
    }
    if (!found.callback)
        return false;
    // The cast restores the type the callback had before registration; calling one of another
    // signature this way is undefined.
    callJson(reinterpret_cast<NIF_JsonCB>(found.callback), found.context, reqID, json, len);
    return true;
}

void setCallObserver(void (*observer)(const CallInfo &call, void *data), void *data)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.observer = observer;
    s.observerData = observer ? data : nullptr;
}

void reset()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log.clear();
    s.results.clear();
    s.records.clear();
    s.registrations.clear();
    s.requests.clear();
    s.lastIds.clear();
}

} // namespace nifsim
