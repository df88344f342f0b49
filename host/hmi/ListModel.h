// List model of the HMI framework. Every cell is text; QML reads cell i of a row under the
// role Qt::UserRole + 1 + i (257 + i), named "cell<i>" for delegates.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVarLengthArray>

#include <vector>

// A fixed underlying type: any int a caller passes is a value of the type (a cell of a type other
// than DATA_TYPE_STRING is empty).
enum DATA_TYPE : int {
    DATA_TYPE_STRING = 1,   // data: UTF-16 characters of a QString (NUL-terminated), len: characters
};

class CListItem
{
public:
    CListItem() = default;

    // Appends the next cell. A DATA_TYPE_STRING cell holds the characters before the first NUL,
    // at most `len` of them. A null `data`, a negative length or another type gives an empty cell.
    void pushData(DATA_TYPE type, const void *data, int len);

    int count() const { return m_cells.size(); }
    QString cell(int column) const;
    void setCell(int column, const QString &text);

    static QString cellText(DATA_TYPE type, const void *data, int len);

private:
    friend class CListModel;

    // Where a cell's characters lie in a character buffer; a null text has the length -1.
    struct Span {
        int offset;
        int length;
    };
    static QString spanText(const char16_t *chars, Span span);
    // Appends a cell with the characters before the first NUL, at most `len` of them (or a null
    // text: `chars` null or `len` -1).
    void appendCell(const QChar *chars, int len);

    // The characters of the cells, one after the other, and where each cell lies in them; a row
    // of the screens fits in the item itself.
    QVarLengthArray<char16_t, 96> m_text;
    QVarLengthArray<Span, 5> m_cells;
};

class CListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int FirstCellRole = Qt::UserRole + 1;

    explicit CListModel(int columns, QObject *parent = nullptr);
    ~CListModel() override;

    int columnCount() const { return m_columns; }

    // Appends a row; the model owns it from then on. A null item is ignored.
    void addItem(CListItem *item);
    void removeAll();
    void removeItem(int row);
    // Replaces one cell of a row; rows or columns outside the model are ignored.
    void modifyItem(int row, int column, DATA_TYPE type, void *data, int len);
    // Number of cells in the row of `index`; 0 for an invalid index.
    int getIndexColunm(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Where a row's cells lie in m_cells.
    struct RowCells {
        int first;
        int count;
    };
    // Copies the characters of `text` to the end of m_text and tells where they lie.
    CListItem::Span appendText(const char16_t *chars, CListItem::Span span);
    // Drops the characters no cell uses any more, once they outweigh the ones in use.
    void compactText();

    int m_columns;
    // Every row's cells in one place: an added item's characters are copied to the end of
    // m_text, its cells to the end of m_cells, and the item is deleted. A cell's text is made
    // when it is read. Removed rows and replaced cells leave their characters behind until
    // compactText() drops them.
    std::vector<char16_t> m_text;
    std::vector<CListItem::Span> m_cells;
    std::vector<RowCells> m_rows;
    std::size_t m_usedChars = 0;
};
