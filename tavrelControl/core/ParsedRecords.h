// Records of the JSON message library kept by the feature libraries.
//
// A feature library holds the newest record of each kind it parses in a plain `void *` member
// (null while none is held). A fresh answer replaces the held record only when it parses; the
// replaced record is released at once. The feature library describes each of its kinds once,
// as a RecordKind beside the word numbers of that kind, and hands the controller typed values
// read from its records, never a record. Everything here runs on the controller's thread.
// (The road an answer takes to get here is AnswerRoutes.h.)
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrel {

// Outcomes of keepParsedRecord.
enum ParseOutcome {
    RecordKept = 0,         // parsed; the answer reports success (or carries no result code)
    ParseFailed = -1,       // the text did not parse; the held record stays
    AnswerFailed = -2,      // parsed and kept, but the result code text reads as -1
};

// How a kind's result code is read, and what a parsed record then reports.
enum class StatusRule {
    None,               // no result code: 0
    MinusOneText,       // a text word: -2 when it reads (atoi) as -1, else 0
    NonZeroText,        // a text word: -1 when it reads as anything but 0, else 0 (no text: 0)
    IntegerCode,        // an integer word: -1 when it is not 0, else 0
};

// The result a parsed record reports under `rule`, its code read from word `word`.
int recordStatus(const void *record, StatusRule rule, int word);

// One record kind, as its feature library describes it.
struct RecordKind {
    int kind;                 // kind number for q51t_parse_json_msg
    StatusRule status;
    int statusWord;           // word of the result code (unused with StatusRule::None)
    int countWord;            // word of the record's entry count, or kNoCount
    const char *failureLog;   // printf format logged with the library's code when parsing fails, or null
};
constexpr int kNoCount = -1;

// Parses `json` as a record of `kind`. On success releases the record in `held`, keeps the new
// one there, and returns its status (recordStatus). On failure `held` is left as it is and
// ParseFailed is returned. The library's own return value goes to `libraryCode`.
int keepParsedRecord(const char *json, const RecordKind &kind, void *&held, int *libraryCode = nullptr);

// Releases the held record, if any, and clears the member.
void releaseRecord(void *&held);

// Text word `word` of a record (or entry) as a QString, read as UTF-8; an absent record or a
// null word gives an empty text.
QString recordText(const void *record, int word);

// Number of entries of a record, read from its count word: 0 without a record or a count word,
// and for a count below 0.
int recordCount(const void *record, const RecordKind &kind);

} // namespace tavrel
