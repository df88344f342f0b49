// Inside of the phone-link service stand-in: what every NIF_ function of it uses.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "nif/NifTypes.h"

struct NaviPos;

namespace nifsim::core {

// A position handed to the service, for the log line: "{iLon=1, iLat=2}" or "null".
std::string summary(const NaviPos *pos);

// One call to the service: collects the arguments for the log line, then ends the call with
// the scripted result.
class Call
{
public:
    explicit Call(const char *fn);

    Call &arg(long long value);
    Call &arg(unsigned long long value);
    Call &arg(int value) { return arg(static_cast<long long>(value)); }
    Call &arg(unsigned value) { return arg(static_cast<unsigned long long>(value)); }
    Call &arg(double value);
    // A text given with its byte length (quoted in the log); a null text logs as null.
    Call &text(const char *bytes, int len);
    // A NUL-terminated text.
    Call &text(const char *str);
    Call &ptr(const void *p);
    // A record passed in, summarised by the caller (e.g. "{x=1, y=2}").
    Call &record(const std::string &summary);

    // Logs the call and returns its scripted result. When a record is scripted for this
    // function and `out` is not null, copies it into `out` (at most `size` bytes).
    int done(void *out = nullptr, std::size_t size = 0);
    // Logs a request with a JSON answer and remembers its callback for nifsim::answer().
    int request(int reqID, void *context, NIF_JsonCB callback);
    // Logs a notification registration and remembers the callback for nifsim::fire().
    int registration(void *context, void (*callback)());

private:
    std::string m_fn;
    std::string m_args;
    std::vector<std::string> m_texts;
    std::vector<long long> m_ints;
    int m_reqID = -1;
};

// A call that fills the caller's record: logs the pointer, then copies the scripted record.
template <typename Record>
int fill(const char *fn, Record *out)
{
    return Call(fn).ptr(out).done(out, out ? sizeof *out : 0);
}

// Registers a notification callback of any type under `fn`, as the service's
// NIF_..._PlugIn...Notify(context, callback) functions do.
template <typename Callback>
int registerNotify(const char *fn, void *context, Callback callback)
{
    return Call(fn).ptr(context).registration(context, reinterpret_cast<void (*)()>(callback));
}

// Script of a call that hands out a range of a list: the list's length, the count to report
// (0: the number of entries written; any other value is reported as it stands, as by a phone
// that misreports), then the list's entries.
template <typename Entry, int N>
struct RangeScript {
    int iTotal;
    int iReportedGot;
    Entry astEntry[N];
};

// A call fn(start, count, entries, got) over the scripted list: writes its entries from `start`
// on, at most `count`, and reports the count through `got`.
template <typename Entry, int N>
int rangeCall(const char *fn, int start, int count, Entry *entries, int *got)
{
    std::vector<RangeScript<Entry, N>> script(1);   // zeroed, on the heap
    const int result = Call(fn).arg(start).arg(count).ptr(entries).ptr(got)
                           .done(script.data(), sizeof(RangeScript<Entry, N>));
    const int total = std::clamp(script[0].iTotal, 0, N);
    int n = 0;
    if (entries && start >= 0 && start < total && count > 0)
        n = std::min(count, total - start);
    if (n > 0)
        std::memcpy(entries, &script[0].astEntry[start], sizeof(Entry) * static_cast<std::size_t>(n));
    if (got)
        *got = script[0].iReportedGot != 0 ? script[0].iReportedGot : n;
    return result;
}

} // namespace nifsim::core

// Defines a notification registration of the service: NIF_NOTIFY(NIF_X_PlugInYNotify, CallbackType).
#define NIF_NOTIFY(fn, Callback) \
    int fn(void *context, Callback callback) { return nifsim::core::registerNotify(#fn, context, callback); }
