/* JSON message library: turns the phone's JSON answers into records of fixed kinds.
 *
 * A record is an array of pointer-sized words. Word i of a record holds, as its kind defines:
 *  - a pointer to NUL-terminated UTF-8 text (null when the answer lacks the field),
 *  - an integer (0 when the answer lacks the field), or
 *  - a pointer to an array of item records, each built the same way with a fixed number of
 *    words (null when the answer lacks the list). The number of items the array really holds
 *    is stored in the word just before the first item: read it with q51t_item_count(), never
 *    trust a count given elsewhere in the answer beyond it.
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

/* Number of item records in an item array (0 for a null array). */
inline int q51t_item_count(const q51t_word_t *items)
{
    return items ? static_cast<int>(items[-1]) : 0;
}

/* Item `index` of an array whose items have `itemWords` words; null outside the array. */
inline const void *q51t_item(const q51t_word_t *items, int index, int itemWords)
{
    if (!items || index < 0 || index >= q51t_item_count(items))
        return nullptr;
    return items + static_cast<long>(index) * itemWords;
}
#endif
