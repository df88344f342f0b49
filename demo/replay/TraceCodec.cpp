/*
 * Turns recorded trace events back into what a replay needs: a call's return value and the memory
 * it wrote, a call's arguments, and a callable that hands recorded arguments to a callback. Each
 * row of TAVREL_TRACE_ROWS yields one RowCodec, whose functions are templates unfolded over the
 * parameter types of that row's function; rowOf finds a row by name and codecOf gives its codec.
 * Decoders return false with the reason in `error` and may then leave outputs half filled, so
 * outputs count only after true. In decoded arguments a null QByteArray stands for a null pointer,
 * an empty one for zero bytes.
 */
#include "TraceCodec.h"

#include <QJsonObject>

#include <cstring>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "TraceRecords.h"
#include "TraceTable.h"
#include "TraceTypes.h"

namespace replay {

using namespace tavrel::trace;

namespace {

// The stand-in's scripted lists (NIF_Gid_GetTourData, NIF_Tmc_GetData) hold at most this many
// entries; a recorded range beyond them is played cut.
constexpr int kStandInListEntries = 64;

// A base64 string of the trace (a record's bytes, its entries, a payload).
bool base64(const QJsonValue &v, QByteArray &bytes, QString &error)
{
    if (!v.isString()) {
        error = QStringLiteral("base64 text was expected");
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        error = QStringLiteral("its base64 is damaged");
        return false;
    }
    // Zero bytes must not come out as a null array, which the callers take for a null pointer.
    bytes = decoded.decoded.isNull() ? QByteArray("") : decoded.decoded;
    return true;
}

bool number(const QJsonValue &v, double &out, QString &error)
{
    if (!v.isDouble()) {
        error = QStringLiteral("a number was expected");
        return false;
    }
    out = v.toDouble();
    return true;
}

void appendInt(QByteArray &to, int v)
{
    to.append(reinterpret_cast<const char *>(&v), sizeof v);
}

// ---- what a call wrote: the stand-in's script of the call ----

// A range of entries as the stand-in's scripted lists give it: the list's length, the count to
// report, then the entries from the list's start (those before `start` zero).
template <typename Entry>
bool rangeScript(const QJsonValue &range, int start, const QJsonValue &got, QByteArray &script, QString &error)
{
    const QJsonObject o = range.toObject();
    if (o.value(QLatin1String("type")).toString() != QLatin1String(Record<Entry>::desc.name)) {
        error = QStringLiteral("an array of %1 was expected").arg(QLatin1String(Record<Entry>::desc.name));
        return false;
    }
    QByteArray entries;
    if (!base64(o.value(QLatin1String("base64")), entries, error))
        return false;
    const int count = o.value(QLatin1String("count")).toInt(-1);
    // A missing count reads as -1 and fails here. The bytes are measured with this build's sizeof
    // and copied without layout conversion, so a range's entries must have the same layout in the
    // recording build.
    if (count < 0 || entries.size() != count * int(sizeof(Entry))) {
        error = QStringLiteral("the array's count does not match its bytes");
        return false;
    }
    if (start < 0 || start + count > kStandInListEntries) {
        error = QStringLiteral("entries %1 to %2 lie beyond the %3 the phone-link stand-in plays")
                    .arg(start).arg(start + count - 1).arg(kStandInListEntries);
        return false;
    }
    // With start 2, three entries and got 3, the script is 5, 3, two zero entries, then the three
    // recorded ones. Each entry thus keeps the index it had in the full list.
    appendInt(script, start + count);
    appendInt(script, got.toInt(0));
    script.append(QByteArray(start * int(sizeof(Entry)), '\0'));
    script.append(entries);
    return true;
}

template <std::size_t I, typename Tuple>
bool writtenBy(const TraceEvent &e, int pointerBytes, const Rules &rules, QByteArray &script, bool &any,
               QString &error)
{
    using T = std::tuple_element_t<I, Tuple>;
    const QJsonValue v = e.args.at(int(I));
    if constexpr (std::is_same_v<T, int *>) {
        double n = 0;
        if (!v.isNull() && !number(v, n, error))
            return false;
        // Null is written as 0 and not left out, so that later values keep their offsets.
        appendInt(script, int(n));
        any = true;
    } else if constexpr (isRecordPointer<T>) {
        using R = std::remove_cv_t<std::remove_pointer_t<T>>;
        any = true;
        if constexpr (rangeAt<Tuple, I>()) {
            if (rules.range) {
                // A range has its start two parameters before it and the count to report one
                // after. A null range adds nothing, unlike a null record below, which adds its
                // size in zeros.
                const int start = I > 1 ? e.args.at(int(I) - 2).toInt(0) : 0;
                return v.isNull() || rangeScript<R>(v, start, e.args.at(int(I) + 1), script, error);
            }
        }
        if (v.isNull()) {
            script.append(QByteArray(int(sizeof(R)), '\0'));
            return true;
        }
        // The record's entries are decoded and checked but not put in the script, which takes the
        // record's own bytes alone.
        QByteArray bytes;
        std::vector<QByteArray> entries;
        if (!decodeRecord(v, Record<R>::desc, pointerBytes, bytes, entries, error))
            return false;
        script.append(bytes);
    }
    return true;
}

template <typename Tuple, std::size_t... I>
bool writtenByAll(const TraceEvent &e, [[maybe_unused]] int pointerBytes, [[maybe_unused]] const Rules &rules,
                  [[maybe_unused]] QByteArray &script, [[maybe_unused]] bool &any, [[maybe_unused]] QString &error,
                  std::index_sequence<I...>)
{
    return (writtenBy<I, Tuple>(e, pointerBytes, rules, script, any, error) && ...);
}

// ---- a request's arguments, as the stand-in's call observer gives them ----

template <std::size_t I, typename Tuple>
bool argumentOf(const TraceEvent &e, bool request, Arguments &a, QString &error)
{
    using T = std::tuple_element_t<I, Tuple>;
    const QJsonValue v = e.args.at(int(I));
    if constexpr (isText<T>) {
        QByteArray text;
        if (!decodeBytes(v, text, error))
            return false;
        a.texts.push_back(textToTerminator(std::string(text.constData(), std::size_t(text.size()))));
    } else if constexpr (std::is_same_v<T, NIF_JsonCB>) {
        a.answered = v.isBool() && v.toBool();
    } else if constexpr (std::is_integral_v<T>) {
        double n = 0;
        if (!number(v, n, error))
            return false;
        // A request's first parameter is its id and is kept apart, so `ints` begins with the
        // integers after it; for other calls an integer in first place goes into `ints` too.
        if (I == 0 && request)
            a.reqID = int(n);
        else
            a.ints.push_back(static_cast<long long>(n));
    }
    return true;
}

template <typename Tuple, std::size_t... I>
bool argumentsOfAll(const TraceEvent &e, [[maybe_unused]] bool request, [[maybe_unused]] Arguments &a,
                    [[maybe_unused]] QString &error, std::index_sequence<I...>)
{
    return (argumentOf<I, Tuple>(e, request, a, error) && ...);
}

// ---- a delivery's arguments, held for the call ----

template <typename T, typename = void>
struct Held;

// A Held keeps one decoded callback argument: decode() fills it from the trace, get() gives what
// to pass. Pointers from get(), the context aside, lead into the Held itself, so it must outlive
// the callback.
template <typename T>
struct Held<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    T value{};
    bool decode(const QJsonValue &v, int, QString &error)
    {
        double n = 0;
        if (!number(v, n, error))
            return false;
        value = static_cast<T>(n);
        return true;
    }
    T get(void *) { return value; }
};

// The context: the one the library registered with, whatever the trace says.
template <>
struct Held<void *> {
    bool decode(const QJsonValue &, int, QString &) { return true; }
    void *get(void *context) { return context; }
};

template <>
struct Held<char *> {
    QByteArray text;   // terminated, for callbacks that read to the terminator
    bool decode(const QJsonValue &v, int, QString &error)
    {
        if (!decodeBytes(v, text, error))
            return false;
        // Appending to a null array would make it non-null, and the callback would get "" where
        // the trace has null.
        if (!text.isNull())
            text.append('\0');
        return true;
    }
    char *get(void *) { return text.isNull() ? nullptr : text.data(); }
};

template <>
struct Held<int *> {
    int value = 0;
    bool null = true;
    bool decode(const QJsonValue &v, int, QString &error)
    {
        null = v.isNull();
        double n = 0;
        if (!null && !number(v, n, error))
            return false;
        value = int(n);
        return true;
    }
    int *get(void *) { return null ? nullptr : &value; }
};

template <typename R>
struct Held<R *, std::enable_if_t<isRecordPointer<R *>>> {
    QByteArray bytes;
    std::vector<QByteArray> entries;
    bool decode(const QJsonValue &v, int pointerBytes, QString &error)
    {
        return v.isNull() || decodeRecord(v, Record<R>::desc, pointerBytes, bytes, entries, error);
    }
    R *get(void *)
    {
        if (bytes.isNull())
            return nullptr;
        const RecordDesc &desc = Record<R>::desc;
        // The decoder leaves pointer fields zero; here each is set to its entries' buffer in this
        // process, or to null where the trace had none. The offsets are this build's, since
        // `bytes` is already converted.
        if (desc.pointeeCount > 0) {
            const Layout layout = layoutOf(desc.fields, desc.fieldCount, sizeof(void *));
            for (int i = 0; i < desc.pointeeCount; ++i) {
                char *p = entries[std::size_t(i)].isNull() ? nullptr : entries[std::size_t(i)].data();
                std::memcpy(bytes.data() + layout.offsets[desc.pointees[i].field], &p, sizeof p);
            }
        }
        return reinterpret_cast<R *>(bytes.data());
    }
};

template <typename Callback>
struct Deliver;

template <typename Ret, typename... B>
struct Deliver<Ret (*)(B...)> {
    using Callback = Ret (*)(B...);

