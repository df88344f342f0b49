// The road of every online answer.
//
// An answer of the phone is one row of a table, an AnswerRoute: the gate that lets it through,
// the record kind it is parsed as (with its status rule and count word), where the parsed record
// is kept, and one small finish function that emits the feature's end signal. One engine walks
// the rows:
//
//   1. the QML method takes an identifier (tavrel::takeRequestId) and makes the request with
//      the route's callback;
//   2. the callback, on the service's thread, is a one-liner: tavrel::postAnswer(route, ...)
//      copies the text and decides at once whether the answer is current, stale or empty
//      (erasing its identifier from the pending list);
//   3. on the controller's thread runAnswer() logs the route's line, applies the gate, lets a
//      current answer replace the kept record (keepParsedRecord, ParsedRecords.h) and calls
//      the finish function with the outcome;
//   4. QML then reads a model property; the feature library builds the rows from the kept
//      record with tavrel::buildModel (ModelColumns.h) and releases it.
#pragma once

#include "core/ParsedRecords.h"
#include "core/RequestIds.h"

namespace tavrel {

// Which answers a route parses, and which reach its finish function.
enum class Gate {
    Current,            // stale answers are dropped; empty ones reach finish unparsed
    CurrentWithText,    // every answer reaches finish; only a current one with text is parsed
    Any,                // staleness is not judged: every answer reaches finish as it came
};

// What finish learns about an answer.
struct AnswerOutcome {
    const JsonAnswer &answer;
    AnswerState state;     // as the gate saw it (Current, Stale or Empty)
    int result;            // -2 unless parsed; else keepParsedRecord's result (0, -1, -2)
    int count;             // entries of the kept record by its count word (0 unless parsed)
};

struct AnswerRoute {
    const char *callback;        // the callback's name
    const char *logLine;         // the prologue's line (logAnswer), or null
    Gate gate;
    int flags;                   // prologue steps left out (PrologueFlags)
    const RecordKind *kind;      // the record it is parsed as; null: not parsed (the bytes are the answer)
    void *&(*record)();          // where that record is kept (null when not parsed)
    void (*finish)(const AnswerOutcome &outcome);
};

// The prologue flags that go with a route's gate and its own flags.
int arrivalFlags(const AnswerRoute &route);

// Callback side (service thread): copy, decide, hand over.
void postAnswer(const AnswerRoute &route, void *context, int reqID, const char *json, int len);

// Controller side: the engine.
void runAnswer(const AnswerRoute &route, const JsonAnswer &answer);

} // namespace tavrel
