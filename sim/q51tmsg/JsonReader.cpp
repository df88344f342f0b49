#include "JsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace q51tsim {

namespace {

q51t_word_t copyText(const char *chars, std::size_t n)
{
    char *p = static_cast<char *>(std::malloc(n + 1));
    std::memcpy(p, chars, n);
    p[n] = '\0';
    return reinterpret_cast<q51t_word_t>(p);
}

// A number as nlohmann-json classifies it: an integer without sign that fits 64 bits, a
// negative one that fits, else a double.
struct Number {
    enum { Unsigned, Integer, Float } type;
    unsigned long long u;
    long long i;
    double d;
};

double parseDouble(const char *token, std::size_t n)
{
    // strtod as the C locale reads it, whatever the process's locale (Qt sets the user's).
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char buffer[128];
    std::string longToken;
    const char *z = buffer;
    if (n < sizeof buffer) {
        std::memcpy(buffer, token, n);
        buffer[n] = '\0';
    } else {
        longToken.assign(token, n);
        z = longToken.c_str();
    }
    return strtod_l(z, nullptr, cLocale);
}

// Decoded UTF-8 of a JSON string: its bytes in the text itself when it holds no escape, else
// in the reader's scratch buffer.
struct Text {
    const char *chars;
    std::size_t size;
};

class Reader
{
public:
    explicit Reader(const char *text) : p(reinterpret_cast<const unsigned char *>(text)) {}

    bool record(q51t_word_t *words, const Schema &schema)
    {
        // A byte order mark is skipped; a text that starts like one must be one.
        if (p[0] == 0xEF) {
            if (p[1] != 0xBB || p[2] != 0xBF)
                return false;
            p += 3;
        }
        space();
        if (*p != '{' || !object(words, &schema))
            return false;
        space();
        return *p == '\0';
    }

private:
    const unsigned char *p;
    std::string scratch;

    void space()
    {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
    }

    bool literal(const char *word)
    {
        const std::size_t n = std::strlen(word);
        if (std::strncmp(reinterpret_cast<const char *>(p), word, n) != 0)   // stops at the text's end
            return false;
        p += n;
        return true;
    }

    static bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

    // One digit or more.
    bool digits()
    {
        if (!digit(*p))
            return false;
        while (digit(*p))
            ++p;
        return true;
    }

    bool number(Number &out)
    {
        const unsigned char *start = p;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        if (*p == '0')
            ++p;
        else if (!digits())
            return false;
        bool fraction = false;
        if (*p == '.') {
            ++p;
            if (!digits())
                return false;
            fraction = true;
        }
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
            if (!digits())
                return false;
            fraction = true;
        }
        const char *first = reinterpret_cast<const char *>(start);
        const char *last = reinterpret_cast<const char *>(p);
        if (!fraction) {
            if (negative) {
                if (std::from_chars(first, last, out.i).ec == std::errc()) {
                    out.type = Number::Integer;
                    return true;
                }
            } else if (std::from_chars(first, last, out.u).ec == std::errc()) {
                out.type = Number::Unsigned;
                return true;
            }
        }
        out.type = Number::Float;   // also an integer too large for 64 bits
        out.d = parseDouble(first, static_cast<std::size_t>(last - first));
        return std::isfinite(out.d);   // a number beyond a double's range is refused
    }