    static bool make(const TraceEvent &e, int pointerBytes, Delivery &delivery, QString &error)
    {
        // Shared, so that copies of the delivery use one set of arguments, which lives as long as
        // the last copy and no longer needs the event.
        auto held = std::make_shared<std::tuple<Held<B>...>>();
        if (!decodeAll(e, pointerBytes, *held, error, std::index_sequence_for<B...>{}))
            return false;
        // The callback arrives without its type and is cast back to the row's; calling a function
        // of another type this way would be undefined behaviour.
        delivery = [held](void *context, void (*callback)()) {
            std::apply([&](auto &...h) { reinterpret_cast<Callback>(callback)(h.get(context)...); }, *held);
        };
        return true;
    }

    template <std::size_t... I>
    static bool decodeAll(const TraceEvent &e, int pointerBytes, std::tuple<Held<B>...> &held, QString &error,
                          std::index_sequence<I...>)
    {
        return (std::get<I>(held).decode(e.args.at(int(I)), pointerBytes, error) && ...);
    }
};

// ---- one codec per row ----

template <Kind K, int R, typename F>
struct CodecOf;

template <Kind K, int R, typename Ret, typename... A>
struct CodecOf<K, R, Ret(A...)> {
    using Tuple = std::tuple<A...>;
    static constexpr bool kRequest = K == Kind::Call && jsonCallbackIndex<A...>() >= 0;

