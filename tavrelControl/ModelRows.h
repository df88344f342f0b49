// Text rows of the host's list models, as the feature libraries fill and read them. Every cell
// is DATA_TYPE_STRING text of full length.
#pragma once

#include <QString>
#include <QStringList>

class CListModel;

namespace tavrel {

// Appends one row with a cell per text, in order.
void appendTextRow(CListModel *model, const QStringList &cells);

// Cell `column` of row `row`; empty outside the model.
QString modelCell(const CListModel *model, int row, int column);

// Replaces one cell (the model's modifyItem); rows or columns outside the model are ignored.
void setModelCell(CListModel *model, int row, int column, const QString &text);

} // namespace tavrel