    // Length of the UTF-8 sequence at `s` when it is well formed (RFC 3629), else 0.
    static int utf8Sequence(const unsigned char *s)
    {
        const unsigned char c = s[0];
        const auto in = [](unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; };
        if (in(c, 0xC2, 0xDF))
            return in(s[1], 0x80, 0xBF) ? 2 : 0;
        if (c == 0xE0)
            return in(s[1], 0xA0, 0xBF) && in(s[2], 0x80, 0xBF) ? 3 : 0;
        if (in(c, 0xE1, 0xEC) || c == 0xEE || c == 0xEF)
            return in(s[1], 0x80, 0xBF) && in(s[2], 0x80, 0xBF) ? 3 : 0;
        if (c == 0xED)
            return in(s[1], 0x80, 0x9F) && in(s[2], 0x80, 0xBF) ? 3 : 0;
        if (c == 0xF0)
            return in(s[1], 0x90, 0xBF) && in(s[2], 0x80, 0xBF) && in(s[3], 0x80, 0xBF) ? 4 : 0;
        if (in(c, 0xF1, 0xF3))
            return in(s[1], 0x80, 0xBF) && in(s[2], 0x80, 0xBF) && in(s[3], 0x80, 0xBF) ? 4 : 0;
        if (c == 0xF4)
            return in(s[1], 0x80, 0x8F) && in(s[2], 0x80, 0xBF) && in(s[3], 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    bool hex4(unsigned &value)
    {
        value = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned char c = p[k];
            unsigned v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else
                return false;
            value = value * 16 + v;
        }
        p += 4;
        return true;
    }

    void appendUtf8(unsigned cp)
    {
        if (cp < 0x80) {
            scratch += static_cast<char>(cp);
        } else if (cp < 0x800) {
            scratch += static_cast<char>(0xC0 | (cp >> 6));
            scratch += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            scratch += static_cast<char>(0xE0 | (cp >> 12));
            scratch += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            scratch += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            scratch += static_cast<char>(0xF0 | (cp >> 18));
            scratch += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            scratch += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            scratch += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One escape after its backslash, decoded into the scratch buffer.
    bool escape()
    {
        const unsigned char c = *p++;
        switch (c) {
        case '"': scratch += '"'; return true;
        case '\\': scratch += '\\'; return true;
        case '/': scratch += '/'; return true;
        case 'b': scratch += '\b'; return true;
        case 'f': scratch += '\f'; return true;
        case 'n': scratch += '\n'; return true;
        case 'r': scratch += '\r'; return true;
        case 't': scratch += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        unsigned cp;
        if (!hex4(cp))
            return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return false;   // a low surrogate without its high one
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low;
            if (p[0] != '\\' || p[1] != 'u')
                return false;
            p += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(cp);
        return true;
    }

    // A string from its opening quote on.
    bool string(Text &out)
    {
        ++p;
        const unsigned char *start = p;
        for (;;) {
            const unsigned char c = *p;
            if (c == '"') {
                out = {reinterpret_cast<const char *>(start), static_cast<std::size_t>(p - start)};
                ++p;
                return true;
            }
            if (c == '\\')
                break;
            if (c < 0x20)
                return false;   // a control character, or the text ended
            if (c < 0x80) {
                ++p;
            } else {
                const int n = utf8Sequence(p);
                if (!n)
                    return false;
                p += n;
            }
        }
        // With escapes: the characters so far, then decoding.
        scratch.assign(reinterpret_cast<const char *>(start), static_cast<std::size_t>(p - start));
        for (;;) {
            const unsigned char c = *p;
            if (c == '"') {
                ++p;
                out = {scratch.data(), scratch.size()};
                return true;
            }
            if (c == '\\') {
                ++p;
                if (!escape())
                    return false;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                scratch += static_cast<char>(c);
                ++p;
            } else {
                const int n = utf8Sequence(p);
                if (!n)
                    return false;
                scratch.append(reinterpret_cast<const char *>(p), static_cast<std::size_t>(n));
                p += n;
            }
        }
    }

    // Checks and passes over one value of any kind, nested ones included, without recursion.
    bool skipValue()
    {
        std::string open;   // the containers entered, innermost last
        for (;;) {
            // a value
            switch (*p) {
            case '{':
                if (openEmpty('}'))
                    break;
                open += '{';
                if (!memberKey())
                    return false;
                continue;
            case '[':
                if (openEmpty(']'))
                    break;
                open += '[';
                continue;
            case '"': {
                Text t;
                if (!string(t))
                    return false;
                break;
            }
            case 't':
                if (!literal("true"))
                    return false;
                break;
            case 'f':
                if (!literal("false"))
                    return false;
                break;
            case 'n':
                if (!literal("null"))
                    return false;
                break;
            default: {
                Number n;
                if (!number(n))
                    return false;
                break;
            }
            }
            // after a value: the next one of its container, or the container's end
            for (;;) {
                if (open.empty())
                    return true;
                const char container = open.back();
                const After after = afterValue(container == '{' ? '}' : ']');
                if (after == After::Bad)
                    return false;
                if (after == After::End) {
                    open.pop_back();
                    continue;
                }
                if (container == '{' && !memberKey())
                    return false;
                break;
            }
        }
    }

    // At a container's opening character: passes it, and over the closing one at once when the
    // container is empty (then true).
    bool openEmpty(unsigned char close)
    {
        ++p;
        space();
        if (*p != close)
            return false;
        ++p;
        return true;
    }

    // After a value of a container: a comma and the next value, or the container's end.
    enum class After { Next, End, Bad };
    After afterValue(unsigned char close)
    {
        space();
        if (*p == ',') {
            ++p;
            space();
            return After::Next;
        }
        if (*p == close) {
            ++p;
            return After::End;
        }
        return After::Bad;
    }

    // A member's key and its colon, leaving the reader at the value.
    bool memberKey()
    {
        Text key;
        if (*p != '"' || !string(key))
            return false;
        space();
        if (*p != ':')
            return false;
        ++p;
        space();
        return true;
    }

    // The field of `schema` named `key`; the search starts after the previous match, as the
    // phone sends the keys in the order of the tables.
    static const Field *field(const Schema &schema, const Text &key, int &next)
    {
        for (int k = 0; k < schema.fieldCount; ++k) {
            int f = next + k;
            if (f >= schema.fieldCount)
                f -= schema.fieldCount;
            const char *name = schema.fields[f].key;
            if (std::strncmp(name, key.chars, key.size) == 0 && name[key.size] == '\0' &&
                std::memchr(key.chars, '\0', key.size) == nullptr) {
                next = f + 1;
                return &schema.fields[f];
            }
        }
        return nullptr;
    }

    // What an object's reading knows of each field of its schema.
    struct FieldState {
        bool seen;            // the key was given
        std::size_t built;    // entries built for an Items field
    };

    // A few fields' states on the stack, more on the heap.
    class FieldStates
    {
    public:
        explicit FieldStates(int n)
        {
            if (n > kLocal) {
                heap.assign(static_cast<std::size_t>(n), FieldState{false, 0});
                states = heap.data();
            } else {
                std::memset(local, 0, sizeof local);
            }
        }
        FieldState &operator[](int f) { return states[f]; }

    private:
        static constexpr int kLocal = 40;
        FieldState local[kLocal];
        std::vector<FieldState> heap;
        FieldState *states = local;
    };

    static std::size_t entryWords(const Schema &schema, std::size_t n)
    {
        const std::size_t words = n * static_cast<std::size_t>(schema.words);
        return words ? words : 1;
    }

    // Releases what entries [from, to) of an entry array hold.
    static void releaseEntries(q51t_word_t *block, const Schema &itemSchema, std::size_t from, std::size_t to)
    {
        for (std::size_t i = from; i < to; ++i)
            releaseWords(block + i * static_cast<std::size_t>(itemSchema.words), itemSchema);
    }

    // Releases what an Entry or Items field of an object being read holds, its word cleared.
    static void releaseEntryWord(const Field &f, q51t_word_t &word, const FieldState &state)
    {
        if (!word)
            return;
        auto *block = reinterpret_cast<q51t_word_t *>(word);
        releaseEntries(block, *f.items, 0, f.type == WordType::Items ? state.built : 1);
        std::free(block);
        word = 0;
    }

    // Whether `f` takes part in the reading at all: a list field without its entry schema (or
    // count word) is passed over.
    static bool readsField(const Field &f)
    {
        if (f.type == WordType::Items)
            return f.items && f.countWord >= 0;
        if (f.type == WordType::Entry)
            return f.items != nullptr;
        return true;
    }

    bool object(q51t_word_t *words, const Schema *schema)
    {
        FieldStates states(schema ? schema->fieldCount : 0);
        const bool read = members(words, schema, states);
        if (!schema)
            return read;
        if (!read) {
            // The entry arrays are released here, while their numbers of entries are known.
            for (int f = 0; f < schema->fieldCount; ++f)
                if (schema->fields[f].type == WordType::Items && readsField(schema->fields[f]))
                    releaseEntryWord(schema->fields[f], words[schema->fields[f].word], states[f]);
            return false;
        }
        finishLists(words, *schema, states);
        return true;
    }

    // Sets the count word of every list: the entries built, lowered to a count the text gives
    // (the entries beyond it released); no list given, no entries.
    void finishLists(q51t_word_t *words, const Schema &schema, FieldStates &states)
    {
        for (int f = 0; f < schema.fieldCount; ++f) {
            const Field &list = schema.fields[f];
            if (list.type != WordType::Items)
                continue;
            if (!states[f].seen) {
                if (list.countWord >= 0)
                    words[list.countWord] = 0;
                continue;
            }
            if (!readsField(list))
                continue;
            bool counted = false;
            for (int c = 0; c < schema.fieldCount; ++c)
                counted = counted || (schema.fields[c].type == WordType::Int &&
                                      schema.fields[c].word == list.countWord && states[c].seen);
            const intptr_t given = static_cast<intptr_t>(words[list.countWord]);
            std::size_t n = states[f].built;
            if (counted)
                n = given < 0 ? 0 : std::min(n, static_cast<std::size_t>(given));
            if (words[list.word]) {
                auto *block = reinterpret_cast<q51t_word_t *>(words[list.word]);
                releaseEntries(block, *list.items, n, states[f].built);
                // Exactly the entries kept: nothing beyond them to read.
                block = static_cast<q51t_word_t *>(std::realloc(block, entryWords(*list.items, n) * sizeof(q51t_word_t)));
                words[list.word] = reinterpret_cast<q51t_word_t>(block);
            }
            states[f].built = n;
            words[list.countWord] = n;
        }
    }

    bool members(q51t_word_t *words, const Schema *schema, FieldStates &states)
    {
        if (openEmpty('}'))
            return true;
        int next = 0;
        for (;;) {
            Text key;
            if (*p != '"' || !string(key))
                return false;
            const Field *f = schema ? field(*schema, key, next) : nullptr;
            space();
            if (*p != ':')
                return false;
            ++p;
            space();
            if (f)
                states[static_cast<int>(f - schema->fields)].seen = true;
            if (!f || !readsField(*f)) {
                if (!skipValue())
                    return false;
            } else {
                // Of a key given twice the last value counts.
                FieldState &state = states[static_cast<int>(f - schema->fields)];
                q51t_word_t &word = words[f->word];
                if (f->type == WordType::Items || f->type == WordType::Entry)
                    releaseEntryWord(*f, word, state);
                else if (f->type == WordType::Text && word)
                    std::free(reinterpret_cast<void *>(word));
                word = 0;
                state.built = 0;
                if (!value(*f, word, state))
                    return false;
            }
            const After after = afterValue('}');
            if (after != After::Next)
                return after == After::End;
        }
    }

    bool value(const Field &f, q51t_word_t &word, FieldState &state)
    {
        if (f.type == WordType::Items)
            return *p == '[' ? items(*f.items, word, state.built) : skipValue();
        if (f.type == WordType::Entry)
            return entry(*f.items, word);
        switch (*p) {
        case '"': {
            Text t;
            if (!string(t))
                return false;
            if (f.type == WordType::Text)
                word = copyText(t.chars, t.size);
            else
                word = static_cast<q51t_word_t>(std::atoi(std::string(t.chars, t.size).c_str()));
            return true;
        }
        case 't':
        case 'f': {
            const bool yes = *p == 't';
            if (!literal(yes ? "true" : "false"))
                return false;
            if (f.type == WordType::Text)
                word = copyText(yes ? "1" : "0", 1);
            else
                word = yes ? 1 : 0;
            return true;
        }
        case 'n':
            return literal("null");
        case '{':
        case '[':
            return skipValue();
        default: {
            Number n;
            if (!number(n))
                return false;
            word = f.type == WordType::Text ? numberText(n) : numberWord(n);
            return true;
        }
        }
    }

    static q51t_word_t numberText(const Number &n)
    {
        std::string text;
        switch (n.type) {
        case Number::Unsigned: text = std::to_string(n.u); break;
        case Number::Integer: text = std::to_string(n.i); break;
        case Number::Float: text = nlohmann::json(n.d).dump(); break;
        }
        return copyText(text.data(), text.size());
    }

    // A number the word cannot hold gives 0 (converting it would be undefined).
    static q51t_word_t numberWord(const Number &n)
    {
        switch (n.type) {
        case Number::Unsigned:
            return n.u <= static_cast<unsigned long long>(INTPTR_MAX) ? static_cast<q51t_word_t>(n.u) : 0;
        case Number::Integer:
            return n.i >= INTPTR_MIN && n.i <= INTPTR_MAX ? static_cast<q51t_word_t>(static_cast<intptr_t>(n.i)) : 0;
        case Number::Float: {
            const bool fits = n.d > static_cast<double>(INTPTR_MIN) - 1.0 && n.d < static_cast<double>(INTPTR_MAX);
            return fits ? static_cast<q51t_word_t>(static_cast<intptr_t>(n.d)) : 0;
        }
        }
        return 0;
    }

    // An entry array from its '[' on, into a block that grows as entries come; `built` always
    // says how many entries were begun, so that a failure part-way releases exactly those. An
    // entry that is no object leaves all its words empty.
    bool items(const Schema &itemSchema, q51t_word_t &word, std::size_t &built)
    {
        const std::size_t itemWords = static_cast<std::size_t>(itemSchema.words);
        std::size_t capacity = 8;
        auto *block = static_cast<q51t_word_t *>(std::calloc(entryWords(itemSchema, capacity), sizeof(q51t_word_t)));
        word = reinterpret_cast<q51t_word_t>(block);
        built = 0;
        if (openEmpty(']'))
            return true;
        for (;;) {
            if (built == capacity) {
                const std::size_t grown = capacity * 2;
                block = static_cast<q51t_word_t *>(std::realloc(block, entryWords(itemSchema, grown) * sizeof(q51t_word_t)));
                std::memset(block + capacity * itemWords, 0, (grown - capacity) * itemWords * sizeof(q51t_word_t));
                capacity = grown;
                word = reinterpret_cast<q51t_word_t>(block);
            }
            q51t_word_t *entry = block + built * itemWords;
            ++built;
            if (!(*p == '{' ? object(entry, &itemSchema) : skipValue()))
                return false;
            const After after = afterValue(']');
            if (after != After::Next)
                return after == After::End;
        }
    }

    // One entry: an object, or the first value of an array (an object, or else an entry with
    // empty words); an empty array gives none, any other value an entry with empty words.
    bool entry(const Schema &itemSchema, q51t_word_t &word)
    {
        const auto newEntry = [&] {
            auto *e = static_cast<q51t_word_t *>(std::calloc(entryWords(itemSchema, 1), sizeof(q51t_word_t)));
            word = reinterpret_cast<q51t_word_t>(e);
            return e;
        };
        if (*p == '{')
            return object(newEntry(), &itemSchema);
        if (*p != '[') {
            newEntry();
            return skipValue();
        }
        if (openEmpty(']'))
            return true;
        q51t_word_t *e = newEntry();
        if (!(*p == '{' ? object(e, &itemSchema) : skipValue()))
            return false;
        for (;;) {
            const After after = afterValue(']');
            if (after != After::Next)
                return after == After::End;
            if (!skipValue())
                return false;
        }
    }
};

} // namespace

bool readRecord(const char *text, q51t_word_t *words, const Schema &schema)
{
    return Reader(text).record(words, schema);
}

void releaseWords(q51t_word_t *words, const Schema &schema)
{
    for (int f = 0; f < schema.fieldCount; ++f) {
        const Field &field = schema.fields[f];
        const q51t_word_t w = words[field.word];
        if (!w)
            continue;
        if (field.type == WordType::Text) {
            std::free(reinterpret_cast<void *>(w));
        } else if (field.type == WordType::Items && field.items && field.countWord >= 0) {
            auto *items = reinterpret_cast<q51t_word_t *>(w);
            const q51t_word_t n = words[field.countWord];
            for (q51t_word_t i = 0; i < n; ++i)
                releaseWords(items + i * static_cast<std::size_t>(field.items->words), *field.items);
            std::free(items);
        } else if (field.type == WordType::Entry && field.items) {
            auto *entry = reinterpret_cast<q51t_word_t *>(w);
            releaseWords(entry, *field.items);
            std::free(entry);
        }
    }
}

} // namespace q51tsim
