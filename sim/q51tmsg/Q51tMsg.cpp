// JSON message library stand-in (libq51tmsg.so): parses JSON texts with nlohmann-json into
// records laid out by the schema tables of Q51tSchema.h.
//
// Memory layout: a record is a block of (1 + words) words; the first, hidden word points to
// the record's schema so that q51t_delete_json_msg() knows which words own memory, and the
// caller gets the address of word 0. An entry array is a block of exactly n * itemWords words
// (one word for an empty array, never read), its length in the record's count word; a single
// entry is a block of itemWords words.
#include "q51tmsg.h"
#include "Q51tSchema.h"
#include "Q51tSim.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

using nlohmann::json;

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

q51t_word_t copyText(const std::string &s)
{
    char *p = static_cast<char *>(std::malloc(s.size() + 1));
    std::memcpy(p, s.c_str(), s.size() + 1);
    return reinterpret_cast<q51t_word_t>(p);
}

q51t_word_t textWord(const json &v)
{
    if (v.is_string())
        return copyText(v.get<std::string>());
    if (v.is_boolean())
        return copyText(v.get<bool>() ? "1" : "0");
    if (v.is_number_unsigned())
        return copyText(std::to_string(v.get<unsigned long long>()));
    if (v.is_number_integer())
        return copyText(std::to_string(v.get<long long>()));
    if (v.is_number())
        return copyText(v.dump());
    return 0;
}

q51t_word_t intWord(const json &v)
{
    // A number the word cannot hold gives 0 (converting it would be undefined).
    if (v.is_number_unsigned()) {
        const unsigned long long u = v.get<unsigned long long>();
        return u <= static_cast<unsigned long long>(INTPTR_MAX) ? static_cast<q51t_word_t>(u) : 0;
    }
    if (v.is_number_integer()) {
        const long long i = v.get<long long>();
        return i >= INTPTR_MIN && i <= INTPTR_MAX ? static_cast<q51t_word_t>(static_cast<intptr_t>(i)) : 0;
    }
    if (v.is_number()) {
        const double d = v.get<double>();
        const bool fits = d > static_cast<double>(INTPTR_MIN) - 1.0 && d < static_cast<double>(INTPTR_MAX);
        return fits ? static_cast<q51t_word_t>(static_cast<intptr_t>(d)) : 0;
    }
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    if (v.is_string())
        return static_cast<q51t_word_t>(std::atoi(v.get<std::string>().c_str()));
    return 0;
}

void fillWords(q51t_word_t *words, const q51tsim::Schema &schema, const json &object);

q51t_word_t *newEntries(std::size_t n, const q51tsim::Schema &itemSchema)
{
    const std::size_t words = n * static_cast<std::size_t>(itemSchema.words);
    return static_cast<q51t_word_t *>(std::calloc(words ? words : 1, sizeof(q51t_word_t)));
}

// Builds the entries of an Items field and stores their number in its count word. A count the
// text gave (already in the count word) may only lower the number built.
void itemsWord(q51t_word_t *words, const q51tsim::Schema &schema, const q51tsim::Field &field,
               const json &object, const json &v)
{
    const q51tsim::Schema &itemSchema = *field.items;
    bool counted = false;
    for (int f = 0; f < schema.fieldCount; ++f) {
        const q51tsim::Field &other = schema.fields[f];
        if (other.type == q51tsim::WordType::Int && other.word == field.countWord && object.contains(other.key))
            counted = true;
    }
    const intptr_t given = static_cast<intptr_t>(words[field.countWord]);
    words[field.countWord] = 0;
    if (!v.is_array())
        return;
    std::size_t n = v.size();
    if (counted)
        n = given < 0 ? 0 : std::min(n, static_cast<std::size_t>(given));
    q51t_word_t *items = newEntries(n, itemSchema);
    for (std::size_t i = 0; i < n; ++i)
        fillWords(items + i * itemSchema.words, itemSchema, v[i]);
    words[field.word] = reinterpret_cast<q51t_word_t>(items);
    words[field.countWord] = n;
}

q51t_word_t entryWord(const json &v, const q51tsim::Schema &itemSchema)
{
    const json *object = &v;
    if (v.is_array()) {
        if (v.empty())
            return 0;
        object = &v[0];
    }
    q51t_word_t *entry = newEntries(1, itemSchema);
    fillWords(entry, itemSchema, *object);
    return reinterpret_cast<q51t_word_t>(entry);
}

void fillWords(q51t_word_t *words, const q51tsim::Schema &schema, const json &object)
{
    if (!object.is_object())
        return;   // an item that is no object leaves all its words empty
    // Plain words first, so that a count the text gives is known when its entries are built.
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 0; f < schema.fieldCount; ++f) {
            const q51tsim::Field &field = schema.fields[f];
            const bool entries = field.type == q51tsim::WordType::Items || field.type == q51tsim::WordType::Entry;
            if (entries != (pass == 1))
                continue;
            const auto it = object.find(field.key);
            if (it == object.end()) {
                if (field.type == q51tsim::WordType::Items && field.countWord >= 0)
                    words[field.countWord] = 0;   // no list: no entries, whatever count the text gave
                continue;
            }
            switch (field.type) {
            case q51tsim::WordType::Text: words[field.word] = textWord(*it); break;
            case q51tsim::WordType::Int: words[field.word] = intWord(*it); break;
            case q51tsim::WordType::Items:
                if (field.items && field.countWord >= 0)
                    itemsWord(words, schema, field, object, *it);
                break;
            case q51tsim::WordType::Entry:
                if (field.items)
                    words[field.word] = entryWord(*it, *field.items);
                break;
            }
        }
    }
}

void freeWords(q51t_word_t *words, const q51tsim::Schema &schema)
{
    for (int f = 0; f < schema.fieldCount; ++f) {
        const q51tsim::Field &field = schema.fields[f];
        q51t_word_t w = words[field.word];
        if (!w)
            continue;
        if (field.type == q51tsim::WordType::Text) {
            std::free(reinterpret_cast<void *>(w));
        } else if (field.type == q51tsim::WordType::Items && field.items) {
            q51t_word_t *items = reinterpret_cast<q51t_word_t *>(w);
            const q51t_word_t n = words[field.countWord];
            for (q51t_word_t i = 0; i < n; ++i)
                freeWords(items + i * field.items->words, *field.items);
            std::free(items);
        } else if (field.type == q51tsim::WordType::Entry && field.items) {
            q51t_word_t *entry = reinterpret_cast<q51t_word_t *>(w);
            freeWords(entry, *field.items);
            std::free(entry);
        }
    }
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
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object())
        return -1;
    auto *block = static_cast<q51t_word_t *>(std::calloc(1 + static_cast<std::size_t>(schema->words),
                                                         sizeof(q51t_word_t)));
    block[0] = reinterpret_cast<q51t_word_t>(schema);
    fillWords(block + 1, *schema, root);
    *record = block + 1;
    return 0;
}

extern "C" void q51t_delete_json_msg(void *record)
{
    if (!record || q51tsim::releaseScriptedRecord(record))
        return;
    q51t_word_t *words = static_cast<q51t_word_t *>(record);
    const auto *schema = reinterpret_cast<const q51tsim::Schema *>(words[-1]);
    freeWords(words, *schema);
    std::free(words - 1);
}
