// List models built from held entries, as column tables.
//
// A model built from a record (or from a store of fixed entries) is described once: where the
// entries are, how many words (or bytes) one entry takes, and one column per cell with its
// formatter: a text word, an integer word as decimal text, the file name of the picture whose
// URL a text word holds (ImageFiles.h), or a rule (a function of the entry). buildModel() is the
// one place a batch of rows enters such a model: it empties the model (or, for a further page,
// keeps the rows already there) and appends one row per entry, each cell cut to its column's
// width.
#pragma once

#include <QString>

#include <initializer_list>

#include "core/ModelRows.h"

class CListModel;

namespace tavrel {

class HeldRecord;
struct RecordKind;

enum class CellFormat { Text, Decimal, ImageName, Rule };

struct ModelColumn {
    CellFormat format;
    int word;                                // entry word of a Text, Decimal or ImageName cell
    QString (*rule)(const void *entry);      // formatter of a Rule cell
    int width;                               // at most this many characters (kOwnLength: all)
};

// Column helpers.
constexpr ModelColumn textColumn(int word, int width = kOwnLength) { return {CellFormat::Text, word, nullptr, width}; }
constexpr ModelColumn decimalColumn(int word, int width = kOwnLength)
{
    return {CellFormat::Decimal, word, nullptr, width};
}
// The name the picture at the URL of text word `word` is stored under in "/tmp/" (imageFileName).
constexpr ModelColumn imageNameColumn(int word, int width = kOwnLength)
{
    return {CellFormat::ImageName, word, nullptr, width};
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

// The entries of an array in the record `held` holds of `kind`, counted by that kind's count
// word: no entries unless a record of `kind` is held.
ModelEntries heldEntries(const HeldRecord &held, const RecordKind &kind, int itemsWord, int itemWords);

// Entries of a plain array of structs.
template <typename Entry>
ModelEntries structEntries(const Entry *first, int count)
{
    return {first, count, static_cast<int>(sizeof(Entry))};
}

// What buildModel does with the rows already in the model.
enum class ModelFill {
    Replace,   // the model is emptied first: it shows these entries only
    Append,    // a further page: its rows follow those already shown
};

// Empties `model` (unless `fill` is Append) and appends one row per entry, with a cell per
// column in order.
void buildModel(CListModel *model, const ModelEntries &entries, std::initializer_list<ModelColumn> columns,
                ModelFill fill = ModelFill::Replace);
void buildModel(CListModel *model, const ModelEntries &entries, const ModelColumn *columns, int columnCount,
                ModelFill fill = ModelFill::Replace);

} // namespace tavrel