    static bool outcome(const TraceEvent &e, int pointerBytes, Outcome &o, QString &error)
    {
        if constexpr (!std::is_void_v<Ret>) {
            double n = 0;
            if (!number(e.ret, n, error)) {
                error = QStringLiteral("its return value: ") + error;
                return false;
            }
            o.ret = int(n);
        }
        QByteArray script;
        bool any = false;
        if (!writtenByAll<Tuple>(e, pointerBytes, kRows[R].rules, script, any, error, std::index_sequence_for<A...>{}))
            return false;
        o.hasRecord = any;
        o.record = script;
        return true;
    }

    static bool arguments(const TraceEvent &e, Arguments &a, QString &error)
    {
        return argumentsOfAll<Tuple>(e, kRequest, a, error, std::index_sequence_for<A...>{});
    }

    static bool delivery(const TraceEvent &e, int pointerBytes, Delivery &d, QString &error)
    {
        // The callback is taken to be the registering function's last parameter; a row with
        // another type in that place would not compile, as Deliver is defined for function
        // pointers alone.
        if constexpr (K == Kind::Notify) {
            using Callback = std::tuple_element_t<sizeof...(A) - 1, Tuple>;
            return Deliver<Callback>::make(e, pointerBytes, d, error);
        } else {
            error = QStringLiteral("a call is not delivered");
            return false;
        }
    }

