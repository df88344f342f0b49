/* JSON message library: turns the phone's JSON answers into records of fixed kinds.
 *
 * A record has a fixed layout per kind: a sequence of pointer-sized words, each
 *  - a pointer to NUL-terminated UTF-8 text (null when the answer lacks the field),
 *  - an integer, or
 *  - a pointer to an array of entry records, each laid out the same way with a fixed number of
 *    words (or to a single entry).
 * The kind says which word is which; the number of entries of an array is the integer in the
 * count word the kind names. Nothing else about an array is known: no word outside the record
 * and its entries may be read.
 * A record and everything it points to belongs to the caller until q51t_delete_json_msg(). */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uintptr_t q51t_word_t;

/* Parses `json` (NUL-terminated UTF-8) into a new record of `kind`.
 * Returns 0 and stores the record in *record; any other value is a failure (nothing stored). */
int q51t_parse_json_msg(const char *json, void **record, int kind);
/* Releases a record with everything it points to; null is ignored. */
void q51t_delete_json_msg(void *record);

#ifdef __cplusplus
}

/* Word access, for the consumers of records. Every accessor accepts a null record or array. */
inline const char *q51t_text(const void *record, int word)
{
    return record ? reinterpret_cast<const char *>(static_cast<const q51t_word_t *>(record)[word]) : nullptr;
}

inline intptr_t q51t_int(const void *record, int word)
{
    return record ? static_cast<intptr_t>(static_cast<const q51t_word_t *>(record)[word]) : 0;
}

inline const q51t_word_t *q51t_items(const void *record, int word)
{
    return record ? reinterpret_cast<const q51t_word_t *>(static_cast<const q51t_word_t *>(record)[word]) : nullptr;
}

/* Entry `index` of an array of `count` entries (the count as the record's count word gives it)
 * whose entries have `itemWords` words; null outside the array. */
inline const void *q51t_item(const q51t_word_t *items, int index, int itemWords, intptr_t count)
{
    if (!items || index < 0 || index >= count)
        return nullptr;
    return items + static_cast<long>(index) * itemWords;
}
#endif
