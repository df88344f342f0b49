// JSON message library stand-in (libq51tmsg.so): parses JSON texts with nlohmann-json into
// records laid out by the schema tables of Q51tSchema.h.
//
// Memory layout: a record is a block of (1 + words) words; the first, hidden word points to
// the record's schema so that q51t_delete_json_msg() knows which words own memory, and the
// caller gets the address of word 0. An item array is a block of (1 + n * itemWords) words whose
// first word holds n; the record's word points to the first item.
#include "q51tmsg.h"
#include "Q51tSchema.h"

#include <nlohmann/json.hpp>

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

q51t_word_t itemsWord(const json &v, const q51tsim::Schema &itemSchema)
{
    if (!v.is_array())
        return 0;
    const std::size_t n = v.size();
    auto *block = static_cast<q51t_word_t *>(
        std::calloc(1 + n * static_cast<std::size_t>(itemSchema.words), sizeof(q51t_word_t)));
    block[0] = n;
    q51t_word_t *items = block + 1;
    for (std::size_t i = 0; i < n; ++i)
        fillWords(items + i * itemSchema.words, itemSchema, v[i]);
    return reinterpret_cast<q51t_word_t>(items);
}

void fillWords(q51t_word_t *words, const q51tsim::Schema &schema, const json &object)
{
    if (!object.is_object())
        return;   // an item that is no object leaves all its words empty
    for (int f = 0; f < schema.fieldCount; ++f) {
        const q51tsim::Field &field = schema.fields[f];
        const auto it = object.find(field.key);
        if (it == object.end())
            continue;
        switch (field.type) {
        case q51tsim::WordType::Text: words[field.word] = textWord(*it); break;
        case q51tsim::WordType::Int: words[field.word] = intWord(*it); break;
        case q51tsim::WordType::Items:
            if (field.items)
                words[field.word] = itemsWord(*it, *field.items);
            break;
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
            const q51t_word_t n = items[-1];
            for (q51t_word_t i = 0; i < n; ++i)
                freeWords(items + i * field.items->words, *field.items);
            std::free(items - 1);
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
    if (!record)
        return;
    q51t_word_t *words = static_cast<q51t_word_t *>(record);
    const auto *schema = reinterpret_cast<const q51tsim::Schema *>(words[-1]);
    freeWords(words, *schema);
    std::free(words - 1);
}
