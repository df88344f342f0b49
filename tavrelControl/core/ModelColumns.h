// List models built from held entries, as column tables.
//
// A model built from a record (or from a store of fixed entries) is described once: where the
// entries are, how many words (or bytes) one entry takes, and one column per cell with its
// formatter: a text word, an integer word as decimal text, or a rule (a function of the entry).
// buildModel() is the one place a batch of rows enters such a model: it empties the model and
// appends one row per entry, each cell cut to its column's width.
#pragma once

#include <QString>

#include <initializer_list>

#include "core/ModelRows.h"

class CListModel;

namespace tavrel {

enum class CellFormat { Text, Decimal, Rule };

struct ModelColumn {
    CellFormat format;
    int word;                                // entry word of a Text or Decimal cell
    QString (*rule)(const void *entry);      // formatter of a Rule cell
    int width;                               // at most this many characters (kOwnLength: all)
};

// Column helpers.
constexpr ModelColumn textColumn(int word, int width = kOwnLength) { return {CellFormat::Text, word, nullptr, width}; }
constexpr ModelColumn decimalColumn(int word, int width = kOwnLength)
{
    return {CellFormat::Decimal, word, nullptr, width};
}
constexpr ModelColumn ruleColumn(QString (*rule)(const void *), int width = kOwnLength)
{
    return {CellFormat::Rule, 0, rule, width};
}

// Where the entries are: `count` entries from `first`, one every `stride` bytes.
struct ModelEntries {
    const void *first;
    int count;
    int stride;
};

// The entries of an array in a record: the array in word `itemsWord`, `count` entries (as the
// record's count word gives them) of `itemWords` words each. No record gives no entries.
ModelEntries recordEntries(const void *record, int itemsWord, int itemWords, int count);

// Entries of a plain array of structs.
template <typename Entry>
ModelEntries structEntries(const Entry *first, int count)
{
    return {first, count, static_cast<int>(sizeof(Entry))};
}

// Empties `model` and appends one row per entry, with a cell per column in order.
void buildModel(CListModel *model, const ModelEntries &entries, std::initializer_list<ModelColumn> columns);
void buildModel(CListModel *model, const ModelEntries &entries, const ModelColumn *columns, int columnCount);

} // namespace tavrel
