// Text rows of the host's list models, as the feature libraries fill and read them. Every cell
// is DATA_TYPE_STRING text.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class CListModel;

namespace tavrel {

// Appends one row with a cell per text, in order, each of its full length.
void appendTextRow(CListModel *model, const QStringList &cells);

// One cell of a row pushed with a fixed width: the cell holds at most `width` characters
// (kOwnLength: the text's own length).
struct ModelCell {
    QString text;
    int width;
};
constexpr int kOwnLength = -1;

// Appends one row with the given cells, in order.
void appendRow(CListModel *model, std::initializer_list<ModelCell> cells);

// Cell `column` of row `row`; empty outside the model.
QString modelCell(const CListModel *model, int row, int column);

// Replaces one cell (the model's modifyItem); rows or columns outside the model are ignored.
void setModelCell(CListModel *model, int row, int column, const QString &text);

// Makes `target` a copy of `source`: empties it, then adds, for every row of `source` in order,
// a row with that row's cells read back as texts (as many cells as the row holds). A null
// model, or a model copied onto itself, is left as it is.
void copyModelRows(CListModel *target, const CListModel *source);

} // namespace tavrel
