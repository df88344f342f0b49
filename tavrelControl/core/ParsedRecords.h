// Records of the JSON message library kept by the feature libraries.
//
// A feature library holds the newest record of each member in a HeldRecord: the record and the
// kind it was parsed as (nothing while none is held). A fresh answer replaces the held record
// only when it parses; the replaced record is released at once. A member may hold records of
// more than one kind (whichever answer came last); a reader asks for the kind whose words it
// reads, and a record of another kind reads as no record. The feature library describes each
// of its kinds once, as a RecordKind beside the word numbers of that kind, and hands the
// controller typed values read from its records, never a record. Everything here runs on the
// controller's thread.
#pragma once

#include <QString>

namespace tavrel {

// Results of HeldRecord::keep. A kept record whose status fails gives that status: -2 under the
// "-1" rules, -1 under NonZeroText and IntegerCode, the same -1 as a text that did not parse
// (HeldRecord::parse and the answer road's AnswerOutcome tell those two apart).
enum ParseOutcome {
    RecordKept = 0,         // parsed; the answer reports success (or carries no result code)
    ParseFailed = -1,       // the text did not parse; the held record stays
    AnswerFailed = -2,      // parsed and kept, but the result code is "-1" (MinusOneText, ExactMinusOneText)
};

// How a kind's result code is read, and what a parsed record then reports.
enum class StatusRule {
    None,               // no result code: 0
    MinusOneText,       // a text word: -2 when it reads as -1 (recordDecimal), else 0
    ExactMinusOneText,  // a text word: -2 when it is exactly "-1", else 0 ("-1x", " -1", "-01": 0)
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

// One record member of a feature library: the record it holds, if any, and the kind that record
// was parsed as. It owns the record: a newer one replaces it, and release() or the member's end
// lets it go through the library's delete.
class HeldRecord
{
public:
    HeldRecord() = default;
    ~HeldRecord() { release(); }
    HeldRecord(const HeldRecord &) = delete;
    HeldRecord &operator=(const HeldRecord &) = delete;

    // Parses `json` as a record of `kind`. On success releases the record held (of whatever
    // kind), holds the new one and returns true. On failure the held record stays, `kind`'s
    // failure line is logged and false is returned. The library's own return value goes to
    // `libraryCode`.
    bool parse(const char *json, const RecordKind &kind, int *libraryCode = nullptr);
    // parse(), as a result code: the new record's status() when it parsed, else ParseFailed.
    // (A status rule may give -1 too; parse() tells the two apart.)
    int keep(const char *json, const RecordKind &kind, int *libraryCode = nullptr);
    // The status of the held record by the status rule of its kind (recordStatus); 0 while none
    // is held.
    int status() const;

    // The held record when it is of `kind` (the same kind number), else null: none is held, or
    // the one held is of another kind.
    const void *of(const RecordKind &kind) const
    {
        return m_kind && m_kind->kind == kind.kind ? m_record : nullptr;
    }
    bool holds(const RecordKind &kind) const { return of(kind) != nullptr; }
    // The kind of the record held; null while none is.
    const RecordKind *kind() const { return m_kind; }

    // Entries of the held record of `kind`, by that kind's count word (recordCount); 0 when no
    // record of `kind` is held.
    int count(const RecordKind &kind) const;

    // Releases the held record, if any; none is held afterwards.
    void release();

    // Writes `value` into integer word `word` of the held record when it is of `kind` (the
    // record belongs to its holder, words and all); nothing while none of `kind` is held.
    void setInt(const RecordKind &kind, int word, long value);

private:
    void *m_record = nullptr;
    const RecordKind *m_kind = nullptr;
};

// Text word `word` of a record (or entry) as a QString, read as UTF-8; an absent record or a
// null word gives an empty text.
QString recordText(const void *record, int word);

// Text word `word` of a record read as a decimal integer, as atoi reads it (leading blanks, a
// sign, the digits up to the first other character; no digits read as 0), held within the type
// it is read into: a number beyond it reads as the nearest value the type holds. An absent
// record or a null word gives 0.
int recordDecimal(const void *record, int word);
long recordDecimalLong(const void *record, int word);

// Number of entries of a record, read from its count word: 0 without a record or a count word,
// and for a count below 0.
int recordCount(const void *record, const RecordKind &kind);

} // namespace tavrel
