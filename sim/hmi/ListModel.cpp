/*
 * Stores list rows for a Qt view with the characters of all cells in one shared UTF-16 buffer. A
 * CListItem gathers its cells in a buffer of its own; addItem copies them into the model and
 * deletes the item. Each entry of m_rows names a run of spans in m_cells, and each span names a
 * run of characters in m_text, so a change has to keep all three in step. Replaced and removed
 * text stays in the buffer, and m_usedChars tells compactText when enough of it is dead to
 * rebuild. A span length of -1 means a null text, 0 an empty one.
 */
#include "hmi/ListModel.h"

#include <algorithm>

QString CListItem::cellText(DATA_TYPE type, const void *data, int len)
{
    if (type != DATA_TYPE_STRING || !data || len <= 0)
        return QString();
    const QChar *chars = static_cast<const QChar *>(data);
    int n = 0;
    // The text ends at the first null character or at len, whichever comes first, so the source
    // needs no terminator if len is exact.
    while (n < len && !chars[n].isNull())
        ++n;
    return QString(chars, n);
}

QString CListItem::spanText(const char16_t *chars, Span span)
{
    // Gives the empty string a non-null pointer, which keeps it empty rather than null; the
    // buffer's own pointer may be null when it holds nothing.
    static const QChar none{};
    if (span.length < 0)
        return QString();
    return span.length == 0 ? QString(&none, 0)
                            : QString(reinterpret_cast<const QChar *>(chars + span.offset), span.length);
}

void CListItem::appendCell(const QChar *chars, int len)
{
    if (!chars || len < 0) {
        m_cells.append({m_text.size(), -1});
        return;
    }
    int n = 0;
    while (n < len && !chars[n].isNull())
        ++n;
    // The span is recorded before the append, while the buffer size is still the new cell's
    // offset. "ab", a null and "cd" with len 5 give length 2.
    m_cells.append({m_text.size(), n});
    m_text.append(reinterpret_cast<const char16_t *>(chars), n);
}

void CListItem::pushData(DATA_TYPE type, const void *data, int len)
{
    if (type != DATA_TYPE_STRING || len <= 0)
        appendCell(nullptr, -1);
    else
        appendCell(static_cast<const QChar *>(data), len);
}

QString CListItem::cell(int column) const
{
    if (column < 0 || column >= m_cells.size())
        return QString();
    return spanText(m_text.constData(), m_cells[column]);
}

void CListItem::setCell(int column, const QString &text)
{
    if (column < 0 || column >= m_cells.size())
        return;
    // The replaced characters stay in the item's buffer until the item goes.
    const int offset = m_text.size();
    m_text.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    m_cells[column] = {offset, text.isNull() ? -1 : text.size()};
}

CListModel::CListModel(int columns, QObject *parent) : QAbstractListModel(parent), m_columns(columns) {}

CListModel::~CListModel() = default;

CListItem::Span CListModel::appendText(const char16_t *chars, CListItem::Span span)
{
    // Null and empty cells take no characters; their length is kept because it tells the two
    // apart.
    if (span.length <= 0)
        return {0, span.length};
    const CListItem::Span copied{static_cast<int>(m_text.size()), span.length};
    m_text.insert(m_text.end(), chars + span.offset, chars + span.offset + span.length);
    m_usedChars += static_cast<std::size_t>(span.length);
    return copied;
}

void CListModel::compactText()
{
    // Rebuilds only when the dead characters exceed both the live ones and 4096, so small edits do
    // not copy the buffer each time. With 3000 live and 5000 dead it rebuilds; with 10000 live and
    // 9000 dead it does not. The subtraction is unsigned, so m_usedChars must never exceed the
    // buffer size.
    if (m_text.size() - m_usedChars <= std::max<std::size_t>(m_usedChars, 4096))
        return;
    std::vector<char16_t> text;
    text.reserve(m_usedChars);
    for (CListItem::Span &cell : m_cells) {
        if (cell.length <= 0)
            continue;
        const int offset = static_cast<int>(text.size());
        text.insert(text.end(), m_text.begin() + cell.offset, m_text.begin() + cell.offset + cell.length);
        cell.offset = offset;
    }
    m_text.swap(text);
}

// Takes ownership of the item: it is deleted here, and the caller must not touch it afterwards.
void CListModel::addItem(CListItem *item)
{
    if (!item)
        return;
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    // The item's characters in one piece (with any a replaced cell left behind, dropped later).
    const int base = static_cast<int>(m_text.size());
    m_text.insert(m_text.end(), item->m_text.constBegin(), item->m_text.constEnd());
    m_rows.push_back({static_cast<int>(m_cells.size()), item->count()});
    for (const CListItem::Span &cell : item->m_cells) {
        // Offsets in the item count from its own buffer, so they are shifted by where that buffer
        // landed: base 100 and offset 5 become 105.
        m_cells.push_back(cell.length > 0 ? CListItem::Span{base + cell.offset, cell.length} : cell);
        m_usedChars += static_cast<std::size_t>(std::max(cell.length, 0));
    }
    delete item;
    endInsertRows();
}

void CListModel::removeAll()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_text.clear();
    m_cells.clear();
    m_rows.clear();
    m_usedChars = 0;
    endResetModel();
}

void CListModel::removeItem(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    const RowCells removed = m_rows[row];
    const auto first = m_cells.begin() + removed.first;
    // The lengths have to be subtracted before the erase, which destroys the spans and invalidates
    // these iterators.
    for (auto cell = first; cell != first + removed.count; ++cell)
        m_usedChars -= static_cast<std::size_t>(std::max(cell->length, 0));
    m_cells.erase(first, first + removed.count);
    m_rows.erase(m_rows.begin() + row);
    // Later rows move down by the erased cells. With three cells per row, removing row 1 changes
    // the start of the old row 2 from 6 to 3.
    for (auto r = m_rows.begin() + row; r != m_rows.end(); ++r)
        r->first -= removed.count;
    compactText();
    endRemoveRows();
}

void CListModel::modifyItem(int row, int column, DATA_TYPE type, void *data, int len)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column >= m_rows[row].count)
        return;
    CListItem::Span &cell = m_cells[m_rows[row].first + column];
    // The old length leaves the count before the span is overwritten; appendText adds the new one.
    m_usedChars -= static_cast<std::size_t>(std::max(cell.length, 0));
    const QString text = CListItem::cellText(type, data, len);
    cell = appendText(reinterpret_cast<const char16_t *>(text.utf16()), {0, text.isNull() ? -1 : text.size()});
    // Compaction edits the spans in place and the row layout stays as it was, so the index and
    // role below still fit.
    compactText();
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {FirstCellRole + column});
}

int CListModel::getIndexColunm(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size()))
        return 0;
    return m_rows[index.row()].count;
}

int CListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= static_cast<int>(m_rows.size()))
        return QVariant();
    // Each column is a role of its own. Roles below FirstCellRole give a negative column, and a
    // row may have fewer cells than the model has columns; both yield an invalid QVariant.
    const int column = role - FirstCellRole;
    const RowCells &row = m_rows[index.row()];
    if (column < 0 || column >= row.count)
        return QVariant();
    return CListItem::spanText(m_text.data(), m_cells[row.first + column]);
}

// The names follow the column count given to the constructor, not the rows: three columns give
// cell0 to cell2.
QHash<int, QByteArray> CListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_columns; ++i)
        names.insert(FirstCellRole + i, QByteArray("cell") + QByteArray::number(i));
    return names;
}
