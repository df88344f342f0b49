// The JSON reader of the message library stand-in: reads a JSON text once, from start to end,
// and writes the values of the keys a schema names straight into a record's words; everything
// else is checked and skipped. It accepts exactly the JSON texts nlohmann-json's parser accepts
// (RFC 8259, UTF-8 checked, a leading byte order mark skipped) and gives each value the word
// Q51tSchema.h describes; of a key given twice the last value counts.
#pragma once

#include "Q51tSchema.h"
#include "q51tmsg.h"

namespace q51tsim {

// Reads `text` (NUL-terminated) as one object of `schema` into `words` (schema.words zeroed
// words). On failure returns false; the words may then hold what was read so far, to be
// released with releaseWords().
bool readRecord(const char *text, q51t_word_t *words, const Schema &schema);

// Releases what the words of a record (or item record) of `schema` point to.
void releaseWords(q51t_word_t *words, const Schema &schema);

} // namespace q51tsim
