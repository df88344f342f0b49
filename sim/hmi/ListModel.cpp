#include "hmi/ListModel.h"

QString CListItem::cellText(DATA_TYPE type, const void *data, int len)
{
    if (type != DATA_TYPE_STRING || !data || len <= 0)
        return QString();
    const QChar *chars = static_cast<const QChar *>(data);
    int n = 0;
    while (n < len && !chars[n].isNull())
        ++n;
    return QString(chars, n);
}

void CListItem::pushData(DATA_TYPE type, const void *data, int len)
{
    m_cells.append(cellText(type, data, len));
}

void CListItem::setCell(int column, const QString &text)
{
    if (column >= 0 && column < m_cells.size())
        m_cells[column] = text;
}

CListModel::CListModel(int columns, QObject *parent) : QAbstractListModel(parent), m_columns(columns) {}

CListModel::~CListModel()
{
    qDeleteAll(m_items);
}

void CListModel::addItem(CListItem *item)
{
    if (!item)
        return;
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void CListModel::removeAll()
{
    if (m_items.isEmpty())
        return;
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

void CListModel::removeItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    delete m_items.takeAt(row);
    endRemoveRows();
}

void CListModel::modifyItem(int row, int column, DATA_TYPE type, void *data, int len)
{
    if (row < 0 || row >= m_items.size() || column < 0 || column >= m_items[row]->count())
        return;
    m_items[row]->setCell(column, CListItem::cellText(type, data, len));
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {FirstCellRole + column});
}

int CListModel::getIndexColunm(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return 0;
    return m_items[index.row()]->count();
}

int CListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant CListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const int column = role - FirstCellRole;
    const CListItem *item = m_items[index.row()];
    if (column < 0 || column >= item->count())
        return QVariant();
    return item->cell(column);
}

QHash<int, QByteArray> CListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_columns; ++i)
        names.insert(FirstCellRole + i, QByteArray("cell") + QByteArray::number(i));
    return names;
}
