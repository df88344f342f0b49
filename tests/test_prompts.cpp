// Prompt table lookups and the shared display formatting of the controller.
#include <QSet>

#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "controller/PromptMessages.h"
#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "navigation/DistanceTexts.h"
#include "TestSupport.h"

namespace {

// Both statics are built on the first call and reused by every later one. The root is declared
// first, so the temporary directory tree is in place before instance() creates the controller;
// keep that order when editing.
CTavrelControl *controller()
{
    static tavreltest::TempRoot root;
    static CTavrelControl *const control = tavreltest::checkModels(CMultileton<CTavrelControl>::instance());
    return control;
}

TEST(PromptMessages, LookupByIdWithNeutralAnswersForUnknownIds)
{
    struct Case {
        uint id;
        const char *text;
        int time;
        bool touch;
    };
    // The ids 0 and 27 lie just outside the lowest and highest listed ones, and UINT_MAX becomes
    // -1 if narrowed to int. Each must give an empty text, time 0 and no touch clearing. A time of
    // -1 marks a prompt that stays until removed.
    const Case cases[] = {
        {0, "", 0, false},
        {27, "", 0, false},
        {UINT_MAX, "", 0, false},
        {1, "正在计算路线…", -1, false},
        {5, "正在搜索，请稍候…", -1, false},
        {17, "正在重新计算路线…", -1, false},
        {2, "兴趣点已添加", 2000, true},
        {6, "停止引导", 3000, true},
        {8, "未设定目的地", 2000, true},
        {10, "未设定目的地", 2000, true},
        {20, "请按照实际交通规则行驶", 3000, true},
        {22, "已达到关注城市上限", 2000, true},
        {24, "抱歉，不能重复添加城市", 2000, true},
        {26, "网络异常，请稍后重试！", 2000, true},
    };
    CTavrelControl *c = controller();
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.id);
        EXPECT_EQ(c->QML_getMessageString(tc.id), QString::fromUtf8(tc.text));
        EXPECT_EQ(c->QML_getMessageTime(tc.id), tc.time);
        EXPECT_EQ(c->QML_getMessageTouchClearFlag(tc.id), tc.touch);
    }
}

TEST(PromptMessages, EveryIdOnceAndOnlyWorkInProgressStaysUntilRemoved)
{
    QSet<int> ids;
    for (const TAVREL_MSG_t &row : stMsgTable) {
        SCOPED_TRACE(row.uiMsgType);
        ids.insert(row.uiMsgType);
        EXPECT_FALSE(row.qsMsgString.isEmpty());
        const bool inProgress = row.uiMsgType == 1 || row.uiMsgType == 5 || row.uiMsgType == 17;
        // The comparison works both ways: an in-progress row with a time limit fails, and so does
        // any other row with -1.
        EXPECT_EQ(row.iMsgTime == -1, inProgress);
        EXPECT_EQ(row.bTouchClear, !inProgress);
        // The id is looked up, not used as an index: each row is found under its own id.
        EXPECT_EQ(tavrel::findMessage(static_cast<uint>(row.uiMsgType)), &row);
    }
    // A set drops repeated ids, so its size reaches the table size only when no two rows share an
    // id.
    EXPECT_EQ(ids.size(), kMsgTableSize);
    EXPECT_TRUE(ids.contains(1) && ids.contains(26));
}

TEST(DisplayFormatting, DistanceTextWithUnit)
{
    struct Case {
        int distance;
        const char *number;
        const char *unit;
    };
    // Negative distances count as 0. From 1000 m the text has one decimal, rounded half up: 1249
    // gives 1.2, 1250 gives 1.3. At 9950 that rounding would reach 10.0, so whole kilometres take
    // over, again half up: 10499 gives 10, 10500 gives 11. The number stops at 9999.
    const Case cases[] = {
        {INT_MIN, "0", "m"},
        {-5, "0", "m"},
        {0, "0", "m"},
        {1, "1", "m"},
        {999, "999", "m"},
        {1000, "1.0", "km"},
        {1234, "1.2", "km"},
        {1249, "1.2", "km"},
        {1250, "1.3", "km"},
        {9850, "9.9", "km"},
        {9949, "9.9", "km"},
        {9950, "10", "km"},
        {10499, "10", "km"},
        {10500, "11", "km"},
        {9999499, "9999", "km"},
        {99999999, "9999", "km"},
        {INT_MAX, "9999", "km"},   // rounding up must not overflow
    };
    CTavrelControl *c = controller();
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.distance);
        uchar number[tavrel::kDistanceTextSize];
        uchar unit[tavrel::kDistanceTextSize];
        // Filling with a non-zero byte makes a missing terminator visible, which a zeroed buffer
        // would hide.
        std::memset(number, 'x', sizeof number);
        std::memset(unit, 'x', sizeof unit);
        c->QML_converDistanceToString(tc.distance, number, unit);
        // These have to be ASSERTs: without a terminator the string comparisons below would read
        // past the buffers.
        ASSERT_NE(std::memchr(number, 0, sizeof number), nullptr);
        ASSERT_NE(std::memchr(unit, 0, sizeof unit), nullptr);
        EXPECT_STREQ(reinterpret_cast<char *>(number), tc.number);
        EXPECT_STREQ(reinterpret_cast<char *>(unit), tc.unit);
    }
}

TEST(DisplayFormatting, DistanceTextNullBuffers)
{
    CTavrelControl *c = controller();
    uchar unit[tavrel::kDistanceTextSize] = {'x', 0};
    c->QML_converDistanceToString(1234, nullptr, unit);
    EXPECT_STREQ(reinterpret_cast<char *>(unit), "x");   // nothing written without a number buffer

    uchar number[tavrel::kDistanceTextSize] = {};
    // A null unit buffer drops just the unit; the number is still written.
    c->QML_converDistanceToString(1234, number, nullptr);
    EXPECT_STREQ(reinterpret_cast<char *>(number), "1.2");
}

TEST(DisplayFormatting, CutStringForDisplay)
{
    struct Case {
        const char *source;
        uint count;
        const char *expected;
    };
    // A text longer than count keeps count - 1 characters and gains four dots, so the result can
    // exceed count: "abcdef" with 5 becomes "abcd....". Texts that fit are unchanged, and an empty
    // one stays empty even for 0. The emoji takes two UTF-16 units: count 3 leaves room for two
    // units, which would split it after "a", so it goes; count 4 leaves room for three and keeps
    // it.
    const Case cases[] = {
        {"abcdefg", 5, "abcd...."},
        {"abcdef", 5, "abcd...."},
        {"abcde", 5, "abcde"},
        {"abcde", 9, "abcde"},
        {"", 3, ""},
        {"", 0, ""},
        {"abc", 1, "...."},
        {"abc", 0, "...."},
        {"北京市朝阳区建国路", 4, "北京市...."},
        {"abc", UINT_MAX, "abc"},
        // A character of two UTF-16 units is kept whole or dropped whole.
        {"a\xF0\x9F\x98\x80" "bc", 3, "a...."},
        {"a\xF0\x9F\x98\x80" "bc", 4, "a\xF0\x9F\x98\x80...."},
    };
    CTavrelControl *c = controller();
    for (const Case &tc : cases) {
        SCOPED_TRACE(std::string(tc.source) + " / " + std::to_string(tc.count));
        EXPECT_EQ(c->QML_cutStringForDisplay(QString::fromUtf8(tc.source), tc.count),
                  QString::fromUtf8(tc.expected));
    }
}

} // namespace
