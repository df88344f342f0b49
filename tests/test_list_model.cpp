// The HMI framework's list model: rows of text cells read by QML as roles 257 + i, with the
// notifications views rely on, checked by Qt's model tester on every change.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hmi/ListModel.h"

namespace {

// Collects what Qt's model tester reports (it warns under the category "qt.modeltest").
class TesterReports
{
public:
    TesterReports() { s_reports.clear(); m_previous = qInstallMessageHandler(&TesterReports::handler); }
    ~TesterReports() { qInstallMessageHandler(m_previous); }
    static QStringList reports() { return s_reports; }

private:
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &msg)
    {
        if (context.category && QByteArray(context.category).startsWith("qt.modeltest"))
            s_reports << msg;
    }
    static QStringList s_reports;
    QtMessageHandler m_previous;
};
QStringList TesterReports::s_reports;

// A row of cells, each pushed with its string's length, as the features fill their models.
CListItem *row(const QStringList &cells)
{
    auto *item = new CListItem;
    for (const QString &cell : cells)
        item->pushData(DATA_TYPE_STRING, cell.utf16(), cell.size());
    return item;
}

QStringList rowCells(const CListModel &model, int r)
{
    QStringList cells;
    const QModelIndex index = model.index(r, 0);
    for (int i = 0; i < model.getIndexColunm(index); ++i)
        cells << model.data(index, 257 + i).toString();
    return cells;
}

std::vector<QStringList> allRows(const CListModel &model)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < model.rowCount(QModelIndex()); ++r)
        rows.push_back(rowCells(model, r));
    return rows;
}

class ListModelTest : public ::testing::Test
{
protected:
    ListModelTest()
        : model(3), tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning),
          inserted(&model, &QAbstractItemModel::rowsInserted), removed(&model, &QAbstractItemModel::rowsRemoved),
          reset(&model, &QAbstractItemModel::modelReset), changed(&model, &QAbstractItemModel::dataChanged)
    {
    }
    void TearDown() override { EXPECT_EQ(reports.reports().join(QLatin1Char('\n')).toStdString(), ""); }

    void fill()
    {
        model.addItem(row({"Beijing", "110000", "a.png"}));
        model.addItem(row({"Shanghai", "310000", "b.png"}));
        model.addItem(row({"Guangzhou", "440100", "c.png"}));
    }

    TesterReports reports;
    CListModel model;
    QAbstractItemModelTester tester;
    QSignalSpy inserted, removed, reset, changed;
};

TEST_F(ListModelTest, AddedRowsAreAppendedAndAnnouncedOneByOne)
{
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowCount(QModelIndex()), 0);
    fill();

    ASSERT_EQ(inserted.count(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(inserted[r][0].value<QModelIndex>().isValid());
        EXPECT_EQ(inserted[r][1].toInt(), r);
        EXPECT_EQ(inserted[r][2].toInt(), r);
    }
    EXPECT_EQ(allRows(model), (std::vector<QStringList>{{"Beijing", "110000", "a.png"},
                                                         {"Shanghai", "310000", "b.png"},
                                                         {"Guangzhou", "440100", "c.png"}}));

    model.addItem(nullptr);   // ignored
    EXPECT_EQ(inserted.count(), 3);
    EXPECT_EQ(model.rowCount(QModelIndex()), 3);
}

TEST_F(ListModelTest, CellsAreRolesFrom257NamedCellI)
{
    fill();
    const QHash<int, QByteArray> names = model.roleNames();
    EXPECT_EQ(names, (QHash<int, QByteArray>{{257, "cell0"}, {258, "cell1"}, {259, "cell2"}}));

    const QModelIndex second = model.index(1, 0);
    EXPECT_EQ(model.data(second, 257), QVariant(QStringLiteral("Shanghai")));
    EXPECT_EQ(model.data(second, 259), QVariant(QStringLiteral("b.png")));
    EXPECT_EQ(model.getIndexColunm(second), 3);

    // Outside the cells, the rows or the single column: no value.
    for (const auto &c : std::vector<std::pair<QModelIndex, int>>{{second, 260},
                                                                  {second, 256},
                                                                  {second, Qt::DisplayRole},
                                                                  {model.index(3, 0), 257},
                                                                  {model.index(0, 1), 257},
                                                                  {QModelIndex(), 257}})
        EXPECT_FALSE(model.data(c.first, c.second).isValid()) << c.first.row() << "/" << c.second;
    EXPECT_EQ(model.getIndexColunm(QModelIndex()), 0);
    EXPECT_EQ(model.getIndexColunm(model.index(7, 0)), 0);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);   // a list: rows have no children
}

