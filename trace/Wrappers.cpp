// The recorder's definition of every row of TraceTable.h: one piece of code per calling style,
// walked over the table.
//
//  - A call is forwarded with its arguments as given, then recorded with what it returned and
//    what the service wrote into its records. A request's callback is replaced by a trampoline
//    of the request's row standing for that callback (a row has a few, one per callback the
//    library gives it: a request may be answered through either of two callbacks); the
//    trampoline records the answer and calls the callback with the context, identifier and
//    text the service gave. The context is handed on untouched.
//  - A registration keeps the library's callback in its row's slot and registers the row's
//    trampoline instead, which records every delivery, then calls the callback it finds there.
//    A delivery is recorded before the library's callback runs, so that what the callback calls
//    follows it in the trace.
// Arguments are read by their types and the row's rules (TraceTable.h), records by their
// descriptions (TraceRecords.h), and never past what they say.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Recorder.h"
#include "TraceRecords.h"
#include "TraceTable.h"
#include "TraceTypes.h"

namespace tavrel::trace {

namespace {

// What the values before one said, for the rules that look back.
struct Seen {
    bool flagSet = false;   // the last int * pointed at a value other than 0
};

std::uint32_t lengthOf(int len)
{
    return len > 0 ? std::uint32_t(len) : 0;
}

template <typename R>
void putRecord(EventPieces &e, const R *record, const Seen &seen)
{
    if (!record) {
        e.tag(Tag::Null);
        return;
    }
    const RecordDesc &desc = Record<R>::desc;
    e.tag(Tag::Record);
    e.put(&desc);
    e.put(std::uint32_t(sizeof(R)));
    e.refer(record, sizeof(R));
    if (desc.pointeeCount == 0)
        return;
    const Layout layout = layoutOf(desc.fields, desc.fieldCount, sizeof(void *));
    const char *bytes = reinterpret_cast<const char *>(record);
    for (int i = 0; i < desc.pointeeCount; ++i) {
        const Pointee &p = desc.pointees[i];
        const void *entries = nullptr;
        std::memcpy(&entries, bytes + layout.offsets[p.field], sizeof entries);
        std::uint32_t count = p.max;
        bool follow = entries != nullptr;
        if (p.follow == Follow::Count) {
            std::int32_t n = 0;
            std::memcpy(&n, bytes + layout.offsets[p.countField], sizeof n);
            count = n <= 0 ? 0 : std::uint32_t(n) < p.max ? std::uint32_t(n) : p.max;
        } else if (p.follow == Follow::FixedWhenFlagSet) {
            follow = follow && seen.flagSet;
        }
        if (!follow) {
            e.put(kNotFollowed);
            continue;
        }
        e.put(std::uint32_t(count * p.entryBytes));
        e.refer(entries, std::size_t(count) * p.entryBytes);
    }
}

// Value I of `values`, as its type and the row's rules say.
template <std::size_t I, typename Tuple>
void putValue(EventPieces &e, const Rules &rules, const Tuple &values, Seen &seen)
{
    using T = std::tuple_element_t<I, Tuple>;
    const T &v = std::get<I>(values);
    if constexpr (isText<T>) {
        std::uint32_t n;
        if constexpr (typeAt<Tuple, I + 1, int>())
            n = rules.terminated & (1u << I) ? std::uint32_t(v ? strnlen(v, textLimitOf(rules)) : 0)
                                             : lengthOf(std::get<I + 1>(values));
        else
            n = std::uint32_t(v ? strnlen(v, textLimitOf(rules)) : 0);
        if (!v) {
            e.tag(Tag::Null);
        } else {
            e.tag(Tag::Text);
            e.put(n);
            e.refer(v, n);
        }
    } else if constexpr (std::is_same_v<T, void *>) {
        if constexpr (typeAt<Tuple, I + 1, int>()) {
            if (rules.payload && v) {
                const std::uint32_t n = lengthOf(std::get<I + 1>(values));
                e.tag(Tag::Payload);
                e.put(n);
                e.refer(v, n);
                return;
            }
        }
        e.tag(v ? Tag::Opaque : Tag::Null);
    } else if constexpr (std::is_same_v<T, void **>) {
        e.tag(!v ? Tag::Null : *v ? Tag::Stored : Tag::Unstored);
    } else if constexpr (isFunction<T>) {
        e.tag(v ? Tag::Opaque : Tag::Null);
    } else if constexpr (std::is_same_v<T, int *>) {
        if (!v) {
            e.tag(Tag::Null);
        } else {
            e.tag(Tag::Int);
            e.put(std::int64_t(*v));
            seen.flagSet = *v != 0;
        }
    } else if constexpr (std::is_pointer_v<T>) {
        using R = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (rangeAt<Tuple, I>()) {
            if (rules.range) {
                // As many entries as the service says it wrote, never more than were asked for.
                const int asked = std::get<I - 1>(values);
                const int *got = std::get<I + 1>(values);
                const int n = got ? *got : 0;
                const std::uint32_t count = !v || n <= 0 || asked <= 0 ? 0 : std::uint32_t(n < asked ? n : asked);
                e.tag(Tag::Array);
                e.put(&Record<R>::desc);
                e.put(count);
                e.refer(v, std::size_t(count) * sizeof(R));
                return;
            }
        }
        putRecord(e, v, seen);
    } else if constexpr (std::is_floating_point_v<T>) {
        e.tag(Tag::Real);
        e.put(double(v));
    } else if constexpr (std::is_signed_v<T>) {
        e.tag(Tag::Int);
        e.put(std::int64_t(v));
    } else {
        e.tag(Tag::Unsigned);
        e.put(std::uint64_t(v));
    }
}

template <typename Tuple, std::size_t... I>
void putValues(EventPieces &e, const Rules &rules, const Tuple &values, Seen &seen, std::index_sequence<I...>)
{
    ((putValue<I>(e, rules, values, seen), e.value()), ...);
}

// Records one event of row `row`: its arguments and, when given, what it returned.
template <typename Ret, typename... A>
void record(int row, Direction direction, std::int64_t nanos, const std::tuple<A...> &args, const Ret *result)
{
    EventPieces e(std::uint16_t(row), direction, threadId(), nanos);
    Seen seen;
    const Rules &rules = kRows[row].rules;
    putValues(e, rules, args, seen, std::index_sequence_for<A...>{});
    if constexpr (!std::is_void_v<Ret>) {
        if (result) {
            putValue<0>(e, rules, std::tuple<Ret>(*result), seen);
            e.returnValue();
        }
    }
    queue(e);
}

// ---- requests: the answers' trampolines ----

// Callbacks a request row can stand in for; a row given more answers through its callbacks
// unrecorded (said once).
constexpr int kAnswerSlots = 4;

template <int R>
struct Answers {
    static inline std::atomic<NIF_JsonCB> callbacks[kAnswerSlots];

