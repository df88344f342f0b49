#include "ParsedRecords.h"

#include <cstdlib>

#include "q51tmsg.h"

namespace tavrel {

int keepParsedRecord(const char *json, int kind, void *&held, int resultCodeWord, int *libraryCode)
{
    void *fresh = nullptr;
    const int code = q51t_parse_json_msg(json, &fresh, kind);
    if (libraryCode)
        *libraryCode = code;
    if (code != 0 || !fresh)
        return ParseFailed;
    releaseRecord(held);
    held = fresh;
    if (resultCodeWord == kNoResultCode)
        return RecordKept;
    const char *result = q51t_text(held, resultCodeWord);
    return result && std::atoi(result) == -1 ? AnswerFailed : RecordKept;
}

void releaseRecord(void *&held)
{
    if (held)
        q51t_delete_json_msg(held);
    // Clearing the pointer makes a repeated release do nothing.
    held = nullptr;
}

QString recordText(const void *record, int word)
{
    return QString::fromUtf8(q51t_text(record, word));
}

} // namespace tavrel