TEST_F(ListModelTest, RowWithFewerCellsThanColumnsHasNoValueBeyondThem)
{
    model.addItem(row({"only"}));
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(model.getIndexColunm(first), 1);
    EXPECT_EQ(model.data(first, 257).toString(), QStringLiteral("only"));
    EXPECT_FALSE(model.data(first, 258).isValid());
}

TEST_F(ListModelTest, ModifyReplacesOneCellAndAnnouncesItsRole)
{
    fill();
    QString text = QStringLiteral("Shenzhen");
    model.modifyItem(2, 0, DATA_TYPE_STRING, const_cast<ushort *>(text.utf16()), text.size());
    QString code = QStringLiteral("440300 extra");
    model.modifyItem(2, 1, DATA_TYPE_STRING, const_cast<ushort *>(code.utf16()), 6);   // at most len

    EXPECT_EQ(rowCells(model, 2), (QStringList{"Shenzhen", "440300", "c.png"}));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].value<QModelIndex>(), model.index(2, 0));
    EXPECT_EQ(changed[0][1].value<QModelIndex>(), model.index(2, 0));
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{257});
    EXPECT_EQ(changed[1][2].value<QVector<int>>(), QVector<int>{258});
}

TEST_F(ListModelTest, ModifyOutsideTheModelIsIgnored)
{
    fill();
    const std::vector<QStringList> before = allRows(model);
    QString text = QStringLiteral("x");
    for (const auto &rc : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {100, 0}, {0, -1}, {0, 3}, {0, 99}})
        model.modifyItem(rc.first, rc.second, DATA_TYPE_STRING, const_cast<ushort *>(text.utf16()), 1);
    EXPECT_EQ(allRows(model), before);
    EXPECT_EQ(changed.count(), 0);

    CListModel empty(1);
    empty.modifyItem(0, 0, DATA_TYPE_STRING, const_cast<ushort *>(text.utf16()), 1);
    EXPECT_EQ(empty.rowCount(QModelIndex()), 0);
}

TEST_F(ListModelTest, RemovingOneRowAnnouncesItAndKeepsTheOthersInOrder)
{
    fill();
    model.removeItem(1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    EXPECT_EQ(allRows(model), (std::vector<QStringList>{{"Beijing", "110000", "a.png"},
                                                         {"Guangzhou", "440100", "c.png"}}));

    for (int bad : {-1, 2, 50})
        model.removeItem(bad);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(QModelIndex()), 2);

    model.removeItem(1);
    model.removeItem(0);
    EXPECT_EQ(model.rowCount(QModelIndex()), 0);
    EXPECT_EQ(removed.count(), 3);
}

TEST_F(ListModelTest, RemovingAllResetsTheModelAndItFillsAgain)
{
    fill();
    model.removeAll();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(QModelIndex()), 0);
    EXPECT_FALSE(model.data(model.index(0, 0), 257).isValid());

    model.removeAll();   // already empty: nothing to announce
    EXPECT_EQ(model.rowCount(QModelIndex()), 0);

    model.addItem(row({"Wuhan", "420100", "d.png"}));
    EXPECT_EQ(allRows(model), (std::vector<QStringList>{{"Wuhan", "420100", "d.png"}}));
}

// Many changes in a row, against a plain list of what every row must hold: texts of changing
// lengths replace cells, rows leave from the middle and the end, and the cells read back stay
// each row's own (the model keeps the characters of all rows together and drops those no row
// uses any more as it goes).
TEST_F(ListModelTest, RowsKeepTheirOwnCellsThroughManyChangesAndRemovals)
{
    std::vector<QStringList> want;
    for (int r = 0; r < 300; ++r) {
        const QStringList cells{QStringLiteral("城市%1").arg(r), QString(r % 7, QLatin1Char('x')), QString::number(r)};
        model.addItem(row(cells));
        want.push_back(cells);
    }
    for (int round = 0; round < 12; ++round) {
        for (int r = 0; r < static_cast<int>(want.size()); r += 3) {
            const QString text = QStringLiteral("新%1-%2").arg(round).arg(QString(20 + r % 5 + round, QLatin1Char('y')));
            model.modifyItem(r, r % 3, DATA_TYPE_STRING, const_cast<QChar *>(text.constData()), text.size());
            want[r][r % 3] = text;
        }
        for (int k = 0; k < 20; ++k) {
            const int r = (k * 37 + round * 11) % static_cast<int>(want.size());
            model.removeItem(r);
            want.erase(want.begin() + r);
        }
        model.removeItem(static_cast<int>(want.size()) - 1);
        want.pop_back();
        ASSERT_EQ(allRows(model), want) << "round " << round;
    }

    // An item's own replaced cell is the one the model takes over.
    auto *item = row({"a", "b"});
    item->setCell(1, QStringLiteral("长一些的文字"));
    model.addItem(item);
    want.push_back({"a", "长一些的文字"});
    EXPECT_EQ(allRows(model), want);
}