    static int deliveryArguments()
    {
        if constexpr (K == Kind::Notify)
            return int(callbackArguments(std::tuple_element_t<sizeof...(A) - 1, Tuple>{}));
        else
            return kRequest ? 4 : 0;
    }

    template <typename CRet, typename... B>
    static constexpr std::size_t callbackArguments(CRet (*)(B...)) { return sizeof...(B); }

    static RowCodec make()
    {
        return RowCodec{int(sizeof...(A)), deliveryArguments(), kRequest, &outcome, &arguments, &delivery};
    }
};

// Built on first use, one codec per row in table order. codecOf takes the row number as index, so
// Row must number the rows in that same order. decltype reads a library function's type without
// calling it.
const std::vector<RowCodec> &codecs()
{
    static const std::vector<RowCodec> all = {
#define TAVREL_TRACE_CODEC(kind, lib, name, ret, params, rules) CodecOf<Kind::kind, Row::name, decltype(name)>::make(),
        TAVREL_TRACE_ROWS(TAVREL_TRACE_CODEC)
#undef TAVREL_TRACE_CODEC
    };
    return all;
}

} // namespace

std::string textToTerminator(const std::string &text)
{
    // "ab\0cd" gives "ab"; without a terminator find returns npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

// `row` must be a valid row number: rowOf's -1 for an unknown name has to be handled before coming
// here.
const RowCodec &codecOf(int row)
{
    return codecs()[std::size_t(row)];
}

int rowOf(const std::string &name)
{
    static const std::unordered_map<std::string, int> rows = [] {
        std::unordered_map<std::string, int> m;
        for (int r = 0; r < Row::Count; ++r)
            m.emplace(kRows[r].name, r);
        return m;
    }();
    const auto it = rows.find(name);
    return it == rows.end() ? -1 : it->second;
}

// null becomes a null array, a text its UTF-8 bytes, {"base64": ...} the decoded bytes. The last
// two are not null even when empty, which lets callers tell a null pointer from an empty text.
bool decodeBytes(const QJsonValue &value, QByteArray &bytes, QString &error)
{
    if (value.isNull()) {
        bytes = QByteArray();
        return true;
    }
    if (value.isString()) {
        bytes = value.toString().toUtf8();
        if (bytes.isNull())
            bytes = QByteArray("");
        return true;
    }
    if (!value.isObject()) {
        error = QStringLiteral("a text, {\"base64\": ...} or null was expected");
        return false;
    }
    return base64(value.toObject().value(QLatin1String("base64")), bytes, error);
}

bool decodeRecord(const QJsonValue &value, const RecordDesc &desc, int pointerBytes, QByteArray &bytes,
                  std::vector<QByteArray> &entries, QString &error)
{
    const QJsonObject o = value.toObject();
    const QString type = o.value(QLatin1String("type")).toString();
    if (type != QLatin1String(desc.name)) {
        error = QStringLiteral("a %1 was expected, not %2").arg(QLatin1String(desc.name),
                                                                type.isEmpty() ? QStringLiteral("this") : type);
        return false;
    }
    QByteArray recorded;
    if (!base64(o.value(QLatin1String("base64")), recorded, error))
        return false;
    // The size is checked against the layout for the recording's pointer size, so a record that
    // does not fit is refused before fields are copied from wrong offsets.
    const std::uint32_t expected = recordBytes(desc, std::uint32_t(pointerBytes));
    if (std::uint32_t(recorded.size()) != expected) {
        error = QStringLiteral("its %1 holds %2 bytes, not the %3 of a build with %4-byte pointers")
                    .arg(QLatin1String(desc.name)).arg(recorded.size()).arg(expected).arg(pointerBytes);
        return false;
    }
    if (!desc.fields) {
        bytes = recorded;
        return true;
    }
    // Field by field from the recorded layout into this build's; pointers are set by the caller.
    const Layout from = layoutOf(desc.fields, desc.fieldCount, std::uint32_t(pointerBytes));
    // The two layouts differ when pointer sizes do: with an int, a pointer and an int, the second
    // int usually lies at 8 with 4-byte pointers and at 16 with 8-byte ones, so one copy of the
    // whole record would mix up its fields.
    const Layout to = layoutOf(desc.fields, desc.fieldCount, sizeof(void *));
    bytes = QByteArray(int(to.bytes), '\0');
    for (int i = 0; i < desc.fieldCount; ++i) {
        const Field &f = desc.fields[i];
        // A recorded address means nothing in this process; the field stays zero.
        if (f.kind == FieldKind::Pointer)
            continue;
        const std::uint32_t n = f.kind == FieldKind::Int32 ? 4 : f.bytes;
        std::memcpy(bytes.data() + to.offsets[i], recorded.constData() + from.offsets[i], n);
    }
    entries.assign(desc.pointeeCount, QByteArray());
    for (int i = 0; i < desc.pointeeCount; ++i) {
        const Pointee &p = desc.pointees[i];
        const QJsonValue pointee = o.value(QLatin1String(p.name));
        // A key absent from the object is undefined, not null, and so fails as missing base64 text
        // instead of passing for a null pointer.
        if (pointee.isNull())
            continue;   // no entries: a null pointer
        QByteArray given;
        if (!base64(pointee, given, error)) {
            error = QStringLiteral("%1: %2").arg(QLatin1String(p.name), error);
            return false;
        }
        std::uint32_t wanted = p.max;
        if (p.follow == Follow::Count) {
            std::int32_t count = 0;
            std::memcpy(&count, bytes.constData() + to.offsets[p.countField], sizeof count);
            // Kept within 0 and p.max: with a max of 8, a count of -1 wants no entries, 5 wants 5
            // and 12 wants 8.
            wanted = count <= 0 ? 0 : std::uint32_t(count) < p.max ? std::uint32_t(count) : p.max;
        }
        // With a max of 8 and 12-byte entries, up to 96 bytes pass, in steps of 12. If the record
        // counts 5 and the trace holds 3, the 36 bytes are padded to 60, so that a reader going by
        // the count stays inside the buffer.
        const std::uint32_t most = p.max * p.entryBytes;
        if (std::uint32_t(given.size()) > most || given.size() % int(p.entryBytes) != 0) {
            error = QStringLiteral("%1 holds %2 bytes, not whole %3 entries within %4").arg(QLatin1String(p.name))
                        .arg(given.size()).arg(QLatin1String(p.entryType)).arg(p.max);
            return false;
        }
        // As many entries as the record says are there, whatever the trace held of them.
        if (std::uint32_t(given.size()) < wanted * p.entryBytes)
            given.append(QByteArray(int(wanted * p.entryBytes) - given.size(), '\0'));
        entries[std::size_t(i)] = given;
    }
    return true;
}

} // namespace replay
