// Schema tables of the JSON message library stand-in. Every record kind is one table that maps
// the keys of a JSON object to the words of the record; one engine walks the tables.
//
// JSON text of every kind: one object. For each field of the kind's table:
//  - Text:  the key's string value, copied as NUL-terminated UTF-8; a number or a boolean is
//           stored as its decimal text ("12", "1.5", "1"/"0"); a missing key or null gives a
//           null word.
//  - Int:   the key's integer value (a numeric string is read with atoi, a fraction is cut
//           towards zero); missing gives 0, and so does a number outside the word's range.
//  - Items: the key's array of objects, each parsed with the item schema into an entry record,
//           laid out one after the other; the number of entries built is stored in the
//           field's count word, so the count the record gives always matches the entries it
//           holds. When the JSON text also gives that count (an Int field on the count word) it
//           may only lower it: the entries beyond it are not built, and a count below 0 builds
//           none; a count above the array's length is the length. Missing (or not an
//           array) gives a null word and a count of 0, whatever count the text gave.
//  - Entry: one entry record: the key's object, or the first object of the key's array.
//           Missing, or an empty array, gives a null word.
// Keys not in the table are ignored.
#pragma once

#include <vector>

namespace q51tsim {

enum class WordType { Text, Int, Items, Entry };

struct Schema;

struct Field {
    int word;
    const char *key;
    WordType type;
    const Schema *items;   // entry schema of an Items or Entry field, else null
    int countWord = -1;    // count word of an Items field (every Items field names one)
};

struct Schema {
    int kind;              // record kind number; 0 for an item schema
    int words;             // number of words of the record
    const Field *fields;
    int fieldCount;
};

// Makes a kind known to q51t_parse_json_msg. A later schema for the same kind replaces it.
void registerKind(const Schema *schema);
// Every kind known to q51t_parse_json_msg, in the order of their kind numbers.
std::vector<const Schema *> registeredKinds();

// Registers a table of kinds when the library loads: one static instance per kinds file.
struct KindRegistrar {
    template <int N>
    explicit KindRegistrar(const Schema *const (&kinds)[N])
    {
        for (const Schema *k : kinds)
            registerKind(k);
    }
};

} // namespace q51tsim

// Helper to write a schema from a field table: Q51T_SCHEMA(kind, words, fields).
#define Q51T_SCHEMA(kind, words, fields) \
    q51tsim::Schema { kind, words, fields, static_cast<int>(sizeof(fields) / sizeof((fields)[0])) }