// A cell with no text reads as a null text; a cell whose first character is NUL as an empty one.
TEST_F(ListModelTest, NullAndEmptyCellsStayApart)
{
    const char16_t leadingNul[] = u"\0abc";
    auto *item = new CListItem;
    item->pushData(DATA_TYPE_STRING, nullptr, 4);
    item->pushData(DATA_TYPE_STRING, leadingNul, 4);
    item->pushData(DATA_TYPE_STRING, u"abc", 3);
    EXPECT_TRUE(item->cell(0).isNull());
    EXPECT_FALSE(item->cell(1).isNull());
    model.addItem(item);
    const QModelIndex first = model.index(0, 0);
    EXPECT_TRUE(model.data(first, 257).toString().isNull());
    EXPECT_FALSE(model.data(first, 258).toString().isNull());
    EXPECT_EQ(model.data(first, 258).toString(), QString());
    EXPECT_EQ(model.data(first, 259).toString(), QStringLiteral("abc"));
}

// ---- one cell: the characters before the first NUL, at most len of them ----

struct CellCase {
    const char *name;
    const char16_t *chars;   // null for a null pointer
    int given;               // characters in the buffer handed over (a terminator included)
    int len;
    int type;
    const char16_t *expected;
};

void PrintTo(const CellCase &c, std::ostream *os) { *os << c.name; }

const CellCase kCellCases[] = {
    {"WholeString", u"Beijing", 7, 7, DATA_TYPE_STRING, u"Beijing"},
    {"AtMostLen", u"Beijing", 3, 3, DATA_TYPE_STRING, u"Bei"},
    {"FixedWidthStopsAtTheTerminator", u"Beijing", 8, 45, DATA_TYPE_STRING, u"Beijing"},
    {"CharactersBeforeTheFirstNul", u"Bei\0jing", 8, 8, DATA_TYPE_STRING, u"Bei"},
    {"LeadingNul", u"\0abc", 4, 4, DATA_TYPE_STRING, u""},
    {"ChineseCountedInCharacters", u"北京市朝阳区", 4, 4, DATA_TYPE_STRING, u"北京市朝"},
    {"ZeroLength", u"Beijing", 8, 0, DATA_TYPE_STRING, u""},
    {"NegativeLength", u"Beijing", 8, -5, DATA_TYPE_STRING, u""},
    {"NullData", nullptr, 0, 10, DATA_TYPE_STRING, u""},
    {"OtherType", u"Beijing", 8, 7, 2, u""},
};

class CellTextTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellTextTest, PushAndModifyTakeTheSameText)
{
    const CellCase &c = GetParam();
    const QString expected = QString::fromUtf16(c.expected);
    // The characters given and nothing after them, so that a read past len or the NUL shows.
    std::unique_ptr<char16_t[]> chars;
    if (c.chars) {
        chars.reset(new char16_t[c.given]);
        std::copy(c.chars, c.chars + c.given, chars.get());
    }

    CListItem item;
    item.pushData(static_cast<DATA_TYPE>(c.type), chars.get(), c.len);
    ASSERT_EQ(item.count(), 1);   // every push makes a cell, an empty one when nothing fits
    EXPECT_EQ(item.cell(0), expected);

    CListModel model(1);
    model.addItem(row({"old"}));
    model.modifyItem(0, 0, static_cast<DATA_TYPE>(c.type), chars.get(), c.len);
    EXPECT_EQ(model.data(model.index(0, 0), 257).toString(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellTextTest, ::testing::ValuesIn(kCellCases),
                         [](const ::testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

} // namespace
