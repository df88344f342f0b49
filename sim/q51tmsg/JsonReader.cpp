#include "JsonReader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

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

    bool number(Number &out)
    {
        const unsigned char *start = p;
        const bool negative = *p == '-';
        if (negative)
            ++p;
        if (*p == '0')
            ++p;
        else if (*p >= '1' && *p <= '9')
            while (digit(*p))
                ++p;
        else
            return false;
        bool fraction = false;
        if (*p == '.') {
            ++p;
            if (!digit(*p))
                return false;
            while (digit(*p))
                ++p;
            fraction = true;
        }
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
            if (!digit(*p))
                return false;
            while (digit(*p))
                ++p;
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
                ++p;
                space();
                if (*p == '}') {
                    ++p;
                    break;
                }
                open += '{';
                if (!memberKey())
                    return false;
                continue;
            case '[':
                ++p;
                space();
                if (*p == ']') {
                    ++p;
                    break;
                }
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
                space();
                const char container = open.back();
                if (*p == ',') {
                    ++p;
                    space();
                    if (container == '{' && !memberKey())
                        return false;
                    break;
                }
                if ((container == '{' && *p == '}') || (container == '[' && *p == ']')) {
                    ++p;
                    open.pop_back();
                    continue;
                }
                return false;
            }
        }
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

    bool object(q51t_word_t *words, const Schema *schema)
    {
        ++p;
        space();
        if (*p == '}') {
            ++p;
            return true;
        }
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
            if (!f || (f->type == WordType::Items && !f->items)) {
                if (!skipValue())
                    return false;
            } else {
                // Of a key given twice the last value counts.
                releaseWord(*f, words[f->word]);
                words[f->word] = 0;
                if (!value(*f, words[f->word]))
                    return false;
            }
            space();
            if (*p == ',') {
                ++p;
                space();
                continue;
            }
            if (*p == '}') {
                ++p;
                return true;
            }
            return false;
        }
    }

    bool value(const Field &f, q51t_word_t &word)
    {
        switch (*p) {
        case '"': {
            Text t;
            if (!string(t))
                return false;
            if (f.type == WordType::Text)
                word = copyText(t.chars, t.size);
            else if (f.type == WordType::Int)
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
            else if (f.type == WordType::Int)
                word = yes ? 1 : 0;
            return true;
        }
        case 'n':
            return literal("null");
        case '{':
            return skipValue();
        case '[':
            return f.type == WordType::Items ? items(*f.items, word) : skipValue();
        default: {
            Number n;
            if (!number(n))
                return false;
            if (f.type == WordType::Text)
                word = numberText(n);
            else if (f.type == WordType::Int)
                word = numberWord(n);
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

    // An item array from its '[' on. The block grows as items come; its count word always
    // says how many items were begun, so that a failure part-way releases exactly those.
    bool items(const Schema &itemSchema, q51t_word_t &word)
    {
        const std::size_t itemWords = static_cast<std::size_t>(itemSchema.words);
        std::size_t capacity = 8;
        auto *block = static_cast<q51t_word_t *>(std::calloc(1 + capacity * itemWords, sizeof(q51t_word_t)));
        word = reinterpret_cast<q51t_word_t>(block + 1);
        ++p;
        space();
        if (*p == ']') {
            ++p;
            return true;
        }
        for (;;) {
            if (block[0] == capacity) {
                const std::size_t grown = capacity * 2;
                block = static_cast<q51t_word_t *>(std::realloc(block, (1 + grown * itemWords) * sizeof(q51t_word_t)));
                std::memset(block + 1 + capacity * itemWords, 0, (grown - capacity) * itemWords * sizeof(q51t_word_t));
                capacity = grown;
                word = reinterpret_cast<q51t_word_t>(block + 1);
            }
            q51t_word_t *item = block + 1 + block[0] * itemWords;
            ++block[0];
            // An item that is no object leaves all its words empty.
            if (!(*p == '{' ? object(item, &itemSchema) : skipValue()))
                return false;
            space();
            if (*p == ',') {
                ++p;
                space();
                continue;
            }
            if (*p == ']') {
                ++p;
                return true;
            }
            return false;
        }
    }

public:
    static void releaseWord(const Field &field, q51t_word_t w)
    {
        if (!w)
            return;
        if (field.type == WordType::Text) {
            std::free(reinterpret_cast<void *>(w));
        } else if (field.type == WordType::Items && field.items) {
            q51t_word_t *items = reinterpret_cast<q51t_word_t *>(w);
            const q51t_word_t n = items[-1];
            for (q51t_word_t i = 0; i < n; ++i)
                releaseWords(items + i * field.items->words, *field.items);
            std::free(items - 1);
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
    for (int f = 0; f < schema.fieldCount; ++f)
        Reader::releaseWord(schema.fields[f], words[schema.fields[f].word]);
}

} // namespace q51tsim
