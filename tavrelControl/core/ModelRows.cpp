/*
 * Moves text between QStrings and the rows of a CListModel. Rows are built cell by cell in a new
 * CListItem and then handed to the model; a cell is read through its row's index, with the column
 * added to FirstCellRole. Copying a model joins both directions.
 */
#include "core/ModelRows.h"

#include "hmi/ListModel.h"

namespace tavrel {

void appendTextRow(CListModel *model, const QStringList &cells)
{
    auto *item = new CListItem;
    for (const QString &text : cells)
        item->pushData(DATA_TYPE_STRING, text.utf16(), text.size());
    model->addItem(item);
}

void appendRow(CListModel *model, std::initializer_list<ModelCell> cells)
{
    auto *item = new CListItem;
    for (const ModelCell &cell : cells)
        item->pushData(DATA_TYPE_STRING, cell.text.utf16(), cell.width == kOwnLength ? cell.text.size() : cell.width);
    model->addItem(item);
}

QString modelCell(const CListModel *model, int row, int column)
{
    if (!model)
        return QString();
    return model->data(model->index(row, 0), CListModel::FirstCellRole + column).toString();
}

void setModelCell(CListModel *model, int row, int column, const QString &text)
{
    // The non-const data() detaches this copy, so the model gets a writable buffer and the
    // caller's text cannot change.
    QString copy = text;
    model->modifyItem(row, column, DATA_TYPE_STRING, copy.data(), copy.size());
}

void copyModelRows(CListModel *target, const CListModel *source)
{
    // Copying a model onto itself must stop here, since removeAll would drop the rows before they
    // are read.
    if (!target || !source || target == source)
        return;
    target->removeAll();
    const int rows = source->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = source->index(row, 0);
        const int cells = source->getIndexColunm(index);
        auto *item = new CListItem;
        for (int column = 0; column < cells; ++column) {
            const QString text = source->data(index, CListModel::FirstCellRole + column).toString();
            item->pushData(DATA_TYPE_STRING, text.utf16(), text.size());
        }
        target->addItem(item);
    }
}

} // namespace tavrel
