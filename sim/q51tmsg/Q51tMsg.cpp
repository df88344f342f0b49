// JSON message library stand-in (libq51tmsg.so): reads JSON texts into records laid out by the
// schema tables of Q51tSchema.h, in one pass (JsonReader.h).
//
// Memory layout: a record is a block of (1 + words) words; the first, hidden word points to
// the record's schema so that q51t_delete_json_msg() knows which words own memory, and the
// caller gets the address of word 0. An entry array is a block of exactly n * itemWords words
// (one word for an empty array, never read), its length in the record's count word; a single
// entry is a block of itemWords words.
#include "q51tmsg.h"
#include "JsonReader.h"
#include "Q51tSchema.h"
#include "Q51tSim.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex &kindsMutex()
{
    static std::mutex m;
    return m;
}

std::map<int, const q51tsim::Schema *> &kinds()
{
    static std::map<int, const q51tsim::Schema *> k;
    return k;
}

} // namespace

namespace q51tsim {

void registerKind(const Schema *schema)
{
    std::lock_guard<std::mutex> lock(kindsMutex());
    kinds()[schema->kind] = schema;
}

std::vector<const Schema *> registeredKinds()
{
    std::lock_guard<std::mutex> lock(kindsMutex());
    std::vector<const Schema *> all;
    for (const auto &kind : kinds())
        all.push_back(kind.second);
    return all;
}

} // namespace q51tsim

extern "C" int q51t_parse_json_msg(const char *text, void **record, int kind)
{
    if (!text || !record)
        return -1;
    if (q51tsim::takeScriptedRecord(kind, record))
        return 0;
    const q51tsim::Schema *schema = nullptr;
    {
        std::lock_guard<std::mutex> lock(kindsMutex());
        const auto it = kinds().find(kind);
        if (it != kinds().end())
            schema = it->second;
    }
    if (!schema)
        return -2;
    auto *block = static_cast<q51t_word_t *>(std::calloc(1 + static_cast<std::size_t>(schema->words),
                                                         sizeof(q51t_word_t)));
    block[0] = reinterpret_cast<q51t_word_t>(schema);
    if (!q51tsim::readRecord(text, block + 1, *schema)) {
        q51tsim::releaseWords(block + 1, *schema);
        std::free(block);
        return -1;
    }
    *record = block + 1;
    return 0;
}

extern "C" void q51t_delete_json_msg(void *record)
{
    if (!record || q51tsim::releaseScriptedRecord(record))
        return;
    q51t_word_t *words = static_cast<q51t_word_t *>(record);
    const auto *schema = reinterpret_cast<const q51tsim::Schema *>(words[-1]);
    q51tsim::releaseWords(words, *schema);
    std::free(words - 1);
}
