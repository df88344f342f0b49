/*
 * Turns arrays of equally spaced entries into rows of text cells. A record's array is first
 * reduced to a start pointer, a count and a stride; buildModel then walks it by byte offset and
 * formats one cell per column. A missing array or a count of zero or less becomes a null start,
 * which ends the fill before a row is added.
 */
#include "core/ModelColumns.h"

#include "core/ImageFiles.h"
#include "core/ParsedRecords.h"
#include "hmi/ListModel.h"
#include "q51tmsg.h"

namespace tavrel {

ModelEntries recordEntries(const void *record, int itemsWord, int itemWords, int count)
{
    const q51t_word_t *items = q51t_items(record, itemsWord);
    if (!items || count <= 0)
        return {nullptr, 0, 0};
    return {items, count, static_cast<int>(itemWords * sizeof(q51t_word_t))};
}

ModelEntries heldEntries(const HeldRecord &held, const RecordKind &kind, int itemsWord, int itemWords)
{
    // When a record of another kind is held, the count is 0, so the result has no entries.
    return recordEntries(held.of(kind), itemsWord, itemWords, held.count(kind));
}

namespace {

QString cellText(const ModelColumn &column, const void *entry)
{
    switch (column.format) {
    case CellFormat::Text: return QString::fromUtf8(q51t_text(entry, column.word));
    case CellFormat::Decimal: return QString::number(static_cast<qlonglong>(q51t_int(entry, column.word)));
    case CellFormat::ImageName: return imageFileName(QString::fromUtf8(q51t_text(entry, column.word)));
    case CellFormat::Rule: return column.rule ? column.rule(entry) : QString();
    }
    return QString();
}

} // namespace

void buildModel(CListModel *model, const ModelEntries &entries, const ModelColumn *columns, int columnCount,
                ModelFill fill)
{
    if (!model)
        return;
    if (fill == ModelFill::Replace)
        model->removeAll();
    // Tested after the emptying: without entries, Replace leaves an empty model and Append leaves
    // the rows as they were.
    if (!entries.first)
        return;
    const char *base = static_cast<const char *>(entries.first);
    for (int i = 0; i < entries.count; ++i) {
        const void *entry = base + static_cast<long>(i) * entries.stride;
        auto *item = new CListItem;
        for (int c = 0; c < columnCount; ++c) {
            const QString text = cellText(columns[c], entry);
            // utf16() points into `text`, which therefore has to stay alive until pushData
            // returns.
            item->pushData(DATA_TYPE_STRING, text.utf16(), columns[c].width == kOwnLength ? text.size() : columns[c].width);
        }
        model->addItem(item);
    }
}

void buildModel(CListModel *model, const ModelEntries &entries, std::initializer_list<ModelColumn> columns,
                ModelFill fill)
{
    buildModel(model, entries, columns.begin(), static_cast<int>(columns.size()), fill);
}

} // namespace tavrel
