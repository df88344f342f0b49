#include "core/ParsedRecords.h"

#include <cstdio>
#include <cstdlib>

#include "q51tmsg.h"

namespace tavrel {

namespace {

struct StatusRuleRow {
    StatusRule rule;
    int (*status)(const void *record, int word);
};

const StatusRuleRow kStatusRules[] = {
    {StatusRule::None, [](const void *, int) { return 0; }},
    {StatusRule::MinusOneText,
     [](const void *record, int word) {
         const char *code = q51t_text(record, word);
         return code && std::atoi(code) == -1 ? -2 : 0;
     }},
    {StatusRule::NonZeroText,
     [](const void *record, int word) {
         const char *code = q51t_text(record, word);
         return code && std::atoi(code) != 0 ? -1 : 0;
     }},
    {StatusRule::IntegerCode, [](const void *record, int word) { return q51t_int(record, word) != 0 ? -1 : 0; }},
};

} // namespace

int recordStatus(const void *record, StatusRule rule, int word)
{
    for (const StatusRuleRow &row : kStatusRules)
        if (row.rule == rule)
            return row.status(record, word);
    return 0;
}

int keepParsedRecord(const char *json, const RecordKind &kind, void *&held, int *libraryCode)
{
    void *fresh = nullptr;
    const int code = q51t_parse_json_msg(json, &fresh, kind.kind);
    if (libraryCode)
        *libraryCode = code;
    if (code != 0 || !fresh) {
        if (kind.failureLog)
            std::printf(kind.failureLog, code);
        return ParseFailed;
    }
    releaseRecord(held);
    held = fresh;
    return recordStatus(held, kind.status, kind.statusWord);
}

void releaseRecord(void *&held)
{
    if (held)
        q51t_delete_json_msg(held);
    held = nullptr;
}

QString recordText(const void *record, int word)
{
    return QString::fromUtf8(q51t_text(record, word));
}

int recordCount(const void *record, const RecordKind &kind)
{
    if (!record || kind.countWord == kNoCount)
        return 0;
    const intptr_t count = q51t_int(record, kind.countWord);
    return count <= 0 ? 0 : (count > 0x7fffffff ? 0x7fffffff : static_cast<int>(count));
}

} // namespace tavrel
