// Records of the JSON message library kept by the feature libraries.
//
// A feature library holds the newest record of each kind it parses in a plain `void *` member
// (null while none is held). A fresh answer replaces the held record only when it parses; the
// replaced record is released at once. Everything here runs on the controller's thread.
//
// The road of one answer, as every online feature walks it:
//   1. the QML method takes an identifier (tavrel::takeRequestId) and makes the request with a
//      callback of PhoneCallbacks.h;
//   2. the callback only hands the text over: tavrel::postJsonAnswer(context, reqID, json, len,
//      handler);
//   3. the handler, on the controller's thread, starts with tavrel::answerPrologue and gets
//      Current, Stale or Empty;
//   4. for a current answer the feature library calls tavrel::keepParsedRecord for its kind;
//   5. the handler emits the feature's end signal with the outcome; QML then reads the model
//      property, which turns the held record into rows (tavrel::appendTextRow, ModelRows.h)
//      and releases it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrel {

// Outcomes of keepParsedRecord.
enum ParseOutcome {
    RecordKept = 0,         // parsed; the answer reports success (or carries no result code)
    ParseFailed = -1,       // the text did not parse; the held record stays
    AnswerFailed = -2,      // parsed and kept, but the answer's result code reads as -1
};

// Word not read as a result code.
constexpr int kNoResultCode = -1;

// Parses `json` as a record of `kind`. On success releases the record in `held`, keeps the new
// one there, and checks the result code text in word `resultCodeWord` (unless kNoResultCode).
// On failure `held` is left as it is. The library's own return value goes to `libraryCode`.
int keepParsedRecord(const char *json, int kind, void *&held, int resultCodeWord,
                     int *libraryCode = nullptr);

// Releases the held record, if any, and clears the member.
void releaseRecord(void *&held);

// Text word `word` of a record (or item record) as a QString, read as UTF-8; an absent record
// or a null word gives an empty text.
QString recordText(const void *record, int word);

} // namespace tavrel
