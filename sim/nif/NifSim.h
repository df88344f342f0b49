// Test controls of the phone-link service stand-in. Only tests and the simulated head unit
// include this header; the product never does.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "nif/NifTypes.h"

namespace nifsim {

// ---- call log: one line per NIF_ call, e.g. NIF_Poi_SrchByKeyword("café", 6) ----
std::vector<std::string> callLog();
void clearLog();
// Lines of the log that start with `prefix`.
std::vector<std::string> callsTo(const std::string &prefix);

// ---- scripted results ----
// The int that function `fn` returns from now on (default 0).
void setResult(const std::string &fn, int result);
// The bytes that synchronous call `fn` writes into the caller's record (at most its size).
void setRecord(const std::string &fn, const void *bytes, std::size_t size);
template <typename Record>
void setRecord(const std::string &fn, const Record &record) { setRecord(fn, &record, sizeof record); }
// Forgets every scripted result and record.
void resetScript();

// ---- notifications ----
struct Registration {
    std::string name;     // the registration function, e.g. "NIF_PlugInConnectionNotify"
    void *context;
    void (*callback)();   // as registered; cast to the notification's type to call it
};
std::vector<Registration> registrations();
void clearRegistrations();
// Registers `callback` under `name` as the service's registration function of that name would,
// without logging a call: for tests of tools that fire notifications (the scripted phone's
// steps) under names the product does not register yet.
void addRegistration(const std::string &name, void *context, void (*callback)());
void (*registeredCallback(const std::string &name))();

// Calls the callback registered under `name` with `args` on the calling thread.
// Returns false when nothing is registered under that name.
template <typename Fn, typename... Args>
bool fire(const std::string &name, Args &&...args)
{
    auto fn = reinterpret_cast<Fn>(registeredCallback(name));
    if (!fn)
        return false;
    fn(std::forward<Args>(args)...);
    return true;
}

// The same, on a service thread of its own; returns once the callback has returned.
template <typename Fn, typename... Args>
bool fireFromThread(const std::string &name, Args... args)
{
    bool fired = false;
    std::thread t([&] { fired = fire<Fn>(name, args...); });
    t.join();
    return fired;
}

// Calls the JSON notification registered under `name` (a callback of the request answers'
// shape, callback(context, reqID, json, len)) with its registration's context, `reqID` and
// the `len` bytes of `json`, on the calling thread. As with an answer, the text lives in a
// buffer of the service that is released once the callback returns; a null or empty `json`
// arrives as a null text of length 0, as an empty answer does. Returns false when nothing is
// registered under that name.
bool notifyJson(const std::string &name, int reqID, const char *json, std::size_t len);

// ---- requests with a JSON answer ----
// Identifier of the newest request made through `fn`, or -1.
int lastRequestId(const std::string &fn);
// Identifiers of the requests still awaiting an answer, in the order they were made.
std::vector<int> pendingRequests();
// Answers request `reqID` with `json` (its bytes, no terminator counted in len) on the calling
// thread. The answer buffer is released once the callback returns, as the service does.
// Returns false when no request with that identifier and a callback was made.
bool answer(int reqID, const std::string &json);
// The same, from a service thread of its own; returns once the callback has returned.
bool answerFromThread(int reqID, const std::string &json);
// Answers with a null text and length 0.
bool answerEmpty(int reqID);

// ---- following the calls (the simulated head unit's phone answers through this) ----
struct CallInfo {
    std::string fn;                  // e.g. "NIF_WEATHER_RequestWeather"
    int reqID;                       // identifier of a request with a JSON answer, else -1
    std::vector<std::string> texts;  // the call's text arguments, in order
    std::vector<long long> ints;     // its integer arguments, in order
};
// Called for every NIF_ call once it is logged, on the caller's thread and outside the
// stand-in's lock (the observer may answer or fire from there). Replaces any earlier observer;
// null removes it.
void setCallObserver(void (*observer)(const CallInfo &call, void *data), void *data);

// Everything above back to its initial state.
void reset();

} // namespace nifsim