    template <int K>
    static void deliver(void *context, int reqID, char *json, int len)
    {
        const NIF_JsonCB callback = callbacks[K].load(std::memory_order_acquire);
        if (recording())
            record<void>(R, Direction::In, nanosSinceStart(), std::tuple<void *, int, char *, int>(context, reqID, json, len),
                         nullptr);
        if (callback)
            callback(context, reqID, json, len);
    }

    static constexpr NIF_JsonCB kTrampolines[kAnswerSlots] = {&deliver<0>, &deliver<1>, &deliver<2>, &deliver<3>};

    // The trampoline standing for `callback`, or `callback` itself when every slot stands for
    // another.
    static NIF_JsonCB trampoline(NIF_JsonCB callback)
    {
        for (int k = 0; k < kAnswerSlots; ++k)
            if (callbacks[k].load(std::memory_order_acquire) == callback)
                return kTrampolines[k];
        static std::mutex mutex;
        std::lock_guard<std::mutex> lock(mutex);
        for (int k = 0; k < kAnswerSlots; ++k) {
            const NIF_JsonCB held = callbacks[k].load(std::memory_order_acquire);
            if (held == callback)
                return kTrampolines[k];
            if (!held) {
                callbacks[k].store(callback, std::memory_order_release);
                return kTrampolines[k];
            }
        }
        static bool said = false;
        if (!said) {
            said = true;
            std::fprintf(stderr, "[trace] %s: answered through more than %d callbacks; the others are not recorded\n",
                         kRows[R].name, kAnswerSlots);
        }
        return callback;
    }
};

// ---- notifications: the deliveries' trampolines ----

template <int R, typename Callback>
struct Deliveries;

template <int R, typename Ret, typename... B>
struct Deliveries<R, Ret (*)(B...)> {
    using Callback = Ret (*)(B...);
    static inline std::atomic<Callback> original{nullptr};

