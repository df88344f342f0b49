// The list model stand-in (CListModel) beside QStandardItemModel doing the same: fill N rows of
// three text cells, read every cell back through data(), then empty the model.
#include <QStandardItemModel>
#include <QString>
#include <QVector>

#include "BenchMain.h"
#include "hmi/ListModel.h"

namespace {

constexpr int kCells = 3;

// Texts of the rows' cells, made once, outside the timing.
QVector<QString> cellTexts(int rows)
{
    QVector<QString> texts;
    texts.reserve(rows * kCells);
    for (int r = 0; r < rows; ++r) {
        texts.append(QStringLiteral("沈阳市 %1").arg(r));
        texts.append(QStringLiteral("CN1010%1").arg(70101 + r));
        texts.append(QStringLiteral("辽宁"));
    }
    return texts;
}

// Reads every cell back, as the delegates of a view do.
int readCells(const QAbstractItemModel &model, int rows)
{
    int chars = 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model.index(r, 0);
        for (int c = 0; c < kCells; ++c)
            chars += model.data(index, CListModel::FirstCellRole + c).toString().size();
    }
    return chars;
}

void listModelProduct(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QVector<QString> texts = cellTexts(rows);
    CListModel model(kCells);
    for (auto _ : state) {
        for (int r = 0; r < rows; ++r) {
            auto *item = new CListItem;
            for (int c = 0; c < kCells; ++c) {
                const QString &text = texts[r * kCells + c];
                item->pushData(DATA_TYPE_STRING, text.utf16(), text.size());
            }
            model.addItem(item);
        }
        tavrelbench::keep(readCells(model, rows));
        model.removeAll();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(listModelProduct)->Name("list_model/product")->Arg(1000)->Arg(10000)->Arg(100000);

void listModelFloor(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QVector<QString> texts = cellTexts(rows);
    QStandardItemModel model;
    for (auto _ : state) {
        for (int r = 0; r < rows; ++r) {
            auto *item = new QStandardItem;
            for (int c = 0; c < kCells; ++c)
                item->setData(texts[r * kCells + c], CListModel::FirstCellRole + c);
            model.appendRow(item);
        }
        tavrelbench::keep(readCells(model, rows));
        model.clear();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(listModelFloor)->Name("list_model/floor")->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
