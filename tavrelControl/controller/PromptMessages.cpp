/*
 * Holds the fixed table of prompt texts and answers questions about a message by its id. The three
 * getters share findMessage and differ only in the field they return and in their fallback for an
 * unknown id.
 */
#include "controller/PromptMessages.h"

// The rows with time -1 are also the ones a touch leaves standing, so the screen has to remove
// them itself. Keep kMsgTableSize equal to the number of rows: a larger size would add empty rows
// with id 0, which a lookup of 0 would then find.
const TAVREL_MSG_t stMsgTable[kMsgTableSize] = {
    {1, QStringLiteral("正在计算路线…"), -1, false},
    {2, QStringLiteral("兴趣点已添加"), 2000, true},
    {3, QStringLiteral("途经地已设定"), 2000, true},
    {4, QStringLiteral("未检索到满足条件的结果"), 2000, true},
    {5, QStringLiteral("正在搜索，请稍候…"), -1, false},
    {6, QStringLiteral("停止引导"), 3000, true},
    {7, QStringLiteral("路线计算失败"), 2000, true},
    {8, QStringLiteral("未设定目的地"), 2000, true},
    {9, QStringLiteral("不能进行算路方式变更"), 2000, true},
    {10, QStringLiteral("未设定目的地"), 2000, true},
    {11, QStringLiteral("不能开始引导"), 2000, true},
    {12, QStringLiteral("已设定"), 2000, true},
    {13, QStringLiteral("历史记录已清空"), 2000, true},
    {14, QStringLiteral("历史记录已删除"), 2000, true},
    {15, QStringLiteral("兴趣点已清空"), 2000, true},
    {16, QStringLiteral("兴趣点已删除"), 2000, true},
    {17, QStringLiteral("正在重新计算路线…"), -1, false},
    {18, QStringLiteral("兴趣点已满"), 2000, true},
    {19, QStringLiteral("添加兴趣点失败"), 2000, true},
    {20, QStringLiteral("请按照实际交通规则行驶"), 3000, true},
    {21, QStringLiteral("请输入2个以上字母和数字"), 2000, true},
    {22, QStringLiteral("已达到关注城市上限"), 2000, true},
    {23, QStringLiteral("没有符合条件的城市"), 2000, true},
    {24, QStringLiteral("抱歉，不能重复添加城市"), 2000, true},
    {25, QStringLiteral("车移动过程中请不要进行模拟导航"), 2000, true},
    {26, QStringLiteral("网络异常，请稍后重试！"), 2000, true},
};

namespace tavrel {

const TAVREL_MSG_t *findMessage(uint uiMsgType)
{
    // Negative ids are skipped before the cast, since -1 would turn into 4294967295 and match that
    // argument.
    for (const TAVREL_MSG_t &row : stMsgTable)
        if (row.uiMsgType >= 0 && static_cast<uint>(row.uiMsgType) == uiMsgType)
            return &row;
    return nullptr;
}

QString messageString(uint uiMsgType)
{
    const TAVREL_MSG_t *row = findMessage(uiMsgType);
    return row ? row->qsMsgString : QString();
}

// Id 6 gives 3000 and id 5 gives -1, while 0 means that no row has the id.
int messageTime(uint uiMsgType)
{
    const TAVREL_MSG_t *row = findMessage(uiMsgType);
    return row ? row->iMsgTime : 0;
}

bool messageTouchClearFlag(uint uiMsgType)
{
    const TAVREL_MSG_t *row = findMessage(uiMsgType);
    return row && row->bTouchClear;
}

} // namespace tavrel
