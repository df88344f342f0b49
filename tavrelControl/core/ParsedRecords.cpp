/*
 * Parses JSON answers into library records, holds the newest one that parsed and reads typed
 * values from its words. The new record is built beside the old one and takes its place only on
 * success. The record and its kind are set and cleared together, so a reader can check the kind
 * before it touches a word.
 */
#include "core/ParsedRecords.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "q51tmsg.h"

namespace tavrel {

namespace {

struct StatusRuleRow {
    StatusRule rule;
    int (*status)(const void *record, int word);
};

// The text "-1x" gives -2 under MinusOneText, because the number ends at the x, but 0 under
// ExactMinusOneText.
const StatusRuleRow kStatusRules[] = {
    {StatusRule::None, [](const void *, int) { return 0; }},
    {StatusRule::MinusOneText,
     [](const void *record, int word) { return recordDecimal(record, word) == -1 ? -2 : 0; }},
    {StatusRule::ExactMinusOneText,
     [](const void *record, int word) {
         const char *code = q51t_text(record, word);
         return code && std::strcmp(code, "-1") == 0 ? -2 : 0;
     }},
    {StatusRule::NonZeroText,
     [](const void *record, int word) { return recordDecimal(record, word) != 0 ? -1 : 0; }},
    {StatusRule::IntegerCode, [](const void *record, int word) { return q51t_int(record, word) != 0 ? -1 : 0; }},
};

} // namespace

int recordStatus(const void *record, StatusRule rule, int word)
{
    for (const StatusRuleRow &row : kStatusRules)
        if (row.rule == rule)
            return row.status(record, word);
    // Each StatusRule value has a row above; one added without a row would report success here.
    return 0;
}

bool HeldRecord::parse(const char *json, const RecordKind &kind, int *libraryCode)
{
    void *fresh = nullptr;
    const int code = q51t_parse_json_msg(json, &fresh, kind.kind);
    if (libraryCode)
        *libraryCode = code;
    // A code of 0 without a record is a failure too, so `libraryCode` alone does not tell whether
    // parsing worked.
    if (code != 0 || !fresh) {
        if (kind.failureLog)
            std::printf(kind.failureLog, code);
        return false;
    }
    release();
    m_record = fresh;
    // Only the address is kept, so `kind` must outlive the held record.
    m_kind = &kind;
    return true;
}

int HeldRecord::keep(const char *json, const RecordKind &kind, int *libraryCode)
{
    return parse(json, kind, libraryCode) ? status() : ParseFailed;
}

int HeldRecord::status() const
{
    return m_kind ? recordStatus(m_record, m_kind->status, m_kind->statusWord) : 0;
}

void HeldRecord::setInt(const RecordKind &kind, int word, long value)
{
    if (of(kind))
        static_cast<q51t_word_t *>(m_record)[word] = static_cast<q51t_word_t>(value);
}

int HeldRecord::count(const RecordKind &kind) const
{
    return recordCount(of(kind), kind);
}

void HeldRecord::release()
{
    if (m_record)
        q51t_delete_json_msg(m_record);
    // With both pointers cleared, a second release or the destructor finds nothing to delete.
    m_record = nullptr;
    m_kind = nullptr;
}

QString recordText(const void *record, int word)
{
    return QString::fromUtf8(q51t_text(record, word));
}

// strtoll and strtol hold a number beyond their type at its nearest bound (atoi's behaviour
// there is undefined).
int recordDecimal(const void *record, int word)
{
    const char *text = q51t_text(record, word);
    if (!text)
        return 0;
    // "4294967296" is read whole and then held at 2147483647; a bare cast to int would give 0.
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

long recordDecimalLong(const void *record, int word)
{
    const char *text = q51t_text(record, word);
    return text ? std::strtol(text, nullptr, 10) : 0;
}

int recordCount(const void *record, const RecordKind &kind)
{
    if (!record || kind.countWord == kNoCount)
        return 0;
    const intptr_t count = q51t_int(record, kind.countWord);
    // Where intptr_t has 64 bits, a count of 0x100000001 gives 0x7fffffff, not the 1 a bare cast
    // would leave.
    return count <= 0 ? 0 : (count > 0x7fffffff ? 0x7fffffff : static_cast<int>(count));
}

} // namespace tavrel
