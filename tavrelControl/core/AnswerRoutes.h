// The road of every online answer.
//
// An answer of the phone is one row of a table, an AnswerRoute: the gate that lets it through,
// the record kind it is parsed as (with its status rule and count word), the member that holds
// the parsed record, and one small finish function that emits the feature's end signal. One
// engine walks the rows:
//
//   1. the QML method takes an identifier (tavrel::takeRequestId) and makes the request with
//      the route's callback;
//   2. the callback, on the service's thread, is a one-liner: tavrel::postAnswer(route, ...)
//      copies the text and decides at once whether the answer is current, stale or empty
//      (erasing its identifier from the pending list);
//   3. on the controller's thread runAnswer() logs the route's line, applies the gate, lets a
//      current answer replace the held record (HeldRecord::parse, ParsedRecords.h) and calls
//      the finish function with the outcome;
//   4. QML then reads a model property; the feature library builds the rows from the held
//      record with tavrel::buildModel (ModelColumns.h).
#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

#include "core/ParsedRecords.h"
#include "core/RequestIds.h"

namespace tavrel {

// An answer of the service, copied off the service's buffer, with the verdict of its arrival.
struct JsonAnswer {
    void *context = nullptr;
    int reqID = 0;
    QByteArray json;        // exactly the `len` bytes the service handed over, NUL-terminated
    int len = 0;            // the length the service gave, as it gave it (logged by the route's line)
    bool empty = true;      // null text or a length of 0 (or less)
    // Decided when the answer arrived: Stale, Empty or Current, and the newest identifier of
    // that moment (the "location ID" of the route's line).
    AnswerState verdict = AnswerState::Empty;
    int newest = 0;
};

// What a request callback received, copied (never more than `len` bytes), with the verdict
// decided at once with `flags` (decideAtArrival, RequestIds.h). Called on the service's thread.
JsonAnswer arrivedAnswer(void *context, int reqID, const char *json, int len, int flags);

// Logs `logFormat` for an answer (a printf format taking reqID, iReqId, len and the JSON text,
// in that order; iReqId as it was at arrival, the length as the service gave it, the text as
// copied, "" when there is none). A null format logs nothing.
void logAnswer(const JsonAnswer &answer, const char *logFormat);

// Which answers a route parses, and which reach its finish function.
enum class Gate {
    Current,            // stale answers are dropped; empty ones reach finish unparsed
    CurrentAndData,     // stale and empty answers are dropped: neither parsed nor finished
    CurrentWithText,    // every answer reaches finish; only a current one with text is parsed
    Any,                // staleness is not judged: every answer reaches finish as it came
};

// What became of the answer's text on the road.
enum class Parse {
    NotRun,     // not parsed: stale, empty, or a route without a record kind
    Failed,     // the text did not parse; the held record stays as it was
    Kept,       // parsed and held; `result` tells its status (0, or the status rule's failure)
};

// What finish learns about an answer.
struct AnswerOutcome {
    const JsonAnswer &answer;
    AnswerState state;     // as the gate saw it (Current, Stale or Empty)
    int result;            // -2 unless parsed; ParseFailed (-1) when the text did not parse; else
                           // the held record's status (0, -1 or -2 by the kind's status rule)
    int count;             // entries of the record held after the gate, of the route's kind: the
                           // new one when kept, else the one held before (0 when none is)
    Parse parse;

    // A new record is held, whatever its status.
    bool kept() const { return parse == Parse::Kept; }
    // A new record is held and its status is a failure (told apart from a text that did not
    // parse, which leaves the previous record).
    bool statusFailed() const { return kept() && result != RecordKept; }
    // A new record is held and reports success.
    bool succeeded() const { return kept() && result == RecordKept; }
};

// ---- what QML gets of an answer ----
// Declared with each route for the checks that hold every answer to its route (the JSON answer
// fuzz harness walks routeTables()); the road itself does not read them.

// How many end signals one answer that reaches finish gives (an answer its gate drops gives
// none).
enum class EndCount {
    None,
    One,          // exactly one
    AtMostOne,    // one, or none (an answer finish passes over in silence)
    OneOrMore,    // at least one, and each of the route's end signals at most once
    NoneOrMore,   // none, one or more, each of the route's end signals at most once (an answer
                  // finish passes over in silence, or one that reports several things)
};

struct AnswerEnds {
    EndCount count = EndCount::One;
    // The controller's signals finish may end with, by name, separated by spaces; null while
    // not declared.
    const char *names = nullptr;
    // Where an empty answer that reaches finish always ends the same way: the one of those
    // signals it ends in, or "" for none; null while not declared.
    const char *empty = nullptr;
};

// What bounds the rows of the model QML reads after the end signal. "The record held" is the
// record of the route's kind its member holds once the answer has been through the gate, whose
// entries AnswerOutcome::count gives.
enum class RowBound {
    Record,           // the record's own count: no more rows than the entries of the record held
    RecordOrBefore,   // that, or the rows shown before (an answer that shows nothing new leaves them)
    Page,             // the rows shown before plus the entries of the record held (a page appended)
    Fixed,            // a list of a fixed size: no more than `rows`
};

struct AnswerModel {
    const char *property = nullptr;   // the controller's model property QML reads; null: none
    RowBound bound = RowBound::Record;
    int rows = 0;                     // the size of a RowBound::Fixed list
};

struct AnswerRoute {
    const char *callback;        // the callback's name
    const char *logLine;         // the route's line (logAnswer), or null
    Gate gate;
    int flags;                   // prologue steps left out (PrologueFlags)
    const RecordKind *kind;      // the record it is parsed as; null: not parsed (the bytes are the answer)
    HeldRecord &(*record)();     // the member that holds that record (null when not parsed)
    void (*finish)(const AnswerOutcome &outcome);
    AnswerEnds ends = {};        // the end signals of one answer
    AnswerModel model = {};      // the model QML reads after them
    const char *name = nullptr;  // the route's own name where rows share a callback; null: the callback's
};

// The route's name: its own, else its callback's.
inline const char *routeName(const AnswerRoute &route) { return route.name ? route.name : route.callback; }

// The prologue flags that go with a route's gate and its own flags.
int arrivalFlags(const AnswerRoute &route);

// Callback side (service thread): copy, decide, hand over.
void postAnswer(const AnswerRoute &route, void *context, int reqID, const char *json, int len);

// Controller side: the engine.
void runAnswer(const AnswerRoute &route, const JsonAnswer &answer);

// ---- every route of every feature ----

// One feature's route table.
struct RouteTable {
    const char *feature;
    const AnswerRoute *rows;
    int count;
};

// The route tables of every feature, as registered while the library loaded (in no particular
// order). Each feature registers its own with one object beside the table:
//   const tavrel::RegisteredRoutes kWeatherRoutesRegistered("weather", kWeatherRoutes);
const std::vector<RouteTable> &routeTables();

struct RegisteredRoutes {
    template <std::size_t N>
    RegisteredRoutes(const char *feature, const AnswerRoute (&rows)[N])
        : RegisteredRoutes(RouteTable{feature, rows, static_cast<int>(N)})
    {
    }
    explicit RegisteredRoutes(const RouteTable &table);
};

} // namespace tavrel
