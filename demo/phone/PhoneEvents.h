// What a kind of step of the scripted phone sees of the phone that plays it, and how a feature
// makes its steps known. Every feature's steps live in a file of their own under demo/phone/
// (SessionEvents.cpp, GuidanceEvents.cpp, ...): a table of rows, each the step's event name, the
// fields it needs and the function that plays it, registered when the program loads:
//
//     namespace {
//     void roadBlock(phone::Phone &phone, const phone::Step &s) { ... }
//     const phone::EventKind kTrafficEvents[] = {
//         {"roadBlock", {"begin", "end"}, &roadBlock},
//     };
//     const phone::EventRegistrar kRegistrar(kTrafficEvents);
//     }
//
// Steps are played on the phone's thread, one at a time; what a feature keeps from one step to
// the next (the guide points, the marks) is its own state, phone.state<State>(), touched on
// that thread only. The synchronous calls' results and records are scripted with the stand-in's
// test controls (NifSim.h: nifsim::setResult, nifsim::setRecord); notifications are fired with
// phone.notify() (typed) or phone.notifyJson() (the JSON shape).
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "NifSim.h"

namespace phone {

// An int or a text field of a JSON object (the step's own fields, or an entry of a list).
inline int intOf(const QJsonObject &o, const char *key, int otherwise = 0)
{
    return o.value(QLatin1String(key)).toInt(otherwise);
}

inline QString textOf(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// Copies UTF-8 text into a fixed field, cut at a character boundary, always terminated.
template <std::size_t N>
void putText(char (&field)[N], const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    int n = std::min<int>(utf8.size(), int(N) - 1);
    while (n > 0 && n < utf8.size() && (quint8(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memset(field, 0, N);
    std::memcpy(field, utf8.constData(), std::size_t(n));
}

// One step as it is played: its fields (the call's arguments and remembered texts already put
// in, for the steps of an answer) and where it comes from, for reports ("timeline.jsonl:12",
// "phone.json: answer to NIF_Poi_SetMark, step 1").
struct Step {
    QJsonObject fields;
    QString where;

    bool has(const char *key) const { return fields.contains(QLatin1String(key)); }
    QJsonValue value(const char *key) const { return fields.value(QLatin1String(key)); }
    int number(const char *key, int otherwise = 0) const { return intOf(fields, key, otherwise); }
    QString text(const char *key) const { return textOf(fields, key); }
    QJsonArray list(const char *key) const { return value(key).toArray(); }
};

// The phone's services for its steps.
class Phone
{
public:
    // A problem in the data: printed as one "[phone] <line>" line and counted.
    virtual void report(const QString &line) = 0;
    // The bytes of a file of the data folder (`name` relative to it), or an empty array after
    // reporting what is wrong ("<name>: cannot be read (...)", "<name>: not JSON (...)").
    virtual QByteArray readDataFile(const QString &name, bool mustBeJson) = 0;
    // The path of a file of the data folder, for readers of their own (pictures).
    virtual QString dataPath(const QString &name) const = 0;
    // Hands a step to the head unit, on the thread the phone object lives on.
    virtual void toHost(const QJsonObject &step) = 0;
    // Queues `work` for the phone's thread, `afterMs` from now: what a step sets going goes on
    // by itself (a player's position moving on).
    virtual void schedule(int afterMs, std::function<void()> work) = 0;

    // Calls the notification callback registered under `name` (the registration function, as
    // "NIF_Gid_PlugInLaneNotify") with its registration's context and `args`: callback(context,
    // args...). False when nothing is registered under that name (the head unit not started).
    template <typename Fn, typename... Args>
    bool notify(const std::string &name, Args... args)
    {
        const nifsim::Registration r = registration(name);
        if (!r.callback)
            return false;
        reinterpret_cast<Fn>(r.callback)(r.context, args...);
        return true;
    }
    // Calls the JSON notification registered under `name`, callback(context, reqID, json, len),
    // with `text` (a null array: a null text of length 0). False when nothing is registered
    // under that name.
    virtual bool notifyJson(const std::string &name, int reqID, const QByteArray &text) = 0;

    // The state a feature keeps from step to step: one `State` per phone, made (value-
    // initialised) on first use. On the phone's thread only.
    template <typename State>
    State &state()
    {
        std::unique_ptr<FeatureState> &slot = stateSlot(typeid(State));
        if (!slot)
            slot = std::make_unique<Held<State>>();
        return static_cast<Held<State> &>(*slot).value;
    }

protected:
    ~Phone() = default;

    struct FeatureState {
        virtual ~FeatureState() = default;
    };
    virtual std::unique_ptr<FeatureState> &stateSlot(std::type_index type) = 0;
    // The newest registration under `name`, or one with a null callback.
    virtual nifsim::Registration registration(const std::string &name) const = 0;

private:
    template <typename State>
    struct Held : FeatureState {
        State value{};
    };
};

// Plays one step on the phone's thread.
using Play = void (*)(Phone &phone, const Step &step);

// One kind of step: the event name a step gives, the fields it cannot do without ("a|b": one
// of the two) and the function that plays it.
struct EventKind {
    const char *name;
    const char *needs[6];
    Play play;
};

// Adds a kind of step. The first of two kinds of the same name plays; the phone reports the
// second when it starts.
void registerEvent(const EventKind &kind);
// Every kind of step, in the order they were registered.
std::vector<EventKind> registeredEvents();
// Whether steps of this event are the head unit's (screen, shot, invoke, key), which the host
// plays, rather than the phone's.
bool isHostEvent(const QString &event);

// Registers a table of kinds when the program loads: one static instance per events file.
struct EventRegistrar {
    template <std::size_t N>
    explicit EventRegistrar(const EventKind (&kinds)[N])
    {
        for (const EventKind &k : kinds)
            registerEvent(k);
    }
};

} // namespace phone