    static Ret deliver(B... b)
    {
        const Callback callback = original.load(std::memory_order_acquire);
        if (recording())
            record<void>(R, Direction::In, nanosSinceStart(), std::tuple<B...>(b...), nullptr);
        if (callback)
            return callback(b...);
        if constexpr (!std::is_void_v<Ret>)
            return Ret();
    }
};

// Without the platform's function the call fails as a service that is not there would.
template <typename Ret>
Ret unavailable()
{
    if constexpr (!std::is_void_v<Ret>)
        return Ret(-1);
}

// The library's callbacks the service is given instead: for a request, the trampoline of its
// row standing for its callback; for a registration, its row's trampoline, the callback kept
// in the row's slot.
template <Kind K, int R, typename... A>
void replaceCallback(std::tuple<A...> &args)
{
    if constexpr (K == Kind::Call) {
        constexpr int at = jsonCallbackIndex<A...>();
        if constexpr (at >= 0) {
            NIF_JsonCB &callback = std::get<at>(args);
            if (callback)
                callback = Answers<R>::trampoline(callback);
        }
    } else {
        auto &callback = std::get<sizeof...(A) - 1>(args);
        using Callback = std::remove_reference_t<decltype(callback)>;
        Deliveries<R, Callback>::original.store(callback, std::memory_order_release);
        if (callback)
            callback = &Deliveries<R, Callback>::deliver;
    }
}

template <Kind K, int R, typename F>
struct Wrap;

template <Kind K, int R, typename Ret, typename... A>
struct Wrap<K, R, Ret(A...)> {
    static Ret call(A... a)
    {
        const auto real = reinterpret_cast<Ret (*)(A...)>(realFunction(R));
        if (!real)
            return unavailable<Ret>();
        if (!recording())
            return real(a...);
        const std::int64_t start = nanosSinceStart();
        std::tuple<A...> forwarded(a...);
        replaceCallback<K, R>(forwarded);
        if constexpr (std::is_void_v<Ret>) {
            std::apply(real, forwarded);
            record<void>(R, Direction::Out, start, std::tuple<A...>(a...), nullptr);
        } else {
            const Ret result = std::apply(real, forwarded);
            record(R, Direction::Out, start, std::tuple<A...>(a...), &result);
            return result;
        }
    }
};

} // namespace
} // namespace tavrel::trace

// ---- the definitions, one per row ----

#define TAVREL_TRACE_DEFINE(kind, lib, name, ret, params, rules) \
    extern "C" __attribute__((visibility("default"))) ret name(TAVREL_TRACE_PARAMS params) \
    { \
        return tavrel::trace::Wrap<tavrel::trace::Kind::kind, tavrel::trace::Row::name, decltype(name)>::call( \
            TAVREL_TRACE_NAMES params); \
    }

TAVREL_TRACE_ROWS(TAVREL_TRACE_DEFINE)
